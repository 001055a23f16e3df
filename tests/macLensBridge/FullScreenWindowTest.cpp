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

namespace {

using Frame = std::optional<appkit::Rect>;

appkit::Rect R(double x, double y, double width, double height) { return appkit::makeRect(x, y, width, height); }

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
      views.back()->Move(1, 2, 3, 4, true);
    }
    return views;
  }
  FullScreenWindow& Window(double width, double height) {
    appkit::Screen::setMainScreenFrame(R(0, 0, width, height));
    return *FullScreenWindow::sharedInstance();
  }

#if LB_FEATURE_CUSTOM_WINDOWS
  // The views in the custom layout of the windows on an 800 x 400 screen.
  FullScreenWindow& ShowCustom(CustomWindowList& list, const std::vector<appkit::Ref<PlayView>>& views,
                               const std::string& windows) {
    const std::string text =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><CustomWindowList>" + windows + "</CustomWindowList>";
    EXPECT_EQ(list.SetWindowListInfo(text.c_str()), 0);
    FullScreenWindow& window = Window(800, 400);
    EXPECT_TRUE(window.addCusWindowList(&list));
    EXPECT_TRUE(window.addPlayViews(views, -1, 1));
    return window;
  }
#endif

  CPluginProperty m_property;
};

TEST_F(FullScreenWindowTest, ArrangesTheViewsByTheirCountAndTheFisheyeMode) {
  struct Case {
    double width, height;
    int count, mode;
    std::vector<Frame> frames;  // none: not placed
  };
  const Case cases[] = {
      {1920, 1080, 1, 7, {R(0, 0, 1920, 1080)}},
      {1920, 1080, 4, 5, {R(0, 540, 960, 540), R(960, 540, 960, 540), R(0, 0, 960, 540), R(960, 0, 960, 540)}},
      {1921, 1080, 9, 0,
       {R(0, 720, 640, 360), R(640, 720, 640, 360), R(1280, 720, 640, 360), R(0, 360, 640, 360),
        R(640, 360, 640, 360), R(1280, 360, 640, 360), R(0, 0, 640, 360), R(640, 0, 640, 360),
        R(1280, 0, 640, 360)}},
      {1922, 1080, 9, 0,
       {R(1, 720, 640, 360), R(641, 720, 640, 360), R(1281, 720, 640, 360), R(1, 360, 640, 360),
        R(641, 360, 640, 360), R(1281, 360, 640, 360), R(1, 0, 640, 360), R(641, 0, 640, 360),
        R(1281, 0, 640, 360)}},
      // Twelve views: the 3 x 3 grid, the rest not placed.
      {1920, 1080, 12, 0,
       {R(0, 720, 640, 360), R(640, 720, 640, 360), R(1280, 720, 640, 360), R(0, 360, 640, 360),
        R(640, 360, 640, 360), R(1280, 360, 640, 360), R(0, 0, 640, 360), R(640, 0, 640, 360),
        R(1280, 0, 640, 360), std::nullopt, std::nullopt, std::nullopt}},
      {1920, 1080, 6, 0,
       {R(0, 360, 1280, 720), R(1280, 720, 640, 360), R(1280, 360, 640, 360), R(0, 0, 640, 360),
        R(640, 0, 640, 360), R(1280, 0, 640, 360)}},
      {1920, 1080, 8, 0,
       {R(0, 270, 1440, 810), R(1440, 810, 480, 270), R(1440, 540, 480, 270), R(1440, 270, 480, 270),
        R(0, 0, 480, 270), R(480, 0, 480, 270), R(960, 0, 480, 270), R(1440, 0, 480, 270)}},
      {1920, 1080, 2, 15, {R(0, 0, 960, 1080), R(960, 0, 960, 1080)}},
      {1920, 1080, 2, 18, {R(0, 0, 960, 1080), R(960, 0, 960, 1080)}},
      {1920, 1081, 2, 16, {R(0, 361, 1920, 720), R(0, 1, 1920, 360)}},
      // A mode of one window places the first view only.
      {1920, 1080, 2, 0, {R(0, 0, 1920, 1080), std::nullopt}},
      {1920, 1080, 3, 19, {R(0, 0, 960, 1080), R(960, 540, 960, 540), R(960, 0, 960, 540)}},
      {1920, 1080, 3, 4, {R(0, 540, 1920, 540), R(0, 0, 960, 540), R(960, 0, 960, 540)}},
      {1920, 1080, 5, 5,
       {R(0, 540, 960, 540), R(960, 540, 960, 540), R(0, 0, 960, 540), R(960, 0, 960, 540), std::nullopt}},
      {1920, 1080, 7, 17,
       {R(0, 720, 640, 360), R(640, 720, 640, 360), R(1280, 720, 640, 360), R(0, 360, 640, 360),
        R(640, 360, 640, 360), R(1280, 360, 640, 360), R(0, 0, 1920, 360)}},
      {1920, 1080, 2, -1, {std::nullopt, std::nullopt}},
      {1920, 1080, 7, 20, std::vector<Frame>(7)},
  };
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.count) + " views, mode " + std::to_string(c.mode) + ", " +
                             std::to_string(static_cast<int>(c.width)) + " wide";
    FullScreenWindow& window = Window(c.width, c.height);
    const auto views = MakeViews(c.count);
    ASSERT_TRUE(window.addPlayViews(views, c.mode, 0)) << what;
    for (int i = 0; i < c.count; ++i) {
      EXPECT_EQ(views[i]->layer()->superlayer(), window.layer()) << what << " view " << i;
      EXPECT_EQ(views[i]->curPlayLayer()->superlayer(), views[i]->layer()) << what << " view " << i;
      EXPECT_EQ(views[i]->layer()->frame(), c.frames[i].value_or(appkit::Rect{})) << what << " view " << i;
    }
    FullScreenWindow::purgeSharedInstance();
  }
}

