#pragma once

// Pixel tests of the snap drawing, in every edition: a snap manager of the edition that the tests
// open up (Probe) and whose shapes they place directly, drawn on an OpenGL layer of 400 × 400 pixels
// unless a test says otherwise. Positions are given in window points (origin top left, y downwards)
// as the drawing takes them; `window` reads the pixel whose top left corner is the window point.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "DrawCoordinates.h"
#include "EditionConfig.h"
#include "OpenGLFont.h"
#include "OverlayPixelTest.h"

namespace snap_pixels {

using overlay_pixels::Pixel;

// The fixed colours of the snap drawing.
const Pixel kYellow{255, 255, 0, 255};
const Pixel kRed{255, 0, 0, 255};
const Pixel kAmber{255, 192, 0, 255};
const Pixel kCyan{0, 240, 240, 255};
const Pixel kGreen{46, 250, 51, 255};
// A shape colour that no fixed colour of the drawing shares.
constexpr MX_SnapColor kShapeColor{40, 200, 90};
const Pixel kShape{40, 200, 90, 255};

// An edition's snap manager with its shape lists, pointer and lock open to the tests.
template <class Manager>
class SnapProbeOf : public Manager {
 public:
  auto& lines() { return this->m_snapLineList; }
  auto& polygons() { return this->m_snapPolygonList; }
  void setPointer(DrawPoint const& point) { this->m_movePoint = point; }
  bool lockIsFree() {
    if (this->m_lock.TryLock() != 0) {
      return false;
    }
    this->m_lock.Unlock();
    return true;
  }
};

// A region of window points, edges included.
struct Region {
  int left;
  int top;
  int right;
  int bottom;
};

// The box of a small label (the edition's label cells) of `cells` cells, centred on the anchor's x,
// its top at the anchor's y.
inline DrawRect SmallLabelBox(DrawPoint const& anchor, int cells) {
  const int half = EditionConfig::kSnapLabelCellWidth * cells / 2;
  return {anchor.x - half, anchor.y, anchor.x + half, anchor.y + EditionConfig::kSnapLabelCellHeight};
}

// The glyph rows of a character, bottom row first, as the font draws it.
inline std::vector<unsigned char> GlyphOf(char character) {
  using namespace OpenGLUtility;
  if (character >= '0' && character <= '9') {
    ShortGlyph const& glyph = byDigitals[static_cast<std::size_t>(character - '0')];
    return {glyph.begin(), glyph.end()};
  }
  if (character >= 'A' && character <= 'Z') {
    ShortGlyph const& glyph = byLowerLetters[static_cast<std::size_t>(character - 'A')];
    return {glyph.begin(), glyph.end()};
  }
  Glyph const& glyph = byCharacters[static_cast<std::size_t>(character - c_byFirstCharacter)];
  return {glyph.begin(), glyph.end()};
}

// The normalised point that the drawing turns back into the window point on a layer of that size.
inline _MX_SnapPoint Normalised(DrawPoint const& point, unsigned width = 400, unsigned height = 400) {
  return {(static_cast<float>(point.x) + 0.5f) / static_cast<float>(width),
          (static_cast<float>(point.y) + 0.5f) / static_cast<float>(height)};
}

template <class Probe>
class SnapPixelFixture : public overlay_pixels::OverlayPixelTest {
 protected:
  static constexpr unsigned kSide = 400;

  // One pass of the manager's drawing on a layer of that size.
  void paint(std::function<void(Probe&, unsigned, unsigned)> const& pass, unsigned width = kSide,
             unsigned height = kSide) {
    layerHeight = static_cast<int>(height);
    draw([&] { pass(snap, width, height); }, width, height);
  }

  Pixel window(int x, int y) const { return at(x, layerHeight - y); }
  // A line through or ending at the window point lights a pixel next to it.
  bool colorNear(int x, int y, Pixel const& color) const {
    for (int dx : {-1, 0, 1}) {
      for (int dy : {-1, 0, 1}) {
        if (window(x + dx, y + dy) == color) return true;
      }
    }
    return false;
  }
  int countIn(Region const& region, Pixel const& color) const {
    int count = 0;
    for (int y = region.top; y <= region.bottom; ++y) {
      for (int x = region.left; x <= region.right; ++x) count += window(x, y) == color ? 1 : 0;
    }
    return count;
  }
  int countOf(Pixel const& color) const { return countIn({0, 0, layer->context()->width() - 1, layerHeight}, color); }

  // The text's glyphs where the text primitive puts them in the box: each set bit in the colour,
  // no unset bit in it. Glyphs closer than their 8 columns overlap: a pixel is set when any glyph
  // sets it. Needs a box whose width the text's length divides.
  void expectText(char const* text, DrawRect const& box, Pixel const& color) const {
    SCOPED_TRACE(text);
    const int length = static_cast<int>(std::strlen(text));
    ASSERT_EQ((box.right - box.left) % length, 0);
    const int step = (box.right - box.left) / length;
    // The baseline centres the font's 8 rows in the box; glyphs start two rows below it.
    const int bottomRow = (box.bottom - box.top - 8) / 2 + (layerHeight - box.bottom) - 2;
    std::map<std::pair<int, int>, bool> expected;
    for (int index = 0; index < length; ++index) {
      const std::vector<unsigned char> rows = GlyphOf(text[index]);
      for (std::size_t row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < 8; ++column) {
          const std::pair<int, int> pixel{box.left + index * step + column, bottomRow + static_cast<int>(row)};
          expected[pixel] = expected[pixel] || ((rows[row] >> (7 - column)) & 1) != 0;
        }
      }
    }
    for (const auto& [pixel, set] : expected) {
      EXPECT_EQ(at(pixel.first, pixel.second) == color, set) << "pixel " << pixel.first << ", " << pixel.second;
    }
  }

  Probe snap;
  int layerHeight = static_cast<int>(kSide);
};

}  // namespace snap_pixels
