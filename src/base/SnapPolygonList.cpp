/*
 * Looks up, deselects and removes stored shapes by type or identity, and hands out copies, so
 * callers never hold a reference into the list. Lookups go through FindPolygon, which scans in
 * list order, so the earliest match wins. Deletion by text parses first and then takes the lock
 * afresh for each entry in DelOnePolygon.
 */
#include "SnapPolygonList.h"

#include <algorithm>

#include "SnapShapeText.h"
#include "XMLText.h"

using namespace SnapShapeText;

CSnapPolygonList::CSnapPolygonList() = default;

CSnapPolygonList::~CSnapPolygonList() = default;

std::list<CSnapPolygon> CSnapPolygonList::GetPolygonList() {
  CThreadLockGuard hold(m_lock);
  return m_polygonList.Items();
}

CSnapPolygon CSnapPolygonList::FindPolygon(int type, bool (*matches)(CSnapPolygon const&)) {
  CThreadLockGuard hold(m_lock);
  auto found = std::find_if(m_polygonList.begin(), m_polygonList.end(), [type, matches](CSnapPolygon const& shape) {
    return shape.GetPolygonType() == type && matches(shape);
  });
  if (found != m_polygonList.end()) {
    return *found;
  }
  CSnapPolygon none;
  none.SetPolygonType(type);
  return none;
}

CSnapPolygon CSnapPolygonList::GetSelectedPolygon(int type) {
  if (!IsShapeType(type)) {
    return {};
  }
  return FindPolygon(type,
                     [](CSnapPolygon const& shape) { return shape.GetPolygonState() && shape.GetPolygonID() > 0; });
}

void CSnapPolygonList::RestPolygonState(int mode) {
  CThreadLockGuard hold(m_lock);
  for (CSnapPolygon& shape : m_polygonList) {
    // Mode 1 clears the rectangles and leaves the polygons' states alone; mode 2 fails the range
    // test, so every shape is cleared.
    if (!IsShapeType(mode) || shape.GetPolygonType() != mode) {
      shape.SetPolygonState(false);
    }
  }
}

void CSnapPolygonList::RemovePolygonByMode(int mode) {
  constexpr int kAllShapes = 2;
  if (!IsShapeType(mode) && mode != kAllShapes) {
    return;
  }
  CThreadLockGuard hold(m_lock);
  m_polygonList.EraseIf(
      [mode](CSnapPolygon const& shape) { return mode == kAllShapes || shape.GetPolygonType() == mode; });
}

int CSnapPolygonList::RemovePolygonByParm(char const* text) {
  return ReadShapeElements(text, "SnapPolygonList", "SnapPolygon", [this](XMLNode const& element) {
    const std::optional<int> id = ChildInteger(element, "id");
    const std::optional<int> type = ChildInteger(element, "polygonType");
    // This tests presence, not value: type 0 is a real type, so a missing number must not turn
    // into 0.
    if (id && type) {
      DelOnePolygon(*id, *type);
    }
    // A skipped entry still counts as read, otherwise the whole call would end with -1.
    return true;
  });
}

void CSnapPolygonList::DelOnePolygon(int id, int type) {
  CThreadLockGuard hold(m_lock);
  m_polygonList.Erase(IdentityKey(id, type));
}
