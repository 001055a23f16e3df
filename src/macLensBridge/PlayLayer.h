#pragma once

#include <atomic>
#include <cstdint>

#include "Color.h"
#include "OpenGLLayer.h"

// A picture area in picture pixels.
struct tagPXRect {
  std::uint16_t nTop = 0;
  std::uint16_t nLeft = 0;
  std::uint16_t nBottom = 0;
  std::uint16_t nRight = 0;
};

// The overlay function of a play layer, called with its user data while the layer draws a play.
using PlayLayerDrawFunc = void (*)(void* userData);

// The OpenGL layer of one play view. The view hands it to the media engine as the window of a
// play; the engine attaches its render layers to it as sublayers and renders the pictures through
// them. While a play is shown the layer has those render layers draw into its own context and then
// calls the view's overlay function with one unit a pixel, origin bottom left; while idle it
// clears its buffer, so that its background colour shows.
//
// It draws only when its update mark is set; starting and stopping a play set it, and the edition's
// update rule (PlayLayerUpdateRule.cpp) says who else sets it and whether a draw clears it.
// refreshPlay may run on an engine thread; everything else runs on the main thread.
class PlayLayer : public appkit::OpenGLLayer {
 public:
  static constexpr unsigned kDefaultBackgroundColor = 0x343434;

  // Background colour 0x00BBGGRR.
  explicit PlayLayer(unsigned backgroundColorVal = kDefaultBackgroundColor);

  // Between startPlay and stopPlay the layer shows a play. startPlay: 0, or -1 (nothing changed)
  // when it shows one already. stopPlay: 0; when it showed a play it asks for one last display,
  // which clears the buffer.
  int startPlay();
  int stopPlay();
  bool isPlaying() const { return _isPlaying; }

  // Sets the update mark; any thread.
  void refreshPlay() { _needUpdate.store(true, std::memory_order_relaxed); }
  bool needsUpdate() const { return _needUpdate.load(std::memory_order_relaxed); }

  // The overlay function and its argument; null removes it. It stays registered after a play.
  void rigisterDrawFun(PlayLayerDrawFunc drawFunc, void* userData);

  // Zoom state kept for the view; the drawing does not read it.
  bool EnableZoom() const { return _EnableZoom; }
  void setEnableZoom(bool enable) { _EnableZoom = enable; }
  tagPXRect zoomRect() const { return _zoomRect; }
  void setZoomRect(const tagPXRect& rect) { _zoomRect = rect; }

  unsigned backgroundColorVal() const { return _backgroundColorVal; }

  // A new context needs a first draw.
  appkit::Ref<appkit::GLContext> copyCGLContextForPixelFormat(const appkit::GLPixelFormat& pixelFormat) override;
  // The update mark: without it the layer keeps the pixels of its last draw.
  bool canDrawInCGLContext(appkit::GLContext& context, const appkit::GLPixelFormat& pixelFormat,
                           appkit::TimeInterval layerTime, const appkit::DisplayTime& displayTime) override;
  void drawInCGLContext(appkit::GLContext& context, const appkit::GLPixelFormat& pixelFormat,
                        appkit::TimeInterval layerTime, const appkit::DisplayTime& displayTime) override;

 protected:
  ~PlayLayer() override;

 private:
  // The engine's render layers, from a copy of the sublayer list: the engine may detach one.
  void drawRenderLayers(appkit::GLContext& context, const appkit::GLPixelFormat& pixelFormat,
                        appkit::TimeInterval layerTime, const appkit::DisplayTime& displayTime);
  void drawOverlay();
  // What a draw leaves of the update mark (PlayLayerUpdateRule.cpp).
  void updateMarkAfterDraw();

  bool _isPlaying = false;
  bool _EnableZoom = false;
  tagPXRect _zoomRect;
  std::atomic<bool> _needUpdate{true};
  PlayLayerDrawFunc _drawfunc = nullptr;
  void* _userData = nullptr;
  appkit::Ref<appkit::Color> _backgroundColor;
  const unsigned _backgroundColorVal;
};
