// Replaced in the editions without NEWER_SNAP by
// src/features/older_snap/DrawSnapManagerLineMove.cpp.
// The snap manager's moves of the current line: the whole line, one end or a break point.

#include "DrawSnapManager.h"

#include "SnapEdit.h"

using namespace SnapEdit;

int CDrawSnapManager::MoveCurrentLine(int hit, float dx, float dy) {
  if (!m_curSnapLine.GetSnapLineState() || m_curSnapLine.GetSnapLineID() < 1 ||
      !EditAllows(m_curSnapLine.GetLineEditType(), hit)) {
    return -1;
  }
  const _MX_SnapPoint offset{dx, dy};
  bool moved = false;
  switch (hit) {
    case SNAP_HIT_BREAK_POINT:
      moved = MoveBreakPoint(offset);
      break;
    case SNAP_HIT_START:
    case SNAP_HIT_END:
      moved = MoveLineEnd(hit, offset);
      break;
    default:
      moved = MoveWholeLine(offset);
      break;
  }
  if (!moved) {
    return -1;
  }
  m_snapLineList.AddLine(m_curSnapLine);
  return 0;
}

// The break point moves by the change of the offset since the last accepted event, so a refused
// event's share is carried into the next.
bool CDrawSnapManager::MoveBreakPoint(_MX_SnapPoint const& offset) {
  const _MX_SnapPoint step = Offset(m_stLastDelta, offset);
  const _MX_SnapPoint moved = Moved(m_curSnapLine.GetBreakLinePoint(m_iSelPointIndex), step);
  if (!IsValidPoint(moved)) {
    return false;
  }
  m_curSnapLine.SetBreakLinePoint(m_iSelPointIndex, moved);
  m_stLastDelta = offset;
  return true;
}

// One end moves from its press position; the other end, as it was at the press, must stay valid too.
bool CDrawSnapManager::MoveLineEnd(int hit, _MX_SnapPoint const& offset) {
  const bool start = hit == SNAP_HIT_START;
  const _MX_SnapPoint moved = Moved(start ? m_stDownLinePos.start : m_stDownLinePos.end, offset);
  const _MX_SnapPoint other = start ? m_stDownLinePos.end : m_stDownLinePos.start;
  if (!IsValidPoint(moved) || !IsValidPoint(other)) {
    return false;
  }
  if (start) {
    m_curSnapLine.SetLineStartPos(moved);
  } else {
    m_curSnapLine.SetLineEndPos(moved);
  }
  m_stLastDelta = offset;
  return true;
}
