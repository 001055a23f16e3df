#define GL_GLEXT_PROTOTYPES 1
#include "PixelPainter.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/osmesa.h>
#include <syslog.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <new>

#include "OneToOneChoice.h"
#include "PictureTexture.h"
#include "YuvPicture.h"
#include "YuvShader.h"

namespace {

struct Renderer {
  Renderer(OSMesaContext context, unsigned int width, unsigned int height)
      : context(context), outputWidth(width), outputHeight(height) {}

  OSMesaContext context;
  unsigned int outputWidth;
  unsigned int outputHeight;
  // Holds the YUV bytes of the last area the program converted.
  PictureTexture pairTexture;
  // Holds the RGBA pixels the CPU made last, copied from it into the framebuffer.
  PictureTexture pixelTexture;
  YuvShader shader;
  // Resamples and converts on the CPU, at the output's size.
  YuvResampler resampler;
  OneToOneChoice oneToOne;
  // Reads the pixel texture when its pixels are copied.
  GLuint readFramebuffer = 0;
};

bool IsCurrent(const Renderer& renderer) { return OSMesaGetCurrentContext() == renderer.context; }

// The rectangle clamped to the picture; empty when nothing of it lies inside.
YuvArea ClampedArea(const tagPXRect& rect, unsigned int width, unsigned int height) {
  const unsigned int right = std::min<unsigned int>(rect.nRight, width);
  const unsigned int bottom = std::min<unsigned int>(rect.nBottom, height);
  const unsigned int left = std::min<unsigned int>(rect.nLeft, right);
  const unsigned int top = std::min<unsigned int>(rect.nTop, bottom);
  return {left, top, right - left, bottom - top};
}

// The columns of the frame uploaded for an area: whole pairs, so that each pixel has its U and V,
// as far as the frame goes (a row of odd width ends in a pixel without V).
struct PairColumns {
  unsigned int left;
  unsigned int width;
};

PairColumns PairColumnsOf(const YuvArea& area, unsigned int frameWidth) {
  const unsigned int left = area.left / 2 * 2;
  const unsigned int right = std::min(frameWidth, (area.left + area.width + 1) / 2 * 2);
  return {left, right - left};
}

bool FitsTexture(unsigned int width, unsigned int height) {
  GLint maxSide = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
  return width <= static_cast<unsigned int>(maxSide) && height <= static_cast<unsigned int>(maxSide);
}

// Whether the context draws the renderer's output whole: no viewport is larger than its limits.
bool FitsViewport(const Renderer& renderer) {
  GLint maxSides[2] = {};
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, maxSides);
  return renderer.outputWidth <= static_cast<unsigned int>(maxSides[0]) &&
         renderer.outputHeight <= static_cast<unsigned int>(maxSides[1]);
}

// The state a picture is drawn in, over the renderer's whole output; the caller's state comes back
// when it goes, however the draw ends.
class DrawingState {
 public:
  explicit DrawingState(const Renderer& renderer) {
    glPushAttrib(GL_ENABLE_BIT | GL_VIEWPORT_BIT | GL_TEXTURE_BIT | GL_CURRENT_BIT | GL_TRANSFORM_BIT |
                 GL_PIXEL_MODE_BIT);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glViewport(0, 0, static_cast<GLsizei>(renderer.outputWidth), static_cast<GLsizei>(renderer.outputHeight));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_LIGHTING);
    glEnable(GL_TEXTURE_2D);
    // An error that earlier drawing left pending is not this draw's.
    while (glGetError() != GL_NO_ERROR) {
    }
  }
  ~DrawingState() {
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glPopClientAttrib();
    glPopAttrib();
  }
  DrawingState(const DrawingState&) = delete;
  DrawingState& operator=(const DrawingState&) = delete;
};

// Where the next upload reads its rows: `rowLength` texels apart (0: as wide as the upload), from
// texel `skipPixels` of each.
void SetUnpack(GLint rowLength, GLint skipPixels) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, skipPixels);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
}

void SetTextureParameters(GLint filter) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
}

// The texture's part from (left, top) to (right, bottom) over the whole viewport, its first row at
// the top.
void DrawTexturedViewport(float left, float top, float right, float bottom) {
  glBegin(GL_QUADS);
  glTexCoord2f(left, bottom);
  glVertex2f(-1, -1);
  glTexCoord2f(right, bottom);
  glVertex2f(1, -1);
  glTexCoord2f(right, top);
  glVertex2f(1, 1);
  glTexCoord2f(left, top);
  glVertex2f(-1, 1);
  glEnd();
}

