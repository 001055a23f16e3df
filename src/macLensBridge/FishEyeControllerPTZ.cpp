// Steering the plug-in layout's PTZ windows: moves, zoom, presets, cruise and scan of the selected
// window, run by the master view; the circle region of the next play; and the PTZ reports of mouse
// changes to the page.

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "FishEyeController.h"
#include "LensBridge.h"
#include "FishEyeWindow.h"
#include "PageCall.h"
#include "PlayView.h"
#include "PlayViewFishEye.h"
#include "PluginDelegate.h"
#include "PluginError.h"
#include "ViewText.h"
#include "XMLText.h"

namespace {

using FishEye::kPluginLayout;
using FishEye::kPtzWindowType;
using FishEye::kSubPlayViews;
// Speeds run from 1 to this value; anything outside gives a step of 0.
constexpr int kMaxSpeed = 7;
constexpr float kZoomStep = 0.025f;

// Selects the formula in FishEyeValueToSetp: what the step is for, not the direction of the
// movement.
enum StepKind : int { STEP_SCAN = 0, STEP_ZOOM = 1, STEP_MOVE = 2, STEP_WIDE_SCAN = 3 };

bool IsBoxId(int id) { return id >= 1 && id <= 9; }

// A number of a page text as strtod reads it, in single precision; none without the text.
std::optional<float> ReadFloat(const XMLNode& element) {
  const char* text = element.getText();
  if (text == nullptr) {
    return std::nullopt;
  }
  return static_cast<float>(std::strtod(text, nullptr));
}

// A circle-region value: NaN becomes 0.
float RegionValue(float value) { return std::isnan(value) ? 0.0f : value; }

// NaN is outside.
bool InUnitRange(float value) { return value >= 0.0f && value <= 1.0f; }

}  // namespace

PlayView* CFishEyeController::SelectedView() const {
  // The index is tested before the cast, because a negative selection would otherwise become a
  // huge window number.
  return m_Bridge.GetSelectedWndIndex() < 0
             ? nullptr
             : m_Bridge.GetPlayView(static_cast<unsigned>(m_Bridge.GetSelectedWndIndex()));
}

float CFishEyeController::FishEyeValueToSetp(int kind, int speed) const {
  if (speed < 1 || speed > kMaxSpeed) {
    return 0.0f;
  }
  switch (kind) {
    case STEP_SCAN:
      return static_cast<float>(speed) * 0.001f + 0.002f;
    case STEP_ZOOM:
      return kZoomStep;
    case STEP_MOVE:
      // The scan step divided by 3.17, so a move at speed 7 is 0.009 / 3.17, about 0.0028. The
      // division is done in double and rounded back to float.
      return static_cast<float>((static_cast<float>(speed) * 0.001f + 0.002f) / 3.17);
    case STEP_WIDE_SCAN:
      return static_cast<float>(speed) * 0.2f + 0.05f;
    default:
      return 0.0f;
  }
}

int CFishEyeController::SetFishParams(const char* text) {
  if (text == nullptr) {
    SetPluginLastError(PLUGIN_ERROR_BAD_ARGUMENT);
    return -1;
  }
  // The old region is dropped before parsing, so a text that fails leaves no region for the next
  // play. A null text returns earlier and keeps the old one.
  m_bFishCycleValid = false;
  XMLNode document;
  if (!ParsePageXml(text, document)) {
    return -1;
  }
  const XMLNode core = document.getChildNode("FishParams").getChildNode("CoreParams");
  const std::optional<float> top = ReadFloat(core.getChildNode("top"));
  const std::optional<float> right = ReadFloat(core.getChildNode("right"));
  const std::optional<float> bottom = ReadFloat(core.getChildNode("bottom"));
  const std::optional<float> left = ReadFloat(core.getChildNode("left"));
  if (!top || !right || !bottom || !left) {
    return -1;
  }
  // The struct is filled in the order left, right, top, bottom, which is not the order in which
  // the elements were read above.
  m_stFishCycleParam = {RegionValue(*left), RegionValue(*right), RegionValue(*top), RegionValue(*bottom)};
  // Set last, once all four values are stored, because SetFishCyclepParam copies the region
  // whenever this flag is on.
  m_bFishCycleValid = true;
  return 0;
}

