/*
 * Drives the overlay manager through a probe that exposes its state, with no drawing involved. The
 * first tests load a device text, then press, drag and release in window pixels and read positions
 * back in units of a 704 x 576 base. The later ones cover fisheye boxes, whose centres are
 * fractions of the client size and which are found by id. Both kinds of drag need a press that
 * hits something first, and a miss, a release or a new text leaves nothing to drag.
 */
#include "DrawOSDManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/OSDFixtures.h"

// The text-overlay manager without drawing: its conversions, picking and dragging overlays, and
// the fisheye boxes it keeps.

namespace {

using namespace osd_fixtures;

constexpr unsigned kBaseWidth = 704;
constexpr unsigned kBaseHeight = 576;

// The result points into the vector passed in, so that vector must outlive it. Null means no
// overlay has this type and id.
COSDOverlay const* Find(std::vector<COSDOverlay> const& overlays, unsigned type, unsigned id = 0) {
  for (COSDOverlay const& overlay : overlays) {
    if (overlay.GetOSDType() == type && overlay.GetOSDId() == id) return &overlay;
  }
  return nullptr;
}

class OSDManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(manager.SetDrawContent(kDeviceText.c_str()), 0); }
  // Holds the overlays in a local so the found pointer stays valid until the position is copied
  // out. An absent overlay gives (-1, -1), which matches none of the expected positions.
  _OverlayPos PositionOf(unsigned type, unsigned id = 0) {
    const std::vector<COSDOverlay> overlays = manager.overlays();
    COSDOverlay const* overlay = Find(overlays, type, id);
    return overlay != nullptr ? overlay->GetOSDPos() : _OverlayPos{-1, -1};
  }
  void Drag(DrawPoint from, DrawPoint to, unsigned width = kBaseWidth, unsigned height = kBaseHeight) {
    manager.MouseDown(from, width, height);
    manager.MouseDrag(to, width, height);
    manager.MouseUp(to, width, height);
  }

  // Declared before the manager, so it is constructed first and destroyed last.
  FixedClock clock{kThursdayAfternoon};
  OSDManagerProbe manager;
};

TEST_F(OSDManagerTest, WindowPixelsAndOverlayUnitsConvertInUnsigned32BitArithmetic) {
  EXPECT_EQ(manager.WindowToOverlayPos({10, 20}, 352, 288), (_OverlayPos{20, 40}));
  EXPECT_EQ(manager.OverlayToWindowPos({32, 48}, 352, 288), (DrawPoint{16, 24}));
  // The input is position and size, the result is edges: right is (32 + 64) / 2 = 48 and bottom is
  // (48 + 32) / 2 = 40.
  EXPECT_EQ(manager.OverlayToWindowRect({32, 48, 64, 32}, 352, 288), (DrawRect{16, 24, 48, 40}));
  // As an unsigned value -10 becomes 4294967286, so the result is a large positive x instead of a
  // negative one. The drag test below relies on this for a pointer left of the window.
  const _OverlayPos left = manager.WindowToOverlayPos({-10, 20}, 352, 288);
  EXPECT_GT(left.x, static_cast<int>(kBaseWidth)) << "a point left of the window is far right of the base";
  EXPECT_EQ(manager.WindowToOverlayPos({10, 20}, 0, 288), (_OverlayPos{}));
  EXPECT_EQ(manager.OverlayToWindowRect({32, 48, 64, 32}, 352, 0), (DrawRect{}));
}

