/*
 * Feeds region documents and made-up mouse gestures to an instance with a 2 x 2 grid in motion
 * detection mode, and judges the outcome by counting regions per view. A gesture goes through
 * NPP_HandleEvent to one view, which adds a region to the document it returns. Apart from the
 * checks made before any window exists, a test has to call ShowWindows first, because that creates
 * the views and turns drawing on.
 */
#include <gtest/gtest.h>

#include <string>

#include "FakeBrowser.h"
#include "LensBridge.h"
#include "PlayView.h"
#include "PluginError.h"
#include "npfunctions.h"
#include "npp_gate.h"

// The instance's side of the region editing: the page's region calls on window 0 and the browser's
// mouse events, which go to the view under the pointer.

namespace {

// The page's general document, in base resolution as large as a cell of the 2 x 2 grid.
const std::string kEmptyRegions =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?><DetectionRegionInfo><RegionType>roi</RegionType>"
    "<ROI><HorizontalResolution>400</HorizontalResolution><VerticalResolution>300</VerticalResolution></ROI>"
    "<DetectionRegionList></DetectionRegionList></DetectionRegionInfo>";

// A single square with corners at 10 and 90, enough to move the count from 0 to 1.
const std::string kOneRegion =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?><DetectionRegionInfo><RegionType>roi</RegionType>"
    "<DetectionRegionList><DetectionRegion><RegionCoordinatesList>"
    "<RegionCoordinates><positionX>10</positionX><positionY>10</positionY></RegionCoordinates>"
    "<RegionCoordinates><positionX>90</positionX><positionY>10</positionY></RegionCoordinates>"
    "<RegionCoordinates><positionX>90</positionX><positionY>90</positionY></RegionCoordinates>"
    "<RegionCoordinates><positionX>10</positionX><positionY>90</positionY></RegionCoordinates>"
    "</RegionCoordinatesList></DetectionRegion></DetectionRegionList></DetectionRegionInfo>";

// Counts opening tags in the view's own document. The closing bracket in the search text matters:
// without it, DetectionRegionInfo and DetectionRegionList would be counted too.
int RegionCount(PlayView& view) {
  const std::string text = view.getRegionInfo();
  int count = 0;
  for (size_t at = text.find("<DetectionRegion>"); at != std::string::npos; at = text.find("<DetectionRegion>", at + 1))
    ++count;
  return count;
}

class LensBridgeMouseTest : public ::testing::Test {
 protected:
  // Creates the instance but sets no window, so that a test can still try the region calls while
  // there are no views.
  void SetUp() override {
    ASSERT_EQ(NP_Initialize(&m_browser.table()), NPERR_NO_ERROR);
    const char* names[] = {"wndtype", "playmode"};
    const char* values[] = {"2", "motiondetect"};
    ASSERT_EQ(NPP_New(const_cast<char*>("application/x-test"), &m_npp, NP_EMBED, 2, const_cast<char**>(names),
                      const_cast<char**>(values), nullptr),
              NPERR_NO_ERROR);
  }
  void TearDown() override {
    NPP_Destroy(&m_npp, nullptr);
    NP_Shutdown();
  }
  void ShowWindows() {
    NPWindow window{};
    window.width = 800;
    window.height = 600;
    ASSERT_EQ(NPP_SetWindow(&m_npp, &window), NPERR_NO_ERROR);
    // Only the two top windows get a document and drawing; the bottom row is not used here.
    for (unsigned index : {0u, 1u}) {
      ASSERT_EQ(View(index).setRegionInfo(kEmptyRegions.c_str()), 0);
      View(index).setDrawStatus(true);
    }
  }
  CLensBridge& Instance() { return *static_cast<CLensBridge*>(m_npp.pdata); }
  PlayView& View(unsigned index) { return *Instance().GetPlayView(index); }

