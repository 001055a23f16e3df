/*
 * Plays pointer gestures to an editor of picture regions and compares the regions, current index,
 * hit codes and exported text afterwards. Steps are built in region units or window pixels, and
 * Play passes them to the press, move and release calls and hands back the code of the last move.
 * A move without a press is a hover that sets the hit code, and the next press uses that code to
 * choose what it drags, so hover, press, move and release have to come in that order. Tables that
 * load a document build a new editor for each row; the other tests share the fixture's editor and
 * its Load.
 */
#include "DrawRegionManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "base/RegionEditorProbe.h"
#include "base/RegionFixtures.h"

// The region editor driven by press, move and release sequences on a window as large as the base
// resolution, so that a region point (x, y) is the window point (x, height - y).

namespace {

using namespace region_fixtures;

// PressAt(50, 540) lies at region y 576 - 540 = 36, which is the top of Rectangle(50, 16, 90, 36)
// in the drawing tests.
constexpr unsigned kWidth = 704;
constexpr unsigned kHeight = 576;

enum class Act { Press, Move, Release };

struct Step {
  Act act;
  int x;
  int y;
};

// The window point of a region point on a kWidth × kHeight window over a 704 × 576 base.
DrawPoint At(int x, int regionY) { return {x, static_cast<int>(kHeight) - regionY}; }

// The flip uses kHeight, so this builder and Move fit only a window of that height. Rows with
// another height, such as the 480 of the tamper cases, take PressAt and MoveAt.
Step Press(int x, int regionY) { return {Act::Press, x, static_cast<int>(kHeight) - regionY}; }
Step Move(int x, int regionY) { return {Act::Move, x, static_cast<int>(kHeight) - regionY}; }
// MouseUp receives (0, 0), yet the expected regions keep the shape of the last move: where the
// button goes up does not change them.
Step Release() { return {Act::Release, 0, 0}; }
// A step in window pixels, for windows of other sizes.
Step PressAt(int x, int y) { return {Act::Press, x, y}; }
Step MoveAt(int x, int y) { return {Act::Move, x, y}; }

// Runs the steps; returns the hit code of the last move.
unsigned Play(CDrawRegionManager& editor, std::vector<Step> const& steps, unsigned width = kWidth,
              unsigned height = kHeight) {
  unsigned code = REGION_HIT_NONE;
  for (Step const& step : steps) {
    const DrawPoint point{step.x, step.y};
    switch (step.act) {
      case Act::Press:
        editor.MouseDown(point, width, height);
        break;
      case Act::Move:
        // One call serves as hover and as drag, depending on whether a press came before. A later
        // move overwrites the code, so a test that needs the code of a hover plays that move in a
        // call of its own.
        code = editor.MouseDragEx(point, width, height);
        break;
      case Act::Release:
        editor.MouseUp(point, width, height);
        break;
    }
  }
  return code;
}

// The regions of GeneralRoiText: R1 is current after loading.
const CDetectionRegion kR1 = Rectangle(100, 76, 300, 276);
// Rectangle takes left, bottom, right and top, with y growing upwards.
const CDetectionRegion kR2 = Rectangle(400, 300, 600, 500);
// The quadrilateral of kGeneralQuadrilateralText.
const CDetectionRegion kQuad = Region({200, 100}, {500, 150}, {450, 400}, {150, 350});

// GoogleTest builds a new fixture for each test, so no region, hit code or open gesture carries
// over from one test to the next.
class RegionEditorTest : public ::testing::Test {
 protected:
  // Turning drawing on matters only for new regions; existing ones can be moved without it. A
  // failed ASSERT returns from Load alone, so the calling test would run on with the editor as it
  // is.
  void Load(std::string const& text) {
    ASSERT_EQ(editor.SetDrawContent(text.c_str()), 0);
    editor.SetDrawRegionStatus(true);
  }

