#pragma once

// Control interface of the stand-in media engine (libMediaLink.so), for tests and the test host only.
//
// What the stand-in simulates
// - Initialisation is counted: MX_InitLib adds one, MX_FiniLib takes one (-1 at none); the engine's
//   threads run while the count is above 0. Every other MX_ function fails with
//   MX_SIM_NOT_INITIALISED while it is 0 (value getters give 0). MX_FiniLib from an engine thread fails.
// - Addresses: only `sim:` addresses (scheme case-insensitive, "//" optional) reach a device, for
//   example sim://pattern?fps=25&w=704&h=576. The path names the pattern (default "pattern"); the
//   query gives the frame rate `fps` (1 to 120, default 25) and the picture size `w` (16 to 7680,
//   default 704) and `h` (16 to 4320, default 576). A value that is not a decimal number keeps the
//   default, one out of range is clamped, unknown keys are ignored. Any other address fails with
//   MX_SIM_BAD_ADDRESS.
// - Handles are integers from 0, one pool per kind (plays and fisheye sub plays, downloads, upgrades,
//   voice talks, fish listeners, alarm channels, HTTP requests, asynchronous uploads); the lowest free
//   number is handed out, so kinds can share numbers. An unknown handle fails with
//   MX_SIM_UNKNOWN_HANDLE.
// - Plays keep their state per handle (see MXSim_PlayInfo): pause, resume, single frame, speed
//   (-4 to 4), range, recording state and path, sound (one play at a time) and volume, display
//   region, analysis overlay kinds, fisheye parameters. Stopping a main play stops its fisheye sub
//   plays.
// - Frames: a play with a per-frame draw callback gets it called from the engine's frame thread at
//   its frame rate (times 2 to the speed) while it plays; a single frame delivers one frame and
//   pauses; a frame sent before MX_Pause may still reach the callbacks after it returns (`delivering`
//   in MXSim_PlayInfo tells while one runs). The callback's context argument is the window given to
//   the play. A play with a display callback (MX_SetDisplayCallBack) gets each of those frames as
//   decoded bytes on the same thread: the frame of its pattern at its picture size in packed YUV
//   4:2:2, two bytes a pixel (Y0 U Y1 V, the pair taking the chroma of its left pixel), BT.601 video
//   range, rows top first, with the picture's width and height, the play's time in milliseconds and
//   the frame type 0; the bytes belong to the engine and are gone once the callback returns. Once
//   MX_Stop, or a change of a play's callbacks, returns, no call of the old callback is running or
//   will come (unless it was made from that callback itself). MX_GetPictureSize answers the picture
//   size of the address.
// - Pictures: the window of a play (MX_Play, MX_ReversePlay, MX_FEC_Play) is null (no picture: no
//   render layer) or an appkit Layer (appkit::Layer* passed as void*). The engine attaches a hidden OpenGL render layer
//   to it as a sublayer when the play starts and takes it away when the play stops (MX_Stop, MX_FiniLib, MXSim_Reset),
//   on the calling thread. The render layer draws only when the window layer has its sublayers draw into its own OpenGL
//   context: colour bars across the whole viewport whose hues depend on the play's handle and which move one bar to the
//   left with every frame delivered to the per-frame callback (so a play without one shows a still picture). A display
//   region set with MX_SetDisplayRegion shows only that part of the bars, stretched over the whole viewport; a null
//   region shows the whole picture again.
// - Fisheye sub pictures: a fisheye sub play (MX_FEC_Play) draws its main play's bars, moving with
//   the main play's frames, corrected by its parameter as set at the start and by MX_FEC_UpDateParam,
//   whatever its mount and correction types (SimRenderLayer.h, SimCorrection): the left edge of the
//   viewport shows the picture at the PTZ x (0 to 1, wrapping round) of its width, so the bars move
//   left as x grows; the viewport spans 1 / (1 + zoom) of the picture's width (zoom clamped to 0 to
//   15), so a zoom widens the bars; a white row a sixteenth of the viewport's height high has its
//   top at the PTZ y (clamped to 0 to 1) of the height from the top; and with the colour flag (16)
//   set a border of the frame colour, a sixteenth of the viewport's smaller side wide, surrounds the
//   picture. A value that is not finite counts as 0.
// - Messages, HTTP answers, fish information and addition data are sent only when injected below,
//   on the engine's event thread, in the order injected. Buffers handed to a callback belong to the
//   engine: they hold exactly the given bytes (no terminating zero is added), and are overwritten
//   and freed once the callback returns.
// - Text buffers without a size argument are filled within their capacity (MX_SHORT_TEXT_CAPACITY
//   for network information and import errors, MX_LONG_TEXT_CAPACITY for upload errors and the
//   synchronous HTTP answer); MX_GetHTTPErrorInfo honours its size argument. A text shorter than the
//   capacity is terminated; a longer one is cut to exactly the capacity, without a terminating zero.
//   The texts are set with MXSim_SetText (network information has a default, the others are empty).
// - MX_Encrypt and MX_Decrypt take the output capacity from *outputLength and set it to the length
//   written; a result that does not fit fails with MX_SIM_BUFFER_TOO_SMALL and writes nothing. The
//   "encryption" is the input XOR the key set by MX_SetSecretKey, as lowercase hexadecimal; it is
//   reversible and deterministic, not cryptography.
// - Jobs report a state (MXSimJobState) and a progress (0 to 100), running and 0 at the start.
//   Upgrades and voice talks do nothing by themselves: they report what MXSim_SetJobStatus last
//   set, and a voice talk's messages are injected (MXSim_InjectMessage with its handle).
// - Downloads (MX_StartDownload, MX_StartDownloadEx) of a `sim:` address write a real file at the
//   path given, from a worker thread of their own: sim://NAME?size=N&steps=N&pause=MS is a file of
//   `size` bytes (0 to 64 MiB, default 65536) in which byte n is n mod 251, written in `steps` parts
//   (1 to 1000, default 8), each after a pause of `pause` milliseconds (0 to 3600000, default 25);
//   the progress grows with every part. The parts go to a temporary file in the same folder, which
//   becomes the file (rename) once complete: the state turns done and the progress 100. A part
//   that cannot be written, or a file that cannot be completed (something is at the path already:
//   a download never replaces a file), turns the state failed and leaves no file of its own. A path whose folder takes
//   no file fails the start with MX_SIM_FILE_ERROR.
// - Recording (MX_StartSave) creates the file at the path given, in the stand-in's own container
//   (SimRecorder.h), and appends each frame the play delivers to its per-frame callback;
//   MX_SwitchFile goes on in a new file, MX_StopSave closes it. A path that exists already or cannot
//   be created fails with MX_SIM_FILE_ERROR (no recording replaces another file) and changes nothing.
//   MX_GetRecordFileSize is the size of the current file, or the size MXSim_SetRecordFileSize chose.
// - Captures (MX_JPEGCapture, MX_BMPCapture) write the play's current pattern frame at its picture
//   size as a JPEG or a 24-bit BMP (SimCapture.h) at the path given; a path that exists already or
//   cannot be written fails with MX_SIM_FILE_ERROR and leaves no file.
// - Exports (MX_ExportDeviceLog, MX_ExportDeviceConfig, MX_ExportReport, MX_ExportFile) of a `sim:`
//   address write the whole file at the path given, replacing one that is there: one line of the
//   engine function's name, a space and the address (for example "MX_ExportReport sim://device"
//   and a line feed), first into a temporary file in the same folder, then renamed, so that the
//   path holds the old file or the complete new one. A path whose folder takes no file fails with
//   MX_SIM_FILE_ERROR and leaves nothing behind.
// - The configuration import (MX_ImportDeviceConfig) of a `sim:` address reads the whole local file
//   (a readable regular file) and counts it (MXSim_GetImportCount, MXSim_GetImportedBytes); one that
//   cannot be read fails with MX_SIM_FILE_ERROR, and the MX_GetIpcImportErrorInfo text then says so
//   and names the path, until an import succeeds, which empties it.
// - Uploads read the whole local file they are given (a readable regular file, else
//   MX_SIM_BAD_ARGUMENT) and send it: to a `sim:` address the device accepts and counts it
//   (MXSim_GetUploadCount, MXSim_GetUploadedBytes); to an http:// or https:// address for real, as
//   the body of an HTTP PUT (libcurl), with the first text as "user:password" basic authentication
//   when it is not empty; a transfer error or an answer other than 2xx fails with
//   MX_SIM_TRANSFER_FAILED. Other addresses fail with MX_SIM_BAD_ADDRESS. MX_Upload sends on the
//   caller's thread, outside the engine lock. MX_StartAsynUpload sends from a worker thread, to a
//   `sim:` address in the steps and pauses of its address (as downloads); it ends done, or failed
//   with the reason as its MX_GetUploadErrorInfo text (else that is the text set by MXSim_SetText).
// - Once MX_StopDownload or MX_StopAsynUpload returns, the transfer's worker has ended: an
//   unfinished download leaves no file, temporary or not. MXSim_SetJobStatus on a running transfer
//   sets what it reports until its next part moves.
// - HTTP requests to http:// or https:// addresses are sent for real (libcurl): the method number
//   is 0 GET, 1 POST, 2 PUT or 3 DELETE (others fail with MX_SIM_BAD_ARGUMENT), the first text is
//   "user:password" for basic authentication when it is not empty, the second text is the body of
//   a POST or PUT, and the number is the time limit in seconds (1 to 3600; others mean 60). An
//   answer with a 2xx status is the request's answer; any other status, a transfer error or an
//   answer over 16 MiB is a failure, whose reason MX_GetHTTPErrorInfo gives from then on (before
//   the first one it gives the text set by MXSim_SetText). MX_SubmitHttpRequest sends from a worker
//   thread and gives the answer to the HTTP-answer callback on the event thread with the fourth
//   value 0, or an empty answer with -1 for a failure; a request stopped before its answer was
//   delivered gets none. MX_SendHttpSynRequest sends on the caller's thread, outside the engine
//   lock, fills the answer buffer and returns the handle of the answered request; a failure
//   returns -1 with MX_SIM_TRANSFER_FAILED. Either way MX_StopHttpRequest ends the request.
// - Requests to `sim:` addresses get answers only from MXSim_InjectHttpAnswer; a synchronous one is
//   answered with the MX_SendHttpSynRequest text and returns a request handle.
// - Failures: MXSim_SetNextResult makes the next call of a function return a chosen value and set a
//   chosen last error, doing nothing else (no state change, no output written).
// - The last error is kept per thread and changed only by a failing call.
//
// What it does not simulate (yet)
// - Fisheye overlays: the overlay callback of a fisheye sub play (MX_FECRigisterDrawFun) is called
//   from the frame thread at each frame delivered to its main play's per-frame callback, with a
//   non-null picture pointer and a size of 0 x 0; and while the sub play's render layer draws, after
//   its bars, with that context current, a pixel projection of the viewport, a null picture and the
//   viewport's size (the window layer's). Once MX_Stop of the sub play or its main play, or a change
//   of the callback, returns, no call of the old callback is running or will come.
// - No video: the picture is the test pattern above; the decoded-frame callback is stored but never
//   called.
// - No files from fisheye captures (MX_FEC_CapturePIC) or MX_Download: they fail with
//   MX_SIM_NOT_SIMULATED; downloads of other than `sim:` addresses fail with MX_SIM_BAD_ADDRESS.
// - No network but the HTTP above, no device protocol, no real sound.
//
// Call log: every MX_ call is logged with its arguments as "MX_Name(arg, arg)": integers and enums in
// decimal, floats with %g, texts in double quotes, records passed by value as {x,y}, pointers
// (buffers and function pointers included) with %p, null texts and pointers as NULL. Secrets are
// logged as *** (the authentication texts of plays and downloads, the first text after the address
// of upgrades, voice talks, uploads and HTTP requests, the key of MX_SetSecretKey, the
// input of MX_Encrypt and the key argument of MX_Encrypt and MX_Decrypt, which the stand-in does not
// use); other texts are logged as given. The oldest entries are dropped beyond
// MX_SIM_CALL_LOG_CAPACITY.
//
// All functions are thread-safe. The engine holds one lock and never calls a callback while holding
// it.

