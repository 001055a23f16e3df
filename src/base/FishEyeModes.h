#pragma once

// The fisheye window modes 0 to 17 of the plug-in layout, as one table: how many windows show, which
// hidden view plays the camera's whole stream, which view shows a corrected overview (and which master
// slot it fills), which views are PTZ windows with which window IDs, whether those get their labels
// and colours, the default PTZ boxes and how many boxes the mode shows on request.

#include <array>
#include <span>

// The PTZ colour of a window position: nRGB 0x00BBGGRR; an nAlpha of 0 means no colour.
struct _FEC_COLOR {
  unsigned nRGB = 0;
  unsigned nAlpha = 0;
  friend bool operator==(_FEC_COLOR const&, _FEC_COLOR const&) = default;
};

// A PTZ report of a view for the page: info type, first and second point (normalised), zoom command.
struct _FishPtzInof {
  int iInfoType = 0;
  float fX1 = 0;
  float fY1 = 0;
  float fX2 = 0;
  float fY2 = 0;
  int iZoomCmd = 0;
};

// A default PTZ box: window ID and normalised centre; zoom "none chosen", hidden, unchecked.
struct FishDefaultBox {
  int id;
  float x;
  float y;
};

struct FishEyeWindowMode {
  // Views 0 to windowCount - 1 show; every view from windowCount on is hidden.
  int windowCount;
  // The hidden view that plays the camera's whole fisheye stream.
  int mainView;
  // Whether the main view is placed like a window, one position past the visible ones.
  bool placesMainView;
  // The overview view (-1 none), its fisheye window type and the correction type of its sub play.
  int overviewView;
  int overviewType;
  int overviewCorrection;
  // The master slot that the overview fills (-1 none); every other slot is -1.
  int masterSlot;
  // The overview draws the PTZ boxes and lets the mouse work them.
  bool overviewBoxes;
  // Window ID of each view that is a PTZ window, 0 for the others.
  std::array<int, 9> ptzIds;
  // The PTZ windows' window-ID labels are enabled; they get the instance's PTZ colour of their view.
  bool labels;
  bool colours;
  std::span<const FishDefaultBox> defaultBoxes;
  // How many boxes (IDs 1 upwards) ShowAssignFishBox makes visible.
  int assignedBoxes;
};

namespace FishEyeModes {

inline constexpr int kModeCount = 18;
// The zoom of a box for which no zoom was chosen.
inline constexpr float kNoZoom = -0.05f;
// Correction type of every PTZ window's sub play.
inline constexpr int kPtzCorrection = 0x100;

// The PTZ colour of each window position, all opaque.
inline constexpr std::array<_FEC_COLOR, 9> kDefaultColors = {{{0x0000FF, 255},
                                                              {0x00FF00, 255},
                                                              {0xFF0000, 255},
                                                              {0x00FFFF, 255},
                                                              {0xFF0080, 255},
                                                              {0xFFFF00, 255},
                                                              {0x0080FF, 255},
                                                              {0x808000, 255},
                                                              {0x3A6190, 255}}};

// The mode, or null for one outside 0 to 17 (compared as unsigned).
const FishEyeWindowMode* Find(unsigned mode);

}  // namespace FishEyeModes
