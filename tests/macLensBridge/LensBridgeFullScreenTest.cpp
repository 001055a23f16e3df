// Replaced in the generic edition's tests by tests/editions/generic/LensBridgeFullScreenTest.cpp
// and in the recorder edition's tests by tests/editions/recorder/LensBridgeFullScreenTest.cpp.

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "Application.h"
#include "FullScreenWindow.h"
#include "LensBridge.h"
#include "MediaLinkSim.h"
#include "PageCallRecorder.h"
#include "PlayView.h"
#include "PlayingGridFullScreen.h"
#include "PluginDelegate.h"
#include "PluginError.h"
#include "Screen.h"
#include "ShowViews.h"

// Full screen of one view and of a whole instance on a 640 x 360 screen, driven by the window
// server's events through the local monitors, and what is left of it when an instance ends.

namespace {

// Set before each test; finding it again at the end shows that no call in between wrote another
// last-error code.
constexpr unsigned kEarlierCode = 4242;

// Positions and sizes are fractions of the area, with y counted from the top, while layer frames
// count from the bottom. In 640 x 480 the second window is 160 x 120 at x 320 and y 480 - 0 - 120
// = 360.
const std::string kThreeCustomWindows =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?><CustomWindowList>"
    "<CustomWindow><id>1</id><EditType>1</EditType><WHLength><width>0.25</width><height>0.25</height></WHLength>"
    "<StartPos><x>0</x><y>0</y></StartPos></CustomWindow>"
    "<CustomWindow><id>2</id><EditType>1</EditType><WHLength><width>0.25</width><height>0.25</height></WHLength>"
    "<StartPos><x>0.5</x><y>0</y></StartPos></CustomWindow>"
    "<CustomWindow><id>3</id><WHLength><width>0.5</width><height>0.5</height></WHLength>"
    "<StartPos><x>0</x><y>0.5</y></StartPos></CustomWindow></CustomWindowList>";

class LensBridgeFullScreenTest : public PlayingGridFullScreenTest {
 protected:
  void SetUp() override {
    PlayingGridFullScreenTest::SetUp();
    SetPluginLastError(kEarlierCode);
  }
  std::vector<bool> Hidden(unsigned count) {
    std::vector<bool> hidden;
    for (unsigned i = 0; i < count; ++i) hidden.push_back(View(i).hidden());
    return hidden;
  }
  // The window of the page's last MouseEvent call; -1 without one since the last look.
  int LastMouseWindow() {
    // Looks only at calls from m_seenCalls on and lets a later match overwrite an earlier one;
    // then it marks all calls as seen, so asking twice without a new event gives -1.
    const auto urls = m_page.urlsOf(&m_npp);
    int window = -1;
    for (size_t i = m_seenCalls; i < urls.size(); ++i) {
      std::smatch match;
      if (std::regex_search(urls[i], match, std::regex("^javascript:MouseEvent\\(.*<WndIndex>(\\d+)<"))) {
        window = std::stoi(match[1]);
      }
    }
    m_seenCalls = urls.size();
    return window;
  }
  int WindowAtOnScreen(appkit::Point location) {
    // Marks the earlier calls as seen, so the result can only come from the release sent next.
    LastMouseWindow();
    SendWindowEvent(appkit::EventType::LeftMouseUp, location, 1);
    return LastMouseWindow();
  }

