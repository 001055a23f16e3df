// Storing a line: a replaced line keeps its place in the list.

#include <algorithm>

#include "SnapLineList.h"

// As a walk from the front: it ends at the stored line of the same identity, which is overwritten,
// or at an open break line when the new line is one too, which drops the new line. A line without
// break points deselects the break lines of another id that the walk passes.
void CSnapLineList::AddLine(CSnapLine const& line) {
  if (line.GetSnapLineID() < 1) {
    return;
  }
  CThreadLockGuard hold(m_lock);
  SnapLineIndex::Entry const* stored = m_lineIndex.Find(line);
  const SnapLineIndex::Rank same = stored != nullptr ? stored->rank : SnapLineIndex::kEnd;
  const SnapLineIndex::Rank end =
      SnapLineIndex::IsOpenBreakLine(line) ? std::min(same, m_lineIndex.FirstOpenBreakLine()) : same;
  if (line.GetBreakLinePointNum() == 0) {
    m_lineIndex.DeselectBreakLines(line.GetSnapLineID(), end);
  }
  if (stored != nullptr && stored->rank == end) {
    m_lineIndex.Overwrite(*stored, line);
  } else if (end == SnapLineIndex::kEnd) {
    m_lineIndex.Append(m_lineList, line);
  }
}
