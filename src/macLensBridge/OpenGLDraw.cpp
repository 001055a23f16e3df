/*
 * Draws overlay shapes and labels with immediate-mode OpenGL, turning window points into vertices
 * by clamping them to the layer and flipping y. Lines, polygons and quads share the clamping
 * helpers, DrawRectangle limits its sides itself, and arcs are not clamped at all. Text needs
 * InitDrawText first, which compiles one display list for each glyph; the label and character
 * calls draw nothing until then. Colour, line width and blending are left in the context as each
 * call set them.
 */
#include "OpenGLDraw.h"

#include <GL/gl.h>

#include <cmath>
#include <cstring>
#include <numbers>

#include "LabelRaster.h"

namespace OpenGLUtility {
namespace {

// The list for byte b is number base + b, so 128 lists cover the 7-bit codes; those without a
// glyph stay empty.
constexpr unsigned int c_uiFontLists = 128;
constexpr double c_dFillAlpha = 0.16;

void SetColor(int red, int green, int blue) { glColor3d(red / 255.0, green / 255.0, blue / 255.0); }
void SetColor(CColor const& color) { SetColor(color.red, color.green, color.blue); }

// The clamped window point as an OpenGL vertex.
void ClampedVertex(CPoint point, unsigned int width, unsigned int height) {
  COpenGLDraw::CheckValidPos(point.x, point.y, width, height);
  // In a layer 480 high, a point at y = 2 becomes a vertex at 478.
  glVertex2d(point.x, static_cast<double>(height) - point.y);
}

void ClampedVertices(GLenum mode, CPoint const* points, unsigned int count, unsigned int width, unsigned int height) {
  glBegin(mode);
  // Null points give an empty begin and end pair, which draws nothing.
  for (unsigned int i = 0; points && i < count; ++i) ClampedVertex(points[i], width, height);
  glEnd();
}

void CompileGlyph(GLuint list, GLsizei rows, unsigned char const* bitmap) {
  glNewList(list, GL_COMPILE);
  // The glyph's advance moves the raster position right by one glyph width, so consecutive calls
  // would set characters side by side.
  glBitmap(c_iGlyphWidth, rows, 0, c_iGlyphOriginY, c_iGlyphWidth, 0, bitmap);
  glEndList();
}

template <class Glyphs>
void CompileGlyphs(GLuint firstList, Glyphs const& glyphs) {
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    CompileGlyph(firstList + static_cast<GLuint>(i), static_cast<GLsizei>(glyphs[i].size()), glyphs[i].data());
  }
}

}  // namespace

CPoint operator-(CPoint const& point, CPointDiff const& offset) { return {point.x - offset.x, point.y - offset.y}; }

CPointDiff operator-(CPoint const& to, CPoint const& from) { return {to.x - from.x, to.y - from.y}; }

// In a layer of 100 by 50, x is kept in 1 to 98 and y in 2 to 49. The upper limits are applied
// last and win when the range is empty: at width 2, any x ends as 0.
void COpenGLDraw::CheckValidPos(int& x, int& y, unsigned int width, unsigned int height) {
  // Signed, so that a layer narrower than 3 pixels cannot wrap around.
  const long long right = static_cast<long long>(width) - 2;
  const long long bottom = static_cast<long long>(height) - 1;
  if (x < 1) x = 1;
  if (x > right) x = static_cast<int>(right);
  if (y < 2) y = 2;
  if (y >= bottom) y = static_cast<int>(bottom);
}

void COpenGLDraw::DrawPolygon(CColor const& color, CPoint const* points, unsigned int count, unsigned int width,
                              unsigned int height, int lineWidth, int fill) {
  glLineWidth(static_cast<GLfloat>(lineWidth));
  if (fill == 1) {
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4d(color.red / 255.0, color.green / 255.0, color.blue / 255.0, c_dFillAlpha);
    // OpenGL fills GL_POLYGON correctly only for convex outlines, and clamping moves each point on
    // its own, so it can change the shape.
    ClampedVertices(GL_POLYGON, points, count, width, height);
  } else {
    SetColor(color);
    ClampedVertices(GL_LINE_LOOP, points, count, width, height);
  }
  glFlush();
}

void COpenGLDraw::DrawLine(int x1, int y1, int x2, int y2, int lineWidth, CColor const& color, unsigned int width,
                           unsigned int height) {
  SetColor(color);
  glLineWidth(static_cast<GLfloat>(lineWidth));
  const CPoint ends[] = {{x1, y1}, {x2, y2}};
  // A loop over two points runs there and back, which covers the same line.
  ClampedVertices(GL_LINE_LOOP, ends, 2, width, height);
}

void COpenGLDraw::DrawRectangleEx(CPoint const* points, unsigned int count, int lineWidth, CColor const& color,
                                  unsigned int width, unsigned int height) {
  SetColor(color);
  glLineWidth(static_cast<GLfloat>(lineWidth));
  // Eight points would make two quads, hence the limit; OpenGL ignores an incomplete quad, so
  // fewer than four leave no mark.
  if (count <= 4) ClampedVertices(GL_QUADS, points, count, width, height);
}