  // Index, in the page's recorded calls, of the first one that LastMouseWindow has not looked at.
  size_t m_seenCalls = 0;
};

TEST_F(LensBridgeFullScreenTest, AViewAloneTakesTheLeftButtonAndLeavesOnEsc) {
  // Full screen gives the view another layer; the cell's own is kept here to show that leaving
  // puts back the same object, with the picture layer under it again.
  appkit::Layer* ownCell = View(1).layer();
  View(1).enterFullScreenMode();
  ASSERT_TRUE(View(1).isInFullScreenMode());
  EXPECT_TRUE(Window().isKeyWindow());
  EXPECT_EQ(appkit::Application::monitorCount(), 1u);
  EXPECT_EQ(View(1).layer()->frame(), R(0, 0, 640, 360));
  EXPECT_EQ(View(1).curPlayLayer()->superlayer(), View(1).layer());

  // In the page's grid this point lies in window 3's cell, (320, 0, 320, 240); with view 1 alone
  // on the screen it belongs to view 1.
  EXPECT_EQ(WindowAtOnScreen({600, 10}), 1);
  SendWindowEvent(appkit::EventType::RightMouseDown, {600, 10}, 1, 1);
  EXPECT_EQ(LastMouseWindow(), -1) << "the right button is not in the mask";
  PressKey(36);
  EXPECT_TRUE(View(1).isInFullScreenMode()) << "another key passes";

  PressKey(kEscape);
  EXPECT_FALSE(View(1).isInFullScreenMode());
  EXPECT_EQ(appkit::Application::monitorCount(), 0u);
  EXPECT_FALSE(Window().isVisible());
  EXPECT_EQ(View(1).layer(), ownCell);
  EXPECT_EQ(View(1).curPlayLayer()->superlayer(), ownCell);
  EXPECT_EQ(ownCell->frame(), R(320, 240, 320, 240));

  // A double click goes in, one on the screen comes back.
  View(2).mouseDown(0, 2, {10, 10});
  ASSERT_TRUE(View(2).isInFullScreenMode());
  SendWindowEvent(appkit::EventType::LeftMouseDown, {10, 10}, 2);
  EXPECT_FALSE(View(2).isInFullScreenMode());
  EXPECT_EQ(appkit::Application::monitorCount(), 0u);
}

TEST_F(LensBridgeFullScreenTest, ARefusedOrIdleEnterChangesNothing) {
  // Stopping the play makes the view idle, and an idle view returns before it sets the switch
  // flag.
  m_bridge->Stop(3);
  View(3).enterFullScreenMode();
  EXPECT_FALSE(View(3).isInFullScreenMode());
  EXPECT_FALSE(View(3).fullScreenSwitch()) << "an idle view does not even try";

  // With the instance on the screen the shared window is taken, so the one monitor counted below
  // is the instance's, and view 5 stays under the page's layer.
  ASSERT_EQ(m_bridge->FullScreenDisplay(true), 0);
  View(5).enterFullScreenMode();
  EXPECT_FALSE(View(5).isInFullScreenMode());
  EXPECT_EQ(appkit::Application::monitorCount(), 1u) << "the refused view installs no monitor";
  EXPECT_EQ(View(5).layer()->superlayer(), m_bridge->GetPluginLayer());
}

TEST_F(LensBridgeFullScreenTest, TheFirstZoomPressAfterASwitchIsDropped) {
  ASSERT_EQ(m_bridge->EnableZoom(0, 0), 0);
  // Going in and straight out leaves the switch flag on, which is what makes the next press get
  // dropped.
  View(0).enterFullScreenMode();
  View(0).exitFullScreenMode();
  ASSERT_TRUE(View(0).fullScreenSwitch());
  // A drag over cell pixels (40, 40) to (280, 200) of a 160 x 120 picture in a 320 x 240 cell.
  const auto zoomRegion = [&] {
    // Mouse points count y from the bottom: 240 - 200 = 40 and 240 - 40 = 200 from the top. The
    // picture is half the cell's size, so the drag runs from (20, 20) to (140, 100) in picture
    // pixels.
    View(0).mouseDown(0, 1, {40, 200});
    View(0).mouseDragged({280, 40});
    View(0).mouseUp(0, 1, {280, 40});
    MXSim_PlayInfo info{};
    EXPECT_EQ(MXSim_GetPlayInfo(View(0).GetPlayID(), &info), 0);
    if (info.regionSet != 0) {
      return std::vector<int>{info.region.left, info.region.top, info.region.right, info.region.bottom};
    }
    // Where the view draws its frames itself, the layer shows the zoomed area.
    const tagPXRect shown = View(0).curPlayLayer()->zoomRect();
    return std::vector<int>{shown.nLeft, shown.nTop, shown.nRight, shown.nBottom};
  };
  // Without its press the drag counts from (0, 0) and only its end point is the real one. By then
  // the switch flag is cleared, so the next press counts.
  EXPECT_EQ(zoomRegion(), (std::vector<int>{0, 0, 140, 100})) << "the press did not reach the zoom";
  EXPECT_FALSE(View(0).fullScreenSwitch());
  m_bridge->DisableZoom(0);
  ASSERT_EQ(m_bridge->EnableZoom(0, 0), 0);
  EXPECT_EQ(zoomRegion(), (std::vector<int>{20, 20, 140, 100})) << "the next press does";
}

TEST_F(LensBridgeFullScreenTest, MaximiseKeepsTheCellFrameForNormal) {
  View(0).showMaximize();
  EXPECT_TRUE(View(0).isMaximize());
  EXPECT_EQ(View(0).layer()->frame(), R(0, 0, 640, 480));
  // The area grows while the view is maximised. Had showNormal worked the cell out anew, it would
  // be (0, 300, 400, 300); the frame saved on maximising is (0, 240, 320, 240).
  m_bridge->GetPluginLayer()->setFrame(R(0, 0, 800, 600));
  View(0).showNormal();
  EXPECT_FALSE(View(0).isMaximize());
  EXPECT_EQ(View(0).layer()->frame(), R(0, 240, 320, 240)) << "the frame from before, whatever the area now";

  View(1).showMaximize();
  View(1).showMaximize();
  View(1).showNormal();
  EXPECT_EQ(View(1).layer()->frame(), R(0, 0, 800, 600)) << "the second maximise kept the maximised frame";
}

TEST_F(LensBridgeFullScreenTest, TheInstanceShowsItsWindowsAndEscUndoesAMaximiseFirst) {
  EXPECT_EQ(m_bridge->FullScreenDisplay(false), -1) << "off while off";
  ASSERT_EQ(m_bridge->FullScreenDisplay(true), 0);
  EXPECT_EQ(m_bridge->FullScreenDisplay(true), -1) << "on while on";
  EXPECT_EQ(Window().playViews().size(), 4u);
  // The 2 x 2 grid is laid out anew for the 640 x 360 screen, in cells of 320 x 180, so (480, 90)
  // is the middle of window 3 and (160, 270) that of window 0.
  EXPECT_EQ(View(3).layer()->frame(), R(320, 0, 320, 180));
  EXPECT_EQ(WindowAtOnScreen({480, 90}), 3);

  SendWindowEvent(appkit::EventType::LeftMouseDown, {160, 270}, 2);
  EXPECT_TRUE(View(0).isMaximize());
  // View 4 lies outside the grid and stays hidden, so the fifth flag is true during the maximise
  // and after it.
  EXPECT_EQ(Hidden(5), (std::vector<bool>{false, true, true, true, true}));
  EXPECT_EQ(WindowAtOnScreen({480, 90}), 0) << "hidden cells take no event";
  // A second double click returns it to normal; maximise it again for Esc.
  SendWindowEvent(appkit::EventType::LeftMouseDown, {160, 270}, 2);
  EXPECT_FALSE(View(0).isMaximize());
  SendWindowEvent(appkit::EventType::LeftMouseDown, {480, 90}, 2);
  ASSERT_TRUE(View(3).isMaximize());

  // Esc works in two steps: with a maximised view it only returns that view to normal, and with
  // none it takes the instance off the screen.
  PressKey(kEscape);
  EXPECT_FALSE(View(3).isMaximize());
  EXPECT_TRUE(m_bridge->GetPlayView(0) && Window().isVisible()) << "the first Esc stays";
  EXPECT_EQ(Hidden(5), (std::vector<bool>{false, false, false, false, true}))
      << "exactly the views handed over come back";
  PressKey(kEscape);
  EXPECT_FALSE(Window().isVisible());
  EXPECT_EQ(appkit::Application::monitorCount(), 0u);
  EXPECT_EQ(View(3).layer()->superlayer(), m_bridge->GetPluginLayer());
  EXPECT_EQ(View(3).layer()->frame(), R(320, 0, 320, 240));
  EXPECT_EQ(GetPluginLastError(), kEarlierCode);
}

TEST_F(LensBridgeFullScreenTest, OffWithAMaximisedViewReturnsItToNormal) {
  ASSERT_EQ(m_bridge->FullScreenDisplay(true), 0);
  SendWindowEvent(appkit::EventType::LeftMouseDown, {160, 270}, 2);
  ASSERT_TRUE(View(0).isMaximize());
  // Leaving through the bridge skips the two steps of Esc: one call undoes the maximise and puts
  // the view in its page cell, at y 240, not in its screen cell, at y 180.
  ASSERT_EQ(m_bridge->FullScreenDisplay(false), 0);
  EXPECT_FALSE(View(0).isMaximize());
  EXPECT_EQ(View(0).layer()->frame(), R(0, 240, 320, 240));
  EXPECT_EQ(Hidden(5), (std::vector<bool>{false, false, false, false, true}));
}

TEST_F(LensBridgeFullScreenTest, TwoInstancesShareOneWindow) {
  NPP_t otherNpp{};
  CLensBridge other(&otherNpp);
  ShowViews(other, 320, 240);
  ASSERT_EQ(m_bridge->FullScreenDisplay(true), 0);
  EXPECT_EQ(other.FullScreenDisplay(true), -1) << "the window shows the first one's views";
  EXPECT_EQ(appkit::Application::monitorCount(), 1u);
  EXPECT_EQ(appkit::Window::windows().size(), 1u);
  ASSERT_EQ(m_bridge->FullScreenDisplay(false), 0);
  EXPECT_EQ(other.FullScreenDisplay(true), 0);
  EXPECT_EQ(other.FullScreenDisplay(false), 0);
  other.Shutdown();
}

TEST_F(LensBridgeFullScreenTest, CustomWindowsMovedOnTheScreenStayThereInThePage) {
  m_bridge->ArrangeCustomWindow(kThreeCustomWindows.c_str());
  ASSERT_EQ(View(1).layer()->frame(), R(320, 360, 160, 120));
  ASSERT_EQ(m_bridge->FullScreenDisplay(true), 0);
  EXPECT_EQ(Window().playViews().size(), 3u);
  // On the 360 high screen the same fractions give 160 x 90 at y 360 - 0 - 90 = 270.
  EXPECT_EQ(View(1).layer()->frame(), R(320, 270, 160, 90));

  // The press lies in window 1, which spans x 320 to 480 and y 270 to 360, and selects it. The
  // first drag then shifts it by 480 - 400 = 80 points, from x 320 to 400.
  SendWindowEvent(appkit::EventType::LeftMouseDown, {400, 300}, 1);
  SendWindowEvent(appkit::EventType::LeftMouseDragged, {480, 300});
  SendWindowEvent(appkit::EventType::LeftMouseDragged, {400, 300});  // straight back: not moved again
  EXPECT_EQ(View(1).layer()->frame(), R(400, 270, 160, 90));
  SendWindowEvent(appkit::EventType::LeftMouseDragged, {400, 300});  // no step
  EXPECT_EQ(View(1).layer()->frame(), R(400, 270, 160, 90));

  // A maximised custom window brings back the three handed over, not one of a grid.
  View(2).showMaximize();
  EXPECT_EQ(Hidden(3), (std::vector<bool>{true, true, false}));
  View(2).showNormal();
  EXPECT_EQ(Hidden(4), (std::vector<bool>{false, false, false, true}));

  PressKey(kEscape);
  EXPECT_FALSE(Window().isVisible());
  // Screen and page are both 640 wide, so the shift of 80 carries over unchanged, while y and the
  // size are the page's own again.
  EXPECT_EQ(View(1).layer()->frame(), R(400, 360, 160, 120)) << "moved once by 80 of 640 points";
  EXPECT_EQ(m_bridge->GetSelectedWndIndex(), 1) << "the selection kept";
  EXPECT_EQ(GetPluginLastError(), kEarlierCode);

  // On and off without a click: nothing moves, no code.
  ASSERT_EQ(m_bridge->FullScreenDisplay(true), 0);
  ASSERT_EQ(m_bridge->FullScreenDisplay(false), 0);
  EXPECT_EQ(View(1).layer()->frame(), R(400, 360, 160, 120));
  EXPECT_EQ(GetPluginLastError(), kEarlierCode);
}

TEST_F(LensBridgeFullScreenTest, ADoubleClickInTheInstancesCustomFullScreenDoesNothing) {
  m_bridge->ArrangeCustomWindow(kThreeCustomWindows.c_str());
  ASSERT_EQ(m_bridge->FullScreenDisplay(true), 0);
  // The point lies in window 1. In a grid the same double click would maximise the view; with
  // custom windows it neither maximises nor goes to full screen alone.
  SendWindowEvent(appkit::EventType::LeftMouseDown, {400, 300}, 2);
  EXPECT_FALSE(View(1).isMaximize());
  EXPECT_FALSE(View(1).isInFullScreenMode());
}

// An instance that ends in either full screen leaves nothing on the screen or in a monitor.
TEST_F(LensBridgeFullScreenTest, AnInstanceEndingInFullScreenLeavesNothingBehind) {
  for (bool alone : {false, true}) {
    for (bool shutdownFirst : {true, false}) {
      SCOPED_TRACE(std::string(alone ? "a view alone" : "the instance") + (shutdownFirst ? ", shut down" : ""));
      // The first pass uses the fixture's instance. Later ones find it gone after the reset below
      // and need a new one with a running play, since an idle view would not go to full screen.
      if (!m_bridge) {
        m_bridge = std::make_unique<CLensBridge>(&m_npp);
        ShowViews(*m_bridge, 640, 480);
        ASSERT_EQ(m_bridge->Play(kStream, "admin:secret", 0, "", ""), 0);
      }
      if (alone) {
        View(0).enterFullScreenMode();
      } else {
        m_bridge->ArrangeCustomWindow(kThreeCustomWindows.c_str());
        ASSERT_EQ(m_bridge->FullScreenDisplay(true), 0);
      }
      ASSERT_TRUE(Window().isVisible());
      if (shutdownFirst) {
        m_bridge->Shutdown();
      } else {
        // Only a shutdown stops the engine's plays; the instance's end alone still ends the full screen.
        m_bridge->StopRealPlayAll();
      }
      m_bridge.reset();
      EXPECT_FALSE(Window().isVisible());
      EXPECT_TRUE(Window().playViews().empty());
      EXPECT_EQ(appkit::Application::monitorCount(), 0u);
      EXPECT_EQ(appkit::Application::presentationOptions(), 0u);
      // With the instance gone these events must find no monitor; one left behind could pass them
      // to views that no longer exist.
      SendWindowEvent(appkit::EventType::LeftMouseDown, {10, 10}, 2);
      PressKey(kEscape);
      // A custom list handed over and not shown goes with its instance too.
      EXPECT_TRUE(Window().addPlayViews({appkit::makeRef<PlayView>(0, *CPluginProperty().GetColorProperty())}, 0, 1));
      // The window outlives each pass, so it has to be emptied here, or it would refuse the next
      // pass's views.
      Window().removePlayViews();
    }
  }
}

}  // namespace
