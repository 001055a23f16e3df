/*
 * Plays a simulated 1920 x 1080 stream in a 400 x 300 view and watches zoom from three places: the
 * flags of the view and its layer, the play info the simulator reports, and the simulator's log of
 * engine calls. The fixture starts the play and then clears the log, so a test reads what its own
 * zoom calls caused. Both enabling and dragging depend on a running play, and ending zoom must
 * reach the engine while that play still exists.
 */
#include "EditionConfig.h"
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MediaLinkSim.h"
#include "PageCallRecorder.h"
#include "PluginError.h"
#include "TestPlayView.h"

// Drag zoom of a playing view against the stand-in engine: which types switch it on, what the
// engine is asked, and the end of zoom with the play.

namespace {

// Planted as the last error once the play has started, so a refused zoom that set a code of its
// own would show as a change.
constexpr unsigned kEarlierCode = 4242;
constexpr const char* kStream = "sim://pattern?w=1920&h=1080";

class PlayViewZoomTest : public ::testing::Test {
 protected:
  // The log is cleared last, because starting the play makes engine calls of its own that the
  // tests must not count.
  void SetUp() override {
    ASSERT_TRUE(m_engine.started());
    m_view->setFrame(appkit::makeRect(0, 0, 400, 300));
    ASSERT_EQ(Play(), 0);
    SetPluginLastError(kEarlierCode);
    MXSim_ClearCalls();
  }
  void TearDown() override { m_view->stop(); }

  int Play() { return m_view->playWithURL(kStream, "user:secret", 0, "", "", -1); }
  // The log entry for a return to the whole picture, which passes no rectangle. The play's number
  // is read at the time of the call, so a test that stops the view has to save the number first.
  std::string WholePicture() const {
    return "MX_SetDisplayRegion(" + std::to_string(m_view->GetPlayID()) + ", 0, NULL, NULL, 1)";
  }
  // A left drag between two points of the cell (origin bottom left).
  void Drag(appkit::Point from, appkit::Point to) {
    m_view->mouseDown(0, 1, from);
    m_view->mouseDragged(to);
    m_view->mouseUp(0, 1, to);
  }
  // If the query fails, the expectation records it and the caller goes on with a zeroed record, in
  // which regionSet reads 0.
  MXSim_PlayInfo Info() const {
    MXSim_PlayInfo info{};
    EXPECT_EQ(MXSim_GetPlayInfo(m_view->GetPlayID(), &info), 0);
    return info;
  }

