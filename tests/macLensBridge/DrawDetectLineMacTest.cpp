#include <EditionFeatures.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "SnapPixelTest.h"

// Detection lines drawn by the snap manager on a 400 × 400 layer: the band, the side letters and the
// crossing arrows, the label over the start and the end squares of a selected line.

namespace {

using namespace snap_pixels;
using overlay_pixels::kBackground;

void DrawDetectLines(SnapDrawProbe& snap, unsigned width, unsigned height) {
  snap.DrawDetectLine(nullptr, width, height);
}

class DetectLinePixelTest : public SnapPixelTest {
 protected:
  // The capital whose glyph the red pixels of the region show, 0 for none and '?' for another shape.
  char letterIn(Region const& region) const {
    int left = INT_MAX;
    int bottom = INT_MAX;
    for (int y = region.top; y <= region.bottom; ++y) {
      for (int x = region.left; x <= region.right; ++x) {
        if (window(x, y) != kRed) continue;
        left = std::min(left, x);
        bottom = std::min(bottom, layerHeight - y);
      }
    }
    if (left == INT_MAX) return 0;
    for (char letter : {'A', 'B'}) {
      if (glyphAt(letter, left, bottom, region)) return letter;
    }
    return '?';
  }

 private:
  // Whether the red pixels of the region are exactly the glyph's set bits from (left, bottom),
  // in OpenGL coordinates; both glyphs have a set bit in their bottom row and left column.
  bool glyphAt(char letter, int left, int bottom, Region const& region) const {
    const std::vector<unsigned char> rows = GlyphOf(letter);
    int matched = 0;
    for (std::size_t row = 0; row < rows.size(); ++row) {
      for (int column = 0; column < 8; ++column) {
        const bool set = ((rows[row] >> (7 - column)) & 1) != 0;
        if ((at(left + column, bottom + static_cast<int>(row)) == kRed) != set) return false;
        matched += set ? 1 : 0;
      }
    }
    return matched == countIn(region, kRed);
  }
};

TEST_F(DetectLinePixelTest, TheLettersAndArrowsFollowTheDrawingDirectionAndTheLinesSettings) {
  if (!LB_FEATURE_NEWER_SNAP) {
    GTEST_SKIP() << "the older lines have no move change or custom type: their type chooses the arrows";
  }
  const Region below{0, 210, 399, 399};
  const Region above{0, 0, 399, 190};
  const Region leftSide{0, 0, 190, 399};
  const Region rightSide{210, 0, 399, 399};
  // clang-format off
  const struct {
    char const* name;
    DrawPoint start, end;
    int moveChange, customType;
    Region one, other;
    char letterOne, letterOther;
    bool arrowOne, arrowOther;
  } rows[] = {
      {"left to right: B on the right, below", {100, 200}, {300, 200}, 1, 0, below, above, 'B', 'A', true, false},
      {"right to left: B on the right, above", {300, 200}, {100, 200}, 1, 0, below, above, 'A', 'B', false, true},
      {"downwards: B on the right, the screen's left", {200, 100}, {200, 300}, 1, 1, leftSide, rightSide, 'B', 'A', false, true},
      {"move change 2: B on the left", {100, 200}, {300, 200}, 2, 0, below, above, 'A', 'B', false, true},
      {"move change 0: a fixed side, both arrows", {300, 200}, {100, 200}, 0, 2, below, above, 'B', 'A', true, true},
      {"custom type 5: letters only", {100, 200}, {300, 200}, 1, 5, below, above, 'B', 'A', false, false},
  };
  // clang-format on
  for (auto const& row : rows) {
    SCOPED_TRACE(row.name);
    CSnapLine line = LineBetween(1, SNAP_LINE_NORMAL, row.start, row.end);
    line.SetMoveChange(row.moveChange);
    line.SetCustomType(row.customType);
    snap.ClearLineInfo();
    snap.lines().AddLine(line);
    paint(DrawDetectLines);
    EXPECT_EQ(letterIn(row.one), row.letterOne);
    EXPECT_EQ(letterIn(row.other), row.letterOther);
    EXPECT_EQ(countIn(row.one, kYellow) > 0, row.arrowOne);
    EXPECT_EQ(countIn(row.other, kYellow) > 0, row.arrowOther);
    EXPECT_EQ(countOf(kShape), 0) << "the line's own colour is not used";
  }
}

TEST_F(DetectLinePixelTest, TheLabelSitsOverTheStartAndASelectedLineGetsRedEndSquares) {
  // A line from (150, 250) to (250, 250); its label's top lies 18 pixels above the start.
  const struct {
    char const* name;
    void (*pass)(SnapDrawProbe&, unsigned, unsigned);
    int type;
    DrawRect box;
    Pixel color;
  } rows[] = {
    {"detection line: three cells, red", DrawDetectLines, SNAP_LINE_NORMAL, SmallLabelBox({150, 232}, 3), kRed},
#if LB_FEATURE_NEWER_SNAP
    {"cross line: one cell more than its text, yellow",
     [](SnapDrawProbe& snap, unsigned width, unsigned height) { snap.DrawLine(nullptr, width, height); },
     SNAP_LINE_CROSS, SmallLabelBox({150, 232}, 2), kYellow},
#endif
  };
#if LB_FEATURE_NEWER_SNAP
  const DrawPoint startSquare{153, 250};
  const DrawPoint endSquare{247, 247};
#else
  // The older squares are centred on the ends.
  const DrawPoint startSquare{147, 253};
  const DrawPoint endSquare{253, 247};
#endif
  for (auto const& row : rows) {
    SCOPED_TRACE(row.name);
    for (bool selected : {true, false}) {
      CSnapLine line = LineBetween(1, row.type, {150, 250}, {250, 250}, "A");
      line.SetLineState(selected);
      snap.ClearLineInfo();
      snap.lines().AddLine(line);
      paint(row.pass);
      expectText("A", row.box, row.color);
      EXPECT_EQ(window(startSquare.x, startSquare.y), selected ? kRed : kBackground) << "square on the start";
      EXPECT_EQ(window(endSquare.x, endSquare.y), selected ? kRed : kBackground) << "square on the end";
    }
  }
}

TEST(DetectLineLabelBoxTest, LetterBoxesMoveInFromTheRightAndBottomEdges) {
  const struct {
    st_WEB_POINT anchor;
    float x, y;
  } rows[] = {{{0.5f, 0.5f}, 0.5f, 0.5f},
              {{0.95f, 0.5f}, 0.87f, 0.5f},
              {{0.5f, 0.95f}, 0.5f, 0.91f},
              {{0.95f, 0.95f}, 0.87f, 0.95f},
              {{0.9f, 0.2f}, 0.9f, 0.2f}};  // 0.9f lies below 0.9
  for (auto const& row : rows) {
    st_WEB_RECT box{};
    CDrawSnapManager_mac::CreateDrawLabelRect(row.anchor, box);
    EXPECT_NEAR(box.x, row.x, 1e-6) << row.anchor.x << ", " << row.anchor.y;
    EXPECT_NEAR(box.y, row.y, 1e-6) << row.anchor.x << ", " << row.anchor.y;
    EXPECT_FLOAT_EQ(box.width, 0.08f);
    EXPECT_FLOAT_EQ(box.height, 0.06f);
  }
}

}  // namespace