// The edges are not treated alike: x = 96 on the left edge hits, while y = 192 on the top edge and
// x = 160 on the right edge miss.
TEST_F(OSDManagerTest, APressPicksTheFirstOverlayWhoseBoxHoldsItEnabledOrNot) {
  struct Case {
    const char* name;
    DrawPoint press;
    bool picks;
  };
  // Gate's box spans x 96 to 160 and y 192 to 224; Hidden is disabled at (608, 400).
  const Case cases[] = {{"the left edge", {96, 200}, true},
                        {"the top edge", {100, 192}, false},
                        {"inside", {159, 223}, true},
                        {"the right edge", {160, 200}, false},
                        {"a disabled overlay", {610, 410}, true},
                        {"nothing there", {400, 100}, false}};
  for (Case const& c : cases) {
    manager.MouseDown(c.press, kBaseWidth, kBaseHeight);
    EXPECT_EQ(manager.dragging(), c.picks) << c.name;
    // Ends the drag so that a hit in one case cannot carry over into the next.
    manager.MouseUp(c.press, kBaseWidth, kBaseHeight);
    EXPECT_FALSE(manager.dragging());
  }
  manager.MouseDown({96, 200}, 0, kBaseHeight);
  EXPECT_FALSE(manager.dragging()) << "a layer without width";
}

TEST_F(OSDManagerTest, OverlappingOverlaysGiveTheFirstInListOrder) {
  // The date (19 bytes at (16, 32)) and the channel name moved onto it.
  ASSERT_EQ(manager.SetDrawContent(OsdText("<channelNameOverlay><ChannelName>Camera</ChannelName>"
                                           "<positionX>32</positionX><positionY>32</positionY></channelNameOverlay>"
                                           "<DateTimeOverlay><Type>2</Type><positionX>16</positionX>"
                                           "<positionY>32</positionY></DateTimeOverlay>")
                                       .c_str()),
            0);
  // The press lies in both boxes. The channel name comes first in the XML, yet the date is the one
  // that moves: 32 + 100 = 132, rounded down to the 16-unit grid, is 128.
  Drag({40, 40}, {40, 140});
  EXPECT_EQ(PositionOf(OSD_TYPE_DATE_TIME), (_OverlayPos{16, 128})) << "the date comes first in the list";
  EXPECT_EQ(PositionOf(OSD_TYPE_CHANNEL_NAME), (_OverlayPos{32, 32}));
}

// The pointer's movement is scaled to base units, added to the old position and rounded down to a
// multiple of 16. Gate starts at (96, 192), so moving by (37, -70) gives (133, 122) and then (128,
// 112). On the half-size layer a move of 10 pixels counts as 20 units: (116, 212) becomes (112,
// 208). An axis whose new value would leave the base keeps its old value while the other axis
// still moves.
TEST_F(OSDManagerTest, ADragMovesThePickedOverlayOnTheGridWithinTheBase) {
  struct Case {
    const char* name;
    DrawPoint from;
    DrawPoint to;
    unsigned type;
    unsigned id;
    _OverlayPos expected;
    unsigned width;
    unsigned height;
  };
  // clang-format off
  const Case cases[] = {
      {"snapped to the grid", {100, 200}, {137, 130}, OSD_TYPE_TEXT, 1, {128, 112}, kBaseWidth, kBaseHeight},
      {"on a half-size layer", {50, 100}, {60, 110}, OSD_TYPE_TEXT, 1, {112, 208}, 352, 288},
      {"right-aligned: only vertically", {610, 410}, {300, 300}, OSD_TYPE_TEXT, 2, {608, 288}, kBaseWidth, kBaseHeight},
      {"the bottom past the base: only horizontally", {100, 200}, {150, 600}, OSD_TYPE_TEXT, 1, {144, 192}, kBaseWidth, kBaseHeight},
      {"left past the window: only vertically", {100, 200}, {-10, 250}, OSD_TYPE_TEXT, 1, {96, 240}, kBaseWidth, kBaseHeight},
      {"the channel name", {520, 520}, {420, 300}, OSD_TYPE_CHANNEL_NAME, 0, {400, 288}, kBaseWidth, kBaseHeight},
  };
  // clang-format on
  for (Case const& c : cases) {
    // Reloaded for each case, since the previous drag has changed the positions.
    ASSERT_EQ(manager.SetDrawContent(kDeviceText.c_str()), 0);
    Drag(c.from, c.to, c.width, c.height);
    EXPECT_EQ(PositionOf(c.type, c.id), c.expected) << c.name;
  }
  // The last case dragged the channel name, and it is still written between the date and the
  // texts.
  const std::string text = manager.GetDrawContent();
  EXPECT_LT(text.find("<DateTimeOverlay>"), text.find("<channelNameOverlay>")) << "a drag keeps the order: " << text;
  EXPECT_LT(text.find("<channelNameOverlay>"), text.find("<TextOverlayList>")) << text;
}

