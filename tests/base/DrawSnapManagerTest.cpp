/*
 * Exercises the snap manager through a probe that exposes its mode, editing flags, shapes and
 * lock. Tests that change state by a table build a new manager for each row, load shapes from XML
 * text or by clicks, run one operation, then compare its answer and the state it leaves. The order
 * of those steps matters, because the loads and clicks decide the mode, the selection and the
 * shape being built that the operation meets. Rows end by checking that the lock is free, which
 * catches a path that returns without unlocking.
 */
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "DrawSnapManager.h"
#include "PluginError.h"
#include "base/SnapFixtures.h"
#include "base/SnapManagerProbe.h"

// The snap manager's modes, content operations, people-counting values, geometry helpers and the
// layer of no size (snap points and the search line: DrawSnapManagerPointTest.cpp,
// DrawSnapManagerSearchLineTest.cpp).

namespace {

using namespace snap_fixtures;
using namespace snap_gestures;

// Ids come in list order, so comparing the result checks which shapes are left and also that their
// order did not change.
std::vector<int> PolygonIds(SnapManagerProbe& manager) {
  std::vector<int> ids;
  for (CSnapPolygon const& shape : manager.polygons().GetPolygonList()) {
    ids.push_back(shape.GetPolygonID());
  }
  return ids;
}

std::vector<int> LineIds(SnapManagerProbe& manager) {
  std::vector<int> ids;
  for (CSnapLine const& line : manager.lines().GetSnapLineList()) {
    ids.push_back(line.GetSnapLineID());
  }
  return ids;
}

// Zero gives add mode; the other values tried, even 7 and -1, give select mode instead of being
// refused.
TEST(SnapManagerModeTest, SetOperationModeTakesAddOrSelect) {
  const std::pair<int, unsigned> cases[] = {
      {0, SNAP_MODE_ADD}, {1, SNAP_MODE_SELECT}, {7, SNAP_MODE_SELECT}, {-1, SNAP_MODE_SELECT}};
  for (auto [mode, expected] : cases) {
    SnapManagerProbe manager;
    // The last setup call asks for add mode, so a select result cannot be left over from the
    // select call before it.
    manager.SetOperationMode(SNAP_MODE_SELECT);
    manager.SetOperationMode(SNAP_MODE_ADD);
    manager.SetOperationMode(mode);
    EXPECT_EQ(manager.mode(), expected) << mode;
    EXPECT_TRUE(manager.lockIsFree());
  }
}

TEST(SnapManagerModeTest, RestStateByModeDeselectsByKind) {
  struct Case {
    int mode;
    int rectangle;  // the selected rectangle's id afterwards, 0 none
    int polygon;
    int line;
    bool currentLine;
  };
  const Case cases[] = {
      {0, 1, 0, 2, true}, {1, 0, 2, 2, true}, {2, 1, 2, 0, false}, {3, 0, 0, 0, false}, {4, 1, 2, 2, true},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.mode);
    SnapManagerProbe manager;
    ASSERT_EQ(manager.SetDrawLineInfo(kPageLineText.c_str()), 0);
    ASSERT_EQ(manager.SetDrawPolygonInfo(kPagePolygonText.c_str()), 0);
    ASSERT_EQ(manager.GetClickOnPolygon(SNAP_POLYGON_RECTANGLE, {176, 115}, kWidth, kHeight).GetPolygonID(), 1);
    ASSERT_EQ(manager.GetClickOnPolygon(SNAP_POLYGON_POLYGON, {493, 374}, kWidth, kHeight).GetPolygonID(), 2);
    // Set by hand so that the false expected for modes 2 and 3 shows a reset, not a state that was
    // never true.
    manager.curLine().SetLineState(true);
    manager.RestStateByMode(c.mode);
    EXPECT_EQ(manager.GetSelectedRectangle().GetPolygonID(), c.rectangle);
    EXPECT_EQ(manager.GetSelectedPolygon().GetPolygonID(), c.polygon);
    EXPECT_EQ(manager.GetSelectedLine().GetSnapLineID(), c.line);
    EXPECT_EQ(manager.GetCurLine().GetSnapLineState(), c.currentLine);
    EXPECT_TRUE(manager.lockIsFree());
  }
}

