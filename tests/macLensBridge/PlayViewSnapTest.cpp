#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "EditionConfig.h"

#include "NotificationCenter.h"
#include "Number.h"
#include "PlayingLayer.h"
#include "PluginDelegate.h"
#include "PluginError.h"
#include "RunLoop.h"
#include "TestPlayView.h"
#include "PlayViewSnapFixture.h"

// The snap operations of a view on a 400 × 300 play layer: the snap draw mode and its rules and the
// mouse of the snap modes (the search line's and the people-counting lines' are files of their
// features).

namespace {

TEST_F(PlayViewSnapTest, AViewStartsWithASnapManagerAndNoSnapModeOrPick) {
  EXPECT_NE(m_view->drawSnapMgr(), nullptr);
  EXPECT_EQ(m_view->snapDrawMode(), -1);
  EXPECT_EQ(m_view->curSelType(), -1);
}

TEST_F(PlayViewSnapTest, SetSnapDrawModeTakesTheKnownModesAndDeselectsForAnyOther) {
  const struct {
    int mode;
    int stored;
  } rows[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {5, LB_FEATURE_SNAP_POINTS ? 5 : -1}, {4, -1}, {-7, -1}, {6, -1}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.mode);
    m_view->SetSnapDrawMode(3);
    m_view->SetSnapDrawMode(row.mode);
    EXPECT_EQ(m_view->snapDrawMode(), row.stored);
  }
  SetShapes();
  m_view->SetSnapDrawMode(3);
  m_view->setPlayModeType(6);
  Press(100, 150);
  ASSERT_EQ(m_view->GetCurLine().GetSnapLineID(), 7);
  m_view->SetSnapDrawMode(4);
  EXPECT_EQ(m_view->GetCurLine().GetSnapLineID(), 0) << "mode 4 deselects the picked line";
}

// While a polygon is being built the snap draw mode and line texts wait; once it is finished, a
// line text is taken in the polygon mode.
TEST_F(PlayViewSnapTest, TheSnapDrawModeAndLineTextsWaitWhileAPolygonIsBeingBuilt) {
  m_view->setPlayModeType(6);
  ASSERT_EQ(m_view->SetSnapPolygonInfo(kOpenShapesText.c_str()), 0);
  m_view->SetSnapDrawMode(2);
  Click(50, 200);
  ASSERT_FALSE(m_view->drawSnapMgr()->GetEditClosed()) << "a polygon is being built";
  for (int mode : {2, 4, 0}) {
    m_view->SetSnapDrawMode(mode);
    EXPECT_EQ(m_view->snapDrawMode(), 2) << mode;
  }
  EXPECT_EQ(m_view->SetSnapLineInfo(kLineText.c_str()), -1);
  EXPECT_FALSE(HasLines());

  Click(150, 200);
  Click(100, 100);
  Click(100, 100, kRight);
  ASSERT_TRUE(Has(m_view->getSnapPolygonInfo(), "<isClosed>true</isClosed>")) << "polygon 4 finished";
  m_view->SetSnapDrawMode(2);
  ASSERT_EQ(m_view->snapDrawMode(), 2);
  EXPECT_EQ(m_view->SetSnapLineInfo(kLineText.c_str()), 0);
  EXPECT_TRUE(HasLines());
}

