/*
 * Feeds press, drag, release and wheel input to the two zoom managers and checks three results:
 * the rubber band, the engine's display region with its call log, and the XML text given to the
 * callback. RunMouse turns a list of steps into manager calls, Reports gathers what the callback
 * receives, and Shown holds what the engine displays. ZoomEngineTest gives a test a loaded engine,
 * one play and an empty call log. The cases of one test share that play and log, so their loops
 * clear the log before counting and disable the manager before the next case starts.
 */
#include "ZoomManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "EZoomManager.h"
#include "MediaLinkDso.h"
#include "MediaLinkSim.h"
#include "PlayViewPlayCall.h"
#include "PluginError.h"
#include "platform/medialink/EngineCalls.h"

// The zoom managers are driven with mouse sequences against the stand-in engine: the engine's play
// state shows the display region they asked for, its call log what reached it.

namespace {

// The window and the 1920 x 1080 picture scale by different factors, 1920 / 400 = 4.8 across and
// 1080 / 300 = 3.6 down, so mixing up the axes changes the expected regions. Window point (100,
// 75) becomes picture point (480, 270).
constexpr unsigned kWidth = 400;
constexpr unsigned kHeight = 300;
constexpr const char* kPicture1080 = "sim://pattern?w=1920&h=1080";
constexpr unsigned kEngineError = 4711;
// Set as the plugin's last error before each engine test. Still reading it afterwards proves that
// successful zooming leaves the last error alone; it must therefore differ from kEngineError.
constexpr unsigned kEarlierCode = 4242;

enum class Action { Press, Drag, Release };

struct Step {
  Action action;
  int x;
  int y;
};

Step Press(int x, int y) { return {Action::Press, x, y}; }
Step Drag(int x, int y) { return {Action::Drag, x, y}; }
Step Release(int x, int y) { return {Action::Release, x, y}; }

// What the engine shows of a play: regionSet 0 is the whole picture.
struct Shown {
  int regionSet;
  _MX_RECT region;
};

// The region counts even when regionSet is 0, so a play equals kWholePicture only if its four
// sides are 0 as well.
bool operator==(const Shown& a, const Shown& b) {
  return a.regionSet == b.regionSet && a.region.left == b.region.left && a.region.top == b.region.top &&
         a.region.right == b.region.right && a.region.bottom == b.region.bottom;
}

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages, so it has to
// stay in the same namespace as Shown.
std::ostream& operator<<(std::ostream& out, const Shown& shown) {
  return out << (shown.regionSet != 0 ? "region " : "whole picture ") << shown.region.left << ", " << shown.region.top
             << ", " << shown.region.right << ", " << shown.region.bottom;
}

const Shown kWholePicture{0, {0, 0, 0, 0}};

// Exposes the rubber band, which only the drawing reads, and whether the lock is free.
class ZoomManagerProbe : public CZoomManager {
 public:
  void Draw(void*, unsigned, unsigned) override {}
  DrawRect Band() const { return m_dragRect; }
  // TryLock returns 0 when it gets the lock, which is then given back at once. The answer holds
  // only for that moment, which is enough while the tests drive the manager from one thread.
  bool LockIsFree() {
    if (m_Lock.TryLock() != 0) {
      return false;
    }
    m_Lock.Unlock();
    return true;
  }
};

// What the zoom callback received.
struct Reports {
  // The three vectors grow together, one entry per message, so the same index in each describes
  // the same callback.
  std::vector<int> types;
  std::vector<std::string> texts;
  std::vector<void*> userData;
  // Disabled from inside the callback when the manager's lock is free (it would deadlock otherwise).
  ZoomManagerProbe* disableFromCallback = nullptr;
  bool lockWasFree = false;

