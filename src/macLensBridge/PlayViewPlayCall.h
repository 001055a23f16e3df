#pragma once

#include "MediaLinkTypes.h"

// A view's engine play of `url` in `window`, in the edition's form of the engine's play
// (PlayViewPlayCall.cpp): the engine's play handle, or a failure with the engine's error copied.
int PlayViewEnginePlay(const char* url, const char* auth, unsigned protocolType, void* window, const char* startTime,
                       const char* stopTime, const MX_COMPRESSION_INFO_V30* compression, int playSrcGroupIndex);
