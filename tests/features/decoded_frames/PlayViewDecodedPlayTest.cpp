/*
 * Runs whole plays of a view against the simulated engine, from the play call to the drawn pixel.
 * The engine's thread delivers decoded frames to the play layer, while the test thread waits for
 * the first one, draws and stops. The simulator logs the engine calls, which lets the tests check
 * their arguments and order, and it can be told to fail a call. The plugin's last error is preset,
 * so a test can tell a call that sets it from one that leaves it alone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "Compositor.h"
#include "MediaLinkSim.h"
#include "PageCallRecorder.h"
#include "PlayView.h"
#include "PluginError.h"
#include "PluginProperty.h"

// A view's play where DECODED_FRAMES is built: the engine plays without a window and hands its
// decoded frames to the view, which copies them into its play layer; the layer draws them.

namespace {

constexpr unsigned kEarlierCode = 4242;
constexpr unsigned kEngineError = 4711;
constexpr const char* kStream = "sim://pattern?fps=50&w=160&h=120";

class PlayViewDecodedPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_engine.started());
    m_view->setFrame(appkit::makeRect(0, 0, 160, 120));
    SetPluginLastError(kEarlierCode);
  }
  // Ends the play before the members are destroyed, also when a test has left early on a failed
  // assertion; stopping an idle view is harmless and returns 0.
  void TearDown() override { m_view->stop(); }

  int Play() { return m_view->playWithURL(kStream, "user:secret", 0, "", "", -1); }
  int ReversePlay() { return m_view->ReversePlay(kStream, "user:secret", 0, "", ""); }
  PlayLayer& Layer() const { return *m_view->curPlayLayer(); }
  // The bound only keeps a broken engine from hanging the test.
  bool FrameArrives() const {
    // At most 6000 waits of 5 ms, so about 30 seconds. The size works as a signal because it is 0
    // from the start of a play until its first frame is stored.
    for (int tries = 0; tries < 6000 && Layer().yuvDataSize() == 0; ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return Layer().yuvDataSize() != 0;
  }
  void Display() const {
    Layer().setNeedsDisplay();
    appkit::Compositor::display(*m_view->layer());
  }
  static std::string LastCall() {
    char entry[1024] = {};
    const int count = MXSim_GetCallCount();
    return count > 0 && MXSim_GetCall(count - 1, entry, sizeof entry) > 0 ? entry : "";
  }

  // Declared before the view so that it is destroyed after it: the engine session outlives the
  // view that uses it.
  EngineSession m_engine;
  appkit::Ref<PlayView> m_view = appkit::makeRef<PlayView>(0, *CPluginProperty().GetColorProperty());
};

TEST_F(PlayViewDecodedPlayTest, APlayHasNoWindowAndItsDecodedFramesReachTheLayer) {
  ASSERT_EQ(Play(), 0);
  EXPECT_EQ(m_view->playState(), 1u);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_NO_ENGINE_FUNCTION) << "the IVS switch has no engine function";
  const std::vector<std::string> plays = EngineSession::CallsOf("MX_Play");
  ASSERT_EQ(plays.size(), 1u);
  // The log masks the login as ***, and the NULL after the 0 is the window that this kind of play
  // does without.
  EXPECT_EQ(plays[0], std::string("MX_Play(\"") + kStream + "\", ***, 0, NULL, \"\", \"\", 0)");
  EXPECT_EQ(EngineSession::CallsOf("MX_SetDisplayCallBack").size(), 1u);
  EXPECT_TRUE(Layer().sublayers().empty()) << "the engine attaches no render layer";
  EXPECT_TRUE(Layer().isPlaying());

  ASSERT_TRUE(FrameArrives());
  EXPECT_EQ(Layer().yuvWidth(), 160u);
  EXPECT_EQ(Layer().yuvHeight(), 120u);
  // Two bytes a pixel: 160 by 120 gives 38,400 bytes.
  EXPECT_EQ(Layer().yuvDataSize(), 160u * 120u * 2u);
  Display();
  EXPECT_EQ(Layer().context()->pixel(80, 60).alpha, 255) << "the frame is drawn";
}

TEST_F(PlayViewDecodedPlayTest, AReversePlayAsksForNoAnalysisOverlay) {
  ASSERT_EQ(ReversePlay(), 0);
  EXPECT_EQ(m_view->playState(), 4u);
  // The preset code survives, unlike in a normal play, where the missing engine function for the
  // IVS switch replaces it.
  EXPECT_EQ(GetPluginLastError(), kEarlierCode);
  EXPECT_TRUE(EngineSession::CallsOf("MX_ReversePlay")[0].find(", NULL, ") != std::string::npos);
  EXPECT_TRUE(FrameArrives());
  EXPECT_EQ(ReversePlay(), -1);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_WRONG_STATE);
}

TEST_F(PlayViewDecodedPlayTest, ARefusedDisplayCallbackStopsTheEnginePlay) {
  // Makes only the next call of this function fail, so the second Play at the end can succeed.
  ASSERT_EQ(MXSim_SetNextResult("MX_SetDisplayCallBack", 5, kEngineError), 0);
  EXPECT_EQ(Play(), -1);
  EXPECT_EQ(GetPluginLastError(), kEngineError);
  EXPECT_FALSE(m_view->isPlaying());
  EXPECT_FALSE(Layer().isPlaying());
  EXPECT_EQ(Layer().dataBufSize(), 0u);
  // The engine play already runs when the callback is refused, so it has to be stopped or it would
  // go on with no owner.
  EXPECT_EQ(EngineSession::CallsOf("MX_Stop").size(), 1u);
  EXPECT_EQ(Play(), 0) << "the view is idle again";
}

TEST_F(PlayViewDecodedPlayTest, StopRemovesTheCallbackBeforeTheEnginePlayEnds) {
  ASSERT_EQ(Play(), 0);
  const int play = m_view->GetPlayID();
  ASSERT_TRUE(FrameArrives());
  Display();
  // Empties the log so that the count of two below covers stop alone.
  MXSim_ClearCalls();
  EXPECT_EQ(m_view->stop(), 0);
  ASSERT_EQ(MXSim_GetCallCount(), 2);
  char first[256] = {};
  MXSim_GetCall(0, first, sizeof first);
  // Removing the callback first keeps frames from arriving for a layer that is being stopped.
  EXPECT_EQ(std::string(first), "MX_SetDisplayCallBack(" + std::to_string(play) + ", NULL, NULL)");
  EXPECT_EQ(LastCall(), "MX_Stop(" + std::to_string(play) + ")");
  EXPECT_FALSE(Layer().isPlaying());
  EXPECT_EQ(Layer().yuvDataSize(), 0u);
  EXPECT_EQ(m_view->playState(), 0u);
  Display();
  EXPECT_EQ(Layer().context()->pixel(80, 60).alpha, 0) << "the stopped layer is cleared";
  EXPECT_EQ(m_view->stop(), 0);
}

// A zoom inside a zoom whose area has no extent in the picture is refused, as the engine refuses
// it: the layer goes on drawing the area it drew, and later zooms work from that area.
TEST_F(PlayViewDecodedPlayTest, AZoomWithoutExtentKeepsTheAreaDrawnAndLaterZoomsWorkFromIt) {
  // The cell is as large as the picture, so before any zoom a cell point equals a picture pixel.
  constexpr int kSide[] = {704, 576};
  m_view->setFrame(appkit::makeRect(0, 0, kSide[0], kSide[1]));
  ASSERT_EQ(m_view->playWithURL("sim://pattern?fps=50&w=704&h=576", "user:secret", 0, "", "", -1), 0);
  ASSERT_TRUE(FrameArrives());
  ASSERT_EQ(m_view->EnableZoom(0), 0);
  struct Step {
    const char* name;
    int from[2];
    int to[2];
    std::vector<int> drawn;  // top, left, bottom, right in the picture
  };
  // The steps build on each other. After the first, the cell shows 2 by 2 picture pixels, so 352
  // cell columns or 288 rows make one pixel. A drag from 300 to 301 therefore starts and ends on
  // the same pixel and is refused. Dragging to (704, 100) gives two pixels of width but no height,
  // and (100, 576) the reverse. Dragging to (352, 288) gives exactly one pixel each way, {300,
  // 300, 301, 301}. The reverse drag returns to the whole picture.
  const Step steps[] = {
      {"a two-pixel zoom", {300, 300}, {302, 302}, {300, 300, 302, 302}},
      {"a zoom without extent inside it", {300, 300}, {301, 301}, {300, 300, 302, 302}},
      {"a zoom without height inside it", {0, 0}, {704, 100}, {300, 300, 302, 302}},
      {"a zoom without width inside it", {0, 0}, {100, 576}, {300, 300, 302, 302}},
      {"the top-left quarter of the kept area", {0, 0}, {352, 288}, {300, 300, 301, 301}},
      {"a zoom without extent inside a one-pixel zoom", {300, 300}, {301, 301}, {300, 300, 301, 301}},
      {"the whole cell inside the kept area", {0, 0}, {704, 576}, {300, 300, 301, 301}},
      {"a reverse drag", {301, 301}, {300, 300}, {0, 0, 576, 704}},
  };
  for (const Step& step : steps) {
    // Cell points from the top left; the view's from the bottom left.
    const appkit::Point from{static_cast<double>(step.from[0]), static_cast<double>(kSide[1] - step.from[1])};
    const appkit::Point to{static_cast<double>(step.to[0]), static_cast<double>(kSide[1] - step.to[1])};
    m_view->mouseDown(0, 1, from);
    m_view->mouseDragged(to);
    m_view->mouseUp(0, 1, to);
    // As the next frame would.
    Layer().refreshPlay();
    Display();
    const tagPXRect drawn = Layer().renderRect();
    EXPECT_EQ((std::vector<int>{drawn.nTop, drawn.nLeft, drawn.nBottom, drawn.nRight}), step.drawn) << step.name;
  }
}

// Frames arrive on the engine's thread while the main thread draws, stops and plays again.
TEST_F(PlayViewDecodedPlayTest, FramesOfTheEngineThreadMeetDrawsStopsAndNewPlays) {
  // Even rounds play normally and odd ones in reverse, on the same view. As each stop leaves the
  // size at 0, FrameArrives can only be satisfied by a frame of the new play.
  for (int round = 0; round < 4; ++round) {
    ASSERT_EQ(round % 2 == 0 ? Play() : ReversePlay(), 0) << round;
    ASSERT_TRUE(FrameArrives()) << round;
    for (int draw = 0; draw < 10; ++draw) {
      Layer().refreshPlay();
      Display();
    }
    EXPECT_EQ(m_view->stop(), 0);
    EXPECT_EQ(Layer().yuvDataSize(), 0u) << "no frame is stored after the stop";
  }
}

}  // namespace
