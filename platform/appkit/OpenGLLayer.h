// OpenGLLayer: a layer whose contents are drawn with OpenGL (Core Animation's
// OpenGL layer).
//
// Each OpenGL layer owns one GLContext whose buffer has the size of its bounds
// (fractions dropped). displayIfNeeded(), called by Compositor::display() for
// a visible layer that is marked for display (or always when asynchronous):
//  1. clears the mark;
//  2. the first time, asks copyCGLPixelFormatForDisplayMask() for a pixel
//     format and copyCGLContextForPixelFormat() for the layer's context;
//  3. gives the context a new, transparent buffer when the layer's size has
//     changed (the context itself, with its display lists, is kept); a layer
//     less than one pixel wide or high, or larger than Image::kMaxSide, is
//     not drawn;
//  4. asks canDrawInCGLContext(); when it answers false the buffer keeps
//     what it had, and nothing more is done (no context is made current);
//  5. makes the context current with a viewport of the buffer's size and
//     identity projection and model-view matrices (matrix mode GL_MODELVIEW);
//  6. calls drawInCGLContext() and waits until OpenGL has finished, so the
//     buffer holds the new pixels; which rows are opaque is noted then, so
//     that the compositor need not read them (see GLContext::finish());
//  7. makes the previously current context current again.
// The layer's contents() are the buffer. A subclass may call the draw of
// other OpenGL layers (its sublayers, say) with its own context; layers that
// only draw that way are best kept hidden, so that they are not displayed and
// shown on their own as well.
//
// releaseCGLContext() is called when the layer gives up its context, at its
// destruction; as in any destructor, only OpenGLLayer's own version runs then.
#pragma once

#include <cstdint>

#include "GLContext.h"
#include "Layer.h"

namespace appkit {

// When the frame being drawn is shown (the stand-in for a display time stamp).
struct DisplayTime {
  TimeInterval seconds = 0;
};

class APPKIT_API OpenGLLayer : public Layer {
 public:
  // The mask of the one display there is.
  static constexpr std::uint32_t kMainDisplayMask = 1;

  OpenGLLayer() = default;

  bool isAsynchronous() const noexcept { return m_asynchronous; }
  void setAsynchronous(bool asynchronous) noexcept { m_asynchronous = asynchronous; }

  // RGBA, no depth or stencil buffer.
  virtual GLPixelFormat copyCGLPixelFormatForDisplayMask(std::uint32_t displayMask);
  // A new context of that format; null when none can be made (nothing is drawn then).
  virtual Ref<GLContext> copyCGLContextForPixelFormat(const GLPixelFormat& pixelFormat);
  // True.
  virtual bool canDrawInCGLContext(GLContext& context, const GLPixelFormat& pixelFormat, TimeInterval layerTime,
                                   const DisplayTime& displayTime);
  // Flushes OpenGL; subclasses draw and then call this.
  virtual void drawInCGLContext(GLContext& context, const GLPixelFormat& pixelFormat, TimeInterval layerTime,
                                const DisplayTime& displayTime);
  // Nothing to do here: the layer drops its reference to the context after this call.
  virtual void releaseCGLContext(GLContext& context);

  // The layer's context; null until its first display.
  GLContext* context() const noexcept { return m_context.get(); }

  void displayIfNeeded(TimeInterval layerTime) override;
  const Image* contents() const override { return m_context ? &m_context->image() : nullptr; }
  const RowOpacity* contentsOpacity() const override;

 protected:
  ~OpenGLLayer() override;

 private:
  bool prepareContext();
  void drawFrame(TimeInterval layerTime);

  bool m_asynchronous = false;
  GLPixelFormat m_pixelFormat;
  Ref<GLContext> m_context;
};

}  // namespace appkit
