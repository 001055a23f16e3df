// GLContext: an OpenGL rendering context with the pixel buffer it draws into
// (the stand-in for a CGL context, rendered in software by OSMesa).
//
// The buffer is an Image of the context's size, kept with its rows top first
// like every Image; OpenGL itself addresses it from the bottom, so pixel(x, y)
// reads it in OpenGL's coordinates: pixel(0, 0) is the bottom-left pixel.
// A context draws only once it has a buffer (resize()) and is current.
//
// setCurrent() makes a context current on the calling thread (null: none) and
// current() answers the calling thread's current context. A context is current
// on one thread at a time; destroying a context that is current on the calling
// thread leaves no context current there. Display lists and the other GL
// objects of a context live as long as the context, whatever its buffer.
#pragma once

#include "Image.h"
#include "Object.h"
#include "RowOpacity.h"

namespace appkit {

// What a layer asks of its context's pixels (the stand-in for a CGL pixel
// format): colour is always RGBA with 8 bits a channel.
struct GLPixelFormat {
  int depthBits = 0;
  int stencilBits = 0;
};

class APPKIT_API GLContext final : public Object {
 public:
  // A new context without a buffer; null when OpenGL cannot make one.
  static Ref<GLContext> create(const GLPixelFormat& format);

  // False when the context has no buffer yet or OpenGL refuses.
  static bool setCurrent(GLContext* context);
  static GLContext* current() noexcept;

  // Gives the context a new transparent buffer of this size when its size
  // differs (the old pixels are gone then); the same size keeps the pixels.
  // False, and the buffer left as it was, for a side below 1 or above
  // Image::kMaxSide. A current context is bound to the new buffer at once.
  bool resize(int width, int height);
  int width() const noexcept { return m_pixels.width(); }
  int height() const noexcept { return m_pixels.height(); }

  // x from the left, y from the bottom; outside the buffer: transparent.
  Pixel pixel(int x, int y) const noexcept { return m_pixels.pixel(x, height() - 1 - y); }
  // The buffer as it stands (after the last finished draw), rows top first.
  const Image& image() const noexcept { return m_pixels; }

  // Waits until OpenGL has finished drawing into the buffer (the context is
  // current), then notes which of its rows are opaque.
  void finish();
  // Those rows, known from the last finish() or from a new buffer until the
  // context is next made current (it may be drawn into again then).
  const RowOpacity& opacity() const noexcept { return m_opacity; }

 private:
  explicit GLContext(void* osmesaContext) : m_osmesa(osmesaContext) {}
  ~GLContext() override;
  bool bind();

  void* const m_osmesa;
  Image m_pixels;
  RowOpacity m_opacity;
};

}  // namespace appkit