// Mode 0 removes rectangle 1, mode 1 removes polygons 2 and 3, and mode 2 removes all three. Each
// of these modes also ends the building, even mode 0, which leaves polygon 3 in the list. Modes 3
// and -1 answer -1 and must change nothing, so the building goes on.
TEST(SnapManagerContentTest, ClearPolygonInfoByMode) {
  struct Case {
    int mode;
    int result;
    bool editClosed;
    std::vector<int> left;
  };
  const Case cases[] = {
      {3, -1, false, {1, 2, 3}}, {-1, -1, false, {1, 2, 3}}, {2, 0, true, {}}, {0, 0, true, {2, 3}}, {1, 0, true, {1}},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.mode);
    SnapManagerProbe manager;
    ASSERT_EQ(manager.SetDrawPolygonInfo(kPagePolygonText.c_str()), 0);
    // The click puts polygon 3 into building, which lets each row show whether the clear ends it.
    manager.MouseDown_Polygon({600, 100}, kWidth, kHeight);
    ASSERT_FALSE(manager.editClosed()) << "building polygon 3";
    EXPECT_EQ(manager.ClearPolygonInfo(c.mode), c.result);
    EXPECT_EQ(manager.editClosed(), c.editClosed);
    EXPECT_EQ(PolygonIds(manager), c.left);
    EXPECT_TRUE(manager.lockIsFree());
  }
}

// The answer and the end of the building are independent: a text that does not parse gives -1 and
// removes nothing, a null text gives 0 and removes nothing, and both still end the building of
// polygon 3.
TEST(SnapManagerContentTest, ClearTargetPolygonAnswersTheRemover) {
  struct Case {
    char const* name;
    char const* text;
    int result;
    std::vector<int> left;
  };
  const Case cases[] = {
      {"the deletion text: polygon 2 (the rectangle entry has no type)", kDeletionText.c_str(), 0, {1, 3}},
      {"a text that does not parse", "<SnapPolygonList><SnapPolygon>", -1, {1, 2, 3}},
      {"a null text", nullptr, 0, {1, 2, 3}},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    SnapManagerProbe manager;
    ASSERT_EQ(manager.SetDrawPolygonInfo(kPagePolygonText.c_str()), 0);
    manager.MouseDown_Polygon({600, 100}, kWidth, kHeight);
    EXPECT_EQ(manager.ClearTargetPolygon(c.text), c.result);
    EXPECT_TRUE(manager.editClosed()) << "the building ends in any case";
    EXPECT_EQ(PolygonIds(manager), c.left);
    EXPECT_TRUE(manager.lockIsFree());
  }
}

