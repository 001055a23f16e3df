// The pixels of one label in the bitmap font, drawn at the cost of the pixels it covers rather than
// of its length: the same pixels as every character's display list called at its raster position.
//
// A label's characters stand at raster x = left + step × i on one baseline. Each character's glyph
// is merged on the CPU with the others that land on the same pixel column, and the merged columns
// go to OpenGL as a few wide bitmaps. Where a raster x is far enough from a column's edge that
// OpenGL's single-precision transform cannot move it across, its column follows from x; a run of
// characters on one column costs a scan of their bytes. Near an edge OpenGL is asked where it puts
// the raster position; of the characters near one edge only the first and the last of each byte
// are asked about, since OpenGL places the ones between on one of the same two columns.
//
// Assumes, as every primitive does, one unit a pixel with the origin at the bottom left on a layer
// of the size given, and an opaque text colour.
#pragma once

#include <bitset>
#include <climits>
#include <cstddef>
#include <cstdint>

#include "OpenGLFont.h"

namespace OpenGLUtility {

// A glyph's rows, row r in byte r % 8 of rows[r / 8], the bottom row first.
struct PackedGlyph {
  std::uint64_t rows[2] = {};
  PackedGlyph& operator|=(const PackedGlyph& other) {
    rows[0] |= other.rows[0];
    rows[1] |= other.rows[1];
    return *this;
  }
  bool operator==(const PackedGlyph&) const = default;
};

class LabelRaster {
 public:
  // A label on a layer of that size, its raster y `baseline`.
  LabelRaster(unsigned int width, unsigned int height, double baseline);
  LabelRaster(const LabelRaster&) = delete;
  LabelRaster& operator=(const LabelRaster&) = delete;

  // The characters of the text of that length whose raster x may lie on the layer.
  void Draw(char const* text, std::size_t length, double left, double step);

 private:
  // Where a raster x lands: on `column` when sure, else on `column` or the one after it.
  struct Landing {
    long long column;
    bool sure;
  };
  Landing LandingOf(double x) const;
  double RasterX(std::size_t index) const { return m_left + m_step * static_cast<double>(index); }
  // The end of the run of characters from `first` on that land surely on `column`.
  std::size_t EndOfColumn(std::size_t first, std::size_t end, long long column) const;

  bool OnLayer(long long column) const;
  void MergeRun(long long column, char const* bytes, std::size_t count);
  void Merge(long long column, const PackedGlyph& glyph);
  void DrawChunk();
  void DrawNearEdge(long long column, double x, unsigned char byte);
  void DrawPendingNearEdge();
  void PlaceNearEdge(double x, unsigned char byte);

  static constexpr int c_iChunkColumns = 512;
  // Room for the last column's glyph.
  static constexpr int c_iChunkRowBytes = (c_iChunkColumns + c_iGlyphWidth - 1 + 7) / 8;

  const unsigned int m_width;
  const unsigned int m_height;
  const double m_baseline;
  const double m_margin;
  double m_left = 0;
  double m_step = 0;

  // The merged glyphs of columns m_chunkFirst to m_chunkFirst + c_iChunkColumns - 1.
  long long m_chunkFirst = -1;
  bool m_chunkUsed = false;
  unsigned char m_chunk[c_iGlyphRows][c_iChunkRowBytes] = {};

  // The characters near the edge after column m_edge drawn so far, and the last one of each byte not drawn.
  long long m_edge = LLONG_MIN;
  std::bitset<UCHAR_MAX + 1> m_edgeDrawn;
  std::bitset<UCHAR_MAX + 1> m_edgePending;
  double m_edgePendingX[UCHAR_MAX + 1] = {};
};

}  // namespace OpenGLUtility
