// Line editing of the older snap manager (without NEWER_SNAP): a press deselects every line and
// picks the first line hit by its start, end or segment; a drag moves what was picked; the release
// keeps the selection.

#include <algorithm>
#include <climits>
#include <list>

#include "DrawSnapManager.h"

#include "SnapEdit.h"

namespace {

// A layer side as the line hit test takes it.
int SideAsInt(unsigned side) { return static_cast<int>(std::min<unsigned>(side, INT_MAX)); }

}  // namespace

bool CDrawSnapManager::MouseDown_Line(DrawPoint const& point, unsigned width, unsigned height) {
  CThreadLockGuard hold(m_lock);
  m_bMouseDown = false;
  DeselectAllLines();
  if (SnapEdit::HasZeroSide(width, height)) {
    return false;
  }
  const std::list<CSnapLine> lines = m_snapLineList.GetSnapLineList();
  const _MX_SnapPoint press = WindowToSnapPoint(point, width, height);
  m_iMode = SNAP_HIT_NONE;
  for (CSnapLine const& line : lines) {
    m_iMode = line.IsOnLine(press, SideAsInt(width), SideAsInt(height));
    if (m_iMode == SNAP_HIT_NONE) {
      continue;
    }
    m_curSnapLine = line;
    m_curSnapLine.SetLineState(true);
    m_bMouseDown = true;
    m_stDownPos = press;
    m_stDownLinePos = line.GetSnapLinePos();
    m_snapLineList.AddLine(m_curSnapLine);
    break;
  }
  return m_bMouseDown;
}

void CDrawSnapManager::MouseDrag_Line(DrawPoint const& point, unsigned width, unsigned height) {
  CThreadLockGuard hold(m_lock);
  if (!m_bMouseDown || SnapEdit::HasZeroSide(width, height)) {
    return;
  }
  const _MX_SnapPoint pos = WindowToSnapPoint(point, width, height);
  MoveCurrentLine(m_iMode, pos.x - m_stDownPos.x, pos.y - m_stDownPos.y);
}

void CDrawSnapManager::MouseUp_Line(DrawPoint const& /*point*/, unsigned /*width*/, unsigned /*height*/) {
  CThreadLockGuard hold(m_lock);
  if (m_bMouseDown) {
    m_bMouseDown = false;
    m_iMode = SNAP_HIT_NONE;
  }
}
