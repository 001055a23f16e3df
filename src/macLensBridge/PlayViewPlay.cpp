// Playing a stream in a view: play and reverse play, the playback controls, the picture time, sound
// and volume, and the engine's analysis overlays of the running play.

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>

#include "LocalConfig.h"
#include "MediaLinkDso.h"
#include "PlayView.h"
#include "PlayViewPlayCall.h"
#include "PluginError.h"
#include "PluginManager.h"
#include "TextHelpers.h"

namespace {

// The longest address read when the channel and stream type are taken from it.
constexpr size_t kMaxParsedUrl = 4096;
constexpr unsigned kStreamTypeCount = 3;

const CLocalConfig& Settings() { return *CPluginManager::GetInstance()->GetLocalConfig(); }

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The leading decimal digits of the text, clamped to int; 0 without digits.
int LeadingNumber(const char* text) {
  // This also turns away signs and leading spaces, which strtol would accept.
  if (*text < '0' || *text > '9') {
    return 0;
  }
  // strtol sets errno on overflow but does not reset it on success, so an old ERANGE would be
  // taken for an overflow.
  errno = 0;
  const long value = std::strtol(text, nullptr, 10);
  return errno == ERANGE || value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

unsigned StreamTypeOf(const std::string& url, const std::string& kind) {
  if (kind == "channels" || Contains(url, "torvane")) {
    return 0;
  }
  // The playback test must come before the one for "sdk/play", since "sdk/playback" contains that
  // text too and would otherwise get type 0.
  if (kind == "tracks" || Contains(url, "vod") || Contains(url, "sdk/playback")) {
    return 1;
  }
  return Contains(url, "sdk/play") ? 0 : 2;
}

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// The bounds are inclusive and a little wide: mktime carries a second of 60 into the next minute
// and a month of 0 back to December of the year before. The last year, 2037, keeps results below
// the 2038 limit of signed 32-bit seconds.
bool IsUsableTime(const _MEDIA_LINK_TIME& time) {
  return InRange(time.iYear, 1970, 2037) && InRange(time.iMonth, 0, 12) && InRange(time.iDay, 1, 31) &&
         InRange(time.iHour, 0, 60) && InRange(time.iMinute, 0, 60) && InRange(time.iSecond, 0, 60);
}

}  // namespace

// Must run before the engine play: it refuses a second play while one is running, and it sets the
// channel and stream type from the address before the play call is put together.
bool PlayView::preparePlay(const char* url) {
  if (isPlaying()) {
    SetPluginLastError(PLUGIN_ERROR_WRONG_STATE);
    return false;
  }
  parseURL(url);
  MediaLinkEngine().SetDisplayBuf(static_cast<unsigned>(Settings().GetBufNumber()));
  return true;
}

// The order matters: the display callback is removed while the handle is still valid, then the
// play is stopped, and only then is the handle forgotten.
void PlayView::endEnginePlay() {
  MediaLinkEngine().SetDisplayCallBack(playID, nullptr, nullptr);
  MediaLinkEngine().Stop(playID);
  forgetPlay();
}

void PlayView::forgetPlay() {
  _playLayer->stopPlay();
  playStat = kStopped;
  playID = -1;
}

// If the layer cannot start, the engine play is stopped again and the handle goes back to -1, so
// no play is left running without an owner. playStat is left to the caller.
int PlayView::takePlay(int handle) {
  playID = handle;
  if (curPlayLayer()->startPlay() == -1) {
    MediaLinkEngine().Stop(playID);
    playID = -1;
    return -1;
  }
  return 0;
}

// A handle of -1 passes through with the plugin's last error untouched; another negative handle,
// such as -2, first has the engine's last error converted.
int PlayView::RefusedPlay(int handle) {
  if (handle != -1) {
    ConvertMediaLinkError(CMediaLinkDso::GetLastError());
  }
  return -1;
}

int PlayView::playWithURL(const char* url, const char* auth, unsigned protocolType, const char* startTime,
                          const char* stopTime, int playSrcGroupIndex) {
  if (!preparePlay(url)) {
    return -1;
  }
  const int handle = PlayViewEnginePlay(url, auth, protocolType, playWindow(), startTime, stopTime,
                                        transcodingRecord(url), playSrcGroupIndex);
  // Handle 0 is a valid play, so only negative values are refused.
  if (handle < 0) {
    return RefusedPlay(handle);
  }
  return attachPlay(handle, false);
}

int PlayView::ReversePlay(const char* url, const char* auth, unsigned protocolType, const char* startTime,
                          const char* stopTime) {
  if (!preparePlay(url)) {
    return -1;
  }
  const int handle = MediaLinkEngine().ReversePlay(url, auth, protocolType, playWindow(), startTime, stopTime);
  if (handle < 0) {
    return RefusedPlay(handle);
  }
  return attachPlay(handle, true);
}

// The shared frame of the playback controls: the engine call runs only while a play exists, and
// playStat changes only when that call answers 0. A refused pause therefore leaves the earlier
// state standing.
template <typename Control>
int PlayView::runControl(Control control, unsigned stateAfter) {
  if (!isPlaying()) {
    SetPluginLastError(PLUGIN_ERROR_WRONG_STATE);
    return -1;
  }
  if (control() != 0) {
    return -1;
  }
  playStat = stateAfter;
  return 0;
}

int PlayView::pause() {
  return runControl([this] { return MediaLinkEngine().Pause(playID); }, kPaused);
}

int PlayView::resume() {
  return runControl([this] { return MediaLinkEngine().Resume(playID); }, kPlaying);
}

// The state after a speed change is kPlaying, so playStat does not tell the speed.
int PlayView::fast() {
  return runControl([this] { return MediaLinkEngine().Fast(playID); }, kPlaying);
}

int PlayView::slow() {
  return runControl([this] { return MediaLinkEngine().Slow(playID); }, kPlaying);
}

int PlayView::frameForward() {
  return runControl([this] { return MediaLinkEngine().FrameForward(playID); }, kSingleFrame);
}

int PlayView::changeRangeWithStartTime(const char* startTime, const char* stopTime) {
  return runControl([&] { return MediaLinkEngine().ChangeRange(playID, startTime, stopTime); }, kPlaying);
}

unsigned PlayView::getOSDTime() {
  if (!isPlaying()) {
    SetPluginLastError(PLUGIN_ERROR_WRONG_STATE);
    return 0;
  }
  _MEDIA_LINK_TIME time{};
  // 0 stands for no time: nothing playing, an engine failure or a time outside the usable ranges.
  return MediaLinkEngine().GetOSDTime(playID, &time) == 0 ? OSDTimeToSeconds(time) : 0;
}

unsigned PlayView::OSDTimeToSeconds(const _MEDIA_LINK_TIME& time) {
  if (!IsUsableTime(time)) {
    return 0;
  }
  std::tm calendar{};
  calendar.tm_sec = time.iSecond;
  calendar.tm_min = time.iMinute;
  calendar.tm_hour = time.iHour;
  calendar.tm_mday = time.iDay;
  // std::tm counts months from 0 and years from 1900, so March 2024 becomes month 2 and year 124.
  calendar.tm_mon = time.iMonth - 1;
  calendar.tm_year = time.iYear - 1900;
  // A negative value lets mktime work out whether daylight saving applies to this local time.
  calendar.tm_isdst = -1;
  const std::time_t seconds = std::mktime(&calendar);
  // mktime answers -1 on failure, and local times shortly before the epoch can be negative; the
  // cast would turn either into a huge number.
  return seconds < 0 ? 0 : static_cast<unsigned>(seconds);
}

int PlayView::openSound() {
  if (!isPlaying()) {
    SetPluginLastError(PLUGIN_ERROR_WRONG_STATE);
    return -1;
  }
  return MediaLinkEngine().OpenSound(playID) == 0 ? 0 : -1;
}

// Takes no handle, so it needs no running play.
int PlayView::closeSound() { return MediaLinkEngine().CloseSound() == -1 ? -1 : 0; }

unsigned short PlayView::getVolume() {
  if (!isPlaying()) {
    SetPluginLastError(PLUGIN_ERROR_WRONG_STATE);
    return 0;
  }
  const unsigned short raw = MediaLinkEngine().GetVolume(playID);
  // Rounding undoes the truncation in setVolume: 50 is stored as 32767, which is 49.999 percent
  // and reads back as 50.
  return static_cast<unsigned short>(std::lround(raw * 100 / 65535.0));
}

int PlayView::setVolume(int volume) {
  if (!isPlaying()) {
    SetPluginLastError(PLUGIN_ERROR_WRONG_STATE);
    return -1;
  }
  // Out-of-range volumes are pulled to the nearest end, so 150 is set as 100, the raw value 65535.
  const int clamped = std::clamp(volume, 0, 100);
  const auto raw = static_cast<unsigned short>(std::trunc(clamped * 65535.0 / 100.0));
  return MediaLinkEngine().SetVolume(playID, raw) == 0 ? 0 : -1;
}

#if LB_FEATURE_IVS_KINDS
int PlayView::EnableIVS(int kind, signed char enabled) {
  return isPlaying() ? MediaLinkEngine().EnableIVS(playID, kind, enabled) : -1;
}
#endif

void PlayView::SetPlayStreamType(unsigned type) {
  if (type < kStreamTypeCount) {
    streamType = type;
  }
}

// Reads the last two path segments. For an address ending in "/Channels/201/", the trailing slash
// is dropped, 201 gives channel 2, and the segment "channels" gives stream type 0. An early return
// leaves the fields not yet reached at their earlier values.
void PlayView::parseURL(const char* url) {
  if (url == nullptr) {
    return;
  }
  std::string copy = LowerCopy(url, kMaxParsedUrl);
  if (!copy.empty() && copy.back() == '/') {
    copy.pop_back();
  }
  const size_t last = copy.rfind('/');
  if (last == std::string::npos) {
    return;
  }
  // The last two digits are cut off: 1602 gives channel 16, and 50 or a segment without leading
  // digits gives 0.
  _channelNumber = LeadingNumber(copy.c_str() + last + 1) / 100;
  // With the slash at position 0 no segment precedes it, and last - 1 would wrap round to the
  // largest size and find the same slash again.
  if (last == 0) {
    return;
  }
  const size_t before = copy.rfind('/', last - 1);
  if (before == std::string::npos) {
    return;
  }
  streamType = StreamTypeOf(copy, copy.substr(before + 1, last - before - 1));
}