  RegionEditorProbe editor;
};

// Drawing needs two moves after the press: the first begins the new region and the second gives it
// its size, which is why dragThatOnlyStarts adds nothing.
TEST_F(RegionEditorTest, DrawingANewRegionByKind) {
  struct Case {
    const char* name;
    std::string text;
    unsigned width;
    unsigned height;
    std::function<void(RegionEditorProbe&)> prepare;
    std::vector<Step> steps;
    std::vector<CDetectionRegion> regions;
    // Counted from 1 in list order; 0 means that no region is current, as after a press outside
    // every region.
    unsigned current;
  };
  auto none = [](RegionEditorProbe&) {};
  // Adds straight to the list, without a gesture; with the two masks of the document this reaches
  // the limit of four.
  auto fillPrivacy = [](RegionEditorProbe& e) {
    e.list().AddRegion(Rectangle(10, 10, 20, 20));
    e.list().AddRegion(Rectangle(30, 10, 40, 20));
  };
  auto clickOnR1 = [](RegionEditorProbe& e) { Play(e, {Press(200, 176), Release()}); };
  const std::vector<Step> dragOnEmpty = {PressAt(50, 540), MoveAt(60, 545), MoveAt(90, 560), Release()};
  const std::vector<Step> dragThatOnlyStarts = {PressAt(50, 540), MoveAt(90, 560), Release()};
  // Played on a window 480 high, so y 400 and 440 become 80 and 40, the top and bottom of the
  // region that replaces the old one.
  const std::vector<Step> tamperDrag = {PressAt(50, 400), MoveAt(60, 410), MoveAt(90, 440), Release()};
  // With y 400 in each step the rectangle is 40 wide and 0 high. The replacing happens as the drag
  // begins, so the list ends up empty.
  const std::vector<Step> flatDrag = {PressAt(50, 400), MoveAt(60, 400), MoveAt(90, 400), Release()};
  // With cells of 32 pixels, x 40 and 100 are 1.25 and 3.1 cells, giving 1 and 3. The y values
  // flip to 526 and 446, which are 16.4 and 13.9 cells, giving 16 and 14: Rectangle(1, 14, 3, 16).
  const std::vector<Step> acrossCells = {PressAt(40, 50), MoveAt(41, 51), MoveAt(100, 130), Release()};
  // The regions of kMotionDetectionDevice and the new one.
  const std::vector<CDetectionRegion> motionAndNew = {Rectangle(2, 4, 10, 12), Rectangle(12, 0, 22, 6),
                                                      Rectangle(1, 14, 3, 16)};
  // The masks of kPrivacyMaskDevice and the two fillPrivacy adds.
  const std::vector<CDetectionRegion> fourMasks = {Rectangle(150, 100, 300, 250), Rectangle(400, 300, 500, 400),
                                                   Rectangle(10, 10, 20, 20), Rectangle(30, 10, 40, 20)};
  // clang-format off
  const Case cases[] = {
      {"general: appended and current", GeneralRoiText(), kWidth, kHeight, none, dragOnEmpty, {kR1, kR2, Rectangle(50, 16, 90, 36)}, 3},
      {"press and release without a drag adds nothing", GeneralRoiText(), kWidth, kHeight, none, {PressAt(50, 540), Release()}, {kR1, kR2}, 0},
      {"a drag that only starts adds nothing", GeneralRoiText(), kWidth, kHeight, none, dragThatOnlyStarts, {kR1, kR2}, 2},
      {"a drag that only starts after a click on a region adds no copy of it", GeneralRoiText(), kWidth, kHeight, clickOnR1, dragThatOnlyStarts, {kR1, kR2}, 2},
      {"tamper (limit 1): the new region replaces the old", kTamperDetectionDevice, 704, 480, none, tamperDrag, {Rectangle(50, 40, 90, 80)}, 1},
      {"tamper: the old region goes at the first drag, a region without size is not added", kTamperDetectionDevice, 704, 480, none, flatDrag, {}, 0},
      {"privacy with four masks: the fifth is refused, the fourth is current", kPrivacyMaskDevice, kWidth, kHeight, fillPrivacy, dragOnEmpty, fourMasks, 4},
      {"motion detection: corners go to the nearest cell boundaries", kMotionDetectionDevice, kWidth, kHeight, none, acrossCells, motionAndNew, 3},
  };
  // clang-format on
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    RegionEditorProbe fresh;
    ASSERT_EQ(fresh.SetDrawContent(c.text.c_str()), 0);
    fresh.SetDrawRegionStatus(true);
    c.prepare(fresh);
    Play(fresh, c.steps, c.width, c.height);
    EXPECT_EQ(fresh.regions(), c.regions);
    EXPECT_EQ(fresh.current(), c.current);
    EXPECT_FALSE(fresh.drawing());
    EXPECT_FALSE(fresh.showsNewRegion());
    // Refused and empty regions leave the gesture on other paths than stored ones, and the lock
    // has to be released on each, or a later call that takes it could block.
    EXPECT_TRUE(fresh.lockIsFree());
  }
}

TEST_F(RegionEditorTest, ARegionPastTheLimitIsShownWhileDraggingThenDropped) {
  Load(kPrivacyMaskDevice);
  editor.list().AddRegion(Rectangle(10, 10, 20, 20));
  editor.list().AddRegion(Rectangle(30, 10, 40, 20));
  // The release is left to a second call so that the state in mid-drag can be read. The limit acts
  // when the region is to be stored, not while it is dragged.
  Play(editor, {PressAt(50, 540), MoveAt(60, 545), MoveAt(90, 560)});
  EXPECT_TRUE(editor.showsNewRegion());
  EXPECT_EQ(editor.newRegion(), Rectangle(50, 16, 90, 36));
  Play(editor, {Release()});
  EXPECT_EQ(editor.list().GetRegionCount(), 4u);
}