// Only an area shown one to one in both directions may be drawn by the program. OpenGL's filter
// blends in 8 bits, and where it rasterizes on the drawing thread an enlarged picture costs it
// several times what the CPU takes, so every scaled area is resampled on the CPU, by the same rule
// whatever OpenGL offers.
bool ShownOneToOne(const YuvArea& area, const Renderer& renderer) {
  return area.width == renderer.outputWidth && area.height == renderer.outputHeight;
}

// The program's way: the area's pairs uploaded as they stand, which the program converts while
// drawing.
bool DrawByProgram(Renderer& renderer, const uint8_t* frame, unsigned int frameWidth, const YuvArea& area) {
  const PairColumns columns = PairColumnsOf(area, frameWidth);
  const auto width = static_cast<GLsizei>(columns.width);
  const auto height = static_cast<GLsizei>(area.height);
  if (!FitsTexture(columns.width, area.height) || !renderer.pairTexture.Bind(GL_RG8, GL_RG, width, height)) {
    return false;
  }
  SetTextureParameters(GL_NEAREST);
  SetUnpack(static_cast<GLint>(frameWidth), static_cast<GLint>(columns.left));
  const uint8_t* firstRow = frame + static_cast<std::size_t>(area.top) * frameWidth * 2;
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RG, GL_UNSIGNED_BYTE, firstRow);
  GLint previousProgram = 0;
  glGetIntegerv(GL_CURRENT_PROGRAM, &previousProgram);
  const auto left = static_cast<float>(area.left - columns.left);
  const float right = left + static_cast<float>(area.width);
  const auto bottom = static_cast<float>(area.height);
  renderer.shader.Use(width, height, left, 0, right, bottom);
  DrawTexturedViewport(left, 0, right, bottom);
  glUseProgram(static_cast<GLuint>(previousProgram));
  return true;
}

// Whether the context copies between framebuffers (OpenGL 3.0).
bool BlitsFramebuffers() {
  int major = 0;
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  return version != nullptr && std::sscanf(version, "%d", &major) == 1 && major >= 3;
}

// The RGBA pixels (rows top first) uploaded into the renderer's pixel texture and copied one to one into
// the drawing framebuffer, the rows turned over by the copy. This OpenGL copies such a block as it
// stands (a full-HD picture in about a tenth of a textured quad's time), where a quad or
// glDrawPixels rasterizes every pixel on the drawing thread.
bool BlitTexture(Renderer& renderer, const uint8_t* rgba) {
  const auto width = static_cast<GLsizei>(renderer.outputWidth);
  const auto height = static_cast<GLsizei>(renderer.outputHeight);
  if (!BlitsFramebuffers() || !FitsTexture(renderer.outputWidth, renderer.outputHeight) ||
      !renderer.pixelTexture.Bind(GL_RGBA8, GL_RGBA, width, height)) {
    return false;
  }
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  GLint previousRead = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previousRead);
  if (renderer.readFramebuffer == 0) {
    glGenFramebuffers(1, &renderer.readFramebuffer);
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, renderer.readFramebuffer);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, renderer.pixelTexture.Name(), 0);
  const bool complete = glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (complete) {
    glBlitFramebuffer(0, height, width, 0, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previousRead));
  return complete && glGetError() == GL_NO_ERROR;
}

// The RGBA pixels (rows top first) drawn down from the top left.
bool DrawPixels(const Renderer& renderer, const uint8_t* rgba) {
  glDisable(GL_TEXTURE_2D);
  glWindowPos2i(0, static_cast<GLint>(renderer.outputHeight));
  glPixelZoom(1, -1);
  glDrawPixels(static_cast<GLsizei>(renderer.outputWidth), static_cast<GLsizei>(renderer.outputHeight), GL_RGBA,
               GL_UNSIGNED_BYTE, rgba);
  return glGetError() == GL_NO_ERROR;
}

// The CPU's way, and the only one for a scaled area: the CPU resamples and converts the area, and
// its pixels are drawn one to one; false when OpenGL refuses them. Throws std::bad_alloc, having
// drawn nothing, where the pixels cannot be held.
bool DrawByCpu(Renderer& renderer, const uint8_t* frame, unsigned int frameWidth, const YuvArea& area) {
  const uint8_t* rgba =
      renderer.resampler.Resample(frame, frameWidth, area, renderer.outputWidth, renderer.outputHeight);
  GLint previousProgram = 0;
  if (renderer.shader.Ready()) {
    glGetIntegerv(GL_CURRENT_PROGRAM, &previousProgram);
    glUseProgram(0);
  }
  SetUnpack(0, 0);
  // Where the context copies no framebuffers or no texture is so large, glDrawPixels draws them.
  const bool drawn = BlitTexture(renderer, rgba) || DrawPixels(renderer, rgba);
  if (renderer.shader.Ready()) {
    glUseProgram(static_cast<GLuint>(previousProgram));
  }
  return drawn;
}