#include "MediaLinkTypes.h"

#define MX_SIM_API extern "C" __attribute__((visibility("default")))

// The engine's own error numbers.
enum MXSimError : unsigned int {
  MX_SIM_NOT_INITIALISED = 1001,
  MX_SIM_BAD_ADDRESS = 1002,
  MX_SIM_UNKNOWN_HANDLE = 1003,
  MX_SIM_WRONG_STATE = 1004,
  MX_SIM_BAD_ARGUMENT = 1005,
  MX_SIM_BUFFER_TOO_SMALL = 1006,
  MX_SIM_NOT_SIMULATED = 1007,
  MX_SIM_TOO_MANY_HANDLES = 1008,
  MX_SIM_FILE_ERROR = 1009,       // a local file cannot be created, read or written
  MX_SIM_TRANSFER_FAILED = 1010,  // the remote end refused a transfer, or it broke off
};

inline constexpr unsigned int MX_SIM_CALL_LOG_CAPACITY = 10000;
inline constexpr unsigned int MX_SIM_HANDLES_PER_KIND = 1024;

enum MXSimJobKind : int {
  MX_SIM_JOB_DOWNLOAD,
  MX_SIM_JOB_UPGRADE,
  MX_SIM_JOB_VOICE_TALK,
  MX_SIM_JOB_FISH_LISTENER,
  MX_SIM_JOB_ALARM_CHANNEL,
  MX_SIM_JOB_HTTP_REQUEST,
  MX_SIM_JOB_ASYN_UPLOAD,
  MX_SIM_JOB_KIND_COUNT
};

