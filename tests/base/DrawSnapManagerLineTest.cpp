/*
 * Drives a line editor through pointer gestures and checks the picked line, the kind of hit and
 * the line text written back. Positions in the text are fractions of the layer, so a drag of 70
 * pixels changes x by 70 / 704 = 0.099432, and the expected strings are such sums with six
 * decimals. Small builders make the input documents and the fragments looked for in the output. A
 * press chooses the line and its part, drags move that part by the offset from the press, and a
 * release ends the gesture. The tests of UpDateLinePos and UpDateCountLen work with given offsets
 * in place of pointer drags.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <string>
#include <vector>

#include "DrawSnapManager.h"
#include "EditionConfig.h"
#include "base/SnapLineEditFixture.h"

// Line editing driven by press, drag, release and right-click sequences on a 704 × 576 layer: what
// a press hits, what a drag moves within the line's permission and the range, and building a break
// line click by click. Window points of the fixture lines: line 1 runs from (70, 115) to (211, 230),
// break line 3 through (70, 346), (211, 346) and (352, 518), count line 5 from (141, 288) to
// (422, 288) with its count tick at x 317. The move of a whole line against an edge is its own file,
// DrawSnapManagerWholeLineTest.cpp.

namespace {

using namespace snap_line_edit;

// For rows whose steps start in add mode, where a drag leaves the ends of the picked line alone.
const Prepare kAddMode = [](SnapManagerProbe& m) { m.SetOperationMode(SNAP_MODE_ADD); };

// Two lines on the same place, the first with the given permission.
std::string TwoLines(int edit) {
  return LineListText(
      PlainLine(7, SNAP_LINE_NORMAL,
                Ends("0.2", "0.2", "0.6", "0.2") + "<EditType>" + std::to_string(edit) + "</EditType>") +
      PlainLine(8, SNAP_LINE_NORMAL, Ends("0.2", "0.2", "0.6", "0.2")));
}

// A separate-count line from (0.2, 0.5) to (0.6, 0.5) with its tick at 0.45.
std::string CountLine(int edit, char const* showMark) {
  // The tick is one count width from the start: 0.2 + 0.25 = 0.45, pixel 317. The rows press it at
  // (317, 230), well above the line at y 288, where only the tick can be hit.
  return LineListText(PlainLine(9, SNAP_LINE_SEPARATE_COUNT,
                                Ends("0.2", "0.5", "0.6", "0.5") + "<CountWidth>0.25</CountWidth><PDCShowMark>" +
                                    showMark + "</PDCShowMark><EditType>" + std::to_string(edit) + "</EditType>"));
}

// An open, selected break line of id 3 holding `points` points along y 0.1, with a limit of 20.
std::string OpenBreakLine(int points) {
  // Points are 0.04 apart, so the 18th is at x 0.72 and the 19th at 0.76, the values the rows look
  // for. With 19 points one more click reaches the limit.
  std::string list = "<pointList>";
  for (int index = 0; index < points; ++index) {
    list += "<point><x>" + std::to_string(0.04 * (index + 1)) + "</x><y>0.1</y></point>";
  }
  return LineListText(PlainLine(3, SNAP_LINE_BREAK,
                                "<LineSelected>true</LineSelected><BreakLine><isClosed>false</isClosed>"
                                "<PointNumMax>20</PointNumMax>" +
                                    list + "</pointList></BreakLine>"));
}

// Compared as text, so the width has to be given with the six decimals of the output, as in
// 0.250000.
std::string CountWidth(char const* width) { return std::string("<CountWidth>") + width + "</CountWidth>"; }

std::string Closed(bool closed) { return std::string("<isClosed>") + (closed ? "true" : "false") + "</isClosed>"; }

std::string Selected(bool selected) {
  return std::string("<LineSelected>") + (selected ? "true" : "false") + "</LineSelected>";
}

// Id 0, break point -1 and half width -1 stand for nothing picked. A press on the count tick sets
// the half width, 0.25 / 2 = 0.125, and only this tells it from a press on the line itself, since
// both report SNAP_HIT_SEGMENT.
TEST(SnapLineEditTest, APressHitsTheFirstLineInListOrder) {
  struct Case {
    char const* name;
    std::string text;
    DrawPoint press;
    bool picked;
    int hit;
    int id;
    int breakPoint;
    float countHalfWidth;
  };
  // clang-format off
  const Case cases[] = {
      EditionConfig::kCountTicksNeedMark
          ? Case{"a hidden count mark hides the tick", CountLine(0, "false"), {317, 230}, false, SNAP_HIT_NONE, 0, -1, -1.0f}
          : Case{"a hidden count mark still shows the tick", CountLine(0, "false"), {317, 230}, true, SNAP_HIT_SEGMENT, 9, -1, 0.125f},
      {"line 1 start", kPageLineText, {70, 115}, true, SNAP_HIT_START, 1, -1, -1.0f},
      {"line 1 end", kPageLineText, {211, 230}, true, SNAP_HIT_END, 1, -1, -1.0f},
      {"line 1 segment", kPageLineText, {141, 173}, true, SNAP_HIT_SEGMENT, 1, -1, -1.0f},
      {"break point 1 of line 3", kPageLineText, {211, 346}, true, SNAP_HIT_BREAK_POINT, 3, 1, -1.0f},
      {"a segment of break line 3", kPageLineText, {282, 432}, true, SNAP_HIT_SEGMENT, 3, -1, -1.0f},
      {"the count tick of line 5 comes first", kPageLineText, {317, 230}, true, SNAP_HIT_SEGMENT, 5, -1, 0.125f},
      {"the count line itself", kPageLineText, {211, 288}, true, SNAP_HIT_SEGMENT, 5, -1, -1.0f},
      {"nothing", kPageLineText, {600, 500}, false, SNAP_HIT_NONE, 0, -1, -1.0f},
      {"of two lines on one place the first", TwoLines(0), {282, 115}, true, SNAP_HIT_SEGMENT, 7, -1, -1.0f},
      {"a locked line lets the press through", TwoLines(2), {282, 115}, true, SNAP_HIT_SEGMENT, 8, -1, -1.0f},
      {"a line that moves only whole is not picked by its end", TwoLines(1), {422, 115}, true, SNAP_HIT_END, 8, -1, -1.0f},
      {"a locked count line is picked", CountLine(2, "true"), {211, 288}, true, SNAP_HIT_SEGMENT, 9, -1, -1.0f},
  };
  // clang-format on
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    SnapManagerProbe manager;
    ASSERT_EQ(manager.SetDrawLineInfo(c.text.c_str()), 0);
    EXPECT_EQ(manager.MouseDown_Line(c.press, kWidth, kHeight), c.picked);
    EXPECT_EQ(manager.hitMode(), c.hit);
    EXPECT_EQ(manager.selPointIndex(), c.breakPoint);
    EXPECT_FLOAT_EQ(manager.countHalfWidth(), c.countHalfWidth);
    // Held as a value of its own, so the entry in the list is looked up separately below: both
    // have to be marked as selected.
    const CSnapLine current = manager.GetCurLine();
    EXPECT_EQ(current.GetSnapLineID(), c.id);
    if (c.picked) {
      EXPECT_TRUE(current.GetSnapLineState());
      std::list<CSnapLine> const& lines = manager.lines().GetSnapLineList();
#if defined(LB_EDITION_Recorder)
      // The picked line keeps its place.
      const auto stored = std::find_if(lines.begin(), lines.end(), [&](CSnapLine const& line) {
        // Compares the type as well as the id, so a line of another type with the same id is not
        // taken for the picked one.
        return line.GetSnapLineID() == c.id && line.GetSnapLineType() == current.GetSnapLineType();
      });
      ASSERT_NE(stored, lines.end());
      EXPECT_TRUE(stored->GetSnapLineState());
#else
      // The new place matters later, because presses try the lines in list order and the text is
      // written in that order too.
      CSnapLine const& stored = lines.back();
      EXPECT_EQ(stored.GetSnapLineID(), c.id) << "the picked line moves to the end";
      EXPECT_TRUE(stored.GetSnapLineState());
#endif
    }
    EXPECT_TRUE(manager.lockIsFree());
  }
}

TEST(SnapLineEditTest, DragsMoveWhatThePressHit) {
  // Line 7 of TwoLines moved down by 0.1: the recorder keeps it in front, the camera moves it to the end.
  const std::string moved = WrittenEnds(0.2f, 0.300694f, 0.6f, 0.300694f);
  const std::string still = WrittenEnds(0.2f, 0.2f, 0.6f, 0.2f);
  // A drag from y 115 to 173 is 58 pixels, and 58 / 576 = 0.100694 is added to 0.2. Here only the
  // end receives it.
  const std::string endMoved = WrittenEnds(0.2f, 0.2f, 0.6f, 0.300694f);
#if defined(LB_EDITION_Recorder)
  const std::vector<std::string> kFirstOfTwoMoved = {Id(7), moved, Id(8), still};
#else
  const std::vector<std::string> kFirstOfTwoMoved = {Id(8), still, Id(7), moved};
#endif
  // The ends of line 1 and break line 3 and the selected count line as loaded.
  const std::string line1 = WrittenEnds(0.1f, 0.2f, 0.3f, 0.4f);
  const std::string line3 = WrittenEnds(0.1f, 0.6f, 0.5f, 0.9f);
  const std::string countLine = WrittenEnds(0.2f, 0.5f, 0.6f, 0.5f) + Selected(true);
  // Break line 3 with its point 1 moved down, and with every point moved by (0.05, -0.05).
  const std::vector<std::string> pointMoved = {Id(3), line3,
                                               WrittenPoints({{0.1f, 0.6f}, {0.3f, 0.69375f}, {0.5f, 0.9f}})};
  // The drag goes 176 - 141 = 35 pixels right and 346 - 317 = 29 up. 35 / 704 = 0.049716 is added
  // to the x of each point and 29 / 576 = 0.050347 taken from its y.
  const std::vector<std::string> pointsMoved = {
      Id(3), line3, WrittenPoints({{0.149716f, 0.549653f}, {0.349716f, 0.549653f}, {0.549716f, 0.849653f}})};
  // Drag(-10, 115) would put the start at 0.1 - 80 / 704, below 0. The drag after it is measured
  // from the press at x 70 again: 0.1 - 35 / 704 = 0.050284.
  const std::vector<Step> refusedBetween = {Press(70, 115, 1), Drag(-10, 115), Drag(35, 115), Release()};
  const std::vector<Step> pastItsEnd = {Press(317, 230, 1), Drag(402, 230), Drag(500, 230), Release()};
  // The second press finds the start at (140, 115) only if the first drag was stored. Its 58
  // pixels downwards then add to the stored point, giving (0.199432, 0.300694).
  const std::vector<Step> twoGestures = {Press(70, 115, 1),  Drag(140, 115), Release(),
                                         Press(140, 115, 1), Drag(140, 173), Release()};
  // clang-format off
  CheckRows({
      {"the start alone", kPageLineText, DragOf(70, 115, 140, 115), SNAP_MODE_SELECT, true, {Id(1), WrittenEnds(0.199432f, 0.2f, 0.3f, 0.4f) + Selected(true)}},
      {"the end alone", kPageLineText, DragOf(211, 230, 211, 288), SNAP_MODE_SELECT, true, {Id(1), WrittenEnds(0.1f, 0.2f, 0.3f, 0.500694f)}},
      {"the segment moves the whole line", kPageLineText, DragOf(141, 173, 211, 230), SNAP_MODE_SELECT, true, {Id(1), WrittenEnds(0.199432f, 0.298958f, 0.399432f, 0.498958f)}},
      {"a refused event is dropped, the next one counts from the press", kPageLineText, refusedBetween, SNAP_MODE_SELECT, true, {Id(1), WrittenEnds(0.050284f, 0.2f, 0.3f, 0.4f)}},
      {"a break point alone, the line's ends stay", kPageLineText, DragOf(211, 346, 211, 400), SNAP_MODE_SELECT, true, pointMoved},
      {"a whole break line moves its points, not its ends", kPageLineText, DragOf(141, 346, 176, 317), SNAP_MODE_SELECT, true, pointsMoved},
      {"permission 0: the first line moves", TwoLines(0), DragOf(282, 115, 282, 173), SNAP_MODE_SELECT, true, kFirstOfTwoMoved},
      {"permission 1: moved whole by its segment", TwoLines(1), DragOf(282, 115, 282, 173), SNAP_MODE_SELECT, true, kFirstOfTwoMoved},
      {"permission 1: a press on its end drags the line behind", TwoLines(1), DragOf(422, 115, 422, 173), SNAP_MODE_SELECT, true, {Id(7), still, Id(8), endMoved}},
      {"permission 2: the line behind moves", TwoLines(2), DragOf(282, 115, 282, 173), SNAP_MODE_SELECT, true, {Id(7), still, Id(8), moved}},
      {"a locked count line refuses moves", CountLine(2, "true"), DragOf(211, 288, 281, 320), SNAP_MODE_SELECT, true, {countLine + CountWidth("0.250000")}},
      {"its count tick still follows the drag along the line", CountLine(2, "true"), DragOf(317, 230, 352, 260), SNAP_MODE_SELECT, true, {countLine + CountWidth("0.299716")}},
      {"a count tick stays strictly inside its line", CountLine(0, "true"), pastItsEnd, SNAP_MODE_SELECT, true, {CountWidth("0.370739")}},
      {"an empty click deselects every line", kPageLineText, {Press(600, 500, 0), Release()}, SNAP_MODE_SELECT, true, std::vector<std::string>(5, Selected(false))},
      {"a release without a press keeps the selection", kPageLineText, {Release()}, SNAP_MODE_SELECT, true, {Id(2), Selected(true)}, SNAP_HIT_SEGMENT},
      {"in add mode a press still picks, a drag only moves the rubber band", kPageLineText, DragOf(70, 115, 140, 115), SNAP_MODE_ADD, true, {Id(1), line1 + Selected(true)}, SNAP_HIT_NONE, kAddMode},
      {"a second gesture starts from the stored line", kPageLineText, twoGestures, SNAP_MODE_SELECT, true, {Id(1), WrittenEnds(0.199432f, 0.300694f, 0.3f, 0.4f)}},
  });
  // A break point moves by the change of the offset since the event before: it stays under the
  // pointer whatever the number of events.
  const std::vector<Step> threeDrags = {Press(211, 346, 1), Drag(211, 370), Drag(211, 430), Drag(211, 400), Release()};
  // The offset from the press is 24, 84 and then 54 pixels, so the point moves by 24, 60 and -30
  // and ends at 0.6 + 54 / 576 = 0.69375, as with a single drag to y 400. Adding the full offset
  // at each event would move it by 24 + 84 + 54 = 162 pixels.
  CheckRows({
      {"a break point follows the pointer through every event", kPageLineText, threeDrags, SNAP_MODE_SELECT, true, {Id(3), WrittenPoints({{0.3f, 0.69375f}})}},
  });
  // clang-format on
}

// Clicks in add mode append points to the open, selected break line until a right click or the
// limit ends it. The last argument of Press is 1 where the press picks a line, and 0 where it adds
// a point, is refused or hits nothing.
TEST(SnapLineEditTest, BuildingABreakLine) {
  // Where a break line closes with the point that fills it, the building ends there; else the line
  // stays open at its limit.
  constexpr bool kClosesWhenFull = EditionConfig::kBreakLineClosesWhenFull;
  // The mode tells whether building is over: select mode once the line has closed, add mode while
  // it is still open.
  constexpr unsigned kModeWhenFull = kClosesWhenFull ? SNAP_MODE_SELECT : SNAP_MODE_ADD;
  // Line 3 finished with two points; then the page selects a closed break line 5, and the view goes
  // to add mode as it does for any selected break line.
  const Prepare closedSelected = [](SnapManagerProbe& m) {
    Play(m, LineGesture(), {Press(70, 58, 0), Release(), Press(140, 58, 0), Release(), RightClick(1)});
    ASSERT_EQ(
        m.SetDrawLineInfo(LineListText(PlainLine(5, SNAP_LINE_BREAK,
                                                 "<LineSelected>true</LineSelected><BreakLine><isClosed>true"
                                                 "</isClosed>" +
                                                     PointList({{"0.6", "0.2"}, {"0.9", "0.2"}}) + "</BreakLine>"))
                              .c_str()),
        0);
    m.SetOperationMode(SNAP_MODE_ADD);
  };
  const std::vector<Step> click = {Press(352, 460, 0), Release()};
  // The first press fills and closes the line; the second, at the same place, finds the finished
  // line there and picks it.
  const std::vector<Step> clickThenPick = {Press(352, 460, 0), Release(), Press(352, 460, 1), Release()};
  const std::vector<Step> clickThenNothing = {Press(352, 288, 0), Release(), Press(600, 500, 0), Release()};
  // The second click, at x 400, would be point 21. Its row expects the list to end with the point
  // of the first click.
  const std::vector<Step> twoClicks = {Press(352, 460, 0), Release(), Press(400, 460, 0), Release()};
  const std::vector<Step> twoPointsClosed = {Press(70, 58, 0), Release(), Press(140, 58, 0), Release(), RightClick(1)};
  // The point a click at (352, 460) adds, and the points of twoPointsClosed, as written.
  const std::string clicked = WrittenPoints({{0.5f, 0.798611f}}) + "</pointList>";
  // The fragment clicked includes the end of the point list, so the new point has to be the last
  // one, directly after the point at 19 × 0.04 = 0.76.
  const std::vector<std::string> filled = {Id(3), Selected(true), Closed(kClosesWhenFull),
                                           WrittenPoints({{0.76f, 0.1f}}) + clicked};
  // The clicks are at (70, 58) and (140, 58): 70 / 704 = 0.099432, 140 / 704 = 0.198864 and 58 /
  // 576 = 0.100694.
  const std::string onePoint = PointListXml({{0.099432f, 0.100694f}});
  const std::string twoPoints = WrittenPoints({{0.099432f, 0.100694f}, {0.198864f, 0.100694f}}) + "</pointList>";
  const std::vector<std::string> finishedKept = {Id(3), Selected(false), Closed(true), twoPoints, Id(5)};
  // clang-format off
  CheckRows({
      {"the 19th point leaves the line open", OpenBreakLine(18), click, SNAP_MODE_ADD, false, {Id(3), Selected(true), Closed(false), WrittenPoints({{0.72f, 0.1f}}) + clicked}},
      {"the 20th point fills it", OpenBreakLine(19), {Press(352, 460, 0)}, kModeWhenFull, kClosesWhenFull, filled},
      kClosesWhenFull
          ? Row{"after it closed a click deselects it and the next picks it", OpenBreakLine(19), clickThenPick, SNAP_MODE_SELECT, true, {Id(3), Selected(true), Closed(true)}}
          : Row{"a 21st click is refused, closes it and ends the building", OpenBreakLine(19), twoClicks, SNAP_MODE_SELECT, true, {Id(3), Selected(false), Closed(true), clicked}},
      {"a right click at one point keeps the line open", OpenBreakLine(0), {Press(70, 58, 0), Release(), RightClick(0)}, SNAP_MODE_ADD, true, {Id(3), Selected(true), Closed(false), onePoint}},
      {"a click after it goes on building", OpenBreakLine(0), {Press(70, 58, 0), Release(), RightClick(0), Press(140, 58, 0), Release()}, SNAP_MODE_ADD, false, {Closed(false)}},
      {"a right click at two points closes and deselects it", OpenBreakLine(0), twoPointsClosed, SNAP_MODE_SELECT, true, {Id(3), Selected(false), Closed(true), "<pointList>" + twoPoints}},
      {"a right click in select mode does nothing", kPageLineText, {RightClick(0)}, SNAP_MODE_SELECT, true, {Id(2), Selected(true)}, SNAP_HIT_SEGMENT},
      {"a finished line is not continued when another line is selected", OpenBreakLine(0), click, SNAP_MODE_ADD, true, finishedKept, SNAP_HIT_NONE, closedSelected},
      {"an empty click keeps the open line selected", OpenBreakLine(2), clickThenNothing, SNAP_MODE_ADD, false, {Id(3), Selected(true), Closed(false)}},
  });
  // clang-format on
}

TEST(SnapLineEditTest, ABreakLineDrawsItsRubberBandInAddMode) {
  SnapManagerProbe manager;
  ASSERT_EQ(manager.SetDrawLineInfo(OpenBreakLine(1).c_str()), 0);
  // The press adds the second point. The drag only updates the free end of the rubber band, kept
  // in window pixels, so the count stays at 2.
  Play(manager, LineGesture(), {Press(100, 100, 0), Drag(300, 200)});
  EXPECT_EQ(manager.movePoint(), (DrawPoint{300, 200}));
  EXPECT_EQ(manager.GetCurLine().GetBreakLinePointNum(), 2);
  EXPECT_TRUE(manager.lockIsFree());
}

// Each move gives an offset and the expected answer, 0 for accepted and -1 for refused. In the
// break point row 0.2 would bring y to 1.1 and is refused without being remembered: the following
// 0.05 gives 0.9 + 0.05 = 0.95, while measured against the refused offset it would give 0.75.
TEST(SnapLineEditTest, UpDateLinePosKeepsToTheRangeAndThePermission) {
  // From x 0.9 an offset of 0.05 gives 0.95, and 0.099995 gives 0.999995, just above the 0.99999
  // that is still accepted.
  const std::string rightLine = LineListText(PlainLine(11, SNAP_LINE_NORMAL, Ends("0.9", "0.5", "0.5", "0.5")));
  // The end already lies on the bound and does not move, so it must not keep the start from going
  // from 0.5 to 0.6.
  const std::string edgeLine = LineListText(PlainLine(12, SNAP_LINE_NORMAL, Ends("0.5", "0.5", "0.99999", "0.5")));
  const std::vector<Move> pastTheEdge = {StartBy(0.05f, 0.0f, 0), StartBy(0.099995f, 0.0f, -1)};
  // clang-format off
  CheckMoves({
      {"a start at x 0.999995 is refused and stays at the last accepted place", rightLine, {634, 288}, pastTheEdge, {WrittenEnds(0.95f, 0.5f, 0.5f, 0.5f)}},
      {"an end at exactly 0.99999 still lets the start move", edgeLine, {352, 288}, {StartBy(0.1f, 0.0f, 0)}, {WrittenEnds(0.6f, 0.5f, 0.99999f, 0.5f)}},
      {"permission 1 refuses a point and allows the whole line", TwoLines(1), {282, 115}, {StartBy(0.1f, 0.0f, -1), SegmentBy(0.1f, 0.0f, 0)}, {Id(7), WrittenEnds(0.3f, 0.2f, 0.7f, 0.2f)}},
      {"a refused break point keeps the offset it had", kPageLineText, {352, 518}, {BreakPointBy(0.0f, 0.2f, -1), BreakPointBy(0.0f, 0.05f, 0)}, {WrittenPoints({{0.5f, 0.95f}})}},
      {"no current line", kPageLineText, {-1, -1}, {SegmentBy(0.1f, 0.0f, -1)}, {Id(1), WrittenEnds(0.1f, 0.2f, 0.3f, 0.4f)}},
  });
  // clang-format on
}

// A count line from (0.2, 0.5) to (0.8, 0.5) with a count width of 0.5: a drag that shortens it
// brings the width within its new length, and the text reads the same each time.
TEST(SnapLineEditTest, ADraggedCountLineKeepsItsWidthWithinItsLength) {
  struct Case {
    char const* name;
    DrawPoint press;
    DrawPoint drag;
    char const* width;
  };
  // Both horizontal drags cover 387 pixels, 387 / 704 = 0.549716, and leave 0.6 - 0.549716 =
  // 0.050284 of the line, to which the width of 0.5 is cut. The last drag changes neither the
  // length nor the width.
  const Case cases[] = {
      {"its end dragged to 0.25", {563, 288}, {176, 288}, "0.050284"},
      {"its start dragged to 0.75", {141, 288}, {528, 288}, "0.050284"},
      {"moved whole it keeps its width", {352, 288}, {352, 346}, "0.500000"},
  };
  const std::string text = LineListText(
      PlainLine(9, SNAP_LINE_SEPARATE_COUNT, Ends("0.2", "0.5", "0.8", "0.5") + "<CountWidth>0.5</CountWidth>"));
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    SnapManagerProbe manager;
    ASSERT_EQ(manager.SetDrawLineInfo(text.c_str()), 0);
    Play(manager, LineGesture(), {Press(c.press.x, c.press.y, 1), Drag(c.drag.x, c.drag.y), Release()});
    const std::string first = manager.GetDrawLineInfo();
    ExpectInOrder(first, {std::string("<CountWidth>") + c.width + "</CountWidth>"});
    // Writing the text must not change the line, or repeated reads would drift apart.
    EXPECT_EQ(manager.GetDrawLineInfo(), first) << "a second read";
    EXPECT_TRUE(manager.lockIsFree());
  }
}

// No press takes place here, so the state one would leave is set by hand: the current line, its
// selected mark and the half width.
TEST(SnapLineEditTest, UpDateCountLenFollowsTheLineInTheDirectionOfIncreasingX) {
  struct Case {
    char const* name;
    char const* start;
    char const* end;
    float dx;
    float dy;
    float width;
  };
  const Case cases[] = {
      {"left to right", "<x>0.2</x><y>0.5</y>", "<x>0.6</x><y>0.5</y>", 0.05f, 0.0f, 0.25f},
      {"right to left", "<x>0.6</x><y>0.5</y>", "<x>0.2</x><y>0.5</y>", 0.05f, 0.0f, 0.25f},
      {"not below the length", "<x>0.2</x><y>0.5</y>", "<x>0.6</x><y>0.5</y>", 0.25f, 0.0f, 0.2f},
      {"vertical: downwards", "<x>0.5</x><y>0.6</y>", "<x>0.5</x><y>0.2</y>", 0.3f, 0.05f, 0.25f},
      {"an offset of nothing", "<x>0.2</x><y>0.5</y>", "<x>0.6</x><y>0.5</y>", 0.0000005f, 0.0f, 0.2f},
      {"a line of no length", "<x>0.3</x><y>0.5</y>", "<x>0.3</x><y>0.5</y>", 0.05f, 0.05f, 0.000001f},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    SnapManagerProbe manager;
    const std::string text = LineListText(PlainLine(
        9, SNAP_LINE_SEPARATE_COUNT,
        std::string("<StartPos>") + c.start + "</StartPos><EndPos>" + c.end + "</EndPos><CountWidth>0.2</CountWidth>"));
    ASSERT_EQ(manager.SetDrawLineInfo(text.c_str()), 0);
    manager.curLine() = manager.lines().GetSnapLineList().front();
    manager.curLine().SetLineState(true);
    // Half of the loaded width of 0.2, just as a press on a tick reports 0.125 for a width of
    // 0.25.
    manager.setCountHalfWidth(0.1f);
    manager.UpDateCountLen(c.dx, c.dy);
    // Read from the list and not from the current line, so the method has to carry the new width
    // over to the stored entry.
    EXPECT_FLOAT_EQ(manager.lines().GetSnapLineList().front().GetCountWidth(), c.width);
    EXPECT_TRUE(manager.lockIsFree());
  }
}

}  // namespace