// A clear while a shape is being built ends the snap mode: after a line clear that removed the
// break line under construction every mode is taken again, and a break line set next does not bring
// the removed one back; a shape still under construction takes only its own mode back (the polygon
// mode, or the line mode with the clicks adding points), so the user can finish it and draw on.
TEST_F(PlayViewSnapTest, AClearWhileAShapeIsBeingBuiltLeavesAModeToGoOn) {
  const std::string closedBreakLine = kDeclaration +
                                      "<SnapLineList><SnapLine><id>5</id><LineTypeEx>2</LineTypeEx><LineSelected>true"
                                      "</LineSelected><BreakLine><isClosed>true</isClosed><pointList>" +
                                      Point("0.6", "0.6") + Point("0.9", "0.9") +
                                      "</pointList></BreakLine></SnapLine></SnapLineList>";
  const struct {
    const char* name;
    bool polygon;  // building polygon 4, else break line 3
    int clearKind;
    std::vector<std::pair<int, int>> modes;  // a mode asked for and the mode it leaves
    bool finish;                             // the shape is left to finish with clicks
    const std::string* lineText;             // set after the clear, then a click
  } rows[] = {
      {"the line clear ends a break line", false, 2, {{1, 1}, {0, 0}}, false, nullptr},
      {"the removed break line stays removed", false, 2, {}, false, &closedBreakLine},
      {"the point clear leaves a break line", false, 5, {{1, -1}, {3, -1}, {2, -1}, {0, 0}}, true, nullptr},
      {"the line clear leaves a polygon", true, 2, {{0, -1}, {1, -1}, {2, 2}, {0, 2}}, true, nullptr},
      {"the point clear leaves a polygon", true, 5, {{3, -1}, {2, 2}}, true, nullptr},
  };
  for (const auto& row : rows) {
    if (row.clearKind == 5 && !LB_FEATURE_SNAP_POINTS) {
      continue;
    }
    SCOPED_TRACE(row.name);
    ASSERT_NO_FATAL_FAILURE(StartBuilding(row.polygon));
    EXPECT_EQ(m_view->ClearSnapInfo(row.clearKind), 0);
    EXPECT_EQ(m_view->snapDrawMode(), -1);
    for (auto [mode, left] : row.modes) {
      m_view->SetSnapDrawMode(mode);
      EXPECT_EQ(m_view->snapDrawMode(), left) << mode;
    }
    if (row.lineText != nullptr) {
      ASSERT_EQ(m_view->SetSnapLineInfo(row.lineText->c_str()), 0);
      Click(150, 200);
      EXPECT_FALSE(Has(m_view->GetSnapLineInfo(), "<id>3</id>")) << "the removed line is back";
    }
    if (row.finish) {
      Click(150, 200);
      Click(100, 100);
      Click(100, 100, kRight);
      EXPECT_TRUE(m_view->drawSnapMgr()->GetEditClosed()) << "the shape is finished";
      EXPECT_EQ(m_view->snapDrawMode(), 3);
      EXPECT_TRUE(
          Has(row.polygon ? m_view->getSnapPolygonInfo() : m_view->GetSnapLineInfo(), "<isClosed>true</isClosed>"));
    }
    m_view->SetSnapDrawMode(1);
    Press(250, 50);
    Drag(350, 100);
    Release(350, 100);
    EXPECT_EQ(m_view->snapDrawMode(), 3) << "a rectangle is drawn next";
    m_view->ClearSnapInfo(4);
    m_view->SetSnapDrawMode(-1);
  }
}