// The state that a job reports.
enum MXSimJobState : unsigned int {
  MX_SIM_JOB_RUNNING = 0,
  MX_SIM_JOB_DONE = 1,
  MX_SIM_JOB_FAILED = 2,
};

// The state of one play.
struct MXSim_PlayInfo {
  char pattern[64];
  unsigned int fps;
  unsigned int width;
  unsigned int height;
  void* window;
  int reverse;      // 1 for a reverse play
  int fisheyeMain;  // the main play of a fisheye sub play, else -1
  int paused;       // 1 while paused, also after a single frame
  int speed;        // -4 to 4, 0 normal
  int recording;
  unsigned int packageType;
  char recordPath[1024];  // cut to fit
  int soundOn;
  unsigned int volume;
  int regionSet;  // 0 shows the whole picture
  _MX_RECT region;
  unsigned int analysisKinds;  // the overlay kinds switched on with MX_EnableIVS, or-ed
  int hasDrawCallback;
  unsigned int frames;       // frames the play has sent
  int delivering;            // 1 while an engine thread runs a callback of the play
  _MX_FISHEYEPARAM fisheye;  // MX_FEC_UpDateParam changes only the fields its flag word names
  int fisheyePlaceType;      // mount and correction type of a sub play
  int fisheyeCorrectType;
  int fisheyeDrawType;  // MX_FEC_SetDrawType of a main play
  int fisheyeSelected;  // 1 for the sub play that MX_FEC_SetFinshDraw selected last
};

