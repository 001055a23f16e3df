#include "SimRenderLayer.h"

#include <GL/gl.h>

#include <utility>

#include "SimPattern.h"

SimRenderLayer::SimRenderLayer(int play) : m_play(play) { setHidden(true); }

SimRenderLayer::~SimRenderLayer() = default;

void SimRenderLayer::drawInCGLContext(appkit::GLContext& context, const appkit::GLPixelFormat& pixelFormat,
                                      appkit::TimeInterval layerTime, const appkit::DisplayTime& displayTime) {
  const unsigned int frame = m_frame.load(std::memory_order_relaxed);
  // The bars span 0 to kBarCount across and 0 (bottom) to 1 (top) up; the shown area fills the
  // viewport.
  const SimShownArea area = Area();
  glPushAttrib(GL_CURRENT_BIT);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(area.left * kBarCount, area.right * kBarCount, 1 - area.bottom, 1 - area.top, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glBegin(GL_QUADS);
  for (unsigned int slot = 0; slot < kBarCount; ++slot) {
    const SimBarColor color = SimBarInSlot(m_play, frame, slot);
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
  DrawOverlay();
  OpenGLLayer::drawInCGLContext(context, pixelFormat, layerTime, displayTime);
}

void SimRenderLayer::DrawOverlay() {
  std::lock_guard<std::mutex> lock(m_overlayMutex);
  if (m_overlay == nullptr) {
    return;
  }
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  glPushAttrib(GL_CURRENT_BIT);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(0, viewport[2], 0, viewport[3], 0, 1);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  m_overlay(m_overlayUser, 0, 0, nullptr, static_cast<unsigned int>(viewport[2]),
            static_cast<unsigned int>(viewport[3]));
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopAttrib();
}

void SimRenderLayer::SetOverlay(MXFECDrawProc draw, void* user) {
  std::lock_guard<std::mutex> lock(m_overlayMutex);
  m_overlay = draw;
  m_overlayUser = user;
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

void SimRenderAttachment::ShowRegion(const _MX_RECT* region, unsigned int width, unsigned int height) {
  if (!m_layer) {
    return;
  }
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

void SimRenderAttachment::Detach() {
  if (m_layer) {
    m_layer->SetOverlay(nullptr, nullptr);
    m_layer->removeFromSuperlayer();
    m_layer.reset();
  }
}
