#pragma once

#include <GL/gl.h>

// A renderer's texture, whose storage is made once per format and size: each new picture of the
// same size is copied into it (glTexSubImage2D).
class PictureTexture {
 public:
  PictureTexture() = default;
  PictureTexture(const PictureTexture&) = delete;
  PictureTexture& operator=(const PictureTexture&) = delete;

  // Binds the texture, with storage of that format and size; false when OpenGL refuses the storage.
  bool Bind(GLint internalFormat, GLenum format, GLsizei width, GLsizei height);
  GLuint Name() const { return m_name; }
  // Deletes the texture; the current context must be the one it was made in.
  void Release();

 private:
  GLuint m_name = 0;
  GLint m_internalFormat = 0;
  GLsizei m_width = 0;
  GLsizei m_height = 0;
};