// The corner handle of R1 at (100, 276) answers at x 94 but not at x 106, and at y 282 but not at
// y 283. So it reaches 6 units to the left and upwards, but less than 6 to the right.
TEST_F(RegionEditorTest, HitCodesOfTheHoverTest) {
  struct Case {
    const char* name;
    std::string text;
    unsigned current;
    int x;
    int y;  // region units
    unsigned code;
  };
  const std::string shelter = GeneralRoiText();
  const std::string transparent = GeneralRoiText("transparent");
  // Part of this corner's handle lies outside the picture. The point (0, 0) is 2 units away from
  // the corner on both axes and still has to find it.
  const std::string nearBorder = GeneralText(
      "<DisplayMode>shelter</DisplayMode><DetectionRegionList><DetectionRegion>" +
      CoordinatesXml({{2, 2}, {100, 2}, {100, 100}, {2, 100}}) + "</DetectionRegion></DetectionRegionList>");
  // The top handle of the quadrilateral is tried at x 300, halfway between its top corners at 150
  // and 450, and at the y of the top-left corner; the sloping edge itself is at 375 there. Its
  // left edge at y 160 is at x 200 - 50 × 60 / 250 = 188, so x 170 is outside although the
  // bounding box starts at 150.
  const Case cases[] = {
      {"top-left corner", shelter, 1, 100, 276, REGION_HIT_TOP_LEFT},
      {"6 left of the top-left corner", shelter, 1, 94, 276, REGION_HIT_TOP_LEFT},
      {"6 right of it is inside", shelter, 1, 106, 276, REGION_HIT_INSIDE},
      {"6 above it", shelter, 1, 100, 282, REGION_HIT_TOP_LEFT},
      {"7 above it", shelter, 1, 100, 283, REGION_HIT_NONE},
      {"top edge", shelter, 1, 200, 276, REGION_HIT_TOP},
      {"top-right corner", shelter, 1, 300, 276, REGION_HIT_TOP_RIGHT},
      {"left edge", shelter, 1, 100, 176, REGION_HIT_LEFT},
      {"right edge", shelter, 1, 300, 176, REGION_HIT_RIGHT},
      {"bottom-left corner", shelter, 1, 100, 76, REGION_HIT_BOTTOM_LEFT},
      {"bottom edge", shelter, 1, 200, 76, REGION_HIT_BOTTOM},
      {"bottom-right corner", shelter, 1, 300, 76, REGION_HIT_BOTTOM_RIGHT},
      {"inside", shelter, 1, 200, 176, REGION_HIT_INSIDE},
      {"outside", shelter, 1, 50, 50, REGION_HIT_NONE},
      {"only the current region answers", shelter, 1, 500, 400, REGION_HIT_NONE},
      {"the other region once current", shelter, 2, 500, 400, REGION_HIT_INSIDE},
      {"a current index past the list", shelter, 3, 200, 176, REGION_HIT_NONE},
      {"transparent: a corner is inside", transparent, 1, 100, 276, REGION_HIT_INSIDE},
      {"transparent: no handles outside", transparent, 1, 94, 276, REGION_HIT_NONE},
      {"near the picture border the handle still answers", nearBorder, 1, 0, 0, REGION_HIT_BOTTOM_LEFT},
      {"quadrilateral corner", kGeneralQuadrilateralText, 1, 150, 350, REGION_HIT_TOP_LEFT},
      {"quadrilateral top middle", kGeneralQuadrilateralText, 1, 300, 350, REGION_HIT_TOP},
      {"inside the quadrilateral", kGeneralQuadrilateralText, 1, 300, 250, REGION_HIT_INSIDE},
      {"left of its left edge", kGeneralQuadrilateralText, 1, 170, 160, REGION_HIT_NONE},
      {"grid units never answer", kMotionDetectionDevice, 1, 100, 500, REGION_HIT_NONE},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    RegionEditorProbe fresh;
    ASSERT_EQ(fresh.SetDrawContent(c.text.c_str()), 0);
    // Set directly, without a press, so that a row can also ask for an index past the list, such
    // as 3 with two regions.
    fresh.list().SetCurrentIndex(c.current);
    EXPECT_EQ(fresh.MouseDragEx(At(c.x, c.y), kWidth, kHeight), c.code);
  }
}

