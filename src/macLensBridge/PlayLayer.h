#pragma once

#include <atomic>
#include <cstdint>

#include "EditionConfig.h"

#include "Color.h"
#include "OpenGLLayer.h"
#include "ThreadLock.h"

#if LB_FEATURE_DECODED_FRAMES
#include <memory>

#include "PixelPainter.h"
#else
// A picture area in picture pixels.
struct tagPXRect {
  std::uint16_t nTop = 0;
  std::uint16_t nLeft = 0;
  std::uint16_t nBottom = 0;
  std::uint16_t nRight = 0;
};
#endif

#if LB_FEATURE_DECODED_FRAMES
// One decoded frame copied out of a layer; the receiver owns the buffer.
struct _YUVDATA {
  std::unique_ptr<unsigned char[]> buffer;
  unsigned size = 0;
  unsigned width = 0;
  unsigned height = 0;
};
#endif

// The overlay function of a play layer, called with its user data while the layer draws a play.
using PlayLayerDrawFunc = void (*)(void* userData);

// The OpenGL layer of one play view. The view hands it to the media engine as the window of a
// play; the engine attaches its render layers to it as sublayers and renders the pictures through
// them. While a play is shown the layer has those render layers draw into its own context and then
// calls the view's overlay function with one unit a pixel, origin bottom left; while idle it
// clears its buffer, so that its background colour shows.
//
// It draws only when its update mark is set; starting and stopping a play set it, and the edition's
// update rule (PlayLayerUpdateRule.cpp) says who else sets it (the engine's per-frame callback, on
// an engine thread, through refreshPlay) and whether a draw clears it. Everything else runs on the
// main thread.
//
// Where the edition decodes (LB_FEATURE_DECODED_FRAMES), the engine plays without a window instead:
// the view copies each decoded frame into the layer from an engine thread (setYUVDataWithBuf), and
// the layer draws the frame itself through the render library, scaled to its bounds, then the
// overlays. The frame buffer, the renderer and the playing state are guarded by the layer's render
// lock.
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
  bool isPlaying() const;

#if LB_FEATURE_DECODED_FRAMES
  // The first buffer of a play, a 1920 x 1080 frame of two bytes a pixel: frames up to that size
  // never allocate.
  static constexpr unsigned kFirstFrameBufferSize = 1920 * 1080 * 2;

  // Any thread. Stores a copy of the frame while the layer plays and marks it for a redraw; a
  // frame that is empty, of no width or height, or that cannot be stored is dropped. The buffer
  // grows to a larger frame and never shrinks while the layer plays.
  void setYUVDataWithBuf(const char* buffer, int size, int width, int height);
  // A copy of the frame held into `record`: 0, or -1 without a record or a frame buffer.
  int currentYUVData(_YUVDATA* record);
  // Stores a copy of the other layer's frame (while this layer plays); nothing for null.
  void copyCurrentYUVData(PlayLayer* other);
  unsigned yuvDataSize() const { return lockedRead(&PlayLayer::_yuvDataSize); }
  unsigned yuvWidth() const { return lockedRead(&PlayLayer::_picWidth); }
  unsigned yuvHeight() const { return lockedRead(&PlayLayer::_picHeight); }
  // The frame buffer's capacity in bytes; 0 without one.
  unsigned dataBufSize() const { return lockedRead(&PlayLayer::_dataBufSize); }
  // The picture area handed to the render library at the last draw of a frame.
  tagPXRect renderRect() const { return lockedRead(&PlayLayer::_renderRect); }

  void releaseCGLContext(appkit::GLContext& context) override;