// Back to the state at load: finalised, no handles, callbacks, chosen results, log or texts.
MX_SIM_API void MXSim_Reset();

// The initialisation count.
MX_SIM_API int MXSim_GetInitCount();

// The display-buffer count last set with MX_SetDisplayBuf (1 at load).
MX_SIM_API unsigned int MXSim_GetDisplayBufferCount();

// Makes the next call of `function` (an MX_ name other than MX_GetLastError) return `result` and set
// the calling thread's last error to `lastError`, replacing a value chosen earlier. 0, or -1 for an
// unknown name.
MX_SIM_API int MXSim_SetNextResult(const char* function, int result, unsigned int lastError);

// The call log.
MX_SIM_API int MXSim_GetCallCount();
// Copies entry `index` (0 the oldest kept) into `buffer`, cut to `capacity` and terminated; the
// entry's full length, or -1 when there is no such entry.
MX_SIM_API int MXSim_GetCall(int index, char* buffer, unsigned int capacity);
MX_SIM_API void MXSim_ClearCalls();

// Events, delivered on the engine's event thread through the callback registered at delivery time
// (dropped when there is none). Each returns 0 when queued, -1 while the engine is not initialised.
MX_SIM_API int MXSim_InjectMessage(int handle, unsigned int type);
// `answer` may be null; `length` is passed on as given.
MX_SIM_API int MXSim_InjectHttpAnswer(int request, const char* answer, unsigned int length, int reverse);
// The fish-information callback gets a copy of `length` bytes of `data` (null stays null).
MX_SIM_API int MXSim_InjectFishMessage(int msgType, int listener, const void* data, unsigned int length);
// The fish-information callback gets a _MX_FISH_INFO (length sizeof(_MX_FISH_INFO)) whose payload
// points to a copy of `payloadLength` bytes of `payload`.
MX_SIM_API int MXSim_InjectFishInfo(int msgType, int listener, int source, int kind, const void* payload,
                                    unsigned int payloadLength);