  static void Receive(_ZOOM_MSG_INFO const* message, void* user) {
    Reports* reports = static_cast<Reports*>(user);
    reports->types.push_back(message->iMsgType);
    // Copies the text into a string, so the tests can read it after the callback has returned
    // without relying on the message's memory. pszXml must not be null here.
    reports->texts.emplace_back(message->uMsgInfo.pszXml);
    reports->userData.push_back(user);
    if (reports->disableFromCallback != nullptr) {
      reports->lockWasFree = reports->disableFromCallback->LockIsFree();
      if (reports->lockWasFree) {
        reports->disableFromCallback->DisableZoom();
      }
    }
  }
};

// The tests compare the whole string, so the order of the tags and the absence of white space
// between them are part of what is checked.
std::string ZoomText(int startX, int startY, int endX, int endY) {
  auto point = [](const char* name, int x, int y) {
    return std::string("<") + name + "><positionX>" + std::to_string(x) + "</positionX><positionY>" +
           std::to_string(y) + "</positionY></" + name + ">";
  };
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><Set3DZoom>" + point("StartPoint", startX, startY) +
         point("EndPoint", endX, endY) + "</Set3DZoom>";
}

int CountCalls(const std::string& function) {
  int count = 0;
  for (const std::string& call : EngineCalls()) {
    // The added parenthesis ends the name, so a logged function whose name merely begins with the
    // wanted one is not counted.
    count += call.starts_with(function + "(") ? 1 : 0;
  }
  return count;
}

// Hands the steps to the manager as a view would.
template <typename Manager>
void RunMouse(Manager& manager, const std::vector<Step>& steps, unsigned width = kWidth, unsigned height = kHeight) {
  for (const Step& step : steps) {
    const DrawPoint point{step.x, step.y};
    switch (step.action) {
      case Action::Press:
        manager.MouseDown(point, width, height);
        break;
      case Action::Drag:
        manager.MouseDrag(point, width, height);
        break;
      case Action::Release:
        manager.MouseUp(point, width, height);
        break;
    }
  }
}

class ZoomEngineTest : public ::testing::Test {
 protected:
  // The order matters: the engine must be loaded before a play can start, and the log is cleared
  // after the start so that tests see only the calls their manager makes. The last error is set at
  // the end, so nothing in the setup can replace it.
  void SetUp() override {
    MXSim_Reset();
    ASSERT_EQ(CMediaLinkDso::InitLib(LB_MEDIALINK_DIR), 0);
    m_play = PlayViewEnginePlay(kPicture1080, "", 0, nullptr, "", "", nullptr, -1);
    ASSERT_GE(m_play, 0);
    MXSim_ClearCalls();
    SetPluginLastError(kEarlierCode);
  }
  void TearDown() override {
    // Repeats until FiniLib stops returning 0, so library references left by a test do not carry
    // over to the next one.
    while (CMediaLinkDso::FiniLib() == 0) {
    }
    MXSim_Reset();
  }

  Shown EngineShows() const {
    MXSim_PlayInfo info{};
    // EXPECT is used because the ASSERT macros return without a value and do not compile in a
    // function that returns one. If the query fails, the zeroed info would read as the whole
    // picture, but the test is already marked as failed.
    EXPECT_EQ(MXSim_GetPlayInfo(m_play, &info), 0);
    return {info.regionSet, info.region};
  }

  void EnableElectronicZoom() {
    // A failing ASSERT leaves only this helper, not the calling test, which would go on without a
    // play handle set.
    ASSERT_EQ(m_zoom.EnableZoom(ZOOM_MODE_ELECTRONIC, &Reports::Receive, &m_reports), 0);
    m_zoom.SetPlayID(m_play);
  }