// Condition A: the plug-in layout plays and a window is selected.
PlayView* CFishEyeController::SteeredView() const {
  return m_iCorrectionType == kPluginLayout && m_iFishMainPlayID >= 0 ? SelectedView() : nullptr;
}

void CFishEyeController::RefreshFishLabels(const PlayView& selected) {
  // Called without an argument, ShowFishEyeWndID asks whether the label is on. The label is
  // redrawn only then, but the boxes are shown in either case.
  if (selected.fishEye()->ShowFishEyeWndID()) {
    ShowCurrentWndID();
  }
  ShowAllFishBox();
}

// Moves the selected window in one of two ways. Some modes turn the wide-scan angle of the
// window's own play; otherwise the master view moves the PTZ box with the window's ID. The labels
// are refreshed only after a successful PTZ move.
int CFishEyeController::FEC_PTZ(int direction, int speed) {
  PlayView* selected = SteeredView();
  PlayView* master = FishMasterView();
  if (selected == nullptr || master == nullptr) {
    return -1;
  }
  const int id = selected->fishEye()->GetFishEyeWndID();
  // Mode 3 always takes the wide-scan path, mode 1 unless the place type is 1.
  if (m_iFECWndMode == 3 || (m_iFECWndMode == 1 && m_iPlaceType != 1)) {
    const float step = FishEyeValueToSetp(STEP_WIDE_SCAN, speed);
    const int subPlay = selected->GetPlayID();
    _MX_FISHEYEPARAM param{};
    // Directions 0 and 1 have no meaning for a wide scan and fail before any parameter is read.
    if (direction < 2 || master->fishEye()->GetFECParam(subPlay, &param) != 0) {
      return -1;
    }
    // Direction 3 subtracts and every other direction from 2 up adds: at speed 7, direction 3
    // lowers the angle by 1.45. A speed outside 1 to 7 changes nothing, as its step is 0.
    param.fWideScanAngle += direction == 3 ? -step : step;
    // The flags read back are overwritten, so the update marks nothing but the wide-scan angle as
    // valid.
    param.uValidFlags = MX_FISHEYE_WIDE_SCAN_VALID;
    return master->fishEye()->UpDateFECParam(subPlay, &param);
  }
  if (selected->fishEye()->GetFishEyeWndType() != kPtzWindowType) {
    return -1;
  }
  const float step = FishEyeValueToSetp(STEP_MOVE, speed);
  // The play is looked up by box ID among windows 0 to 8 and is -1 when none carries it.
  const int subPlay = GetBoxToWndPlayId(id);
  _MX_FISHEYEPARAM param{};
  _FishBoxPos position{};
  // When the parameters cannot be read, the move still goes on, from a value-initialised position.
  if (master->fishEye()->GetFECParam(subPlay, &param) == 0) {
    position = {param.stPTZParam.fPTZPositionX, param.stPTZParam.fPTZPositionY};
  }
  const int result = master->fishEye()->FECPTZ(id, subPlay, direction, step, &position);
  if (result != 0) {
    return result;
  }
  RefreshFishLabels(*selected);
  return 0;
}

int CFishEyeController::FEC_ZoomIn(int speed) { return FEC_Zoom(speed); }

// The speed is negated without overflow: the lowest int has no step.
int CFishEyeController::FEC_ZoomOut(int speed) { return FEC_Zoom(speed == INT_MIN ? 0 : -speed); }