// Only the inside code depends on the button: the open hand closes while it is down. A code beyond
// the known ones, here 10, falls back to the arrow.
TEST(RegionCursorTest, EachHitCodeHasItsCursor) {
  struct Case {
    unsigned code;
    RegionCursor up;
    RegionCursor down;
  };
  const Case cases[] = {
      {REGION_HIT_NONE, RegionCursor::Arrow, RegionCursor::Arrow},
      {REGION_HIT_LEFT, RegionCursor::ResizeLeftRight, RegionCursor::ResizeLeftRight},
      {REGION_HIT_RIGHT, RegionCursor::ResizeLeftRight, RegionCursor::ResizeLeftRight},
      {REGION_HIT_TOP_LEFT, RegionCursor::Crosshair, RegionCursor::Crosshair},
      {REGION_HIT_BOTTOM_LEFT, RegionCursor::Crosshair, RegionCursor::Crosshair},
      {REGION_HIT_TOP_RIGHT, RegionCursor::Crosshair, RegionCursor::Crosshair},
      {REGION_HIT_BOTTOM_RIGHT, RegionCursor::Crosshair, RegionCursor::Crosshair},
      {REGION_HIT_TOP, RegionCursor::ResizeUpDown, RegionCursor::ResizeUpDown},
      {REGION_HIT_BOTTOM, RegionCursor::ResizeUpDown, RegionCursor::ResizeUpDown},
      {REGION_HIT_INSIDE, RegionCursor::OpenHand, RegionCursor::ClosedHand},
      {10, RegionCursor::Arrow, RegionCursor::Arrow},
  };
  for (Case const& c : cases) {
    EXPECT_EQ(RegionCursorForHitCode(c.code, false), c.up) << c.code;
    EXPECT_EQ(RegionCursorForHitCode(c.code, true), c.down) << c.code;
  }
}

struct DragCase {
  const char* name;
  int x;  // where the pointer hovers and presses, region units
  int y;
  unsigned code;
  int dx;  // the drag in window pixels
  int dy;
  CDetectionRegion result;
};

// Hovers first, because the press takes its handle from the last hit code, and then drags in two
// moves. The result follows the whole distance from the press: with dx -20 a left side at 100
// passes 90 and ends at 80.
void ExpectDrags(std::string const& text, std::vector<DragCase> const& cases) {
  for (DragCase const& c : cases) {
    SCOPED_TRACE(c.name);
    RegionEditorProbe fresh;
    ASSERT_EQ(fresh.SetDrawContent(text.c_str()), 0);
    EXPECT_EQ(Play(fresh, {Move(c.x, c.y)}), c.code);
    const DrawPoint start = At(c.x, c.y);
    Play(fresh, {PressAt(start.x, start.y), MoveAt(start.x + c.dx / 2, start.y + c.dy / 2),
                 MoveAt(start.x + c.dx, start.y + c.dy), Release()});
    EXPECT_EQ(fresh.regions().front(), c.result);
    EXPECT_EQ(fresh.regions().back(), kR2) << "the other region stays";
    EXPECT_FALSE(fresh.selected());
  }
}

// An edge handle takes one axis of the drag and ignores the other: the left edge pulled by (-20,
// 5) goes from 100 to 80 while y stays 76 to 276. A corner takes both axes, and the two sides that
// do not meet in it stay.
TEST_F(RegionEditorTest, EachHandleOfAShelterRectangleResizesItsSides) {
  // Window y grows downwards: a drag of dy moves region y by -dy.
  ExpectDrags(GeneralRoiText(),
              {
                  {"left edge", 100, 176, REGION_HIT_LEFT, -20, 5, Rectangle(80, 76, 300, 276)},
                  {"top-left corner", 100, 276, REGION_HIT_TOP_LEFT, -20, -10, Rectangle(80, 76, 300, 286)},
                  {"bottom-left corner", 100, 76, REGION_HIT_BOTTOM_LEFT, 10, 10, Rectangle(110, 66, 300, 276)},
                  {"right edge", 300, 176, REGION_HIT_RIGHT, 16, 0, Rectangle(100, 76, 316, 276)},
                  {"top-right corner", 300, 276, REGION_HIT_TOP_RIGHT, 16, -6, Rectangle(100, 76, 316, 282)},
                  {"bottom-right corner", 300, 76, REGION_HIT_BOTTOM_RIGHT, -30, 20, Rectangle(100, 56, 270, 276)},
                  {"top edge", 200, 276, REGION_HIT_TOP, 50, -12, Rectangle(100, 76, 300, 288)},
                  {"bottom edge", 200, 76, REGION_HIT_BOTTOM, 50, 12, Rectangle(100, 64, 300, 276)},
                  {"inside moves the whole region", 200, 176, REGION_HIT_INSIDE, 20, 10, Rectangle(120, 66, 320, 266)},
              });
}