// A text that closes or takes away the shape being built ends its building: the page can choose
// another snap draw mode at once.
TEST_F(PlayViewSnapTest, ATextThatTakesTheShapeBeingBuiltAwayLetsThePageDrawOn) {
#if defined(LB_EDITION_Recorder)
  constexpr bool kRecorder = true;
#else
  constexpr bool kRecorder = false;
#endif
  const std::string closedBreakLine = kDeclaration +
                                      "<SnapLineList><SnapLine><id>3</id><LineTypeEx>2</LineTypeEx><BreakLine>"
                                      "<isClosed>true</isClosed><pointList>" +
                                      Point("0.1", "0.6") + Point("0.4", "0.6") +
                                      "</pointList></BreakLine></SnapLine></SnapLineList>";
  const std::string otherOpenBreakLine = kDeclaration +
                                         "<SnapLineList><SnapLine><id>6</id><LineTypeEx>2</LineTypeEx><BreakLine>"
                                         "<isClosed>false</isClosed></BreakLine></SnapLine></SnapLineList>";
  const std::string closedPolygonAndOpenNine =
      kDeclaration +
      "<SnapPolygonList><SnapPolygon><id>4</id><polygonType>1</polygonType><isClosed>true</isClosed><pointList>" +
      Point("0.1", "0.1") + Point("0.3", "0.1") + Point("0.2", "0.3") +
      "</pointList></SnapPolygon><SnapPolygon><id>9</id><polygonType>1</polygonType><isClosed>false</isClosed>"
      "</SnapPolygon></SnapPolygonList>";
  const struct {
    const char* name;
    bool polygon;  // building polygon 4, else break line 3
    const std::string& text;
    bool drawsOn;
  } rows[] = {
      {"polygon 4 closed and an open polygon 9", true, closedPolygonAndOpenNine, true},
      {"break line 3 closed", false, closedBreakLine, true},
      // The recorder drops line 6 and goes on with line 3.
      {"another open break line", false, otherOpenBreakLine, !kRecorder},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_NO_FATAL_FAILURE(StartBuilding(row.polygon));
    const int building = m_view->snapDrawMode();
    EXPECT_EQ(row.polygon ? m_view->SetSnapPolygonInfo(row.text.c_str()) : m_view->SetSnapLineInfo(row.text.c_str()),
              0);
    m_view->SetSnapDrawMode(1);
    EXPECT_EQ(m_view->snapDrawMode(), row.drawsOn ? 1 : building);
    m_view->ClearSnapInfo(4);
    m_view->SetSnapDrawMode(-1);
  }
}

TEST_F(PlayViewSnapTest, ClearSnapInfoClearsByKindAndEndsTheSnapModeForMostKinds) {
  const struct {
    int kind;
    int result;
    bool lines, rectangles, polygons, points;
    int modeAfter;  // from mode 3
  } rows[] = {
      {-1, -1, true, true, true, true, 3},
      {0, 0, true, false, true, true, 3},
      {1, 0, true, true, false, true, 3},
      {2, 0, false, true, true, true, -1},
      {3, 0, true, false, false, true, -1},
      // Without snap points kind 5 is refused.
      {4, 0, false, false, false, false, -1},
      {5, LB_FEATURE_SNAP_POINTS ? 0 : -1, true, true, true, false, LB_FEATURE_SNAP_POINTS ? -1 : 3},
      {6, -1, true, true, true, true, 3},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.kind);
    SetShapes();
    m_view->SetSnapDrawMode(3);
    EXPECT_EQ(m_view->ClearSnapInfo(row.kind), row.result);
    EXPECT_EQ(HasLines(), row.lines);
    EXPECT_EQ(HasShape(0), row.rectangles);
    EXPECT_EQ(HasShape(1), row.polygons);
    EXPECT_EQ(HasPoints(), LB_FEATURE_SNAP_POINTS && row.points);
    EXPECT_EQ(m_view->snapDrawMode(), row.modeAfter);
    m_view->ClearSnapInfo(4);
  }
}

TEST_F(PlayViewSnapTest, SnapLineTextsAreRefusedInRectangleModeAndSwitchToLineMode) {
  m_view->SetSnapDrawMode(1);
  EXPECT_EQ(m_view->SetSnapLineInfo("not even a text"), -1);
  EXPECT_EQ(GetPluginLastError(), static_cast<int>(kEarlierCode)) << "refused without parsing";
  EXPECT_EQ(m_view->snapDrawMode(), 1);

  m_view->SetSnapDrawMode(5);
  EXPECT_EQ(m_view->SetSnapLineInfo(kLineText.c_str()), 0);
  EXPECT_EQ(m_view->snapDrawMode(), 0) << "line mode";
  m_view->SetSnapDrawMode(3);
  EXPECT_EQ(m_view->SetSnapLineInfo(kLineText.c_str()), 0);
  EXPECT_EQ(m_view->snapDrawMode(), 3) << "pick mode stays";
  EXPECT_EQ(m_view->SetSnapLineInfo("<SnapLineList>"), -1);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_XML_PARSE);
}

