#pragma once

// Where the windows of a layout lie in an area: the fisheye sub-windows of an instance and the
// arrangements of the full-screen window (square grid, one large cell, fisheye); the frame of a
// page-placed custom window is in WindowArrangementCustom.h. The instance's layouts and the
// full-screen window both take their frames from here.
//
// Frames are whole points with the origin at the bottom left and y growing upwards; rows are
// counted from the top. Results beyond the int range saturate.

#include <optional>
#include <vector>

struct WindowFrame {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(WindowFrame const&, WindowFrame const&) = default;
};

namespace WindowArrangement {

// Fisheye window position `index` of an instance's layout of `windowCount` visible windows in
// fisheye window mode `mode`, in an area of whole points. Positions past the visible windows lie
// below them (the hidden main view is placed there). Integer divisions; an odd point left over by
// halving stays at the right or the bottom, thirds are centred.
WindowFrame FishSubWindowFrame(int areaWidth, int areaHeight, int windowCount, int mode, int index);

// The same for the full-screen window, whose arrangement modes add two of their own: 18 puts two
// windows side by side (as 15 does), 19 three windows as a left half and two right quarters.
WindowFrame FullScreenFishWindowFrame(int areaWidth, int areaHeight, int windowCount, int mode, int index);

// How many windows the full-screen fisheye arrangement of a mode places: 0 for modes outside 0 to 19.
int FullScreenFishWindowCount(int mode);

// Cell `index` of an n × n grid centred in the area, row 0 at the top: cells of at least one point,
// the remainder of the division split between both sides. No grid (all 0) for n below 1.
WindowFrame SquareGridFrame(double areaWidth, double areaHeight, int n, int index);

// The full-screen window's frame for each of `viewCount` shown views (at most 64), by their count:
// 2, 3, 5 and 7 views the fisheye arrangement of `mode`; 6 and 8 one large cell at the top left
// with a column on the right and a row at the bottom; any other count the largest square grid that
// it fills. Views that the arrangement leaves out have no frame.
std::vector<std::optional<WindowFrame>> FullScreenFrames(double areaWidth, double areaHeight, int viewCount, int mode);

}  // namespace WindowArrangement