// A corner moves without taking its neighbours along, but it must stay on its side of the diagonal
// between them. For the bottom-left corner that diagonal runs from (500, 150) to (150, 350) and is
// at y 207 for x 400, so the target (400, 300) is beyond it and the move is refused.
TEST_F(RegionEditorTest, AQuadrilateralMovesOneCornerAndKeepsItsShape) {
  const CDetectionRegion moved = Region({180, 90}, {500, 150}, {450, 400}, {150, 350});
  const CDetectionRegion all = Region({210, 90}, {510, 140}, {460, 390}, {160, 340});
  for (DragCase const& c : std::vector<DragCase>{
           {"bottom-left corner", 200, 100, REGION_HIT_BOTTOM_LEFT, -20, 10, moved},
           {"across the diagonal the corner stays", 200, 100, REGION_HIT_BOTTOM_LEFT, 200, -200, kQuad},
           {"bottom-right corner", 500, 150, REGION_HIT_BOTTOM_RIGHT, 20, 10,
            Region({200, 100}, {520, 140}, {450, 400}, {150, 350})},
           {"top-right corner", 450, 400, REGION_HIT_TOP_RIGHT, 10, -10,
            Region({200, 100}, {500, 150}, {460, 410}, {150, 350})},
           {"top-left corner", 150, 350, REGION_HIT_TOP_LEFT, -10, -20,
            Region({200, 100}, {500, 150}, {450, 400}, {140, 370})},
           {"top-left corner across the diagonal", 150, 350, REGION_HIT_TOP_LEFT, 250, 200, kQuad},
           {"an edge handle moves nothing", 300, 350, REGION_HIT_TOP, 30, -30, kQuad},
           {"inside moves every corner", 300, 250, REGION_HIT_INSIDE, 10, 10, all},
       }) {
    SCOPED_TRACE(c.name);
    RegionEditorProbe fresh;
    ASSERT_EQ(fresh.SetDrawContent(kGeneralQuadrilateralText.c_str()), 0);
    EXPECT_EQ(Play(fresh, {Move(c.x, c.y)}), c.code);
    const DrawPoint start = At(c.x, c.y);
    // One move is enough here: changing an existing region takes effect with the first move, while
    // drawing a new one only begins with it.
    Play(fresh, {PressAt(start.x, start.y), MoveAt(start.x + c.dx, start.y + c.dy), Release()});
    EXPECT_EQ(fresh.regions(), std::vector<CDetectionRegion>{c.result});
  }
}

TEST_F(RegionEditorTest, APressOnAnotherRegionSelectsItWithoutMovingIt) {
  Load(GeneralRoiText());
  EXPECT_EQ(Play(editor, {Move(500, 400)}), REGION_HIT_NONE);
  // The hover before this press found nothing, as R1 was current, so the press can only select.
  // Moving R2 takes another hover, now that its handles answer, and the 30 units then bring its
  // left side from 400 to 430.
  EXPECT_EQ(Play(editor, {Press(500, 400), Move(530, 420), Release()}), REGION_HIT_NONE);
  EXPECT_EQ(editor.current(), 2u);
  EXPECT_EQ(editor.regions(), (std::vector<CDetectionRegion>{kR1, kR2}));

  EXPECT_EQ(Play(editor, {Move(500, 400)}), REGION_HIT_INSIDE) << "now its handles answer";
  Play(editor, {Press(500, 400), Move(530, 400), Release()});
  EXPECT_EQ(editor.regions().back(), Rectangle(430, 300, 630, 500));

  Play(editor, {Move(50, 50), Press(50, 50), Release()});
  EXPECT_EQ(editor.current(), 0u) << "a press outside every region leaves none current";
}

// A document is loaded between press and release twice, once while R1 is being moved and once
// while a new region is drawn. The events left over belong to no gesture, so neither the old
// offset nor the half-drawn rectangle may reach the new list.
TEST_F(RegionEditorTest, ANewDocumentEndsTheGestureInProgress) {
  Load(GeneralRoiText());
  Play(editor, {Press(200, 176), Move(210, 176)});
  ASSERT_TRUE(editor.selected());
  Load(GeneralRoiText());
  Play(editor, {Move(250, 176), Release()});
  EXPECT_EQ(editor.regions(), (std::vector<CDetectionRegion>{kR1, kR2})) << "the new document as loaded";

  // The hover over the empty place replaces the hit code left by the move at (250, 176), which
  // lies in R1.
  Play(editor, {MoveAt(50, 540), PressAt(50, 540), MoveAt(60, 545), MoveAt(90, 560)});
  ASSERT_TRUE(editor.drawing());
  Load(GeneralRoiText());
  Play(editor, {Release()});
  EXPECT_EQ(editor.regions(), (std::vector<CDetectionRegion>{kR1, kR2}));
  EXPECT_FALSE(editor.showsNewRegion());
}