// The way kept for a size shown one to one, as a debug line in the system log, where the library's
// notices go; only a build with LB_PIXELPAINTER_DEBUG (PX_DEBUG_LINES 1) says it.
void SayKept(const YuvArea& area, OneToOneWay way) {
  if constexpr (PX_DEBUG_LINES != 0) {
    syslog(LOG_DEBUG, "PixelPainter: %u x %u shown one to one by the %s", area.width, area.height,
           way == OneToOneWay::Program ? "program" : "CPU");
  }
}

// Shows the area one to one the way the renderer found faster for its size; where the program
// cannot take the area, the CPU draws it.
bool DrawOneToOne(Renderer& renderer, const uint8_t* frame, unsigned int frameWidth, const YuvArea& area) {
  const OneToOneChoice::Draw draw = renderer.oneToOne.Next(area.width, area.height);
  if (draw.firstKept) {
    SayKept(area, draw.way);
  }
  if (draw.timed) {
    // Earlier drawing is not this draw's time.
    glFinish();
  }
  const auto start = std::chrono::steady_clock::now();
  const bool byProgram = draw.way == OneToOneWay::Program && DrawByProgram(renderer, frame, frameWidth, area);
  const bool drawn = byProgram || DrawByCpu(renderer, frame, frameWidth, area);
  if (draw.timed) {
    glFinish();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    renderer.oneToOne.Took(draw.way, {byProgram, drawn}, took.count());
  }
  return drawn;
}

int DrawPicture(Renderer& renderer, const uint8_t* frame, unsigned int frameWidth, const YuvArea& area) {
  const DrawingState state(renderer);
  const bool drawn = ShownOneToOne(area, renderer) && renderer.shader.Ready()
                         ? DrawOneToOne(renderer, frame, frameWidth, area)
                         : DrawByCpu(renderer, frame, frameWidth, area);
  return drawn ? PX_OK : PX_GL_REFUSED;
}

}  // namespace

void* PX_CreateHandle(unsigned int width, unsigned int height) {
  OSMesaContext context = OSMesaGetCurrentContext();
  if (context == nullptr) {
    return nullptr;
  }
  return new (std::nothrow) Renderer(context, width, height);
}

int PX_ResetFrameSize(void* handle, unsigned int width, unsigned int height) {
  if (handle == nullptr) {
    return PX_NO_HANDLE;
  }
  auto* renderer = static_cast<Renderer*>(handle);
  renderer->outputWidth = width;
  renderer->outputHeight = height;
  return PX_OK;
}

int PX_DisplayPicture(void* handle, unsigned char* buffer, unsigned int size, unsigned int width, unsigned int height,
                      tagPXRect rect) {
  if (handle == nullptr) {
    return PX_NO_HANDLE;
  }
  auto& renderer = *static_cast<Renderer*>(handle);
  if (!IsCurrent(renderer)) {
    return PX_OTHER_CONTEXT;
  }
  const YuvArea area = ClampedArea(rect, width, height);
  if (area.width == 0 || area.height == 0 || renderer.outputWidth == 0 || renderer.outputHeight == 0) {
    return PX_EMPTY_AREA;
  }
  if (buffer == nullptr || size < static_cast<uint64_t>(width) * height * 2) {
    return PX_SHORT_FRAME;
  }
  // Checked before anything is allocated for it.
  if (!FitsViewport(renderer)) {
    return PX_OUTPUT_TOO_LARGE;
  }
  try {
    return DrawPicture(renderer, buffer, width, area);
  } catch (...) {
    // Only allocations throw there: pixels the library cannot hold.
    return PX_NO_MEMORY;
  }
}

int PX_DestroyHandle(void* handle) {
  if (handle == nullptr) {
    return PX_NO_HANDLE;
  }
  auto* renderer = static_cast<Renderer*>(handle);
  if (IsCurrent(*renderer)) {
    renderer->pairTexture.Release();
    renderer->pixelTexture.Release();
    renderer->shader.Release();
    if (renderer->readFramebuffer != 0) {
      glDeleteFramebuffers(1, &renderer->readFramebuffer);
    }
  }
  delete renderer;
  return PX_OK;
}
