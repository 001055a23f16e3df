/*
 * Sends mouse drags to the zoom manager and checks the picture rectangles its callback receives.
 * The fixture opens a simulated play of 704 by 576 and enables electronic zoom, but leaves
 * SetPlayID to the tests, since without it nothing is reported. A drag in cell points is scaled to
 * the picture, or to the region already shown, and the result goes to the callback while the
 * engine's own region stays unset.
 */
#include <gtest/gtest.h>

#include <vector>

#include "MediaLinkDso.h"
#include "MediaLinkSim.h"
#include "PlayViewPlayCall.h"
#include "PluginError.h"
#include "ZoomManager.h"

// Electronic zoom where DECODED_FRAMES is built: the zoom manager reports the picture rectangle to
// its callback, which hands it to the layer drawing the frames, instead of setting the engine's
// display region.

namespace {

// What the zoom callback received.
struct ZoomReports {
  std::vector<_MX_RECT> rects;
  std::vector<int> types;
  // A static function fits the plain callback pointer; the object to fill comes back through the
  // user pointer given to EnableZoom.
  static void Receive(_ZOOM_MSG_INFO const* message, void* user) {
    auto* reports = static_cast<ZoomReports*>(user);
    reports->types.push_back(message->iMsgType);
    reports->rects.push_back(message->uMsgInfo.Rect);
  }
};

bool SameRect(_MX_RECT const& a, _MX_RECT const& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Opens the manager's lock to the tests, which a derived class can reach.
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
    // Repeated until it no longer returns 0, so that no library reference is left over for the
    // next test.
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
  // The picture is twice the cell in both directions, 704 to 352 and 576 to 288. The points (10,
  // 10) and (110, 60) thus become left 20, top 20, right 220 and bottom 120.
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
    // Zooms in first, so that the drag under test has a zoom to undo; its report is therefore the
    // second one.
    Drag(10, 10, 110, 60);
    Drag(10, 10, row.toX, row.toY);
    ASSERT_EQ(m_reports.rects.size(), 2u) << row.name;
    EXPECT_TRUE(SameRect(m_reports.rects[1], {0, 0, 704, 576})) << row.name;
    // Assigned in place because the manager was given this object's address.
    m_reports = ZoomReports{};
  }
}

TEST_F(GenericZoomTest, TheCallbackRunsWithTheManagersLockFree) {
  struct LockProbe {
    CThreadLock* lock;
    std::vector<bool> free;
    static void Receive(_ZOOM_MSG_INFO const*, void* user) {
      auto* probe = static_cast<LockProbe*>(user);
      // TryLock returns 0 when it gets the lock. It is released at once, so the probe does not
      // block the manager after the callback.
      const bool taken = probe->lock->TryLock() == 0;
      probe->free.push_back(taken);
      if (taken) {
        probe->lock->Unlock();
      }
    }
  };
  LockProbe probe{&m_zoom.Lock(), {}};
  // The fixture has already enabled zoom with its own callback, so that is ended before the
  // probe's is set.
  m_zoom.DisableZoom();
  ASSERT_EQ(m_zoom.EnableZoom(ZOOM_MODE_ELECTRONIC, &LockProbe::Receive, &probe), 0);
  m_zoom.SetPlayID(m_play);
  Drag(10, 10, 110, 60);
  Drag(110, 60, 10, 10);
  EXPECT_EQ(probe.free, (std::vector<bool>{true, true})) << "a zoom in and the whole picture";
}

TEST_F(GenericZoomTest, WithoutThePictureSizeNothingIsReportedAndTheEnginesCodeStays) {
  m_zoom.SetPlayID(m_play);
  // The next size query fails with code 4711. Without the size a drag cannot be scaled, so no
  // rectangle may be reported and the code has to remain readable.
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
  // The region shown is 200 by 100 from (20, 20). Half of the cell, 176 by 144, selects 100 by 50
  // of it, so the right edge is 120 and the bottom 70.
  EXPECT_TRUE(SameRect(m_reports.rects[1], {20, 20, 120, 70})) << "the top-left half of the region shown";
}

TEST_F(GenericZoomTest, WithoutAPlayNothingIsReported) {
  Drag(10, 10, 110, 60);
  EXPECT_TRUE(m_reports.rects.empty());
}

}  // namespace
