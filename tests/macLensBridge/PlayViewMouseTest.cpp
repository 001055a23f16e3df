/*
 * Feeds a TestView with mouse events, zoom messages and posted messages, and compares the
 * notifications and XML texts that come out with exact strings. A NotificationLog listens for the
 * whole test, and each Take() empties it, so every step is judged by its own entries. Points go in
 * with y counted from the bottom, while the texts count from the top of the play layer, so
 * expected y values are turned over. The view keeps its mode, zoom flag, last point and
 * zero-channel state between steps, so the order of steps matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NotificationCenter.h"
#include "Number.h"
#include "PluginDelegate.h"
#include "TestPlayView.h"

// The mouse of a view as the instance hands it over, points in the cell (origin bottom left): the
// notifications each event posts, which manager gets it by play mode, and the texts the instance
// then asks for.

namespace {

constexpr int kLeft = 0;
constexpr int kRight = 1;
constexpr int kWidth = 400;
constexpr int kHeight = 300;
const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";

// Every notification the view posts, as "name" or "name type".
class NotificationLog {
 public:
  // Registered under its own address, which the destructor uses to unregister. The callback holds
  // that address too, so the log must not be copied or moved.
  explicit NotificationLog(const PlayView& view) {
    appkit::NotificationCenter::defaultCenter().addObserver(this, "", &view, [this](const appkit::Notification& n) {
      std::string entry = n.name();
      // Some notifications, such as selectView, carry no event type and are logged by name alone.
      if (const appkit::Number* type = n.userInfo()->number(PluginDelegate::kEventType)) {
        entry += ' ';  // appended piece by piece: g++ -O3 takes " " + std::string for an overlap
        entry += std::to_string(type->unsignedIntValue());
      }
      EXPECT_EQ(n.userInfo()->number(PluginDelegate::kViewIndex)->unsignedIntValue(), 5u) << entry;
      m_entries.push_back(entry);
    });
  }
  ~NotificationLog() { appkit::NotificationCenter::defaultCenter().removeObserver(this); }
  NotificationLog(const NotificationLog&) = delete;
  NotificationLog& operator=(const NotificationLog&) = delete;

  // Hands over the entries and leaves the log empty, so the next call returns just what was posted
  // in between.
  std::vector<std::string> Take() {
    std::vector<std::string> entries;
    entries.swap(m_entries);
    return entries;
  }

 private:
  std::vector<std::string> m_entries;
};

class PlayViewMouseTest : public ::testing::Test {
 protected:
  void SetUp() override { m_view->setFrame(appkit::makeRect(0, 0, kWidth, kHeight)); }
  // The play window type is set without naming a view and so outlives this one; a test that
  // changes it would otherwise alter the layer shape in the next.
  void TearDown() override { SetPlayWndType(0); }

  // 3D positioning on, as EnableZoom(1) leaves a playing view.
  void ZoomOn() {
    ASSERT_EQ(m_view->zoomMgr()->EnableZoom(ZOOM_MODE_3D, &PlayView::ZoomInfoCallback, m_view.get()), 0);
    // Zoom has two switches, the manager's mode and the view's flag. Tests can then turn off the
    // flag alone while the manager stays enabled.
    m_view->SetZoomEnable(true);
  }
  // The index, event type and delta in the text are just these arguments; only the position comes
  // from the view. The type is therefore 1 even after a move.
  std::string MouseText() { return m_view->getPlayViewMouseInfo(5, 1, 0); }

  appkit::Ref<TestView> m_view = appkit::makeRef<TestView>(5, *CPluginProperty().GetColorProperty());
  // Declared after m_view because it is built from it; members are destroyed in reverse, so the
  // log unregisters while the view still exists.
  NotificationLog m_log{*m_view};
};

enum class Action { Down, Up, Move, Drag };

TEST_F(PlayViewMouseTest, EveryEventIsPostedBeforeTheManagerOfThePlayModeGetsIt) {
  struct Case {
    unsigned mode;
    Action action;
    int button;
    int clicks;
    std::vector<std::string> posted;
  };
  // A single left press also selects the view in modes 0 and 7, but not in 1 and 6. A double click
  // posts type 2 without a selection, and a triple click posts nothing. A right release adds
  // subWndEvent 4 in mode 0 but not in 7 or 1. Button 2 is ignored.
  const Case cases[] = {
      {0, Action::Down, kLeft, 1, {"MouseEvent 1", "selectView"}},
      {7, Action::Down, kLeft, 1, {"MouseEvent 1", "selectView"}},
      {1, Action::Down, kLeft, 1, {"MouseEvent 1"}},
      {6, Action::Down, kLeft, 1, {"MouseEvent 1"}},
      {0, Action::Down, kLeft, 2, {"MouseEvent 2"}},
      {0, Action::Down, kLeft, 3, {}},
      {0, Action::Down, kRight, 1, {"MouseEvent 4"}},
      {7, Action::Down, kRight, 2, {"MouseEvent 4"}},
      {0, Action::Down, 2, 1, {}},
      {0, Action::Up, kLeft, 1, {"MouseEvent 3"}},
      {0, Action::Up, kRight, 1, {"MouseEvent 5", "subWndEvent 4"}},
      {7, Action::Up, kRight, 1, {"MouseEvent 5"}},
      {1, Action::Up, kRight, 1, {"MouseEvent 5"}},
      {0, Action::Up, 2, 1, {}},
      {4, Action::Move, kLeft, 0, {"MouseEvent 6"}},
      {9, Action::Drag, kLeft, 0, {"MouseEvent 7"}},
  };
  for (const Case& c : cases) {
    m_view->setPlayModeType(c.mode);
    const appkit::Point point{100, 100};
    switch (c.action) {
      case Action::Down:
        m_view->mouseDown(c.button, c.clicks, point);
        break;
      case Action::Up:
        m_view->mouseUp(c.button, c.clicks, point);
        break;
      case Action::Move:
        m_view->mouseMove(point);
        break;
      case Action::Drag:
        m_view->mouseDragged(point);
        break;
    }
    EXPECT_EQ(m_log.Take(), c.posted) << "mode " << c.mode << " action " << static_cast<int>(c.action) << " button "
                                      << c.button << " clicks " << c.clicks;
  }
}

TEST_F(PlayViewMouseTest, ZoomTakesTheLeftButtonInTheNormalAndFisheyeModesWhileItIsOn) {
  // Press at (40, 40) and drag to (200, 150) in layer pixels from the top left, release beyond
  // the right edge: the release ends where the drag last was inside.
  const std::string marked = kDeclaration +
                             "<Set3DZoom><StartPoint><positionX>25</positionX><positionY>34</positionY></StartPoint>"
                             "<EndPoint><positionX>127</positionX><positionY>127</positionY></EndPoint></Set3DZoom>";
  struct Case {
    unsigned mode;
    bool zoom;
    bool reported;
  };
  // The third case turns off only the view's flag, with the manager still enabled from ZoomOn().
  // The last four keep the flag on and show that the mode alone keeps the drag from the zoom
  // manager.
  const Case cases[] = {{0, true, true},  {7, true, true},  {0, false, false}, {1, true, false},
                        {4, true, false}, {6, true, false}, {8, true, false}};
  ZoomOn();
  for (const Case& c : cases) {
    m_view->setPlayModeType(c.mode);
    m_view->SetZoomEnable(c.zoom);
    // Clears the text of the case before, which would otherwise pass for a report in a case that
    // sends none.
    m_view->setSz3dZoomInfo("");
    // A y of 260 from the bottom is 40 from the top of the 300-pixel layer. The expected marks fit
    // a scale of 255 with fractions dropped: 40 / 400 gives 25, 40 / 300 gives 34, and the halves
    // at (200, 150) give 127.
    m_view->mouseDown(kLeft, 1, {40, 260});
    m_view->mouseDragged({200, 150});
    m_view->mouseUp(kLeft, 1, {500, 150});
    const std::vector<std::string> posted = m_log.Take();
    // The report must come last, after the release's own MouseEvent 3. The check for an empty list
    // guards back().
    const bool sent = !posted.empty() && posted.back() == "Send3dZoomInfo";
    EXPECT_EQ(sent, c.reported) << "mode " << c.mode << " zoom " << c.zoom;
    EXPECT_EQ(m_view->sz3dZoomInfo(), c.reported ? marked : "") << "mode " << c.mode << " zoom " << c.zoom;
  }
}

TEST_F(PlayViewMouseTest, TheMouseTextGivesTheLastPointAsFractionsOfThePlayLayer) {
  m_view->mouseDown(kLeft, 1, {200, 150});
  EXPECT_EQ(MouseText(), kDeclaration +
                             "<MouseEvent><WndIndex>5</WndIndex><EventType>1</EventType><Position><x>0.500000</x>"
                             "<y>0.500000</y><delta>0</delta></Position></MouseEvent>");
  EXPECT_EQ(m_view->getPlayViewMouseInfo(63, 7, -3),
            kDeclaration +
                "<MouseEvent><WndIndex>63</WndIndex><EventType>7</EventType><Position><x>0.500000</x>"
                "<y>0.500000</y><delta>-3</delta></Position></MouseEvent>");

  // Had these presses counted, the point would be the bottom left corner, with x 0 and y 1.
  m_view->mouseDown(kLeft, 3, {0, 0});
  m_view->mouseDown(2, 1, {0, 0});
  EXPECT_NE(MouseText().find("<x>0.500000</x><y>0.500000</y>"), std::string::npos) << "ignored presses keep it";

  struct Case {
    int playWndType;
    appkit::Size cell;
    appkit::Point point;
    const char* position;
  };
  // The letterboxed layer is 400 x 225 with 37.5 left above and below. In the second case the
  // point lies 112.5 below its top, which counts as 112 whole pixels, and 112 / 225 is 0.497778.
  // The cell without area must give zeros instead of a division by zero.
  const Case cases[] = {
      // A 16:9 layer letterboxed in the cell: its top left is (0, 262.5) in the cell.
      {2, {kWidth, kHeight}, {0, 262.5}, "<x>0.000000</x><y>0.000000</y>"},
      {2, {kWidth, kHeight}, {100, 150}, "<x>0.250000</x><y>0.497778</y>"},
      {0, {kWidth, kHeight}, {100, 225}, "<x>0.250000</x><y>0.250000</y>"},
      {0, {0, 0}, {10, 10}, "<x>0.000000</x><y>0.000000</y>"},
  };
  for (const Case& c : cases) {
    SetPlayWndType(c.playWndType);
    m_view->setFrame(appkit::Rect{{0, 0}, c.cell});
    m_view->mouseMove(c.point);
    EXPECT_NE(MouseText().find(c.position), std::string::npos) << MouseText();
  }
}

TEST_F(PlayViewMouseTest, AZeroChannelDoubleClickEnlargesItOnceAndTheRestoredTextKeepsThePoint) {
  const std::string normal =
      kDeclaration + "<ZeroChanInfo><BeState>0</BeState><MCP_x>0</MCP_x><MCP_y>0</MCP_y></ZeroChanInfo>";
  EXPECT_EQ(m_view->sendZeroChanEnlargeInfo(), normal);
  m_view->mouseDown(kLeft, 2, {0, kHeight});
  EXPECT_EQ(m_log.Take(), std::vector<std::string>{"MouseEvent 2"}) << "not a zero channel";

  m_view->setZeroChanInfo(1, 0);
  m_view->mouseDown(kLeft, 2, {0, kHeight});
  EXPECT_EQ(m_log.Take(), (std::vector<std::string>{"MouseEvent 2", "SendZeroChanEnlarge"}));
  EXPECT_EQ(m_view->sendZeroChanEnlargeInfo(),
            kDeclaration + "<ZeroChanInfo><BeState>1</BeState><MCP_x>0</MCP_x><MCP_y>0</MCP_y></ZeroChanInfo>")
      << "the top left of the layer";

  // Back to the state that is not enlarged, since the double click above changed it and a further
  // one would be ignored.
  m_view->setZeroChanInfo(1, 0);
  m_view->mouseDown(kLeft, 2, {100, 75});
  // Taken as a new point, this would give 750 and 0. The text below still has 250 and 750, so an
  // ignored double click leaves the stored point alone too.
  m_view->mouseDown(kLeft, 2, {300, 300});
  EXPECT_EQ(m_log.Take(), (std::vector<std::string>{"MouseEvent 2", "SendZeroChanEnlarge", "MouseEvent 2"}))
      << "an enlarged zero channel is not enlarged again";
  m_view->setZeroChanInfo(1, 0);
  // Thousandths of the layer from its top left: 100 / 400 is 250, and (300 - 75) / 300 is 750.
  // Resetting the state changed BeState but kept the point.
  EXPECT_EQ(m_view->sendZeroChanEnlargeInfo(),
            kDeclaration + "<ZeroChanInfo><BeState>0</BeState><MCP_x>250</MCP_x><MCP_y>750</MCP_y></ZeroChanInfo>");

  m_view->setFrame(appkit::makeRect(0, 0, 0, 0));
  // The state is 0 again, so this double click does enlarge, and the zeros replace the 250 and 750
  // stored before.
  m_view->mouseDown(kLeft, 2, {10, 10});
  EXPECT_NE(m_view->sendZeroChanEnlargeInfo().find("<MCP_x>0</MCP_x><MCP_y>0</MCP_y>"), std::string::npos)
      << "a layer without area";
}

TEST_F(PlayViewMouseTest, ZoomMessagesKeepTheLatestTextAndGiveTheLayerRectanglesCutTo16Bits) {
  _ZOOM_MSG_INFO message{};
  message.iMsgType = ZOOM_MSG_3D_TEXT;
  for (const char* text : {"<Set3DZoom>first</Set3DZoom>", "<Set3DZoom>second</Set3DZoom>"}) {
    message.uMsgInfo.pszXml = text;
    PlayView::ZoomInfoCallback(&message, m_view.get());
  }
  EXPECT_EQ(m_view->sz3dZoomInfo(), "<Set3DZoom>second</Set3DZoom>");
  // Each message posts its own notification, though only the latest text is kept.
  EXPECT_EQ(m_log.Take(), (std::vector<std::string>{"Send3dZoomInfo", "Send3dZoomInfo"}));

  message = _ZOOM_MSG_INFO{};
  message.iMsgType = ZOOM_MSG_PICTURE_RECT;
  // Each side keeps its low 16 bits: 70000 - 65536 is 4464, -1 becomes 65535, 65535 fits, and
  // 65536 becomes 0.
  message.uMsgInfo.Rect = _MX_RECT{70000, -1, 65535, 65536};
  PlayView::ZoomInfoCallback(&message, m_view.get());
  const tagPXRect rect = m_view->curPlayLayer()->zoomRect();
  EXPECT_EQ(rect.nLeft, 4464);
  EXPECT_EQ(rect.nTop, 65535);
  EXPECT_EQ(rect.nRight, 65535);
  EXPECT_EQ(rect.nBottom, 0);

  message.iMsgType = 2;
  PlayView::ZoomInfoCallback(&message, m_view.get());
  // A null view or a null message must be ignored, not followed.
  PlayView::ZoomInfoCallback(&message, nullptr);
  PlayView::ZoomInfoCallback(nullptr, m_view.get());
  // Nothing was taken since the two texts, so this also shows that the rectangle message posts no
  // notification.
  EXPECT_TRUE(m_log.Take().empty());
  EXPECT_EQ(m_view->sz3dZoomInfo(), "<Set3DZoom>second</Set3DZoom>");
}

TEST_F(PlayViewMouseTest, PostMessagePostsASubWindowEventOrASelection) {
  struct Case {
    int eventType;
    int subEvent;
    std::vector<std::string> posted;
  };
  // Event type 1 passes on any sub-event number, even 0. The other types tried select the view
  // when the sub-event is 0 and post nothing otherwise.
  const Case cases[] = {{1, 21, {"subWndEvent 21"}},
                        {1, 0, {"subWndEvent 0"}},
                        {0, 0, {"selectView"}},
                        {2, 0, {"selectView"}},
                        {0, 3, {}},
                        {-1, 9, {}}};
  for (const Case& c : cases) {
    m_view->PostMessage(nullptr, c.eventType, c.subEvent, 77);
    EXPECT_EQ(m_log.Take(), c.posted) << c.eventType << ", " << c.subEvent;
  }
}

}  // namespace
