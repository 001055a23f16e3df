#pragma once

#include <cstddef>

// The coordinate records that the overlay managers share, and the conversions between window
// pixels of a play layer and the normalised coordinates of the snap shapes.
//
// Window coordinates are pixels of the play layer with the origin at the top left and y growing
// downwards. Normalised coordinates run from 0 at the left or top edge to 1 at the right or bottom
// edge. Every conversion computes in single precision (the values the page sees depend on it) and
// turns a float into an int by truncating toward zero with saturation: a non-finite value gives 0
// and a value beyond the int range gives the nearest end of it.

// A point of a play layer in window pixels.
struct DrawPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(DrawPoint const&, DrawPoint const&) = default;
};

// A rectangle in window pixels (some managers keep their own units in it).
struct DrawRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend bool operator==(DrawRect const&, DrawRect const&) = default;
};

// The snap-shape records, laid out like the media engine's records of the same names: plain values.
struct _MX_SnapPoint {
  float x;
  float y;
};

struct _MX_SnapLinePos {
  _MX_SnapPoint start;
  _MX_SnapPoint end;
};

// Each part 0 to 255.
struct MX_SnapColor {
  int r;
  int g;
  int b;
};

namespace DrawCoordinates {

// Truncates toward zero; NaN and infinities give 0, finite values beyond the int range clamp.
int TruncateToInt(double value);

// point ÷ size per axis, unclamped: a point outside the layer gives values below 0 or above 1.
// A layer with a side of 0 gives (0, 0).
_MX_SnapPoint WindowToSnapPoint(DrawPoint const& point, unsigned width, unsigned height);

// size × point per axis, truncated. A layer with a side of 0 gives (0, 0).
DrawPoint SnapPointToWindowPos(_MX_SnapPoint const& point, unsigned width, unsigned height);

// Euclidean distance of two normalised points, computed in single precision.
float SnapDistance(_MX_SnapPoint const& a, _MX_SnapPoint const& b);

// A snap-shape colour with each part outside 0..255 taken as 255.
MX_SnapColor ClampSnapColor(int r, int g, int b);

// A point limit of a shape whose array holds capacity points: a larger or negative limit is the capacity.
unsigned LimitPointCount(int maximum, unsigned capacity);

// Point index of a shape's array when it is one of the count held, else missing.
template <std::size_t Capacity>
_MX_SnapPoint HeldPoint(_MX_SnapPoint const (&points)[Capacity], int count, int index, _MX_SnapPoint missing) {
  return index < 0 || index >= count ? missing : points[index];
}

// Stores pos as point index of a shape's array when the index lies below the limit; otherwise nothing.
template <std::size_t Capacity>
void StorePoint(_MX_SnapPoint (&points)[Capacity], unsigned limit, int index, _MX_SnapPoint const& pos) {
  if (index >= 0 && static_cast<unsigned>(index) < limit && static_cast<unsigned>(index) < Capacity) {
    points[index] = pos;
  }
}

// Moves the count points of a shape to origin's points + delta, on each axis where every moved
// coordinate stays within [low, high] (one that is not a number does not hold its axis back). False,
// nothing moved, when neither axis can move.
bool MoveOutline(_MX_SnapPoint* points, _MX_SnapPoint const* origin, int count, _MX_SnapPoint const& delta, float low,
                 float high);

}  // namespace DrawCoordinates
