/*
 * Runs layout changes made while one window or the whole instance is in full screen through the
 * shared fixture's Check, and compares the page's cell frames with a table of expected ones.
 */
#include <gtest/gtest.h>

#include "PageLayoutInFullScreen.h"

namespace {

void OneWindow(CLensBridge& bridge) { bridge.ArrangeWindow(1); }
void SameGrid(CLensBridge& bridge) { bridge.ArrangeWindow(2); }
void LargerPage(CLensBridge& bridge) { ShowViews(bridge, 800, 600); }

using LensBridgeFullScreenLayoutTest = PageLayoutInFullScreenTest;

TEST_F(LensBridgeFullScreenLayoutTest, APageLayoutWaitsForTheWindowToComeBack) {
  // Window 3 is the bottom right cell of the 2 x 2 grid: (320, 0, 320, 240) in 640 x 480, (400, 0,
  // 400, 300) in 800 x 600.
  const Case cases[] = {
      {"window 3 alone, one window", 3, nullptr, OneWindow, 3, R(320, 0, 320, 240), true},
      {"window 3 alone, the same grid", 3, nullptr, SameGrid, 3, R(320, 0, 320, 240), false},
      {"window 3 alone, a larger page", 3, nullptr, LargerPage, 3, R(400, 0, 400, 300), false},
      {"the instance, one window: window 0", kInstance, nullptr, OneWindow, 0, R(0, 0, 640, 480), false},
      {"the instance, one window: window 3", kInstance, nullptr, OneWindow, 3, R(320, 0, 320, 240), true},
      {"the instance, a larger page", kInstance, nullptr, LargerPage, 1, R(400, 300, 400, 300), false},
  };
  for (const Case& c : cases) {
    Check(c);
  }
}

}  // namespace
