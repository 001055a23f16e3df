/*
 * Runs one frame of a layer through its overridable hooks. displayIfNeeded() decides whether to
 * draw, prepareContext() makes sure that a context of the right size exists, and drawFrame() makes
 * that context current for the draw and then puts the previous one back. Because prepareContext()
 * comes first, drawFrame() can rely on m_context being set.
 */
#include "OpenGLLayer.h"

#include <GL/gl.h>

namespace appkit {
namespace {

// Every draw starts from the same state, whatever the last one left.
void resetDrawingState(const GLContext& context) {
  glViewport(0, 0, context.width(), context.height());
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

}  // namespace

OpenGLLayer::~OpenGLLayer() {
  if (m_context) releaseCGLContext(*m_context);
}

GLPixelFormat OpenGLLayer::copyCGLPixelFormatForDisplayMask(std::uint32_t) { return {}; }

Ref<GLContext> OpenGLLayer::copyCGLContextForPixelFormat(const GLPixelFormat& pixelFormat) {
  return GLContext::create(pixelFormat);
}

bool OpenGLLayer::canDrawInCGLContext(GLContext&, const GLPixelFormat&, TimeInterval, const DisplayTime&) {
  return true;
}

void OpenGLLayer::drawInCGLContext(GLContext&, const GLPixelFormat&, TimeInterval, const DisplayTime&) { glFlush(); }

void OpenGLLayer::releaseCGLContext(GLContext&) {}

const RowOpacity* OpenGLLayer::contentsOpacity() const {
  return m_context && m_context->opacity().isKnown() ? &m_context->opacity() : nullptr;
}

void OpenGLLayer::displayIfNeeded(TimeInterval layerTime) {
  if (!needsDisplay() && !m_asynchronous) return;
  // Cleared before drawing, so a mark set by the drawing itself lasts until the next display; a
  // failed attempt is not repeated until the layer is marked again, unless it is asynchronous.
  clearNeedsDisplay();
  if (prepareContext()) drawFrame(layerTime);
}

bool OpenGLLayer::prepareContext() {
  const int width = Image::sideInPixels(bounds().width());
  const int height = Image::sideInPixels(bounds().height());
  // Checked before the context is made, so that an invalid size creates none.
  if (!Image::isValidSize(width, height)) return false;
  if (!m_context) {
    m_pixelFormat = copyCGLPixelFormatForDisplayMask(kMainDisplayMask);
    m_context = copyCGLContextForPixelFormat(m_pixelFormat);
    if (!m_context) return false;
  }
  return m_context->resize(width, height);
}

// A layer that cannot draw costs no OpenGL work: its context is not even made current.
void OpenGLLayer::drawFrame(TimeInterval layerTime) {
  // This reference keeps the context alive while the overridable hooks run.
  const Ref<GLContext> context = m_context;
  const DisplayTime displayTime{layerTime};
  if (!canDrawInCGLContext(*context, m_pixelFormat, layerTime, displayTime)) return;
  const Ref<GLContext> previous(GLContext::current());
  if (!GLContext::setCurrent(context.get())) return;
  resetDrawingState(*context);
  drawInCGLContext(*context, m_pixelFormat, layerTime, displayTime);
  context->finish();
  GLContext::setCurrent(previous.get());
}

}  // namespace appkit
