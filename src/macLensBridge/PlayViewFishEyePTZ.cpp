// The PTZ side of a fisheye view: the parameter exchange with the engine, moves, zoom steps, the
// wide-scan turn, and the preset cruise (timer 7) and scan (timer 6) that the master view runs.

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "FishEyeWindow.h"
#include "MediaLinkDso.h"
#include "PlayView.h"
#include "PlayViewFishEye.h"
#include "PluginError.h"
#include "PluginManager.h"
#include "XMLText.h"

namespace {

using FishEye::kCeilingMount;
using FishEye::kCruiseTimer;
using FishEye::kPtzWindowType;
using FishEye::kScanTimer;
// Both the cruise and the scan wait this long before their first firing. Later cruise firings use
// the wait of the preset just reached.
constexpr int kFirstStepMilliseconds = 1000;
constexpr int kScanStepsPerFiring = 20;
// A drag across the whole layer turns the wide-scan angle once round.
constexpr float kFullTurn = 6.2831852f;
// Positions run from 0 to 1, so this is the middle of a window on either axis.
constexpr float kCentre = 0.5f;

bool IsBoxId(int id) { return id >= 1 && id <= 9; }

// The point one step on: directions 0 to 3 decrease y, increase y, decrease x, increase x; any other
// direction leaves it.
_MX_PTZPARAM Stepped(_MX_PTZPARAM point, int direction, float step) {
  // The point is a copy, so the caller's value stays as it was. The result is not limited to 0 to
  // 1: a y of 0.95 stepped by 0.1 in direction 1 comes out as 1.05.
  switch (direction) {
    case 0:
      point.fPTZPositionY -= step;
      break;
    case 1:
      point.fPTZPositionY += step;
      break;
    case 2:
      point.fPTZPositionX -= step;
      break;
    case 3:
      point.fPTZPositionX += step;
      break;
    default:
      break;
  }
  return point;
}

// The wait after a preset in milliseconds, computed wide and kept within int.
int WaitMilliseconds(int seconds) {
  // The product needs 64 bits: 3000000 seconds is 3000000000 ms, more than a 32-bit int holds, and
  // the clamp turns it into INT_MAX.
  const std::int64_t milliseconds = static_cast<std::int64_t>(seconds) * 1000;
  return static_cast<int>(std::clamp<std::int64_t>(milliseconds, 0, INT_MAX));
}

// A preset value as strtod reads it, kept in single precision; none without its element's text.
bool ReadFraction(const XMLNode& preset, const char* name, float& value) {
  const char* text = preset.getChildNode(name).getText();
  if (text == nullptr) {
    return false;
  }
  // Text that is not a number reads as 0, which the range check in ReadCruisePresets then refuses.
  // Narrowing can also reach the limit: 0.99999999999 becomes 1.0f and is refused too.
  value = static_cast<float>(std::strtod(text, nullptr));
  return true;
}

// Both ends are excluded. A NaN, which strtod accepts as text, fails both comparisons and so is
// refused as well.
bool OpenUnit(float value) { return value > 0.0f && value < 1.0f; }

}  // namespace

// Only the position bit is set and all other fields are zero. A caller that fills a further field
// must add its bit, as FECCruiseFun does for the zoom.
_MX_FISHEYEPARAM PlayViewFishEye::FishPositionParam(float x, float y) {
  _MX_FISHEYEPARAM param{};
  param.uValidFlags = MX_FISHEYE_PTZ_VALID;
  param.stPTZParam = {x, y};
  return param;
}

void PlayViewFishEye::ReportBoxMoved(int id, float x, float y) {
  m_Report({.kind = FishEyeViewReport::Kind::kBoxMoved, .id = id, .position = {x, y}});
}

void PlayViewFishEye::ReportPtzChange(int id, int windowType, const _FishPtzInof& ptz) {
  m_Report({.kind = FishEyeViewReport::Kind::kPtzChanged, .id = id, .windowType = windowType, .ptz = ptz});
}

int PlayViewFishEye::UpDateFECParam(int subPlay, const _MX_FISHEYEPARAM* param) {
  if (subPlay < 0 || param == nullptr) {
    return -1;
  }
  return MediaLinkEngine().FEC_UpDateParam(m_iFECMainPlayID, subPlay, param);
}

int PlayViewFishEye::GetFECParam(int subPlay, _MX_FISHEYEPARAM* param) {
  if (subPlay < 0 || param == nullptr) {
    return -1;
  }
  return MediaLinkEngine().FEC_GetParam(m_iFECMainPlayID, subPlay, param);
}

