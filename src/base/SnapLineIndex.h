#pragma once

// The stored lines of a line list with what its insertion rules look at, so that storing one line
// does not walk the list: where each identity stands and its rank in list order, the open break
// lines and the selected break lines, each in list order. Ranks only grow: a line appended gets a
// rank above every stored one, and a line overwritten in place keeps its rank. The owner changes
// the lines only through it, except to deselect all of them, after which it calls ClearSelection.

#include <cstdint>
#include <limits>
#include <list>
#include <map>
#include <set>
#include <unordered_map>

#include "SnapLine.h"

#include "IndexedList.h"

class SnapLineIndex {
 public:
  using Rank = std::uint64_t;
  // Behind every stored line.
  static constexpr Rank kEnd = std::numeric_limits<Rank>::max();

  SnapLineIndex() = default;
  // It holds positions in its owner's list.
  SnapLineIndex(const SnapLineIndex&) = delete;
  SnapLineIndex& operator=(const SnapLineIndex&) = delete;

  struct Entry {
    std::list<CSnapLine>::iterator position;
    Rank rank;
  };

  static bool IsOpenBreakLine(CSnapLine const& line) {
    return line.GetSnapLineType() == SNAP_LINE_BREAK && !line.GetBreakLineIsClosed();
  }

  // The stored line of the identity of `line`, or null.
  Entry const* Find(CSnapLine const& line) const {
    auto found = m_entries.find(Key(line));
    return found == m_entries.end() ? nullptr : &found->second;
  }
  // The rank of the first stored open break line; kEnd when there is none.
  Rank FirstOpenBreakLine() const { return m_openBreakLines.empty() ? kEnd : *m_openBreakLines.begin(); }

  void Append(std::list<CSnapLine>& lines, CSnapLine const& line) {
    const Entry entry{lines.insert(lines.end(), line), m_nextRank++};
    m_entries[Key(line)] = entry;
    Track(entry);
  }
  void Overwrite(Entry const& entry, CSnapLine const& line) {
    Untrack(entry);
    *entry.position = line;
    Track(entry);
  }
  // Removes the stored line of the identity of `line`; false when there is none.
  bool Erase(std::list<CSnapLine>& lines, CSnapLine const& line) {
    auto found = m_entries.find(Key(line));
    if (found == m_entries.end()) {
      return false;
    }
    Untrack(found->second);
    lines.erase(found->second.position);
    m_entries.erase(found);
    return true;
  }
  // Deselects the selected break lines of another id than `id` ranked before `before`.
  void DeselectBreakLines(int id, Rank before) {
    for (auto selected = m_selectedBreakLines.begin();
         selected != m_selectedBreakLines.end() && selected->first < before;) {
      if (selected->second->GetSnapLineID() == id) {
        ++selected;
        continue;
      }
      selected->second->SetLineState(false);
      selected = m_selectedBreakLines.erase(selected);
    }
  }
  // After every stored line was deselected.
  void ClearSelection() { m_selectedBreakLines.clear(); }
  void Clear() {
    m_entries.clear();
    m_openBreakLines.clear();
    m_selectedBreakLines.clear();
  }

 private:
  static std::uint64_t Key(CSnapLine const& line) { return IdentityKey(line.GetSnapLineID(), line.GetSnapLineType()); }

  void Track(Entry const& entry) {
    CSnapLine const& line = *entry.position;
    if (SnapLineIndex::IsOpenBreakLine(line)) {
      m_openBreakLines.insert(entry.rank);
    }
    if (line.GetSnapLineType() == SNAP_LINE_BREAK && line.GetSnapLineState()) {
      m_selectedBreakLines[entry.rank] = entry.position;
    }
  }
  void Untrack(Entry const& entry) {
    m_openBreakLines.erase(entry.rank);
    m_selectedBreakLines.erase(entry.rank);
  }

  std::unordered_map<std::uint64_t, Entry> m_entries;
  std::set<Rank> m_openBreakLines;
  std::map<Rank, std::list<CSnapLine>::iterator> m_selectedBreakLines;
  Rank m_nextRank = 0;
};
