// The snap manager's share of the snap points: their text and the click that places one.

#include "DrawSnapManager.h"

#include "SnapEdit.h"

bool CDrawSnapManager::MouseDown_Point(DrawPoint const& point, unsigned width, unsigned height) {
  if (SnapEdit::HasZeroSide(width, height)) {
    return false;
  }
  CThreadLockGuard hold(m_lock);
  m_snapPointManager.MouseDownPoint(WindowToSnapPoint(point, width, height));
  return false;
}

int CDrawSnapManager::SetDrawPointInfo(char const* text) { return m_snapPointManager.SetPointInfo(text); }

int CDrawSnapManager::ClearDrawPointInfo() {
  CThreadLockGuard hold(m_lock);
  m_snapPointManager.Clear();
  return 0;
}

char const* CDrawSnapManager::GetDrawPointInfo() { return m_snapPointManager.GetPointInfo(); }