// Moves a box by one step and reports the new position once the engine has taken it. With a
// ceiling mount the step is applied to the box position itself: direction 3 and step 0.1 take
// (0.4, 0.5) to (0.5, 0.5). For other mounts the engine works out the new position from a step
// away from the window's centre, here from (0.5, 0.5) to (0.6, 0.5).
int PlayViewFishEye::FECPTZ(int boxId, int subPlay, int direction, float step, const _FishBoxPos* pos) {
  if (m_View.pluginPointer() == nullptr || !m_View.isPlaying() || subPlay < 0 || !IsBoxId(boxId) ||
      m_iFECMainPlayID < 0 || pos == nullptr) {
    return -1;
  }
  float x = pos->x;
  float y = pos->y;
  if (m_emPlaceType == kCeilingMount) {
    const _MX_PTZPARAM moved = Stepped({x, y}, direction, step);
    x = moved.fPTZPositionX;
    y = moved.fPTZPositionY;
  } else {
    // -1 means that no sub play is remembered yet. The first one moved this way is kept and handed
    // to the engine on later moves, even when those move another sub play.
    if (m_iInSubPlayID == -1) {
      m_iInSubPlayID = subPlay;
    }
    if (MediaLinkEngine().FEC_PTZ2WindowEx(m_iFECMainPlayID, subPlay, m_iInSubPlayID, {pos->x, pos->y},
                                           {kCentre, kCentre}, Stepped({kCentre, kCentre}, direction, step), &x,
                                           &y) != 0) {
      return -1;
    }
  }
  const _MX_FISHEYEPARAM param = FishPositionParam(x, y);
  const int result = UpDateFECParam(subPlay, &param);
  if (result != 0) {
    return result;
  }
  ReportBoxMoved(boxId, x, y);
  return 0;
}

int PlayViewFishEye::FECZoom(float step) {
  if (m_iFishEyeWndType != kPtzWindowType || m_View.pluginPointer() == nullptr || !m_View.isPlaying()) {
    return -1;
  }
  _MX_FISHEYEPARAM current{};
  if (GetFECParam(m_View.GetPlayID(), &current) != 0) {
    return -1;
  }
  // The step is added to the zoom the engine holds now, not to the last wheel value, so a zoom set
  // by other means is carried on from. A negative step lowers it.
  m_fFECWheelZoom = current.fZoom + step;
  _MX_FISHEYEPARAM param{};
  param.uValidFlags = MX_FISHEYE_ZOOM_VALID;
  param.fZoom = m_fFECWheelZoom;
  const int result = UpDateFECParam(m_View.GetPlayID(), &param);
  if (result != -1) {
    m_Report({.kind = FishEyeViewReport::Kind::kBoxZoomed, .id = m_iFishWndID, .zoom = m_fFECWheelZoom});
  }
  return result;
}

int PlayViewFishEye::UpDateWideScanOffset(const DrawPoint* point, int width) {
  if (!TurnsPanorama() || point == nullptr || width <= 0) {
    return -1;
  }
  // The cast comes before the division, which would otherwise drop the fraction. On a layer 800
  // wide, a drag of 200 to the right gives 0.25 of a turn, about 1.57 radians.
  const float turn = static_cast<float>(point->x - m_PrePoint.x) / static_cast<float>(width) * kFullTurn;
  _MX_FISHEYEPARAM param{};
  param.uValidFlags = MX_FISHEYE_WIDE_SCAN_VALID;
  // The stored offset is read but not changed here, so repeated calls during one drag do not add
  // up: each angle is measured from m_PrePoint.
  param.fWideScanAngle = m_fFECWideScanOffset + turn;
  return UpDateFECParam(m_View.GetPlayID(), &param);
}

int PlayViewFishEye::StartCruise(int subPlay, int boxId, const char* text) {
  if (subPlay < 0 || !IsBoxId(boxId)) {
    return -1;
  }
  if (text == nullptr) {
    SetPluginLastError(PLUGIN_ERROR_BAD_ARGUMENT);
    return -1;
  }
  // A call during a running cruise stops it and returns -1, so starting another takes a second
  // call. This test must come before ReadCruisePresets, which clears the whole structure including
  // the timer field.
  if (m_stFECCruisePrarm.iCruiseTimer) {
    StopCruise();
    return -1;
  }
  if (ReadCruisePresets(subPlay, boxId, text) != 0) {
    return -1;
  }
  SetTimer(kCruiseTimer, kFirstStepMilliseconds);
  return 0;
}

