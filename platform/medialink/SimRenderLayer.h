#pragma once

#include <atomic>
#include <mutex>

#include "MediaLinkTypes.h"
#include "Object.h"
#include "OpenGLLayer.h"
#include "SimPattern.h"

// The part of a picture that a play shows, as fractions of the picture from its top left.
struct SimShownArea {
  float left = 0;
  float top = 0;
  float right = 1;
  float bottom = 1;
};

// The picture of a play that was given a window: a render layer that the engine attaches to the
// window layer as a sublayer. It is hidden, so that the compositor neither displays nor shows it on
// its own: it draws only when the window layer has its sublayers draw into the window's OpenGL
// context. It draws the play's test pattern (SimPattern.h), or the part of it that the play's
// display region names, stretched over the whole viewport.
class SimRenderLayer : public appkit::OpenGLLayer {
 public:
  static constexpr unsigned int kBarCount = kSimBarCount;

  explicit SimRenderLayer(int play);

  // The play's frame counter; any thread.
  void ShowFrame(unsigned int frame) { m_frame.store(frame, std::memory_order_relaxed); }
  // The part of the picture to show; any thread.
  void ShowArea(const SimShownArea& area);
  // The fisheye overlay callback that draws over the picture (null none); any thread. Once this
  // returns, the old callback is not running.
  void SetOverlay(MXFECDrawProc draw, void* user);

  // Fills the whole viewport of the current context with the bars and leaves the context's
  // matrices and current colour as it found them.
  void drawInCGLContext(appkit::GLContext& context, const appkit::GLPixelFormat& pixelFormat,
                        appkit::TimeInterval layerTime, const appkit::DisplayTime& displayTime) override;

 protected:
  ~SimRenderLayer() override;

 private:
  SimShownArea Area();
  // The overlay callback with a pixel projection of the viewport, no picture and the viewport's size.
  void DrawOverlay();

  const int m_play;
  std::atomic<unsigned int> m_frame{0};
  std::mutex m_areaMutex;
  SimShownArea m_area;
  // Held while the overlay callback runs.
  std::mutex m_overlayMutex;
  MXFECDrawProc m_overlay = nullptr;
  void* m_overlayUser = nullptr;
};

// Keeps a render layer attached to a play's window while it lives and detaches it when it goes.
// Attaching and detaching change the window's sublayers: the engine does both on the thread that
// calls it (MX_Play and MX_Stop and their kin), which for the plug-in is the main thread.
class SimRenderAttachment {
 public:
  SimRenderAttachment() = default;
  // `window` is an appkit::Layer; null attaches nothing.
  SimRenderAttachment(void* window, int play);
  SimRenderAttachment(SimRenderAttachment&& other) noexcept = default;
  SimRenderAttachment& operator=(SimRenderAttachment&& other) noexcept;
  ~SimRenderAttachment();

  void ShowFrame(unsigned int frame);
  // Shows `region` of a picture of that size, or the whole picture for null.
  void ShowRegion(const _MX_RECT* region, unsigned int width, unsigned int height);
  void SetOverlay(MXFECDrawProc draw, void* user);

 private:
  void Detach();

  appkit::Ref<SimRenderLayer> m_layer;
};