// A clear while a shape is being built: the line clear ends a break line's building, never a
// polygon's, and drops the current line, so no click brings the removed line back; the point clear
// ends neither.
TEST(SnapManagerContentTest, ClearsWhileAShapeIsBeingBuilt) {
  using Step = std::function<void(SnapManagerProbe&)>;
  const Step breakLine = [](SnapManagerProbe& m) {
    ASSERT_EQ(m.SetDrawLineInfo(LineText("<id>3</id><LineTypeEx>2</LineTypeEx><BreakLine><isClosed>false</isClosed>"
                                         "</BreakLine>")
                                    .c_str()),
              0);
    ASSERT_FALSE(m.MouseDown_Line({100, 100}, kWidth, kHeight));
  };
  const Step polygon = [](SnapManagerProbe& m) {
    // Add mode is set explicitly so that the click builds instead of picking a shape, whatever
    // mode the loaded text left.
    m.SetOperationMode(SNAP_MODE_ADD);
    m.MouseDown_Polygon({600, 100}, kWidth, kHeight);
  };
  // Polygon 3 must be finished before the break line starts. The line clear then meets a break
  // line right after a polygon's building, and must not take it for a polygon and leave it open.
  const Step polygonThenBreakLine = [&](SnapManagerProbe& m) {
    polygon(m);
    ASSERT_TRUE(m.MouseRightDown_Polygon()) << "polygon 3 finished";
    breakLine(m);
  };
  const auto lines = [](SnapManagerProbe& m) { return m.ClearLineInfo(); };
#if LB_FEATURE_SNAP_POINTS
  const auto points = [](SnapManagerProbe& m) { return m.ClearDrawPointInfo(); };
#endif
  // After the line clear a closed break line is set selected and the view goes to add mode, as
  // it does for any selected break line; then a click.
  const auto linesThenClosedBreakLine = [](SnapManagerProbe& m) {
    // The clear's answer is kept and returned at the end, so the table compares it and not the
    // outcome of the later load and click.
    const int result = m.ClearLineInfo();
    EXPECT_EQ(m.SetDrawLineInfo(LineText("<id>5</id><LineTypeEx>2</LineTypeEx><LineSelected>true</LineSelected>"
                                         "<BreakLine><isClosed>true</isClosed>" +
                                         PointList({{"0.6", "0.6"}, {"0.9", "0.9"}}) + "</BreakLine>")
                                    .c_str()),
              0);
    m.SetOperationMode(SNAP_MODE_ADD);
    m.MouseDown_Line({200, 100}, kWidth, kHeight);
    return result;
  };
  // After the line clear, a click in add mode.
  const auto linesThenClick = [](SnapManagerProbe& m) {
    const int result = m.ClearLineInfo();
    m.SetOperationMode(SNAP_MODE_ADD);
    m.MouseDown_Line({200, 100}, kWidth, kHeight);
    return result;
  };
  struct Case {
    char const* name;
    Step build;
    std::function<int(SnapManagerProbe&)> clear;
    // The two flags are read together: false with true means a polygon is being built, false with
    // false a break line, and true with false nothing.
    bool editClosed;
    bool buildingPolygon;
    std::vector<int> lines;  // the ids left
  };
  const Case cases[] = {
    {"the line clear ends a break line", breakLine, lines, true, false, {}},
    {"and one built after a polygon", polygonThenBreakLine, lines, true, false, {}},
    {"the removed break line is not continued", breakLine, linesThenClosedBreakLine, true, false, {5}},
    {"a click after the line clear continues no removed line", breakLine, linesThenClick, true, false, {}},
    {"the line clear leaves a polygon", polygon, lines, false, true, {}},
#if LB_FEATURE_SNAP_POINTS
    {"the point clear leaves a break line", breakLine, points, false, false, {3}},
    {"the point clear leaves a polygon", polygon, points, false, true, {}},
#endif
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    SnapManagerProbe manager;
    ASSERT_EQ(manager.SetDrawPolygonInfo(kPagePolygonText.c_str()), 0);
    c.build(manager);
    // Without this check, a row that expects the building to be over would also pass if it had
    // never begun.
    ASSERT_FALSE(manager.editClosed()) << "building";
    EXPECT_EQ(c.clear(manager), 0);
    EXPECT_EQ(manager.editClosed(), c.editClosed);
    EXPECT_EQ(manager.IsBuildingPolygon(), c.buildingPolygon);
    EXPECT_EQ(LineIds(manager), c.lines);
    EXPECT_TRUE(manager.lockIsFree());
  }
}

