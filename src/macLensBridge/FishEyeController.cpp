// The instance's fisheye state: correction and mount type, PTZ colours, the page layout's window
// roles, the master view, and the camera's fish-information listener with its messages.

#include <cmath>
#include <cstring>

#include "FishEyeController.h"
#include "InstanceLimits.h"
#include "LensBridge.h"
#include "MediaLinkTypes.h"
#include "PlayView.h"
#include "PlayViewFishEye.h"
#include "PluginError.h"
#include "PluginManager.h"

namespace {

// Keeps one instance's fisheye settings and turns its camera listener's records into state and box
// moves. The main view index and the master slots decide which view holds the boxes. A record goes
// from ProcessMXMessageCallBack through EventCodeOf to OnMediaLinkEvent, which sets the lock flag,
// stores the fish mode or moves a box. The stored fish mode decides how a later box message's
// source number is read, so the order in which messages arrive matters.
enum FishLayout : int { FISH_LAYOUT_NONE = -1, FISH_LAYOUT_PAGE = 0, FISH_LAYOUT_PLUGIN = 1 };

// The page layout's roles.
enum FishRole : int { FISH_ROLE_PTZ = 0, FISH_ROLE_OVERVIEW = 2, FISH_ROLE_MAIN = 3 };

// The event codes that the listener's message kinds become.
enum FishEventCode : unsigned {
  FISH_EVENT_NONE = 0,
  FISH_EVENT_BOX_POSITION = 6000,
  FISH_EVENT_FISH_MODE = 6001,
  FISH_EVENT_LOCK = 6002,
};

// The master slots in the order that picks the master view.
constexpr int kMasterSlotOrder[] = {0, 2, 1, 3};

// A lock-flag payload's byte 4 that sets and that clears the flag.
constexpr std::size_t kLockByte = 4;
constexpr unsigned char kLockSet = 1;
constexpr unsigned char kLockClear = 2;
// The boxes a camera's box-position message may move.
constexpr long long kFirstCameraBox = 1;
constexpr long long kLastCameraBox = 8;

// Gives a code only when the length is exactly that of a _MX_FISH_INFO, so the copy never reads
// past the record; anything else gives FISH_EVENT_NONE, which OnMediaLinkEvent drops.
unsigned EventCodeOf(const void* record, unsigned length) {
  if (record == nullptr || length != sizeof(_MX_FISH_INFO)) {
    return FISH_EVENT_NONE;
  }
  _MX_FISH_INFO info;
  std::memcpy(&info, record, sizeof info);
  switch (info.iKind) {
    case MX_FISH_INFO_BOX_POSITION:
      return FISH_EVENT_BOX_POSITION;
    case MX_FISH_INFO_FISH_MODE:
      return FISH_EVENT_FISH_MODE;
    case MX_FISH_INFO_LOCK:
      return FISH_EVENT_LOCK;
    default:
      return FISH_EVENT_NONE;
  }
}

// The box (1 to 8) that a camera's source number names in a fish mode: 0 for none. The device's
// number may be any int, so the box is computed in 64 bits.
int BoxOfSource(int source, unsigned fishMode) {
  // Source 3 is box 1 in mode 0 and box 2 in modes 1 and 2; source 11 in mode 0 gives 9, which is
  // out of range and becomes 0.
  long long box = 0;
  switch (fishMode) {
    case 0:
      box = static_cast<long long>(source) - 2;
      break;
    case 1:
    case 2:
      box = static_cast<long long>(source) - 1;
      break;
    default:
      break;
  }
  return box >= kFirstCameraBox && box <= kLastCameraBox ? static_cast<int>(box) : 0;
}

float FinitePosition(float value) { return std::isfinite(value) ? value : 0.0f; }

}  // namespace

void CFishEyeController::SetCorrectionType(int type) {
  if (type == FISH_LAYOUT_PAGE || type == FISH_LAYOUT_PLUGIN) {
    m_iCorrectionType = type;
    // Runs even when the type is unchanged, so setting 0 or 1 again puts the default colours back.
    InitFishPTZColor();
  } else {
    m_iCorrectionType = FISH_LAYOUT_NONE;
  }
  for (const appkit::Ref<PlayView>& view : m_Bridge.GetPlayViews()) {
    view->fishEye()->SetExpandMode(m_iCorrectionType);
  }
}

void CFishEyeController::SetPlaceType(int type) {
  switch (type) {
    case 1:
      m_iPlaceType = 2;
      break;
    case 2:
      m_iPlaceType = 3;
      break;
    default:
      m_iPlaceType = 1;
      break;
  }
}

void CFishEyeController::InitFishPTZColor() { m_stFECColor = FishEyeModes::kDefaultColors; }

