#pragma once

// The frame road of a play view: the engine's per-frame callback and the overlay function that the
// view registers on its play layer.

class PlayView;

// What every overlay manager of a view draws and hit-tests in: the play layer's size in pixels.
struct OverlaySize {
  unsigned width;
  unsigned height;
};
OverlaySize PlayLayerOverlaySize(const PlayView& view);

// The engine's per-frame callback, called on an engine thread after each rendered picture: with a
// view as `user` it sets the update mark of the view's current play layer, and nothing else.
void MXDrawFunc(int play, void* context, void* user);

// The overlay function of a view (`view`), called by its play layer's draw with the layer's OpenGL
// context current and one unit a pixel: the managers of the view's play mode draw over the video
// with the play layer's size.
void DrawFun(void* view);
