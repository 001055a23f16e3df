// The edition's forms of the engine functions whose signatures differ between editions
// (MediaLinkForms.h). Built once per edition; every form logs its own arguments and forwards to the
// one operation of its function (SimForms.h).

#include "MediaLink.h"
#include "SimForms.h"

namespace {

// The parameters up to `stopTime` steer the play, while `logged` holds what the log shows after
// the address. Window and times therefore arrive twice: once to be used, once at their place in
// the caller's argument order.
int StartPlay(const char* url, void* window, const char* startTime, const char* stopTime, const auto&... logged) {
  // The name is written out because __func__ would give StartPlay in this helper.
  return SimStatusCall(
      "MX_Play", [&](SimCall& call) { return SimStartPlay(call, url, window, startTime, stopTime, false); }, url,
      logged...);
}

}  // namespace

#if defined(MEDIALINK_EDITION_RECORDER)

int MX_Play(const char* url, const char* auth, unsigned int protocolType, void* window, const char* startTime,
            const char* stopTime, int fisheyeMain, const MX_COMPRESSION_INFO_V30* compression) {
  // `auth` leads the logged values as it follows the address in the signature. `fisheyeMain` and
  // `compression` are logged without affecting the play.
  return StartPlay(url, window, startTime, stopTime, SimSecret{auth}, protocolType, window, startTime, stopTime,
                   fisheyeMain, compression);
}

int MX_StartVoiceTalk(const char* url, const char* text1, const char* text2, const char* text3, unsigned int number,
                      int value1, int value2) {
  // The address goes in as the one argument the job is opened with, and everything after it
  // follows in signature order for the log.
  return SimStartJob(__func__, MX_SIM_JOB_VOICE_TALK, url, SimSecret{text1}, text2, text3, number, value1, value2);
}

#elif defined(MEDIALINK_EDITION_GENERIC)

int MX_Play(const char* url, const char* auth, unsigned int protocolType, void* window, const char* startTime,
            const char* stopTime, int flag) {
  // This form ends in a single `flag`, which is logged and does not reach SimStartPlay.
  return StartPlay(url, window, startTime, stopTime, SimSecret{auth}, protocolType, window, startTime, stopTime, flag);
}

int MX_StartVoiceTalk(const char* url, const char* text1, const char* text2, const char* text3, unsigned int number) {
  return SimStartJob(__func__, MX_SIM_JOB_VOICE_TALK, url, SimSecret{text1}, text2, text3, number);
}

#else

int MX_Play(const char* url, const char* auth, unsigned int protocolType, void* window, const char* startTime,
            const char* stopTime, int fisheyeMain, const MX_COMPRESSION_INFO_V30* compression,
            const _MX_SR_PARAM* superResolution, int playSourceGroup) {
  // The two parameters this form adds at the end are logged as well, so the play starts just as in
  // the other editions.
  return StartPlay(url, window, startTime, stopTime, SimSecret{auth}, protocolType, window, startTime, stopTime,
                   fisheyeMain, compression, superResolution, playSourceGroup);
}

int MX_StartVoiceTalk(const char* url, const char* text1, const char* text2, const char* text3, unsigned int number,
                      int value1, int value2, int value3, int value4) {
  // Differs from the recorder form in two more integers, both passed on for the log.
  return SimStartJob(__func__, MX_SIM_JOB_VOICE_TALK, url, SimSecret{text1}, text2, text3, number, value1, value2,
                     value3, value4);
}

#endif

#if defined(MEDIALINK_EDITION_RECORDER) || defined(MEDIALINK_EDITION_GENERIC)

// Shared by the recorder and generic editions; the camera edition exports MX_FEC_PTZ2WindowEx in
// its place.
int MX_FEC_PTZ2Window(int mainPlay, int subPlay, _MX_PTZPARAM first, _MX_PTZPARAM second, _MX_PTZPARAM third,
                      const float* firstValue, const float* secondValue) {
  // SimSubPlayCall supplies the sub-play for the two handles, and `first` is what gets set on it.
  // The other two positions and both float pointers are logged and otherwise left alone.
  return SimSubPlayCall(
      __func__, mainPlay, subPlay, [&](SimCall&, SimPlay& sub) { return SimSetPTZ(sub, first); }, first, second, third,
      firstValue, secondValue);
}

#else

int MX_FEC_PTZ2WindowEx(int mainPlay, int subPlay, int viewPlay, _MX_PTZPARAM start, _MX_PTZPARAM from, _MX_PTZPARAM to,
                        float* x, float* y) {
  // Works from the three positions and hands `x` and `y` to SimMovePTZ. The sub-play parameter is
  // unnamed because this operation does not need it, and `viewPlay` is just logged.
  return SimSubPlayCall(
      __func__, mainPlay, subPlay, [&](SimCall& call, SimPlay&) { return SimMovePTZ(call, start, from, to, x, y); },
      viewPlay, start, from, to, x, y);
}

#endif

#if defined(MEDIALINK_EDITION_GENERIC)

int MX_StartUpgrade(const char* url, const char* text1, const char* text2, const char* text3) {
  // Three texts in this edition; the first is wrapped in SimSecret for the log.
  return SimStartJob(__func__, MX_SIM_JOB_UPGRADE, url, SimSecret{text1}, text2, text3);
}

#else

// The recorder and camera editions share this form, although their MX_Play forms differ. A change
// here has to suit both builds.
int MX_StartUpgrade(const char* url, const char* text1, const char* text2, const char* text3, const char* text4,
                    const char* text5) {
  return SimStartJob(__func__, MX_SIM_JOB_UPGRADE, url, SimSecret{text1}, text2, text3, text4, text5);
}

#endif
