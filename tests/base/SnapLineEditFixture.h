#pragma once

// Line editing on a 704 × 576 layer, as the line-edit tests drive it: a row plays press, drag,
// release and right-click steps on a manager loaded with a line list, a move case hands offsets to
// UpDateLinePos; both read the written SnapLineList text back. Window points of the fixture lines:
// line 1 of kPageLineText runs from (70, 115) to (211, 230).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DrawSnapManager.h"
#include "base/SnapFixtures.h"
#include "base/SnapManagerProbe.h"

namespace snap_line_edit {

using namespace snap_fixtures;
using namespace snap_gestures;

using Prepare = std::function<void(SnapManagerProbe&)>;
inline const Prepare kAsLoaded = [](SnapManagerProbe&) {};

inline std::string PlainLine(int id, int type, std::string const& more) {
  return "<SnapLine><id>" + std::to_string(id) + "</id><LineTypeEx>" + std::to_string(type) + "</LineTypeEx>" + more +
         "</SnapLine>";
}

// Line 13, from (0.1, 0.2) to (0.5, 0.2): a whole-line move to the left takes its start past the edge.
inline const std::string kSlideLine = LineListText(PlainLine(13, SNAP_LINE_NORMAL, Ends("0.1", "0.2", "0.5", "0.2")));

struct Row {
  char const* name;
  std::string text;
  std::vector<Step> steps;
  unsigned mode;
  bool editClosed;
  std::vector<std::string> written;  // fragments of the SnapLineList text, in order
  int hitMode = SNAP_HIT_NONE;       // afterwards; a manager no press has reached holds the segment
  Prepare prepare = kAsLoaded;       // run on the loaded manager before the steps
};

inline void CheckRows(std::vector<Row> const& rows) {
  for (Row const& row : rows) {
    SCOPED_TRACE(row.name);
    SnapManagerProbe manager;
    ASSERT_EQ(manager.SetDrawLineInfo(row.text.c_str()), 0);
    row.prepare(manager);
    Play(manager, LineGesture(), row.steps);
    EXPECT_EQ(manager.mode(), row.mode);
    EXPECT_EQ(manager.editClosed(), row.editClosed);
    ExpectInOrder(manager.GetDrawLineInfo(), row.written);
    EXPECT_FALSE(manager.mouseDown());
    EXPECT_EQ(manager.hitMode(), row.hitMode);
    EXPECT_TRUE(manager.lockIsFree());
  }
}

// One UpDateLinePos call: what it moves, by how much, and its answer.
struct Move {
  int hit;
  float dx;
  float dy;
  int result;
};

// A move of the start, the end, the whole line or a break point by (dx, dy), and its answer.
inline Move StartBy(float dx, float dy, int result) { return {SNAP_HIT_START, dx, dy, result}; }
inline Move SegmentBy(float dx, float dy, int result) { return {SNAP_HIT_SEGMENT, dx, dy, result}; }
inline Move BreakPointBy(float dx, float dy, int result) { return {SNAP_HIT_BREAK_POINT, dx, dy, result}; }

struct MoveCase {
  char const* name;
  std::string text;
  DrawPoint press;  // empty: the current line is not picked
  std::vector<Move> moves;
  std::vector<std::string> written;
};

inline void CheckMoves(std::vector<MoveCase> const& cases) {
  for (MoveCase const& c : cases) {
    SCOPED_TRACE(c.name);
    SnapManagerProbe manager;
    ASSERT_EQ(manager.SetDrawLineInfo(c.text.c_str()), 0);
    if (c.press.x >= 0) {
      ASSERT_TRUE(manager.MouseDown_Line(c.press, kWidth, kHeight));
    }
    for (Move const& move : c.moves) {
      EXPECT_EQ(manager.UpDateLinePos(move.hit, move.dx, move.dy), move.result);
    }
    ExpectInOrder(manager.GetDrawLineInfo(), c.written);
    EXPECT_TRUE(manager.lockIsFree());
  }
}

}  // namespace snap_line_edit