// A text that closes, replaces or deselects the shape being built ends its building, as the clears
// do, so that the next shape can be drawn at once; a text that leaves it to the clicks does not.
TEST(SnapManagerContentTest, ATextThatTakesTheShapeBeingBuiltAwayEndsItsBuilding) {
  using Step = std::function<void(SnapManagerProbe&)>;
  // Polygon 4 comes open from the text and the click continues it, so a later text can address the
  // shape being built by its id.
  const Step polygon = [](SnapManagerProbe& m) {
    ASSERT_EQ(
        m.SetDrawPolygonInfo(PolygonText("<id>4</id><polygonType>1</polygonType><isClosed>false</isClosed>").c_str()),
        0);
    m.MouseDown_Polygon({100, 100}, kWidth, kHeight);
  };
  const Step breakLine = [](SnapManagerProbe& m) {
    ASSERT_EQ(
        m.SetDrawLineInfo(
            LineText("<id>3</id><LineTypeEx>2</LineTypeEx><BreakLine><isClosed>false</isClosed></BreakLine>").c_str()),
        0);
    ASSERT_FALSE(m.MouseDown_Line({100, 100}, kWidth, kHeight));
  };
  // The returned function owns its text. It runs long after the argument is gone, and the pointer
  // from c_str() needs a living string.
  const auto polygons = [](std::string const& shapes) {
    return [text = PolygonListText(shapes)](SnapManagerProbe& m) { return m.SetDrawPolygonInfo(text.c_str()); };
  };
  const auto lines = [](std::string const& elements) {
    return [text = LineText(elements)](SnapManagerProbe& m) { return m.SetDrawLineInfo(text.c_str()); };
  };
  const std::string twoPoints = PointList({{"0.1", "0.2"}, {"0.3", "0.2"}});
  // Polygon 4 is closed while polygon 9 comes in open. The open newcomer must not be taken for the
  // shape being built, so the row expects no building at all.
  const std::string closedFourAndOpenNine =
      "<SnapPolygon><id>4</id><polygonType>1</polygonType><isClosed>true</isClosed>" +
      PointList({{"0.1", "0.1"}, {"0.3", "0.1"}, {"0.2", "0.3"}}) +
      "</SnapPolygon><SnapPolygon><id>9</id><polygonType>1</polygonType><isClosed>false</isClosed></SnapPolygon>";
  const auto breakLineThree = [&](char const* selected, char const* closed) {
    return "<id>3</id><LineTypeEx>2</LineTypeEx><LineSelected>" + std::string(selected) +
           "</LineSelected><BreakLine><isClosed>" + closed + "</isClosed>" + twoPoints + "</BreakLine>";
  };
  struct Case {
    char const* name;
    Step build;
    std::function<int(SnapManagerProbe&)> text;
    bool editClosed;
    bool buildingPolygon;
  };
  const Case cases[] = {
      {"polygon 4 closed and an open polygon 9", polygon, polygons(closedFourAndOpenNine), true, false},
      {"polygon 4 sent again open goes on", polygon,
       polygons("<SnapPolygon><id>4</id><polygonType>1</polygonType><isClosed>false</isClosed>" +
                PointList({{"0.1", "0.1"}}) + "</SnapPolygon>"),
       false, true},
      {"a line text leaves the polygon", polygon, lines(breakLineThree("false", "true")), false, true},
      {"break line 3 closed", breakLine, lines(breakLineThree("false", "true")), true, false},
      {"break line 3 deselected", breakLine, lines(breakLineThree("false", "false")), true, false},
      {"break line 3 sent again open and selected goes on", breakLine, lines(breakLineThree("true", "false")), false,
       false},
      // Break line 6 comes without points: the camera deselects line 3 before it drops line 6; the
      // recorder drops it at line 3, which stays selected.
      {kRecorder ? "another open break line is dropped and line 3 goes on" : "another open break line deselects 3",
       breakLine, lines("<id>6</id><LineTypeEx>2</LineTypeEx><BreakLine><isClosed>false</isClosed></BreakLine>"),
       !kRecorder, false},
      {"a polygon text leaves the break line", breakLine, polygons(closedFourAndOpenNine), false, false},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    SnapManagerProbe manager;
    // No page shapes are loaded here, so the shape from the build step is the only one the text
    // can close, replace or deselect.
    c.build(manager);
    ASSERT_FALSE(manager.editClosed()) << "building";
    EXPECT_EQ(c.text(manager), 0);
    EXPECT_EQ(manager.editClosed(), c.editClosed);
    EXPECT_EQ(manager.IsBuildingPolygon(), c.buildingPolygon);
    EXPECT_TRUE(manager.lockIsFree());
  }
}

