// Line editing of the snap manager: picking a line by its start, end or segment and dragging what
// was picked.

#include <algorithm>
#include <climits>

#include "DrawSnapManager.h"
#include "SnapEdit.h"

namespace {

// A layer side as the line hit test takes it.
int SideAsInt(unsigned side) { return static_cast<int>(std::min<unsigned>(side, INT_MAX)); }

}  // namespace

bool CDrawSnapManager::MouseDown_Line(DrawPoint const& point, unsigned width, unsigned height) {
  m_bMouseDown = false;
  // Deselecting comes before the copy below, so the copied lines already carry the cleared state
  // and only the line hit is set selected again.
  SetAllLineNoEdit();
  if (SnapEdit::HasZeroSide(width, height)) {
    return false;
  }
  // Hit testing runs on a copy, so the lock is free again when StoreLine takes it.
  const std::list<CSnapLine> lines = CopyLines();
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
    // Both ends are kept as they were at the press, because every drag step is measured from here
    // and not from the previous step.
    m_stDownLinePos = line.GetSnapLinePos();
    break;
  }
  if (m_iMode != SNAP_HIT_NONE) {
    StoreLine(m_curSnapLine);
  }
  return m_bMouseDown;
}

void CDrawSnapManager::MouseDrag_Line(DrawPoint const& point, unsigned width, unsigned height) {
  if (!m_bMouseDown || SnapEdit::HasZeroSide(width, height)) {
    return;
  }
  const _MX_SnapPoint pos = WindowToSnapPoint(point, width, height);
  // With the press at x 0.40, a pointer at 0.45 gives dx 0.05 and a later one at 0.42 gives 0.02,
  // so steps do not add up.
  UpDateLinePos(m_iMode, pos.x - m_stDownPos.x, pos.y - m_stDownPos.y);
}

void CDrawSnapManager::MouseUp_Line(DrawPoint const& /*point*/, unsigned /*width*/, unsigned /*height*/) {
  if (m_bMouseDown) {
    m_bMouseDown = false;
    m_iMode = SNAP_HIT_NONE;
  }
}

int CDrawSnapManager::UpDateLinePos(int hit, float dx, float dy) {
  if (!m_curSnapLine.GetSnapLineState()) {
    return -1;
  }
  const _MX_SnapPoint offset{dx, dy};
  const bool movesStart = hit != SNAP_HIT_END;
  const bool movesEnd = hit != SNAP_HIT_START;
  const _MX_SnapPoint start = movesStart ? SnapEdit::Moved(m_stDownLinePos.start, offset) : m_stDownLinePos.start;
  const _MX_SnapPoint end = movesEnd ? SnapEdit::Moved(m_stDownLinePos.end, offset) : m_stDownLinePos.end;
  // Both ends are tested before either is set, so a refused move leaves the line at its last
  // accepted place: an end at 0.95 moved by 0.05 exceeds 0.99999.
  if (!CheckVaildPos(start.x, start.y, end.x, end.y)) {
    return -1;
  }
  if (movesStart) {
    m_curSnapLine.SetLineStartPos(start);
  }
  if (movesEnd) {
    m_curSnapLine.SetLineEndPos(end);
  }
  StoreLine(m_curSnapLine);
  return 0;
}

void CDrawSnapManager::SetAllLineNoEdit() {
  // The current line is a separate copy; left selected, it would still pass the state test in
  // UpDateLinePos and be stored again.
  m_curSnapLine.SetLineState(false);
  CThreadLockGuard hold(m_lock);
  m_snapLineList.RestAllLineState();
}
