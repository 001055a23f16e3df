#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

#include "WindowArrangement.h"

// Exact frames of the layouts: the instance's fisheye windows, the full-screen window's grid,
// large-cell and fisheye arrangements by view count and mode.

static void PrintTo(WindowFrame const& frame, std::ostream* out) {
  *out << "(" << frame.x << ", " << frame.y << ", " << frame.width << ", " << frame.height << ")";
}

namespace {

using namespace WindowArrangement;

using Frames = std::vector<std::optional<WindowFrame>>;

// The instance's fisheye frames of windows 0, 1, ... of one mode.
struct FishCase {
  char const* name;
  int width;
  int height;
  int windowCount;
  int mode;
  std::vector<WindowFrame> frames;
};

std::vector<WindowFrame> FishFrames(FishCase const& c, WindowFrame (*rule)(int, int, int, int, int)) {
  std::vector<WindowFrame> frames;
  for (int index = 0; index < static_cast<int>(c.frames.size()); ++index) {
    frames.push_back(rule(c.width, c.height, c.windowCount, c.mode, index));
  }
  return frames;
}

TEST(WindowArrangementTest, InstanceFisheyeWindowsByCountAndMode) {
  // clang-format off
  const std::vector<FishCase> cases = {
      {"mode 4: a half over two quarters", 800, 600, 3, 4, {{0, 300, 800, 300}, {0, 0, 400, 300}, {400, 0, 400, 300}}},
      {"mode 17: six thirds over a strip, centred", 1001, 701, 7, 17, {{1, 467, 333, 233}, {334, 467, 333, 233}, {667, 467, 333, 233}, {1, 234, 333, 233}, {334, 234, 333, 233}, {667, 234, 333, 233}, {1, 1, 999, 233}}},
      {"mode 16: two thirds over one", 800, 601, 2, 16, {{0, 201, 800, 400}, {0, 1, 800, 200}}},
      {"mode 16: two spare rows, one above and one below", 800, 602, 2, 16, {{0, 201, 800, 400}, {0, 1, 800, 200}}},
      {"mode 15: side by side, the odd column left empty", 801, 600, 2, 15, {{0, 0, 400, 600}, {400, 0, 400, 600}}},
      {"two windows in another mode: stacked halves", 800, 601, 2, 18, {{0, 301, 800, 300}, {0, 1, 800, 300}}},
      {"mode 19 is not the instance's: three as mode 4", 800, 600, 3, 19, {{0, 300, 800, 300}, {0, 0, 400, 300}, {400, 0, 400, 300}}},
      {"mode 7: quarters, the hidden main view below them", 800, 600, 4, 7, {{0, 300, 400, 300}, {400, 300, 400, 300}, {0, 0, 400, 300}, {400, 0, 400, 300}, {0, -300, 400, 300}}},
      {"mode 10: nine thirds, the main view below them", 900, 901, 9, 10, {{0, 601, 300, 300}, {300, 601, 300, 300}, {600, 601, 300, 300}, {0, 301, 300, 300}, {300, 301, 300, 300}, {600, 301, 300, 300}, {0, 1, 300, 300}, {300, 1, 300, 300}, {600, 1, 300, 300}, {0, -299, 300, 300}}},
      {"mode 2: one window, the main view one area below", 640, 480, 1, 2, {{0, 0, 640, 480}, {0, -480, 640, 480}}},
      {"no area", 0, 0, 4, 6, {{0, 0, 0, 0}, {0, 0, 0, 0}}},
  };
  // clang-format on
  for (FishCase const& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FishFrames(c, FishSubWindowFrame), c.frames);
  }
}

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
  char const* name;
  double width;
  double height;
  int viewCount;
  int mode;
  Frames frames;
};

const std::optional<WindowFrame> kLeftOut;