// An open, selected break line becomes the current line and switches to add mode, so the next
// click extends it. Sent closed, the same line leaves current id 0 and select mode, yet the break
// line flag stays true: that flag tells the kind of line, not that one is being drawn.
TEST(SnapManagerContentTest, SetDrawLineInfoContinuesAnOpenBreakLine) {
  struct Case {
    char const* name;
    std::string text;
    int result;
    unsigned code;
    unsigned mode;
    int current;
    bool breakLine;
  };
  auto breakLine = [](char const* closed) {
    return LineText("<id>3</id><LineTypeEx>2</LineTypeEx><LineSelected>true</LineSelected><BreakLine><isClosed>" +
                    std::string(closed) + "</isClosed><pointList><point><x>0.2</x><y>0.2</y></point></pointList>" +
                    "</BreakLine>");
  };
  const Case cases[] = {
      {"an open break line of id 3", breakLine("false"), 0, kEarlierCode, SNAP_MODE_ADD, 3, true},
      {"the same line closed", breakLine("true"), 0, kEarlierCode, SNAP_MODE_SELECT, 0, true},
      {"a selected plain line", kPageLineText, 0, kEarlierCode, SNAP_MODE_SELECT, 0, false},
      {"a text that does not parse", "<SnapLineList><SnapLine>", -1, PLUGIN_ERROR_XML_PARSE, SNAP_MODE_SELECT, 0,
       false},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    // An earlier error code is planted first. Rows that succeed must leave it alone, and the text
    // that does not parse must replace it.
    SetPluginLastError(kEarlierCode);
    SnapManagerProbe manager;
    EXPECT_EQ(manager.SetDrawLineInfo(c.text.c_str()), c.result);
    EXPECT_EQ(GetPluginLastError(), static_cast<int>(c.code));
    EXPECT_EQ(manager.mode(), c.mode);
    EXPECT_EQ(manager.GetCurLine().GetSnapLineID(), c.current);
    EXPECT_EQ(manager.isBreakLine(), c.breakLine);
    EXPECT_TRUE(manager.lockIsFree());
  }
}

TEST(SnapManagerContentTest, LinesAndPolygonsPassThroughTheirTexts) {
  SnapManagerProbe manager;
  ASSERT_EQ(manager.SetDrawLineInfo(kPageLineText.c_str()), 0);
  EXPECT_EQ(manager.GetDrawLineInfo(), kCanonicalLineText);
  ASSERT_EQ(manager.SetDrawPolygonInfo(kPagePolygonText.c_str()), 0);
  EXPECT_EQ(manager.GetDrawPolygonInfo(), kCanonicalPolygonText);
  // The current shape is kept by kind: the same text gives polygon 3 for polygons, and id 0,
  // meaning none, for rectangles.
  EXPECT_EQ(manager.GetCurPolygon(SNAP_POLYGON_POLYGON).GetPolygonID(), 3);
  EXPECT_EQ(manager.GetCurPolygon(SNAP_POLYGON_RECTANGLE).GetPolygonID(), 0);
  EXPECT_EQ(manager.ClearLineInfo(), 0);
  // An empty list still gives a whole document with its declaration and an empty root element, not
  // an empty string.
  EXPECT_EQ(std::string(manager.GetDrawLineInfo()), kDeclaration + "<SnapLineList/>");
  EXPECT_TRUE(manager.lockIsFree());
}

