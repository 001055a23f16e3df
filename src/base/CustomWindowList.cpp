/*
 * Keeps the page's custom windows, filled from XML text, changed by drags and written back as XML.
 * SetWindowListInfo parses the text first, then clears the list and passes each window read to
 * AddPolygon, which merges windows of the same id and type. Lookups and drags go by id alone
 * through FindWindow, while storing and deleting use id and type together. The public members that
 * touch the list take its lock themselves; FindWindow relies on its caller for that.
 */
#include "CustomWindowList.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "PluginError.h"
#include "RegionDocument.h"
#include "SnapShapeText.h"
#include "XMLText.h"

using namespace SnapShapeText;

namespace {

// NaN would pass through std::clamp unchanged, so UpdatePolygonPos turns away deltas that are not
// finite before calling this.
float ClampFraction(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Both children of a pair element, each a fraction; (0, 0) when either has no text. Nothing when
// the element lacks one of them.
std::optional<_MX_SnapPoint> ChildFractions(XMLNode const& element, char const* pairName, char const* first,
                                            char const* second) {
  XMLNode pair = element.getChildNode(pairName);
  // A missing child and an empty one differ: the first leaves the window's defaults alone, the
  // second sets both values to 0.
  if (!RegionDocument::HasChildren(pair, first, second)) {
    return std::nullopt;
  }
  const _MX_SnapPoint values = ChildPoint(pair, first, second).value_or(_MX_SnapPoint{0.0f, 0.0f});
  return _MX_SnapPoint{ClampFraction(values.x), ClampFraction(values.y)};
}

void ReadColor(XMLNode const& element, CustomWindow& window) {
  XMLNode color = element.getChildNode("color");
  if (color.isEmpty()) {
    return;
  }
  const MX_SnapColor parts = ReadColorParts(color);
  const MX_SnapColor clamped = DrawCoordinates::ClampSnapColor(parts.r, parts.g, parts.b);
  window.r = clamped.r;
  window.g = clamped.g;
  window.b = clamped.b;
}

// A CustomWindow element over the defaults; a missing element leaves its field as it is.
CustomWindow ReadCustomWindow(XMLNode const& element) {
  CustomWindow window;
  window.id = ChildInteger(element, "id").value_or(window.id);
  window.zIndex = ChildInteger(element, "zIndex").value_or(window.zIndex);
  ReadColor(element, window);
  window.windowType = ChildInteger(element, "windowType").value_or(window.windowType);
  // The size has to be read before StartPos, because turning y around needs the height.
  if (auto size = ChildFractions(element, "WHLength", "width", "height")) {
    window.width = size->x;
    window.height = size->y;
  }
  // The page gives the top edge's distance from the top.
  if (auto start = ChildFractions(element, "StartPos", "x", "y")) {
    window.x = start->x;
    // With height 0.25 and a page y of 0.5, the bottom edge lies at 1 - 0.25 - 0.5 = 0.25.
    window.y = 1.0f - window.height - start->y;
  }
  window.editType = ChildInteger(element, "EditType").value_or(window.editType);
  return window;
}

// The type goes out as polygonType, whereas ReadCustomWindow reads windowType, and position, size
// and z index stay out, so this text does not carry the whole window.
void AddCustomWindowElement(XMLNode& list, CustomWindow const& window) {
  XMLNode element = list.addChild("CustomWindow");
  AddIntegerChild(element, "id", window.id);
  AddIntegerChild(element, "polygonType", window.windowType);
  AddColorChild(element, {window.r, window.g, window.b});
  AddIntegerChild(element, "EditType", window.editType);
}

}  // namespace

bool CustomWindow::UpdatePolygonPos(_MX_SnapPoint const& delta) {
  if (editType != kMovable || !std::isfinite(delta.x) || !std::isfinite(delta.y)) {
    return false;
  }
  const float movedX = ClampFraction(x + delta.x);
  const float movedY = ClampFraction(y + delta.y);
  // Clamping works at the left and bottom edges only. With x 0.5 and width 0.3, a delta of -0.7
  // stops at 0, but +0.3 would end at 1.1 and is refused. A refusal on one axis also drops the
  // move on the other.
  if (movedX + width > 1.0f || movedY + height > 1.0f) {
    return false;
  }
  x = movedX;
  y = movedY;
  return true;
}

CustomWindowList::CustomWindowList() = default;

CustomWindowList::~CustomWindowList() = default;

int CustomWindowList::SetWindowListInfo(char const* text) {
  if (text == nullptr) {
    return 0;
  }
  unsigned failure = 0;
  XMLNode root = FindDocumentElement(text, "CustomWindowList", failure);
  if (root.isEmpty()) {
    SetPluginLastError(failure);
    return -1;
  }
  {
    // Cleared only once the text has parsed, so a failure keeps the old windows. The lock covers
    // just this step, as AddPolygon takes it again for each window.
    CThreadLockGuard hold(m_lock);
    m_windowList.Clear();
  }
  ForEachChild(root, "CustomWindow", [this](XMLNode const& element) {
    AddPolygon(ReadCustomWindow(element));
    return true;
  });
  return 0;
}

void CustomWindowList::AddPolygon(CustomWindow const& window) {
  // This also drops elements without an id, which keep the default 0.
  if (window.id < 1) {
    return;
  }
  CThreadLockGuard hold(m_lock);
  CustomWindow* same = m_windowList.Find(WindowIdentity(window));
  if (same == nullptr) {
    m_windowList.Append(window);
    return;
  }
  // Saved first because the assignment overwrites the whole struct. If a text lists the same id
  // and type twice with z indexes 5 and 9, the second one's fields win but 5 stays.
  const int keptZIndex = same->zIndex;
  *same = window;
  same->zIndex = keptZIndex;
}

int CustomWindowList::GetWindowNum() {
  CThreadLockGuard hold(m_lock);
  return static_cast<int>(m_windowList.Items().size());
}

CustomWindow CustomWindowList::GetWindowById(int id) {
  CThreadLockGuard hold(m_lock);
  CustomWindow const* found = FindWindow(id);
  // Copied while the lock is held, so the caller gets no pointer into the list.
  CustomWindow window = found == nullptr ? CustomWindow{} : *found;
  window.zIndex = CustomWindow::kDefaultZIndex;
  return window;
}

int CustomWindowList::GetZIndex(int id) {
  CThreadLockGuard hold(m_lock);
  CustomWindow const* found = FindWindow(id);
  return found == nullptr ? CustomWindow::kDefaultZIndex : found->zIndex;
}

// An unknown id or a refused move passes silently; the caller is not told.
void CustomWindowList::UpdateWindowPos(int id, float dx, float dy) {
  CThreadLockGuard hold(m_lock);
  CustomWindow* found = FindWindow(id);
  if (found != nullptr) {
    found->UpdatePolygonPos({dx, dy});
  }
}

char const* CustomWindowList::GetPolygonListInfo() {
  XMLNode document = CreateXmlDocument();
  XMLNode list = document.addChild("CustomWindowList");
  // Held until the text is stored, which the lock guards too.
  CThreadLockGuard hold(m_lock);
  for (CustomWindow const& window : m_windowList) {
    AddCustomWindowElement(list, window);
  }
  return StoreDocumentText(document, m_strXml);
}

// Uses the same key as AddPolygon, so a window with this id but another type stays.
void CustomWindowList::DelOnePolygon(int id, int type) {
  CThreadLockGuard hold(m_lock);
  m_windowList.Erase(IdentityKey(id, type));
}

// Changes the caller's own struct, not the list, and so takes no lock. A window left with id 0 is
// ignored by AddPolygon.
void CustomWindowList::SetId(int id, CustomWindow& window) { window.id = std::max(id, 0); }

void CustomWindowList::SetType(int type, CustomWindow& window) { window.windowType = std::max(type, 0); }

// The result points into the list, so the caller must keep the lock for as long as it uses the
// pointer. Where types 0 and 1 share an id, the first match is returned.
CustomWindow* CustomWindowList::FindWindow(int id) {
  return m_windowList.FindIf([id](CustomWindow const& window) { return window.id == id; });
}
