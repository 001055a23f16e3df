// The fisheye PTZ boxes of an instance: the box-list texts in and out, the default boxes of a mode,
// showing and hiding boxes and window-ID labels, and the box setters and getters on the master view.

#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "DecimalText.h"
#include "FishEyeWindow.h"
#include "FishEyeController.h"
#include "LensBridge.h"
#include "PlayView.h"
#include "PlayViewFishEye.h"
#include "SnapShapeText.h"
#include "ViewText.h"
#include "XMLText.h"

namespace {

using FishEye::kPageLayout;
using FishEye::kPluginLayout;
// SetFishBoxListByXml takes a list of exactly this many boxes, while SetFishBoxListInfo takes one
// of any length but zero.
constexpr int kListedBoxes = 9;
using FishEye::kLastBoxId;
// How many windows the page layout's label and box operations reach; the plug-in layout's.
constexpr int kPageLayoutWindows = 5;
constexpr int kPluginLayoutWindows = 9;
// The zoom that the getters give without a master view.
constexpr float kNoMasterZoom = 0.00001f;

// One checked `PointPos`. The centre lies in 0 to 1 on both axes; zoom is 0 when the list was read
// without zooms.
struct ListedBox {
  int id;
  float x;
  float y;
  float zoom;
};

// A number of a box text, as strtod reads it, kept in single precision.
std::optional<float> ReadNumber(const XMLNode& element) {
  const char* text = element.getText();
  // Only a missing text gives nothing. A text that does not start with a number makes strtod
  // return 0, which then passes as a value.
  if (text == nullptr) {
    return std::nullopt;
  }
  return static_cast<float>(std::strtod(text, nullptr));
}

// NaN is outside every range.
bool InUnitRange(float value) { return value >= 0.0f && value <= 1.0f; }

// A `PointPos` element: its ID, centre and (when asked for) zoom, or nothing when one is missing or
// out of range. The ID must not be negative, and not above 9 when `lastId` says so.
std::optional<ListedBox> ReadPointPos(const XMLNode& point, bool withZoom, std::optional<int> lastId) {
  const XMLNode idElement = point.getChildNode("id");
  const char* idText = idElement.getText();
  const std::optional<float> x = ReadNumber(point.getChildNode("xPoint"));
  const std::optional<float> y = ReadNumber(point.getChildNode("yPoint"));
  // Without zooms the constant 0 fills the optional, so the presence check below depends on the ID
  // and the centre alone.
  const std::optional<float> zoom = withZoom ? ReadNumber(point.getChildNode("zPoint")) : 0.0f;
  if (idText == nullptr || !x || !y || !zoom) {
    return std::nullopt;
  }
  const int id = ReadDecimal(idText);
  // An ID of 0 is accepted. With `lastId` 9, IDs 0 to 9 pass and 10 fails; with no `lastId` there
  // is no upper bound.
  if (id < 0 || (lastId && id > *lastId) || !InUnitRange(*x) || !InUnitRange(*y)) {
    return std::nullopt;
  }
  // The kNoZoom marker is compared exactly and let through before the range test, because it
  // stands for a box without a zoom of its own and need not be a usable zoom value.
  if (withZoom && *zoom != FishEyeModes::kNoZoom && !InUnitRange(*zoom)) {
    return std::nullopt;
  }
  return ListedBox{id, *x, *y, *zoom};
}

// Every `PointPos` of the list read, or nothing when one fails.
std::optional<std::vector<ListedBox>> ReadBoxList(const XMLNode& list, bool withZoom, std::optional<int> lastId) {
  std::vector<ListedBox> boxes;
  // The callback's false reports the bad element to ForEachChild, whose result decides whether the
  // collected boxes are handed out. Callers therefore get the whole list or nothing, and change a
  // view only after every element has passed.
  const bool read = SnapShapeText::ForEachChild(list, "PointPos", [&](const XMLNode& point) {
    const std::optional<ListedBox> box = ReadPointPos(point, withZoom, lastId);
    if (box) {
      boxes.push_back(*box);
    }
    return box.has_value();
  });
  return read ? std::optional(std::move(boxes)) : std::nullopt;
}

// The `FishBoxList` element of a page text; none when the text is null
// (PLUGIN_ERROR_BAD_ARGUMENT (5)), does not parse (PLUGIN_ERROR_XML_PARSE (22)) or lacks it.
XMLNode PageBoxList(const char* text) {
  XMLNode document;
  return ParsePageXml(text, document) ? document.getChildNode("FishBoxList") : XMLNode();
}

// How many windows, from window 0, the label operations reach in a correction type.
int LabelWindowCount(int correctionType) {
  // Every correction type other than the page layout gets the plug-in layout's count, not just
  // type 1.
  return correctionType == kPageLayout ? kPageLayoutWindows : kPluginLayoutWindows;
}

// The list replaces the view's boxes.
void ReplaceBoxes(PlayView& view, const std::vector<ListedBox>& boxes) {
  view.fishEye()->ClearFishDrawInfo();
  for (const ListedBox& box : boxes) {
    view.fishEye()->AddOneFishEyeBox(box.id, box.x, box.y, box.zoom, false, false);
  }
}

}  // namespace

