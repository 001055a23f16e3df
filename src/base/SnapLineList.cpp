/*
 * Empties, deselects, searches and copies the stored lines under the list's lock, resetting the
 * matching part of the index whenever the list changes.
 */
#include "SnapLineList.h"

#include <algorithm>

CSnapLineList::CSnapLineList() = default;

CSnapLineList::~CSnapLineList() = default;

void CSnapLineList::RemoveAllLine() {
  CThreadLockGuard hold(m_lock);
  m_lineList.clear();
  // The index holds iterators into the list, which clearing has just invalidated.
  m_lineIndex.Clear();
}

void CSnapLineList::RestAllLineState() {
  CThreadLockGuard hold(m_lock);
  for (CSnapLine& line : m_lineList) {
    line.SetLineState(false);
  }
  m_lineIndex.ClearSelection();
}

CSnapLine CSnapLineList::GetSelectedLine() {
  CThreadLockGuard hold(m_lock);
  auto selected =
      std::find_if(m_lineList.begin(), m_lineList.end(), [](CSnapLine const& line) { return line.GetSnapLineState(); });
  return selected == m_lineList.end() ? CSnapLine() : *selected;
}

std::list<CSnapLine> const& CSnapLineList::GetSnapLineList() {
  CThreadLockGuard hold(m_lock);
  // The returned reference outlives the lock, so it refers to this copy.
  m_drawLineList = m_lineList;
  return m_drawLineList;
}