TEST_F(RegionEditorTest, WithDrawingDisabledRegionsStillMoveButNoneIsDrawn) {
  // Does not go through Load, which would turn drawing on.
  ASSERT_EQ(editor.SetDrawContent(GeneralRoiText().c_str()), 0);
  Play(editor, {Move(50, 50), Press(50, 50), Move(60, 40), Move(90, 20), Release()});
  EXPECT_EQ(editor.regions(), (std::vector<CDetectionRegion>{kR1, kR2}));
  EXPECT_FALSE(editor.showsNewRegion());

  // The press outside left no region current, so R1 has to be clicked once before a hover answers
  // for it. The second press then moves it by 210 - 200 = 10.
  Play(editor, {Press(200, 176), Release(), Move(200, 176), Press(200, 176), Move(210, 176), Release()});
  EXPECT_EQ(editor.regions().front(), Rectangle(110, 76, 310, 276));

  editor.SetDrawRegionStatus(true);
  Play(editor, {Press(50, 50), Move(60, 40), Move(90, 20), Release()});
  EXPECT_EQ(editor.list().GetRegionCount(), 3u);
}

TEST_F(RegionEditorTest, SetDrawRegionStatusForgetsTheHitCode) {
  Load(GeneralRoiText());
  EXPECT_EQ(Play(editor, {Move(100, 276)}), REGION_HIT_TOP_LEFT);
  // The status is true already; the call still clears the hit code, which the press would
  // otherwise take as the top-left handle.
  editor.SetDrawRegionStatus(true);
  // A press with no hit code picks by the region's inside: R1 at its corner, with nothing to drag.
  Play(editor, {Press(100, 276), Move(80, 296), Release()});
  EXPECT_EQ(editor.regions().front(), kR1);
}

TEST_F(RegionEditorTest, DragsStopAtThePictureBorderAndAtTheLastValidShape) {
  Load(GeneralRoiText());
  // The first move brings x to 50 to 250. The second would put the left side at 100 - 200 = -100,
  // so x keeps its values while y drops by 10: the axes are judged apart.
  Play(editor, {Move(200, 176), Press(200, 176), Move(150, 176), Move(0, 166), Release()});
  EXPECT_EQ(editor.regions().front(), Rectangle(50, 66, 250, 266))
      << "past the left border the x of the last accepted shape stay; y still follows";

  EXPECT_EQ(Play(editor, {Move(250, 166)}), REGION_HIT_RIGHT);
  // At x 100 the right edge is still past the left one at 50; at x 0 it would have crossed it, so
  // 100 remains.
  Play(editor, {Press(250, 166), Move(100, 166), Move(0, 166), Release()});
  EXPECT_EQ(editor.regions().front(), Rectangle(50, 66, 100, 266)) << "the right edge stops before the left one";

  // x 75 is the middle of the narrowed region, clear of the handles at 50 and 100 that would
  // resize it.
  EXPECT_EQ(Play(editor, {Move(75, 166)}), REGION_HIT_INSIDE);
  Play(editor, {Press(75, 166), Move(75, 176), MoveAt(-40, -40), MoveAt(800, 700), Release()});
  EXPECT_EQ(editor.regions().front(), Rectangle(50, 76, 100, 276)) << "outside the window the last point inside counts";
}

TEST_F(RegionEditorTest, GetDrawContentFinishesARegionBeingDrawn) {
  Load(GeneralRoiText());
  // No release is played, so storing the rectangle, ending the drawing and making the new region
  // current all come from GetDrawContent. Without that step the text would lack the region.
  Play(editor, {PressAt(50, 540), MoveAt(60, 545), MoveAt(90, 560)});
  const std::string text = editor.GetDrawContent();
  EXPECT_NE(text.find(CoordinatesXml({{50, 16}, {90, 16}, {90, 36}, {50, 36}})), std::string::npos) << text;
  EXPECT_FALSE(editor.drawing());
  EXPECT_EQ(editor.current(), 3u);
}

TEST_F(RegionEditorTest, APressWhileDrawingFinishesTheRegionFirst) {
  Load(GeneralRoiText());
  // The press at (600, 20) stores the open rectangle as the third region before it begins its own,
  // which then gets y 576 - 60 = 516 to 576 - 20 = 556.
  Play(editor, {PressAt(50, 540), MoveAt(60, 545), MoveAt(90, 560), PressAt(600, 20)});
  EXPECT_EQ(editor.list().GetRegionCount(), 3u);
  Play(editor, {MoveAt(610, 25), MoveAt(650, 60), Release()});
  EXPECT_EQ(editor.regions().back(), Rectangle(600, 516, 650, 556)) << "and starts the next";
}