// Returns -1 for a list it does not take and leaves the present boxes untouched, since
// ReplaceBoxes runs only after all checks. ArrangeFECWindow uses that result to fall back to the
// default boxes of the mode.
int CFishEyeController::SetFishBoxListByXml(const char* text) {
  const XMLNode list = PageBoxList(text);
  PlayView* master = FishMasterView();
  // An empty list node stands for a null text, a text that does not parse and a missing
  // `FishBoxList` alike, so one test covers all three.
  if (list.isEmpty() || list.nChildNode("PointPos") != kListedBoxes || master == nullptr) {
    return -1;
  }
  const std::optional<std::vector<ListedBox>> boxes = ReadBoxList(list, true, kLastBoxId);
  if (!boxes) {
    return -1;
  }
  ReplaceBoxes(*master, *boxes);
  return 0;
}

// Replaces the master view's boxes with those of the mode table. An unknown mode or a missing
// master view leaves the old boxes in place, because both are checked before the clearing.
void CFishEyeController::SetFishBoxListByMode(int mode) {
  const FishEyeWindowMode* table = FishEyeModes::Find(static_cast<unsigned>(mode));
  PlayView* master = FishMasterView();
  if (table == nullptr || master == nullptr) {
    return;
  }
  master->fishEye()->ClearFishDrawInfo();
  for (const FishDefaultBox& box : table->defaultBoxes) {
    // Default boxes carry no zoom. When RealPlayByMode reads kNoZoom back for a box, it marks only
    // the PTZ position as valid and leaves the zoom out.
    master->fishEye()->AddOneFishEyeBox(box.id, box.x, box.y, FishEyeModes::kNoZoom, false, false);
  }
}

// Unlike SetFishBoxListByXml this fills the main view, not the master view, ignores `zPoint`, and
// sets no upper bound on the IDs. On success it also permits the box list on the main view and
// turns on the window-ID labels of the other page-layout windows.
int CFishEyeController::SetFishBoxListInfo(const char* text) {
  const XMLNode list = PageBoxList(text);
  PlayView* main = FishMainView();
  if (list.isEmpty() || list.nChildNode("PointPos") == 0 || main == nullptr) {
    return -1;
  }
  const std::optional<std::vector<ListedBox>> boxes = ReadBoxList(list, false, std::nullopt);
  if (!boxes) {
    return -1;
  }
  ReplaceBoxes(*main, *boxes);
  main->fishEye()->SetAllowFishEyeBoxList(true);
  for (int index = 0; index < kPageLayoutWindows; ++index) {
    PlayView* view = m_Bridge.GetPlayView(static_cast<unsigned>(index));
    // The main view carries the boxes themselves, so only the remaining windows among 0 to 4 get a
    // label.
    if (view != nullptr && view != main) {
      view->fishEye()->ShowFishEyeWndID(true);
    }
  }
  return 0;
}

// The page layout's main view may lie beyond the windows that carry boxes.
void CFishEyeController::ClearAllWndFishBoxInfo() {
  for (int index = 0; index < kPageLayoutWindows; ++index) {
    if (PlayView* view = m_Bridge.GetPlayView(static_cast<unsigned>(index))) {
      view->fishEye()->ClearFishDrawInfo();
    }
  }
  // When the main view is one of the five windows it is simply cleared a second time; when it lies
  // beyond them, this is the only call that reaches it.
  if (PlayView* main = FishMainView()) {
    main->fishEye()->ClearFishDrawInfo();
  }
}