// Shared end points and an end on the other segment's middle count as meeting. In the second row
// all four points lie on one line, so their directions are all 0, and only the extents show that
// (1, 1) and (2, 2) leave a gap.
TEST(SnapManagerGeometryTest, SegmentIntersectTouchingIncluded) {
  struct Case {
    _MX_SnapPoint p1, p2, p3, p4;
    bool meet;
  };
  // clang-format off
  const Case cases[] = {
      {{0, 0}, {1, 1}, {0, 1}, {1, 0}, true},
      {{0, 0}, {1, 1}, {2, 2}, {3, 3}, false},
      {{0, 0}, {1, 0}, {1, 0}, {2, 1}, true},
      {{0, 0}, {1, 0}, {0.5f, 0}, {0.5f, 1}, true},
      {{0, 0}, {1, 0}, {0, 0.1f}, {1, 0.2f}, false},
  };
  // clang-format on
  for (Case const& c : cases) {
    EXPECT_EQ(CDrawSnapManager::SegmentIntersect(c.p1, c.p2, c.p3, c.p4), c.meet);
    EXPECT_EQ(CDrawSnapManager::SegmentIntersect(c.p3, c.p4, c.p1, c.p2), c.meet) << "either order";
  }
  // Fixes the sign as well as the size. It agrees with the third point's x times the second's y,
  // less the third's y times the second's x: 0 * 0 - 1 * 1 = -1.
  EXPECT_DOUBLE_EQ(CDrawSnapManager::GetDirection({0, 0}, {1, 0}, {0, 1}), -1.0);
}

TEST(SnapManagerGeometryTest, CheckVaildPosBoundsIncluded) {
  EXPECT_TRUE(CDrawSnapManager::CheckVaildPos(0.00001f, 0.5f, 0.99999f, 0.5f));
  EXPECT_FALSE(CDrawSnapManager::CheckVaildPos(0.5f, 0.000009f, 0.5f, 0.5f));
  EXPECT_FALSE(CDrawSnapManager::CheckVaildPos(0.5f, 0.5f, 0.999995f, 0.5f));
  const _MX_SnapPoint points[] = {{0.5f, 0.5f}, {0.5f, 1.0f}};
  // The count decides how much is read: with 1 the second point's y of 1.0 is not looked at, with
  // 2 it makes the whole array invalid. A count of 0 passes even with a null pointer.
  EXPECT_TRUE(CDrawSnapManager::CheckVaildPos(points, 1));
  EXPECT_FALSE(CDrawSnapManager::CheckVaildPos(points, 2));
  EXPECT_TRUE(CDrawSnapManager::CheckVaildPos(nullptr, 0));
}

TEST(SnapManagerParallelLineTest, ValuesInThousandthsFromUpTo64Bytes) {
  // 25 words are 100 bytes, so the row of length 100 stays inside real memory while offering more
  // than the 16 values that are kept.
  std::array<std::uint32_t, 25> words{};
  for (std::size_t index = 0; index < words.size(); ++index) {
    // Numbering the words makes each value show its position: word 3 holds 4 and reads as 0.004,
    // word 15 holds 16 and reads as 0.016.
    words[index] = static_cast<std::uint32_t>(index + 1);
  }
  words[0] = 250;
  words[1] = 1000;
  // 0x1234 is 4660, which reads as 4.66. Its upper two bytes are 0, so on a little-endian machine
  // the 10 byte row, which supplies only the lower two, must give the same value once the missing
  // bytes count as 0.
  words[2] = 0x00001234;
  char const* bytes = reinterpret_cast<char const*>(words.data());
  struct Case {
    char const* name;
    char const* data;
    int length;
    std::array<float, 4> first;  // the first four values; the rest as the row says
    float rest;
  };
  const Case cases[] = {
      {"8 bytes: two values, the rest 0", bytes, 8, {0.25f, 1.0f, 0.0f, 0.0f}, 0.0f},
      {"10 bytes: a partial third value", bytes, 10, {0.25f, 1.0f, 4.66f, 0.0f}, 0.0f},
      {"100 bytes: only the first 16 values", bytes, 100, {0.25f, 1.0f, 4.66f, 0.004f}, 0.016f},
      {"null: unchanged", nullptr, 8, {0.007f, 0.007f, 0.007f, 0.007f}, 0.007f},
      {"length 0: unchanged", bytes, 0, {0.007f, 0.007f, 0.007f, 0.007f}, 0.007f},
      {"a negative length: unchanged", bytes, -4, {0.007f, 0.007f, 0.007f, 0.007f}, 0.007f},
  };
  const std::array<std::uint32_t, 16> sevens = {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7};
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    SnapManagerProbe manager;
    EXPECT_EQ(manager.parallelLines(), (std::array<float, 16>{})) << "none before any data";
    // Loading sevens first separates the two outcomes: values left unchanged read 0.007, while a
    // short but valid block must reset those it does not cover to 0.
    manager.SetPDCParallelLine(reinterpret_cast<char const*>(sevens.data()), sizeof sevens);
    manager.SetPDCParallelLine(c.data, c.length);
    const std::array<float, 16> values = manager.parallelLines();
    for (std::size_t index = 0; index < 4; ++index) {
      EXPECT_FLOAT_EQ(values[index], c.first[index]) << index;
    }
    EXPECT_FLOAT_EQ(values[15], c.rest);
    EXPECT_TRUE(manager.lockIsFree());
  }
}