  int m_play = -1;
  ZoomManagerProbe m_zoom;
  Reports m_reports;
};

// A drag from (100, 75) to (300, 225): the middle half of a 400 x 300 window.
const std::vector<Step> kMiddleHalf = {Press(100, 75), Drag(300, 225), Release(300, 225)};

// Each axis is judged on its own: from (380, 100) a drag to (450, 200) keeps x at 380 but takes y
// 200. During a drag x = 400 is already outside while y = 300 is still inside. 3D mode is used
// because the band then needs neither an engine nor a play.
TEST(ZoomManagerTest, TheRubberBandFollowsThePointerInsideTheWindow) {
  struct Case {
    const char* name;
    std::vector<Step> steps;
    DrawRect band;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"down-right", {Press(100, 75), Drag(300, 225)}, {100, 75, 300, 225}},
      {"up-left is normalised", {Press(300, 225), Drag(100, 75)}, {100, 75, 300, 225}},
      {"leaving right keeps the last x inside", {Press(100, 75), Drag(380, 100), Drag(450, 200)}, {100, 75, 380, 200}},
      {"x at the width is outside, y at the height inside", {Press(100, 75), Drag(200, 100), Drag(400, 300)}, {100, 75, 200, 300}},
      {"negative coordinates keep the last point", {Press(100, 75), Drag(50, 40), Drag(-1, -1)}, {50, 40, 100, 75}},
      {"a press forgets the previous drag's last point", {Press(10, 10), Drag(350, 250), Release(350, 250), Press(50, 60), Drag(-5, -5)}, {50, 60, 50, 60}},
      {"a press empties the band", {Press(10, 10), Drag(350, 250), Press(50, 60)}, {0, 0, 0, 0}},
      {"a release empties the band", {Press(10, 10), Drag(350, 250), Release(1, 1)}, {0, 0, 0, 0}},
  };
  // clang-format on
  for (const Case& c : cases) {
    ZoomManagerProbe zoom;
    ASSERT_EQ(zoom.EnableZoom(ZOOM_MODE_3D, nullptr, nullptr), 0);
    RunMouse(zoom, c.steps);
    EXPECT_EQ(zoom.Band(), c.band) << c.name;
  }
}

TEST(ZoomManagerTest, DisabledZoomIgnoresTheMouse) {
  ZoomManagerProbe zoom;
  Reports reports;
  RunMouse(zoom, {Press(100, 75), Drag(300, 225)});
  EXPECT_EQ(zoom.Band(), DrawRect{});

  ASSERT_EQ(zoom.EnableZoom(ZOOM_MODE_3D, &Reports::Receive, &reports), 0);
  ASSERT_EQ(zoom.DisableZoom(), 0);
  RunMouse(zoom, kMiddleHalf);
  EXPECT_TRUE(reports.texts.empty());
}

