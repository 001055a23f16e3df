#pragma once

// The forms of the operations whose arguments differ between editions, as the common tests call
// them and as the stand-in engine logs them (EditionConfig.h says which form the edition has).

#include "EditionConfig.h"

#include "LensBridge.h"

// Starts a voice talk in the edition's form with its numbers all -1 but the first, 1.
inline int StartVoiceTalkForTest(CLensBridge& bridge, const char* url, const char* auth, const char* codec,
                                 const char* text = "") {
#if LB_VOICE_TALK_NUMBERS == 3
  return bridge.StartVoiceTalk(url, auth, codec, text, 1, -1, -1);
#elif LB_VOICE_TALK_NUMBERS == 1
  return bridge.StartVoiceTalk(url, auth, codec, text, 1);
#else
  return bridge.StartVoiceTalk(url, auth, codec, text, 1, -1, -1, -1, -1);
#endif
}

// The numbers the engine is given after the page's short voice-talk form with 1 and the long
// form with 1, 2 and 3.
#if LB_VOICE_TALK_NUMBERS == 3
inline constexpr char kShortVoiceTalkNumbers[] = "1, -1, -1";
inline constexpr char kLongVoiceTalkNumbers[] = "1, 2, 3";
#elif LB_VOICE_TALK_NUMBERS == 1
inline constexpr char kShortVoiceTalkNumbers[] = "1";
inline constexpr char kLongVoiceTalkNumbers[] = "1";
#else
inline constexpr char kShortVoiceTalkNumbers[] = "1, -1, -1, -1, -1";
inline constexpr char kLongVoiceTalkNumbers[] = "1, 2, 3, -1, -1";
#endif

// What the engine's play log shows after the fisheye flag 0 for a play without a transcoding
// record, after the page chose playback type 1 where the edition has play source groups.
#if LB_FEATURE_PLAYBACK_SOURCE
inline constexpr char kPlayLogEnd[] = "0, NULL, NULL, 0)";
#else
inline constexpr char kPlayLogEnd[] = "0, NULL)";
#endif
