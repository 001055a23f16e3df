#pragma once

// Frames of the layout tables: the cells of a regular grid, and frames one after the other.

#include <initializer_list>
#include <vector>

namespace grid_frames {

// The cells of `columns` by `rows` cells of one size, row by row from the top, the bottom row at
// `bottom`, each made by `cell(x, y, width, height)`.
template <typename Cell>
auto Grid(Cell cell, int columns, int rows, int width, int height, int left, int bottom) {
  std::vector<decltype(cell(0, 0, 0, 0))> cells;
  for (int row = rows - 1; row >= 0; --row) {
    for (int column = 0; column < columns; ++column) {
      cells.push_back(cell(left + column * width, bottom + row * height, width, height));
    }
  }
  return cells;
}

template <typename Frame>
std::vector<Frame> Join(std::initializer_list<std::vector<Frame>> parts) {
  std::vector<Frame> frames;
  for (std::vector<Frame> const& part : parts) {
    frames.insert(frames.end(), part.begin(), part.end());
  }
  return frames;
}

}  // namespace grid_frames