// Covers a drag with no press before it, a press on an empty spot, and a drag after the button was
// released. The press and release at one point also leave Gate where it was.
TEST_F(OSDManagerTest, WithoutAPickTheMouseChangesNothing) {
  const std::string before = manager.GetDrawContent();
  manager.MouseDrag({120, 210}, kBaseWidth, kBaseHeight);
  manager.MouseUp({120, 210}, kBaseWidth, kBaseHeight);
  Drag({400, 100}, {100, 200});
  manager.MouseDown({100, 200}, kBaseWidth, kBaseHeight);
  manager.MouseUp({100, 200}, kBaseWidth, kBaseHeight);
  manager.MouseDrag({200, 300}, kBaseWidth, kBaseHeight);
  EXPECT_EQ(manager.GetDrawContent(), before);
}

TEST_F(OSDManagerTest, ANewTextEndsTheDragSoNoOverlayOfTheOldOneComesBack) {
  const std::string onlyChannel = OsdText(
      "<channelNameOverlay><ChannelName>C</ChannelName><positionX>16</positionX>"
      "<positionY>16</positionY></channelNameOverlay>");
  // One pass loads a new text in the middle of a drag and the other clears the content. Either way
  // the later drag must not put the picked overlay back into the list.
  for (bool clear : {false, true}) {
    ASSERT_EQ(manager.SetDrawContent(kDeviceText.c_str()), 0);
    manager.MouseDown({100, 200}, kBaseWidth, kBaseHeight);
    ASSERT_TRUE(manager.dragging());
    if (clear) {
      EXPECT_EQ(manager.ClearDrawContent(), 0);
    } else {
      ASSERT_EQ(manager.SetDrawContent(onlyChannel.c_str()), 0);
    }
    manager.MouseDrag({150, 250}, kBaseWidth, kBaseHeight);
    EXPECT_EQ(Find(manager.overlays(), OSD_TYPE_TEXT, 1), nullptr) << (clear ? "cleared" : "new text");
    EXPECT_EQ(manager.overlays().size(), clear ? 0u : 1u);
  }
}

// A box reaches 16 pixels to each side of its centre, so the checked centre stays between 16 /
// size and 1 - 16 / size on each axis. At a height of 288, 0.99 is pulled back to 1 - 16 / 288,
// about 0.944. If one side is 0, both fall back to 352 x 288, so the 600 in that case is ignored.
// Without the check, finite values are stored as they are and non-finite ones become 0.
TEST(FishEyeBoxTest, TheKeepingRuleHoldsTheBoxInsideThePicture) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* name;
    _FishBoxPos pos;
    int width;
    int height;
    bool check;
    _FishBoxPos expected;
  };
  const Case cases[] = {
      {"the left edge", {0, 0.5f}, 352, 288, true, {16.0f / 352, 0.5f}},
      {"the right and bottom edges", {1, 0.99f}, 352, 288, true, {1 - 16.0f / 352, 1 - 16.0f / 288}},
      {"inside stays", {0.3f, 0.6f}, 352, 288, true, {0.3f, 0.6f}},
      {"a size of 0 takes 352 x 288", {0, 0}, 0, 600, true, {16.0f / 352, 16.0f / 288}},
      {"a larger client", {0, 1}, 800, 600, true, {16.0f / 800, 1 - 16.0f / 600}},
      {"unchecked stays outside", {-0.5f, 2}, 352, 288, false, {-0.5f, 2}},
      {"non-finite unchecked is 0", {nan, inf}, 352, 288, false, {0, 0}},
      {"non-finite checked is kept inside", {nan, -inf}, 352, 288, true, {16.0f / 352, 16.0f / 288}},
  };
  for (Case const& c : cases) {
    CFishEyeBox box;
    box.SetFishBoxPos(c.pos, c.width, c.height, c.check);
    EXPECT_FLOAT_EQ(box.GetFishBoxPos().x, c.expected.x) << c.name;
    EXPECT_FLOAT_EQ(box.GetFishBoxPos().y, c.expected.y) << c.name;
  }
}

