/*
 * Loads a custom window list from XML, shows views in the shared full-screen window and checks the
 * frames and z positions that result. The list gives positions and sizes as fractions of the
 * screen with y counted from the top, while layer frames count from the bottom. The list has to be
 * handed over before the views, since the window refuses one while it holds views.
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

// The custom layout of the full-screen window: the list's frames and z indexes, and the moves of a movable window.

namespace {

// The views in the custom layout of the windows on an 800 x 400 screen.
FullScreenWindow& ShowCustom(CustomWindowList& list, const std::vector<appkit::Ref<PlayView>>& views,
                             const std::string& windows) {
  // The caller passes only the CustomWindow elements; the XML header and the root element are
  // added here.
  const std::string text =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?><CustomWindowList>" + windows + "</CustomWindowList>";
  EXPECT_EQ(list.SetWindowListInfo(text.c_str()), 0);
  // Set before the views are added, because the expected frames are fractions of this size.
  appkit::Screen::setMainScreenFrame(R(0, 0, 800, 400));
  FullScreenWindow& window = *FullScreenWindow::sharedInstance();
  EXPECT_TRUE(window.addCusWindowList(&list));
  EXPECT_TRUE(window.addPlayViews(views, -1, 1));
  return window;
}

TEST_F(FullScreenWindowTest, CustomLayoutTakesTheListsFramesAndZIndexes) {
  CustomWindowList list;
  const auto views = MakeViews(3);
  FullScreenWindow& window = ShowCustom(list, views,
                                        "<CustomWindow><id>1</id><zIndex>0</zIndex><WHLength><width>0.5</width>"
                                        "<height>0.25</height></WHLength><StartPos><x>0.25</x><y>0.25</y></StartPos>"
                                        "</CustomWindow><CustomWindow><id>2</id><zIndex>7</zIndex></CustomWindow>");
  // Window 1 is 0.5 x 800 = 400 wide and 0.25 x 400 = 100 high. Its left edge is 0.25 x 800 = 200,
  // and its top is 100 below the screen's, which puts the bottom at 400 - 100 - 100 = 200.
  EXPECT_EQ(views[0]->layer()->frame(), R(200, 200, 400, 100));
  // A z index of 0 is turned into 100, whereas 7 below is used as it is.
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
  // Both views get the same delta, so only the EditType of 1 on the first window can make the
  // difference.
  for (const auto& view : views) view->setDragDelta({80, -100});
  window.updateCustomWindowPos(0);
  window.updateCustomWindowPos(1);
  // Indexes 2 and -1 are outside the two views and must change nothing.
  window.updateCustomWindowPos(2);
  window.updateCustomWindowPos(-1);
  // The delta is 80 / 800 = 0.1 across and -100 / 400 = -0.25 up, so the bottom edge goes from 200
  // to 100.
  EXPECT_EQ(views[0]->layer()->frame(), R(80, 100, 400, 200)) << "moved by 0.1 and -0.25";
  EXPECT_EQ(views[1]->layer()->frame(), R(0, 200, 400, 200)) << "a fixed window stays";
}

}  // namespace
