/*
 * Plays scripted mouse steps into one play view and checks which shapes its snap manager then
 * holds and which cursor is left showing. The tests set the play mode, the snap draw mode and the
 * shape texts through the bridge, Run passes the steps to the view's mouse handlers, and Shapes
 * turns the manager's polygon, rectangle and line into one string to compare. Both modes must be
 * set before the steps, since together they decide which shape the mouse works on. Two further
 * tests follow the stored mode, the line selection and the last error when the mode changes or a
 * line text arrives.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Cursor.h"
#include "LensBridge.h"
#include "PlayView.h"
#include "PluginError.h"
#include "ShowViews.h"
#include "SnapFixtures.h"

// The view's snap mouse in the older snap model (without NEWER_SNAP) by play mode and snap draw
// mode, with the cursor the user sees, and the page's snap draw mode and line text rules; window 0
// fills a 640 x 480 area.

namespace {

using namespace snap_fixtures;

enum class Event { kDown, kUp, kMove, kDrag, kRightDown };

// Positions are whole pixels of the 640 x 480 area, so a fraction in a shape text converts by
// multiplying: 0.25 of the width is x 160 and 0.5 of the height is y 240.
struct Step {
  Event event;
  int x;  // draw point, from the layer's top left
  int y;
};

Step Down(int x, int y) { return {Event::kDown, x, y}; }
Step Up(int x, int y) { return {Event::kUp, x, y}; }
Step Move(int x, int y) { return {Event::kMove, x, y}; }
Step DragTo(int x, int y) { return {Event::kDrag, x, y}; }
Step RightDown(int x, int y) { return {Event::kRightDown, x, y}; }

// Runs level from pixel (160, 240) to pixel (480, 240), so a press at (160, 240) lands exactly on
// its start.
const std::string kLine =
    LineText("<id>1</id><StartPos><x>0.25</x><y>0.5</y></StartPos><EndPos><x>0.75</x><y>0.5</y></EndPos>");
// Has no points yet, so the clicks made in snap draw mode 2 supply all its vertices.
const std::string kOpenPolygon = PolygonText("<id>4</id><polygonType>1</polygonType><pointList/>");

class OlderSnapViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ShowViews(m_bridge);
    m_bridge.ArrangeWindow(1);
  }
  void TearDown() override { m_bridge.Shutdown(); }
  PlayView& View() { return *m_bridge.GetPlayView(0); }
  // Calls the view's handlers directly and in order, so the shapes and the cursor can be read as
  // soon as it returns.
  void Run(std::vector<Step> const& steps) {
    for (Step const& step : steps) {
      // Steps count y down from the top while the view's points count it up from the bottom, hence
      // the flip: step y 48 becomes 432.
      const appkit::Point point{static_cast<double>(step.x), static_cast<double>(480 - step.y)};
      switch (step.event) {
        case Event::kDown:
          View().mouseDown(0, 1, point);
          break;
        case Event::kUp:
          View().mouseUp(0, 1, point);
          break;
        case Event::kMove:
          View().mouseMove(point);
          break;
        case Event::kDrag:
          View().mouseDragged(point);
          break;
        case Event::kRightDown:
          // A right press differs from a left one only in the first argument, 1 instead of 0.
          View().mouseDown(1, 1, point);
          break;
      }
    }
  }
  // The stored polygon's point count and closed flag, and the current line's selection and start.
  std::string Shapes() {
    CDrawSnapManager_mac& manager = *View().drawSnapMgr();
    const CSnapPolygon polygon = manager.GetCurPolygon(SNAP_POLYGON_POLYGON);
    const CSnapPolygon rectangle = manager.GetCurPolygon(SNAP_POLYGON_RECTANGLE);
    const CSnapLine line = manager.GetCurLine();
    // The start is written only for a selected line, so a result of "free" tells nothing about
    // where the line lies.
    return "polygon " + std::to_string(polygon.GetPolygPointNum()) + (polygon.GetPolygonIsClosed() ? " closed" : "") +
           ", rectangle " + std::to_string(rectangle.GetPolygPointNum()) + ", line " +
           (line.GetSnapLineState() ? "selected at " + FloatText(line.GetSnapLineStartPos().x) : "free");
  }

  // Declared before the bridge, which is given its address, so that it is built first and
  // destroyed last.
  NPP_t m_npp{};
  CLensBridge m_bridge{&m_npp};
};

// Full clicks at 0.1 and 0.5 of the width and height. They leave an open polygon of 4 points;
// closing it raises the count to 5.
const std::vector<Step> kFourCorners{Down(64, 48),   Up(64, 48),   Down(320, 48), Up(320, 48),
                                     Down(320, 240), Up(320, 240), Down(64, 240), Up(64, 240)};

// The line's start dragged to the right.
const std::vector<Step> kDragStart{Down(160, 240), DragTo(192, 240), Up(192, 240)};

TEST_F(OlderSnapViewTest, TheMouseWorksTheShapeOfTheSnapDrawModeInTheSnapPlayModes) {
  // clang-format off
  const struct {
    const char* name;
    unsigned playMode;
    std::vector<Step> cornersFirst;  // clicked in snap draw mode 2 before the row's mode is set
    int drawMode;
    std::vector<Step> steps;
    std::string shapes;
    const char* cursor;
  } rows[] = {
      {"a press on the line's start picks it", 6, {}, 0, {Down(160, 240)}, "polygon 0, rectangle 0, line selected at 0.250000", "crosshairCursor"},
      {"the drag moves the start, the release shows the arrow", 6, {}, 0, kDragStart, "polygon 0, rectangle 0, line selected at 0.300000", "arrowCursor"},
      {"detection lines in mode 8", 8, {}, 0, {Down(160, 240)}, "polygon 0, rectangle 0, line selected at 0.250000", "crosshairCursor"},
      {"a press on nothing", 6, {}, 0, {Down(320, 100)}, "polygon 0, rectangle 0, line free", "arrowCursor"},
      {"snap draw mode -1 does nothing", 6, {}, -1, {Down(160, 240)}, "polygon 0, rectangle 0, line free", "closedHandCursor"},
      {"play mode 7 does nothing", 7, {}, 0, kDragStart, "polygon 0, rectangle 0, line free", "closedHandCursor"},
      {"a rectangle dragged", 6, {}, 1, {Down(64, 48), DragTo(320, 240), Up(320, 240)}, "polygon 0, rectangle 5, line free", "arrowCursor"},
      {"a polygon built by clicks", 9, {}, 2, kFourCorners, "polygon 4, rectangle 0, line free", "arrowCursor"},
      {"the pointer on the first vertex shows the pointing hand", 9, kFourCorners, 2, {Move(65, 49)}, "polygon 4, rectangle 0, line free", "pointingHandCursor"},
      {"and elsewhere the arrow", 6, kFourCorners, 2, {Move(65, 49), Move(200, 200)}, "polygon 4, rectangle 0, line free", "arrowCursor"},
      {"no rubber band in mode 8", 8, kFourCorners, 2, {Move(65, 49)}, "polygon 4, rectangle 0, line free", "closedHandCursor"},
      {"a right press in mode 9 closes the polygon", 9, kFourCorners, 2, {RightDown(500, 400)}, "polygon 5 closed, rectangle 0, line free", "closedHandCursor"},
      {"whatever the snap draw mode", 9, kFourCorners, 0, {RightDown(500, 400)}, "polygon 5 closed, rectangle 0, line free", "closedHandCursor"},
      {"a right press in mode 6 does nothing", 6, kFourCorners, 2, {RightDown(500, 400)}, "polygon 4, rectangle 0, line free", "closedHandCursor"},
      {"a press inside the closed polygon starts its move", 9, kFourCorners, 2, {RightDown(500, 400), Down(200, 100)}, "polygon 5 closed, rectangle 0, line free", "crosshairCursor"},
  };
  // clang-format on
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // One view serves all the rows, so each row first drops the shapes of the row before and loads
    // the line and the empty polygon afresh.
    ASSERT_EQ(m_bridge.ClearSnapInfo(0, 4), 0);
    ASSERT_EQ(m_bridge.SetSnapLineInfo(kLine.c_str()), 0);
    ASSERT_EQ(m_bridge.SetSnapPolygonInfo(kOpenPolygon.c_str()), 0);
    ASSERT_EQ(m_bridge.SetPlayModeType(static_cast<int>(row.playMode)), 0);
    ASSERT_EQ(m_bridge.SetSnapDrawMode(0, 2), 0);
    // The corners need snap draw mode 2, which is why it is set just above even for a row that
    // tests another mode. With an empty list nothing is drawn.
    Run(row.cornersFirst);
    ASSERT_EQ(m_bridge.SetSnapDrawMode(0, row.drawMode), 0);
    // A marker: a row that expects closedHandCursor expects its own steps to leave the cursor
    // alone.
    appkit::Cursor::closedHandCursor().set();
    Run(row.steps);
    EXPECT_EQ(Shapes(), row.shapes);
    EXPECT_STREQ(appkit::Cursor::currentCursor().name(), row.cursor);
  }
}

// Modes -1 to 2 are stored as given, while 3 and 5 are stored as -1 although the call still
// returns 0.
TEST_F(OlderSnapViewTest, TheSnapDrawModeIsStoredAtOnceAndOnlyTheLineModeKeepsTheLineSelection) {
  const struct {
    int mode;
    int stored;
    bool lineSelected;
  } rows[] = {{0, 0, true}, {1, 1, false}, {2, 2, false}, {-1, -1, false}, {5, -1, false}, {3, -1, false}};
  ASSERT_EQ(m_bridge.SetSnapLineInfo(kLine.c_str()), 0);
  ASSERT_EQ(m_bridge.SetPlayModeType(6), 0);
  for (const auto& row : rows) {
    // Line mode and a click on the start select the line again for each row. Without this, the
    // rows after the second would find it already free, whatever their mode did.
    ASSERT_EQ(m_bridge.SetSnapDrawMode(0, 0), 0);
    Run({Down(160, 240), Up(160, 240)});
    // Planted so that the last check of the pass can show that a successful call leaves the last
    // error as it was.
    SetPluginLastError(kEarlierCode);
    EXPECT_EQ(m_bridge.SetSnapDrawMode(0, row.mode), 0) << row.mode;
    EXPECT_EQ(View().snapDrawMode(), row.stored) << row.mode;
    EXPECT_EQ(View().drawSnapMgr()->GetCurLine().GetSnapLineState(), row.lineSelected) << row.mode;
    EXPECT_EQ(GetPluginLastError(), kEarlierCode);
  }
  // Half a polygon drawn: the mode changes all the same.
  ASSERT_EQ(m_bridge.SetSnapPolygonInfo(kOpenPolygon.c_str()), 0);
  ASSERT_EQ(m_bridge.SetSnapDrawMode(0, 2), 0);
  Run({Down(64, 48), Up(64, 48)});
  EXPECT_EQ(m_bridge.SetSnapDrawMode(0, 1), 0);
  EXPECT_EQ(View().snapDrawMode(), 1);
  // An index outside the windows, on either side, is refused with -1 and, unlike an unknown mode,
  // sets an error code.
  for (int window : {64, -1}) {
    SetPluginLastError(kEarlierCode);
    EXPECT_EQ(m_bridge.SetSnapDrawMode(window, 0), -1);
    EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT);
  }
}

TEST_F(OlderSnapViewTest, ALineTextIsTakenInEveryDrawModeWithoutChangingIt) {
  for (int mode : {1, 2, -1}) {
    ASSERT_EQ(m_bridge.SetSnapDrawMode(0, mode), 0);
    // Mode 2 is tried with a polygon half drawn, one vertex placed, which must not stop the line
    // text from being taken.
    if (mode == 2) {
      ASSERT_EQ(m_bridge.SetSnapPolygonInfo(kOpenPolygon.c_str()), 0);
      ASSERT_EQ(m_bridge.SetPlayModeType(6), 0);
      Run({Down(64, 48), Up(64, 48)});
    }
    EXPECT_EQ(m_bridge.SetSnapLineInfo(kLine.c_str()), 0) << mode;
    EXPECT_EQ(View().snapDrawMode(), mode);
  }
  EXPECT_NE(std::string(m_bridge.GetSnapLineInfo()).find("<id>1</id>"), std::string::npos);
  for (const char* empty : {static_cast<const char*>(nullptr), ""}) {
    // Set again on each pass, or the empty text could pass on the code that the null one left
    // behind.
    SetPluginLastError(kEarlierCode);
    EXPECT_EQ(m_bridge.SetSnapLineInfo(empty), -1);
    EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT);
  }
  SetPluginLastError(kEarlierCode);
  // Text that is present but malformed gets the parse error, not the bad argument code of null and
  // empty text.
  EXPECT_EQ(m_bridge.SetSnapLineInfo("<SnapLineList"), -1);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_XML_PARSE);
}

}  // namespace