// At 320 pixels the half size is 16 / 320 = 0.05, so the box covers 0.45 to 0.55 with both ends
// excluded. A width of 0 misses even at the centre.
TEST(FishEyeBoxTest, TheHitTestIsStrictAndNeedsASize) {
  CFishEyeBox box;
  box.SetFishBoxPos({0.5f, 0.5f}, 320, 320, false);
  EXPECT_TRUE(box.IsInFishBoxRect(0.5f, 0.5f, 320, 320));
  EXPECT_TRUE(box.IsInFishBoxRect(0.451f, 0.549f, 320, 320));
  EXPECT_FALSE(box.IsInFishBoxRect(0.45f, 0.5f, 320, 320)) << "the border";
  EXPECT_FALSE(box.IsInFishBoxRect(0.5f, 0.55f, 320, 320)) << "the border";
  EXPECT_FALSE(box.IsInFishBoxRect(0.5f, 0.5f, 0, 320));
}

class FishEyeBoxManagerTest : public ::testing::Test {
 protected:
  static constexpr unsigned kWidth = 352;
  static constexpr unsigned kHeight = 288;
  // The last argument turns the keeping rule off, so a test can place a box partly outside the
  // picture, such as one at x 0.99.
  void Add(int id, float x, float y, bool show, float zoom = 0.25f) {
    manager.AddOneFishEyeBox(id, x, y, zoom, show, kWidth, kHeight, false);
  }
  // Lists the ids in stored order, each with + for shown or - for hidden, so one string checks
  // order, ids and visibility together.
  std::string Ids() {
    std::string ids;
    for (CFishEyeBox const& box : manager.boxes())
      ids += std::to_string(box.GetFishBoxId()) + (box.GetFishBoxShow() ? "+" : "-");
    return ids;
  }
  OSDManagerProbe manager;
};

TEST_F(FishEyeBoxManagerTest, BoxesAreAddedOrReplacedByIdInTheOrderOfFirstInsertion) {
  Add(2, 0.2f, 0.2f, true);
  Add(-3, 0.5f, 0.5f, true);
  Add(5, 0.7f, 0.7f, false);
  Add(2, 0.4f, 0.4f, false, 0.75f);
  // The id -3 was stored as 0, and the second box 2 took the place of the first instead of going
  // to the end.
  EXPECT_EQ(Ids(), "2-0+5-");
  EXPECT_FLOAT_EQ(manager.GetFishEyeBoxPosById(2).x, 0.4f);
  EXPECT_FLOAT_EQ(manager.GetFishEyeBoxZoomById(2), 0.75f);
  // A box with id 0 is in the list at (0.5, 0.5) with zoom 0.25, yet asking for id 0 gives the
  // defaults: zoom 0.5 and an empty position.
  for (int outside : {0, 10, -3}) {
    EXPECT_FLOAT_EQ(manager.GetFishEyeBoxZoomById(outside), 0.5f) << outside;
    EXPECT_EQ(manager.GetFishEyeBoxPosById(outside), (_FishBoxPos{})) << outside;
  }
  EXPECT_FLOAT_EQ(manager.GetFishEyeBoxZoomById(7), 0.5f) << "not listed";
  EXPECT_EQ(manager.ClearFishEyeDrawContent(), 0);
  EXPECT_EQ(Ids(), "");
}

