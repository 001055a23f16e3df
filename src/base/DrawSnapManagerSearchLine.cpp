// The snap manager's share of the search line: the clicks that mark it, its point limit and its text.

#include "DrawSnapManager.h"

#include "SnapEdit.h"

// A click on a full line starts a new one, so a limit of 1 or less keeps one point.
void CDrawSnapManager::MouseDown_DrawLine(DrawPoint const& point, unsigned width, unsigned height) {
  if (SnapEdit::HasZeroSide(width, height)) {
    return;
  }
  CThreadLockGuard hold(m_lock);
  if (m_searchLineList.GetDrawnPointNum() >= m_searchLineList.GetPointNum()) {
    m_searchLineList.RemoveAllPoint();
  }
  m_searchLineList.AddPointInfo(CDrawLine(WindowToSnapPoint(point, width, height)));
}

void CDrawSnapManager::MouseUp_DrawLine(DrawPoint const& /*point*/, unsigned /*width*/, unsigned /*height*/) {}

int CDrawSnapManager::ClearDrawLineInfo() {
  m_searchLineList.RemoveAllPoint();
  return 0;
}

int CDrawSnapManager::GetDrawnLinePoint() { return m_searchLineList.GetDrawnPointNum(); }

char const* CDrawSnapManager::GetDrawLinePointInfo() { return m_searchLineList.GetDrawLineListInfo(); }

// The limit is read under m_lock by the clicks and the drawing.
void CDrawSnapManager::SetDrawLinePointNum(int count) {
  CThreadLockGuard hold(m_lock);
  m_searchLineList.SetPointNum(count);
}