void COpenGLDraw::DrawRectangle(int left, int top, int right, int bottom, int red, int green, int blue, int lineWidth,
                                bool filled, unsigned int width, unsigned int height) {
  SetColor(red, green, blue);
  glLineWidth(static_cast<GLfloat>(lineWidth));
  const long long maxRight = static_cast<long long>(width) - 2;
  const long long maxBottom = static_cast<long long>(height) - 1;
  // Each side is limited in one direction only. In a layer of 100 by 50, a box from (0, 0) to
  // (120, 60) gets x from 1 to 98 and vertices at y = 48 and y = 1.
  const double x1 = left < 1 ? 1 : left;
  const double x2 = static_cast<double>(right <= maxRight ? right : maxRight);
  const double y1 = static_cast<double>(height) - (top < 2 ? 2 : top);
  const double y2 = static_cast<double>(height) - static_cast<double>(bottom < maxBottom ? bottom : maxBottom);
  glBegin(filled ? GL_QUADS : GL_LINE_LOOP);
  glVertex2d(x1, y1);
  glVertex2d(x1, y2);
  glVertex2d(x2, y2);
  glVertex2d(x2, y1);
  glEnd();
}

void COpenGLDraw::drawArc(CColor const& color, double centerX, double centerY, double startAngle, double endAngle,
                          double angleStep, double radius) {
  SetColor(color);
  // The points are start + i x step up to the end angle; a step that never
  // gets there, or an absurd number of points, draws nothing.
  const double steps = std::floor((endAngle - startAngle) / angleStep);
  // The negated tests also refuse NaN, such as from 0 divided by 0, and a zero step is caught by
  // the first one. The limit keeps the later cast to long in range.
  if (!(angleStep > 0) || !(steps >= 0) || steps >= COpenGLDraw::c_iMaxArcPoints) return;
  // The fan has no centre vertex: its hub is the first arc point. A part of a circle is therefore
  // filled between the arc and its chord, not as a pie slice; 0 to pi gives a half disc.
  glBegin(GL_TRIANGLE_FAN);
  // One more than the quotient says, for the rounding of the division.
  for (long i = 0; i <= static_cast<long>(steps) + 1; ++i) {
    // Computed from i rather than by adding up steps, so rounding errors do not accumulate.
    const double angle = startAngle + static_cast<double>(i) * angleStep;
    if (angle > endAngle) break;
    glVertex2d(centerX + radius * std::cos(angle), centerY + radius * std::sin(angle));
  }
  glEnd();
}

void COpenGLDraw::drawCircle(CColor const& color, double centerX, double centerY, double radius, unsigned int,
                             unsigned int height) {
  // Only the centre is flipped, and a circle near the edge keeps its shape because no point is
  // clamped. One-degree steps over a full turn give about 361 points, the last meeting the first.
  drawArc(color, centerX, static_cast<double>(height) - centerY, 0, 2 * std::numbers::pi, std::numbers::pi / 180,
          radius);
}

int COpenGLDraw::InitDrawText() {
  // This -1 means that the font is usable already, so a caller cannot read every nonzero result as
  // a missing font.
  if (m_bFontReady) return -1;
  const int result = InitRasterFont();
  if (result != 0) return result;
  m_bFontReady = true;
  return 0;
}

int COpenGLDraw::InitRasterFont() {
  glShadeModel(GL_FLAT);
  // Glyph rows are one byte each with no padding; with OpenGL's default alignment of 4, the rows
  // after the first would be read from the wrong bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const GLuint base = glGenLists(c_uiFontLists);
  if (base == 0) return -1;
  m_uiFontListBase = base;
  CompileGlyphs(base + c_byFirstCharacter, byCharacters);
  // Digits and capitals again, from their short glyphs: they stand two pixels lower.
  CompileGlyphs(base + '0', byDigitals);
  CompileGlyphs(base + 'A', byLowerLetters);
  return 0;
}

void COpenGLDraw::ReleaseDrawText() {
  if (!m_bFontReady) return;
  glDeleteLists(m_uiFontListBase, c_uiFontLists);
  m_uiFontListBase = 0;
  // Lets InitDrawText build the font again, for instance in a new context.
  m_bFontReady = false;
}

void COpenGLDraw::DrawText(int left, int top, int right, int bottom, int red, int green, int blue, char const* text,
                           unsigned int width, unsigned int height) {
  DrawTextRasterFont(left, top, right, bottom, red, green, blue, text, width, height);
}

// What a label costs follows the pixels it covers, not its length (LabelRaster).
void COpenGLDraw::DrawTextRasterFont(int left, int top, int right, int bottom, int red, int green, int blue,
                                     char const* text, unsigned int width, unsigned int height) {
  // OpenGL takes over the current colour when a raster position is set, so the colour has to come
  // first.
  SetColor(red, green, blue);
  const std::size_t length = text ? std::strlen(text) : 0;
  if (length == 0 || !m_bFontReady) return;
  // A box from x = 10 to 70 with four bytes gives 15 pixels for each; the length is known to be
  // nonzero here.
  const double step = (static_cast<double>(right) - left) / static_cast<double>(length);
  // Centres a text of the font's height in the box.
  const long long baseline =
      (static_cast<long long>(bottom) - top - c_iFontHeight) / 2 + (static_cast<long long>(height) - bottom);
  // For a box from y = 100 to 140 in a layer 480 high, the baseline is 340, the flipped bottom
  // edge, plus half of what the font height leaves of 40. A box lower than the font gives a
  // negative half and the text starts below it.
  LabelRaster(width, height, static_cast<double>(baseline)).Draw(text, length, left, step);
}

void COpenGLDraw::DrawCharacter(char character) {
  // Unsigned, so that bytes from 128 up compare as large numbers and not as negative ones.
  const auto byte = static_cast<unsigned char>(character);
  if (!m_bFontReady || byte < c_byFirstCharacter || byte > c_byLastCharacter) return;
  // Saves the list base, which other users of display lists in this context may have set.
  glPushAttrib(GL_LIST_BIT);
  glListBase(m_uiFontListBase);
  glCallLists(1, GL_UNSIGNED_BYTE, &byte);
  glPopAttrib();
}

}  // namespace OpenGLUtility
