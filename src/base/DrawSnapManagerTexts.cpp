// Replaced in the editions without NEWER_SNAP by src/features/older_snap/DrawSnapManagerTexts.cpp.
// The snap manager's line and shape texts, each handed to its list under the list's own lock.

#include "DrawSnapManager.h"

char const* CDrawSnapManager::GetDrawLineInfo() { return m_snapLineList.GetSnapLineListInfo(); }

int CDrawSnapManager::SetDrawLineInfo(char const* text) {
  CThreadLockGuard hold(m_lock);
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

int CDrawSnapManager::SetDrawPolygonInfo(char const* text) { return m_snapPolygonList.SetPolygonListInfo(text); }

CSnapPolygon CDrawSnapManager::GetCurPolygon(int type) { return m_snapPolygonList.GetCurPolygon(type); }
