// Storing a line: every id is stored, and a replaced line keeps its place in the list.

#include "SnapLineList.h"

void CSnapLineList::AddLine(CSnapLine const& line) {
  CThreadLockGuard hold(m_lock);
  if (SnapLineIndex::Entry const* stored = m_lineIndex.Find(line)) {
    m_lineIndex.Overwrite(*stored, line);
  } else {
    m_lineIndex.Append(m_lineList, line);
  }
}