TEST_F(PlayViewSnapTest, ClearTargetPolygonRemovesTheListedShapesAndEndsTheSnapMode) {
  SetShapes();
  m_view->SetSnapDrawMode(3);
  const std::string target = kDeclaration +
                             "<SnapPolygonList><SnapPolygon><id>2</id><polygonType>1</polygonType></SnapPolygon>"
                             "</SnapPolygonList>";
  EXPECT_EQ(m_view->ClearTargetPolygon(target.c_str()), 0);
  EXPECT_TRUE(HasShape(0));
  EXPECT_FALSE(HasShape(1));
  EXPECT_EQ(m_view->snapDrawMode(), -1);
}

// Which shape a press picks by play mode and snap draw mode, what the page is told and where the
// mode goes on the release.
TEST_F(PlayViewSnapTest, PressesPickByPlayModeAndSnapModeAndReleasesSwitchToPickMode) {
  const struct {
    const char* name;
    unsigned playMode;
    int snapMode;
    DrawPoint at;
    std::vector<unsigned> posted;
    int selType;
    int modeAfterRelease;
    int lineId, rectangleId, polygonId;
  } rows[] = {
      {"pick a line in mode 6", 6, 3, {100, 150}, {17}, 0, 3, 7, 0, 0},
      {"pick a line in mode 8", 8, 3, {100, 150}, {}, 0, 3, 7, 0, 0},
      {"pick a rectangle in mode 8", 8, 3, {300, 75}, {19}, 1, 3, 0, 1, 0},
      {"pick a polygon in mode 9", 9, 3, {300, 220}, {18}, 2, 3, 0, 0, 2},
      {"pick nothing", 6, 3, {20, 280}, {}, -1, 3, 0, 0, 0},
      {"line mode in mode 6", 6, 0, {100, 150}, {17}, -1, 3, 7, 0, 0},
      {"line mode in mode 9", 9, 0, {100, 150}, {}, -1, 3, 7, 0, 0},
      {"no snap mode", 6, -1, {100, 150}, {}, -1, -1, 0, 0, 0},
      {"a region mode", 1, 3, {100, 150}, {}, -1, 3, 0, 0, 0},
      {"the normal mode", 0, 3, {300, 75}, {}, -1, 3, 0, 0, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    SetShapes();
    m_view->setPlayModeType(row.playMode);
    m_view->SetSnapDrawMode(row.snapMode);
    Press(row.at.x, row.at.y);
    EXPECT_EQ(m_log.Take(), row.posted);
    EXPECT_EQ(m_view->curSelType(), row.selType);
    EXPECT_EQ(m_view->GetCurLine().GetSnapLineID(), row.lineId);
    EXPECT_EQ(m_view->GetSelectedPolygon(0).GetPolygonID(), row.rectangleId);
    EXPECT_EQ(m_view->GetSelectedPolygon(1).GetPolygonID(), row.polygonId);
    Release(row.at.x, row.at.y);
    EXPECT_EQ(m_view->snapDrawMode(), row.modeAfterRelease);
    m_view->ClearSnapInfo(4);
  }
}

// A move between the press and the release, as a page may send one, is no drag.
TEST_F(PlayViewSnapTest, APickedRectangleFollowsTheDrag) {
  const struct {
    const char* name;
    bool drag;
    bool moved;
  } rows[] = {{"a drag", true, true}, {"a move", false, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    SetShapes();
    m_view->setPlayModeType(6);
    m_view->SetSnapDrawMode(3);
    Press(300, 75);
    row.drag ? Drag(280, 95) : Move(280, 95);
    Release(280, 95);
    EXPECT_EQ(Has(m_view->getSnapPolygonInfo(), Point("0.550000", "0.166667")), row.moved)
        << m_view->getSnapPolygonInfo();
    EXPECT_EQ(m_view->snapDrawMode(), 3);
    m_view->ClearSnapInfo(4);
  }
}

TEST_F(PlayViewSnapTest, TheMouseBuildsTheOpenShapesAndClosingThemSwitchesToPickMode) {
  m_view->setPlayModeType(9);
  ASSERT_EQ(m_view->SetSnapPolygonInfo(kOpenShapesText.c_str()), 0);
  m_view->SetSnapDrawMode(1);
  Press(40, 30);
  Drag(120, 90);
  Release(120, 90);
  EXPECT_EQ(m_view->snapDrawMode(), 3) << "a completed rectangle";
  EXPECT_TRUE(Has(m_view->getSnapPolygonInfo(), Point("0.300000", "0.300000")));

  m_view->SetSnapDrawMode(2);
  for (DrawPoint vertex : {DrawPoint{200, 200}, DrawPoint{300, 200}}) {
    Click(vertex.x, vertex.y);
  }
  Click(250, 280, kRight);
  EXPECT_EQ(m_view->snapDrawMode(), 2) << "two vertices do not close";
  Click(250, 280);
  Click(250, 280, kRight);
  EXPECT_EQ(m_view->snapDrawMode(), 3);
  EXPECT_TRUE(m_view->drawSnapMgr()->GetEditClosed());
  EXPECT_TRUE(m_log.Take().empty()) << "building reports nothing";
}

// Which snap passes the overlay function draws by play mode: the search line in every mode (in the
// editions with it), the
// shapes in mode 6, detection lines in mode 8, polygons in mode 9.
TEST_F(PlayViewSnapTest, TheOverlayFunctionDrawsTheSnapPassesOfThePlayMode) {
  const std::string lineText = kDeclaration +
                               "<SnapLineList><SnapLine><id>7</id><LineTypeEx>0</LineTypeEx><color><r>200</r><g>100"
                               "</g><b>50</b></color><StartPos><x>0.1</x><y>0.5</y></StartPos><EndPos><x>0.4</x>"
                               "<y>0.5</y></EndPos></SnapLine></SnapLineList>";
  const std::string rectangleText =
      kDeclaration +
      "<SnapPolygonList><SnapPolygon><id>1</id><polygonType>0</polygonType><color><r>70</r><g>90</g>"
      "<b>210</b></color><isClosed>true</isClosed><pointList>" +
      Point("0.6", "0.1") + Point("0.9", "0.1") + Point("0.9", "0.4") + Point("0.6", "0.4") +
      "</pointList></SnapPolygon></SnapPolygonList>";
  ASSERT_EQ(m_view->SetSnapLineInfo(lineText.c_str()), 0);
  ASSERT_EQ(m_view->SetSnapPolygonInfo(rectangleText.c_str()), 0);
  m_view->SetPlayID(3);
#if LB_FEATURE_SEARCH_LINES
  ASSERT_EQ(m_view->SetPlaybackDrawType(2), 0);
  Click(100, 250);
  Click(300, 250);
#endif
  PlayingLayer layer(*m_view);
  const appkit::Pixel lineColour{200, 100, 50, 255}, rectangleColour{70, 90, 210, 255}, yellow{255, 255, 0, 255};
  // OpenGL rows count from the bottom: window y 150 is row 150, y 30 row 270, y 250 row 50.
  const auto showsNear = [&](int x, int row, const appkit::Pixel& colour) { return layer.shows(x, row, colour, 2); };
  const struct {
    unsigned playMode;
    bool line, rectangle, detectionBand;
  } rows[] = {{0, false, false, false},
              {1, false, false, false},
              {6, true, true, false},
              {8, false, false, true},
              {9, false, true, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.playMode);
    m_view->setPlayModeType(row.playMode);
    layer.display();
    EXPECT_EQ(showsNear(100, 150, lineColour), row.line);
    EXPECT_EQ(showsNear(300, 270, rectangleColour), row.rectangle);
    EXPECT_EQ(showsNear(100, 150, yellow), row.detectionBand);
    EXPECT_EQ(showsNear(200, 50, yellow), LB_FEATURE_SEARCH_LINES == 1) << "the search line";
  }
  m_view->SetPlayID(-1);
}

}  // namespace
