#pragma once

#include <functional>
#include <optional>

#include "PlayingGridFullScreen.h"

// A page layout or a resize of the page while the full-screen window shows windows: the full-screen
// cells stay as they are and keep repainting, and the window takes the page's frame and hidden flag
// when it comes back.

class PageLayoutInFullScreenTest : public PlayingGridFullScreenTest {
 protected:
  static constexpr int kInstance = -1;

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

  // Shows the grid, enters the case's full screen, runs its layout there and leaves full screen.
  void Check(const Case& c) {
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
};