// The sign of `speed` is the direction: positive zooms in, negative out. It does not go through
// SteeredView, so it is not tied to the plug-in layout; it needs a running main play and a
// selected PTZ window.
int CFishEyeController::FEC_Zoom(int speed) {
  PlayView* selected = m_iFishMainPlayID >= 0 ? SelectedView() : nullptr;
  if (selected == nullptr || selected->fishEye()->GetFishEyeWndType() != kPtzWindowType ||
      selected->fishEye()->GetFishEyeWndID() < 1) {
    return -1;
  }
  // Widening to long long first makes the absolute value of the lowest int, 2147483648,
  // representable.
  const long long magnitude = std::llabs(static_cast<long long>(speed));
  // The magnitude is only tested, not scaled: speeds 1 and 7 both give 0.025, and -7 gives -0.025.
  // With 0 or 8 the step is 0, yet the zoom call below is still made.
  const float step = magnitude >= 1 && magnitude <= kMaxSpeed ? (speed < 0 ? -kZoomStep : kZoomStep) : 0.0f;
  PlayView* master = FishMasterView();
  if (master == nullptr) {
    return -1;
  }
  // The selected view zooms itself, whereas moves and presets run on the master view.
  const int result = selected->fishEye()->FECZoom(step);
  if (result != 0) {
    return result;
  }
  if (selected->fishEye()->ShowFishEyeWndID()) {
    ShowCurrentWndID();
    // Correction type 0 also shows the one box that belongs to the selected window.
    if (m_iCorrectionType == 0) {
      master->fishEye()->ShowOneFishEyeBox(static_cast<unsigned>(selected->fishEye()->GetFishEyeWndID()));
    }
  }
  ShowAllFishBox();
  return 0;
}

// An empty text is no preset, as a missing one.
int CFishEyeController::FEC_SetPreset(const char* text) {
  if (text == nullptr || text[0] == '\0') {
    SetPluginLastError(PLUGIN_ERROR_BAD_ARGUMENT);
    return -1;
  }
  PlayView* selected = SteeredView();
  if (selected == nullptr || selected->fishEye()->GetFishEyeWndType() != kPtzWindowType || selected->GetPlayID() < 0) {
    return -1;
  }
  // Scan and cruise end before the text is parsed, so even a preset that is then refused has
  // stopped them. Left running, they would go on moving the window away from the preset.
  if (selected->fishEye()->IsFECScan()) {
    FEC_StopScan();
  }
  if (selected->fishEye()->IsFECCruise()) {
    FEC_StopCruise();
  }
  XMLNode document;
  if (!ParsePageXml(text, document)) {
    return -1;
  }
  const XMLNode preset = document.getChildNode("FishEyePreset");
  const std::optional<float> x = ReadFloat(preset.getChildNode("xPoint"));
  const std::optional<float> y = ReadFloat(preset.getChildNode("yPoint"));
  const std::optional<float> zoom = ReadFloat(preset.getChildNode("zPoint"));
  PlayView* master = FishMasterView();
  // All three values must be present and within 0 to 1. Unlike a box list, a preset has no
  // exception for kNoZoom.
  if (!x || !y || !zoom || !InUnitRange(*x) || !InUnitRange(*y) || !InUnitRange(*zoom) || master == nullptr) {
    return -1;
  }
  _MX_FISHEYEPARAM param{};
  // Position and zoom are marked together, so the update applies both.
  param.uValidFlags = MX_FISHEYE_ZOOM_VALID | MX_FISHEYE_PTZ_VALID;
  param.stPTZParam = {*x, *y};
  param.fZoom = *zoom;
  const int result = master->fishEye()->UpDateFECParam(selected->GetPlayID(), &param);
  if (result != 0) {
    return result;
  }
  // The box follows only after the play has accepted the preset; a failed update returns above and
  // leaves the box where it was.
  SetFishEyeBoxInfoById(selected->fishEye()->GetFishEyeWndID(), *x, *y, *zoom);
  RefreshFishLabels(*selected);
  return 0;
}

