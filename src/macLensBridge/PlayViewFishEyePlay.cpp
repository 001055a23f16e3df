// The fisheye plays of a view: the main play of the camera's whole stream, the engine's corrected
// sub plays of a main play, the engine's box hit test and selection, and the fisheye picture capture.

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "DatedPath.h"
#include "FishEyeWindow.h"
#include "LocalConfig.h"
#include "MediaLinkDso.h"
#include "PlayView.h"
#include "PlayViewFishEye.h"
#include "PlayViewDraw.h"
#include "PluginError.h"
#include "PluginManager.h"

namespace {

constexpr unsigned kPictureFreeBytes = 16777216;
// The longest picture path handed to the engine.
constexpr std::size_t kMaxCapturePath = 1023;
using FishEye::kPageMainType;
// The arrangement modes whose main play has the engine draw its boxes itself (draw type 1).
constexpr bool EngineDrawsBoxes(unsigned mode) { return mode == 8 || mode == 9 || mode == 14; }
// The picture mode that selects bmp; with any other mode the default extension is jpg.
constexpr unsigned kBmpCaptureFormat = 1;

const CLocalConfig& Settings() { return *CPluginManager::GetInstance()->GetLocalConfig(); }

// Records the error code and returns -1, so that a caller can refuse in a single return statement.
int Refuse(unsigned code) {
  SetPluginLastError(code);
  return -1;
}

bool Holds(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The time stamp of a default picture name, from the local time.
std::string TimeStamp() {
  // The clock is read once, so date and time belong together even around midnight. Zero padding
  // makes the stamps sort in time order.
  const LocalDateTime now = CurrentLocalDateTime();
  char text[64];
  std::snprintf(text, sizeof text, "%d%02d%02d_%02d%02d%02d", now.date.year, now.date.month, now.date.day, now.hour,
                now.minute, now.second);
  return text;
}

}  // namespace

// Starts the main play and ties it to the view. The display buffer is set before the play is
// opened, and the draw type only after the view has attached the handle.
int PlayViewFishEye::FishEyeMainPlay(const char* url, const char* auth, const char* startTime, const char* stopTime) {
  if (m_View.isPlaying()) {
    return Refuse(PLUGIN_ERROR_WRONG_STATE);
  }
  MediaLinkEngine().SetDisplayBuf(static_cast<unsigned>(Settings().GetBufNumber()));
  const int handle = MediaLinkEngine().Play(url, auth, static_cast<unsigned>(Settings().GetProtocolType()),
                                            static_cast<appkit::Layer*>(m_View.curPlayLayer()), startTime, stopTime, 1,
                                            nullptr, nullptr, -1);
  if (handle < 0) {
    // A handle of -1 returns without asking the engine for its error; other negative handles have
    // the engine's last error converted.
    if (handle != -1) {
      ConvertMediaLinkError(CMediaLinkDso::GetLastError());
    }
    return -1;
  }
  m_View.parseURL(url);
  if (m_View.attachPlay(handle, false) != 0) {
    return -1;
  }
  // Modes 8, 9 and 14 give draw type 1, all others type 2.
  m_iFECDrawMode = EngineDrawsBoxes(m_iFECWndMode) ? 1 : 2;
  FEC_SetDrawType(static_cast<int>(m_iFECDrawMode));
  return 0;
}

int PlayViewFishEye::FishEyeSubPlay(int mainPlay, const _MX_FISHEYEPARAM* param, int placeType, int correctType) {
  if (param == nullptr) {
    return -1;
  }
  if (mainPlay < 0 || m_iFishEyeWndType == kPageMainType || m_View.isPlaying()) {
    return Refuse(PLUGIN_ERROR_WRONG_STATE);
  }
  // The frame colour is added to a copy, as the caller's parameters are const.
  _MX_FISHEYEPARAM copy = *param;
  // An alpha of 0 means no colour is set, and the caller's own colour and flags then go through
  // unchanged.
  if (m_stPTZColor.nAlpha != 0) {
    // Red is taken from the lowest byte: 0x112233 gives 0x33, 0x22, 0x11.
    copy.stFrameColor = {static_cast<unsigned char>(m_stPTZColor.nRGB & 0xFF),
                         static_cast<unsigned char>((m_stPTZColor.nRGB >> 8) & 0xFF),
                         static_cast<unsigned char>((m_stPTZColor.nRGB >> 16) & 0xFF),
                         static_cast<unsigned char>(m_stPTZColor.nAlpha & 0xFF)};
    copy.uValidFlags |= MX_FISHEYE_COLOR_VALID;
  }
  const int handle = MediaLinkEngine().FEC_Play(mainPlay, static_cast<appkit::Layer*>(m_View.curPlayLayer()), &copy,
                                                MX_FECPLACETYPE{placeType}, MX_FECCORRECTTYPE{correctType});
  if (handle < 0) {
    return -1;
  }
  if (m_View.takePlay(handle) != 0) {
    return -1;
  }
  // The engine receives a plain pointer to the view, so the view must outlive the registration. It
  // is made only once the view has taken the handle.
  MediaLinkEngine().FECRigisterDrawFun(mainPlay, handle, FECDrawFun, &m_View);
  return 0;
}

void PlayViewFishEye::StopFECSubPlay() {
  if (!m_View.isPlaying()) {
    return;
  }
  // Full screen is left first, while the view still has its play, because showNormal posts a
  // notification whose handlers may look at the view.
  if (m_View.isInFullScreenMode()) {
    m_View.showNormal();
  }
  m_View.forgetPlay();
}

int PlayViewFishEye::FEC_IsInFishDraw(float x, float y) {
  // Stays -1, meaning no box, if the engine writes no hit.
  int hit = -1;
  MediaLinkEngine().FEC_IsInFinshDraw(m_iFECMainPlayID, x, y, &hit);
  return hit;
}

int PlayViewFishEye::FEC_SetFishDraw() {
  if (!m_View.isPlaying()) {
    return -1;
  }
  return MediaLinkEngine().FEC_SetFishDraw(m_iFECMainPlayID, m_View.GetPlayID());
}

// Saves a picture of the main play, not of this view's corrected part. An empty name gets a
// default one, and a name without a known extension gets that of the capture setting.
int PlayViewFishEye::FEC_Capture(const char* name) {
  if (name == nullptr || !m_View.isPlaying()) {
    return Refuse(PLUGIN_ERROR_WRONG_STATE);
  }
  const char* defaultExtension = Settings().GetCapPicMode() == kBmpCaptureFormat ? "bmp" : "jpg";
  std::string fileName = name;
  if (fileName.empty()) {
    char prefix[64];
    std::snprintf(prefix, sizeof prefix, "_%02d_", m_View.channelNumber());
    // For channel 3 and jpg this gives the device address, then "_03_", the time stamp and ".jpg".
    fileName = m_strDeviceIp + prefix + TimeStamp() + "." + defaultExtension;
  } else if (!Holds(fileName, ".bmp") && !Holds(fileName, ".jpg")) {
    fileName += std::string(".") + defaultExtension;
  }
  const DatedFile file = PrepareDatedFile(m_View.pictureBasePath(), fileName.c_str(), kPictureFreeBytes);
  if (file.error != 0) {
    return DatedFileRefusal(file.error);
  }
  if (file.path.size() > kMaxCapturePath) {
    return Refuse(PLUGIN_ERROR_BAD_ARGUMENT);
  }
  // The name decides the format, even against the setting. The test looks at the file name and not
  // the full path, where a folder name could contain the same letters.
  const bool bmp = Holds(fileName, ".bmp");
  const int result = bmp ? MediaLinkEngine().BMPCapture(m_iFECMainPlayID, file.path.c_str())
                         : MediaLinkEngine().JPEGCapture(m_iFECMainPlayID, file.path.c_str());
  return result != 0 ? -1 : 0;
}
