/*
 * Sets up a 400 × 300 view for the snap tests and gives them shape texts, mouse events in window
 * points and a log of posted events. Shape positions are fractions of the play layer, so a test
 * loads a text, clicks at the matching pixel and reads the result back from the view's own texts.
 * The strings build on kDeclaration, which must stay above them because it has to be initialised
 * first.
 */
#pragma once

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

constexpr int kLeft = 0;
constexpr int kRight = 1;
constexpr int kWidth = 400;
constexpr int kHeight = 300;
// Stored as the last error before each test, so a call that returns -1 but leaves this code in
// place is known to have set no error of its own.
constexpr unsigned kEarlierCode = 4242;
const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";

// Takes the numbers as text so a test can match the view's output digit for digit. Dragging the
// rectangle corner 0.6, 0.1 by -20 and +20 pixels gives 0.6 - 20/400 = 0.550000 and 0.1 + 20/300 =
// 0.166667.
inline std::string Point(const char* x, const char* y) {
  return std::string("<point><x>") + x + "</x><y>" + y + "</y></point>";
}

// A closed normal line across the left half at mid height: window (40, 150) to (160, 150).
const std::string kLineText = kDeclaration +
                              "<SnapLineList><SnapLine><id>7</id><LineTypeEx>0</LineTypeEx>"
                              "<StartPos><x>0.1</x><y>0.5</y></StartPos><EndPos><x>0.4</x><y>0.5</y></EndPos>"
                              "</SnapLine></SnapLineList>";
// A closed rectangle top right (x 240 to 360, y 30 to 120), a closed triangle bottom right and an
// open rectangle and polygon, the shapes the mouse builds.
const std::string kPolygonText =
    kDeclaration + "<SnapPolygonList><SnapPolygon><id>1</id><polygonType>0</polygonType><isClosed>true</isClosed>" +
    "<pointList>" + Point("0.6", "0.1") + Point("0.9", "0.1") + Point("0.9", "0.4") + Point("0.6", "0.4") +
    "</pointList></SnapPolygon><SnapPolygon><id>2</id><polygonType>1</polygonType><isClosed>true</isClosed>" +
    "<pointList>" + Point("0.6", "0.6") + Point("0.9", "0.6") + Point("0.75", "0.95") +
    "</pointList></SnapPolygon></SnapPolygonList>";
const std::string kOpenShapesText =
    kDeclaration +
    "<SnapPolygonList><SnapPolygon><id>3</id><polygonType>0</polygonType><isClosed>false</isClosed></SnapPolygon>"
    "<SnapPolygon><id>4</id><polygonType>1</polygonType><isClosed>false</isClosed><pointNumMax>10</pointNumMax>"
    "<MinClosed>3</MinClosed></SnapPolygon></SnapPolygonList>";
// An open break line of id 3 without points, selected: the line the clicks build.
const std::string kOpenBreakLineText = kDeclaration +
                                       "<SnapLineList><SnapLine><id>3</id><LineTypeEx>2</LineTypeEx><LineSelected>true"
                                       "</LineSelected><BreakLine><isClosed>false</isClosed></BreakLine></SnapLine>"
                                       "</SnapLineList>";
const std::string kPointText = kDeclaration +
                               "<SnapPointList><mode>0</mode><maxPointNum>1</maxPointNum><SnapPoint><id>1</id>"
                               "<type>1</type><position><positionX>0.5</positionX><positionY>0.5</positionY>"
                               "</position></SnapPoint></SnapPointList>";

// The sub-window events the view posts.
class SubWndLog {
 public:
  // Listens only to events posted for this view. The handler captures this, so the destructor has
  // to remove it, and copying is deleted because a copy would have no registration of its own.
  explicit SubWndLog(const PlayView& view) {
    appkit::NotificationCenter::defaultCenter().addObserver(
        this, PluginDelegate::kSubWndEvent, &view, [this](const appkit::Notification& n) {
          m_types.push_back(n.userInfo()->number(PluginDelegate::kEventType)->unsignedIntValue());
        });
  }
  ~SubWndLog() { appkit::NotificationCenter::defaultCenter().removeObserver(this); }
  SubWndLog(const SubWndLog&) = delete;
  SubWndLog& operator=(const SubWndLog&) = delete;
  // Empties the log as it reads it, so each table row sees only the events since the last call.
  std::vector<unsigned> Take() { return std::exchange(m_types, {}); }

