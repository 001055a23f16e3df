#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LensBridge.h"
#include "PageCallRecorder.h"
#include "PlayView.h"
#include "PluginError.h"
#include "ShowViews.h"

// The custom layout of an instance in an 800 x 400 area: where the page's windows go, how the
// browser's mouse drags them, and which window takes a click where they overlap.

namespace {

constexpr unsigned kEarlierCode = 4242;

appkit::Rect R(double x, double y, double width, double height) { return appkit::makeRect(x, y, width, height); }

struct Placed {
  int id;
  double x, y, width, height;  // the page's fractions, y of the top edge from the top
  int editType = 2;
  int zIndex = 1;
};

std::string CustomWindows(const std::vector<Placed>& windows) {
  std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?><CustomWindowList>";
  for (const Placed& w : windows) {
    text += "<CustomWindow><id>" + std::to_string(w.id) + "</id><zIndex>" + std::to_string(w.zIndex) +
            "</zIndex><WHLength><width>" + std::to_string(w.width) + "</width><height>" + std::to_string(w.height) +
            "</height></WHLength><StartPos><x>" + std::to_string(w.x) + "</x><y>" + std::to_string(w.y) +
            "</y></StartPos><EditType>" + std::to_string(w.editType) + "</EditType></CustomWindow>";
  }
  return text + "</CustomWindowList>";
}

class LensBridgeCustomLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ShowViews(m_bridge, 800, 400);
    m_bridge.SetPlayModeType(0);
    SetPluginLastError(kEarlierCode);
  }
  void TearDown() override { m_bridge.Shutdown(); }

  PlayView& View(unsigned index) { return *m_bridge.GetPlayView(index); }
  void Arrange(const std::vector<Placed>& windows) { m_bridge.ArrangeCustomWindow(CustomWindows(windows).c_str()); }
  // Browser points: from the top left of the plug-in area.
  void Send(NPCocoaEventType type, double x, double y, int button = 0, int clicks = 1) {
    NPCocoaEvent event{};
    event.type = type;
    event.data.mouse.pluginX = x;
    event.data.mouse.pluginY = y;
    event.data.mouse.buttonNumber = button;
    event.data.mouse.clickCount = type == NPCocoaEventMouseDown || type == NPCocoaEventMouseUp ? clicks : 0;
    EXPECT_FALSE(m_bridge.HandleNPEvent(&event));
  }
  void Drag(double fromX, double fromY, std::vector<std::pair<double, double>> steps) {
    Send(NPCocoaEventMouseDown, fromX, fromY);
    for (const auto& [x, y] : steps) Send(NPCocoaEventMouseDragged, x, y);
    Send(NPCocoaEventMouseUp, steps.back().first, steps.back().second);
  }
  // The window that a click at the point selects.
  int WindowClickedAt(double x, double y) {
    m_bridge.WindowSelected(63);
    Send(NPCocoaEventMouseDown, x, y, 0, 1);
    Send(NPCocoaEventMouseUp, x, y, 0, 1);
    return m_bridge.GetSelectedWndIndex() == 63 ? -1 : m_bridge.GetSelectedWndIndex();
  }

  PageCallRecorder m_page;
  NPP_t m_npp{};
  CLensBridge m_bridge{&m_npp};
};

TEST_F(LensBridgeCustomLayoutTest, ViewsTakeTheirWindowsFramesAndTheRestAreHidden) {
  struct Case {
    const char* what;
    std::vector<Placed> windows;
    std::vector<appkit::Rect> frames;  // of views 0, 1, ...; every later view hidden
    std::vector<double> z;
  };
  // clang-format off
  const Case cases[] = {
      {"ids 1 to 3", {{1, 0, 0, 0.5, 0.5}, {2, 0.5, 0, 0.5, 0.25, 2, 7}, {3, 0.25, 0.5, 0.5, 0.5, 2, 0}}, {R(0, 200, 400, 200), R(400, 300, 400, 100), R(200, 0, 400, 200)}, {1, 7, 100}},
      {"ids 1 and 5: view 1 shows the empty frame of the missing window 2", {{1, 0.1, 0.1, 0.2, 0.2}, {5, 0.5, 0.5, 0.5, 0.5}}, {R(80, 280, 160, 80), R(0, 0, 0, 0)}, {1, 1}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const size_t before = m_page.count();
    Arrange(c.windows);
    EXPECT_EQ(m_bridge.GetWndModeType(), 1u);
    EXPECT_EQ(m_bridge.GetWindowNumType(), 1u);
    EXPECT_EQ(m_bridge.GetWindowNum(), 1u);
    for (unsigned i = 0; i < 64; ++i) {
      const bool placed = i < c.frames.size();
      EXPECT_EQ(View(i).hidden(), !placed) << "view " << i;
      if (placed) {
        EXPECT_EQ(View(i).layer()->frame(), c.frames[i]) << "view " << i;
        EXPECT_EQ(View(i).layer()->zPosition(), c.z[i]) << "view " << i;
      }
    }
    EXPECT_TRUE(View(0).selected());
    EXPECT_EQ(m_page.count(), before + 1) << "the page hears of the selection";
  }
}

TEST_F(LensBridgeCustomLayoutTest, AListThatDoesNotParseLaysOutTheEarlierOne) {
  Arrange({{1, 0, 0, 0.5, 0.5}, {2, 0.5, 0.5, 0.5, 0.5}});
  struct Case {
    const char* text;
    unsigned code;
  };
  for (const Case& c :
       {Case{"<CustomWindowList><", 22}, Case{"<?xml version=\"1.0\" encoding=\"utf-8\"?><Other/>", 23}}) {
    m_bridge.ArrangeWindow(3);
    m_bridge.ArrangeCustomWindow(c.text);
    EXPECT_EQ(GetPluginLastError(), c.code);
    EXPECT_EQ(m_bridge.GetWndModeType(), 1u) << "custom all the same";
    EXPECT_EQ(View(1).layer()->frame(), R(400, 0, 400, 200));
    EXPECT_TRUE(View(2).hidden());
  }
  // A new area places the windows again.
  ShowViews(m_bridge, 400, 200);
  EXPECT_EQ(View(1).layer()->frame(), R(200, 0, 200, 100));
}

TEST_F(LensBridgeCustomLayoutTest, AMovableWindowFollowsTheDragOnceAStep) {
  Arrange({{1, 0, 0, 0.25, 0.25, 1}, {2, 0.5, 0.5, 0.25, 0.25, 2}});
  // +5 then straight back by -5: the first step only.
  Drag(50, 50, {{55, 50}, {50, 50}});
  EXPECT_EQ(View(0).layer()->frame(), R(5, 300, 200, 100));
  // A fixed window keeps its place but takes the drag's points.
  Drag(450, 250, {{500, 260}});
  EXPECT_EQ(View(1).layer()->frame(), R(400, 100, 200, 100));
  EXPECT_EQ(View(1).getDragDelta(), (appkit::Point{50, -10}));
  EXPECT_EQ(View(1).getDragOriginPoints(), (appkit::Point{450, 150}));
  // A drag past the right edge does not move it at all.
  Drag(100, 50, {{900, 50}});
  EXPECT_EQ(View(0).layer()->frame(), R(5, 300, 200, 100));
  // A right press sets no drag points.
  Send(NPCocoaEventMouseDown, 20, 20, 1);
  EXPECT_EQ(View(0).getDragOriginPoints(), (appkit::Point{100, 350}));
  EXPECT_EQ(GetPluginLastError(), kEarlierCode);

  m_bridge.UpdateCustomWindowPos(64);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT);
}

