/*
 * Computes window frames for given area sizes, view counts and fisheye modes and compares them
 * with exact integer rectangles whose y grows upwards from the bottom edge. FishFrames queries one
 * window at a time, for both the instance's rule and the full-screen rule, while FullScreenFrames
 * returns a whole list in which a view without a place is an empty entry. Odd sizes are used on
 * purpose, since the place of leftover rows and columns differs between layouts.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <ostream>
#include <vector>

#include "WindowArrangement.h"
#include "base/GridFrames.h"

// Exact frames of the layouts: the instance's fisheye windows, the full-screen window's grid,
// large-cell and fisheye arrangements by view count and mode.

static void PrintTo(WindowFrame const& frame, std::ostream* out) {
  *out << "(" << frame.x << ", " << frame.y << ", " << frame.width << ", " << frame.height << ")";
}

namespace {

using namespace WindowArrangement;

using Frames = std::vector<std::optional<WindowFrame>>;

// A plain function, so that the shared grid helper can be given a way to build this test's frame
// type.
WindowFrame Cell(int x, int y, int width, int height) { return {x, y, width, height}; }
// left and bottom place the lower left corner of the whole block, so a grid can sit above a strip
// or beside a larger cell.
std::vector<WindowFrame> Grid(int columns, int rows, int width, int height, int left = 0, int bottom = 0) {
  return grid_frames::Grid(Cell, columns, rows, width, height, left, bottom);
}
using grid_frames::Join;

// The instance's fisheye frames of windows 0, 1, ... of one mode.
struct FishCase {
  // The number of expected frames decides how many windows are queried, and it can exceed
  // windowCount.
  char const* name;
  int width;
  int height;
  int windowCount;
  int mode;
  std::vector<WindowFrame> frames;
};

std::vector<WindowFrame> FishFrames(FishCase const& c, WindowFrame (*rule)(int, int, int, int, int)) {
  std::vector<WindowFrame> frames;
  // Asking beyond windowCount is intended: mode 7 has four windows, and index 4 yields the main
  // view placed below the area.
  for (int index = 0; index < static_cast<int>(c.frames.size()); ++index) {
    frames.push_back(rule(c.width, c.height, c.windowCount, c.mode, index));
  }
  return frames;
}

// Cell sizes are whole divisions, and the remainder becomes a margin. In mode 17, 1001 x 701 gives
// cells of 333 x 233 with 2 left over each way, so the block starts at (1, 1) and the upper rows
// at 1 + 233 = 234. A single spare row goes below, as with 601 in mode 16, but a single spare
// column stays on the right. The main view lies one cell under the grid: in mode 10 at 1 - 300 =
// -299.
TEST(WindowArrangementTest, InstanceFisheyeWindowsByCountAndMode) {
  // clang-format off
  const std::vector<FishCase> cases = {
      {"mode 4: a half over two quarters", 800, 600, 3, 4, {{0, 300, 800, 300}, {0, 0, 400, 300}, {400, 0, 400, 300}}},
      {"mode 17: six thirds over a strip, centred", 1001, 701, 7, 17, Join({Grid(3, 2, 333, 233, 1, 234), {{1, 1, 999, 233}}})},
      {"mode 16: two thirds over one", 800, 601, 2, 16, {{0, 201, 800, 400}, {0, 1, 800, 200}}},
      {"mode 16: two spare rows, one above and one below", 800, 602, 2, 16, {{0, 201, 800, 400}, {0, 1, 800, 200}}},
      {"mode 15: side by side, the odd column left empty", 801, 600, 2, 15, {{0, 0, 400, 600}, {400, 0, 400, 600}}},
      {"two windows in another mode: stacked halves", 800, 601, 2, 18, {{0, 301, 800, 300}, {0, 1, 800, 300}}},
      {"mode 19 is not the instance's: three as mode 4", 800, 600, 3, 19, {{0, 300, 800, 300}, {0, 0, 400, 300}, {400, 0, 400, 300}}},
      {"mode 7: quarters, the hidden main view below them", 800, 600, 4, 7, Join({Grid(2, 2, 400, 300), {{0, -300, 400, 300}}})},
      {"mode 10: nine thirds, the main view below them", 900, 901, 9, 10, Join({Grid(3, 3, 300, 300, 0, 1), {{0, -299, 300, 300}}})},
      {"mode 2: one window, the main view one area below", 640, 480, 1, 2, {{0, 0, 640, 480}, {0, -480, 640, 480}}},
      {"no area", 0, 0, 4, 6, {{0, 0, 0, 0}, {0, 0, 0, 0}}},
  };
  // clang-format on
  for (FishCase const& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FishFrames(c, FishSubWindowFrame), c.frames);
  }
}

// Mode 18 puts two windows side by side here but stacks them in the instance's rule, and mode 19
// has its own layout here. Its left half takes the full height of 601, while the quarters are 300
// high and leave the spare row beneath them.
TEST(WindowArrangementTest, FullScreenFisheyeWindowsDifferOnlyInTheirOwnModes) {
  // clang-format off
  const std::vector<FishCase> cases = {
      {"mode 18: side by side", 801, 600, 2, 18, {{0, 0, 400, 600}, {400, 0, 400, 600}}},
      {"mode 15: side by side", 801, 600, 2, 15, {{0, 0, 400, 600}, {400, 0, 400, 600}}},
      {"mode 16: two thirds over one", 800, 601, 2, 16, {{0, 201, 800, 400}, {0, 1, 800, 200}}},
      {"mode 16: two spare rows, one above and one below", 800, 602, 2, 16, {{0, 201, 800, 400}, {0, 1, 800, 200}}},
      {"another mode: stacked halves", 800, 601, 2, 5, {{0, 301, 800, 300}, {0, 1, 800, 300}}},
      {"mode 19: a left half and two right quarters", 801, 601, 3, 19, {{0, 0, 400, 601}, {400, 301, 400, 300}, {400, 1, 400, 300}}},
      {"three in another mode: a half over two quarters", 800, 600, 3, 4, {{0, 300, 800, 300}, {0, 0, 400, 300}, {400, 0, 400, 300}}},
  };
  // clang-format on
  for (FishCase const& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FishFrames(c, FullScreenFishWindowFrame), c.frames);
  }
}

TEST(WindowArrangementTest, FullScreenFisheyeCountsByMode) {
  // The position in the list is the mode, so the order matters: mode 4 has 3 windows and mode 17
  // has 7. Modes outside 0 to 19 count as 0, which is why the arrangements below place nothing for
  // mode 20.
  const std::vector<int> counts = {1, 1, 1, 1, 3, 4, 4, 4, 9, 9, 9, 1, 1, 4, 9, 2, 2, 7, 2, 3};
  for (int mode = 0; mode < static_cast<int>(counts.size()); ++mode) {
    EXPECT_EQ(FullScreenFishWindowCount(mode), counts[static_cast<std::size_t>(mode)]) << mode;
  }
  for (int mode : {-1, 20, 100}) {
    EXPECT_EQ(FullScreenFishWindowCount(mode), 0) << mode;
  }
}

// The full-screen frames of a number of views in one mode.
struct FullScreenCase {
  // The frames list has one entry per view in order, and an empty entry stands for a view that
  // gets no window.
  char const* name;
  double width;
  double height;
  int viewCount;
  int mode;
  Frames frames;
};

// The frames placed, then `leftOut` views left out.
Frames Placed(std::vector<WindowFrame> const& frames, std::size_t leftOut = 0) {
  Frames placed(frames.begin(), frames.end());
  // Growing the list appends empty optionals, which stand for the views left out at the end.
  placed.resize(frames.size() + leftOut);
  return placed;
}

// One, four, six, eight, nine and ten views get their layout from the count even when a fisheye
// mode is given, while two, three, five and seven depend on the mode. Six views on 901 x 600 use
// cells of 300 x 200: one double-size cell, two on its right and three below. A mode with fewer
// windows than views leaves the rest empty, and one with more fills its first cells. In the square
// grid a spare row stays at the top, as with 1081, unlike the fisheye layouts.
TEST(WindowArrangementTest, FullScreenArrangementsByViewCount) {
  // clang-format off
  const std::vector<FullScreenCase> cases = {
      {"one view in a fisheye mode: the whole screen", 1920, 1080, 1, 9, Placed({{0, 0, 1920, 1080}})},
      {"four views in a fisheye mode: the square grid", 1000, 600, 4, 5, Placed(Grid(2, 2, 500, 300))},
      {"nine views 1921 wide: no margin", 1921, 1080, 9, -1, Placed(Grid(3, 3, 640, 360))},
      {"nine views 1922 wide: a margin of 1", 1922, 1081, 9, 8, Placed(Grid(3, 3, 640, 360, 1))},
      {"ten views: a 3 x 3 grid, the tenth left out", 900, 900, 10, -1, Placed(Grid(3, 3, 300, 300), 1)},
      {"six views: 2 x 2 at the top left, the right column, the bottom row", 901, 600, 6, -1, Placed(Join({{{0, 200, 600, 400}}, Grid(1, 2, 300, 200, 600, 200), Grid(3, 1, 300, 200)}))},
      {"eight views: 3 x 3 at the top left", 800, 802, 8, 9, Placed(Join({{{0, 201, 600, 600}}, Grid(1, 3, 200, 200, 600, 201), Grid(4, 1, 200, 200, 0, 1)}))},
      {"two views in mode 18", 801, 600, 2, 18, Placed({{0, 0, 400, 600}, {400, 0, 400, 600}})},
      {"two views in mode 16", 800, 601, 2, 16, Placed({{0, 201, 800, 400}, {0, 1, 800, 200}})},
      {"two views in a mode of one window", 800, 600, 2, 0, Placed({{0, 0, 800, 600}}, 1)},
      {"two views in a mode of four: the top quarters", 800, 600, 2, 5, Placed(Grid(2, 1, 400, 300, 0, 300))},
      {"three views in mode 19", 800, 600, 3, 19, Placed({{0, 0, 400, 600}, {400, 300, 400, 300}, {400, 0, 400, 300}})},
      {"three views in mode 4", 800, 600, 3, 4, Placed({{0, 300, 800, 300}, {0, 0, 400, 300}, {400, 0, 400, 300}})},
      {"five views in a mode of four: the fifth left out", 800, 600, 5, 13, Placed(Grid(2, 2, 400, 300), 1)},
      {"five views in a mode of nine: thirds", 900, 600, 5, 14, Placed(Join({Grid(3, 1, 300, 200, 0, 400), Grid(2, 1, 300, 200, 0, 200)}))},
      {"seven views in mode 17, 1922 wide", 1922, 1080, 7, 17, Placed(Join({Grid(3, 2, 640, 360, 1, 360), {{1, 0, 1920, 360}}}))},
      {"two views without a mode", 800, 600, 2, -1, Placed({}, 2)},
      {"three views without a mode", 800, 600, 3, -1, Placed({}, 3)},
      {"seven views in a mode past the table", 800, 600, 7, 20, Placed({}, 7)},
      {"no views", 800, 600, 0, 0, {}},
      {"no screen: cells of one point", 0, 0, 4, -1, Placed({{-1, 0, 1, 1}, {0, 0, 1, 1}, {-1, -1, 1, 1}, {0, -1, 1, 1}})},
  };
  // clang-format on
  for (FullScreenCase const& c : cases) {
    SCOPED_TRACE(c.name);
    // The list length is compared too, so a view left out must still appear as an empty entry.
    EXPECT_EQ(FullScreenFrames(c.width, c.height, c.viewCount, c.mode), c.frames);
  }
}

TEST(WindowArrangementTest, FullScreenGridOfSixtyFourAndNoMore) {
  // Past 64 views the list itself stops at 64 entries, unlike the ten-view case, where the view
  // left out keeps an empty one. An 8 x 8 grid on 800 points has cells of 100, running from the
  // top left to the bottom right.
  for (int viewCount : {64, 65, 80}) {
    SCOPED_TRACE(viewCount);
    const Frames frames = FullScreenFrames(800, 800, viewCount, -1);
    ASSERT_EQ(frames.size(), 64u);
    EXPECT_EQ(frames.front(), (WindowFrame{0, 700, 100, 100}));
    EXPECT_EQ(frames.back(), (WindowFrame{700, 0, 100, 100}));
  }
}

TEST(WindowArrangementTest, SquareGridCentresItsCells) {
  EXPECT_EQ(SquareGridFrame(1000, 600, 3, 0), (WindowFrame{0, 400, 333, 200}));
  EXPECT_EQ(SquareGridFrame(1000, 600, 3, 8), (WindowFrame{666, 0, 333, 200}));
  // 100 / 8 gives cells of 12 with 4 left over, so the margin is 2 and the top row starts at 2 + 7
  // x 12 = 86.
  EXPECT_EQ(SquareGridFrame(100, 100, 8, 0), (WindowFrame{2, 86, 12, 12}));
  // Cells are at least 1 wide, so eight of them overrun 5 by 3; half of that, cut towards zero,
  // shifts the grid to -1, and the top row lands at -1 + 7 = 6.
  EXPECT_EQ(SquareGridFrame(5, 5, 8, 0), (WindowFrame{-1, 6, 1, 1})) << "wider than the area";
  // A grid without columns gives an empty frame instead of dividing by zero.
  EXPECT_EQ(SquareGridFrame(800, 600, 0, 0), (WindowFrame{}));
}

}  // namespace