// Fills the cruise structure from the page's XML. Errors in the document or the preset count leave
// the old contents alone, while a bad preset leaves the structure partly filled; StartCruise then
// sets no timer.
int PlayViewFishEye::ReadCruisePresets(int subPlay, int boxId, const char* text) {
  XMLNode document;
  if (!ParsePageXml(text, document)) {
    return -1;
  }
  const XMLNode list = document.getChildNode("FishEyePresetList");
  const int count = list.isEmpty() ? 0 : list.nChildNode("Preset");
  // A missing list counts as zero presets. The upper limit keeps the index within the fixed preset
  // arrays filled below.
  if (count == 0 || count > kMaxPresets) {
    return -1;
  }
  m_stFECCruisePrarm = {};
  m_stFECCruisePrarm.iPlayId = subPlay;
  m_stFECCruisePrarm.iBoxId = boxId;
  m_stFECCruisePrarm.iPresetNum = count;
  for (int index = 0; index < count; ++index) {
    const XMLNode preset = list.getChildNode("Preset", index);
    float x = 0;
    float y = 0;
    float zoom = 0;
    const char* time = preset.getChildNode("time").getText();
    if (!ReadFraction(preset, "xPoint", x) || !ReadFraction(preset, "yPoint", y) ||
        !ReadFraction(preset, "zPoint", zoom) || time == nullptr) {
      return -1;
    }
    // Text without leading digits reads as 0 and is accepted as no wait; only negative values are
    // refused.
    const long seconds = std::strtol(time, nullptr, 10);
    if (!OpenUnit(x) || !OpenUnit(y) || !OpenUnit(zoom) || seconds < 0) {
      return -1;
    }
    const auto slot = static_cast<std::size_t>(index);
    m_stFECCruisePrarm.fPresetList[slot] = {x, y};
    m_stFECCruisePrarm.fZoom[slot] = zoom;
    m_stFECCruisePrarm.iWaitSecond[slot] = static_cast<int>(std::min<long>(seconds, INT_MAX));
  }
  return 0;
}

// One cruise step: applies the current preset, moves the index on and sets the timer again. With
// three presets the index runs 0, 1, 2, 0. A preset the engine refuses is not reported, but the
// cruise still goes on to the next.
int PlayViewFishEye::FECCruiseFun() {
  if (m_View.pluginPointer() == nullptr) {
    return -1;
  }
  _CRUISE_PARAM& cruise = m_stFECCruisePrarm;
  // StopCruise leaves the index at -1, which counts as the first preset here.
  const int index = std::max(cruise.iCurIndex, 0);
  const auto slot = static_cast<std::size_t>(index);
  const _FishBoxPos position = cruise.fPresetList[slot];
  _MX_FISHEYEPARAM param = FishPositionParam(position.x, position.y);
  param.uValidFlags |= MX_FISHEYE_ZOOM_VALID;
  param.fZoom = cruise.fZoom[slot];
  if (UpDateFECParam(cruise.iPlayId, &param) == 0) {
    ReportBoxMoved(cruise.iBoxId, position.x, position.y);
  }
  cruise.iCurIndex = index >= cruise.iPresetNum - 1 ? 0 : index + 1;
  // Each preset has its own wait, so the timer is set anew every time. The slot still names the
  // preset just applied, although the index has already moved on.
  KillTimer(kCruiseTimer);
  SetTimer(kCruiseTimer, WaitMilliseconds(cruise.iWaitSecond[slot]));
  return 0;
}

int PlayViewFishEye::StopCruise() {
  if (m_stFECCruisePrarm.iCruiseTimer) {
    KillTimer(kCruiseTimer);
    m_stFECCruisePrarm.iCurIndex = -1;
  }
  return 0;
}

// Unlike StartCruise, a call while the timer runs is refused and leaves the running scan as it is.
int PlayViewFishEye::StartTestScan(int subPlay, int boxId, float x, float y, float step) {
  if (subPlay < 0 || m_stFECScanParam.iScanTimer) {
    return -1;
  }
  m_stFECScanParam.iPlayId = subPlay;
  m_stFECScanParam.iBoxId = boxId;
  m_stFECScanParam.fx = x;
  m_stFECScanParam.fy = y;
  m_stFECScanParam.fAngle = step;
  SetTimer(kScanTimer, kFirstStepMilliseconds);
  return 0;
}

int PlayViewFishEye::SetTestScan() {
  const _SCAN_PARAM& scan = m_stFECScanParam;
  if (m_View.pluginPointer() == nullptr || !IsBoxId(scan.iBoxId) || scan.iPlayId < 0) {
    return -1;
  }
  float x = scan.fx;
  float y = scan.fy;
  int result = 0;
  for (int step = 0; step < kScanStepsPerFiring; ++step) {
    // The engine writes the next point into x and y, so each step starts where the one before it
    // ended.
    result = MediaLinkEngine().FEC_TestScan(m_iFECMainPlayID, scan.iPlayId, scan.fAngle, &x, &y,
                                            MX_FECPLACETYPE{m_emPlaceType});
    if (result == 0) {
      const _MX_FISHEYEPARAM param = FishPositionParam(x, y);
      result = UpDateFECParam(scan.iPlayId, &param);
      if (result == 0) {
        ReportBoxMoved(scan.iBoxId, x, y);
      }
    }
  }
  return result;
}

int PlayViewFishEye::StopTestScan() {
  if (m_stFECScanParam.iScanTimer) {
    KillTimer(kScanTimer);
    // SetTestScan refuses both of these values, so a firing that still arrives after the stop
    // moves nothing.
    m_stFECScanParam.iPlayId = -1;
    m_stFECScanParam.iBoxId = 0;
  }
  return 0;
}
