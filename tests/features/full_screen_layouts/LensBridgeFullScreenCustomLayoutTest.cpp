/*
 * Sends a first layout, then a second one while a full screen is up, and leaves the checking of
 * the resulting window rectangles to the shared fixture. The rows differ in whether the instance
 * or window 0 alone fills the screen, and in whether the second layout is a grid or the same
 * custom window raised.
 */
#include <gtest/gtest.h>

#include "PageLayoutInFullScreen.h"

// Custom layouts sent while the instance's full screen or a window's own full screen shows windows.

namespace {

void SameGrid(CLensBridge& bridge) { bridge.ArrangeWindow(2); }
void CustomWindowAtTheRight(CLensBridge& bridge) {
  bridge.ArrangeCustomWindow(
      "<?xml version=\"1.0\" encoding=\"utf-8\"?><CustomWindowList><CustomWindow><id>1</id>"
      "<WHLength><width>0.5</width><height>0.5</height></WHLength><StartPos><x>0.5</x><y>0</y></StartPos>"
      "</CustomWindow></CustomWindowList>");
}
// The same window sent again, above the others.
void RaisedCustomWindow(CLensBridge& bridge) {
  // Only the zIndex of 7 differs from the first layout, so the rectangle stays the same and the
  // new order is what shows that this layout was applied.
  bridge.ArrangeCustomWindow(
      "<?xml version=\"1.0\" encoding=\"utf-8\"?><CustomWindowList><CustomWindow><id>1</id><zIndex>7</zIndex>"
      "<WHLength><width>0.5</width><height>0.5</height></WHLength><StartPos><x>0.5</x><y>0</y></StartPos>"
      "</CustomWindow></CustomWindowList>");
}

using LensBridgeFullScreenCustomLayoutTest = PageLayoutInFullScreenTest;

TEST_F(LensBridgeFullScreenCustomLayoutTest, ACustomLayoutWaitsForTheWindowToComeBack) {
  // Rectangles count y from the bottom. In a 640 x 480 area the custom window's x 0.5 gives 320,
  // and its y 0 at the top with height 240 gives 480 - 240 = 240.
  const Case cases[] = {
      {"the instance's custom window, a grid", kInstance, CustomWindowAtTheRight, SameGrid, 0, R(0, 240, 320, 240),
       false},
      {"the instance's custom window again", kInstance, CustomWindowAtTheRight, RaisedCustomWindow, 0,
       R(320, 240, 320, 240), false, 7.0},
      {"window 0 alone, its custom window again", 0, CustomWindowAtTheRight, RaisedCustomWindow, 0,
       R(320, 240, 320, 240), false, 7.0},
  };
  for (const Case& c : cases) {
    Check(c);
  }
}

}  // namespace
