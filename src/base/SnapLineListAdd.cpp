// Storing a line: a replaced line moves to the end of the list.

#include <algorithm>

#include <SnapLineList.h>

#include "SnapLineIdentity.h"

void CSnapLineList::AddLine(CSnapLine const& line) {
  if (line.GetSnapLineID() < 1) {
    return;
  }
  CThreadLockGuard hold(m_lock);
  const bool replaced =
      std::erase_if(m_lineList, [&line](CSnapLine const& stored) { return SameIdentity(stored, line); }) > 0;
  if (line.GetBreakLinePointNum() == 0) {
    for (CSnapLine& stored : m_lineList) {
      if (stored.GetSnapLineType() == SNAP_LINE_BREAK && stored.GetSnapLineID() != line.GetSnapLineID()) {
        stored.SetLineState(false);
      }
    }
  }
  if (IsOpenBreakLine(line) && !replaced && std::any_of(m_lineList.begin(), m_lineList.end(), IsOpenBreakLine)) {
    return;
  }
  m_lineList.push_back(line);
}