  // Browser points: from the top left of the plug-in area.
  void Send(NPCocoaEventType type, double x, double y) {
    NPCocoaEvent event{};
    event.type = type;
    event.data.mouse.pluginX = x;
    event.data.mouse.pluginY = y;
    // Only a press or a release carries a click; moves and drags report 0.
    event.data.mouse.clickCount = type == NPCocoaEventMouseDown || type == NPCocoaEventMouseUp ? 1 : 0;
    EXPECT_EQ(NPP_HandleEvent(&m_npp, &event), 0) << "the browser handles every event too";
  }
  // One full gesture, which adds one region to the view that receives it. It covers 80 x 60
  // points, so from (100, 100) it ends at (180, 160), well inside the 400 x 300 cell of window 0.
  void DrawWithTheMouse(double x, double y) {
    Send(NPCocoaEventMouseMoved, x, y);
    Send(NPCocoaEventMouseDown, x, y);
    Send(NPCocoaEventMouseDragged, x + 40, y + 30);
    Send(NPCocoaEventMouseDragged, x + 80, y + 60);
    Send(NPCocoaEventMouseUp, x + 80, y + 60);
  }

  FakeBrowser m_browser;
  NPP_t m_npp{};
};

TEST_F(LensBridgeMouseTest, RegionCallsNeedTheWindowsAndATextAndActOnWindowZero) {
  // Resets the code so that the one read next can only come from the call in between.
  SetPluginLastError(0);
  EXPECT_EQ(Instance().GetRegionInfo(), nullptr);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT);
  EXPECT_EQ(Instance().SetDrawStatus(true), -1);
  EXPECT_EQ(Instance().ClearRegion(), -1);

  ShowWindows();
  // The cast gives both list entries the same type, without which the list would not compile.
  for (const char* empty : {static_cast<const char*>(nullptr), ""}) {
    SetPluginLastError(0);
    EXPECT_EQ(Instance().SetRegionInfo(empty), -1);
    EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT);
  }
  // The call has no window argument and changes view 0 alone; view 1 keeps the drawing that
  // ShowWindows turned on.
  EXPECT_EQ(Instance().SetDrawStatus(false), 0);
  EXPECT_FALSE(View(0).drawingRegion());
  EXPECT_TRUE(View(1).drawingRegion());
  EXPECT_EQ(Instance().SetRegionInfo(kOneRegion.c_str()), 0);
  EXPECT_EQ(RegionCount(View(0)), 1);
  EXPECT_EQ(RegionCount(View(1)), 0);
  const std::string text = Instance().GetRegionInfo();
  EXPECT_EQ(text, View(0).getRegionInfo());
  EXPECT_EQ(Instance().ClearRegion(), 0);
  EXPECT_EQ(RegionCount(View(0)), 0);
}

TEST_F(LensBridgeMouseTest, TheMouseReachesTheViewUnderThePointer) {
  ShowWindows();
  DrawWithTheMouse(100, 100);
  EXPECT_EQ(RegionCount(View(0)), 1) << "window 0 is at the top left";
  EXPECT_EQ(RegionCount(View(1)), 0);
  // x 500 lies in the second cell, which spans 400 to 800, so this region goes to window 1 and the
  // count of window 0 stays.
  DrawWithTheMouse(500, 100);
  EXPECT_EQ(RegionCount(View(0)), 1);
  EXPECT_EQ(RegionCount(View(1)), 1);
}

TEST_F(LensBridgeMouseTest, OverlappingWindowsGoByTheirZPosition) {
  ShowWindows();
  // Both views now cover the same cell, so the point (100, 100) lies in each and only the z
  // position can decide.
  View(1).setFrame(View(0).layer()->frame());
  struct Case {
    double z0;
    double z1;
    unsigned chosen;
  };
  // The larger z does not simply win. 9 beats 5, but 100 beats 150 whichever view has it; a tie at
  // 9 goes to the later view and a tie at 0 to the earlier one.
  const Case cases[] = {{0, 0, 0}, {5, 9, 1}, {9, 9, 1}, {100, 150, 0}, {150, 100, 1}, {1, 0.5, 0}};
  for (const Case& c : cases) {
    View(0).layer()->setZPosition(c.z0);
    View(1).layer()->setZPosition(c.z1);
    const int before[] = {RegionCount(View(0)), RegionCount(View(1))};
    DrawWithTheMouse(100, 100);
    EXPECT_EQ(RegionCount(View(c.chosen)), before[c.chosen] + 1) << c.z0 << " and " << c.z1;
    EXPECT_EQ(RegionCount(View(1 - c.chosen)), before[1 - c.chosen]) << c.z0 << " and " << c.z1;
    // The other view gained nothing, so clearing the chosen one is enough before the next case.
    View(c.chosen).clearRegion();
  }
}

}  // namespace