TEST_F(RegionEditorTest, DraggingOverAMoveDetectionGridMarksItsCells) {
  Load(kDeclaration + "<MoveDetection/>");
  // Scans row by row, so the pairs come out sorted by row and then column, the order of the
  // expected lists.
  auto marked = [&] {
    std::vector<std::pair<unsigned, unsigned>> cells;
    for (unsigned row = 0; row < kMaxGridRows; ++row)
      for (unsigned column = 0; column < kMaxGridColumns; ++column)
        if (editor.list().GetGridCell(row, column)) cells.emplace_back(row, column);
    return cells;
  };
  using Cells = std::vector<std::pair<unsigned, unsigned>>;
  // Rows count from the top of the window. On cells of 32 pixels x 40 and 100 go to boundaries 1
  // and 3, and y 50 and 130 to 2 and 4, which encloses columns 1 and 2 of rows 2 and 3.
  Play(editor, {PressAt(40, 50), MoveAt(41, 51), MoveAt(100, 130)});
  EXPECT_EQ(marked(), (Cells{{2, 1}, {2, 2}, {3, 1}, {3, 2}}));
  // A rectangle drawn only as far as (70, 90) would cover the single cell (2, 1). Moves set cells
  // and do not clear them.
  Play(editor, {MoveAt(70, 90), Release()});
  EXPECT_EQ(marked(), (Cells{{2, 1}, {2, 2}, {3, 1}, {3, 2}})) << "cells stay when the rectangle shrinks";

  editor.ClearDrawContent();
  Play(editor, {PressAt(-500, 9999), MoveAt(1, 1), MoveAt(703, 0), Release()});
  EXPECT_EQ(marked().size(), kMaxGridRows * kMaxGridColumns) << "a press outside the window counts at its edge";
}

TEST_F(RegionEditorTest, ADoubleClickFillsAMoveDetectionGridOnly) {
  Load(kDeclaration +
       "<MoveDetection><Grid><rowGranularity>4</rowGranularity><columnGranularity>5</columnGranularity></Grid>"
       "</MoveDetection>");
  editor.MouseDoubleClick();
  unsigned set = 0;
  // Going over the largest grid also shows that no cell beyond the document's 4 rows and 5 columns
  // is set; (3, 4) is the last of its 4 × 5 = 20 cells, counted from 0.
  for (unsigned row = 0; row < kMaxGridRows; ++row)
    for (unsigned column = 0; column < kMaxGridColumns; ++column) set += editor.list().GetGridCell(row, column);
  EXPECT_EQ(set, 20u);
  EXPECT_EQ(editor.list().GetGridCell(3, 4), 1u);

  RegionEditorProbe general;
  ASSERT_EQ(general.SetDrawContent(GeneralRoiText().c_str()), 0);
  general.MouseDoubleClick();
  EXPECT_EQ(general.list().GetGridCell(0, 0), 0u);
  EXPECT_EQ(general.regions(), (std::vector<CDetectionRegion>{kR1, kR2}));
}

TEST_F(RegionEditorTest, ClearDrawContentRemovesEverything) {
  Load(GeneralRoiText());
  // The button is still down when the content is cleared, so clearing has to end the gesture as
  // well as empty the list. The kind of the document stays.
  Play(editor, {Move(200, 176), Press(200, 176)});
  EXPECT_EQ(editor.ClearDrawContent(), 0);
  EXPECT_FALSE(editor.selected());
  EXPECT_EQ(editor.list().GetRegionCount(), 0u);
  EXPECT_EQ(editor.list().GetRegionType(), REGION_KIND_GENERAL);
}

