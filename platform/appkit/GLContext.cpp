#include "GLContext.h"

#include <GL/osmesa.h>

#include <cstdlib>
#include <mutex>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#define LB_LEAK_CHECKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LB_LEAK_CHECKS 1
#endif
#endif
#ifdef LB_LEAK_CHECKS
#include <sanitizer/lsan_interface.h>
#endif

namespace appkit {
namespace {

thread_local GLContext* t_current = nullptr;

// Mesa keeps a few hundred bytes of every context it has made current, even
// after the context is destroyed. The leak checker is told to look away from
// Mesa's allocations while a context is made or bound.
class MesaAllocations {
 public:
  MesaAllocations() { checkLeaks(false); }
  ~MesaAllocations() { checkLeaks(true); }
  MesaAllocations(const MesaAllocations&) = delete;
  MesaAllocations& operator=(const MesaAllocations&) = delete;

 private:
  static void checkLeaks(bool check) {
#ifdef LB_LEAK_CHECKS
    check ? __lsan_enable() : __lsan_disable();
#else
    static_cast<void>(check);
#endif
  }
};

OSMesaContext toOSMesa(void* context) { return static_cast<OSMesaContext>(context); }

// Mesa's software rasterizer runs one pool of threads for the whole process,
// sized when the first context is made. Every layer's draw ends with a finish,
// so with a pool each layer pays for waking the threads and waiting for them,
// which for the small layers of a grid costs more than the pixels; even a
// full-screen layer of bars and overlays gains little from them. So the
// drawing thread rasterizes itself (no pool). A count set in the environment
// is kept.
constexpr const char* kRasterThreads = "0";

void chooseRasterThreads() {
  static std::once_flag chosen;
  std::call_once(chosen, [] { ::setenv("LP_NUM_THREADS", kRasterThreads, 0); });
}

}  // namespace

Ref<GLContext> GLContext::create(const GLPixelFormat& format) {
  chooseRasterThreads();
  const MesaAllocations mesa;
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
  m_opacity = RowOpacity();
  const MesaAllocations mesa;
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
  m_opacity = RowOpacity::allClear(height);
  if (t_current != this || bind()) return true;
  // Never leave OpenGL drawing into the buffer just freed.
  setCurrent(nullptr);
  return false;
}

void GLContext::finish() {
  glFinish();
  m_opacity = RowOpacity::of(m_pixels);
}

}  // namespace appkit
