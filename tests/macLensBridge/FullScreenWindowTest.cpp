/*
 * Exercises the full-screen window that borrows views: they go in with addPlayViews, are laid out
 * in cells on the main screen, and come back with removePlayViews or at plug-in shutdown. While
 * borrowed, a view's layer() is a cell of the window and its play layer sits in that cell. Showing
 * and hiding also switch the application's presentation options and bring them back. Frames count
 * y from the bottom, and grids fill row by row from the top left.
 */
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
#include "FullScreenWindowFixture.h"
#include "base/GridFrames.h"

namespace {

// Turns whole-number cells into the Frame type for the shared grid helper, which takes this
// function as its cell maker.
Frame Cell(int x, int y, int width, int height) { return R(x, y, width, height); }
std::vector<Frame> Grid(int columns, int rows, int width, int height, int left = 0, int bottom = 0) {
  return grid_frames::Grid(Cell, columns, rows, width, height, left, bottom);
}
using grid_frames::Join;

// Cells have whole-point sizes and the spare is split in whole halves: 1921 / 3 gives 640 with 1
// left over, so no shift, while 1922 leaves 2 and shifts the grid right by 1. At a height of 1081
// the one spare point ends up below the cells, hence the bottom at 1.
TEST_F(FullScreenWindowTest, ArrangesTheViewsByTheirCountAndTheFisheyeMode) {
  struct Case {
    double width, height;
    int count, mode;
    std::vector<Frame> frames;  // none: not placed
  };
  // clang-format off
  const Case cases[] = {
      {1920, 1080, 1, 7, {R(0, 0, 1920, 1080)}},
      {1920, 1080, 4, 5, Grid(2, 2, 960, 540)},
      {1921, 1080, 9, 0, Grid(3, 3, 640, 360)},
      {1922, 1080, 9, 0, Grid(3, 3, 640, 360, 1)},
      // Twelve views: the 3 x 3 grid, the rest not placed.
      {1920, 1080, 12, 0, Join({Grid(3, 3, 640, 360), {std::nullopt, std::nullopt, std::nullopt}})},
      {1920, 1080, 6, 0, Join({{R(0, 360, 1280, 720)}, Grid(1, 2, 640, 360, 1280, 360), Grid(3, 1, 640, 360)})},
      {1920, 1080, 8, 0, Join({{R(0, 270, 1440, 810)}, Grid(1, 3, 480, 270, 1440, 270), Grid(4, 1, 480, 270)})},
      {1920, 1080, 2, 15, {R(0, 0, 960, 1080), R(960, 0, 960, 1080)}},
      {1920, 1080, 2, 18, {R(0, 0, 960, 1080), R(960, 0, 960, 1080)}},
      {1920, 1081, 2, 16, {R(0, 361, 1920, 720), R(0, 1, 1920, 360)}},
      // A mode of one window places the first view only.
      {1920, 1080, 2, 0, {R(0, 0, 1920, 1080), std::nullopt}},
      {1920, 1080, 3, 19, {R(0, 0, 960, 1080), R(960, 540, 960, 540), R(960, 0, 960, 540)}},
      {1920, 1080, 3, 4, {R(0, 540, 1920, 540), R(0, 0, 960, 540), R(960, 0, 960, 540)}},
      {1920, 1080, 5, 5, Join({Grid(2, 2, 960, 540), {std::nullopt}})},
      {1920, 1080, 7, 17, Join({Grid(3, 2, 640, 360, 0, 360), {R(0, 0, 1920, 360)}})},
      {1920, 1080, 2, -1, {std::nullopt, std::nullopt}},
      {1920, 1080, 7, 20, std::vector<Frame>(7)},
  };
  // clang-format on
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.count) + " views, mode " + std::to_string(c.mode) + ", " +
                             std::to_string(static_cast<int>(c.width)) + " wide";
    FullScreenWindow& window = Window(c.width, c.height);
    const auto views = MakeViews(c.count);
    ASSERT_TRUE(window.addPlayViews(views, c.mode, 0)) << what;
    for (int i = 0; i < c.count; ++i) {
      EXPECT_EQ(views[i]->layer()->superlayer(), window.layer()) << what << " view " << i;
      EXPECT_EQ(views[i]->curPlayLayer()->superlayer(), views[i]->layer()) << what << " view " << i;
      // A view without a place still joins the window, with an all-zero frame, so frames needs an
      // entry for each view, empty or not.
      EXPECT_EQ(views[i]->layer()->frame(), c.frames[i].value_or(appkit::Rect{})) << what << " view " << i;
    }
    // A window takes one set of views at a time, so the next case needs a fresh one, created at
    // its own screen size.
    FullScreenWindow::purgeSharedInstance();
  }
}

