/*
 * Remembers the format and size of the storage last made, so that Bind repeats glTexImage2D only
 * when needed.
 */
#include "PictureTexture.h"

bool PictureTexture::Bind(GLint internalFormat, GLenum format, GLsizei width, GLsizei height) {
  if (m_name == 0) {
    glGenTextures(1, &m_name);
  }
  glBindTexture(GL_TEXTURE_2D, m_name);
  if (internalFormat == m_internalFormat && width == m_width && height == m_height) {
    return true;
  }
  glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, format, GL_UNSIGNED_BYTE, nullptr);
  // An error left pending by earlier calls would count as a refusal too.
  const bool made = glGetError() == GL_NO_ERROR;
  // Refused storage is asked for again at the next picture.
  m_internalFormat = made ? internalFormat : 0;
  m_width = made ? width : 0;
  m_height = made ? height : 0;
  return made;
}

void PictureTexture::Release() {
  if (m_name != 0) {
    glDeleteTextures(1, &m_name);
    m_name = 0;
    // Without this, Bind would take the next new name as having storage.
    m_internalFormat = 0;
  }
}
