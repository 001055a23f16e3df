#include "SimRenderLayer.h"

#include <GL/gl.h>

#include <cmath>
#include <utility>

namespace {

struct BarColor {
  float red;
  float green;
  float blue;
};

// Fully saturated and bright, hue 0 to 1.
BarColor FromHue(float hue) {
  const float sector = hue * 6.0f;
  const auto whole = static_cast<int>(sector) % 6;
  const float rising = sector - std::floor(sector);
  const float falling = 1.0f - rising;
  switch (whole) {
    case 0: return {1, rising, 0};
    case 1: return {falling, 1, 0};
    case 2: return {0, 1, rising};
    case 3: return {0, falling, 1};
    case 4: return {rising, 0, 1};
    default: return {1, 0, falling};
  }
}

// The hue of a bar: the bars go round the colour circle, starting where the play's handle puts
// them (steps of the golden ratio keep the starts of neighbouring handles far apart).
BarColor ColorOfBar(int play, unsigned int bar) {
  constexpr float kGoldenStep = 0.618034f;
  const float start = std::fmod(static_cast<float>(play) * kGoldenStep, 1.0f);
  const float hue = std::fmod(start + static_cast<float>(bar) / SimRenderLayer::kBarCount, 1.0f);
  return FromHue(hue < 0 ? hue + 1.0f : hue);
}

}  // namespace

SimRenderLayer::SimRenderLayer(int play) : m_play(play) { setHidden(true); }

SimRenderLayer::~SimRenderLayer() = default;

void SimRenderLayer::drawInCGLContext(appkit::GLContext& context, const appkit::GLPixelFormat& pixelFormat,
                                      appkit::TimeInterval layerTime, const appkit::DisplayTime& displayTime) {
  const unsigned int phase = m_frame.load(std::memory_order_relaxed) % kBarCount;
  glPushAttrib(GL_CURRENT_BIT);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(0, kBarCount, 0, 1, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glBegin(GL_QUADS);
  for (unsigned int slot = 0; slot < kBarCount; ++slot) {
    const BarColor color = ColorOfBar(m_play, (slot + phase) % kBarCount);
    glColor3f(color.red, color.green, color.blue);
    const auto left = static_cast<GLfloat>(slot);
    glVertex2f(left, 0);
    glVertex2f(left + 1, 0);
    glVertex2f(left + 1, 1);
    glVertex2f(left, 1);
  }
  glEnd();
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopAttrib();
  OpenGLLayer::drawInCGLContext(context, pixelFormat, layerTime, displayTime);
}

SimRenderAttachment::SimRenderAttachment(void* window, int play) {
  if (window != nullptr) {
    m_layer = appkit::makeRef<SimRenderLayer>(play);
    static_cast<appkit::Layer*>(window)->addSublayer(m_layer.get());
  }
}

SimRenderAttachment& SimRenderAttachment::operator=(SimRenderAttachment&& other) noexcept {
  if (this != &other) {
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

void SimRenderAttachment::Detach() {
  if (m_layer) {
    m_layer->removeFromSuperlayer();
    m_layer.reset();
  }
}