void CFishEyeController::SetFishWndPty(int window, int role, int id) {
  // The cast turns a negative window into a huge number, so this one test refuses both ends.
  if (static_cast<unsigned>(window) >= kViewCount) {
    SetPluginLastError(PLUGIN_ERROR_BAD_ARGUMENT);
    return;
  }
  if (role != FISH_ROLE_PTZ && role != FISH_ROLE_OVERVIEW && role != FISH_ROLE_MAIN) {
    return;
  }
  // A PTZ window without a valid ID is refused silently: nothing changes and no last error is set
  // here.
  if (role == FISH_ROLE_PTZ && id < 1) {
    return;
  }
  if (role == FISH_ROLE_MAIN) {
    // Stored before the view is looked up, so the index stays even when no view is found for it.
    m_iFECMainWindIndex = window;
  }
  PlayView* view = m_Bridge.GetPlayView(static_cast<unsigned>(window));
  if (view == nullptr) {
    return;
  }
  view->fishEye()->SetFishEyeWndType(static_cast<unsigned>(role));
  view->fishEye()->SetFishEyeWndID(role == FISH_ROLE_PTZ ? id : -1);
  view->fishEye()->SetAllowFishEyeBoxList(false);
  view->fishEye()->ShowFishEyeBoxList(false);
  view->fishEye()->ShowFishEyeWndID(false);
}

void CFishEyeController::SetWndMainPlayID(int count, int handle) {
  for (int index = 0; index < count; ++index) {
    if (PlayView* view = m_Bridge.GetPlayView(static_cast<unsigned>(index))) {
      view->fishEye()->SetFECMainPlayID(handle);
    }
  }
}

// In the page layout the main view holds the boxes, whatever slots an earlier plug-in layout left.
int CFishEyeController::GetFishEyeMasterIndex() const {
  if (m_iCorrectionType != FISH_LAYOUT_PAGE) {
    // With slots {-1, 4, 2, -1}, slot 0 is unset and slot 2 is tried next, so view 2 is the master
    // although slot 1 is set too.
    for (int slot : kMasterSlotOrder) {
      if (m_iFECMasterIndex[static_cast<std::size_t>(slot)] != -1) {
        return m_iFECMasterIndex[static_cast<std::size_t>(slot)];
      }
    }
  }
  return m_iFECMainWindIndex;
}

PlayView* CFishEyeController::FishMasterView() const {
  const int index = GetFishEyeMasterIndex();
  return index < 0 ? nullptr : m_Bridge.GetPlayView(static_cast<unsigned>(index));
}

PlayView* CFishEyeController::FishMainView() const {
  return m_iFECMainWindIndex < 0 ? nullptr : m_Bridge.GetPlayView(static_cast<unsigned>(m_iFECMainWindIndex));
}

int CFishEyeController::StartFishListener(const char* url, const char* text1, const char* text2) {
  if (url == nullptr || url[0] == '\0') {
    SetPluginLastError(PLUGIN_ERROR_BAD_ARGUMENT);
    return -1;
  }
  if (m_iFishListenerID != -1) {
    SetPluginLastError(PLUGIN_ERROR_WRONG_STATE);
    return -1;
  }
  const int handle = MediaLinkEngine().StartFishListener(url, text1, text2);
  // Every refusal is kept as -1, the one value the stop methods and the next start test for.
  m_iFishListenerID = handle < 0 ? -1 : handle;
  return m_iFishListenerID < 0 ? -1 : 0;
}

int CFishEyeController::StopFishListener() {
  if (m_iFishListenerID == -1) {
    SetPluginLastError(PLUGIN_ERROR_WRONG_STATE);
    return -1;
  }
  MediaLinkEngine().StopFishListener(m_iFishListenerID);
  m_iFishListenerID = -1;
  return 0;
}

// Unlike StopFishListener, takes a missing listener as normal and sets no error for it; the label
// timers are freed either way.
void CFishEyeController::StopFishEye() {
  if (m_iFishListenerID != -1) {
    MediaLinkEngine().StopFishListener(m_iFishListenerID);
    m_iFishListenerID = -1;
  }
  FreeFECTimer(static_cast<int>(kViewCount));
}

void CFishEyeController::ProcessMXMessageCallBack(int /*msgType*/, int /*fishInfoId*/, void* data, unsigned length) {
  OnMediaLinkEvent(EventCodeOf(data, length), data);
}

// The record must point to a whole _MX_FISH_INFO, because no length comes with it to check.
void CFishEyeController::OnMediaLinkEvent(unsigned code, const void* record) {
  if (code == FISH_EVENT_NONE || record == nullptr) {
    return;
  }
  _MX_FISH_INFO info;
  std::memcpy(&info, record, sizeof info);
  const auto* payload = static_cast<const unsigned char*>(info.pPayload);
  if (payload == nullptr) {
    return;
  }
  // Byte 4 exists only from five bytes up; a value other than 1 or 2 leaves the flag as it was.
  if (code == FISH_EVENT_LOCK && info.uPayloadLength > kLockByte) {
    if (payload[kLockByte] == kLockClear) {
      m_bFishInfoLock = false;
    } else if (payload[kLockByte] == kLockSet) {
      m_bFishInfoLock = true;
    }
  } else if (code == FISH_EVENT_FISH_MODE && info.uPayloadLength >= 1) {
    // Any byte is stored; above 2, BoxOfSource gives 0 and box positions are ignored until a mode
    // of 0 to 2 arrives.
    m_uiFishMode = payload[0];
  } else if (code == FISH_EVENT_BOX_POSITION && info.uPayloadLength == 2 * sizeof(float)) {
    float position[2];
    std::memcpy(position, payload, sizeof position);
    const int box = BoxOfSource(info.iSource, m_uiFishMode);
    if (box != 0) {
      SetFishEyeBoxInfoById(box, FinitePosition(position[0]), FinitePosition(position[1]), 0.0f);
    }
  }
}