TEST_F(LensBridgeCustomLayoutTest, ADragGoesOnThroughALayoutThatLeavesTheWindowWhereTheDragPutIt) {
  Arrange({{1, 0, 0, 0.25, 0.25, 1}, {2, 0.5, 0.5, 0.25, 0.25, 1}});
  const auto releasesHeard = [this] {
    const std::vector<std::string> urls = m_page.urlsOf(&m_npp);
    return std::count_if(urls.begin(), urls.end(), [](const std::string& url) {
      return url.find("<WndIndex>0</WndIndex><EventType>3</EventType>") != std::string::npos;
    });
  };
  Send(NPCocoaEventMouseDown, 50, 50);
  Send(NPCocoaEventMouseDragged, 60, 50);
  ASSERT_EQ(View(0).layer()->frame(), R(10, 300, 200, 100));
  // The area given again at its size lays the windows out from the list, where the drag put window 1.
  ShowViews(m_bridge, 800, 400);
  EXPECT_EQ(View(0).layer()->frame(), R(10, 300, 200, 100));
  EXPECT_EQ(releasesHeard(), 0) << "the drag goes on";
  Send(NPCocoaEventMouseDragged, 70, 50);
  EXPECT_EQ(View(0).layer()->frame(), R(20, 300, 200, 100)) << "the window follows the pointer";
  Send(NPCocoaEventMouseUp, 70, 50);
  EXPECT_EQ(releasesHeard(), 1) << "the release reaches the window";
}

TEST_F(LensBridgeCustomLayoutTest, AZeroSizeAreaMovesNoWindow) {
  Arrange({{1, 0, 0, 0.25, 0.25, 1}});
  ShowViews(m_bridge, 0, 0);
  View(0).setDragDelta({10, 10});
  m_bridge.UpdateCustomWindowPos(0);
  ShowViews(m_bridge, 800, 400);
  EXPECT_EQ(View(0).layer()->frame(), R(0, 300, 200, 100));
}

TEST_F(LensBridgeCustomLayoutTest, OverlappingWindowsGoByTheirZPositions) {
  // Windows 1 and 2 overlap at (150, 150), windows 3 and 4 at (550, 150), window 5 lies alone.
  Arrange({{1, 0, 0, 0.25, 0.5, 2, 5},
           {2, 0.125, 0, 0.25, 0.5, 2, 9},
           {3, 0.5, 0, 0.25, 0.5, 2, 150},
           {4, 0.625, 0, 0.25, 0.5, 2, 0},
           {5, 0, 0.75, 0.25, 0.25, 2, 150}});
  EXPECT_EQ(WindowClickedAt(150, 150), 1) << "z 9 over z 5";
  EXPECT_EQ(WindowClickedAt(550, 150), 3) << "the default z 100 over 150";
  EXPECT_EQ(WindowClickedAt(50, 350), 4);

  // In the grid the cells stand at z 0 and hidden cells take nothing, whatever their old frames.
  m_bridge.ArrangeWindow(2);
  EXPECT_EQ(WindowClickedAt(50, 350), 2);
  EXPECT_EQ(WindowClickedAt(550, 150), 1);
  EXPECT_EQ(View(4).layer()->zPosition(), 0.0);
  m_bridge.ArrangeWindow(1);
  EXPECT_EQ(WindowClickedAt(550, 150), 0) << "not window 3 or 4 with their stale frames";
}

}  // namespace
