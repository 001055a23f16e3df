#pragma once

// The engine functions whose signatures differ between editions, in the form of the edition that this
// build of the engine is for (MEDIALINK_EDITION_RECORDER, else the camera edition's forms). One
// library cannot export two functions of one name, so each edition's bundle carries its own build.

#include "MediaLinkTypes.h"

#ifndef MX_API
#define MX_API extern "C" __attribute__((visibility("default")))
#endif

#if defined(MEDIALINK_EDITION_RECORDER)
MX_API int MX_Play(const char* url, const char* auth, unsigned int protocolType, void* window, const char* startTime,
                   const char* stopTime, int fisheyeMain, const MX_COMPRESSION_INFO_V30* compression);
MX_API int MX_StartVoiceTalk(const char* url, const char* text1, const char* text2, const char* text3,
                             unsigned int number, int value1, int value2);
#elif defined(MEDIALINK_EDITION_GENERIC)
MX_API int MX_Play(const char* url, const char* auth, unsigned int protocolType, void* window, const char* startTime,
                   const char* stopTime, int flag);
MX_API int MX_StartVoiceTalk(const char* url, const char* text1, const char* text2, const char* text3,
                             unsigned int number);
#else
MX_API int MX_Play(const char* url, const char* auth, unsigned int protocolType, void* window, const char* startTime,
                   const char* stopTime, int fisheyeMain, const MX_COMPRESSION_INFO_V30* compression,
                   const _MX_SR_PARAM* superResolution, int playSourceGroup);
MX_API int MX_StartVoiceTalk(const char* url, const char* text1, const char* text2, const char* text3,
                             unsigned int number, int value1, int value2, int value3, int value4);
#endif

#if defined(MEDIALINK_EDITION_RECORDER) || defined(MEDIALINK_EDITION_GENERIC)
MX_API int MX_FEC_PTZ2Window(int mainPlay, int subPlay, _MX_PTZPARAM first, _MX_PTZPARAM second, _MX_PTZPARAM third,
                             const float* firstValue, const float* secondValue);
#else
MX_API int MX_FEC_PTZ2WindowEx(int mainPlay, int subPlay, int viewPlay, _MX_PTZPARAM start, _MX_PTZPARAM from,
                               _MX_PTZPARAM to, float* x, float* y);
#endif

#if defined(MEDIALINK_EDITION_GENERIC)
MX_API int MX_StartUpgrade(const char* url, const char* text1, const char* text2, const char* text3);
#else
MX_API int MX_StartUpgrade(const char* url, const char* text1, const char* text2, const char* text3, const char* text4,
                           const char* text5);
#endif
