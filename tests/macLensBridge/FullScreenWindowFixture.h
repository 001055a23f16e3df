/*
 * Gives each full-screen window test its own views and the shared window on a screen of a chosen
 * size, then clears the process-wide window, screen and options so that nothing reaches the next
 * test.
 */
#pragma once

#include "FullScreenWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "Application.h"
#include "CustomWindowList.h"
#include "FakeBrowser.h"
#include "PlayView.h"
#include "PluginProperty.h"
#include "Screen.h"
#include "npfunctions.h"
#include "npp_gate.h"

using Frame = std::optional<appkit::Rect>;

inline appkit::Rect R(double x, double y, double width, double height) { return appkit::makeRect(x, y, width, height); }

// Views that only the test holds, and the shared window on a screen the test chooses.
class FullScreenWindowTest : public ::testing::Test {
 protected:
  void TearDown() override {
    FullScreenWindow::purgeSharedInstance();
    appkit::Screen::setMainScreenFrame(std::nullopt);
    appkit::Application::setPresentationOptions(0);
  }
  std::vector<appkit::Ref<PlayView>> MakeViews(int count) {
    std::vector<appkit::Ref<PlayView>> views;
    for (int i = 0; i < count; ++i) {
      views.push_back(appkit::makeRef<PlayView>(i, *m_property.GetColorProperty()));
      // A known frame, so that a test can see it come back.
      views.back()->Move(1, 2, 3, 4, true);
    }
    return views;
  }
  FullScreenWindow& Window(double width, double height) {
    // The screen is set first because a new window takes its size from it; a later change waits
    // for the next show.
    appkit::Screen::setMainScreenFrame(R(0, 0, width, height));
    return *FullScreenWindow::sharedInstance();
  }

  CPluginProperty m_property;
};