  // Declared before the view so that it is destroyed after it: the view must not outlive the
  // engine session.
  EngineSession m_engine;
  appkit::Ref<TestView> m_view = appkit::makeRef<TestView>(0, *CPluginProperty().GetColorProperty());
};

TEST_F(PlayViewZoomTest, ZoomTakesItsTypesOnAPlayingViewAndEndsWithItsMode) {
  struct Case {
    int type;
    int result;
    bool layerFlag;
    unsigned zoomType;
    bool wholePictureOnDisable;
  };
  // The types up to the edition's last one switch zoom on: 0 to 2, type 2 being electronic zoom,
  const std::vector<Case> upToType2 = {{0, 0, true, 0, true},
                                       {1, 0, false, 1, false},
                                       {2, 0, true, 0, true},
                                       {3, -1, false, 0, false},
                                       {-1, -1, false, 0, false}};
  // or 0 and 1 only, where a refused type leaves the type of the row before.
  const std::vector<Case> upToType1 = {{0, 0, true, 0, true},
                                       {2, -1, false, 0, false},
                                       {1, 0, false, 1, false},
                                       {3, -1, false, 1, false},
                                       {-1, -1, false, 1, false}};
  // The rows share one view, so their order matters. In the shorter list type 3 expects zoom type
  // 1 only because the row before it switched type 1 on. An accepted type 2 is reported as zoom
  // type 0, the same as type 0.
  for (const Case& c : EditionConfig::kLastZoomType == 2 ? upToType2 : upToType1) {
    MXSim_ClearCalls();
    EXPECT_EQ(m_view->EnableZoom(c.type), c.result) << "type " << c.type;
    EXPECT_EQ(m_view->zoomEnable(), c.result == 0) << "type " << c.type;
    EXPECT_EQ(m_view->curPlayLayer()->EnableZoom(), c.layerFlag) << "type " << c.type;
    EXPECT_EQ(m_view->ZoomType(), c.zoomType) << "type " << c.type;
    // Also called after a refusal, where it must leave the engine alone.
    m_view->DisableZoom();
    EXPECT_FALSE(m_view->zoomEnable());
    EXPECT_FALSE(m_view->curPlayLayer()->EnableZoom());
    EXPECT_EQ(EngineSession::CallsOf("MX_SetDisplayRegion"),
              c.wholePictureOnDisable ? std::vector<std::string>{WholePicture()} : std::vector<std::string>{})
        << "type " << c.type << ": only the view's play is asked, the wheel zoom holds none";
  }
  EXPECT_EQ(GetPluginLastError(), kEarlierCode) << "refusals set no code";

  // The refused second call must not replace type 1. Had type 0 taken over, disabling would have
  // sent a whole-picture request. The log needs no clearing here, since the last row of either
  // list left it without one.
  EXPECT_EQ(m_view->EnableZoom(1), 0);
  EXPECT_EQ(m_view->EnableZoom(0), -1) << "on already";
  EXPECT_TRUE(m_view->zoomEnable());
  m_view->DisableZoom();
  EXPECT_TRUE(EngineSession::CallsOf("MX_SetDisplayRegion").empty()) << "the first mode stays";

  m_view->stop();
  EXPECT_EQ(m_view->EnableZoom(0), -1) << "an idle view";
  EXPECT_FALSE(m_view->zoomEnable());
}

TEST_F(PlayViewZoomTest, ADragZoomsThePictureAndDisablingShowsItWholeAgain) {
  ASSERT_EQ(m_view->EnableZoom(0), 0);
  // Layer pixels (100, 75) to (300, 225) of 400 x 300 over a 1920 x 1080 picture.
  Drag({100, 225}, {300, 75});
  MXSim_PlayInfo info = Info();
  ASSERT_EQ(info.regionSet, 1);
  // The layer maps to the picture at 1920 / 400 = 4.8 across and 1080 / 300 = 3.6 down. So left is
  // 100 x 4.8 = 480 and right 300 x 4.8 = 1440. The cell counts y from the bottom, so 225 becomes
  // 75 from the top, and 75 x 3.6 = 270; likewise 225 x 3.6 = 810.
  EXPECT_EQ(info.region.left, 480);
  EXPECT_EQ(info.region.top, 270);
  EXPECT_EQ(info.region.right, 1440);
  EXPECT_EQ(info.region.bottom, 810);

  m_view->DisableZoom();
  EXPECT_EQ(Info().regionSet, 0);
  Drag({100, 225}, {300, 75});
  EXPECT_EQ(Info().regionSet, 0) << "zoom is off";
}

TEST_F(PlayViewZoomTest, StopEndsZoomBeforeThePlayAndTheNextPlayCanZoomAgain) {
  const int play = m_view->GetPlayID();
  ASSERT_EQ(m_view->EnableZoom(0), 0);
  Drag({100, 225}, {300, 75});
  // Drops the region request made by the drag, so that the first entry left is the first thing
  // stop() asks.
  MXSim_ClearCalls();
  EXPECT_EQ(m_view->stop(), 0);
  std::vector<std::string> calls;
  // Copies the whole log instead of filtering by function, because the order between different
  // engine calls is what is checked.
  for (int i = 0; i < MXSim_GetCallCount(); ++i) {
    char entry[256];
    MXSim_GetCall(i, entry, sizeof entry);
    calls.push_back(entry);
  }
  const std::string whole = "MX_SetDisplayRegion(" + std::to_string(play) + ", 0, NULL, NULL, 1)";
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), whole) << "the whole picture while the play still runs";
  EXPECT_EQ(calls.back(), "MX_Stop(" + std::to_string(play) + ")");
  EXPECT_FALSE(m_view->zoomEnable());
  EXPECT_FALSE(m_view->curPlayLayer()->EnableZoom());

  ASSERT_EQ(Play(), 0);
  EXPECT_EQ(m_view->EnableZoom(0), 0) << "the manager was switched off with the play";
}

}  // namespace
