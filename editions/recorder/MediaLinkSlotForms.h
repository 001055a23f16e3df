#pragma once

// The recorder edition's forms of the engine functions whose signatures differ between editions
// (see the common MediaLinkSlotForms.h): a play without the super-resolution record and the play
// source group, the older PTZ conversion, and voice talk with three numbers.

#include "MediaLinkPTZ2WindowForm.h"

#define MEDIALINK_PLAY_SLOT                                                                                  \
  MEDIALINK_SLOT(                                                                                            \
      Play, MX_Play, Handle,                                                                                 \
      int(char const* url, char const* auth, unsigned int protocolType, void* window, char const* startTime, \
          char const* stopTime, int fisheyeMain, MX_COMPRESSION_INFO_V30 const* compression))

#define MEDIALINK_PTZ2WINDOW_SLOT MEDIALINK_OLDER_PTZ2WINDOW_SLOT

#define MEDIALINK_VOICE_TALK_SLOT                                                                                   \
  MEDIALINK_SLOT(StartVoiceTalk, MX_StartVoiceTalk, Handle,                                                         \
                 int(char const* url, char const* text1, char const* text2, char const* text3, unsigned int number, \
                     int value1, int value2))
