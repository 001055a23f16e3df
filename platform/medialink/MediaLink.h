/*
 * Declares the C interface through which plays, recordings, fisheye views, device jobs and HTTP
 * requests are driven. Starting a job gives an integer handle, which the matching status and stop
 * functions take back. Because callers find the functions by name, with no compiler checking the
 * match, a changed spelling, parameter order or type breaks them at run time and not at build
 * time.
 */
#pragma once

// The media engine's functions, as libMediaLink.so exports them (C linkage). The plug-in does not
// include this header: its binding looks the functions up by name and declares their types itself.
// What the stand-in engine does with each call, and how tests steer it, is told in MediaLinkSim.h.

#include "MediaLinkTypes.h"

// C linkage keeps the plain name in the symbol table, and default visibility exports it even when
// the library is built with hidden symbols. The definitions leave the macro out, as they take both
// from these declarations.
#define MX_API extern "C" __attribute__((visibility("default")))

// MX_Play, MX_FEC_PTZ2Window(Ex), MX_StartUpgrade and MX_StartVoiceTalk in this edition's forms.
#include "MediaLinkForms.h"

// Lifetime and errors
MX_API int MX_InitLib(const char* folder);
MX_API int MX_FiniLib();
MX_API unsigned int MX_GetLastError();

// Playback and display
MX_API int MX_ReversePlay(const char* url, const char* auth, unsigned int protocolType, void* window,
                          const char* startTime, const char* stopTime);
MX_API int MX_Stop(int play);
MX_API int MX_Pause(int play);
MX_API int MX_Resume(int play);
MX_API int MX_Fast(int play);
MX_API int MX_Slow(int play);
MX_API int MX_FrameForward(int play);
MX_API int MX_ChangeRange(int play, const char* startTime, const char* stopTime);
MX_API int MX_RefreshPlay(int play);
MX_API int MX_SetDisplayBuf(unsigned int count);
MX_API int MX_RigisterDrawFun(int play, MXFrameDrawProc draw, void* user);
MX_API int MX_SetDisplayCallBack(int play, MXDecodedFrameProc frame, void* user);
MX_API int MX_RegAdditionFun(int play, unsigned int dataType, MXAdditionDataProc addition, void* user);
MX_API int MX_SetDisplayRegion(int play, unsigned int region, const _MX_RECT* source, void* window, int enable);
MX_API int MX_GetPictureSize(int play, int* width, int* height);
MX_API int MX_GetOSDTime(int play, _MEDIA_LINK_TIME* time);
MX_API unsigned int MX_GetPlayedTime(int play);
MX_API int MX_EnableIVS(int play, int kind, int enable);
MX_API int MX_SR_Rotate(int play, _MX_SRTRANSFERPARAM* param);

// Recording, capture and sound
MX_API int MX_StartSave(int play, const char* path, unsigned int packageType);
MX_API int MX_SwitchFile(int play, const char* path);
MX_API int MX_StopSave(int play);
MX_API unsigned int MX_GetRecordFileSize(int play);
MX_API int MX_JPEGCapture(int play, const char* path);
MX_API int MX_BMPCapture(int play, const char* path);
MX_API int MX_OpenSound(int play);
MX_API int MX_CloseSound();
MX_API unsigned int MX_GetVolume(int play);
MX_API int MX_SetVolume(int play, unsigned short volume);

// Fisheye
MX_API int MX_FEC_Play(int mainPlay, void* window, const _MX_FISHEYEPARAM* param, MX_FECPLACETYPE placeType,
                       MX_FECCORRECTTYPE correctType);
MX_API int MX_FEC_UpDateParam(int mainPlay, int subPlay, const _MX_FISHEYEPARAM* param);
MX_API int MX_FEC_GetParam(int mainPlay, int subPlay, _MX_FISHEYEPARAM* param);
MX_API int MX_FEC_TestScan(int mainPlay, int subPlay, float step, float* pan, float* tilt, MX_FECPLACETYPE placeType);
MX_API int MX_FECRigisterDrawFun(int mainPlay, int subPlay, MXFECDrawProc draw, void* user);
MX_API int MX_FEC_IsInFinshDraw(int play, float x, float y, int* hit);
MX_API int MX_FEC_SetFinshDraw(int mainPlay, int subPlay);
MX_API int MX_FEC_CapturePIC(int mainPlay, int subPlay, int type, const char* path);
MX_API int MX_FEC_SetDrawType(int mainPlay, int drawType);
MX_API int MX_StartFishListener(const char* url, const char* text1, const char* text2);
MX_API int MX_StopFishListener(int listener);
MX_API int MX_SetFishMsgCallBack(MXFishMsgProc callback);

