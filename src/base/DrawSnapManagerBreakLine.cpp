// Building a break line with the mouse: left clicks add its points, a right click finishes it.

#include "DrawSnapManager.h"

#include "SnapEdit.h"

namespace {

// A right click finishes a break line from this many points on.
constexpr int kFinishedBreakPoints = 2;

bool IsOpenBreakLine(CSnapLine const& line) {
  return line.GetSnapLineType() == SNAP_LINE_BREAK && !line.GetBreakLineIsClosed() && line.GetSnapLineID() >= 1;
}

}  // namespace

bool CDrawSnapManager::MouseDown_BreakLine(_MX_SnapPoint point) {
  CThreadLockGuard hold(m_lock);
  return AddBreakPoint(point);
}

// The point that fills the line closes it, and a full line refuses the point and closes: either
// ends the building and goes to select mode.
bool CDrawSnapManager::AddBreakPoint(_MX_SnapPoint const& point) {
  if (m_uOperationMode == SNAP_MODE_SELECT || !IsOpenBreakLine(m_curSnapLine)) {
    return false;
  }
  CSnapLine line = m_curSnapLine;
  const bool taken = line.AddPosToBreakLine(point) != -1;
  m_bEditClosed = !taken || line.GetBreakLineIsClosed();
  m_bBuildingPolygon = false;
  if (m_bEditClosed) {
    m_uOperationMode = SNAP_MODE_SELECT;
  }
  m_curSnapLine = line;
  m_snapLineList.AddLine(line);
  return true;
}

bool CDrawSnapManager::MoveBreakLinePoints(_MX_SnapPoint const& offset) {
  const _MX_SnapPoint step = SnapEdit::Offset(m_stLastDelta, offset);
  m_curSnapLine.SetBreakLinePoints(step.x, step.y);
  m_stLastDelta = offset;
  return true;
}

// The current line keeps its open copy; select mode keeps it from being continued.
bool CDrawSnapManager::MouseRightDown_BreakLine() {
  CThreadLockGuard hold(m_lock);
  m_bEditClosed = true;
  if (m_uOperationMode == SNAP_MODE_SELECT) {
    return false;
  }
  CSnapLine line = m_snapLineList.GetSelectedLine();
  if (!IsOpenBreakLine(line) || line.GetBreakLinePointNum() < kFinishedBreakPoints) {
    return false;
  }
  m_uOperationMode = SNAP_MODE_SELECT;
  line.SetBreakLineIsClosed(true);
  line.SetLineState(false);
  m_snapLineList.AddLine(line);
  return true;
}
