// The snap manager's move of a whole line.

#include "DrawSnapManager.h"
#include "SnapEdit.h"

using namespace SnapEdit;

// Any line but a break line moves from its press position when both ends stay valid; otherwise the
// step is refused and the line stays where the last accepted event put it.
bool CDrawSnapManager::MoveWholeLine(_MX_SnapPoint const& offset) {
  if (m_curSnapLine.GetSnapLineType() == SNAP_LINE_BREAK) {
    return MoveBreakLinePoints(offset);
  }
  const _MX_SnapLinePos& down = m_stDownLinePos;
  const _MX_SnapPoint start = Moved(down.start, offset);
  const _MX_SnapPoint end = Moved(down.end, offset);
  if (!IsValidPoint(start) || !IsValidPoint(end)) {
    return false;
  }
  m_curSnapLine.SetLineStartPos(start);
  m_curSnapLine.SetLineEndPos(end);
  m_stLastDelta = offset;
  return true;
}