// The addition-data callback that `play` registered for `dataType` gets a _MX_ADDITION_DATA_INFO
// with a copy of `length` bytes of `data`.
MX_SIM_API int MXSim_InjectAdditionData(int play, unsigned int dataType, const void* data, int length);
// Blocks until every event queued so far has been delivered; returns at once on an engine thread.
MX_SIM_API void MXSim_WaitIdle();

// Sets the text that `function` hands out: MX_GetNetworkInfo, MX_GetIpcImportErrorInfo,
// MX_GetUploadErrorInfo, MX_GetHTTPErrorInfo or MX_SendHttpSynRequest (null: empty). 0, or -1 for
// another name.
MX_SIM_API int MXSim_SetText(const char* function, const char* text);

// Jobs: the state and progress that MX_GetDownloadStatus or MX_UpgradeStatus report for a download
// or upgrade. 0, or -1 for an unknown kind or handle.
MX_SIM_API int MXSim_SetJobStatus(int kind, int handle, unsigned int state, unsigned int progress);
// 1 while the job of that kind and handle is open, else 0.
MX_SIM_API int MXSim_IsJobOpen(int kind, int handle);
// Blocks until the job is no longer running (a transfer that ended, or a state that
// MXSim_SetJobStatus set); its state then, or -1 when it is closed or unknown.
MX_SIM_API int MXSim_WaitJob(int kind, int handle);

// What the device of `sim:` addresses received since the engine was initialised: the uploads
// completed and their bytes.
MX_SIM_API unsigned int MXSim_GetUploadCount();
MX_SIM_API unsigned long long MXSim_GetUploadedBytes();
// The configuration imports it received since the engine was initialised, and their bytes.
MX_SIM_API unsigned int MXSim_GetImportCount();
MX_SIM_API unsigned long long MXSim_GetImportedBytes();

// Fills `info` with the state of `play`. 0, or -1 for an unknown play or a null `info`.
MX_SIM_API int MXSim_GetPlayInfo(int play, MXSim_PlayInfo* info);

// Makes MX_GetRecordFileSize of the recording play `play` report `size` until the recording switches
// files or stops. 0, or -1 for an unknown play or one that is not recording.
MX_SIM_API int MXSim_SetRecordFileSize(int play, unsigned int size);