// Reads the values from the selected window's play, not from its box. Any failure gives an empty
// string instead of an XML text.
std::string CFishEyeController::FEC_GetPreset() {
  const PlayView* selected = SteeredView();
  _MX_FISHEYEPARAM param{};
  if (selected == nullptr || selected->fishEye()->GetFishEyeWndType() != kPtzWindowType ||
      !IsBoxId(selected->fishEye()->GetFishEyeWndID()) || GetPtzInfo(m_Bridge.GetSelectedWndIndex(), &param) != 0) {
    return {};
  }
  XMLNode document = CreateXmlDocument();
  XMLNode preset = document.addChild("FishEyePreset");
  ViewText::AddFraction(preset, "xPoint", param.stPTZParam.fPTZPositionX);
  ViewText::AddFraction(preset, "yPoint", param.stPTZParam.fPTZPositionY);
  ViewText::AddFraction(preset, "zPoint", param.fZoom);
  return XmlText(document);
}

int CFishEyeController::GetPtzInfo(int window, _MX_FISHEYEPARAM* param) const {
  PlayView* view = window < 0 ? nullptr : m_Bridge.GetPlayView(static_cast<unsigned>(window));
  if (view == nullptr || param == nullptr || view->GetPlayID() < 0) {
    return -1;
  }
  // Reads into a local first, so the caller's struct stays untouched on failure.
  _MX_FISHEYEPARAM local{};
  if (view->fishEye()->GetFECParam(view->GetPlayID(), &local) != 0) {
    return -1;
  }
  *param = local;
  return 0;
}

// The first of views 0 to 8 whose mark is set, null for none.
PlayView* CFishEyeController::MarkedView(bool scan) const {
  for (int index = 0; index < kSubPlayViews; ++index) {
    PlayView* view = m_Bridge.GetPlayView(static_cast<unsigned>(index));
    if (view != nullptr && (scan ? view->fishEye()->IsFECScan() : view->fishEye()->IsFECCruise())) {
      return view;
    }
  }
  return nullptr;
}

// Shared ending of FEC_StartCruise and FEC_StartScan: labels and boxes are refreshed only on
// success, and the result is passed through unchanged.
int CFishEyeController::AfterStart(const PlayView& selected, int result) {
  if (result == 0) {
    RefreshFishLabels(selected);
  }
  return result;
}

int CFishEyeController::FEC_StartCruise(const char* text) {
  PlayView* selected = SteeredView();
  if (selected == nullptr) {
    return -1;
  }
  if (selected->fishEye()->GetFishEyeWndType() != kPtzWindowType) {
    // Asking for a cruise on a window that is not a PTZ window ends the running cruise and still
    // returns failure.
    FEC_StopCruise();
    return -1;
  }
  const int id = selected->fishEye()->GetFishEyeWndID();
  if (!IsBoxId(id) || selected->GetPlayID() < 0) {
    return -1;
  }
  // Scan and cruise exclude each other, so a running scan ends before the cruise starts.
  FEC_StopScan();
  PlayView* master = FishMasterView();
  if (master == nullptr) {
    return -1;
  }
  if (PlayView* cruising = MarkedView(false)) {
    // A window that is already cruising is refused and keeps its cruise. If another window
    // cruises, that one is stopped first, as one cruise runs at a time.
    if (cruising == selected) {
      return -1;
    }
    FEC_StopCruise();
  }
  const int result = master->fishEye()->StartCruise(selected->GetPlayID(), id, text);
  // The mark follows the result, so a failed start leaves the window unmarked. MarkedView finds
  // the cruising window by this mark alone.
  selected->fishEye()->SetFECCruiseMark(result == 0);
  return AfterStart(*selected, result);
}

int CFishEyeController::FEC_StopCruise() {
  PlayView* master = FishMasterView();
  // Modes 0 and 1 give -1 here without touching the master view.
  if (m_iFishMainPlayID < 0 || m_iCorrectionType != kPluginLayout || m_iFECWndMode < 2 || master == nullptr) {
    return -1;
  }
  master->fishEye()->StopCruise();
  // Removing one mark is enough, because FEC_StartCruise stops another window's cruise before it
  // marks a new one.
  if (PlayView* cruising = MarkedView(false)) {
    cruising->fishEye()->SetFECCruiseMark(false);
  }
  return 0;
}

