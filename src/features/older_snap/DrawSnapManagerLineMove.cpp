// The move of the current line in the older snap model (without NEWER_SNAP): its end (hit 2), its
// start (1) or both (any other hit) from where the press found it, of a line of any id, when all
// four coordinates stay in range.

#include "DrawSnapManager.h"

#include "SnapEdit.h"

int CDrawSnapManager::MoveCurrentLine(int hit, float dx, float dy) {
  if (!m_curSnapLine.GetSnapLineState()) {
    return -1;
  }
  const _MX_SnapPoint offset{dx, dy};
  const bool movesStart = hit != SNAP_HIT_END;
  const bool movesEnd = hit != SNAP_HIT_START;
  const _MX_SnapPoint start = movesStart ? SnapEdit::Moved(m_stDownLinePos.start, offset) : m_stDownLinePos.start;
  const _MX_SnapPoint end = movesEnd ? SnapEdit::Moved(m_stDownLinePos.end, offset) : m_stDownLinePos.end;
  if (!CheckVaildPos(start.x, start.y, end.x, end.y)) {
    return -1;
  }
  if (movesStart) {
    m_curSnapLine.SetLineStartPos(start);
  }
  if (movesEnd) {
    m_curSnapLine.SetLineEndPos(end);
  }
  m_snapLineList.AddLine(m_curSnapLine);
  return 0;
}
