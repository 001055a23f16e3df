#pragma once

// The rule lines of one play window in this edition and their SnapLineList text, which the page
// sets and reads.
//
// A line's identity is its id with its line type; every id is stored, 0 and negative ones too. A
// line that arrives under a stored identity replaces that line where it stands; a new one goes to
// the end, which is the drawing order. Reading a text merges its lines into the list; only a null
// text empties it. Coordinates read from a text are brought into [0, 1] (not a number: 0) before
// the line's own rule for its ends applies. Numbers are read and written in the C locale's form.
//
// No lock of its own: the snap manager's lock guards every call, and GetSnapLineList hands out the
// stored list itself.

#include <list>
#include <string>

#include "IndexedList.h"
#include "SnapLine.h"

inline std::uint64_t LineIdentity(CSnapLine const& line) {
  return IdentityKey(line.GetSnapLineID(), line.GetSnapLineType());
}

class CSnapLineList {
 public:
  CSnapLineList() = default;
  CSnapLineList(const CSnapLineList&) = delete;
  CSnapLineList& operator=(const CSnapLineList&) = delete;

  // Reads a SnapLineList text and adds its lines: 0; -1 with last error 22 (does not parse) or 23
  // (no SnapLineList), nothing changed. A null text empties the list and gives 0.
  int SetSnapLineListInfo(char const* text);
  // The SnapLineList text of the stored lines (id, type, label and ends; no colour), owned by the
  // list and valid until the next call.
  char const* GetSnapLineListInfo();

  // Stores a copy in place of the first line of its identity, or at the end.
  void AddLine(CSnapLine const& line);
  void RemoveAllLine();
  // Deselects every stored line.
  void RestAllLineState();
  // The stored lines themselves.
  std::list<CSnapLine> const& GetSnapLineList() const { return m_lineList.Items(); }

 private:
  std::string m_strXml;
  IndexedList<CSnapLine, LineIdentity> m_lineList;
};
