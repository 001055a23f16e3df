#include "LabelRaster.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>

namespace OpenGLUtility {
namespace {

// A bitmap lands on the pixel column floor(w + c_fWindowNudge) of its window x w, added in single
// precision as OpenGL keeps w; so about on floor(x + c_dRasterNudge) of its raster x.
constexpr float c_fWindowNudge = 0.0001F;
constexpr double c_dRasterNudge = c_fWindowNudge;
// A raster position this far outside the layer is surely invalid: its bitmap draws nothing.
constexpr double c_dOffLayer = 1;

bool RasterOnLayer(double position, unsigned int size) {
  return position >= -c_dOffLayer && position <= size + c_dOffLayer;
}

bool Printable(unsigned char byte) { return byte >= c_byFirstCharacter && byte <= c_byLastCharacter; }

// The glyph that the font's display list of a byte draws, bottom row first: digits and capitals
// have their short glyphs, whose two top rows stay empty; a byte the font does not draw has none.
PackedGlyph ListedGlyph(unsigned char byte) {
  Glyph glyph{};
  if (byte >= '0' && byte <= '9') {
    std::copy(byDigitals[byte - '0'].begin(), byDigitals[byte - '0'].end(), glyph.begin());
  } else if (byte >= 'A' && byte <= 'Z') {
    std::copy(byLowerLetters[byte - 'A'].begin(), byLowerLetters[byte - 'A'].end(), glyph.begin());
  } else if (Printable(byte)) {
    glyph = byCharacters[byte - c_byFirstCharacter];
  }
  PackedGlyph packed;
  for (std::size_t row = 0; row < glyph.size(); ++row)
    packed.rows[row / 8] |= std::uint64_t{glyph[row]} << (row % 8 * 8);
  return packed;
}

struct ListedGlyphs {
  std::array<PackedGlyph, UCHAR_MAX + 1> ofByte;
  // Every pixel that some glyph sets.
  PackedGlyph all;
};

const ListedGlyphs& Glyphs() {
  static const ListedGlyphs glyphs = [] {
    ListedGlyphs made{};
    for (unsigned byte = 0; byte <= UCHAR_MAX; ++byte) {
      made.ofByte[byte] = ListedGlyph(static_cast<unsigned char>(byte));
      made.all |= made.ofByte[byte];
    }
    return made;
  }();
  return glyphs;
}

// The characters i in [first, end) whose raster x = left + step * i may lie on a layer of that
// width; those outside surely do not.
struct IndexRange {
  std::size_t first = 0;
  std::size_t end = 0;
};

IndexRange IndicesOnLayer(double left, double step, std::size_t length, unsigned int width) {
  if (step == 0) return RasterOnLayer(left, width) ? IndexRange{0, length} : IndexRange{};
  double from = (-c_dOffLayer - left) / step;
  double to = (width + c_dOffLayer - left) / step;
  if (from > to) std::swap(from, to);
  const double count = static_cast<double>(length);
  // One more on either side for the rounding of the division.
  const double first = std::clamp(std::floor(from) - 1, 0.0, count);
  const double end = std::clamp(std::floor(to) + 2, 0.0, count);
  return {static_cast<std::size_t>(first), static_cast<std::size_t>(end)};
}

}  // namespace

// The margin bounds the error of OpenGL's single-precision path from raster x to window x, which
// goes through clip coordinates of about 1 and so grows with the layer's width.
LabelRaster::LabelRaster(unsigned int width, unsigned int height, double baseline)
    : m_width(width), m_height(height), m_baseline(baseline), m_margin(6 * (width + 2.0) * FLT_EPSILON) {}

void LabelRaster::Draw(char const* text, std::size_t length, double left, double step) {
  if (!RasterOnLayer(m_baseline, m_height)) return;
  m_left = left;
  m_step = step;
  const IndexRange shown = IndicesOnLayer(left, step, length, m_width);
  for (std::size_t i = shown.first; i < shown.end;) {
    const double x = RasterX(i);
    const Landing landing = LandingOf(x);
    if (landing.sure) {
      const std::size_t end = EndOfColumn(i, shown.end, landing.column);
      if (OnLayer(landing.column)) MergeRun(landing.column, text + i, end - i);
      i = end;
      continue;
    }
    // Off the layer beyond either of the two columns it may land on: nothing shows.
    if (OnLayer(landing.column) || OnLayer(landing.column + 1)) {
      DrawNearEdge(landing.column, x, static_cast<unsigned char>(text[i]));
    }
    ++i;
  }
  DrawPendingNearEdge();
  DrawChunk();
}

bool LabelRaster::OnLayer(long long column) const { return column >= 0 && column < static_cast<long long>(m_width); }

LabelRaster::Landing LabelRaster::LandingOf(double x) const {
  const double nudged = x + c_dRasterNudge;
  const double column = std::floor(nudged);
  const double offset = nudged - column;
  const auto whole = static_cast<long long>(column);
  if (offset < m_margin) return {whole - 1, false};
  if (offset > 1 - m_margin) return {whole, false};
  return {whole, true};
}

// Raster x only grows or only falls along a label, so the run is one piece; its end is found from
// the division and then checked character by character.
std::size_t LabelRaster::EndOfColumn(std::size_t first, std::size_t end, long long column) const {
  if (m_step == 0) return end;
  const auto inColumn = [&](std::size_t index) {
    const Landing landing = LandingOf(RasterX(index));
    return landing.sure && landing.column == column;
  };
  const double edge = static_cast<double>(column) - c_dRasterNudge + (m_step > 0 ? 1 - m_margin : m_margin);
  const double estimate = std::floor((edge - m_left) / m_step);
  auto last = static_cast<std::size_t>(std::clamp(estimate, static_cast<double>(first), static_cast<double>(end - 1)));
  while (last > first && !inColumn(last)) --last;
  while (last + 1 < end && inColumn(last + 1)) ++last;
  return last + 1;
}

// Each byte's glyph once; the scan ends early once every pixel a glyph can set is set.
void LabelRaster::MergeRun(long long column, char const* bytes, std::size_t count) {
  const ListedGlyphs& glyphs = Glyphs();
  bool seen[UCHAR_MAX + 1] = {};
  PackedGlyph merged;
  for (std::size_t i = 0; i < count; ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (seen[byte]) continue;
    seen[byte] = true;
    merged |= glyphs.ofByte[byte];
    if (merged == glyphs.all) break;
  }
  Merge(column, merged);
}

void LabelRaster::Merge(long long column, const PackedGlyph& glyph) {
  if (!m_chunkUsed || column < m_chunkFirst || column >= m_chunkFirst + c_iChunkColumns) {
    DrawChunk();
    m_chunkFirst = column - column % c_iChunkColumns;
  }
  const auto offset = static_cast<unsigned>(column - m_chunkFirst);
  for (int row = 0; row < c_iGlyphRows; ++row) {
    const auto pixels = static_cast<unsigned>(glyph.rows[row / 8] >> (row % 8 * 8)) & 0xffu;
    if (pixels == 0) continue;
    m_chunk[row][offset / 8] |= static_cast<unsigned char>(pixels >> (offset % 8));
    m_chunk[row][offset / 8 + 1] |= static_cast<unsigned char>(pixels << (8 - offset % 8));
    m_chunkUsed = true;
  }
}

// One bitmap, at a raster x in the middle of the chunk's first column and on the label's baseline,
// so that it is valid exactly when the characters' raster positions are.
void LabelRaster::DrawChunk() {
  if (!m_chunkUsed) return;
  glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
  glPixelStorei(GL_UNPACK_LSB_FIRST, GL_FALSE);
  glRasterPos2d(static_cast<double>(m_chunkFirst) + 0.5, m_baseline);
  glBitmap(c_iChunkRowBytes * 8, c_iGlyphRows, 0, c_iGlyphOriginY, 0, 0, &m_chunk[0][0]);
  glPopClientAttrib();
  for (auto& row : m_chunk) std::fill(std::begin(row), std::end(row), 0);
  m_chunkUsed = false;
}

// Each character lands on `column` or the one after it, and OpenGL's transform keeps the order of
// raster x: between the first and the last of a byte near this edge, every other one lands on a
// column one of them set already.
void LabelRaster::DrawNearEdge(long long column, double x, unsigned char byte) {
  if (column != m_edge) {
    DrawPendingNearEdge();
    m_edge = column;
  }
  if (!Printable(byte)) return;
  if (!m_edgeDrawn.test(byte)) {
    m_edgeDrawn.set(byte);
    PlaceNearEdge(x, byte);
    return;
  }
  m_edgePending.set(byte);
  m_edgePendingX[byte] = x;
}

void LabelRaster::DrawPendingNearEdge() {
  for (unsigned byte = c_byFirstCharacter; m_edgePending.any() && byte <= c_byLastCharacter; ++byte) {
    if (m_edgePending.test(byte)) {
      PlaceNearEdge(m_edgePendingX[byte], static_cast<unsigned char>(byte));
      m_edgePending.reset(byte);
    }
  }
  m_edgeDrawn.reset();
}

// OpenGL is asked where it put the raster position, which settles the column.
void LabelRaster::PlaceNearEdge(double x, unsigned char byte) {
  glRasterPos2d(x, m_baseline);
  GLboolean valid = GL_FALSE;
  glGetBooleanv(GL_CURRENT_RASTER_POSITION_VALID, &valid);
  if (valid == GL_FALSE) return;
  GLfloat window[4] = {};
  glGetFloatv(GL_CURRENT_RASTER_POSITION, window);
  const auto column = static_cast<long long>(std::floor(window[0] + c_fWindowNudge));
  if (!OnLayer(column)) return;
  Merge(column, Glyphs().ofByte[byte]);
}

}  // namespace OpenGLUtility
