#pragma once

#include "PluginProperty.h"

// A view's play mode (PlayView::_playModeType, set by LBR_SetPlayModeType or the `playmode` tag
// parameter): which of the view's managers takes the mouse and draws over the picture. The page
// may set any number; one that names no mode below is none of them.
enum PlayMode : unsigned {
  PLAY_MODE_NORMAL = 0,  // selection and zoom
  PLAY_MODE_MOTION_DETECT = 1,
  PLAY_MODE_TAMPER_DETECT = 2,
  PLAY_MODE_PRIVACY_MASK = 3,
  PLAY_MODE_TEXT_OVERLAY = 4,
  PLAY_MODE_OSD_SETTING = 5,
  PLAY_MODE_SNAP_DRAW = 6,
  PLAY_MODE_FISHEYE = 7,
  PLAY_MODE_LINE_DETECT = 8,
  PLAY_MODE_FIELD_DETECT = 9,
};

// The tag parameter's names stand in the order of the modes.
static_assert(PLAY_MODE_FIELD_DETECT + 1 == kPlayModeCount);

// A left press selects the view and zoom takes the left button; the cell shows its border; a double
// click toggles the view's own full screen.
constexpr bool IsNormalOrFisheye(unsigned mode) { return mode == PLAY_MODE_NORMAL || mode == PLAY_MODE_FISHEYE; }

// The region editor takes the mouse and the regions are drawn.
constexpr bool EditsRegions(unsigned mode) { return mode >= PLAY_MODE_MOTION_DETECT && mode <= PLAY_MODE_PRIVACY_MASK; }

// The text-overlay manager takes the mouse and the text overlays are drawn.
constexpr bool EditsTextOverlays(unsigned mode) {
  return mode == PLAY_MODE_TEXT_OVERLAY || mode == PLAY_MODE_OSD_SETTING;
}

// Snap drawing, detection lines and field detection: the snap manager takes the mouse.
constexpr bool EditsSnapShapes(unsigned mode) {
  return mode == PLAY_MODE_SNAP_DRAW || mode == PLAY_MODE_LINE_DETECT || mode == PLAY_MODE_FIELD_DETECT;
}

// The snap modes that show the rubber band of a line or polygon being drawn: all but detection lines.
constexpr bool ShowsSnapRubberBand(unsigned mode) {
  return mode == PLAY_MODE_SNAP_DRAW || mode == PLAY_MODE_FIELD_DETECT;
}
