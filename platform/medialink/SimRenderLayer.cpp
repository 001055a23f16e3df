/*
 * Draws a play's moving colour bars in an OpenGL layer and ties that layer to a window.
 * SimRenderAttachment creates the layer, adds it to the window's layer and removes it when it is
 * replaced or destroyed; without a window it has no layer and its calls do nothing. The setters
 * store frame number, shown area, correction and overlay, which drawInCGLContext reads at each
 * draw. The number is atomic and the others have mutexes, so setting and drawing may happen on
 * different threads.
 */
#include "SimRenderLayer.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "SimPattern.h"

namespace {

// The marker row is a sixteenth of the window's height, the frame a sixteenth of its smaller side
// (at least a pixel each).
constexpr GLint kMarkThicknessDivisor = 16;
// The narrowest corrected picture shows a sixteenth of the pattern's width.
constexpr float kMaxZoom = 15.0f;

// NaN would pass through std::clamp unchanged, and infinity minus its floor is NaN, so such
// parameters become 0 first.
float FiniteOrZero(float value) { return std::isfinite(value) ? value : 0.0f; }

// Zoom 0 shows the whole width, 1 half of it and 15 a sixteenth. A pan of 0.75 at zoom 0 shows
// 0.75 to 1.75, which the second round of bars in DrawBars covers.
SimShownArea CorrectedArea(const SimCorrection& correction) {
  return SimShownArea{correction.pan, 0, correction.pan + 1 / (1 + correction.zoom), 1};
}

SimCorrection CorrectionOf(const _MX_FISHEYEPARAM& param) {
  const float x = FiniteOrZero(param.stPTZParam.fPTZPositionX);
  const float y = FiniteOrZero(param.stPTZParam.fPTZPositionY);
  SimCorrection correction;
  // Only the fraction counts, so the position wraps both ways: 1.25 gives 0.25 and -0.25 gives
  // 0.75.
  correction.pan = x - std::floor(x);
  correction.marker = std::clamp(y, 0.0f, 1.0f);
  correction.zoom = std::clamp(FiniteOrZero(param.fZoom), 0.0f, kMaxZoom);
  correction.framed = (param.uValidFlags & MX_FISHEYE_COLOR_VALID) != 0;
  const _MX_FEC_COLOR& color = param.stFrameColor;
  correction.frame = {color.byRed / 255.0f, color.byGreen / 255.0f, color.byBlue / 255.0f};
  return correction;
}

// An orthographic projection of the given coordinates onto the viewport while it lives; the
// matrices and the current colour are as they were afterwards.
class Projection {
 public:
  Projection(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top) {
    glPushAttrib(GL_CURRENT_BIT);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(left, right, bottom, top, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
  }
  // Pops in the reverse order of the constructor and ends in GL_MODELVIEW mode, whatever the mode
  // was before.
  ~Projection() {
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
  }
  Projection(const Projection&) = delete;
  Projection& operator=(const Projection&) = delete;
};

// The viewport's width and height in pixels.
std::pair<GLint, GLint> ViewportSize() {
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  return {viewport[2], viewport[3]};
}

// The bars span 0 to kSimBarCount across, twice over so that a corrected picture wraps round, and
// 0 (bottom) to 1 (top) up; the shown area fills the viewport.
void DrawBars(int play, unsigned int frame, const SimShownArea& area) {
  // Areas count down from the top but OpenGL counts up from the bottom, hence the 1 - y. Left 0.25
  // and right 0.5 become 2 and 4, so two bars fill the viewport.
  const Projection bars(area.left * kSimBarCount, area.right * kSimBarCount, 1 - area.bottom, 1 - area.top);
  glBegin(GL_QUADS);
  for (unsigned int slot = 0; slot < 2 * kSimBarCount; ++slot) {
    const SimBarColor color = SimBarInSlot(play, frame, slot % kSimBarCount);
    glColor3f(color.red, color.green, color.blue);
    const auto left = static_cast<GLfloat>(slot);
    glVertex2f(left, 0);
    glVertex2f(left + 1, 0);
    glVertex2f(left + 1, 1);
    glVertex2f(left, 1);
  }
  glEnd();
}

// Emits vertices only, so it must be called between glBegin(GL_QUADS) and glEnd.
void FillRect(GLint left, GLint bottom, GLint right, GLint top) {
  glVertex2i(left, bottom);
  glVertex2i(right, bottom);
  glVertex2i(right, top);
  glVertex2i(left, top);
}

}  // namespace

SimRenderLayer::SimRenderLayer(int play) : m_play(play) { setHidden(true); }

SimRenderLayer::~SimRenderLayer() = default;

void SimRenderLayer::drawInCGLContext(appkit::GLContext& context, const appkit::GLPixelFormat& pixelFormat,
                                      appkit::TimeInterval layerTime, const appkit::DisplayTime& displayTime) {
  const unsigned int frame = m_frame.load(std::memory_order_relaxed);
  // One copy serves bars and marks, so that both agree even if ShowCorrection comes in between.
  const std::optional<SimCorrection> correction = Correction();
  DrawBars(m_play, frame, correction ? CorrectedArea(*correction) : Area());
  if (correction) {
    DrawCorrectionMarks(*correction);
  }
  DrawOverlay();
  OpenGLLayer::drawInCGLContext(context, pixelFormat, layerTime, displayTime);
}

void SimRenderLayer::DrawCorrectionMarks(const SimCorrection& correction) {
  const auto [width, height] = ViewportSize();
  const Projection pixels(0, width, 0, height);
  glBegin(GL_QUADS);
  const GLint row = std::max(1, height / kMarkThicknessDivisor);
  const auto markerTop = static_cast<GLint>(correction.marker * static_cast<float>(height));
  // The limit keeps the whole row inside the window. At height 160 the row is 10 pixels: marker 0
  // fills 150 to 160 at the top, 0.5 fills 70 to 80, and 1 is held at 150, filling 0 to 10.
  const GLint rowTop = height - std::min(height - row, markerTop);
  glColor3f(1, 1, 1);
  FillRect(0, rowTop - row, width, rowTop);
  if (correction.framed) {
    const GLint border = std::max(1, std::min(width, height) / kMarkThicknessDivisor);
    glColor3f(correction.frame.red, correction.frame.green, correction.frame.blue);
    FillRect(0, 0, width, border);
    FillRect(0, height - border, width, height);
    FillRect(0, 0, border, height);
    FillRect(width - border, 0, width, height);
  }
  glEnd();
}

void SimRenderLayer::DrawOverlay() {
  // Held during the callback, so that SetOverlay returns only when no call with the old user
  // pointer is running; Detach relies on this. The callback must therefore not call SetOverlay on
  // this layer, as the mutex is not recursive.
  std::lock_guard<std::mutex> lock(m_overlayMutex);
  if (m_overlay == nullptr) {
    return;
  }
  const auto [width, height] = ViewportSize();
  const Projection pixels(0, width, 0, height);
  m_overlay(m_overlayUser, 0, 0, nullptr, static_cast<unsigned int>(width), static_cast<unsigned int>(height));
}

void SimRenderLayer::SetOverlay(MXFECDrawProc draw, void* user) {
  std::lock_guard<std::mutex> lock(m_overlayMutex);
  m_overlay = draw;
  m_overlayUser = user;
}

void SimRenderLayer::ShowCorrection(const SimCorrection& correction) {
  std::lock_guard<std::mutex> lock(m_areaMutex);
  m_correction = correction;
}

std::optional<SimCorrection> SimRenderLayer::Correction() {
  std::lock_guard<std::mutex> lock(m_areaMutex);
  return m_correction;
}

void SimRenderLayer::ShowArea(const SimShownArea& area) {
  std::lock_guard<std::mutex> lock(m_areaMutex);
  m_area = area;
}

SimShownArea SimRenderLayer::Area() {
  std::lock_guard<std::mutex> lock(m_areaMutex);
  return m_area;
}

SimRenderAttachment::SimRenderAttachment(void* window, int play) {
  if (window != nullptr) {
    m_layer = appkit::makeRef<SimRenderLayer>(play);
    static_cast<appkit::Layer*>(window)->addSublayer(m_layer.get());
  }
}

SimRenderAttachment::SimRenderAttachment(void* window, int mainPlay, const _MX_FISHEYEPARAM& param)
    : SimRenderAttachment(window, mainPlay) {
  ShowCorrection(param);
}

SimRenderAttachment& SimRenderAttachment::operator=(SimRenderAttachment&& other) noexcept {
  if (this != &other) {
    // Dropping the reference alone would leave the old layer in its window. The self-assignment
    // test keeps this from discarding the very layer to be moved.
    Detach();
    m_layer = std::move(other.m_layer);
  }
  return *this;
}

SimRenderAttachment::~SimRenderAttachment() { Detach(); }

void SimRenderAttachment::ShowFrame(unsigned int frame) {
  if (m_layer) {
    m_layer->ShowFrame(frame);
  }
}

void SimRenderAttachment::ShowRegion(const _MX_RECT* region, unsigned int width, unsigned int height) {
  if (!m_layer) {
    return;
  }
  // Null asks for the default area; a zero size gets it too, since it would divide below. In a
  // picture 1920 wide, a region from 480 to 960 becomes 0.25 to 0.5.
  if (region == nullptr || width == 0 || height == 0) {
    m_layer->ShowArea(SimShownArea{});
    return;
  }
  const auto across = static_cast<float>(width);
  const auto down = static_cast<float>(height);
  m_layer->ShowArea(SimShownArea{static_cast<float>(region->left) / across, static_cast<float>(region->top) / down,
                                 static_cast<float>(region->right) / across,
                                 static_cast<float>(region->bottom) / down});
}

void SimRenderAttachment::SetOverlay(MXFECDrawProc draw, void* user) {
  if (m_layer) {
    m_layer->SetOverlay(draw, user);
  }
}

void SimRenderAttachment::ShowCorrection(const _MX_FISHEYEPARAM& param) {
  if (m_layer) {
    m_layer->ShowCorrection(CorrectionOf(param));
  }
}

void SimRenderAttachment::Detach() {
  if (m_layer) {
    // Cleared first: this waits for an overlay call in progress, and a layer that something else
    // still references has no callback left to run. A second Detach finds no layer and does
    // nothing.
    m_layer->SetOverlay(nullptr, nullptr);
    m_layer->removeFromSuperlayer();
    m_layer.reset();
  }
}
