#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MediaLinkDso.h"
#include "MediaLinkSim.h"
#include "OSDOverlayList.h"
#include "PlayViewPlayCall.h"
#include "PluginError.h"
#include "RegionDragBounds.h"
#include "ZoomManager.h"
#include "base/OSDFixtures.h"
#include "base/RegionFixtures.h"

// This edition's text overlays (no alignment, texts merged into the list), the corners a dragged
// region is kept inside by, and electronic zoom reported to the callback instead of the engine.

namespace {

using namespace osd_fixtures;
using namespace region_fixtures;

std::string Written(COSDOverlayList& list) { return list.GetOSDOverlayInfo(); }

const std::string kChannelAt64 = OsdText(
    "<channelNameOverlay><ChannelName>C</ChannelName><positionX>64</positionX><positionY>70</positionY>"
    "<alignment>2</alignment></channelNameOverlay>");
const std::string kChannelWrittenAt64 =
    "<channelNameOverlay><enabled>false</enabled><ChannelName>C</ChannelName><positionX>64</positionX>"
    "<positionY>64</positionY></channelNameOverlay>";
const std::string kDateText = OsdText(
    "<DateTimeOverlay><Type>2</Type><clockType>24hour</clockType>"
    "<positionX>16</positionX><positionY>32</positionY></DateTimeOverlay>");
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

  EXPECT_EQ(list.SetOSDOverlayInfo("<OSD><channelNameOverlay>"), -1);
  EXPECT_EQ(list.SetOSDOverlayInfo(R"(<?xml version="1.0"?><Other/>)"), -1);
  EXPECT_EQ(list.GetOSDOverlayList().size(), 2u) << "a refused text leaves the list as it was";

  EXPECT_EQ(list.SetOSDOverlayInfo(nullptr), 0);
  EXPECT_EQ(Written(list), OsdText(BaseSize("704", "576")));
}

TEST(GenericRegionDragBoundsTest, OnlyTheLeftBottomAndRightTopCornersAreTested) {
  struct Case {
    const char* name;
    CDetectionRegion moved;
    CDetectionRegion kept;
  };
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
    RegionEdit::KeepInsideBase(shape, last, {704, 576});
    EXPECT_EQ(shape, c.kept) << c.name;
  }
}

// What the zoom callback received.
struct ZoomReports {
  std::vector<_MX_RECT> rects;
  std::vector<int> types;
  static void Receive(_ZOOM_MSG_INFO const* message, void* user) {
    auto* reports = static_cast<ZoomReports*>(user);
    reports->types.push_back(message->iMsgType);
    reports->rects.push_back(message->uMsgInfo.Rect);
  }
};

