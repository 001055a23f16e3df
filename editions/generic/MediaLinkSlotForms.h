#pragma once

// The generic edition's forms of the engine functions whose signatures differ between editions (see
// the common MediaLinkSlotForms.h): a play of seven arguments, the older PTZ conversion, the
// upgrade of four texts, voice talk with one number, and the IVS switch of two numbers, for which
// this edition's engine has no function (its slot stays empty, so every call fails with
// PLUGIN_ERROR_NO_ENGINE_FUNCTION (600)).

#include "MediaLinkPTZ2WindowForm.h"

#define MEDIALINK_PLAY_SLOT                                                                      \
  MEDIALINK_SLOT(Play, MX_Play, Handle,                                                          \
                 int(char const* url, char const* auth, unsigned int protocolType, void* window, \
                     char const* startTime, char const* stopTime, int flag))

#define MEDIALINK_PTZ2WINDOW_SLOT MEDIALINK_OLDER_PTZ2WINDOW_SLOT

#define MEDIALINK_VOICE_TALK_SLOT                           \
  MEDIALINK_SLOT(StartVoiceTalk, MX_StartVoiceTalk, Handle, \
                 int(char const* url, char const* text1, char const* text2, char const* text3, unsigned int number))

#define MEDIALINK_UPGRADE_SLOT                          \
  MEDIALINK_SLOT(StartUpgrade, MX_StartUpgrade, Handle, \
                 int(char const* url, char const* text1, char const* text2, char const* text3))

#define MEDIALINK_ENABLE_IVS_SLOT MEDIALINK_EMPTY_SLOT(EnableIVS, Status, int(int play, int enable))
