/*
 * Feeds overlay texts to an overlay list and compares what the list writes back, places single
 * overlays directly, and runs dragged regions through the bounds check. Together the cases fix how
 * positions snap to the grid, when a coordinate is refused, how a second text joins the first, and
 * which corners of a region are tested. The texts below come in pairs, one as read and one as
 * written, and are shared by the tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "OSDOverlayList.h"
#include "RegionDragBounds.h"
#include "base/OSDFixtures.h"
#include "base/RegionFixtures.h"

// This edition's text overlays (no alignment, texts merged into the list) and the corners a dragged
// region is kept inside by.

namespace {

using namespace osd_fixtures;
using namespace region_fixtures;

std::string Written(COSDOverlayList& list) { return list.GetOSDOverlayInfo(); }

const std::string kChannelAt64 = OsdText(
    "<channelNameOverlay><ChannelName>C</ChannelName><positionX>64</positionX><positionY>70</positionY>"
    "<alignment>2</alignment></channelNameOverlay>");
// The y of 70 comes back as 64, snapped down to the grid, while 64 stays. The alignment is gone,
// and enabled is written as false although the text read had none.
const std::string kChannelWrittenAt64 =
    "<channelNameOverlay><enabled>false</enabled><ChannelName>C</ChannelName><positionX>64</positionX>"
    "<positionY>64</positionY></channelNameOverlay>";
const std::string kDateText = OsdText(
    "<DateTimeOverlay><Type>2</Type><clockType>24hour</clockType>"
    "<positionX>16</positionX><positionY>32</positionY></DateTimeOverlay>");
// 16 and 32 are on the grid and stay as they are; displayWeek and enabled, absent from the text
// read, are written as false.
const std::string kDateWritten =
    "<DateTimeOverlay><Type>2</Type><clockType>24hour</clockType><displayWeek>false</displayWeek>"
    "<enabled>false</enabled><positionX>16</positionX><positionY>32</positionY></DateTimeOverlay>";

TEST(GenericOSDOverlayTest, ABoxStandsAtItsSnappedPositionWhateverTheAlignment) {
  const ReadBackCase cases[] = {
      {"alignment neither read nor written", kChannelAt64, kChannelWrittenAt64},
      {"a position below 0 reads as 0",
       OsdText("<channelNameOverlay><ChannelName>C</ChannelName><positionX>-20</positionX>"
               "<positionY>-40</positionY></channelNameOverlay>"),
       "<channelNameOverlay><enabled>false</enabled><ChannelName>C</ChannelName><positionX>0</positionX>"
       "<positionY>0</positionY></channelNameOverlay>"},
  };
  ExpectReadBack(cases);
}

// A coordinate that does not fit keeps its old value while the other is still taken, and the
// result is -1 only when neither fits. With the check on, x = 720 is past 704 and stays 0, while y
// = 50 becomes 48. A y of 560 is still above 576, but the box's height carries its bottom past it.
TEST(GenericOSDOverlayTest, PlacementIsOnTheGridWithEachCoordinateCheckedByItself) {
  struct Case {
    const char* name;
    bool check;
    _OverlayPos pos;
    _OverlayPos expected;
    int result;
  };
  // Every case starts at (0, 0) on 704 × 576.
  const Case cases[] = {
      {"snapped toward zero", false, {37, 50}, {32, 48}, 0},
      {"x at 720 past the base width moves only y", true, {720, 50}, {0, 48}, 0},
      {"the box bottom past the base height moves only x", true, {37, 560}, {32, 0}, 0},
      {"neither fits: nothing moves", true, {720, 560}, {0, 0}, -1},
  };
  for (Case const& c : cases) {
    // A new overlay for each case, so that a refused coordinate shows as the starting 0 and not as
    // a value left by the case before.
    COSDOverlay overlay;
    overlay.SetOSDText("Gate");
    EXPECT_EQ(overlay.SetOSDPos(c.pos, c.check), c.result) << c.name;
    EXPECT_EQ(overlay.GetOSDPos(), c.expected) << c.name;
  }
}

TEST(GenericOSDOverlayTest, ATextIsMergedIntoTheListAndOnlyANullTextEmptiesIt) {
  FixedClock clock(kThursdayAfternoon);
  COSDOverlayList list;
  ASSERT_EQ(list.SetOSDOverlayInfo(kDateText.c_str()), 0);
  ASSERT_EQ(list.SetOSDOverlayInfo(kChannelAt64.c_str()), 0);
  EXPECT_EQ(Written(list), OsdText(BaseSize("704", "576") + kDateWritten + kChannelWrittenAt64))
      << "a text with only a channel name keeps the earlier date";

  // An unclosed text and a well-formed one with another root element are both refused.
  EXPECT_EQ(list.SetOSDOverlayInfo("<OSD><channelNameOverlay>"), -1);
  EXPECT_EQ(list.SetOSDOverlayInfo(R"(<?xml version="1.0"?><Other/>)"), -1);
  EXPECT_EQ(list.GetOSDOverlayList().size(), 2u) << "a refused text leaves the list as it was";

  // Null is accepted, unlike a malformed text, and leaves just the base size to be written.
  EXPECT_EQ(list.SetOSDOverlayInfo(nullptr), 0);
  EXPECT_EQ(Written(list), OsdText(BaseSize("704", "576")));
}

TEST(GenericRegionDragBoundsTest, OnlyTheLeftBottomAndRightTopCornersAreTested) {
  struct Case {
    const char* name;
    CDetectionRegion moved;
    CDetectionRegion kept;
  };
  // The corners are given as left-bottom, right-bottom, right-top, left-top. The first case moves
  // this shape by (10, 10); the others push one corner over an edge.
  const CDetectionRegion last = Region({20, 20}, {300, 40}, {280, 300}, {40, 280});
  const Case cases[] = {
      {"inside", Region({30, 30}, {310, 50}, {290, 310}, {50, 290}),
       Region({30, 30}, {310, 50}, {290, 310}, {50, 290})},
      {"left-bottom x below 0: every x back, y kept", Region({-5, 30}, {275, 50}, {255, 310}, {15, 290}),
       Region({20, 30}, {300, 50}, {280, 310}, {40, 290})},
      {"right-top y past the height: every y back", Region({30, 30}, {310, 50}, {290, 580}, {50, 290}),
       Region({30, 20}, {310, 40}, {290, 300}, {50, 280})},
      {"right-bottom x past the width is not tested", Region({30, 30}, {710, 50}, {290, 310}, {50, 290}),
       Region({30, 30}, {710, 50}, {290, 310}, {50, 290})},
      {"left-top x below 0 is not tested", Region({30, 30}, {310, 50}, {290, 310}, {-10, 290}),
       Region({30, 30}, {310, 50}, {290, 310}, {-10, 290})},
  };
  for (Case const& c : cases) {
    CDetectionRegion shape = c.moved;
    // The shape is changed in place. A failing axis is taken back to the last shape for all four
    // corners, while the other axis keeps its move: with a left-bottom x of -5, the x values
    // return to 20, 300, 280 and 40, and the y values stay 30, 50, 310 and 290.
    RegionEdit::KeepInsideBase(shape, last, {704, 576});
    EXPECT_EQ(shape, c.kept) << c.name;
  }
}

}  // namespace