// Box 2 has its centre at 0.52 * 352 = 183.04 and 0.52 * 288 = 149.76, truncated to the origin
// (183, 149). Moving the pointer from (180, 147) to (190, 157) adds 10 to each, giving (193, 159),
// so the box does not jump to centre itself under the pointer.
TEST_F(FishEyeBoxManagerTest, APressPicksTheVisibleBoxAddedLastAndADragKeepsThePointersOffset) {
  Add(1, 0.5f, 0.5f, true);
  Add(2, 0.52f, 0.52f, true);
  Add(3, 0.51f, 0.51f, false);
  EXPECT_EQ(manager.GetUpdatePos({10, 10}, kWidth, kHeight), (_FishBoxPos{})) << "no drag";
  ASSERT_EQ(manager.FishEyeMouseDown({180, 147}, kWidth, kHeight), 1);
  EXPECT_EQ(manager.GetCurFishEyeBoxID(), 2) << "box 3 is hidden, box 2 was added after box 1";
  EXPECT_EQ(manager.origin(), (DrawPoint{183, 149}));
  const _FishBoxPos moved = manager.GetUpdatePos({190, 157}, kWidth, kHeight);
  EXPECT_FLOAT_EQ(moved.x, 193.0f / kWidth);
  EXPECT_FLOAT_EQ(moved.y, 159.0f / kHeight);
  // Unlike the press, the drag takes a fraction of the client size, the form GetUpdatePos returns.
  manager.FishEyeMouseDrag({0.999f, 0.3f}, kWidth, kHeight);
  EXPECT_FLOAT_EQ(manager.GetFishEyeBoxPosById(2).x, 1 - 16.0f / kWidth) << "kept inside";

  // The border of box 1 at 0.5 ± 16 / 352 misses.
  const int border = static_cast<int>(std::lround(kWidth * (0.5 - 16.0 / kWidth)));
  // The border is at 176 - 16 = 160, and box 2 has already been dragged to the right, so neither
  // visible box holds this point.
  EXPECT_EQ(manager.FishEyeMouseDown({border, 144}, kWidth, kHeight), 0);
  EXPECT_FALSE(manager.draggingBox());
  manager.FishEyeMouseDrag({0.2f, 0.2f}, kWidth, kHeight);
  EXPECT_FLOAT_EQ(manager.GetFishEyeBoxPosById(2).x, 1 - 16.0f / kWidth) << "no drag after a miss";
}

// The current box is a separate copy, taken before the list entry is shown and moved inside. It
// therefore still has x 0.99 and is hidden, while the entry is visible at 1 - 16 / 352.
TEST_F(FishEyeBoxManagerTest, ShowingOneBoxHidesTheOthersAndKeepsItsEarlierCopyAsCurrent) {
  Add(1, 0.3f, 0.3f, true);
  Add(2, 0.6f, 0.6f, true);
  Add(3, 0.99f, 0.5f, false);
  manager.ShowOneFishEyeBox(3, kWidth, kHeight);
  EXPECT_EQ(Ids(), "1-2-3+");
  EXPECT_FLOAT_EQ(manager.GetFishEyeBoxPosById(3).x, 1 - 16.0f / kWidth) << "shown at a kept place";
  EXPECT_EQ(manager.GetCurFishEyeBoxID(), 3);
  EXPECT_FALSE(manager.currentBox().GetFishBoxShow()) << "the copy from before the call";
  EXPECT_FLOAT_EQ(manager.GetCurrentPTZToWndPos().x, 0.99f);
  // Writes the current copy back over the list entry with the same id, hidden flag included, so
  // box 3 disappears again.
  manager.SetCurrentFishEyeBoxPos({0.4f, 0.4f}, kWidth, kHeight);
  EXPECT_EQ(Ids(), "1-2-3-") << "the current box goes back hidden";

  // Shows the given box and leaves the others as they are, unlike ShowOneFishEyeBox.
  manager.ShowAssignFishEyeBox(1, kWidth, kHeight);
  manager.ShowAssignFishEyeBox(2, kWidth, kHeight);
  EXPECT_EQ(Ids(), "1+2+3-");
  manager.ShowOneFishEyeBox(4, kWidth, kHeight);
  EXPECT_EQ(Ids(), "1-2-3-") << "an absent id hides every box";
  EXPECT_EQ(manager.GetCurFishEyeBoxID(), 3) << "and leaves the current box";
  manager.ShowOneFishEyeBox(0, kWidth, kHeight);
  manager.ShowAssignFishEyeBox(10, kWidth, kHeight);
  EXPECT_EQ(Ids(), "1-2-3-");
}

