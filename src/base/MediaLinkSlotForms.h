#pragma once

// Replaced in the generic edition by editions/generic/MediaLinkSlotForms.h and in the recorder
// edition by editions/recorder/MediaLinkSlotForms.h.
// The rows of the engine function table (<MediaLinkSlots.def>) whose engine functions have other
// signatures in other editions: this edition's forms. Each edition with other forms replaces this
// file; always included as <MediaLinkSlotForms.h>.

#define MEDIALINK_PLAY_SLOT                                                                                  \
  MEDIALINK_SLOT(                                                                                            \
      Play, MX_Play, Handle,                                                                                 \
      int(char const* url, char const* auth, unsigned int protocolType, void* window, char const* startTime, \
          char const* stopTime, int fisheyeMain, MX_COMPRESSION_INFO_V30 const* compression,                 \
          _MX_SR_PARAM const* superResolution, int playSourceGroup))

#define MEDIALINK_PTZ2WINDOW_SLOT                                                                                     \
  MEDIALINK_SLOT(FEC_PTZ2WindowEx, MX_FEC_PTZ2WindowEx, Status,                                                       \
                 int(int mainPlay, int subPlay, int viewPlay, _MX_PTZPARAM start, _MX_PTZPARAM from, _MX_PTZPARAM to, \
                     float* x, float* y))

#define MEDIALINK_VOICE_TALK_SLOT                                                                                   \
  MEDIALINK_SLOT(StartVoiceTalk, MX_StartVoiceTalk, Handle,                                                         \
                 int(char const* url, char const* text1, char const* text2, char const* text3, unsigned int number, \
                     int value1, int value2, int value3, int value4))
