// Replaced in the recorder edition by editions/recorder/DrawSnapManagerWholeLine.cpp.
// The snap manager's move of a whole line.

#include "DrawSnapManager.h"

#include "SnapEdit.h"

using namespace SnapEdit;

// Any line but a break line moves from its press position on each axis where both ends stay
// valid, and keeps its previous offset on the other, so it slides along an edge. Never refused.
bool CDrawSnapManager::MoveWholeLine(_MX_SnapPoint const& offset) {
  if (m_curSnapLine.GetSnapLineType() == SNAP_LINE_BREAK) {
    return MoveBreakLinePoints(offset);
  }
  const _MX_SnapLinePos& down = m_stDownLinePos;
  const bool xMoves = IsValidCoordinate(down.start.x + offset.x) && IsValidCoordinate(down.end.x + offset.x);
  const bool yMoves = IsValidCoordinate(down.start.y + offset.y) && IsValidCoordinate(down.end.y + offset.y);
  const _MX_SnapPoint applied{xMoves ? offset.x : m_stLastDelta.x, yMoves ? offset.y : m_stLastDelta.y};
  m_curSnapLine.SetLineStartPos(Moved(down.start, applied));
  m_curSnapLine.SetLineEndPos(Moved(down.end, applied));
  m_stLastDelta = applied;
  return true;
}