TEST_F(FishEyeBoxManagerTest, ChangesByIdKeepWhatTheyDoNotSet) {
  Add(4, 0.5f, 0.5f, true, 0.25f);
  manager.SetFishEyeBoxZoomById(4, 0.8f);
  // An x of 0 is moved to 16 / 352 here, and the zoom set just before survives the change of
  // position.
  manager.SetFishEyeBoxPosById(4, {0, 0.5f}, kWidth, kHeight);
  EXPECT_FLOAT_EQ(manager.GetFishEyeBoxZoomById(4), 0.8f);
  EXPECT_FLOAT_EQ(manager.GetFishEyeBoxPosById(4).x, 16.0f / kWidth);
  manager.SetFishEyeBoxInfoById(4, {0.6f, 0.7f}, 0.1f, kWidth, kHeight);
  EXPECT_EQ(manager.GetFishEyeBoxPosById(4), (_FishBoxPos{0.6f, 0.7f}));
  EXPECT_FLOAT_EQ(manager.GetFishEyeBoxZoomById(4), 0.1f);
  EXPECT_EQ(Ids(), "4+");
  manager.SetFishEyeBoxZoomById(5, 0.9f);
  manager.SetFishEyeBoxInfoById(5, {0.1f, 0.1f}, 0.9f, kWidth, kHeight);
  EXPECT_EQ(Ids(), "4+") << "an id not listed changes nothing";

  // Makes box 4 the current one, which the next call needs. Its origin is the centre in truncated
  // pixels: 0.6 * 352 = 211.2 and 0.7 * 288 = 201.6 give (211, 201).
  manager.ShowOneFishEyeBox(4, kWidth, kHeight);
  manager.SetCurrentFishEyeBoxOriginPoint(kWidth, kHeight);
  EXPECT_EQ(manager.origin(), (DrawPoint{211, 201}));
}

TEST(FishBoxConversionTest, BoxesToTheDrawingSurface) {
  OSDManagerProbe manager;
  struct Case {
    const char* name;
    unsigned surfaceWidth;
    unsigned surfaceHeight;
    unsigned width;
    unsigned height;
    DrawRect expected;
  };
  // In a 400 x 300 client the centre is (200, 150), and 16 pixels to each side give 184 to 216 and
  // 134 to 166. An 800 x 600 surface doubles those edges. If either surface side is 1, no scaling
  // is done, and a client width of 0 gives an empty rectangle.
  const Case cases[] = {
      {"a surface of 1 x 1: client pixels", 1, 1, 400, 300, {184, 134, 216, 166}},
      {"one side of 1 is enough", 800, 1, 400, 300, {184, 134, 216, 166}},
      {"the engine's surface: scaled", 800, 600, 400, 300, {368, 268, 432, 332}},
      {"no client size", 800, 600, 0, 300, {}},
  };
  for (Case const& c : cases) {
    EXPECT_EQ(manager.FishBoxToWindowRect({0.5f, 0.5f, 32, 32}, c.surfaceWidth, c.surfaceHeight, c.width, c.height),
              c.expected)
        << c.name;
  }
  EXPECT_EQ(manager.WindowToFishBoxPos({200, 75}, 400, 300), (_FishBoxPos{0.5f, 0.25f}));
  EXPECT_EQ(manager.WindowToFishBoxPos({200, 75}, 400, 0), (_FishBoxPos{}));
  EXPECT_EQ(manager.FishBoxToWindowPos({0.5f, 0.25f}, 400, 300), (DrawPoint{200, 75}));
  // A NaN coordinate becomes 0 without affecting the other axis, where 0.5 * 300 = 150.
  EXPECT_EQ(manager.FishBoxToWindowPos({std::numeric_limits<float>::quiet_NaN(), 0.5f}, 400, 300), (DrawPoint{0, 150}));
}

}  // namespace