 private:
  std::vector<unsigned> m_types;
};

class PlayViewSnapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_view->setFrame(appkit::makeRect(0, 0, kWidth, kHeight));
    SetPluginLastError(kEarlierCode);
  }
  // The page's shapes: a line, a rectangle and a triangle, and the snap point.
  void SetShapes() {
    // A failed ASSERT here leaves only this helper; the calling test runs on unless it wraps the
    // call in ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(m_view->SetSnapLineInfo(kLineText.c_str()), 0);
    ASSERT_EQ(m_view->SetSnapPolygonInfo(kPolygonText.c_str()), 0);
#if LB_FEATURE_SNAP_POINTS
    ASSERT_EQ(m_view->SetSnapPointInfo(kPointText.c_str()), 0);
#endif
  }
  // Window points (origin top left) to the cell's points (origin bottom left).
  // Starts building polygon 4 of kOpenShapesText in the polygon mode, or break line 3 in the line
  // mode, with one click.
  void StartBuilding(bool polygon) {
    m_view->setPlayModeType(6);
    ASSERT_EQ(m_view->SetSnapPolygonInfo(kOpenShapesText.c_str()), 0);
    // The line branch sets no draw mode and relies on the accepted line text to turn line mode on.
    // Pick mode 3 would survive that text, so callers arrive with mode -1.
    if (polygon) {
      m_view->SetSnapDrawMode(2);
    } else {
      ASSERT_EQ(m_view->SetSnapLineInfo(kOpenBreakLineText.c_str()), 0);
    }
    Click(50, 200);
    ASSERT_FALSE(m_view->drawSnapMgr()->GetEditClosed()) << "building";
  }
  void Press(int x, int y, int button = kLeft) { m_view->mouseDown(button, 1, Cell(x, y)); }
  void Release(int x, int y, int button = kLeft) { m_view->mouseUp(button, 1, Cell(x, y)); }
  void Drag(int x, int y) { m_view->mouseDragged(Cell(x, y)); }
  void Move(int x, int y) { m_view->mouseMove(Cell(x, y)); }
  void Click(int x, int y, int button = kLeft) {
    Press(x, y, button);
    Release(x, y, button);
  }
  // Flips y against the view height: window point (300, 75) becomes (300, 225).
  static appkit::Point Cell(int x, int y) {
    return appkit::Point{static_cast<double>(x), static_cast<double>(kHeight - y)};
  }
  // A null text counts as not containing the part, so a getter may return null.
  bool Has(const char* text, const std::string& part) {
    return text != nullptr && std::string(text).find(part) != std::string::npos;
  }
  // The closing bracket matters: without it the list tag <SnapLineList> would match even when the
  // list is empty.
  bool HasLines() { return Has(m_view->GetSnapLineInfo(), "<SnapLine>"); }
  // Type 0 is a rectangle and type 1 a polygon.
  bool HasShape(int type) {
    return Has(m_view->getSnapPolygonInfo(), "<polygonType>" + std::to_string(type) + "</polygonType>");
  }
#if LB_FEATURE_SNAP_POINTS
  bool HasPoints() { return Has(m_view->GetSnapPointInfo(), "<SnapPoint>"); }
#else
  static bool HasPoints() { return false; }
#endif

  // Must be declared before m_log, which binds to it on construction and, being destroyed first,
  // unsubscribes while the view still exists.
  appkit::Ref<TestView> m_view = appkit::makeRef<TestView>(5, *CPluginProperty().GetColorProperty());
  SubWndLog m_log{*m_view};
};