TEST(ZoomManagerTest, ConvertToPicRectScalesEachSideAndRefusesZeroSizes) {
  struct Case {
    DrawRect rect;
    unsigned width, height, pictureWidth, pictureHeight;
    bool converted;
    _MX_RECT out;
  };
  const Case cases[] = {
      {{100, 75, 300, 225}, 400, 300, 1920, 1080, true, {480, 270, 1440, 810}},
      {{1, 1, 399, 299}, 400, 300, 704, 576, true, {1, 1, 702, 574}},  // 1.76 and 702.24 truncate
      {{0, 0, 400, 300}, 400, 300, 1920, 1080, true, {0, 0, 1920, 1080}},
      {{100, 75, 300, 225}, 0, 300, 1920, 1080, false, {0, 0, 0, 0}},
      {{100, 75, 300, 225}, 400, 0, 1920, 1080, false, {0, 0, 0, 0}},
      {{100, 75, 300, 225}, 400, 300, 0, 1080, false, {0, 0, 0, 0}},
      {{100, 75, 300, 225}, 400, 300, 1920, 0, false, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // Starts with a value no case expects, so a refused conversion passes only if it really writes
    // zeros to the output.
    _MX_RECT out{7, 7, 7, 7};
    EXPECT_EQ(CZoomManager::ConvertToPicRect(c.rect, out, c.width, c.height, c.pictureWidth, c.pictureHeight),
              c.converted);
    // Wrapped in Shown to reuse its comparison and printing; the 1 is the same on both sides and
    // has no effect.
    EXPECT_EQ((Shown{1, out}), (Shown{1, c.out}))
        << c.width << " x " << c.height << " to " << c.pictureWidth << " x " << c.pictureHeight;
  }
}

// A zoom inside a zoom is mapped into the region already shown: that region is 960 wide from 480,
// so the middle half runs from 480 + 240 = 720 to 480 + 720 = 1200. Unlike a drag, a release at x
// = 400 counts as inside. A click or an up-left drag returns to the whole picture, and that too
// costs one region call.
TEST_F(ZoomEngineTest, ElectronicZoomSetsTheEngineRegion) {
  struct Case {
    const char* name;
    std::vector<Step> steps;
    Shown shown;
    int regionCalls;
  };
  // The middle half of the picture, as a zoom on the middle half of the window shows it.
  const Shown middleShown = {1, {480, 270, 1440, 810}};
  // clang-format off
  const std::vector<Case> cases = {
      {"first zoom", kMiddleHalf, middleShown, 1},
      {"the whole window inside a zoom asks for the same region", {kMiddleHalf[0], kMiddleHalf[1], kMiddleHalf[2], Press(0, 0), Release(400, 300)}, middleShown, 2},
      {"a zoom inside a zoom maps into the region shown", {kMiddleHalf[0], kMiddleHalf[1], kMiddleHalf[2], kMiddleHalf[0], kMiddleHalf[1], kMiddleHalf[2]}, {1, {720, 405, 1200, 675}}, 2},
      {"a click shows the whole picture", {kMiddleHalf[0], kMiddleHalf[1], kMiddleHalf[2], Press(50, 50), Release(50, 50)}, kWholePicture, 2},
      {"after a click the next zoom is a first zoom again", {kMiddleHalf[0], kMiddleHalf[2], Press(50, 50), Release(50, 50), kMiddleHalf[0], kMiddleHalf[2]}, middleShown, 3},
      {"a drag up-left shows the whole picture", {kMiddleHalf[0], kMiddleHalf[2], Press(300, 225), Release(100, 75)}, kWholePicture, 2},
      {"a release outside ends at the last point inside", {Press(100, 75), Drag(300, 225), Release(500, -20)}, middleShown, 1},
      {"a release on the far edges is inside", {Press(200, 150), Release(400, 300)}, {1, {960, 540, 1920, 1080}}, 1},
  };
  // clang-format on
  for (const Case& c : cases) {
    ZoomManagerProbe zoom;
    ASSERT_EQ(zoom.EnableZoom(ZOOM_MODE_ELECTRONIC, &Reports::Receive, &m_reports), 0);
    zoom.SetPlayID(m_play);
    MXSim_ClearCalls();
    RunMouse(zoom, c.steps);
    EXPECT_EQ(EngineShows(), c.shown) << c.name;
    EXPECT_EQ(CountCalls("MX_SetDisplayRegion"), c.regionCalls) << c.name;
    // Puts the shared play back to the whole picture, so the next case does not start with this
    // one's region.
    ASSERT_EQ(zoom.DisableZoom(), 0);
  }
  EXPECT_TRUE(m_reports.texts.empty()) << "electronic zoom reports nothing";
  EXPECT_EQ(GetPluginLastError(), static_cast<int>(kEarlierCode));
}

TEST_F(ZoomEngineTest, EngineFailuresLeaveTheZoomStateAsItWas) {
  EnableElectronicZoom();
  // The scripted failure applies to one call only, so the same drag succeeds when it is repeated
  // below.
  ASSERT_EQ(MXSim_SetNextResult("MX_SetDisplayRegion", 1, kEngineError), 0);
  RunMouse(m_zoom, kMiddleHalf);
  EXPECT_EQ(GetPluginLastError(), static_cast<int>(kEngineError));
  EXPECT_EQ(EngineShows(), kWholePicture);

  // Had the failed attempt been recorded as a zoom, this drag would be mapped inside it and give
  // 720, 405, 1200, 675.
  RunMouse(m_zoom, kMiddleHalf);
  EXPECT_EQ(EngineShows(), (Shown{1, {480, 270, 1440, 810}})) << "still a first zoom";

  MXSim_ClearCalls();
  // A code different from the first failure's shows that the last error was set again and is not
  // left over.
  ASSERT_EQ(MXSim_SetNextResult("MX_GetPictureSize", 1, kEngineError + 1), 0);
  RunMouse(m_zoom, {Press(0, 0), Release(200, 150)});
  EXPECT_EQ(CountCalls("MX_SetDisplayRegion"), 0);
  EXPECT_EQ(GetPluginLastError(), static_cast<int>(kEngineError + 1));
}

TEST_F(ZoomEngineTest, ZeroSizesIgnoreTheRelease) {
  struct Case {
    const char* name;
    unsigned width, height;
    bool zeroPicture;
  };
  const Case cases[] = {
      {"window width 0", 0, kHeight, false},
      {"window height 0", kWidth, 0, false},
      {"picture size 0", kWidth, kHeight, true},
  };
  for (const Case& c : cases) {
    for (int mode : {ZOOM_MODE_ELECTRONIC, ZOOM_MODE_3D}) {
      ZoomManagerProbe zoom;
      Reports reports;
      ASSERT_EQ(zoom.EnableZoom(mode, &Reports::Receive, &reports), 0);
      zoom.SetPlayID(m_play);
      MXSim_ClearCalls();
      if (c.zeroPicture) {
        // Succeeds without writing the sizes, which stay 0.
        ASSERT_EQ(MXSim_SetNextResult("MX_GetPictureSize", 0, 0), 0);
      }
      // Pressing and releasing at one point is a click, which normally makes a region call to show
      // the whole picture. No call here means the zero sizes stop the release before that.
      RunMouse(zoom, {Press(0, 0), Drag(0, 0), Release(0, 0)}, c.width, c.height);
      EXPECT_EQ(CountCalls("MX_SetDisplayRegion"), 0) << c.name << ", mode " << mode;
      // Texts are checked for zero windows only; positioning scales by the window, so a zero
      // picture size says nothing about its report.
      if (!c.zeroPicture) {
        EXPECT_TRUE(reports.texts.empty()) << c.name << ", mode " << mode;
      }
      EXPECT_EQ(zoom.Band(), DrawRect{}) << c.name << ", mode " << mode;
    }
  }
}

TEST_F(ZoomEngineTest, WithoutAPlayHandleTheEngineIsNotCalled) {
  for (int handle : {-1, -5}) {
    ZoomManagerProbe zoom;
    ASSERT_EQ(zoom.EnableZoom(ZOOM_MODE_ELECTRONIC, nullptr, nullptr), 0);
    zoom.SetPlayID(handle);
    // The drag, the click and the disabling would each call the engine if the handle were valid,
    // so all three paths are covered.
    RunMouse(zoom, kMiddleHalf);
    RunMouse(zoom, {Press(50, 50), Release(50, 50)});
    EXPECT_EQ(zoom.DisableZoom(), 0);
    EXPECT_TRUE(EngineCalls().empty()) << "handle " << handle;
  }
}

TEST_F(ZoomEngineTest, DisableZoomRestoresTheWholePictureInElectronicModeOnly) {
  EnableElectronicZoom();
  RunMouse(m_zoom, kMiddleHalf);
  ASSERT_EQ(EngineShows(), (Shown{1, {480, 270, 1440, 810}}));
  EXPECT_EQ(m_zoom.DisableZoom(), 0);
  EXPECT_EQ(EngineShows(), kWholePicture);

  // The handle is forgotten: enabled again without SetPlayID, nothing reaches the engine.
  MXSim_ClearCalls();
  ASSERT_EQ(m_zoom.EnableZoom(ZOOM_MODE_ELECTRONIC, nullptr, nullptr), 0);
  RunMouse(m_zoom, kMiddleHalf);
  EXPECT_EQ(m_zoom.DisableZoom(), 0);
  EXPECT_TRUE(EngineCalls().empty());

  ZoomManagerProbe positioning;
  ASSERT_EQ(positioning.EnableZoom(ZOOM_MODE_3D, nullptr, nullptr), 0);
  positioning.SetPlayID(m_play);
  EXPECT_EQ(positioning.DisableZoom(), 0);
  EXPECT_TRUE(EngineCalls().empty());
}

TEST_F(ZoomEngineTest, ASecondEnableIsRefusedAndKeepsTheFirst) {
  Reports first;
  Reports second;
  ASSERT_EQ(m_zoom.EnableZoom(ZOOM_MODE_3D, &Reports::Receive, &first), 0);
  EXPECT_EQ(m_zoom.EnableZoom(ZOOM_MODE_ELECTRONIC, &Reports::Receive, &second), -1);
  // With a valid play set, a switch to electronic mode would show up as a region call in the log.
  m_zoom.SetPlayID(m_play);
  RunMouse(m_zoom, kMiddleHalf);
  EXPECT_EQ(first.texts.size(), 1u);
  EXPECT_TRUE(second.texts.empty());
  EXPECT_EQ(CountCalls("MX_SetDisplayRegion"), 0) << "still in 3D positioning";
}

// Window positions are scaled to 0 to 255 and truncated: x 100 of 400 gives 63.75, so 63, and x
// 300 gives 191.25, so 191. The points keep the order of the drag, so up-left reports the larger
// start point. The release at (900, 900) is outside and falls back to (399, 299), which gives 254
// for both axes.
TEST_F(ZoomEngineTest, PositioningReportsTheDragAsA3DZoomText) {
  struct Case {
    std::vector<Step> steps;
    std::string text;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {kMiddleHalf, ZoomText(63, 63, 191, 191)},
      {{Press(300, 225), Release(100, 75)}, ZoomText(191, 191, 63, 63)},
      {{Press(0, 0), Release(400, 300)}, ZoomText(0, 0, 255, 255)},
      {{Press(200, 150), Drag(399, 299), Release(900, 900)}, ZoomText(127, 127, 254, 254)},
  };
  // clang-format on
  for (const Case& c : cases) {
    ZoomManagerProbe zoom;
    Reports reports;
    ASSERT_EQ(zoom.EnableZoom(ZOOM_MODE_3D, &Reports::Receive, &reports), 0);
    RunMouse(zoom, c.steps);
    ASSERT_EQ(reports.texts.size(), 1u) << c.text;
    EXPECT_EQ(reports.types[0], ZOOM_MSG_3D_TEXT);
    EXPECT_EQ(reports.texts[0], c.text);
    EXPECT_EQ(reports.userData[0], &reports);
  }
  EXPECT_TRUE(EngineCalls().empty());
}

TEST_F(ZoomEngineTest, TheCallbackMayDisableZoom) {
  m_reports.disableFromCallback = &m_zoom;
  ASSERT_EQ(m_zoom.EnableZoom(ZOOM_MODE_3D, &Reports::Receive, &m_reports), 0);
  RunMouse(m_zoom, kMiddleHalf);
  ASSERT_EQ(m_reports.texts.size(), 1u);
  ASSERT_TRUE(m_reports.lockWasFree) << "the callback is made with the lock released";
  RunMouse(m_zoom, kMiddleHalf);
  EXPECT_EQ(m_reports.texts.size(), 1u) << "disabled by the callback";
  // Enabling an enabled manager returns -1, so the 0 confirms that the callback really disabled
  // it.
  EXPECT_EQ(m_zoom.EnableZoom(ZOOM_MODE_3D, nullptr, nullptr), 0);
}

TEST_F(ZoomEngineTest, PositioningWithoutACallbackReportsNothing) {
  ASSERT_EQ(m_zoom.EnableZoom(ZOOM_MODE_3D, nullptr, &m_reports), 0);
  RunMouse(m_zoom, kMiddleHalf);
  EXPECT_EQ(m_zoom.Band(), DrawRect{});
  EXPECT_TRUE(EngineCalls().empty());
}

// The wheel-zoom manager: never enabled by the view, but complete.
class WheelZoomTest : public ZoomEngineTest {
 protected:
  void EnableWheel() {
    m_wheel.SetPlayID(m_play);
    m_wheel.SetEnable(true);
  }
  void WheelAt(int x, int y, int delta) {
    // Moves the pointer to the spot before turning the wheel. With no button down the move itself
    // does not pan.
    m_wheel.MouseDrag({x, y}, kWidth, kHeight);
    m_wheel.MouseWheel({x, y}, kWidth, kHeight, delta);
  }

  CEZoomManager m_wheel;
};

// Both deltas are positive: in these tests 120 zooms in and 1200 zooms out, so the direction
// cannot be read from the sign.
constexpr int kWheelIn = 120;
constexpr int kWheelOut = 1200;
// Zooming in once at (123, 77) of the 400 x 300 window over the 1920 x 1080 picture.
const Shown kWheelZoomed{1, {60, 28, 1787, 999}};

TEST_F(WheelZoomTest, SetEnableFalseRestoresThePictureOfItsPlayOnly) {
  m_wheel.SetEnable(false);
  EXPECT_TRUE(EngineCalls().empty()) << "no play handle yet";

  m_wheel.SetPlayID(m_play);
  m_wheel.SetEnable(false);
  EXPECT_EQ(CountCalls("MX_SetDisplayRegion"), 1);
  EXPECT_EQ(EngineShows(), kWholePicture);
}

// Each step in shrinks the region by about a tenth, from 1920 to 1727 and then to 1553 wide. Once
// the whole picture is back, further steps out make no region call, hence 2 calls for one step in
// and two out.
TEST_F(WheelZoomTest, TheWheelZoomsAroundThePointer) {
  struct Case {
    const char* name;
    std::vector<int> deltas;
    Shown shown;
    int regionCalls;
  };
  const std::vector<Case> cases = {
      {"in", {kWheelIn}, kWheelZoomed, 1},
      {"out before any zoom does nothing", {kWheelOut}, kWholePicture, 0},
      {"out again reaches the whole picture", {kWheelIn, kWheelOut}, kWholePicture, 2},
      {"the whole picture is not zoomed out further", {kWheelIn, kWheelOut, kWheelOut}, kWholePicture, 2},
      {"in twice", {kWheelIn, kWheelIn}, {1, {114, 53, 1667, 926}}, 2},
  };
  for (const Case& c : cases) {
    CEZoomManager wheel;
    wheel.SetPlayID(m_play);
    wheel.SetEnable(true);
    MXSim_ClearCalls();
    wheel.MouseDrag({123, 77}, kWidth, kHeight);
    for (int delta : c.deltas) {
      wheel.MouseWheel({123, 77}, kWidth, kHeight, delta);
    }
    EXPECT_EQ(EngineShows(), c.shown) << c.name;
    EXPECT_EQ(CountCalls("MX_SetDisplayRegion"), c.regionCalls) << c.name;
    // Restores the whole picture on the shared play for the next case.
    wheel.SetEnable(false);
  }
}

TEST_F(WheelZoomTest, DraggingPansTheZoomedRegionInsideThePicture) {
  EnableWheel();
  WheelAt(123, 77, kWheelIn);
  ASSERT_EQ(EngineShows(), kWheelZoomed);

  m_wheel.MouseDrag({150, 100}, kWidth, kHeight);
  EXPECT_EQ(EngineShows(), kWheelZoomed) << "no button, no pan";

  // From here each pointer pixel moves the region one picture pixel the opposite way: 50 left and
  // 50 up turns left 60 into 110 and top 28 into 78.
  m_wheel.MouseDown({200, 150}, kWidth, kHeight);
  m_wheel.MouseDrag({150, 100}, kWidth, kHeight);
  EXPECT_EQ(EngineShows(), (Shown{1, {110, 78, 1837, 1049}}));
  // The region stops at the picture's far edges with its size of 1727 x 971 unchanged, so left
  // ends at 1920 - 1727 = 193 and top at 1080 - 971 = 109.
  m_wheel.MouseDrag({-1000, -1000}, kWidth, kHeight);
  EXPECT_EQ(EngineShows(), (Shown{1, {193, 109, 1920, 1080}})) << "kept inside, same size";
  // The distance from -1000 to INT_MAX does not fit an int, yet the region has to end at the top
  // left corner with its size kept.
  m_wheel.MouseDrag({INT_MAX, INT_MAX}, kWidth, kHeight);
  EXPECT_EQ(EngineShows(), (Shown{1, {0, 0, 1727, 971}}));
  m_wheel.MouseUp({0, 0}, kWidth, kHeight);

  MXSim_ClearCalls();
  m_wheel.MouseDrag({10, 10}, kWidth, kHeight);
  EXPECT_TRUE(EngineCalls().empty()) << "released";
}

TEST_F(WheelZoomTest, ADisabledManagerOrZeroWindowDoesNotZoom) {
  m_wheel.SetPlayID(m_play);
  WheelAt(123, 77, kWheelIn);
  m_wheel.SetEnable(true);
  m_wheel.MouseWheel({123, 77}, 0, kHeight, kWheelIn);
  m_wheel.MouseWheel({123, 77}, kWidth, 0, kWheelIn);
  // The log covers the disabled manager and both zero window sizes at once, and being empty it
  // also rules out a query for the picture size.
  EXPECT_TRUE(EngineCalls().empty());

  CEZoomManager withoutPlay;
  withoutPlay.SetEnable(true);
  withoutPlay.MouseWheel({123, 77}, kWidth, kHeight, kWheelIn);
  EXPECT_TRUE(EngineCalls().empty());
}

}  // namespace