// One writer thread alternates between two sets of values while this thread copies them under the
// lock: every copy is one whole set.
TEST(SnapManagerParallelLineTest, AWriterOnAnotherThreadNeverTearsACopy) {
  SnapManagerProbe manager;
  // All 16 values within a set are equal, so a copy holding both 1.0 and 2.0 must have been taken
  // in the middle of a write.
  std::array<std::uint32_t, 16> ones{};
  std::array<std::uint32_t, 16> twos{};
  ones.fill(1000);
  twos.fill(2000);
  std::atomic<bool> stop{false};
  std::thread writer([&] {
    for (unsigned round = 0; !stop.load(); ++round) {
      auto const& values = round % 2 == 0 ? ones : twos;
      manager.SetPDCParallelLine(reinterpret_cast<char const*>(values.data()), sizeof values);
    }
  });
  unsigned torn = 0;
  for (int copy = 0; copy < 20000; ++copy) {
    const std::array<float, 16> values = manager.parallelLines();
    for (float value : values) {
      torn += value != values[0] ? 1 : 0;
    }
  }
  // The flag must be set before the join, or the writer would loop for ever and the join never
  // return. The lock is checked after the join because a running writer could be holding it.
  stop = true;
  writer.join();
  EXPECT_EQ(torn, 0u);
  EXPECT_TRUE(manager.lockIsFree());
}