TEST(WindowArrangementTest, FullScreenArrangementsByViewCount) {
  // clang-format off
  const std::vector<FullScreenCase> cases = {
      {"one view in a fisheye mode: the whole screen", 1920, 1080, 1, 9, {WindowFrame{0, 0, 1920, 1080}}},
      {"four views in a fisheye mode: the square grid", 1000, 600, 4, 5, {WindowFrame{0, 300, 500, 300}, WindowFrame{500, 300, 500, 300}, WindowFrame{0, 0, 500, 300}, WindowFrame{500, 0, 500, 300}}},
      {"nine views 1921 wide: no margin", 1921, 1080, 9, -1, {WindowFrame{0, 720, 640, 360}, WindowFrame{640, 720, 640, 360}, WindowFrame{1280, 720, 640, 360}, WindowFrame{0, 360, 640, 360}, WindowFrame{640, 360, 640, 360}, WindowFrame{1280, 360, 640, 360}, WindowFrame{0, 0, 640, 360}, WindowFrame{640, 0, 640, 360}, WindowFrame{1280, 0, 640, 360}}},
      {"nine views 1922 wide: a margin of 1", 1922, 1081, 9, 8, {WindowFrame{1, 720, 640, 360}, WindowFrame{641, 720, 640, 360}, WindowFrame{1281, 720, 640, 360}, WindowFrame{1, 360, 640, 360}, WindowFrame{641, 360, 640, 360}, WindowFrame{1281, 360, 640, 360}, WindowFrame{1, 0, 640, 360}, WindowFrame{641, 0, 640, 360}, WindowFrame{1281, 0, 640, 360}}},
      {"ten views: a 3 x 3 grid, the tenth left out", 900, 900, 10, -1, {WindowFrame{0, 600, 300, 300}, WindowFrame{300, 600, 300, 300}, WindowFrame{600, 600, 300, 300}, WindowFrame{0, 300, 300, 300}, WindowFrame{300, 300, 300, 300}, WindowFrame{600, 300, 300, 300}, WindowFrame{0, 0, 300, 300}, WindowFrame{300, 0, 300, 300}, WindowFrame{600, 0, 300, 300}, kLeftOut}},
      {"six views: 2 x 2 at the top left, the right column, the bottom row", 901, 600, 6, -1, {WindowFrame{0, 200, 600, 400}, WindowFrame{600, 400, 300, 200}, WindowFrame{600, 200, 300, 200}, WindowFrame{0, 0, 300, 200}, WindowFrame{300, 0, 300, 200}, WindowFrame{600, 0, 300, 200}}},
      {"eight views: 3 x 3 at the top left", 800, 802, 8, 9, {WindowFrame{0, 201, 600, 600}, WindowFrame{600, 601, 200, 200}, WindowFrame{600, 401, 200, 200}, WindowFrame{600, 201, 200, 200}, WindowFrame{0, 1, 200, 200}, WindowFrame{200, 1, 200, 200}, WindowFrame{400, 1, 200, 200}, WindowFrame{600, 1, 200, 200}}},
      {"two views in mode 18", 801, 600, 2, 18, {WindowFrame{0, 0, 400, 600}, WindowFrame{400, 0, 400, 600}}},
      {"two views in mode 16", 800, 601, 2, 16, {WindowFrame{0, 201, 800, 400}, WindowFrame{0, 1, 800, 200}}},
      {"two views in a mode of one window", 800, 600, 2, 0, {WindowFrame{0, 0, 800, 600}, kLeftOut}},
      {"two views in a mode of four: the top quarters", 800, 600, 2, 5, {WindowFrame{0, 300, 400, 300}, WindowFrame{400, 300, 400, 300}}},
      {"three views in mode 19", 800, 600, 3, 19, {WindowFrame{0, 0, 400, 600}, WindowFrame{400, 300, 400, 300}, WindowFrame{400, 0, 400, 300}}},
      {"three views in mode 4", 800, 600, 3, 4, {WindowFrame{0, 300, 800, 300}, WindowFrame{0, 0, 400, 300}, WindowFrame{400, 0, 400, 300}}},
      {"five views in a mode of four: the fifth left out", 800, 600, 5, 13, {WindowFrame{0, 300, 400, 300}, WindowFrame{400, 300, 400, 300}, WindowFrame{0, 0, 400, 300}, WindowFrame{400, 0, 400, 300}, kLeftOut}},
      {"five views in a mode of nine: thirds", 900, 600, 5, 14, {WindowFrame{0, 400, 300, 200}, WindowFrame{300, 400, 300, 200}, WindowFrame{600, 400, 300, 200}, WindowFrame{0, 200, 300, 200}, WindowFrame{300, 200, 300, 200}}},
      {"seven views in mode 17, 1922 wide", 1922, 1080, 7, 17, {WindowFrame{1, 720, 640, 360}, WindowFrame{641, 720, 640, 360}, WindowFrame{1281, 720, 640, 360}, WindowFrame{1, 360, 640, 360}, WindowFrame{641, 360, 640, 360}, WindowFrame{1281, 360, 640, 360}, WindowFrame{1, 0, 1920, 360}}},
      {"two views without a mode", 800, 600, 2, -1, {kLeftOut, kLeftOut}},
      {"three views without a mode", 800, 600, 3, -1, {kLeftOut, kLeftOut, kLeftOut}},
      {"seven views in a mode past the table", 800, 600, 7, 20, Frames(7)},
      {"no views", 800, 600, 0, 0, {}},
      {"no screen: cells of one point", 0, 0, 4, -1, {WindowFrame{-1, 0, 1, 1}, WindowFrame{0, 0, 1, 1}, WindowFrame{-1, -1, 1, 1}, WindowFrame{0, -1, 1, 1}}},
  };
  // clang-format on
  for (FullScreenCase const& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FullScreenFrames(c.width, c.height, c.viewCount, c.mode), c.frames);
  }
}

TEST(WindowArrangementTest, FullScreenGridOfSixtyFourAndNoMore) {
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
  EXPECT_EQ(SquareGridFrame(100, 100, 8, 0), (WindowFrame{2, 86, 12, 12}));
  EXPECT_EQ(SquareGridFrame(5, 5, 8, 0), (WindowFrame{-1, 6, 1, 1})) << "wider than the area";
  EXPECT_EQ(SquareGridFrame(800, 600, 0, 0), (WindowFrame{}));
}

}  // namespace
