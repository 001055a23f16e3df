/*
 * Sends browser events and direct calls to a plug-in instance and checks what the page is told,
 * which window is selected, and how views and their play layers change. The fixture starts the
 * engine session, sets the layout, drains the page calls that this causes and plants a known error
 * code, so a test sees just its own effects. Mouse and key helpers build the events and expect the
 * instance to report them as not handled, even where they change something.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LensBridge.h"
#include "PageCallRecorder.h"
#include "PlayView.h"
#include "PluginError.h"
#include "ShowViews.h"

// What this edition's page hears of keys, clicks and layouts, its snap draw modes and its zoom
// types, through an instance with a 2 x 2 grid in a 640 x 480 area in the normal mode.

namespace {

// Planted before an action; finding it afterwards shows that the action set no error code.
constexpr unsigned kEarlierCode = 4242;
constexpr uint16_t kEscapeKey = 53;
constexpr uint16_t kKeyCode27 = 27;

class GenericViewInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_engine.started());
    ShowViews(m_bridge);
    m_bridge.SetPlayModeType(0);
    m_bridge.ArrangeWindow(2);
    // The layout calls above may already have told the page something, so those calls are taken
    // out before the test starts, and the error code is planted last.
    NewCalls();
    SetPluginLastError(kEarlierCode);
  }
  void TearDown() override { m_bridge.Shutdown(); }
  // Returns the page calls made since the last time it was asked. It is also called with the
  // result dropped, to put earlier calls behind it.
  std::vector<std::string> NewCalls() { return m_page.newUrlsOf(&m_npp, m_skip); }
  // Browser points count from the top left of the plug-in area.
  void Mouse(NPCocoaEventType type, double x, double y) {
    NPCocoaEvent event{};
    event.type = type;
    event.data.mouse.pluginX = x;
    event.data.mouse.pluginY = y;
    event.data.mouse.clickCount = 1;
    EXPECT_FALSE(m_bridge.HandleNPEvent(&event));
  }
  void Key(uint16_t code) {
    NPCocoaEvent event{};
    event.type = NPCocoaEventKeyDown;
    event.data.key.keyCode = code;
    EXPECT_FALSE(m_bridge.HandleNPEvent(&event));
  }
  PlayView& View(unsigned index) { return *m_bridge.GetPlayView(index); }

  // Members are destroyed in reverse order, so the bridge goes before the instance data it points
  // to, the recorder and the engine session.
  EngineSession m_engine;
  PageCallRecorder m_page;
  NPP_t m_npp{};
  CLensBridge m_bridge{&m_npp};
  size_t m_skip = 0;
};

TEST_F(GenericViewInputTest, KeysAndLayoutsTellThePageNothingAndAClickOnlyTheSelection) {
  // Selecting window 3 first makes a lost selection visible; the page call this causes is then
  // dropped.
  m_bridge.WindowSelected(3);
  NewCalls();
  const struct {
    const char* name;
    std::function<void()> action;
    std::vector<std::string> callStarts;
    int selectedAfter;
  } rows[] = {
      {"key code 27, offered to the views", [this] { Key(kKeyCode27); }, {}, 3},
      {"Esc outside full screen", [this] { Key(kEscapeKey); }, {}, 3},
      {"a layout keeps the selection", [this] { m_bridge.ArrangeWindow(2); }, {}, 3},
      {"a click in window 2: no mouse text, only the selection",
       [this] {
         // Cells are 320 x 240 and count row by row from the top left, so (160, 360) is column 0,
         // row 1: window 2.
         Mouse(NPCocoaEventMouseDown, 160, 360);
         Mouse(NPCocoaEventMouseUp, 160, 360);
         Mouse(NPCocoaEventMouseMoved, 170, 370);
         Mouse(NPCocoaEventMouseDragged, 180, 380);
       },
       {"javascript:GetSelectWndInfo("},
       2},
  };
  for (const auto& row : rows) {
    row.action();
    const std::vector<std::string> calls = NewCalls();
    ASSERT_EQ(calls.size(), row.callStarts.size()) << row.name;
    for (size_t i = 0; i < calls.size(); ++i) {
      // rfind from position 0 finds the text only at the start, so this is a prefix check.
      EXPECT_EQ(calls[i].rfind(row.callStarts[i], 0), 0u) << row.name << ": " << calls[i];
    }
    EXPECT_EQ(m_bridge.GetSelectedWndIndex(), row.selectedAfter) << row.name;
  }
  EXPECT_EQ(GetPluginLastError(), kEarlierCode);
}

TEST_F(GenericViewInputTest, SnapDrawModesWithoutSnapPointsFallBackToNone) {
  const struct {
    int mode;
    int stored;
  } rows[] = {{0, 0}, {1, 1}, {2, 2}, {5, -1}, {4, -1}, {-2, -1}};
  for (const auto& row : rows) {
    // Back to 0 before each row, so that a stored -1 comes from this row's call and not from the
    // one before.
    ASSERT_EQ(m_bridge.SetSnapDrawMode(0, 0), 0);
    EXPECT_EQ(m_bridge.SetSnapDrawMode(0, row.mode), 0) << row.mode;
    EXPECT_EQ(View(0).snapDrawMode(), row.stored) << row.mode;
  }
  // A view index outside the range is an error with a code, whereas an unsupported mode above
  // still returned 0.
  EXPECT_EQ(m_bridge.SetSnapDrawMode(64, 0), -1);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT);
}

TEST_F(GenericViewInputTest, ZoomTakesTypesZeroAndOneAndADragSetsTheLayersZoomRectangle) {
  EXPECT_EQ(m_bridge.EnableZoom(0, 0), -1) << "no play";
  ASSERT_EQ(m_bridge.Play("sim://pattern?w=640&h=480", "user:secret", 0, "", ""), 0);
  // Type 1 turns the view's zoom on but not the layer's; type 0 turns on both. Type 0 has to stay
  // last, because the drag below needs the zoom it leaves on.
  const struct {
    int type;
    int result;
    bool layerZoom;
  } rows[] = {{2, -1, false}, {3, -1, false}, {-1, -1, false}, {1, 0, false}, {0, 0, true}};
  for (const auto& row : rows) {
    m_bridge.DisableZoom(0);
    SetPluginLastError(kEarlierCode);
    EXPECT_EQ(m_bridge.EnableZoom(0, row.type), row.result) << row.type;
    EXPECT_EQ(View(0).zoomEnable(), row.result == 0) << row.type;
    EXPECT_EQ(View(0).curPlayLayer()->EnableZoom(), row.layerZoom) << row.type;
    EXPECT_EQ(GetPluginLastError(), kEarlierCode) << "refusals set no code";
  }

  // Window 0 is the top left 320 x 240 cell over a 640 x 480 picture.
  Mouse(NPCocoaEventMouseDown, 20, 30);
  Mouse(NPCocoaEventMouseDragged, 120, 90);
  Mouse(NPCocoaEventMouseUp, 120, 90);
  // The picture is twice the cell in both directions, so the drag from (20, 30) to (120, 90)
  // becomes (40, 60) to (240, 180).
  const tagPXRect rect = View(0).curPlayLayer()->zoomRect();
  EXPECT_EQ((std::vector<int>{rect.nLeft, rect.nTop, rect.nRight, rect.nBottom}), (std::vector<int>{40, 60, 240, 180}));
}

// The drag zoom takes the mouse only in the normal mode and only while it is on: a drag elsewhere
// leaves the layer's zoom rectangle as it was.
TEST_F(GenericViewInputTest, TheDragZoomTakesNoDragOutsideTheNormalModeOrWhileItIsOff) {
  ASSERT_EQ(m_bridge.Play("sim://pattern?w=640&h=480", "user:secret", 0, "", ""), 0);
  const struct {
    const char* what;
    unsigned playMode;
    bool zoomOn;
  } rows[] = {{"zoom on, the motion-detection mode", 1, true}, {"zoom off, the normal mode", 0, false}};
  for (const auto& row : rows) {
    // Zoom is turned on in both rows, so the second one tests a zoom that was switched off again,
    // not one never enabled.
    ASSERT_EQ(m_bridge.EnableZoom(0, 0), 0) << row.what;
    if (!row.zoomOn) {
      m_bridge.DisableZoom(0);
    }
    m_bridge.SetPlayModeType(row.playMode);
    // Read after the mode change, so the comparison covers the drag alone.
    const tagPXRect before = View(0).curPlayLayer()->zoomRect();
    Mouse(NPCocoaEventMouseDown, 20, 30);
    Mouse(NPCocoaEventMouseDragged, 120, 90);
    Mouse(NPCocoaEventMouseUp, 120, 90);
    const tagPXRect after = View(0).curPlayLayer()->zoomRect();
    EXPECT_EQ((std::vector<int>{after.nLeft, after.nTop, after.nRight, after.nBottom}),
              (std::vector<int>{before.nLeft, before.nTop, before.nRight, before.nBottom}))
        << row.what;
    // Puts zoom and mode back, so the next row starts from the normal mode.
    m_bridge.DisableZoom(0);
    m_bridge.SetPlayModeType(0);
  }
}

}  // namespace
