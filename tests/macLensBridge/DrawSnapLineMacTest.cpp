/*
 * Paints snap lines through the manager's line pass and compares the resulting pixels with the
 * expected geometry, colours and labels. The fixtures replace the manager's line list with a
 * single line, paint, and then probe points or count coloured pixels in a region. Count lines also
 * depend on people-counting values stored in the manager apart from the line list, so a test sets
 * these before it shows the line. The last test skips painting and checks the parallel-line
 * arithmetic in normalised coordinates.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <vector>

#include "SnapPixelTest.h"

// Rule lines drawn by the snap manager's line pass on a 400 × 400 layer, in the shape colour.

namespace {

using namespace snap_pixels;
using OpenGLUtility::Pen;

void DrawLines(SnapDrawProbe& snap, unsigned width, unsigned height) { snap.DrawLine(nullptr, width, height); }

// The count line's people-counting values: `first` for entries 0 to 7, 0 for the rest, in thousandths.
void SetParallelLengths(SnapDrawProbe& snap, std::uint32_t first) {
  // Zero-initialised, so the second half of the entries keeps length 0 and only the first group of
  // eight can be seen.
  std::uint32_t values[CDrawSnapManager::kParallelLineCount] = {};
  for (unsigned index = 0; index < CDrawSnapManager::kParallelLineCount / 2; ++index) values[index] = first;
  // The manager takes the values as raw bytes, so the size passed is that of the whole array and
  // not the number of entries.
  snap.SetPDCParallelLine(reinterpret_cast<char const*>(values), static_cast<int>(sizeof values));
}

class SnapLinePixelTest : public SnapPixelTest {
 protected:
  // Clearing first leaves exactly one line in the list, so no pixel can come from an earlier row.
  // The counting values are not reset here: a test that sets them once still expects them after
  // several calls.
  void show(CSnapLine const& line) {
    snap.ClearLineInfo();
    snap.lines().AddLine(line);
    paint(DrawLines);
  }
  bool anyIn(Region const& region, Pixel const& color) const { return countIn(region, color) > 0; }
};

// A line from (100, 150) to (300, 150): its midpoint anchor is (200, 150).
CSnapLine Across(int type, char const* tips = "AB") { return LineBetween(1, type, {100, 150}, {300, 150}, tips); }

TEST_F(SnapLinePixelTest, EachLineKindLabelsItsMidpointInItsOwnCellsAndColour) {
  // Sets the arrow type before running the row's own changes, so a row states only what sets it
  // apart from a bare count line.
  const auto countLine = [](unsigned arrowType, std::function<void(CSnapLine&)> const& more) {
    CSnapLine line = Across(SNAP_LINE_SEPARATE_COUNT);
    line.SetArrowType(arrowType);
    more(line);
    return line;
  };
  const auto selectedWithMark = [](CSnapLine& line) {
    line.SetLineState(true);
    line.SetShowPDCMark(true);
  };
  const auto shoulder = [](CSnapLine& line) {
    line.SetSpShoulder(true);
    line.SetShowPDCMark(true);
  };
  const DrawRect small = SmallLabelBox({200, 150}, 2);
  // Two characters in cells of 16 by 32 make 32 by 32 pixels, centred on x 200 and hanging down
  // from y 150: 200 - 16 = 184 and 200 + 16 = 216.
  const DrawRect large{184, 150, 216, 182};
  const struct {
    char const* name;
    CSnapLine line;
    DrawRect box;
    Pixel color;
  } rows[] = {
      {"plain (kind 7)", Across(7), small, kYellow},
      {"plain (kind -1)", Across(-1), small, kYellow},
      {"normal", Across(SNAP_LINE_NORMAL), large, kShape},
      {"arrow", Across(SNAP_LINE_ARROW), large, kShape},
      {"count line with its direction arrow", countLine(0, [](CSnapLine&) {}), large, kAmber},
      {"count line selected with its mark, no arrow", countLine(UINT_MAX, selectedWithMark), large, kGreen},
      {"count line with a shoulder, no arrow", countLine(UINT_MAX, shoulder), large, kShape},
      {"count line, no arrow", countLine(UINT_MAX, [](CSnapLine&) {}), large, kAmber},
  };
  for (auto const& row : rows) {
    SCOPED_TRACE(row.name);
    show(row.line);
    expectText("AB", row.box, row.color);
  }
}

// For a plain line the arrow type decides whether there is a head, an arrow line has one even with
// type 0, and a normal line has none even with type 1.
TEST_F(SnapLinePixelTest, ArrowLinesAlwaysEndInAnArrowheadAndPlainLinesWhenTheyAskForIt) {
  const struct {
    int type;
    unsigned arrowType;
    bool arrowhead;
  } rows[] = {{7, 0, false},
              {7, 1, true},
              {SNAP_LINE_ARROW, 0, true},
              {SNAP_LINE_ARROW, 5, true},
              {SNAP_LINE_NORMAL, 1, false}};
  for (auto const& row : rows) {
    SCOPED_TRACE(testing::Message() << "kind " << row.type << ", arrow type " << row.arrowType);
    // Empty tips keep label pixels out of the regions searched for the strokes.
    CSnapLine line = Across(row.type, "");
    line.SetArrowType(row.arrowType);
    show(line);
    // The strokes run back from (300, 150) to (285, 142) and (285, 157).
    EXPECT_EQ(anyIn({286, 141, 296, 147}, kShape), row.arrowhead);
    // The lower stroke is checked apart from the upper one, so a head with only one side fails.
    // Both regions stop short of the tip and stay clear of the line at y 150.
    EXPECT_EQ(anyIn({286, 153, 296, 158}, kShape), row.arrowhead);
  }
}

TEST_F(SnapLinePixelTest, TheArrowheadStrokesRunBackFromTheTip) {
  const Pen pen{1, {40, 200, 90}};
  paint([&](SnapDrawProbe& snap, unsigned width, unsigned height) {
    // The tip comes first, then the point the line comes from, then the stroke length of 15 along
    // the line: 100 - 15 = 85 is the x where both strokes end.
    snap.DrawTopArrow(&pen, {100, 100}, {0, 100}, 15, static_cast<int>(width), static_cast<int>(height));
  });
  EXPECT_TRUE(colorNear(85, 92, kShape));
  EXPECT_TRUE(colorNear(85, 107, kShape));
  EXPECT_TRUE(colorNear(100, 100, kShape));
  EXPECT_FALSE(anyIn({0, 0, 83, 399}, kShape)) << "nothing beyond the strokes' ends";
  EXPECT_FALSE(anyIn({0, 0, 399, 90}, kShape));
  EXPECT_FALSE(anyIn({0, 109, 399, 399}, kShape));

  // Each round breaks one precondition only. With the pen, both ends are (100, 100) and there is
  // no direction to follow; without a pen the ends differ, so the missing pen alone must stop the
  // drawing.
  for (Pen const* drawnWith : {&pen, static_cast<Pen const*>(nullptr)}) {
    paint([&](SnapDrawProbe& snap, unsigned width, unsigned height) {
      snap.DrawTopArrow(drawnWith, {100, 100}, {drawnWith ? 100 : 0, 100}, 15, static_cast<int>(width),
                        static_cast<int>(height));
    });
    EXPECT_TRUE(nothingLit()) << (drawnWith ? "coinciding ends" : "no pen");
  }
}

TEST_F(SnapLinePixelTest, ABreakLineIsAMarkerCrossOrItsSegmentsWithABandWhileOpenAndItsLabelOnceClosed) {
  struct Row {
    char const* name;
    int limit;
    std::vector<DrawPoint> points;
    bool closed;
    bool arrows;
    std::vector<DrawPoint> lit;
    std::vector<DrawPoint> dark;
    bool label;
  };
  // The pointer is at (300, 300); the label of three points sits at their mean (166, 133).
  // clang-format off
  const Row rows[] = {
      {"a one-point limit: a cross", 1, {{200, 200}}, true, false, {{209, 200}, {200, 191}, {191, 200}}, {{220, 200}, {200, 220}, {150, 88}}, false},
      {"open", 20, {{100, 100}, {200, 100}, {200, 200}}, false, false, {{150, 100}, {200, 150}, {250, 250}}, {{150, 88}}, false},
      {"closed", 20, {{100, 100}, {200, 100}, {200, 200}}, true, false, {{150, 100}, {200, 150}}, {{250, 250}, {150, 88}}, true},
      {"closed with arrows", 20, {{100, 100}, {200, 100}, {200, 200}}, true, true, {{150, 88}, {212, 150}}, {{250, 250}}, true},
  };
  // clang-format on
  for (Row const& row : rows) {
    SCOPED_TRACE(row.name);
    // The ordinary start and end stay at zero, because the shape of a break line comes from the
    // points added below.
    CSnapLine line = LineBetween(1, SNAP_LINE_BREAK, {0, 0}, {0, 0}, "AB");
    line.SetBreakLinePointMax(row.limit);
    for (DrawPoint const& point : row.points) line.AddPosToBreakLine(Normalised(point));
    line.SetBreakLineIsClosed(row.closed);
    line.SetBreakShowArrow(row.arrows);
    // The pointer has to be in place before painting, since the open line's band runs to it; the
    // closed rows keep the same pointer to show that the band is gone.
    snap.setPointer({300, 300});
    show(line);
    for (DrawPoint const& point : row.lit)
      EXPECT_TRUE(colorNear(point.x, point.y, kShape)) << point.x << ", " << point.y;
    for (DrawPoint const& point : row.dark)
      EXPECT_FALSE(colorNear(point.x, point.y, kShape)) << point.x << ", " << point.y;
    if (row.label) {
      expectText("AB", {150, 133, 182, 165}, kShape);
    } else {
      // Reached by the open line and by the one-point cross, which has no label even though it is
      // marked closed.
      EXPECT_FALSE(anyIn({150, 133, 182, 165}, kShape));
    }
  }
}

// A selected count line from (100, 200) to (300, 200) showing its mark, its count tick at x 250.
class CountLinePixelTest : public SnapLinePixelTest {
 protected:
  static CSnapLine CountLine(unsigned arrowType) {
    CSnapLine line = LineBetween(1, SNAP_LINE_SEPARATE_COUNT, {100, 200}, {300, 200});
    line.SetArrowType(arrowType);
    line.SetLineState(true);
    line.SetShowPDCMark(true);
    // A normalised distance from the start: 100 / 400 + 0.375 = 0.625, and 0.625 of 400 pixels is
    // x 250.
    line.SetCountWidth(0.375f);
    return line;
  }
};

TEST_F(CountLinePixelTest, ASelectedCountLineShowsItsDiscsTickAndArrowAndNoParallelLinesBeforeData) {
  show(CountLine(0));
  EXPECT_TRUE(colorNear(150, 200, kAmber)) << "the line";
  // Three pixels above the line's own row, so that the disc and not the line stroke has to colour
  // it.
  EXPECT_EQ(window(100, 197), kAmber) << "the start's disc";
  EXPECT_EQ(window(300, 197), kAmber) << "the end's disc";
  EXPECT_TRUE(colorNear(250, 160, kGreen)) << "the count tick";
  EXPECT_TRUE(anyIn({253, 196, 255, 204}, kGreen)) << "the tick's disc, right of its middle";
  EXPECT_TRUE(colorNear(200, 190, kAmber)) << "the direction arrow, up from the middle";
  // No counting values have been set in this test, so no parallel line may appear even though the
  // line is selected and shows its mark.
  EXPECT_EQ(countOf(kCyan), 0);
}

TEST_F(CountLinePixelTest, TheFirstGroupOfParallelLinesLiesAwayFromTheArrowFromTheLinesLeftEnd) {
  const struct {
    unsigned arrowType;
    int arrowY;     // the direction arrow's shaft at x 200
    int direction;  // where the parallel lines lie: +1 below, -1 above
  } rows[] = {{0, 190, 1}, {1, 210, -1}};
  // 200 thousandths are 0.2 of the layer, which is 80 pixels. Setting it once is enough for both
  // rows.
  SetParallelLengths(snap, 200);
  for (auto const& row : rows) {
    SCOPED_TRACE(row.arrowType);
    show(CountLine(row.arrowType));
    EXPECT_TRUE(colorNear(200, row.arrowY, kAmber));
    // Eight lines 6 pixels apart (0.015 of the layer), 80 long (0.2), from x 100.
    for (int k = 1; k <= 8; ++k) {
      EXPECT_TRUE(colorNear(140, 200 + row.direction * 6 * k, kCyan)) << k;
    }
    // Both regions begin 4 pixels from the line at y 200, inside the first parallel line's
    // distance of 6. If the cyan in this region equals all the cyan on the layer, none lies on the
    // other side.
    const Region away = row.direction > 0 ? Region{0, 204, 399, 399} : Region{0, 0, 399, 196};
    EXPECT_EQ(countIn(away, kCyan), countOf(kCyan)) << "none on the arrow's side";
    EXPECT_FALSE(anyIn({0, 0, 98, 399}, kCyan));
    EXPECT_TRUE(anyIn({99, 0, 101, 399}, kCyan));
    // The lines start at x 100 and are 80 long, so they end at 180; starting the search at 183
    // leaves room for the stroke's edge.
    EXPECT_FALSE(anyIn({183, 0, 399, 399}, kCyan));
  }
}

TEST_F(CountLinePixelTest, ACountLineWithoutLengthHasNoParallelLines) {
  SetParallelLengths(snap, 200);
  CSnapLine line = CountLine(0);
  // With both ends equal the line has no direction to run parallel to, while its values are still
  // set, so only the missing length can keep the cyan away.
  line.SetLineEndPos(line.GetSnapLineStartPos());
  show(line);
  EXPECT_EQ(countOf(kCyan), 0);
  EXPECT_GT(countOf(kAmber), 0) << "its discs";
}

TEST_F(CountLinePixelTest, AShoulderSplitsTheLineAtItsTickAndAnArrowTypeOfAllBitsHasNoArrow) {
  const struct {
    char const* name;
    bool shoulder;
    unsigned arrowType;
    Pixel before;  // left of the tick
    Pixel after;
    bool arrow;
  } rows[] = {{"shoulder", true, 0, kRed, kShape, true},
              {"no shoulder", false, 7, kAmber, kAmber, true},
              {"no arrow", false, UINT_MAX, kAmber, kAmber, false}};
  for (auto const& row : rows) {
    SCOPED_TRACE(row.name);
    CSnapLine line = CountLine(row.arrowType);
    // Undoes the selection made by CountLine, so these rows show the colours of a line that is not
    // selected.
    line.SetLineState(false);
    line.SetSpShoulder(row.shoulder);
    show(line);
    EXPECT_TRUE(colorNear(150, 200, row.before));
    // The tick is at x 250, so 150 and 275 fall on either side of it. Only the shoulder row
    // expects two different colours.
    EXPECT_TRUE(colorNear(275, 200, row.after));
    EXPECT_EQ(anyIn({195, 180, 205, 195}, kAmber), row.arrow);
  }
}

// The base's direction chooses the side, but the result starts at the left or upper end either
// way. For (0.2, 0.5) to (0.6, 0.5) with distance 0.03 and length 0.1 it runs from (0.2, 0.53) to
// (0.3, 0.53); with the base reversed only y changes, to 0.47.
TEST(SnapParallelLineTest, ItRunsFromTheLeftOrUpperEndOnTheRightOfTheBase) {
  const struct {
    char const* name;
    _MX_SnapPoint from, to;
    _MX_SnapPoint start, end;
  } rows[] = {
      {"rightwards: below", {0.2f, 0.5f}, {0.6f, 0.5f}, {0.2f, 0.53f}, {0.3f, 0.53f}},
      {"leftwards: above", {0.6f, 0.5f}, {0.2f, 0.5f}, {0.2f, 0.47f}, {0.3f, 0.47f}},
      {"downwards: left", {0.5f, 0.2f}, {0.5f, 0.6f}, {0.47f, 0.2f}, {0.47f, 0.3f}},
      {"upwards: right", {0.5f, 0.6f}, {0.5f, 0.2f}, {0.53f, 0.2f}, {0.53f, 0.3f}},
  };
  for (auto const& row : rows) {
    SCOPED_TRACE(row.name);
    _MX_SnapPoint start{};
    _MX_SnapPoint end{};
    CDrawSnapManager_mac::DrawParallel(row.from, row.to, 0.03f, 0.1f, start, end);
    // Compared with a tolerance because sums such as 0.5 + 0.03 are not exact in float.
    EXPECT_NEAR(start.x, row.start.x, 1e-6);
    EXPECT_NEAR(start.y, row.start.y, 1e-6);
    EXPECT_NEAR(end.x, row.end.x, 1e-6);
    EXPECT_NEAR(end.y, row.end.y, 1e-6);
  }
}

}  // namespace
