#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "PlayingGridFullScreen.h"

// A page layout or a resize of the page while the full-screen window shows windows: the full-screen
// cells stay as they are and keep repainting, and the window takes the page's frame and hidden flag
// when it comes back.

namespace {

constexpr int kInstance = -1;

struct Case {
  const char* what;
  // The window alone in its own full screen, or kInstance for the instance's full screen.
  int alone;
  // The page's custom layout over the 2 x 2 grid before full screen; null for none.
  void (*customLayout)(CLensBridge&);
  std::function<void(CLensBridge&)> layout;
  unsigned window;
  appkit::Rect pageFrame;
  bool pageHidden;
  // The page cell's z position, from the layout on.
  std::optional<double> pageDepth = std::nullopt;
};

void OneWindow(CLensBridge& bridge) { bridge.ArrangeWindow(1); }
void SameGrid(CLensBridge& bridge) { bridge.ArrangeWindow(2); }
void LargerPage(CLensBridge& bridge) { ShowViews(bridge, 800, 600); }
#if LB_FEATURE_FULL_SCREEN_LAYOUTS
void CustomWindowAtTheRight(CLensBridge& bridge) {
  bridge.ArrangeCustomWindow(
      "<?xml version=\"1.0\" encoding=\"utf-8\"?><CustomWindowList><CustomWindow><id>1</id>"
      "<WHLength><width>0.5</width><height>0.5</height></WHLength><StartPos><x>0.5</x><y>0</y></StartPos>"
      "</CustomWindow></CustomWindowList>");
}
// The same window sent again, above the others.
void RaisedCustomWindow(CLensBridge& bridge) {
  bridge.ArrangeCustomWindow(
      "<?xml version=\"1.0\" encoding=\"utf-8\"?><CustomWindowList><CustomWindow><id>1</id><zIndex>7</zIndex>"
      "<WHLength><width>0.5</width><height>0.5</height></WHLength><StartPos><x>0.5</x><y>0</y></StartPos>"
      "</CustomWindow></CustomWindowList>");
}
#endif

using LensBridgeFullScreenLayoutTest = PlayingGridFullScreenTest;

TEST_F(LensBridgeFullScreenLayoutTest, APageLayoutWaitsForTheWindowToComeBack) {
  const Case cases[] = {
    {"window 3 alone, one window", 3, nullptr, OneWindow, 3, R(320, 0, 320, 240), true},
    {"window 3 alone, the same grid", 3, nullptr, SameGrid, 3, R(320, 0, 320, 240), false},
    {"window 3 alone, a larger page", 3, nullptr, LargerPage, 3, R(400, 0, 400, 300), false},
    {"the instance, one window: window 0", kInstance, nullptr, OneWindow, 0, R(0, 0, 640, 480), false},
    {"the instance, one window: window 3", kInstance, nullptr, OneWindow, 3, R(320, 0, 320, 240), true},
    {"the instance, a larger page", kInstance, nullptr, LargerPage, 1, R(400, 300, 400, 300), false},
#if LB_FEATURE_FULL_SCREEN_LAYOUTS
    {"the instance's custom window, a grid", kInstance, CustomWindowAtTheRight, SameGrid, 0, R(0, 240, 320, 240),
     false},
#endif
#if LB_FEATURE_FULL_SCREEN_LAYOUTS
    {"the instance's custom window again", kInstance, CustomWindowAtTheRight, RaisedCustomWindow, 0,
     R(320, 240, 320, 240), false, 7.0},
#endif
#if LB_FEATURE_FULL_SCREEN_LAYOUTS
    {"window 0 alone, its custom window again", 0, CustomWindowAtTheRight, RaisedCustomWindow, 0, R(320, 240, 320, 240),
     false, 7.0},
#endif
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShowViews(*m_bridge, 640, 480);
    m_bridge->ArrangeWindow(2);
    if (c.customLayout != nullptr) {
      c.customLayout(*m_bridge);
    }
    if (c.alone == kInstance) {
      ASSERT_EQ(m_bridge->FullScreenDisplay(true), 0);
    } else {
      View(static_cast<unsigned>(c.alone)).enterFullScreenMode();
    }
    ASSERT_TRUE(Window().isVisible());
    PlayView& view = View(c.window);
    appkit::Layer* cell = view.layer();
    ASSERT_NE(cell, view.pageLayer());
    const appkit::Rect cellFrame = cell->frame();
    const appkit::Rect pictureFrame = view.curPlayLayer()->frame();
    const double depth = cell->zPosition();

    c.layout(*m_bridge);
    EXPECT_EQ(view.layer(), cell);
    EXPECT_EQ(cell->frame(), cellFrame);
    EXPECT_EQ(cell->zPosition(), depth);
    if (c.pageDepth) {
      EXPECT_EQ(view.pageLayer()->zPosition(), *c.pageDepth);
    }
    EXPECT_FALSE(view.hidden());
    EXPECT_EQ(view.curPlayLayer()->frame(), pictureFrame);
    view.curPlayLayer()->displayIfNeeded(0);
    view.setNeedsDisplay();
    EXPECT_TRUE(view.curPlayLayer()->needsDisplay()) << "the full screen keeps repainting";

    PressKey(kEscape);
    ASSERT_FALSE(Window().isVisible());
    EXPECT_EQ(view.layer(), view.pageLayer());
    EXPECT_EQ(view.layer()->frame(), c.pageFrame);
    EXPECT_EQ(view.hidden(), c.pageHidden);
    if (c.pageDepth) {
      EXPECT_EQ(view.layer()->zPosition(), *c.pageDepth);
    }
    EXPECT_EQ(view.curPlayLayer()->frame(), appkit::makeRect(0, 0, c.pageFrame.width(), c.pageFrame.height()));
    view.curPlayLayer()->displayIfNeeded(0);
    view.setNeedsDisplay();
    EXPECT_EQ(view.curPlayLayer()->needsDisplay(), !c.pageHidden) << "the page repaints what it shows";
  }
}

}  // namespace