TEST_F(FullScreenWindowTest, HoldsOneSetOfViewsAndGivesEveryLayerBack) {
  FullScreenWindow& window = Window(640, 360);
  const auto views = MakeViews(2);
  // Taken before the views go in, because layer() then answers with the window's cell instead.
  appkit::Layer* ownCell = views[0]->layer();
  PlayLayer* playLayer = views[0]->curPlayLayer();
  EXPECT_FALSE(window.addPlayViews({}, 0, 0));
  ASSERT_TRUE(window.addPlayViews({views[0]}, 0, 0));
  EXPECT_FALSE(window.addPlayViews({views[1]}, 0, 0));
  EXPECT_EQ(views[1]->layer()->superlayer(), nullptr) << "the refused view keeps its own cell";
  EXPECT_EQ(window.playViews().size(), 1u);

  window.removePlayViews();
  EXPECT_EQ(views[0]->layer(), ownCell);
  EXPECT_EQ(playLayer->superlayer(), ownCell);
  EXPECT_EQ(ownCell->frame(), R(1, 2, 3, 4)) << "its frame re-applied";
  for (const auto& cell : window.layer()->sublayers()) {
    EXPECT_TRUE(cell->isHidden());
    for (const auto& kept : cell->sublayers()) {
      EXPECT_NE(kept.get(), playLayer) << "no cell keeps a view's layer";
    }
  }
  EXPECT_TRUE(window.addPlayViews({views[1]}, 0, 0)) << "free again";
}

TEST_F(FullScreenWindowTest, ShowsAboveTheMainMenuAndBringsThePresentationOptionsBack) {
  // Not zero, so that restoring the options differs from merely clearing them.
  appkit::Application::setPresentationOptions(4);
  FullScreenWindow& window = Window(640, 360);
  EXPECT_TRUE(window.isHidden());
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.level(), appkit::windowLevelForKey(appkit::kMainMenuWindowLevelKey) + 1);
  EXPECT_EQ(appkit::Application::presentationOptions(), 4u) << "creation changes nothing";

  window.setWindowHidden(false);
  EXPECT_TRUE(window.isKeyWindow());
  EXPECT_EQ(appkit::Application::presentationOptions(), 34u);
  // A second show must not save the full-screen options as the earlier ones, or hiding would bring
  // back 34 instead of 4.
  window.setWindowHidden(false);
  window.setWindowHidden(true);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(appkit::Window::keyWindow(), nullptr);
  EXPECT_EQ(appkit::Application::presentationOptions(), 4u);
  window.setWindowHidden(true);
  EXPECT_EQ(appkit::Application::presentationOptions(), 4u);
}

TEST_F(FullScreenWindowTest, HidesWhenTheUserSwitchesToAnotherApplication) {
  FullScreenWindow& window = Window(640, 360);
  const auto views = MakeViews(1);
  ASSERT_TRUE(window.addPlayViews(views, 0, 0));
  window.setWindowHidden(false);
  ASSERT_TRUE(window.isVisible());
  appkit::Application::deactivate();
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(window.isKeyWindow());
  window.removePlayViews();
}

TEST_F(FullScreenWindowTest, ANewScreenSizeIsTakenWhenShownAgain) {
  FullScreenWindow& window = Window(640, 360);
  const auto views = MakeViews(4);
  ASSERT_TRUE(window.addPlayViews(views, 0, 0));
  EXPECT_EQ(views[3]->layer()->frame(), R(320, 0, 320, 180));
  appkit::Screen::setMainScreenFrame(R(0, 0, 800, 600));
  EXPECT_EQ(views[3]->layer()->frame(), R(320, 0, 320, 180)) << "only when shown";
  window.setWindowHidden(false);
  EXPECT_EQ(window.frame(), R(0, 0, 800, 600));
  EXPECT_EQ(views[3]->layer()->frame(), R(400, 0, 400, 300));
  appkit::Screen::setMainScreenFrame(std::nullopt);
  // Hidden first, so that the next call is a real show, the point at which the screen is read.
  window.setWindowHidden(true);
  window.setWindowHidden(false);
  EXPECT_EQ(window.frame(), appkit::Rect{}) << "no screen: all zero";
  // Two one-point columns exceed a zero width by 2, so the grid starts at -1 and its second column
  // at 0; likewise the lower row lies at -1.
  EXPECT_EQ(views[3]->layer()->frame(), R(0, -1, 1, 1)) << "one-point cells, centred on the empty area";
}

TEST_F(FullScreenWindowTest, PluginShutdownReleasesTheWindowAndItsViews) {
  FakeBrowser browser;
  ASSERT_EQ(NP_Initialize(&browser.table()), NPERR_NO_ERROR);
  const auto views = MakeViews(1);
  FullScreenWindow& window = Window(640, 360);
  ASSERT_TRUE(window.addPlayViews(views, 0, 0));
  window.setWindowHidden(false);
  NP_Shutdown();
  // Asked through existingInstance, since sharedInstance would make a new window.
  EXPECT_EQ(FullScreenWindow::existingInstance(), nullptr);
  EXPECT_TRUE(appkit::Window::windows().empty());
  EXPECT_EQ(views[0]->curPlayLayer()->superlayer(), views[0]->layer());
  EXPECT_EQ(views[0]->layer()->superlayer(), nullptr) << "its own cell again";
  // Only the test's own reference is left; a higher count would mean that the window kept one.
  EXPECT_EQ(views[0]->retainCount(), 1u);
  EXPECT_EQ(appkit::Application::presentationOptions(), 0u);
}

TEST_F(FullScreenWindowTest, ProcessExitReleasesAWindowThatShowsViews) {
  // In this style the child process starts the test program anew and runs just this test, instead
  // of going on from a bare fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // std::exit skips the destructors of locals, so the views are still held and shown when static
  // objects are destroyed; a crash there would end the child without code 0 and fail the test.
  EXPECT_EXIT(
      {
        const auto views = MakeViews(2);
        FullScreenWindow& window = Window(640, 360);
        window.addPlayViews(views, 0, 0);
        window.setWindowHidden(false);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
