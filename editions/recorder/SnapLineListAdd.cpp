// Storing a line: a replaced line keeps its place in the list.

#include "SnapLineIdentity.h"
#include "SnapLineList.h"

// The walk from the front ends at the stored line of the same identity, which is overwritten, or
// at an open break line when the new line is one too, which drops the new line. A line without
// break points deselects the break lines of another id that the walk passes.
void CSnapLineList::AddLine(CSnapLine const& line) {
  if (line.GetSnapLineID() < 1) {
    return;
  }
  CThreadLockGuard hold(m_lock);
  for (CSnapLine& stored : m_lineList) {
    if (SameIdentity(stored, line)) {
      stored = line;
      return;
    }
    if (IsOpenBreakLine(stored) && IsOpenBreakLine(line)) {
      return;
    }
    if (line.GetBreakLinePointNum() == 0 && stored.GetSnapLineType() == SNAP_LINE_BREAK &&
        stored.GetSnapLineID() != line.GetSnapLineID()) {
      stored.SetLineState(false);
    }
  }
  m_lineList.push_back(line);
}