// Writes one element for each ID from 1 to kLastBoxId, whether or not a box was placed. Without a
// master view the elements are still written, with a default position and the small stand-by zoom
// from GetFishBoxZoomById.
std::string CFishEyeController::FEC_GetBoxPosList() {
  XMLNode document = CreateXmlDocument();
  XMLNode list = document.addChild("FishBoxList");
  for (int id = 1; id <= kLastBoxId; ++id) {
    XMLNode point = list.addChild("PointPos");
    const _FishBoxPos position = GetFishBoxPosById(id);
    ViewText::AddInteger(point, "id", id);
    ViewText::AddFraction(point, "xPoint", position.x);
    ViewText::AddFraction(point, "yPoint", position.y);
    ViewText::AddFraction(point, "zPoint", GetFishBoxZoomById(id));
  }
  return XmlText(document);
}

// The page layout switches the box list of the main view off; every other correction type sets
// draw type 0 instead. StopFishEyePlay calls this before it stops the plays.
void CFishEyeController::HideAllFishBox() {
  PlayView* main = FishMainView();
  if (main == nullptr) {
    return;
  }
  if (m_iCorrectionType == kPageLayout) {
    main->fishEye()->ShowFishEyeBoxList(false);
  } else {
    main->fishEye()->FEC_SetDrawType(0);
  }
}

// Counterpart of HideAllFishBox, but narrower: draw type -1 is set only in the plug-in layout, so
// any third correction type is left as it is.
void CFishEyeController::ShowAllFishBox() {
  PlayView* main = FishMainView();
  if (main == nullptr) {
    return;
  }
  if (m_iCorrectionType == kPageLayout) {
    main->fishEye()->ShowFishEyeBoxList(true);
  } else if (m_iCorrectionType == kPluginLayout) {
    main->fishEye()->FEC_SetDrawType(-1);
  }
}

void CFishEyeController::ShowAssignFishBox() {
  const bool pageLayout = m_iCorrectionType == kPageLayout;
  const FishEyeWindowMode* mode = FishEyeModes::Find(m_iFECWndMode);
  // The page layout covers boxes 1 to 5. Otherwise the mode table gives the count, and a mode that
  // is not in the table gives 0, so the loop does nothing.
  const int count = pageLayout ? kPageLayoutWindows : (mode != nullptr ? mode->assignedBoxes : 0);
  // The page layout draws on the main view, the other types on the master view.
  PlayView* target = pageLayout ? FishMainView() : FishMasterView();
  if (target == nullptr) {
    return;
  }
  for (int id = 1; id <= count; ++id) {
    const DrawPoint size = target->fishEye()->GetFECWndWH();
    target->fishEye()->ShowAssignFishEyeBox(static_cast<unsigned>(id), static_cast<unsigned>(size.x),
                                            static_cast<unsigned>(size.y));
  }
}

void CFishEyeController::ShowOnFishBoxById(unsigned id) {
  PlayView* main = FishMainView();
  if (m_iCorrectionType == kPageLayout && main != nullptr) {
    main->fishEye()->ShowOneFishEyeBox(id);
  }
}

void CFishEyeController::ShowCurrentFishBox() {
  const PlayView* selected = m_Bridge.GetPlayView(static_cast<unsigned>(m_Bridge.GetSelectedWndIndex()));
  // A window ID of 0 means that the selected window has no box to show.
  if (selected == nullptr || selected->fishEye()->GetFishEyeWndID() == 0) {
    return;
  }
  PlayView* main = FishMainView();
  if (m_iCorrectionType == kPageLayout && main != nullptr) {
    // Window IDs and box IDs are the same numbers: the window with ID 3 belongs to box 3.
    main->fishEye()->ShowOneFishEyeBox(static_cast<unsigned>(selected->fishEye()->GetFishEyeWndID()));
  }
}

void CFishEyeController::ShowAllFishWndID() {
  const int count = LabelWindowCount(m_iCorrectionType);
  for (int index = 0; index < count; ++index) {
    PlayView* view = m_Bridge.GetPlayView(static_cast<unsigned>(index));
    // AssignFishEyeRoles gives the overview and the hidden views the ID -1, so the test for a
    // positive ID keeps labels off them.
    if (view != nullptr && view->fishEye()->GetFishEyeWndID() > 0) {
      view->fishEye()->DrawFishEyeWndID(true);
    }
  }
}

