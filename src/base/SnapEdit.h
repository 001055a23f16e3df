#pragma once

// Small rules and helpers of the snap manager's gestures: edit permissions, the range a dragged line
// keeps to, offsets between normalised points and the test for a layer without size.

#include <algorithm>

#include "SnapLine.h"

#include "DrawCoordinates.h"

namespace SnapEdit {

// Edit permissions of lines and shapes: free, moved only whole, locked (never picked).
constexpr int kEditFree = 0;
constexpr int kEditWholeOnly = 1;
constexpr int kEditLocked = 2;

// A locked line is never picked or moved; a line that moves only whole is not picked or moved by a point.
inline bool EditAllows(int edit, int hit) {
  return edit != kEditLocked && !(hit >= SNAP_HIT_START && edit == kEditWholeOnly);
}

// A dragged line keeps every coordinate within [0.00001, 0.99999], bounds included.
inline bool IsValidCoordinate(float value) { return value >= 0.00001f && value <= 0.99999f; }

inline bool IsValidPoint(_MX_SnapPoint const& p) { return IsValidCoordinate(p.x) && IsValidCoordinate(p.y); }

// A layer with a side of 0: the mouse operations do nothing on it.
inline bool HasZeroSide(unsigned width, unsigned height) { return width == 0 || height == 0; }

inline _MX_SnapPoint Offset(_MX_SnapPoint const& from, _MX_SnapPoint const& to) {
  return {to.x - from.x, to.y - from.y};
}

inline _MX_SnapPoint Moved(_MX_SnapPoint const& p, _MX_SnapPoint const& offset) {
  return {p.x + offset.x, p.y + offset.y};
}

// The point with each coordinate brought into [0, 1].
inline _MX_SnapPoint InsideLayer(_MX_SnapPoint const& p) {
  return {std::clamp(p.x, 0.0f, 1.0f), std::clamp(p.y, 0.0f, 1.0f)};
}

}  // namespace SnapEdit
