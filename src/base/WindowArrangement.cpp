#include "WindowArrangement.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "DrawCoordinates.h"
#include "InstanceLimits.h"

namespace WindowArrangement {

namespace {

using DrawCoordinates::TruncateToInt;

constexpr int kMaxGridSide = 8;

constexpr std::array<int, 20> kFullScreenFishWindowCounts = {1, 1, 1, 1, 3, 4, 4, 4, 9, 9,
                                                             9, 1, 1, 4, 9, 2, 2, 7, 2, 3};

// Fisheye modes whose windows the rules below treat apart.
constexpr int kModeTwoSideBySide = 15;
constexpr int kModeTwoOverStrip = 16;
constexpr int kModeFullScreenTwoSideBySide = 18;
constexpr int kModeFullScreenHalfAndQuarters = 19;

int Saturate(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

// One fisheye window: a cell of the area's division, its column and row, the margins that centre
// the division, and how many cells the window spans.
struct FishCell {
  long long cellWidth;
  long long cellHeight;
  long long column = 0;
  long long row = 0;
  long long marginX = 0;
  long long marginY = 0;
  long long spanX = 1;
  long long spanY = 1;
};

WindowFrame FrameOf(FishCell const& cell, long long areaHeight) {
  const long long width = cell.cellWidth * cell.spanX;
  const long long height = cell.cellHeight * cell.spanY;
  return {Saturate(cell.column * cell.cellWidth + cell.marginX),
          Saturate(areaHeight - cell.marginY - cell.row * cell.cellHeight - height), Saturate(width), Saturate(height)};
}

FishCell TwoWindowCell(long long w, long long h, int mode, int index, bool sideBySide) {
  const long long second = index == 0 ? 0 : 1;
  if (mode == kModeTwoOverStrip) {
    // The upper two thirds over the lowest third.
    return {.cellWidth = w, .cellHeight = h / 3, .row = second * 2, .marginY = (h % 3) / 2, .spanY = 2 - second};
  }
  if (sideBySide) {
    return {.cellWidth = w / 2, .cellHeight = h, .column = second};
  }
  return {.cellWidth = w, .cellHeight = h / 2, .row = second};
}

FishCell ThreeWindowCell(long long w, long long h, int index, bool halfAndQuarters) {
  const long long lower = index == 1 ? 0 : 1;
  if (halfAndQuarters) {
    // The left half at full height, the right half's upper and lower quarter.
    return index == 0 ? FishCell{.cellWidth = w / 2, .cellHeight = h}
                      : FishCell{.cellWidth = w / 2, .cellHeight = h / 2, .column = 1, .row = lower};
  }
  // The upper half over the lower half's two quarters.
  return index == 0 ? FishCell{.cellWidth = w, .cellHeight = h / 2}
                    : FishCell{.cellWidth = w / 2, .cellHeight = h / 2, .column = lower, .row = 1};
}

// Thirds of both sides, centred; in the seven-window layout window 6 spans the bottom row.
FishCell ThirdsCell(long long w, long long h, int index, bool bottomRowWindow) {
  FishCell cell{.cellWidth = w / 3, .cellHeight = h / 3, .marginX = (w % 3) / 2, .marginY = (h % 3) / 2};
  if (bottomRowWindow) {
    cell.row = 2;
    cell.spanX = 3;
  } else {
    cell.column = index % 3;
    cell.row = index / 3;
  }
  return cell;
}

FishCell FishWindowCell(long long w, long long h, int windowCount, int mode, int index, bool fullScreen) {
  switch (windowCount) {
    case 2:
      return TwoWindowCell(w, h, mode, index,
                           mode == kModeTwoSideBySide || (fullScreen && mode == kModeFullScreenTwoSideBySide));
    case 3:
      return ThreeWindowCell(w, h, index, fullScreen && mode == kModeFullScreenHalfAndQuarters);
    case 4:
      return {.cellWidth = w / 2, .cellHeight = h / 2, .column = index % 2, .row = index / 2};
    case 7:
      return ThirdsCell(w, h, index, index >= 6);
    case 9:
      return ThirdsCell(w, h, index, false);
    default:
      // One window fills the area; later positions lie one area height below each other.
      return {.cellWidth = w, .cellHeight = h, .row = index};
  }
}

WindowFrame FishFrame(int areaWidth, int areaHeight, int windowCount, int mode, int index, bool fullScreen) {
  const long long w = areaWidth;
  const long long h = areaHeight;
  return FrameOf(FishWindowCell(w, h, windowCount, mode, index, fullScreen), h);
}

// One axis divided into equal cells of at least one point, the remainder split between both sides.
struct Axis {
  int cell;
  int margin;
};

Axis DivideAxis(double length, int cells) {
  const int cell = std::max(1, TruncateToInt(length / cells));
  return {cell, TruncateToInt((length - static_cast<double>(cells) * cell) / 2)};
}

// The start of a run of cells and its length, without int overflow for huge areas.
int CellStart(Axis const& axis, int position) {
  return TruncateToInt(static_cast<double>(position) * axis.cell + axis.margin);
}

WindowFrame CellsFrame(Axis const& columns, Axis const& rows, int column, int row, int spanX, int spanY) {
  return {CellStart(columns, column), CellStart(rows, row), Saturate(static_cast<long long>(columns.cell) * spanX),
          Saturate(static_cast<long long>(rows.cell) * spanY)};
}

// Six or eight views: view 0 spans k - 1 cells each way at the top left (k = half the count), the
// next k - 1 views take the right column from the top down and the last k the bottom row from the
// left.
WindowFrame LargeCellFrame(double areaWidth, double areaHeight, int k, int index) {
  const Axis columns = DivideAxis(areaWidth, k);
  const Axis rows = DivideAxis(areaHeight, k);
  if (index == 0) {
    return CellsFrame(columns, rows, 0, 1, k - 1, k - 1);
  }
  if (index < k) {
    return CellsFrame(columns, rows, k - 1, k - index, 1, 1);
  }
  return CellsFrame(columns, rows, index % k, 0, 1, 1);
}

bool IsFishCount(int viewCount) { return viewCount == 2 || viewCount == 3 || viewCount == 5 || viewCount == 7; }

bool IsLargeCellCount(int viewCount) { return viewCount == 6 || viewCount == 8; }

}  // namespace

WindowFrame FishSubWindowFrame(int areaWidth, int areaHeight, int windowCount, int mode, int index) {
  return FishFrame(areaWidth, areaHeight, windowCount, mode, index, false);
}

WindowFrame FullScreenFishWindowFrame(int areaWidth, int areaHeight, int windowCount, int mode, int index) {
  return FishFrame(areaWidth, areaHeight, windowCount, mode, index, true);
}

int FullScreenFishWindowCount(int mode) {
  return mode >= 0 && static_cast<std::size_t>(mode) < kFullScreenFishWindowCounts.size()
             ? kFullScreenFishWindowCounts[static_cast<std::size_t>(mode)]
             : 0;
}

WindowFrame SquareGridFrame(double areaWidth, double areaHeight, int n, int index) {
  if (n < 1) {
    return {};
  }
  const Axis columns = DivideAxis(areaWidth, n);
  const Axis rows = DivideAxis(areaHeight, n);
  return CellsFrame(columns, rows, index % n, n - 1 - index / n, 1, 1);
}

std::vector<std::optional<WindowFrame>> FullScreenFrames(double areaWidth, double areaHeight, int viewCount, int mode) {
  const int count = std::clamp(viewCount, 0, static_cast<int>(kViewCount));
  std::vector<std::optional<WindowFrame>> frames(static_cast<std::size_t>(count));
  if (IsFishCount(count)) {
    const int width = TruncateToInt(areaWidth);
    const int height = TruncateToInt(areaHeight);
    const int windows = FullScreenFishWindowCount(mode);
    for (int index = 0; index < std::min(windows, count); ++index) {
      frames[static_cast<std::size_t>(index)] = FullScreenFishWindowFrame(width, height, windows, mode, index);
    }
  } else if (IsLargeCellCount(count)) {
    for (int index = 0; index < count; ++index) {
      frames[static_cast<std::size_t>(index)] = LargeCellFrame(areaWidth, areaHeight, count / 2, index);
    }
  } else {
    const int n = static_cast<int>(std::sqrt(count));
    for (int index = 0; n >= 1 && n <= kMaxGridSide && index < n * n; ++index) {
      frames[static_cast<std::size_t>(index)] = SquareGridFrame(areaWidth, areaHeight, n, index);
    }
  }
  return frames;
}

}  // namespace WindowArrangement
