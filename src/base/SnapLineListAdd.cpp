// Replaced in the recorder edition by editions/recorder/SnapLineListAdd.cpp and in the editions
// without NEWER_SNAP by src/features/older_snap/SnapLineListAdd.cpp.
// Storing a line: a replaced line moves to the end of the list.

#include "SnapLineList.h"

void CSnapLineList::AddLine(CSnapLine const& line) {
  if (line.GetSnapLineID() < 1) {
    return;
  }
  CThreadLockGuard hold(m_lock);
  const bool replaced = m_lineIndex.Erase(m_lineList, line);
  if (line.GetBreakLinePointNum() == 0) {
    m_lineIndex.DeselectBreakLines(line.GetSnapLineID(), SnapLineIndex::kEnd);
  }
  if (SnapLineIndex::IsOpenBreakLine(line) && !replaced && m_lineIndex.FirstOpenBreakLine() != SnapLineIndex::kEnd) {
    return;
  }
  m_lineIndex.Append(m_lineList, line);
}
