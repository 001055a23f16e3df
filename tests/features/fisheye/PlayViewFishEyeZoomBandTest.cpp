/*
 * Puts a view through combinations of play mode, zoom switch and fisheye expand mode, and after
 * each one checks whether the pixels of the zoom band are there.
 */
#include "PlayView.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "Compositor.h"
#include "PlayViewDraw.h"
#include "PlayViewFishEye.h"
#include "PluginDelegate.h"
#include "TestPlayView.h"
#include "PlayViewFixture.h"

// The zoom band of a view's overlay function in the normal mode and in a fisheye view.

namespace {

TEST_F(DrawFunTest, TheZoomBandShowsInTheNormalModeAndInAFisheyeViewThatIsNotExpanded) {
  struct Case {
    unsigned mode;
    bool zoom;
    int expandMode;
    bool band;
  };
  // Mode 0 shows the band with expand mode -1, while mode 7 needs expand mode 0: -1 and 1 both
  // hide it. Switching zoom off hides it in either mode.
  const Case cases[] = {
      {0, true, -1, true}, {0, false, -1, false}, {1, true, -1, false}, {6, true, 0, false},
      {7, true, 0, true},  {7, true, -1, false},  {7, true, 1, false},  {7, false, 0, false},
  };
  for (const Case& c : cases) {
    m_view->setPlayModeType(c.mode);
    m_view->SetZoomEnable(c.zoom);
    m_view->fishEye()->SetExpandMode(c.expandMode);
    EXPECT_EQ(BandPixels() > 0, c.band) << "mode " << c.mode << " zoom " << c.zoom << " expand " << c.expandMode;
  }
}

}  // namespace
