#pragma once

#include <GL/gl.h>

// The program that draws packed YUV 4:2:2 bytes (PixelPainter.h) uploaded as they stand into a
// two-channel texture, one texel a pixel: red its Y, green its U or V (U at even columns of the
// texture, V at odd ones). It converts BT.601 video range to RGB per output pixel, rounded as
// the CPU rounds (YuvPicture.h), and shows an area of the texture one to one.
class YuvShader {
 public:
  YuvShader() = default;
  YuvShader(const YuvShader&) = delete;
  YuvShader& operator=(const YuvShader&) = delete;

  // Whether the current context has two-channel textures and runs GLSL 1.20 programs.
  static bool Supported();

  // Compiles and links the program in the current context once; false when it cannot.
  bool Ready();
  // Uses the program on texture unit 0 for a texture of that size, showing its columns `left` to
  // `right` and rows `top` to `bottom` (texels, right and bottom exclusive). The caller puts the
  // earlier program back.
  void Use(GLsizei textureWidth, GLsizei textureHeight, float left, float top, float right, float bottom) const;
  // Deletes the program; the current context must be the one it was made in.
  void Release();

 private:
  GLuint m_program = 0;
  bool m_failed = false;
  GLint m_frame = -1;
  GLint m_textureSize = -1;
  GLint m_area = -1;
};