bool SameRect(_MX_RECT const& a, _MX_RECT const& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

class ZoomManagerProbe : public CZoomManager {
 public:
  void Draw(void*, unsigned, unsigned) override {}
  CThreadLock& Lock() { return m_Lock; }
};

class GenericZoomTest : public ::testing::Test {
 protected:
  static constexpr unsigned kWidth = 352;
  static constexpr unsigned kHeight = 288;

  void SetUp() override {
    MXSim_Reset();
    ASSERT_EQ(CMediaLinkDso::InitLib(LB_MEDIALINK_DIR), 0);
    m_play = PlayViewEnginePlay("sim://pattern?w=704&h=576", "", 0, nullptr, "", "", nullptr, -1);
    ASSERT_GE(m_play, 0);
    ASSERT_EQ(m_zoom.EnableZoom(ZOOM_MODE_ELECTRONIC, &ZoomReports::Receive, &m_reports), 0);
  }
  void TearDown() override {
    while (CMediaLinkDso::FiniLib() == 0) {
    }
    MXSim_Reset();
  }

  void Drag(int fromX, int fromY, int toX, int toY) {
    m_zoom.MouseDown({fromX, fromY}, kWidth, kHeight);
    m_zoom.MouseDrag({toX, toY}, kWidth, kHeight);
    m_zoom.MouseUp({toX, toY}, kWidth, kHeight);
  }

  int EngineRegionSet() const {
    MXSim_PlayInfo info{};
    EXPECT_EQ(MXSim_GetPlayInfo(m_play, &info), 0);
    return info.regionSet;
  }

  int m_play = -1;
  ZoomManagerProbe m_zoom;
  ZoomReports m_reports;
};

TEST_F(GenericZoomTest, ADragReportsThePictureRectangleAndAReverseDragTheWholePicture) {
  m_zoom.SetPlayID(m_play);
  Drag(10, 10, 110, 60);
  Drag(110, 60, 10, 10);
  Drag(10, 10, 110, 60);
  ASSERT_EQ(m_reports.rects.size(), 3u);
  EXPECT_EQ(m_reports.types, (std::vector<int>{ZOOM_MSG_PICTURE_RECT, ZOOM_MSG_PICTURE_RECT, ZOOM_MSG_PICTURE_RECT}));
  EXPECT_TRUE(SameRect(m_reports.rects[0], {20, 20, 220, 120}));
  EXPECT_TRUE(SameRect(m_reports.rects[1], {0, 0, 704, 576}));
  EXPECT_TRUE(SameRect(m_reports.rects[2], {20, 20, 220, 120})) << "after the whole picture a drag zooms afresh";
  EXPECT_EQ(EngineRegionSet(), 0) << "the engine's display region is not set";
}

TEST_F(GenericZoomTest, ADragThatIsNotTowardTheBottomRightReportsTheWholePicture) {
  const struct {
    const char* name;
    int toX;
    int toY;
  } rows[] = {{"a click", 10, 10}, {"right and up", 110, 5}, {"left and down", 5, 60}, {"straight down", 10, 60}};
  m_zoom.SetPlayID(m_play);
  for (const auto& row : rows) {
    Drag(10, 10, 110, 60);
    Drag(10, 10, row.toX, row.toY);
    ASSERT_EQ(m_reports.rects.size(), 2u) << row.name;
    EXPECT_TRUE(SameRect(m_reports.rects[1], {0, 0, 704, 576})) << row.name;
    m_reports = ZoomReports{};
  }
}

TEST_F(GenericZoomTest, TheCallbackRunsWithTheManagersLockFree) {
  struct LockProbe {
    CThreadLock* lock;
    std::vector<bool> free;
    static void Receive(_ZOOM_MSG_INFO const*, void* user) {
      auto* probe = static_cast<LockProbe*>(user);
      const bool taken = probe->lock->TryLock() == 0;
      probe->free.push_back(taken);
      if (taken) {
        probe->lock->Unlock();
      }
    }
  };
  LockProbe probe{&m_zoom.Lock(), {}};
  m_zoom.DisableZoom();
  ASSERT_EQ(m_zoom.EnableZoom(ZOOM_MODE_ELECTRONIC, &LockProbe::Receive, &probe), 0);
  m_zoom.SetPlayID(m_play);
  Drag(10, 10, 110, 60);
  Drag(110, 60, 10, 10);
  EXPECT_EQ(probe.free, (std::vector<bool>{true, true})) << "a zoom in and the whole picture";
}

TEST_F(GenericZoomTest, WithoutThePictureSizeNothingIsReportedAndTheEnginesCodeStays) {
  m_zoom.SetPlayID(m_play);
  ASSERT_EQ(MXSim_SetNextResult("MX_GetPictureSize", -1, 4711), 0);
  Drag(10, 10, 110, 60);
  EXPECT_TRUE(m_reports.rects.empty());
  EXPECT_EQ(GetPluginLastError(), 4711);
}

TEST_F(GenericZoomTest, ASecondDragWhileZoomedReportsARectangleInsideTheFirst) {
  m_zoom.SetPlayID(m_play);
  Drag(10, 10, 110, 60);
  Drag(0, 0, 176, 144);
  ASSERT_EQ(m_reports.rects.size(), 2u);
  EXPECT_TRUE(SameRect(m_reports.rects[1], {20, 20, 120, 70})) << "the top-left half of the region shown";
}

TEST_F(GenericZoomTest, WithoutAPlayNothingIsReported) {
  Drag(10, 10, 110, 60);
  EXPECT_TRUE(m_reports.rects.empty());
}

}  // namespace
