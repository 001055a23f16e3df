#include "PixelPainter.h"

#include <GL/gl.h>
#include <GL/osmesa.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "YuvPicture.h"

namespace {

struct Renderer {
  OSMesaContext context;
  unsigned int outputWidth;
  unsigned int outputHeight;
  // Holds the last picture drawn; made at the first draw.
  GLuint texture = 0;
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

bool FitsTexture(const YuvArea& area) {
  GLint maxSide = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
  return area.width <= static_cast<unsigned int>(maxSide) && area.height <= static_cast<unsigned int>(maxSide);
}

void PushDrawingState() {
  glPushAttrib(GL_ENABLE_BIT | GL_VIEWPORT_BIT | GL_TEXTURE_BIT | GL_CURRENT_BIT | GL_TRANSFORM_BIT);
  glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
}

void PopDrawingState() {
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glPopClientAttrib();
  glPopAttrib();
}

// The picture over the whole viewport, its first row at the top.
void DrawTexturedViewport() {
  glBegin(GL_QUADS);
  glTexCoord2f(0, 1);
  glVertex2f(-1, -1);
  glTexCoord2f(1, 1);
  glVertex2f(1, -1);
  glTexCoord2f(1, 0);
  glVertex2f(1, 1);
  glTexCoord2f(0, 0);
  glVertex2f(-1, 1);
  glEnd();
}

int DrawPicture(Renderer& renderer, const std::vector<uint8_t>& rgba, const YuvArea& area) {
  PushDrawingState();
  glViewport(0, 0, static_cast<GLsizei>(renderer.outputWidth), static_cast<GLsizei>(renderer.outputHeight));
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_LIGHTING);
  glEnable(GL_TEXTURE_2D);
  if (renderer.texture == 0) {
    glGenTextures(1, &renderer.texture);
  }
  glBindTexture(GL_TEXTURE_2D, renderer.texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // An error that earlier drawing left pending is not this upload's.
  while (glGetError() != GL_NO_ERROR) {
  }
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(area.width), static_cast<GLsizei>(area.height), 0,
               GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  const bool loaded = glGetError() == GL_NO_ERROR;
  if (loaded) {
    DrawTexturedViewport();
  }
  PopDrawingState();
  return loaded ? PX_OK : PX_GL_REFUSED;
}

}  // namespace

void* PX_CreateHandle(unsigned int width, unsigned int height) {
  OSMesaContext context = OSMesaGetCurrentContext();
  if (context == nullptr) {
    return nullptr;
  }
  return new Renderer{context, width, height};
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

int PX_DisplayPicture(void* handle, unsigned char* buffer, unsigned int size, unsigned int width,
                      unsigned int height, tagPXRect rect) {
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
  if (!FitsTexture(area)) {
    return PX_GL_REFUSED;
  }
  return DrawPicture(renderer, YuvAreaToRgba(buffer, width, area), area);
}

int PX_DestroyHandle(void* handle) {
  if (handle == nullptr) {
    return PX_NO_HANDLE;
  }
  auto* renderer = static_cast<Renderer*>(handle);
  if (renderer->texture != 0 && IsCurrent(*renderer)) {
    glDeleteTextures(1, &renderer->texture);
  }
  delete renderer;
  return PX_OK;
}