int CFishEyeController::FEC_StartScan(int speed) {
  PlayView* selected = SteeredView();
  if (selected == nullptr) {
    return -1;
  }
  if (selected->fishEye()->GetFishEyeWndType() != kPtzWindowType) {
    FEC_StopScan();
    return -1;
  }
  // The cruise and another window's scan are stopped before the ID and the play are checked, so a
  // start that fails below may already have ended them.
  FEC_StopCruise();
  if (PlayView* scanning = MarkedView(true)) {
    if (scanning == selected) {
      return -1;
    }
    FEC_StopScan();
  }
  const int id = selected->fishEye()->GetFishEyeWndID();
  const int subPlay = selected->GetPlayID();
  if (!IsBoxId(id) || subPlay < 0) {
    return -1;
  }
  const float step = FishEyeValueToSetp(STEP_SCAN, speed);
  PlayView* master = FishMasterView();
  _MX_FISHEYEPARAM param{};
  // The scan begins at the window's present position, so without readable parameters there is no
  // starting point and it fails.
  if (master == nullptr || master->fishEye()->GetFECParam(subPlay, &param) != 0) {
    return -1;
  }
  const int result = master->fishEye()->StartTestScan(subPlay, id, param.stPTZParam.fPTZPositionX,
                                                      param.stPTZParam.fPTZPositionY, step);
  selected->fishEye()->SetFECScanMark(result == 0);
  return AfterStart(*selected, result);
}

// Modes 0, 1, 11 and 12 have no scan, and FEC_StopScan returns -1 for them.
bool CFishEyeController::ScansInMode() const {
  return m_iFECWndMode != 0 && m_iFECWndMode != 1 && m_iFECWndMode != 11 && m_iFECWndMode != 12;
}

int CFishEyeController::FEC_StopScan() {
  PlayView* master = FishMasterView();
  if (m_iCorrectionType != kPluginLayout || m_iFishMainPlayID < 0 || !ScansInMode() || master == nullptr) {
    return -1;
  }
  master->fishEye()->StopTestScan();
  if (PlayView* scanning = MarkedView(true)) {
    scanning->fishEye()->SetFECScanMark(false);
  }
  return 0;
}

void CFishEyeController::SendFishPtzInfo(int id, int windowType, const _FishPtzInof& report) {
  int reportedType = windowType;
  // The page sees its own numbering: the PTZ type is sent as 1, types 2 and 3 go out unchanged,
  // and reports of any other type are dropped.
  if (windowType == kPtzWindowType) {
    reportedType = 1;
  } else if (windowType != 2 && windowType != 3) {
    return;
  }
  // While the info lock is on, the report of ID 4 is held back in m_uiFishMode 1 and that of ID 3
  // in m_uiFishMode 0; the other IDs still go out.
  if (id < 1 || (m_bFishInfoLock && ((id == 4 && m_uiFishMode == 1) || (id == 3 && m_uiFishMode == 0)))) {
    return;
  }
  XMLNode document = CreateXmlDocument();
  XMLNode info = document.addChild("FishPtzInfo");
  ViewText::AddInteger(info, "infoType", report.iInfoType);
  ViewText::AddInteger(info, "WndType", reportedType);
  ViewText::AddInteger(info, "id", id);
  // The pairs are crossed on purpose of the page's format: posX and posY take the second point of
  // the report, pos2X and pos2Y the first.
  ViewText::AddFraction(info, "posX", report.fX2);
  ViewText::AddFraction(info, "posY", report.fY2);
  ViewText::AddFraction(info, "pos2X", report.fX1);
  ViewText::AddFraction(info, "pos2Y", report.fY1);
  ViewText::AddInteger(info, "zoomCmd", report.iZoomCmd);
  m_Bridge.DeliverJSEvent(PageCall::WithText("GetFishPTZInfo", XmlText(document)).c_str());
}
