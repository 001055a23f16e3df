#pragma once

#include <atomic>
#include <mutex>
#include <optional>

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

// How a fisheye sub play corrects its main play's picture: the left edge of the window shows the
// picture at `pan` (0 to 1) of its width, the bars wrapping round; the window spans 1 / (1 + `zoom`)
// of the picture's width; a white marker row a sixteenth of the window's height high has its top at
// `marker` (0 to 1) of the window's height from the top, the lowest row at most; and with `framed`
// a border of `frame`, a sixteenth of the window's smaller side wide, surrounds the window.
struct SimCorrection {
  float pan = 0;
  float marker = 0;
  float zoom = 0;
  bool framed = false;
  SimBarColor frame{};
};

// The picture of a play that was given a window: a render layer that the engine attaches to the
// window layer as a sublayer. It is hidden, so that the compositor neither displays nor shows it on
// its own: it draws only when the window layer has its sublayers draw into the window's OpenGL
// context. It draws the play's test pattern (SimPattern.h), or the part of it that the play's
// display region names, stretched over the whole viewport; a fisheye sub play draws its main
// play's pattern corrected as its SimCorrection says.
class SimRenderLayer : public appkit::OpenGLLayer {
 public:
  static constexpr unsigned int kBarCount = kSimBarCount;

  // `play` is the play whose pattern is drawn: the main play for a fisheye sub play.
  explicit SimRenderLayer(int play);

  // The play's frame counter; any thread.
  void ShowFrame(unsigned int frame) { m_frame.store(frame, std::memory_order_relaxed); }
  // The part of the picture to show; any thread.
  void ShowArea(const SimShownArea& area);
  // Draws the pattern corrected from now on; any thread.
  void ShowCorrection(const SimCorrection& correction);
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
  std::optional<SimCorrection> Correction();
  // The marker row and the frame of a correction, in a pixel projection of the viewport.
  void DrawCorrectionMarks(const SimCorrection& correction);
  // The overlay callback with a pixel projection of the viewport, no picture and the viewport's size.
  void DrawOverlay();

  const int m_play;
  std::atomic<unsigned int> m_frame{0};
  // Guards the shown area and the correction.
  std::mutex m_areaMutex;
  SimShownArea m_area;
  std::optional<SimCorrection> m_correction;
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
  // The same for a fisheye sub play: its picture is `mainPlay`'s pattern corrected by `param`.
  SimRenderAttachment(void* window, int mainPlay, const _MX_FISHEYEPARAM& param);
  SimRenderAttachment(SimRenderAttachment&& other) noexcept = default;
  SimRenderAttachment& operator=(SimRenderAttachment&& other) noexcept;
  ~SimRenderAttachment();

  void ShowFrame(unsigned int frame);
  // Shows `region` of a picture of that size, or the whole picture for null.
  void ShowRegion(const _MX_RECT* region, unsigned int width, unsigned int height);
  void SetOverlay(MXFECDrawProc draw, void* user);
  // The correction of a fisheye sub play's picture after its parameter changed.
  void ShowCorrection(const _MX_FISHEYEPARAM& param);

 private:
  void Detach();

  appkit::Ref<SimRenderLayer> m_layer;
};