// Device jobs and transfers
MX_API int MX_StopUpgrade(int upgrade);
// Both pointers are required. With a null one or an unknown handle the call fails and writes to
// neither.
MX_API int MX_UpgradeStatus(int upgrade, unsigned int* state, unsigned int* progress);
MX_API int MX_StopVoiceTalk(int talk);
MX_API int MX_StartDownload(const char* url, const char* auth, const char* path, const char* text);
// Starts the same download as MX_StartDownload; `packageType` is logged and has no effect on it.
MX_API int MX_StartDownloadEx(const char* url, const char* auth, const char* path, int packageType, const char* text);
// Waits for the transfer's worker, so the call can take a moment.
MX_API int MX_StopDownload(int download);
MX_API int MX_GetDownloadStatus(int download, unsigned int* state, unsigned int* progress);
// Fails for every address; the error tells a `sim:` address, whose download is not simulated, from
// a wrong one.
MX_API int MX_Download(const char* url, const char* text1, const char* path, const char* text2, unsigned int number);
MX_API int MX_Upload(const char* url, const char* text1, const char* path, const char* text2, unsigned int number);
// The path is the fourth parameter here but the third in MX_Upload.
MX_API int MX_StartAsynUpload(const char* url, const char* text1, const char* text2, const char* path,
                              const char* text3, unsigned int number);
MX_API int MX_StopAsynUpload(int upload);
// `text` needs room for MX_LONG_TEXT_CAPACITY characters, as no size is passed.
MX_API int MX_GetUploadErrorInfo(int upload, char* text);
MX_API int MX_ExportDeviceLog(const char* url, const char* path, int type);
MX_API int MX_ExportReport(const char* url, const char* path, int type);
// The path comes last here, while MX_ExportDeviceLog takes it second.
MX_API int MX_ExportDeviceConfig(const char* url, const char* text, const char* path);
MX_API int MX_ExportFile(const char* url, const char* text1, const char* path, const char* text2, int value1,
                         int value2);
MX_API int MX_ImportDeviceConfig(const char* url, const char* text, const char* path);
// `text` needs room for MX_SHORT_TEXT_CAPACITY characters.
MX_API int MX_GetIpcImportErrorInfo(char* text);
MX_API int MX_StartAlarmChan(const char* url, const char* text1, const char* text2);
MX_API int MX_StopAlarmChan(int alarm);

// HTTP requests to the device
MX_API int MX_SubmitHttpRequest(int method, const char* url, const char* text1, const char* text2, int number);
// `answer` must not be null and needs room for MX_LONG_TEXT_CAPACITY characters. For a `sim:`
// address the result is the handle of a newly opened request.
MX_API int MX_SendHttpSynRequest(int method, const char* url, const char* text1, const char* text2, int number,
                                 char* answer);
MX_API int MX_StopHttpRequest(int request);
// `size` is the capacity of `text` and must be positive.
MX_API int MX_GetHTTPErrorInfo(char* text, int size);

// Callbacks, information and keys
MX_API int MX_SetMessageHandler(MXMessageProc handler, void* user);
MX_API int MX_SetHttpRequestCallBack(MXHttpAnswerProc callback);
MX_API int MX_SetDVRMessageCallBack(MXDVRMessageProc callback);
MX_API int MX_GetNetworkInfo(char* text);
// *outputLength goes both ways: the capacity of `output` on entry, the length of the result
// without its terminating zero on return. A result of 5 characters needs a capacity of at least 6
// and returns 5.
MX_API int MX_Encrypt(int type, const char* input, char* output, int* outputLength, const char* key, int flag);
MX_API int MX_Decrypt(int type, const char* input, char* output, int* outputLength, const char* key, int flag);
// A null key is refused and leaves the present one in place.
MX_API int MX_SetSecretKey(int type, const char* key);