TEST_F(RegionEditorTest, ConversionsOfPointsAndTheirEdges) {
  Load(kMotionDetectionDevice);  // 18 × 22 cells of 32 pixels on 704 × 576
  _RegionCoordinates grid;
  // 48 / 32 = 1.5 and 16 / 32 = 0.5 are both exact halves; one pixel further, 49 and 17 go to the
  // upper boundary.
  editor.ConvertToRegionCoodiante(REGION_TYPE_GRID, grid, 48, 16, kWidth, kHeight);
  EXPECT_EQ(grid, (_RegionCoordinates{1, 0})) << "exactly halfway goes to the lower boundary";
  editor.ConvertToRegionCoodiante(REGION_TYPE_GRID, grid, 49, 17, kWidth, kHeight);
  EXPECT_EQ(grid, (_RegionCoordinates{2, 1}));
  // The rectangle begins one cell large, 64 to 96 and 32 to 64. The release without a move then
  // adds nothing to the two loaded regions.
  editor.StartDrawRegion({48, 16}, kWidth, kHeight);
  EXPECT_EQ(editor.drawRect(), (DrawRect{64, 32, 96, 64})) << "a new region starts at the nearer boundary, halfway up";
  editor.MouseUp({}, kWidth, kHeight);
  EXPECT_EQ(editor.list().GetRegionCount(), 2u);

  Load(GeneralRoiText());
  _RegionCoordinates base;
  // Scales without a flip: 351 × 704 / 352 = 702 and 287 × 576 / 288 = 574. The call for the other
  // direction does flip y, (576 - 574) / 2 = 1, so the two are not inverse to each other.
  editor.ConvertToRegionCoodiante(REGION_TYPE_BASE_RESOLUTION, base, 351, 287, 352, 288);
  EXPECT_EQ(base, (_RegionCoordinates{702, 574}));
  editor.ConvertToWndCoodiante(base, 702, 574, 352, 288);
  EXPECT_EQ(base, (_RegionCoordinates{351, 1}));
  // One side is zero in each round, first 0 × 288 and then 352 × 0, which leaves no scale to
  // divide by. base holds (351, 1) before the first call, so an output left untouched would show.
  for (unsigned width : {0u, 352u}) {
    const unsigned height = width == 0 ? 288 : 0;
    editor.ConvertToRegionCoodiante(REGION_TYPE_BASE_RESOLUTION, base, 10, 10, width, height);
    EXPECT_EQ(base, _RegionCoordinates{});
    editor.ConvertToRegionCoodiante(REGION_TYPE_GRID, base, 10, 10, width, height);
    EXPECT_EQ(base, _RegionCoordinates{});
    editor.ConvertToWndCoodiante(base, 10, 10, width, height);
    EXPECT_EQ(base, _RegionCoordinates{});
  }
}

TEST_F(RegionEditorTest, AZeroBaseLeavesTheWindowRectangleAsPassed) {
  Load(kDeclaration + "<MotionDetection/>");  // keeps the new list's 0 × 0 base
  DrawRect rect{1, 2, 3, 4};
  // Without a base this call does not write its output, so a caller has to fill rect beforehand,
  // while ConvertToWndCoodiante resets its output to zeros.
  editor.RegionRectToDrawRect(REGION_TYPE_BASE_RESOLUTION, {5, 5}, {1, 1}, 100, 100, rect);
  EXPECT_EQ(rect, (DrawRect{1, 2, 3, 4}));
  _RegionCoordinates window{9, 9};
  editor.ConvertToWndCoodiante(window, 5, 5, 100, 100);
  EXPECT_EQ(window, _RegionCoordinates{});
}

TEST_F(RegionEditorTest, AZeroWindowOrHugeSizesFromATextAreHandled) {
  Load(GeneralRoiText());
  // A 0 × 0 window gives no scale, so neither the drag of R1 nor the drawing after it may change
  // the list.
  Play(editor, {Move(200, 176), Press(200, 176), Move(0, 0), Release()}, 0, 0);
  Play(editor, {Press(0, 0), Move(5, 5), Move(9, 9), Release()}, 0, 0);
  EXPECT_EQ(editor.regions(), (std::vector<CDetectionRegion>{kR1, kR2}));

  // 2147483647 is the largest 32-bit int, and the vertical resolution is larger still. Products
  // such as 2147483647 × 704 do not fit in 32 bits, and a wrapped result could show as a negative
  // coordinate below.
  Load(
      GeneralText("<ROI><HorizontalResolution>2147483647</HorizontalResolution>"
                  "<VerticalResolution>99999999999</VerticalResolution></ROI><DisplayMode>quadrilateral</DisplayMode>"
                  "<DetectionRegionList><DetectionRegion>" +
                  CoordinatesXml({{0, 0}, {2147483647, 0}, {2147483647, 2147483647}, {0, 2147483647}}) +
                  "</DetectionRegion></DetectionRegionList>"));
  EXPECT_EQ(Play(editor, {MoveAt(0, 0)}), REGION_HIT_TOP_LEFT);
  Play(editor, {PressAt(0, 0), MoveAt(703, 575), Release()});
  EXPECT_EQ(Play(editor, {MoveAt(352, 288)}), REGION_HIT_INSIDE);
  const CDetectionRegion region = editor.regions().front();
  for (int index = 0; index < CDetectionRegion::kCornerCount; ++index) {
    EXPECT_GE(region.GetCoordinate(index).x, 0);
    EXPECT_GE(region.GetCoordinate(index).y, 0);
  }
}

}  // namespace
