/*
 * Checks overlay drawing by its pixels. Each test hands draw() a function that calls COpenGLDraw;
 * the layer clears to a known background, runs it with its context current, and the test then
 * reads pixels back. Most drawing calls take window coordinates with y growing downwards, while
 * pixels are read with y growing upwards, so expected rows are flipped by the layer's height. Text
 * needs InitDrawText before DrawText, and the drawer keeps that font between draws until
 * ReleaseDrawText. The long-label tests compare DrawText with a plain reference that draws each
 * character.
 */
#include "OpenGLDraw.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "OverlayPixelTest.h"

namespace OpenGLUtility {
namespace {

using namespace overlay_pixels;

class OpenGLDrawTest : public OverlayPixelTest {
 protected:
  // One drawer serves all draws of a test, so a font made in one draw is still there in the next.
  COpenGLDraw drawer;
};

const CColor kRed{255, 0, 0};
const CColor kGreen{0, 255, 0};

// The result lies in x 1 .. width - 2 and y 2 .. height - 1, so on 40 x 30 the point (0, 0)
// becomes (1, 2). Where a layer is too small for both limits the upper one wins: width 2 gives x 0
// and width 0 gives x -2. Unsigned arithmetic would turn that 0 - 2 into a huge limit and let
// every point through.
TEST(OpenGLDrawClampTest, KeepsPointsInsideTheBorderWithSignedArithmetic) {
  struct Case {
    unsigned width, height;
    int x, y, expectedX, expectedY;
  };
  const Case cases[] = {
      {40, 30, 0, 0, 1, 2},       {40, 30, 39, 29, 38, 29}, {40, 30, 38, 28, 38, 28},
      {40, 30, -100, 100, 1, 29}, {40, 30, 20, 1, 20, 2},   {2, 30, 5, 5, 0, 5},
      {1, 1, 5, 5, -1, 0},        {0, 0, 0, 0, -2, -1},     {3, 3, 1, 2, 1, 2},
  };
  for (const Case& c : cases) {
    // CheckValidPos changes its arguments in place, so the row's own values are copied and stay
    // usable in the messages.
    int x = c.x;
    int y = c.y;
    COpenGLDraw::CheckValidPos(x, y, c.width, c.height);
    EXPECT_EQ(x, c.expectedX) << c.width << " x " << c.height << " at " << c.x << ", " << c.y;
    EXPECT_EQ(y, c.expectedY) << c.width << " x " << c.height << " at " << c.x << ", " << c.y;
  }
}

// A vertex on the pixel corner (x, y) lights one of the pixels x - 1 .. x, y - 1 .. y.
TEST_F(OpenGLDrawTest, LinesEndInsideTheOnePixelBorder) {
  // The expected box follows from clamping first and flipping second. In the first row (0, 0)
  // becomes (1, 2) and then OpenGL y 30 - 2 = 28, while (50, 40) becomes (38, 29) and then y 1.
  struct Case {
    int x1, y1, x2, y2;
    int left, bottom, right, top;  // the clamped vertices' box in OpenGL coordinates
  };
  const Case cases[] = {
      {0, 0, kWidth + 10, kHeight + 10, 1, 1, kWidth - 2, kHeight - 2},
      {10, 10, -5, -5, 1, kHeight - 10, 10, kHeight - 2},
      {-50, 15, 100, 15, 1, kHeight - 15, kWidth - 2, kHeight - 15},
  };
  for (const Case& c : cases) {
    draw([&] { drawer.DrawLine(c.x1, c.y1, c.x2, c.y2, 1, kRed, kWidth, kHeight); });
    const LitBox box = litBox();
    const std::string where = std::to_string(c.x2) + ", " + std::to_string(c.y2);
    EXPECT_TRUE(box.left == c.left || box.left == c.left - 1) << where << ": " << box.left;
    EXPECT_TRUE(box.right == c.right || box.right == c.right - 1) << where << ": " << box.right;
    EXPECT_TRUE(box.bottom == c.bottom || box.bottom == c.bottom - 1) << where << ": " << box.bottom;
    EXPECT_TRUE(box.top == c.top || box.top == c.top - 1) << where << ": " << box.top;
  }
}

TEST_F(OpenGLDrawTest, AFilledPolygonIsTranslucentAndAnOutlineIsOpaque) {
  const CPoint square[] = {{10, 5}, {30, 5}, {30, 25}, {10, 25}};  // OpenGL y 5 .. 25
  bool blendingLeftOn = false;
  draw([&] {
    drawer.DrawPolygon(kRed, square, 4, kWidth, kHeight, 1, 1);
    // The state has to be read inside the overlay, while the layer's context is current.
    blendingLeftOn = glIsEnabled(GL_BLEND);
  });
  const Pixel inside = at(20, 15);
  // A fill is blended at 0.16 over the background: red gives 255 * 0.16 + 51 * 0.84 = 83.64. The
  // tolerance of 1 allows for rounding to whole colour values.
  EXPECT_NEAR(inside.red, 255 * 0.16 + kBackground.red * 0.84, 1);
  EXPECT_NEAR(inside.green, kBackground.green * 0.84, 1);
  EXPECT_NEAR(inside.blue, kBackground.blue * 0.84, 1);
  EXPECT_EQ(at(5, 15), kBackground);
  // Pins down that the call leaves blending enabled, which whatever is drawn after it in the same
  // context has to reckon with.
  EXPECT_TRUE(blendingLeftOn);

  draw([&] { drawer.DrawPolygon(kRed, square, 4, kWidth, kHeight, 1, 0); });
  EXPECT_EQ(at(20, 15), kBackground);
  // The edge lies at window y 5, OpenGL y 25, exactly between two pixel rows, so either may be
  // lit. Its colour is pure red, without the fill's blending.
  EXPECT_TRUE(at(20, 24) == (Pixel{255, 0, 0, 255}) || at(20, 25) == (Pixel{255, 0, 0, 255}));
}

TEST_F(OpenGLDrawTest, RectanglesAreOutlinedOrFilledAndClampedOnTheNamedSidesOnly) {
  // Window box left 10, top 5, right 30, bottom 20: OpenGL x 10 .. 30, y 10 .. 25.
  draw([&] { drawer.DrawRectangle(10, 5, 30, 20, 0, 255, 0, 1, true, kWidth, kHeight); });
  // A fill covers the pixels from the left and bottom edge up to, but not including, the right and
  // top one: columns 10 .. 29 and rows 10 .. 24.
  EXPECT_EQ(at(20, 17), (Pixel{0, 255, 0, 255}));
  EXPECT_EQ(at(10, 10), (Pixel{0, 255, 0, 255}));
  EXPECT_EQ(at(29, 24), (Pixel{0, 255, 0, 255}));
  EXPECT_EQ(at(30, 17), kBackground);
  EXPECT_EQ(at(20, 25), kBackground);

  draw([&] { drawer.DrawRectangle(10, 5, 30, 20, 0, 255, 0, 1, false, kWidth, kHeight); });
  EXPECT_EQ(at(20, 17), kBackground);
  EXPECT_TRUE(lit(9, 17) || lit(10, 17));
  EXPECT_TRUE(lit(29, 17) || lit(30, 17));

  // Right and top past the edges are kept inside the border; the bottom too.
  draw([&] { drawer.DrawRectangle(10, -5, 100, 100, 0, 255, 0, 1, true, kWidth, kHeight); });
  // The right side 100 is held at 38, so column 37 is the last one filled. The top -5 is held at
  // 2, which is OpenGL y 28, so row 27 is the last. The bottom 100 is held at 29, so the fill
  // begins at row 1.
  EXPECT_TRUE(lit(37, 27));
  EXPECT_FALSE(lit(38, 15));
  EXPECT_FALSE(lit(20, 28));
  EXPECT_TRUE(lit(20, 1));
  EXPECT_FALSE(lit(20, 0));

  // A left beyond the right edge is not clamped: the box runs out of the layer.
  draw([&] { drawer.DrawRectangle(50, 5, 20, 20, 0, 255, 0, 1, true, kWidth, kHeight); });
  // The box spans 20 .. 50 and is cut only by the layer itself, so even the border column 39 is
  // filled.
  EXPECT_TRUE(lit(39, 17));
  EXPECT_FALSE(lit(19, 17));
}

TEST_F(OpenGLDrawTest, AQuadrilateralOfMoreThanFourPointsDrawsNothingAndLeavesNoPrimitiveOpen) {
  const CPoint points[] = {{10, 5}, {30, 5}, {30, 25}, {10, 25}, {20, 28}};
  GLenum error = GL_NO_ERROR;
  draw([&] {
    // Five points are refused as a whole; the first four are not drawn in their place.
    drawer.DrawRectangleEx(points, 5, 1, kGreen, kWidth, kHeight);
    error = glGetError();
  });
  EXPECT_TRUE(nothingLit());
  EXPECT_EQ(error, static_cast<GLenum>(GL_NO_ERROR));

  // The same points with a count of 4 do fill, which shows that the count alone caused the
  // refusal. It also shows that drawing still works after it.
  draw([&] { drawer.DrawRectangleEx(points, 4, 1, kGreen, kWidth, kHeight); });
  EXPECT_EQ(at(20, 15), (Pixel{0, 255, 0, 255}));
}

TEST_F(OpenGLDrawTest, CirclesAreFlippedAndArcsFillTheSegmentOfTheirChord) {
  draw([&] { drawer.drawCircle(kRed, 20, 10, 5, kWidth, kHeight); });  // OpenGL centre (20, 20)
  const std::pair<int, int> inside[] = {{20, 20}, {23, 20}, {16, 20}, {20, 23}, {20, 16}};
  // The point (24, 24) is within 5 on each axis, but its pixel centre lies about 6.4 from the
  // circle's centre, so a filled square would fail here.
  const std::pair<int, int> outside[] = {{26, 20}, {13, 20}, {20, 26}, {20, 13}, {24, 24}};
  for (const auto& [x, y] : inside) EXPECT_TRUE(lit(x, y)) << x << ", " << y;
  for (const auto& [x, y] : outside) EXPECT_FALSE(lit(x, y)) << x << ", " << y;

  // drawArc gets no layer size, so its centre is not flipped. From 0 to pi in steps of two degrees
  // it covers the upper half, hence a lit pixel above the centre and none below.
  draw([&] { drawer.drawArc(kRed, 20, 15, 0, std::acos(-1.0), std::acos(-1.0) / 90, 8); });
  EXPECT_TRUE(lit(20, 18));
  EXPECT_FALSE(lit(20, 12));
}

TEST_F(OpenGLDrawTest, ArcsWithAStepThatGetsNowhereDrawNothing) {
  // Zero, a negative step and NaN never bring the angle to its end. 1e-300 is positive, yet adding
  // it to an angle of ordinary size leaves the double unchanged, so a loop would not end either.
  // That the draw returns at all is part of the test.
  for (const double step : {0.0, -0.1, std::nan(""), 1e-300}) {
    draw([&] { drawer.drawArc(kRed, 20, 15, 0, 6.3, step, 8); });
    EXPECT_TRUE(nothingLit()) << step;
  }
}

class OpenGLTextTest : public OpenGLDrawTest {
 protected:
  // The glyph's rows drawn bottom row first from OpenGL row `bottom`, in its first `columns` of 8
  // columns from `left`.
  template <std::size_t Rows>
  void expectGlyph(const std::array<unsigned char, Rows>& glyph, int left, int bottom,
                   int columns = c_iGlyphWidth) const {
    for (std::size_t row = 0; row < Rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        // The highest bit is the leftmost column: 0x80 lights column 0 and 0x01 column 7. Clear
        // bits are checked as well, so stray pixels inside the cell fail too.
        const bool set = (glyph[row] >> (7 - column)) & 1;
        const int x = left + column;
        const int y = bottom + static_cast<int>(row);
        EXPECT_EQ(lit(x, y), set) << "row " << row << " column " << column;
        // lit() only says that a pixel differs from the background; this also requires opaque
        // white.
        if (set) {
          EXPECT_EQ(at(x, y), (Pixel{255, 255, 255, 255}));
        }
      }
    }
  }
  void drawText(const char* text, int left, int top, int right, int bottom) {
    // The layer holds on to the overlay after this helper returns, so the arguments are captured
    // by value. Calling InitDrawText on each draw does no harm, since an existing font is kept.
    draw([=, this] {
      drawer.InitDrawText();
      drawer.DrawText(left, top, right, bottom, 255, 255, 255, text, kWidth, kHeight);
    });
  }
};

TEST_F(OpenGLTextTest, CharactersAreSpreadAcrossTheBoxAndCentredInItsHeight) {
  // Baseline (21 - 5 - 8) / 2 + (30 - 21) = 13; glyphs start two rows below it.
  drawText("Ag", 10, 5, 30, 21);
  // Two characters share 20 pixels, so they start at x 10 and 20. Despite its name, byLowerLetters
  // holds the capitals, in 11 rows each without the two empty rows at the foot that byCharacters
  // has.
  expectGlyph(byLowerLetters['A' - 'A'], 10, 11);
  expectGlyph(byCharacters['g' - c_byFirstCharacter], 20, 11);
  // The A fills rows 11 .. 21 and columns 10 .. 17, so this pixel is just above it and the next
  // one lies in the gap before the g.
  EXPECT_FALSE(lit(10, 22));
  EXPECT_FALSE(lit(18, 15));
}

TEST_F(OpenGLTextTest, DigitsAndCapitalsStandTwoPixelsLowerThanTheRest) {
  // Both glyphs start at row 11: the seven's foot there, the x's two empty descender rows.
  drawText("7x", 10, 5, 30, 21);
  // The digit's first row stands at 11, two below the baseline at 13, while the x first lights a
  // pixel on the baseline.
  expectGlyph(byDigitals[7], 10, 11);
  expectGlyph(byCharacters['x' - c_byFirstCharacter], 20, 11);
}

TEST_F(OpenGLTextTest, BytesOutsideThePrintableRangeDrawNothing) {
  // A second font's lists follow the first one's, where list base + 193 would
  // be the second font's "A".
  COpenGLDraw second;
  draw([&] {
    drawer.InitDrawText();
    second.InitDrawText();
    drawer.DrawText(0, 0, 40, 30, 255, 255, 255, "\x01\x1f\x7f\x80\xc1\xff", kWidth, kHeight);
    // Released inside the overlay, while the context that holds its lists is current. The first
    // drawer keeps its font for the text below.
    second.ReleaseDrawText();
  });
  EXPECT_TRUE(nothingLit());

  // The literal is split because a hex escape takes in every hex digit that follows, and the
  // second A would become part of it. Three bytes over 30 pixels start at x 5, 15 and 25.
  drawText(
      "A\xc1"
      "A",
      5, 5, 35, 21);  // the middle byte keeps its place
  expectGlyph(byLowerLetters[0], 5, 11);
  expectGlyph(byLowerLetters[0], 25, 11);
  EXPECT_FALSE(lit(15, 14));
}

TEST_F(OpenGLTextTest, TheFontIsMadeOnceAndReleasedOnce) {
  int lists[2] = {};
  // The starting value 1 is neither of the expected results, so an overlay that never ran would
  // fail the checks.
  int first = 1;
  int second = 1;
  // Counts the display lists in use among the names 1 .. 1023, and so needs a current context. A
  // font takes 128 of them, one for each 7-bit character code.
  const auto countLists = [] {
    int count = 0;
    for (GLuint list = 1; list < 1024; ++list) count += glIsList(list) ? 1 : 0;
    return count;
  };
  draw([&] {
    first = drawer.InitDrawText();
    lists[0] = countLists();
    second = drawer.InitDrawText();
    lists[1] = countLists();
    drawer.DrawText(10, 5, 20, 21, 255, 255, 255, "A", kWidth, kHeight);
  });
  EXPECT_EQ(first, 0);
  // A second call makes no further lists and reports -1, but the first font stays usable, as the A
  // drawn after it shows.
  EXPECT_EQ(second, -1);
  EXPECT_EQ(lists[0], 128);
  EXPECT_EQ(lists[1], 128);
  expectGlyph(byLowerLetters[0], 10, 11);

  int afterRelease = -1;
  int again = 1;
  draw([&] {
    drawer.ReleaseDrawText();
    afterRelease = countLists();
    // With the font gone, drawing a character and releasing once more must both do nothing, and a
    // new font can be made afterwards.
    drawer.DrawCharacter('A');
    drawer.ReleaseDrawText();
    again = drawer.InitDrawText();
  });
  EXPECT_EQ(afterRelease, 0);
  EXPECT_TRUE(nothingLit());
  EXPECT_EQ(again, 0);
}

TEST_F(OpenGLTextTest, WithoutAFontOrAnyTextNothingIsDrawn) {
  draw([&] {
    // Comes before InitDrawText on purpose: this text is valid and only the font is missing. The
    // two calls after it have the font but no characters.
    drawer.DrawText(10, 5, 30, 21, 255, 255, 255, "AB", kWidth, kHeight);
    drawer.InitDrawText();
    drawer.DrawText(10, 5, 30, 21, 255, 255, 255, "", kWidth, kHeight);
    drawer.DrawText(10, 5, 30, 21, 255, 255, 255, nullptr, kWidth, kHeight);
  });
  EXPECT_TRUE(nothingLit());
}

// The glyph standing across the right edge of a play view's layer shows its columns left of it,
// whether it lands on a whole pixel or between two, however many characters follow it; only spaces
// stand near it.
TEST_F(OpenGLTextTest, ALabelRunningPastTheRightEdgeKeepsItsLastPartlyVisibleCharacter) {
  constexpr unsigned kWide = 704;
  constexpr int kRight = static_cast<int>(kWide);
  struct Case {
    const char* name;
    std::string text;
    int left;
    int right;
    int lastColumn;
  };
  // The M's place follows from the step. In the first row 62 pixels over 31 characters give 2, so
  // index 20 stands at 663 + 40 = 703, the last column. In the second 75 over 30 give 2.5, so
  // index 19 stands at 651 + 47.5 = 698.5 and shows from column 698.
  const Case cases[] = {
      {"on a whole pixel, one column left", std::string(20, ' ') + 'M' + std::string(10, ' '), kRight - 41, kRight + 21,
       kRight - 1},
      {"between two pixels, six columns left", std::string(19, ' ') + 'M' + std::string(10, ' '), kRight - 53,
       kRight + 22, kRight - 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    draw(
        [&, this] {
          drawer.InitDrawText();
          drawer.DrawText(c.left, 5, c.right, 21, 255, 255, 255, c.text.c_str(), kWide, kHeight);
          drawer.ReleaseDrawText();
        },
        kWide);
    // Only the columns that still fit on the layer are compared, 1 and 6 of the 8.
    expectGlyph(byLowerLetters['M' - 'A'], c.lastColumn, 11, kRight - c.lastColumn);
  }
}

// Every character of the text drawn at its place, as the text was always drawn: what DrawText must
// still show.
void DrawEveryCharacter(COpenGLDraw& drawer, const std::string& text, int left, int top, int right, int bottom) {
  // Has to come before the first glRasterPos2d, because the raster position takes on the colour
  // current at that moment.
  glColor3d(1, 1, 1);
  // `text` must not be empty, as its size is the divisor. A box given from right to left yields a
  // negative step and the characters run leftwards.
  const double step = (static_cast<double>(right) - left) / static_cast<double>(text.size());
  // Uses the fixture's kHeight, so the reference only fits layers of that height. For the case
  // below the layer, top 40 and bottom 56, it gives 4 + (30 - 56) = -22, where nothing can show.
  const long long baseline = (static_cast<long long>(bottom) - top - c_iFontHeight) / 2 + (kHeight - bottom);
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Each place is worked out from the left edge and not from the previous character, so rounding
    // errors do not add up over a long text.
    glRasterPos2d(left + step * static_cast<double>(i), static_cast<double>(baseline));
    drawer.DrawCharacter(text[i]);
  }
}

// A text of every printable character in a mixed order.
std::string MixedText(std::size_t length) {
  std::string mixed;
  // The remainder 0 .. 94 added to the space covers exactly the codes 32 .. 126. The text starts
  // with codes 32, 69, 106 and 48. It depends on the index alone, so a shorter text is the
  // beginning of a longer one.
  for (std::size_t i = 0; mixed.size() < length; ++i) mixed += static_cast<char>(' ' + (i * 37 + i / 7) % 95);
  return mixed;
}

TEST_F(OpenGLTextTest, ALongClippedLabelShowsTheSamePixelsAsEveryCharacterDrawn) {
  const std::string mixed = MixedText(12000);
  // Nine of one character 0.0001 pixels apart, from just before a pixel's edge to just past it.
  std::string acrossAnEdge(20000, ' ');
  // Over the box 599 .. 601 the step is 0.0001, so indexes 9995 .. 10003 stand at 599.9995 ..
  // 600.0003.
  acrossAnEdge.replace(9995, 9, 9, 'I');
  // Five of one character 0.0002 pixels apart across each of three edges nine pixels apart: near each
  // edge the first lands left of it and the last right of it.
  std::string acrossThreeEdges(100000, ' ');
  // Over the box 599 .. 619 the step is 0.0002. Index 5000 stands at 600, and the five around it
  // run from 599.9996 to 600.0004; the other two groups lie around 609 and 618.
  for (const std::size_t edge : {5000u, 50000u, 95000u}) acrossThreeEdges.replace(edge - 2, 5, 5, 'I');
  // Layers as wide as a play view's and a full screen's, where single precision moves raster
  // positions the most.
  constexpr unsigned kWide = 704;
  constexpr unsigned kScreenWide = 1920;
  struct Case {
    const char* name;
    std::string text;
    int left;
    int right;
    int top;
    // Rows that name no width are drawn on the fixture's small layer.
    unsigned width = kWidth;
  };
  // The last rows aim at rounding. With 7.99999 between characters, the second one from x 1000
  // belongs at 1007.99999; single precision moves in steps of about 0.00006 there and makes it
  // 1008, one pixel further right. DrawText has to end up on the same pixel as the reference in
  // such places.
  const Case cases[] = {
      {"stacked in a narrow box", mixed.substr(0, 5000), 5, 35, 5},
      {"stacked at an uneven step", mixed.substr(0, 997), 10, 33, 5},
      {"equal characters half a pixel apart", "ABBAABBAABBAABBAABBA", 4, 14, 5},
      {"past both edges", mixed.substr(0, 3000), -700, 900, 5},
      {"right to left past both edges", mixed.substr(0, 3001), 600, -450, 5},
      {"all at one place", mixed.substr(0, 400), 12, 12, 5},
      {"below the layer", mixed.substr(0, 200), 0, 40, 40},
      {"across a wide layer and on past its right edge", mixed, 3, 1973, 5, kWide},
      {"stacked at the right edge of a wide layer", mixed.substr(0, 5000), 690, 720, 5, kWide},
      {"one a pixel on whole pixels of a wide layer", mixed.substr(0, 1000), -100, 900, 5, kWide},
      {"all at one whole pixel of a wide layer", mixed.substr(0, 400), 700, 700, 5, kWide},
      {"one character repeated across a pixel's edge", acrossAnEdge, 599, 601, 5, kWide},
      {"one character repeated across the edges of three pixels", acrossThreeEdges, 599, 619, 5, kWide},
      {"one a pixel on whole pixels of a screen-wide layer", mixed.substr(0, 2000), 0, 2000, 5, kScreenWide},
      {"a pixel less a hundred-thousandth apart", MixedText(100000), 0, 99999, 5, kScreenWide},
      {"a glyph less a hundred-thousandth apart", MixedText(100000), 0, 799999, 5, kScreenWide},
      {"the same from the middle of the layer", MixedText(100000), 1000, 800999, 5, kScreenWide},
  };
  for (const Case& c : cases) {
    const auto pixels = [&, this] {
      std::vector<Pixel> all;
      for (int y = 0; y < static_cast<int>(kHeight); ++y)
        for (int x = 0; x < static_cast<int>(c.width); ++x) all.push_back(at(x, y));
      return all;
    };
    draw(
        [&, this] {
          drawer.InitDrawText();
          // The bottom is always 16 below the top, in both draws, so a row only needs to state the
          // top.
          DrawEveryCharacter(drawer, c.text, c.left, c.top, c.right, c.top + 16);
          drawer.ReleaseDrawText();
        },
        c.width);
    const std::vector<Pixel> expected = pixels();
    draw(
        [&, this] {
          // The font is made and released within each draw, so neither picture depends on lists
          // left by the other.
          drawer.InitDrawText();
          drawer.DrawText(c.left, c.top, c.right, c.top + 16, 255, 255, 255, c.text.c_str(), c.width, kHeight);
          drawer.ReleaseDrawText();
        },
        c.width);
    // Compares every pixel of the layer, background included. Only the row's name is printed on a
    // failure, not the two long vectors.
    EXPECT_TRUE(pixels() == expected) << c.name;
  }
}

TEST(OpenGLFontTest, TheTablesHoldTheGlyphsInTheirLayout) {
  EXPECT_EQ(byCharacters['A' - c_byFirstCharacter],
            (Glyph{0x00, 0x00, 0xc3, 0xc3, 0xc3, 0xc3, 0xff, 0xc3, 0xc3, 0xc3, 0x66, 0x3c, 0x18}));
  EXPECT_EQ(byCharacters[0], Glyph{});
  // The same A as in byCharacters without its two leading empty rows, which is why the two tables
  // need different starting rows when drawn.
  EXPECT_EQ(byLowerLetters[0], (ShortGlyph{0xc3, 0xc3, 0xc3, 0xc3, 0xff, 0xc3, 0xc3, 0xc3, 0x66, 0x3c, 0x18}));
  // Starts at 1 because entry 0 is blank, as checked above; another blank entry would mean a
  // missing glyph.
  for (std::size_t i = 1; i < byCharacters.size(); ++i) EXPECT_NE(byCharacters[i], Glyph{}) << i;
}

}  // namespace
}  // namespace OpenGLUtility
