#include "GLContext.h"

#include <GL/osmesa.h>

#include <utility>

namespace appkit {
namespace {

thread_local GLContext* t_current = nullptr;

OSMesaContext toOSMesa(void* context) { return static_cast<OSMesaContext>(context); }

}  // namespace

Ref<GLContext> GLContext::create(const GLPixelFormat& format) {
  OSMesaContext context = OSMesaCreateContextExt(OSMESA_RGBA, format.depthBits, format.stencilBits, 0, nullptr);
  if (!context) return nullptr;
  return Ref<GLContext>::adopt(new GLContext(context));
}

GLContext::~GLContext() {
  if (t_current == this) setCurrent(nullptr);
  OSMesaDestroyContext(toOSMesa(m_osmesa));
}

bool GLContext::setCurrent(GLContext* context) {
  if (!context) {
    t_current = nullptr;
    return OSMesaMakeCurrent(nullptr, nullptr, 0, 0, 0) != 0;
  }
  if (!context->bind()) return false;
  t_current = context;
  return true;
}

GLContext* GLContext::current() noexcept { return t_current; }

bool GLContext::bind() {
  if (m_pixels.isEmpty()) return false;
  if (!OSMesaMakeCurrent(toOSMesa(m_osmesa), m_pixels.data(), GL_UNSIGNED_BYTE, width(), height())) return false;
  // Rows top first, as an Image keeps them.
  OSMesaPixelStore(OSMESA_Y_UP, 0);
  return true;
}

bool GLContext::resize(int width, int height) {
  if (!m_pixels.isEmpty() && width == this->width() && height == this->height()) return true;
  Image pixels(width, height);
  if (pixels.isEmpty()) return false;
  m_pixels = std::move(pixels);
  if (t_current != this || bind()) return true;
  // Never leave OpenGL drawing into the buffer just freed.
  setCurrent(nullptr);
  return false;
}

}  // namespace appkit