#if LB_FEATURE_CUSTOM_WINDOWS
TEST_F(FullScreenWindowTest, CustomLayoutTakesTheListsFramesAndZIndexes) {
  CustomWindowList list;
  const auto views = MakeViews(3);
  FullScreenWindow& window = ShowCustom(list, views,
                                        "<CustomWindow><id>1</id><zIndex>0</zIndex><WHLength><width>0.5</width>"
                                        "<height>0.25</height></WHLength><StartPos><x>0.25</x><y>0.25</y></StartPos>"
                                        "</CustomWindow><CustomWindow><id>2</id><zIndex>7</zIndex></CustomWindow>");
  EXPECT_EQ(views[0]->layer()->frame(), R(200, 200, 400, 100));
  EXPECT_EQ(views[0]->layer()->zPosition(), 100.0) << "z index 0";
  EXPECT_EQ(views[1]->layer()->frame(), R(0, 0, 0, 0)) << "no position or size";
  EXPECT_EQ(views[1]->layer()->zPosition(), 7.0);
  EXPECT_EQ(views[2]->layer()->frame(), R(0, 0, 0, 0)) << "no window 3: the list's defaults";
  EXPECT_EQ(views[2]->layer()->zPosition(), 1.0);
  EXPECT_FALSE(window.addCusWindowList(&list)) << "refused while views are held";
}

TEST_F(FullScreenWindowTest, MovesAMovableCustomWindowByTheViewsDelta) {
  CustomWindowList list;
  const auto views = MakeViews(2);
  FullScreenWindow& window = ShowCustom(list, views,
                                        "<CustomWindow><id>1</id><EditType>1</EditType><WHLength><width>0.5</width>"
                                        "<height>0.5</height></WHLength><StartPos><x>0</x><y>0</y></StartPos>"
                                        "</CustomWindow><CustomWindow><id>2</id><WHLength><width>0.5</width>"
                                        "<height>0.5</height></WHLength><StartPos><x>0</x><y>0</y></StartPos>"
                                        "</CustomWindow>");
  for (const auto& view : views) view->setDragDelta({80, -100});
  window.updateCustomWindowPos(0);
  window.updateCustomWindowPos(1);
  window.updateCustomWindowPos(2);
  window.updateCustomWindowPos(-1);
  EXPECT_EQ(views[0]->layer()->frame(), R(80, 100, 400, 200)) << "moved by 0.1 and -0.25";
  EXPECT_EQ(views[1]->layer()->frame(), R(0, 200, 400, 200)) << "a fixed window stays";
}
#endif

TEST_F(FullScreenWindowTest, HoldsOneSetOfViewsAndGivesEveryLayerBack) {
  FullScreenWindow& window = Window(640, 360);
  const auto views = MakeViews(2);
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
  appkit::Application::setPresentationOptions(4);
  FullScreenWindow& window = Window(640, 360);
  EXPECT_TRUE(window.isHidden());
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.level(), appkit::windowLevelForKey(appkit::kMainMenuWindowLevelKey) + 1);
  EXPECT_EQ(appkit::Application::presentationOptions(), 4u) << "creation changes nothing";

  window.setWindowHidden(false);
  EXPECT_TRUE(window.isKeyWindow());
  EXPECT_EQ(appkit::Application::presentationOptions(), 34u);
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
  window.setWindowHidden(true);
  window.setWindowHidden(false);
  EXPECT_EQ(window.frame(), appkit::Rect{}) << "no screen: all zero";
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
  EXPECT_EQ(FullScreenWindow::existingInstance(), nullptr);
  EXPECT_TRUE(appkit::Window::windows().empty());
  EXPECT_EQ(views[0]->curPlayLayer()->superlayer(), views[0]->layer());
  EXPECT_EQ(views[0]->layer()->superlayer(), nullptr) << "its own cell again";
  EXPECT_EQ(views[0]->retainCount(), 1u);
  EXPECT_EQ(appkit::Application::presentationOptions(), 0u);
}

TEST_F(FullScreenWindowTest, ProcessExitReleasesAWindowThatShowsViews) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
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