#endif

  // Keeps a copy of the new size (where the edition decodes, the size also reaches the renderer at
  // the next draw). The view's layout and the autoresizing of a full-screen cell both come here.
  void setFrame(const appkit::Rect& frame) override;
  // The frame's size, on any thread: the frame itself is the main thread's.
  appkit::Size frameSize() const;

  // Sets the update mark; any thread.
  void refreshPlay() { _needUpdate.store(true, std::memory_order_relaxed); }
  bool needsUpdate() const { return _needUpdate.load(std::memory_order_relaxed); }

  // The overlay function and its argument; null removes it. It stays registered after a play.
  void rigisterDrawFun(PlayLayerDrawFunc drawFunc, void* userData);

  // Zoom state kept for the view; where the edition decodes, the drawing shows the zoom rectangle
  // while zoom is on. Switching zoom off forgets the rectangle, so that zoom switched on again
  // shows the whole picture until the next rectangle is set.
  bool EnableZoom() const { return _EnableZoom; }
  void setEnableZoom(bool enable) {
    _EnableZoom = enable;
    if (!enable) {
      _zoomRect = tagPXRect{};
    }
  }
  tagPXRect zoomRect() const { return _zoomRect; }
  void setZoomRect(const tagPXRect& rect) { _zoomRect = rect; }
#if LB_FEATURE_DECODED_FRAMES
  // What a view keeps on the layer that is current for it: its overlay function with its argument
  // and its zoom state, taken over from the layer it used before.
  void takeViewOverlay(const PlayLayer& other) {
    rigisterDrawFun(other._drawfunc, other._userData);
    takeZoom(other);
  }
  void takeZoom(const PlayLayer& other) {
    _EnableZoom = other._EnableZoom;
    _zoomRect = other._zoomRect;
  }
  // A layer that a view gives back keeps nothing of it.
  void forgetViewOverlay() {
    rigisterDrawFun(nullptr, nullptr);
    setEnableZoom(false);
  }
#endif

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
#if !LB_FEATURE_DECODED_FRAMES
  // The engine's render layers, from a copy of the sublayer list: the engine may detach one.
  void drawRenderLayers(appkit::GLContext& context, const appkit::GLPixelFormat& pixelFormat,
                        appkit::TimeInterval layerTime, const appkit::DisplayTime& displayTime);
#endif
  void drawOverlay();
  // What a draw leaves of the update mark (PlayLayerUpdateRule.cpp).
  void updateMarkAfterDraw();
  // Called by setFrame with the new frame set.
  void keepFrameSize();
#if LB_FEATURE_DECODED_FRAMES
  // The frame drawn through the renderer, made first when there is none. False when no renderer
  // can be made (nothing drawn, the update mark stays).
  bool drawFrame() REQUIRES(_renderLock);
  // A renderer for the current context of the layer's bounds size; null, logged, when it fails.
  void* createRenderer();
  void destroyRenderer() REQUIRES(_renderLock);
  void storeFrame(const unsigned char* buffer, unsigned size, unsigned width, unsigned height) REQUIRES(_renderLock);
  // A field read under the render lock.
  template <typename T>
  T lockedRead(T PlayLayer::*field) const {
    CThreadLockGuard guard(_renderLock);
    return this->*field;
  }

  // Taken on the main thread and on the engine thread that hands the frames over.
  mutable CThreadLock _renderLock;
  void* _renderHandle GUARDED_BY(_renderLock) = nullptr;
  std::unique_ptr<unsigned char[]> _yuvDataBuf GUARDED_BY(_renderLock);
  unsigned _dataBufSize GUARDED_BY(_renderLock) = 0;
  unsigned _yuvDataSize GUARDED_BY(_renderLock) = 0;
  unsigned _picWidth GUARDED_BY(_renderLock) = 0;
  unsigned _picHeight GUARDED_BY(_renderLock) = 0;
  tagPXRect _renderRect GUARDED_BY(_renderLock);
  bool _frameChanged GUARDED_BY(_renderLock) = false;
  bool _isPlaying GUARDED_BY(_renderLock) = false;
#else
  bool _isPlaying = false;
#endif

  // Written on the main thread, read by the engine's fisheye draw callback.
  mutable CThreadLock _frameSizeLock;
  appkit::Size _frameSize GUARDED_BY(_frameSizeLock);
  bool _EnableZoom = false;
  tagPXRect _zoomRect;
  std::atomic<bool> _needUpdate{true};
  PlayLayerDrawFunc _drawfunc = nullptr;
  void* _userData = nullptr;
  appkit::Ref<appkit::Color> _backgroundColor;
  const unsigned _backgroundColorVal;
};
