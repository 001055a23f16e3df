#pragma once

// The rule lines of one play window and their SnapLineList text, which the page sets and reads.
//
// A line's identity is its id with its kind: lines of one id and different kinds are different
// lines. A line that arrives under a stored identity replaces that line and moves to the end of
// the list, which is the drawing order. Lines with an id below 1 are never stored, and only one
// open break line is held at a time. Reading a text merges its lines into the list.
//
// Coordinates read from a text are brought into [0.00001, 0.99999], so that a stored line and its
// break points can always be moved.
//
// The generic edition stores every id, replaces a line in its place, has no break lines, and
// reads and writes its older text (SnapLineListAdd.cpp, SnapLineElement.cpp).
//
// Every caller runs on the main thread: the lock guards nothing that another thread reaches.

#include <list>
#include <string>

#include "SnapLine.h"

#include "SnapLineIndex.h"
#include "ThreadLock.h"

class CSnapLineList {
 public:
  CSnapLineList();
  virtual ~CSnapLineList();
  CSnapLineList(const CSnapLineList&) = delete;
  CSnapLineList& operator=(const CSnapLineList&) = delete;

  // Reads a SnapLineList text and adds its lines. 0, also when no line was stored; -1 with last
  // error PLUGIN_ERROR_XML_PARSE (22) or PLUGIN_ERROR_XML_ELEMENT (23, no SnapLineList), nothing
  // changed; -1 with last error PLUGIN_ERROR_BAD_ARGUMENT (5) when a break line held more points
  // than its limit: that line is not stored, the others are. A null text gives 0 (the generic
  // edition's empties the list).
  int SetSnapLineListInfo(char const* text);
  // The SnapLineList text of the stored lines, owned by the list and valid until the next call.
  char const* GetSnapLineListInfo();

  // Stores a copy under its identity; a line with an id below 1 is ignored. Where a replaced line
  // goes, which break lines a line without break points deselects and when a second open break
  // line is dropped is the edition's (SnapLineListAdd.cpp).
  void AddLine(CSnapLine const& line);
  void RemoveAllLine();
  // Deselects every stored line.
  void RestAllLineState();
  // A copy of the first selected line, or a default line (id 0, kind none).
  CSnapLine GetSelectedLine();
  // A snapshot of the stored lines for drawing and hit tests, valid until the next call.
  std::list<CSnapLine> const& GetSnapLineList();

 private:
  CThreadLock m_lock;
  std::string m_strXml;
  std::list<CSnapLine> m_lineList;
  SnapLineIndex m_lineIndex;
  std::list<CSnapLine> m_drawLineList;
};