// Every mouse operation on a layer with a side of 0 answers false or 0 and changes nothing.
TEST(SnapManagerZeroLayerTest, EveryMouseOperationDoesNothing) {
  using Operation = std::function<int(SnapManagerProbe&, DrawPoint const&, unsigned, unsigned)>;
  struct Case {
    char const* name;
    unsigned mode;
    Operation operation;
  };
  const Gesture line = LineGesture();
  const Gesture rectangle = RectangleGesture();
  const Gesture polygon = PolygonGesture();
  const Case cases[] = {
    {"MouseDown_Line", SNAP_MODE_SELECT, line.press},
    {"MouseDown_Line on the break line", SNAP_MODE_ADD, line.press},
    {"MouseDrag_Line", SNAP_MODE_ADD, line.drag},
    {"MouseUp_Line", SNAP_MODE_SELECT, line.release},
    {"MouseDown_Rectangle", SNAP_MODE_ADD, rectangle.press},
    {"MouseDown_Rectangle to pick", SNAP_MODE_SELECT, rectangle.press},
    {"MouseUp_Rectangle", SNAP_MODE_ADD, rectangle.release},
    {"MouseDown_Polygon", SNAP_MODE_ADD, polygon.press},
    {"MouseDown_Polygon to pick", SNAP_MODE_SELECT, polygon.press},
    {"MouseDrag_Polygon", SNAP_MODE_ADD, polygon.drag},
#if LB_FEATURE_SNAP_POINTS
    {"MouseDown_Point", SNAP_MODE_ADD,
     [](SnapManagerProbe& m, DrawPoint const& p, unsigned w, unsigned h) { return int{m.MouseDown_Point(p, w, h)}; }},
#endif
#if LB_FEATURE_SEARCH_LINES
    {"MouseDown_DrawLine", SNAP_MODE_ADD,
     [](SnapManagerProbe& m, DrawPoint const& p, unsigned w, unsigned h) {
       m.MouseDown_DrawLine(p, w, h);
       // The operation returns nothing, so this marker tells the loop below to skip the check of
       // the answer.
       return kNoAnswer;
     }},
#endif
    {"GetClickOnPolygon", SNAP_MODE_SELECT,
     [](SnapManagerProbe& m, DrawPoint const& p, unsigned w, unsigned h) {
       return m.GetClickOnPolygon(SNAP_POLYGON_POLYGON, p, w, h).GetPolygonID();
     }},
  };
  const std::string openBreakLine = LineText(
      "<id>3</id><LineTypeEx>2</LineTypeEx><LineSelected>true</LineSelected><BreakLine><isClosed>false"
      "</isClosed><pointList/></BreakLine>");
  for (Case const& c : cases) {
    // Each side is 0 in turn while the other is normal, so a guard that looks at only one of them
    // fails half of the rows.
    for (auto [width, height] : {std::pair{0u, kHeight}, std::pair{kWidth, 0u}}) {
      SCOPED_TRACE(std::string(c.name) + " on " + std::to_string(width) + " x " + std::to_string(height));
      SnapManagerProbe manager;
      ASSERT_EQ(manager.SetDrawLineInfo(kPageLineText.c_str()), 0);
      ASSERT_EQ(manager.SetDrawLineInfo(openBreakLine.c_str()), 0);
      ASSERT_EQ(manager.SetDrawPolygonInfo(kPagePolygonText.c_str()), 0);
#if LB_FEATURE_SNAP_POINTS
      ASSERT_EQ(manager.SetDrawPointInfo(kClickPointText.c_str()), 0);
      const std::string points = manager.GetDrawPointInfo();
#endif
      // The mode is set after the loads because loading an open, selected break line itself
      // switches to add mode and would override the row's choice.
      manager.SetOperationMode(static_cast<int>(c.mode));
      // The texts are taken only now, after every setup step, so any difference found later comes
      // from the mouse operation.
      const std::string lines = manager.GetDrawLineInfo();
      const std::string polygons = manager.GetDrawPolygonInfo();
      // (493, 374) lies inside polygon 2.
      const int answer = c.operation(manager, {493, 374}, width, height);
      if (answer != kNoAnswer) {
        EXPECT_EQ(answer, 0);
      }
      EXPECT_EQ(manager.GetDrawLineInfo(), lines);
      EXPECT_EQ(manager.GetDrawPolygonInfo(), polygons);
#if LB_FEATURE_SNAP_POINTS
      EXPECT_EQ(manager.GetDrawPointInfo(), points);
#endif
#if LB_FEATURE_SEARCH_LINES
      EXPECT_EQ(manager.GetDrawnLinePoint(), 0);
#endif
      EXPECT_EQ(manager.mode(), c.mode);
      EXPECT_TRUE(manager.editClosed());
      EXPECT_EQ(manager.movePoint(), DrawPoint{});
      EXPECT_FALSE(manager.mouseDown());
      EXPECT_TRUE(manager.lockIsFree());
    }
  }
}

// On the 704 by 576 layer, 352 / 704 and 288 / 576 both give 0.5. In the other direction 0.999 *
// 704 is 703.296, which becomes pixel 703.
TEST(SnapManagerConversionTest, SlotsConvertAsTheSharedConversions) {
  SnapManagerProbe manager;
  const _MX_SnapPoint half = manager.WindowToSnapPoint({352, 288}, kWidth, kHeight);
  EXPECT_FLOAT_EQ(half.x, 0.5f);
  EXPECT_FLOAT_EQ(half.y, 0.5f);
  EXPECT_EQ(manager.SnapPointToWindowPos({0.999f, 0.5f}, kWidth, kHeight), (DrawPoint{703, 288}));
  // These products lie far outside the range of int, where a plain cast from float is undefined,
  // so the conversion has to stop at the limits.
  EXPECT_EQ(manager.SnapPointToWindowPos({1.0e10f, -1.0e10f}, kWidth, kHeight), (DrawPoint{INT_MAX, INT_MIN}));
}

}  // namespace
