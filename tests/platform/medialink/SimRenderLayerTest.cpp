/*
 * Checks the picture that the simulated engine puts into a window by reading single pixels back. A
 * play attaches a render layer to the window layer, whose drawing passes its own context on to
 * that sublayer, and the helpers then sample the context. Frame tests pause the play, register a
 * counter as callback, step one frame and wait for the counter before they sample again. Fisheye
 * tests compare a sub window with the bars of its main play.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "Compositor.h"
#include "OpenGLLayer.h"
#include "SimFixture.h"

namespace {

using appkit::Pixel;

constexpr int kBars = 8;
constexpr int kBarWidth = 10;
constexpr int kWidth = kBars * kBarWidth;
constexpr int kHeight = 12;

// A window like the plug-in's play layer: it has its sublayers draw into its own context.
class WindowLayer : public appkit::OpenGLLayer {
 public:
  explicit WindowLayer(int height = kHeight) { setFrame(appkit::makeRect(0, 0, kWidth, height)); }

  void drawInCGLContext(appkit::GLContext& context, const appkit::GLPixelFormat& pixelFormat,
                        appkit::TimeInterval layerTime, const appkit::DisplayTime& displayTime) override {
    // Holds references to the sublayers while they draw, so they stay alive even if the window's
    // own list changes meanwhile.
    const std::vector<appkit::Ref<appkit::Layer>> renderLayers = sublayers();
    for (const appkit::Ref<appkit::Layer>& layer : renderLayers) {
      if (auto* renderLayer = dynamic_cast<appkit::OpenGLLayer*>(layer.get())) {
        renderLayer->drawInCGLContext(context, pixelFormat, layerTime, displayTime);
      }
    }
    OpenGLLayer::drawInCGLContext(context, pixelFormat, layerTime, displayTime);
  }

  // The colour in the middle of each bar, after a fresh display, in the middle row or in `row`
  // (counted from the bottom).
  std::vector<Pixel> Bars(int row = -1) {
    Display();
    std::vector<Pixel> bars;
    for (int bar = 0; bar < kBars; ++bar) {
      // Samples away from the bar edges: columns 5, 15 and so on up to 75, and row 6 in a window
      // 12 high.
      bars.push_back(context()->pixel(bar * kBarWidth + kBarWidth / 2, row >= 0 ? row : Height() / 2));
    }
    return bars;
  }

  // The rows (counted from the top) whose pixel in `column` has `color`, after a fresh display.
  std::vector<int> RowsOf(const Pixel& color, int column) {
    Display();
    std::vector<int> rows;
    for (int row = 0; row < Height(); ++row) {
      // The context counts rows from the bottom, so the row is flipped: in a window 32 high, row 0
      // from the top is row 31 here.
      if (context()->pixel(column, Height() - 1 - row) == color) {
        rows.push_back(row);
      }
    }
    return rows;
  }

  int Height() const { return static_cast<int>(bounds().size.height); }

 private:
  void Display() {
    // Marks the layer as changed first, so that the display really draws and the pixels are
    // current.
    setNeedsDisplay();
    appkit::Compositor::display(*this);
  }
};

// Counts the frames that reach the per-frame callback.
struct FrameCounter {
  std::mutex mutex;
  std::condition_variable arrived;
  unsigned int frames = 0;

  // The user pointer given at registration is the counter, so the counter must outlive the
  // registration. The lock is needed because the frame may arrive on another thread than the
  // waiting test.
  static void Count(int, void*, void* user) {
    auto& counter = *static_cast<FrameCounter*>(user);
    std::lock_guard<std::mutex> lock(counter.mutex);
    ++counter.frames;
    counter.arrived.notify_all();
  }
  // The bound only keeps a broken engine from hanging the test.
  bool WaitFor(unsigned int count) {
    std::unique_lock<std::mutex> lock(mutex);
    // The condition is tested before waiting, so a frame that came before this call still counts.
    // The result is false if the time runs out.
    return arrived.wait_for(lock, std::chrono::seconds(30), [&] { return frames >= count; });
  }
};

class SimRenderLayerTest : public SimEngineTest {
 protected:
  // A fixture member is destroyed after TearDown, so this window is still there when the engine is
  // reset.
  appkit::Ref<WindowLayer> m_window = appkit::makeRef<WindowLayer>();
};

TEST_F(SimRenderLayerTest, APlayAttachesOneHiddenRenderLayerUntilItEnds) {
  struct Ending {
    const char* name;
    int (*end)(int play);
  };
  // clang-format off
  const Ending endings[] = {
      {"MX_Stop", [](int play) { return MX_Stop(play); }},
      {"MX_FiniLib", [](int) { return MX_FiniLib(); }},
      {"MXSim_Reset", [](int) { MXSim_Reset(); return 0; }},
  };
  // clang-format on
  for (const Ending& ending : endings) {
    // MX_Stop leaves the engine initialised, but the other two endings do not, so the library is
    // initialised here just when the count is 0.
    ASSERT_EQ(MXSim_GetInitCount() > 0 ? 0 : MX_InitLib("."), 0);
    const int play = StartPlay(kAddress, m_window.get());
    ASSERT_GE(play, 0);
    // A count of one in every round also shows that the layer of the round before is gone.
    ASSERT_EQ(m_window->sublayers().size(), 1u) << ending.name;
    EXPECT_TRUE(m_window->sublayers()[0]->isHidden()) << "shown only through the window's own drawing";
    EXPECT_EQ(ending.end(play), 0) << ending.name;
    EXPECT_TRUE(m_window->sublayers().empty()) << ending.name;
  }
  ASSERT_EQ(MX_InitLib("."), 0);
  EXPECT_GE(StartPlay(kAddress, nullptr), 0) << "a play without a window has no picture";
}

TEST_F(SimRenderLayerTest, StoppingAMainPlayTakesAwayItsFisheyeSubPicture) {
  appkit::Ref<WindowLayer> subWindow = appkit::makeRef<WindowLayer>();
  const int main = StartPlay(kAddress, m_window.get());
  _MX_FISHEYEPARAM param{};
  ASSERT_GE(MX_FEC_Play(main, subWindow.get(), &param, MX_FECPLACETYPE{1}, MX_FECCORRECTTYPE{0x100}), 0);
  EXPECT_EQ(subWindow->sublayers().size(), 1u);
  // The sub play is not stopped itself, yet both windows must lose their render layers.
  ASSERT_EQ(MX_Stop(main), 0);
  EXPECT_TRUE(subWindow->sublayers().empty());
  EXPECT_TRUE(m_window->sublayers().empty());
}

TEST_F(SimRenderLayerTest, ThePictureIsColourBarsAcrossTheWindowThatDifferPerPlay) {
  const int first = StartPlay(kAddress, m_window.get());
  ASSERT_GE(first, 0);
  const std::vector<Pixel> bars = m_window->Bars();
  for (int bar = 0; bar < kBars; ++bar) {
    EXPECT_EQ(bars[bar].alpha, 255) << "bar " << bar;
    // Compares each bar with the ones before it, so no two of the eight may share a colour.
    for (int other = 0; other < bar; ++other) EXPECT_NE(bars[bar], bars[other]) << bar << " and " << other;
  }
  EXPECT_EQ(m_window->context()->pixel(0, 0), bars[0]) << "the first bar reaches the left and bottom edges";
  // The opposite corner, at the top right, completes the check that the bars cover the whole
  // window.
  EXPECT_EQ(m_window->context()->pixel(kWidth - 1, kHeight - 1), bars[kBars - 1]);

  appkit::Ref<WindowLayer> otherWindow = appkit::makeRef<WindowLayer>();
  ASSERT_GE(StartPlay(kAddress, otherWindow.get()), 0);
  EXPECT_NE(otherWindow->Bars(), bars) << "another play looks different";
  EXPECT_EQ(m_window->Bars(), bars) << "a play keeps its picture while no frame arrives";
}

TEST_F(SimRenderLayerTest, EachDeliveredFrameMovesTheBarsOneToTheLeft) {
  const int play = StartPlay("sim://pattern?fps=60", m_window.get());
  // Paused, so that the one frame requested below is the only movement between the two samples.
  ASSERT_EQ(MX_Pause(play), 0);
  FrameCounter counter;
  ASSERT_EQ(MX_RigisterDrawFun(play, &FrameCounter::Count, &counter), 0);
  const std::vector<Pixel> before = m_window->Bars();
  ASSERT_EQ(MX_FrameForward(play), 0);
  // The frame is delivered some time after the request returns, so sampling without this wait
  // could still show the old picture.
  ASSERT_TRUE(counter.WaitFor(1));
  const std::vector<Pixel> after = m_window->Bars();
  for (int bar = 0; bar < kBars; ++bar) {
    // Bar 0 now shows what bar 1 showed, and bar 7 takes the colour of bar 0, so the pattern wraps
    // round.
    EXPECT_EQ(after[bar], before[(bar + 1) % kBars]) << "bar " << bar;
  }
  // The callback holds a pointer to the local counter, so the play has to end before the counter
  // goes out of scope.
  ASSERT_EQ(MX_Stop(play), 0);
}

TEST_F(SimRenderLayerTest, ADisplayRegionShowsOnlyThatPartStretchedOverTheWindow) {
  const int play = StartPlay(kAddress, m_window.get());
  const std::vector<Pixel> whole = m_window->Bars();

  // The second quarter of the picture's width: bars 2 and 3, each now four bars wide.
  const _MX_RECT quarter{176, 100, 352, 300};
  ASSERT_EQ(MX_SetDisplayRegion(play, 0, &quarter, nullptr, 1), 0);
  const std::vector<Pixel> zoomed = m_window->Bars();
  for (int bar = 0; bar < kBars; ++bar) {
    // Integer division: window bars 0 to 3 show picture bar 2, and 4 to 7 show picture bar 3.
    EXPECT_EQ(zoomed[bar], whole[2 + bar / 4]) << "bar " << bar;
  }

  ASSERT_EQ(MX_SetDisplayRegion(play, 0, nullptr, nullptr, 1), 0);
  EXPECT_EQ(m_window->Bars(), whole) << "no region shows the whole picture again";

  // One pixel wider than the picture of 704.
  const _MX_RECT outside{0, 0, 705, 576};
  EXPECT_EQ(MX_SetDisplayRegion(play, 0, &outside, nullptr, 1), -1);
  EXPECT_EQ(m_window->Bars(), whole) << "a refused region changes nothing";
}

// A fisheye sub window tall enough for the marker row: bars 10 pixels wide, marks 2 pixels thick.
constexpr int kSubHeight = 32;
constexpr int kMarkThickness = 2;
// A bar row clear of every marker row below, counted from the bottom (row 11 from the top).
constexpr int kClearRow = 20;
const Pixel kWhite{255, 255, 255, 255};

// Both flags are set whatever the values are, so a zoom of 0 is passed on as a valid zoom and not
// as a missing one.
_MX_FISHEYEPARAM PtzParam(float x, float y, float zoom) {
  _MX_FISHEYEPARAM param{};
  param.uValidFlags = MX_FISHEYE_PTZ_VALID | MX_FISHEYE_ZOOM_VALID;
  param.stPTZParam = {x, y};
  param.fZoom = zoom;
  return param;
}

// The rows that a marker starting at top covers, such as 8 and 9 for top 8.
std::vector<int> MarkerRows(int top) {
  std::vector<int> rows;
  for (int row = top; row < top + kMarkThickness; ++row) rows.push_back(row);
  return rows;
}

TEST_F(SimRenderLayerTest, AFisheyeSubPictureIsItsMainPatternShiftedWidenedAndMarked) {
  const int main = StartPlay(kAddress, m_window.get());
  const std::vector<Pixel> mainBars = m_window->Bars();
  appkit::Ref<WindowLayer> subWindow = appkit::makeRef<WindowLayer>(kSubHeight);
  const _MX_FISHEYEPARAM start = PtzParam(0.25f, 0.5f, 0);
  const int sub = MX_FEC_Play(main, subWindow.get(), &start, MX_FECPLACETYPE{1}, MX_FECCORRECTTYPE{0x100});
  ASSERT_GE(sub, 0);
  // An x of 0.25 shifts by two bars, so the left edge must differ from the main picture before any
  // update call.
  EXPECT_NE(subWindow->Bars(kClearRow)[0], mainBars[0]) << "the start parameter already counts";

  struct Case {
    const char* name;
    float x, y, zoom;
    int firstBar;     // the main bar at the left edge
    int barsPerMain;  // sub bars that one main bar spans
    int markerTop;    // the marker row's top, from the window's top
  };
  const float nan = std::nanf("");
  // With 8 bars and 32 rows, x times 8 is the first bar, zoom plus 1 is how many bars one main bar
  // spans, and y times 32 is the marker's top. So x 0.875 starts at bar 7, and zoom 3 makes each
  // bar four wide. A y of 1 would give row 32, which is held at 30 so that the marker stays
  // inside.
  const Case cases[] = {
      {"plain", 0, 0, 0, 0, 1, 0},
      {"x a quarter", 0.25f, 0.25f, 0, 2, 1, 8},
      {"x wraps round", 0.875f, 0.5f, 0, 7, 1, 16},
      {"zoom 1 doubles the bars", 0, 0.5f, 1, 0, 2, 16},
      {"zoom 3 shows a quarter from x", 0.5f, 1, 3, 4, 4, kSubHeight - kMarkThickness},
      {"a negative zoom is none", 0, 0, -2, 0, 1, 0},
      {"not finite counts as 0", nan, nan, nan, 0, 1, 0},
  };
  for (const Case& c : cases) {
    const _MX_FISHEYEPARAM param = PtzParam(c.x, c.y, c.zoom);
    ASSERT_EQ(MX_FEC_UpDateParam(main, sub, &param), 0) << c.name;
    const std::vector<Pixel> bars = subWindow->Bars(kClearRow);
    for (int bar = 0; bar < kBars; ++bar) {
      // For x 0.5 and zoom 3, sub bars 0 to 3 show main bar 4 and 4 to 7 show bar 5. For x 0.875,
      // sub bar 1 gives (7 + 1) % 8, main bar 0.
      EXPECT_EQ(bars[bar], mainBars[(c.firstBar + bar / c.barsPerMain) % kBars]) << c.name << ", bar " << bar;
    }
    EXPECT_EQ(subWindow->RowsOf(kWhite, kBarWidth / 2), MarkerRows(c.markerTop)) << c.name;
  }
}

TEST_F(SimRenderLayerTest, TheColourFlagFramesTheSubPictureInItsColour) {
  const int main = StartPlay(kAddress, m_window.get());
  appkit::Ref<WindowLayer> subWindow = appkit::makeRef<WindowLayer>(kSubHeight);
  _MX_FISHEYEPARAM param{};
  param.stFrameColor = {128, 64, 32, 255};
  const int sub = MX_FEC_Play(main, subWindow.get(), &param, MX_FECPLACETYPE{1}, MX_FECCORRECTTYPE{0x100});
  ASSERT_GE(sub, 0);
  const Pixel frame{128, 64, 32, 255};
  const int middle = kWidth / 2;
  // The middle column lies between the side edges, so it can meet the frame at the top and bottom
  // alone.
  EXPECT_TRUE(subWindow->RowsOf(frame, middle).empty()) << "a colour without its flag draws no frame";

  param.uValidFlags = MX_FISHEYE_COLOR_VALID;
  ASSERT_EQ(MX_FEC_UpDateParam(main, sub, &param), 0);
  const std::vector<int> framed{0, 1, kSubHeight - 2, kSubHeight - 1};
  EXPECT_EQ(subWindow->RowsOf(frame, middle), framed) << "top and bottom edges";
  EXPECT_EQ(subWindow->RowsOf(frame, 1).size(), static_cast<std::size_t>(kSubHeight)) << "the left edge";
  EXPECT_EQ(subWindow->RowsOf(frame, kWidth - 2).size(), static_cast<std::size_t>(kSubHeight)) << "the right edge";
  // Column 2 is the first one inside the left edge, so it has frame colour just in the top and
  // bottom rows. Columns 0 and 1 belong to the edge.
  EXPECT_EQ(subWindow->RowsOf(frame, kMarkThickness), framed) << "the sides are two pixels wide";
}

TEST_F(SimRenderLayerTest, ASubPictureMovesWithItsMainPlaysFrames) {
  const int main = StartPlay("sim://pattern?fps=60", m_window.get());
  ASSERT_EQ(MX_Pause(main), 0);
  FrameCounter counter;
  ASSERT_EQ(MX_RigisterDrawFun(main, &FrameCounter::Count, &counter), 0);
  appkit::Ref<WindowLayer> subWindow = appkit::makeRef<WindowLayer>(kSubHeight);
  // No shift and no zoom, so the sub picture shows the same bars as its main play, and the marker
  // sits at the bottom, clear of the sampled row.
  const _MX_FISHEYEPARAM param = PtzParam(0, 1, 0);
  ASSERT_GE(MX_FEC_Play(main, subWindow.get(), &param, MX_FECPLACETYPE{1}, MX_FECCORRECTTYPE{0x100}), 0);
  const std::vector<Pixel> before = subWindow->Bars(kClearRow);
  // The step is requested on the main play, and the sub play has no call of its own.
  ASSERT_EQ(MX_FrameForward(main), 0);
  ASSERT_TRUE(counter.WaitFor(1));
  const std::vector<Pixel> after = subWindow->Bars(kClearRow);
  for (int bar = 0; bar < kBars; ++bar) {
    EXPECT_EQ(after[bar], before[(bar + 1) % kBars]) << "bar " << bar;
  }
  // The two windows are sampled at different rows, which does not matter because a bar has one
  // colour over its height.
  EXPECT_EQ(after, m_window->Bars()) << "the main play's frame";
  // Ends the callback while the counter it points to still exists.
  ASSERT_EQ(MX_Stop(main), 0);
}

}  // namespace
