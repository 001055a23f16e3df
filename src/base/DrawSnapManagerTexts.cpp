// Replaced in the editions without NEWER_SNAP by src/features/older_snap/DrawSnapManagerTexts.cpp.
// The snap manager's line and shape texts, each handed to its list under the list's own lock. A
// text that closes, replaces or deselects the shape being built ends its building, as the clears
// do, so that the page can go on to the next shape at once.

#include "DrawSnapManager.h"

namespace {

bool SameLine(CSnapLine const& a, CSnapLine const& b) {
  return a.GetSnapLineID() == b.GetSnapLineID() && a.GetSnapLineType() == b.GetSnapLineType();
}

bool SameShape(CSnapPolygon const& a, CSnapPolygon const& b) {
  return a.GetPolygonID() == b.GetPolygonID() && a.GetPolygonType() == b.GetPolygonType();
}

}  // namespace

char const* CDrawSnapManager::GetDrawLineInfo() { return m_snapLineList.GetSnapLineListInfo(); }

// The break line being built is the current line: it is built on only while the text leaves it
// the line the clicks continue.
int CDrawSnapManager::SetDrawLineInfo(char const* text) {
  CThreadLockGuard hold(m_lock);
  const CSnapLine built = m_curSnapLine;
  m_uOperationMode = SNAP_MODE_SELECT;
  const int result = m_snapLineList.SetSnapLineListInfo(text);
  const CSnapLine selected = m_snapLineList.GetSelectedLine();
  if (selected.GetSnapLineType() == SNAP_LINE_BREAK && !selected.GetBreakLineIsClosed() &&
      selected.GetSnapLineID() >= 1) {
    m_uOperationMode = SNAP_MODE_ADD;
    m_curSnapLine = selected;
  } else {
    m_curSnapLine = CSnapLine();
  }
  if (!m_bBuildingPolygon && !SameLine(built, m_curSnapLine)) {
    m_bEditClosed = true;
  }
  return result;
}

int CDrawSnapManager::ClearLineInfo() {
  CThreadLockGuard hold(m_lock);
  if (!m_bBuildingPolygon) {
    m_bEditClosed = true;
  }
  m_curSnapLine = CSnapLine();
  m_snapLineList.RemoveAllLine();
  return 0;
}

char const* CDrawSnapManager::GetDrawPolygonInfo() { return m_snapPolygonList.GetPolygonListInfo(); }

// The polygon being built is the first open one: it is built on only while the text leaves it so.
int CDrawSnapManager::SetDrawPolygonInfo(char const* text) {
  CThreadLockGuard hold(m_lock);
  const CSnapPolygon built = m_snapPolygonList.GetCurPolygon(SNAP_POLYGON_POLYGON);
  const int result = m_snapPolygonList.SetPolygonListInfo(text);
  if (m_bBuildingPolygon && !SameShape(built, m_snapPolygonList.GetCurPolygon(SNAP_POLYGON_POLYGON))) {
    m_bEditClosed = true;
  }
  return result;
}

CSnapPolygon CDrawSnapManager::GetCurPolygon(int type) { return m_snapPolygonList.GetCurPolygon(type); }