void CFishEyeController::ShowCurrentWndID() {
  const PlayView* selected = m_Bridge.GetPlayView(static_cast<unsigned>(m_Bridge.GetSelectedWndIndex()));
  // Only a PTZ window, which has type 0 and an ID from 1 up, can be the current one. For any other
  // selection the labels stay as they are.
  if (selected == nullptr || selected->fishEye()->GetFishEyeWndID() < 1 ||
      selected->fishEye()->GetFishEyeWndType() != 0) {
    return;
  }
  const int count = LabelWindowCount(m_iCorrectionType);
  for (int index = 0; index < count; ++index) {
    if (PlayView* view = m_Bridge.GetPlayView(static_cast<unsigned>(index))) {
      // The same call draws the label on the selected window and removes it from the others, so at
      // most one label is left among the windows covered.
      view->fishEye()->DrawFishEyeWndID(view == selected);
    }
  }
}

void CFishEyeController::SetCurrentFishEyeBoxOriginPoint() {
  if (PlayView* master = FishMasterView()) {
    master->fishEye()->SetCurrentFishEyeBoxOriginPoint();
  }
}

// Like the other box setters here, this does nothing when there is no master view and reports
// nothing back, so callers cannot tell whether the box changed.
void CFishEyeController::SetFishEyeBoxInfoById(int id, float x, float y, float zoom) {
  if (PlayView* master = FishMasterView()) {
    master->fishEye()->SetFishEyeBoxInfoById(id, x, y, zoom);
  }
}

void CFishEyeController::SetFishEyeBoxPosById(int id, float x, float y) {
  if (PlayView* master = FishMasterView()) {
    master->fishEye()->SetFishEyeBoxPosById(id, x, y);
  }
}

void CFishEyeController::SetFishEyeBoxZoomById(int id, float zoom) {
  if (PlayView* master = FishMasterView()) {
    master->fishEye()->SetFishEyeBoxZoomById(id, zoom);
  }
}

void CFishEyeController::SetCurrentFishEyeBoxPos(const _FishBoxPos* pos) {
  if (PlayView* master = FishMasterView()) {
    master->fishEye()->SetCurrentFishEyeBoxPos(pos);
  }
}

// Routes a change reported by a view. Moves and zooms are written to the master view's boxes,
// where later getters and RealPlayByMode read them; a PTZ change goes to the page as an event and
// alters no box here.
void CFishEyeController::OnViewReport(const FishEyeViewReport& report) {
  switch (report.kind) {
    case FishEyeViewReport::Kind::kBoxMoved:
      SetFishEyeBoxPosById(report.id, report.position.x, report.position.y);
      break;
    case FishEyeViewReport::Kind::kCurrentBoxMoved:
      SetCurrentFishEyeBoxPos(&report.position);
      break;
    case FishEyeViewReport::Kind::kBoxZoomed:
      SetFishEyeBoxZoomById(report.id, report.zoom);
      break;
    case FishEyeViewReport::Kind::kPtzChanged:
      SendFishPtzInfo(report.id, report.windowType, report.ptz);
      break;
  }
}

// Without a master view the result is a value-initialised position, which a caller cannot tell
// from a box that really has those coordinates.
_FishBoxPos CFishEyeController::GetFishBoxPosById(int id) const {
  const PlayView* master = FishMasterView();
  return master != nullptr ? master->fishEye()->GetFishBoxPosById(id) : _FishBoxPos{};
}

float CFishEyeController::GetFishBoxZoomById(int id) const {
  const PlayView* master = FishMasterView();
  return master != nullptr ? master->fishEye()->GetFishBoxZoomById(id) : kNoMasterZoom;
}

_FishBoxPos CFishEyeController::GetCurrentPTZToWndPos() const {
  const PlayView* master = FishMasterView();
  return master != nullptr ? master->fishEye()->GetCurrentPTZToWndPos() : _FishBoxPos{};
}

int CFishEyeController::GetBoxToWndPlayId(int id) const {
  // Views without a box carry the ID -1, so searching for an ID below 1 could match an overview or
  // a hidden view.
  if (id < 1) {
    return -1;
  }
  // Windows 0 to 8 are searched in order and the first match wins. The result is that view's play
  // ID, or -1 when no window carries the box.
  for (unsigned index = 0; index < static_cast<unsigned>(kPluginLayoutWindows); ++index) {
    const PlayView* view = m_Bridge.GetPlayView(index);
    if (view != nullptr && view->fishEye()->GetFishEyeWndID() == id) {
      return view->GetPlayID();
    }
  }
  return -1;
}
