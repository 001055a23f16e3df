/*
 * Drives a plug-in instance through the NPAPI entry points against a fake browser and checks how
 * its 64 views are laid out, selected and torn down. An instance is created with its page
 * arguments, and the first window it is given makes the views, so a view can be looked up only
 * after that. Calls the plug-in makes to the page pass through the browser table's geturl entry
 * into one shared list, which the tests clear just before the step they measure.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dictionary.h"
#include "FakeBrowser.h"
#include "LensBridge.h"
#include "NotificationCenter.h"
#include "Number.h"
#include "PlayView.h"
#include "PluginDelegate.h"
#include "PluginManager_mac.h"
#include "RunLoop.h"
#include "npfunctions.h"
#include "npp_gate.h"

namespace {

constexpr unsigned kViews = 64;

// File-wide because the browser table takes a plain function pointer, which cannot carry the
// fixture.
std::vector<std::string> g_pageCalls;

NPError RecordPageCall(NPP, const char* url, const char* target) {
  g_pageCalls.push_back(std::string(url) + " -> " + target);
  return NPERR_NO_ERROR;
}

// The recorded form of a selection report: the script, then the target that RecordPageCall
// appends. The doubled escapes leave a backslash before each quote of the XML header in the URL
// itself.
std::string SelectedWindowCall(int window) {
  return "javascript:GetSelectWndInfo('<?xml version=\\\"1.0\\\" encoding=\\\"utf-8\\\"?><RealPlayInfo><SelectWnd>" +
         std::to_string(window) +
         "</SelectWnd><ChannelNumber>-1</ChannelNumber><RealPlaying>0</RealPlaying><Recording>0</Recording>"
         "</RealPlayInfo>') -> _self";
}

// One embedded plug-in in a browser that records its page calls.
class LensBridgeLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_pageCalls.clear();
    // The recorder has to be in the table before NP_Initialize receives it.
    m_browser.table().geturl = &RecordPageCall;
    ASSERT_EQ(NP_Initialize(&m_browser.table()), NPERR_NO_ERROR);
  }
  void TearDown() override {
    // Some tests have destroyed the instance by now, so this may be a second call and its result
    // is not checked.
    NPP_Destroy(&m_npp, nullptr);
    NP_Shutdown();
  }

  void New(const char* wndtype) {
    const char* names[] = {"wndtype"};
    const char* values[] = {wndtype};
    ASSERT_EQ(NPP_New(const_cast<char*>("application/x-test"), &m_npp, NP_EMBED, 1, const_cast<char**>(names),
                      const_cast<char**>(values), nullptr),
              NPERR_NO_ERROR);
  }
  void SetWindow(uint32_t width, uint32_t height) {
    NPWindow window{};
    window.width = width;
    window.height = height;
    ASSERT_EQ(NPP_SetWindow(&m_npp, &window), NPERR_NO_ERROR);
  }
  CLensBridge& Instance() { return *static_cast<CLensBridge*>(m_npp.pdata); }
  // Needs a window first and an index below 64, since GetPlayView gives null otherwise and this
  // dereferences it.
  PlayView& View(unsigned index) { return *Instance().GetPlayView(index); }

  // Which views are shown, selected, and where.
  void ExpectGrid(int n, int cellWidth, int cellHeight, int offsetX, int offsetY, const std::string& what) {
    for (unsigned index = 0; index < kViews; ++index) {
      PlayView& view = View(index);
      const int row = static_cast<int>(index) / n;
      const int column = static_cast<int>(index) % n;
      // Views from n * n on fall outside the grid; only their being hidden is checked, not their
      // frame or selection.
      if (row >= n) {
        EXPECT_TRUE(view.hidden()) << what << " view " << index;
        continue;
      }
      EXPECT_FALSE(view.hidden()) << what << " view " << index;
      EXPECT_EQ(view.layer()->frame(), appkit::makeRect(column * cellWidth + offsetX,
                                                        (n - 1 - row) * cellHeight + offsetY, cellWidth, cellHeight))
          << what << " view " << index;
      EXPECT_EQ(view.selected(), index == 0) << what << " view " << index;
    }
  }

  FakeBrowser m_browser;
  NPP_t m_npp{};
};

TEST_F(LensBridgeLayoutTest, TheGridCentresEqualCellsWithWindowZeroAtTheTopLeft) {
  struct Case {
    unsigned width, height;
    int n;
    int cellWidth, cellHeight, offsetX, offsetY;
  };
  // A cell is the area divided by n, rounded down but at least 1, and the offset is half of what
  // is left. For 800 x 600 and n 7, cells are 114 x 85, leaving 2 and 5, so the offsets are 1 and
  // 2. For 5 x 5 and n 8 the cell is raised to 1, leaving 5 - 8 = -3, which halves towards zero to
  // -1.
  const Case cases[] = {
      {800, 600, 1, 800, 600, 0, 0},
      {800, 600, 2, 400, 300, 0, 0},
      {800, 600, 3, 266, 200, 1, 0},
      {800, 600, 4, 200, 150, 0, 0},
      {800, 600, 5, 160, 120, 0, 0},
      {800, 600, 6, 133, 100, 1, 0},
      {800, 600, 7, 114, 85, 1, 2},
      {800, 600, 8, 100, 75, 0, 0},
      {1000, 600, 3, 333, 200, 0, 0},
      {100, 100, 8, 12, 12, 2, 2},
      {103, 50, 8, 12, 6, 3, 1},
      {641, 479, 2, 320, 239, 0, 0},
      {7, 3, 1, 7, 3, 0, 0},
      {5, 5, 8, 1, 1, -1, -1},
      {0, 0, 1, 1, 1, 0, 0},
      {0, 0, 5, 1, 1, -2, -2},
      // An area beyond the int range: cells clamp, nothing overflows.
      {4294967295u, 4294967295u, 1, 2147483647, 2147483647, 1073741824, 1073741824},
  };
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height) + " n " + std::to_string(c.n);
    New(std::to_string(c.n).c_str());
    // Drops whatever creation reported, so the comparison below sees the calls of this layout
    // alone.
    g_pageCalls.clear();
    SetWindow(c.width, c.height);
    EXPECT_EQ(Instance().GetWindowNumType(), static_cast<unsigned>(c.n)) << what;
    EXPECT_EQ(Instance().GetWindowNum(), static_cast<unsigned>(c.n * c.n)) << what;
    ExpectGrid(c.n, c.cellWidth, c.cellHeight, c.offsetX, c.offsetY, what);
    // The camera edition selects window 0 after the layout; the recorder edition leaves the selection.
    EXPECT_EQ(g_pageCalls, EditionConfig::kLayoutSelectsFirstWindow ? std::vector<std::string>{SelectedWindowCall(0)}
                                                                    : std::vector<std::string>{})
        << what;
    // Each case builds a new instance in the same m_npp, so the old one has to go first.
    NPP_Destroy(&m_npp, nullptr);
  }
}

TEST_F(LensBridgeLayoutTest, AWindowTypeOutsideTheGridLeavesTheFirstLayoutAlone) {
  struct Case {
    const char* wndtype;
    unsigned windowNum;
  };
  // A side of 9 would mean 81 windows, but the count stops at the 64 views that exist.
  const Case cases[] = {{"0", 0}, {"9", 64}, {"-1", 64}, {"100000", 64}};
  for (const Case& c : cases) {
    New(c.wndtype);
    g_pageCalls.clear();
    SetWindow(640, 480);
    EXPECT_EQ(Instance().GetWindowNum(), c.windowNum) << "never more than the views, wndtype " << c.wndtype;
    for (unsigned index = 0; index < kViews; ++index) {
      // With no layout done, the views keep an empty frame and stay unhidden, and view 0 is
      // selected without a report to the page.
      EXPECT_EQ(View(index).layer()->frame(), appkit::Rect{}) << c.wndtype << " view " << index;
      EXPECT_FALSE(View(index).hidden()) << c.wndtype << " view " << index;
      EXPECT_EQ(View(index).selected(), index == 0) << c.wndtype << " view " << index;
    }
    EXPECT_TRUE(g_pageCalls.empty()) << c.wndtype;
    // The window size was kept although the layout was refused: 640 x 480 in a 2 x 2 grid gives
    // 320 x 240 cells, and view 3 is the bottom right one at (320, 0).
    Instance().ArrangeWindow(2);
    EXPECT_EQ(View(3).layer()->frame(), appkit::makeRect(320, 0, 320, 240)) << "the page can still arrange them";
    NPP_Destroy(&m_npp, nullptr);
  }
}

TEST_F(LensBridgeLayoutTest, ViewsComeWithTheFirstWindowAndFollowItsSize) {
  New("2");
  NPP_SetWindow(&m_npp, nullptr);
  EXPECT_EQ(Instance().GetPlayView(0), nullptr) << "a null window creates nothing";

  SetWindow(200, 100);
  appkit::Layer* root = Instance().GetPluginLayer();
  ASSERT_EQ(root->sublayers().size(), kViews);
  // Kept to show that the resize below reuses the same object and does not build a second set.
  PlayView* first = Instance().GetPlayView(0);
  for (unsigned index = 0; index < kViews; ++index) {
    EXPECT_EQ(View(index).index(), static_cast<int>(index));
    EXPECT_EQ(root->sublayers()[index].get(), View(index).layer()) << "later views above earlier ones";
  }
  EXPECT_EQ(Instance().GetPlayView(kViews), nullptr);

  SetWindow(400, 300);
  EXPECT_EQ(Instance().GetPlayView(0), first) << "one set of views for the instance's life";
  EXPECT_EQ(root->sublayers().size(), kViews);
  ExpectGrid(2, 200, 150, 0, 0, "resized");
}

TEST_F(LensBridgeLayoutTest, ViewsTakeTheInstancesPlayModeAndColours) {
  const char* names[] = {"playmode", "colors"};
  // Colours are six hex digits, red first.
  const char* values[] = {"motiondetect", "sub-border:102030;sub-background:405060"};
  ASSERT_EQ(NPP_New(const_cast<char*>("application/x-test"), &m_npp, NP_EMBED, 2, const_cast<char**>(names),
                    const_cast<char**>(values), nullptr),
            NPERR_NO_ERROR);
  SetWindow(100, 100);
  PlayView& view = View(7);
  EXPECT_EQ(view.playModeType(), 1u);
  EXPECT_EQ(view.pluginPointer(), &Instance());
  EXPECT_NE(view.pluginDelegate(), nullptr);
  // The same colour 405060 is held here with its bytes reversed, red lowest, while the layer below
  // takes red as the fraction 0x40 / 255.
  EXPECT_EQ(view.curPlayLayer()->backgroundColorVal(), 0x605040u);
  EXPECT_DOUBLE_EQ(view.layer()->backgroundColor()->red(), 0x40 / 255.0);
}

TEST_F(LensBridgeLayoutTest, SelectingAWindowSelectsItAloneAndTellsThePage) {
  New("3");
  SetWindow(300, 300);
  // The layout may itself have reported window 0, depending on the edition.
  g_pageCalls.clear();
  Instance().WindowSelected(5);
  for (unsigned index = 0; index < kViews; ++index) {
    EXPECT_EQ(View(index).selected(), index == 5) << "view " << index;
  }
  EXPECT_EQ(Instance().GetSelectedWndIndex(), 5);
  EXPECT_EQ(g_pageCalls, std::vector<std::string>{SelectedWindowCall(5)});

  g_pageCalls.clear();
  // 64 is one past the last view, and 0 and 9 lie outside the grid sizes 1 to 8. All three calls
  // must leave the selection, the grid and the page untouched.
  Instance().WindowSelected(64);
  Instance().ArrangeWindow(0);
  Instance().ArrangeWindow(9);
  EXPECT_TRUE(g_pageCalls.empty());
  EXPECT_TRUE(View(5).selected());
  EXPECT_EQ(Instance().GetWindowNumType(), 3u);
}

// The camera edition selects window 0 after a layout; the recorder edition keeps the selection, even
// on a window the layout hides, and tells the page nothing.
TEST_F(LensBridgeLayoutTest, ALayoutSelectsWindowZeroWhereTheEditionDoesSo) {
  New("3");
  SetWindow(300, 300);
  Instance().WindowSelected(5);
  g_pageCalls.clear();
  // Shrinking from 9 windows to 4 hides view 5, the one that was selected.
  Instance().ArrangeWindow(2);
  const unsigned selected = EditionConfig::kLayoutSelectsFirstWindow ? 0 : 5;
  for (unsigned index = 0; index < kViews; ++index) {
    EXPECT_EQ(View(index).selected(), index == selected) << "view " << index;
  }
  EXPECT_TRUE(View(5).hidden());
  EXPECT_EQ(g_pageCalls, EditionConfig::kLayoutSelectsFirstWindow ? std::vector<std::string>{SelectedWindowCall(0)}
                                                                  : std::vector<std::string>{});
}

TEST_F(LensBridgeLayoutTest, AViewThatAsksToBeSelectedIsSelected) {
  New("2");
  SetWindow(200, 200);
  g_pageCalls.clear();
  // This reference keeps the view alive past NPP_Destroy, so the same sender can post again
  // afterwards.
  const appkit::Ref<PlayView> view(&View(2));
  // Posts the selection request directly, with the view as sender and its index in the dictionary,
  // so no mouse input is needed.
  const auto askToBeSelected = [&view] {
    appkit::NotificationCenter::defaultCenter().post(
        PluginDelegate::kSelectView, view.get(),
        appkit::Dictionary::create({{PluginDelegate::kViewIndex, appkit::Number::withUnsignedInt(2)}}));
  };
  askToBeSelected();
  EXPECT_TRUE(view->selected());
  EXPECT_FALSE(View(0).selected());
  EXPECT_EQ(g_pageCalls, std::vector<std::string>{SelectedWindowCall(2)});

  ASSERT_EQ(NPP_Destroy(&m_npp, nullptr), NPERR_NO_ERROR);
  askToBeSelected();
  // The one entry is the report from the first request; the second adds nothing.
  EXPECT_EQ(g_pageCalls.size(), 1u) << "no observer outlives the instance";
}

// -1 is both the handle of an idle view and the answer for no match. Searching for -1 once the
// views exist matches all 64, and a handle that is not unique counts as not found.
TEST_F(LensBridgeLayoutTest, AWindowHandleIsFoundOnlyWhenOneViewHasIt) {
  New("1");
  EXPECT_EQ(Instance().FindPlayViewIndexByPlayID(-1), -1) << "no views yet";
  SetWindow(100, 100);
  EXPECT_EQ(Instance().FindPlayViewIndexByPlayID(-1), -1) << "every idle view has -1";
  EXPECT_EQ(Instance().FindPlayViewIndexByPlayID(0), -1);
}

TEST_F(LensBridgeLayoutTest, DestroyingTheInstanceTakesItsViewsOffTheRootLayer) {
  New("2");
  SetWindow(100, 100);
  appkit::Layer* root = nullptr;
  // Hands out the root layer with a reference the caller owns, which is why it can still be read
  // after the instance is gone.
  ASSERT_EQ(NPP_GetValue(&m_npp, NPPVpluginCoreAnimationLayer, &root), NPERR_NO_ERROR);
  ASSERT_EQ(root->sublayers().size(), kViews);
  ASSERT_EQ(NPP_Destroy(&m_npp, nullptr), NPERR_NO_ERROR);
  EXPECT_TRUE(root->sublayers().empty()) << "the browser's layer outlives the views";
  // Gives back the reference obtained from NPP_GetValue.
  root->release();
}

// An instance deleted without a shutdown leaves no repaint tick or notification that reaches it.
TEST_F(LensBridgeLayoutTest, AnInstanceDeletedWithoutShutdownIsReachedByNothing) {
  New("2");
  SetWindow(100, 100);
  const appkit::Ref<PlayView> view(&View(2));
  g_pageCalls.clear();
  g_PluginManager.DestroyPluginInstance(m_npp.pdata);
  // Keeps the NPP_Destroy in TearDown from being handed the deleted instance.
  m_npp.pdata = nullptr;
  appkit::RunLoop::main().setClockMode(appkit::ClockMode::Virtual);
  // Gives a leftover repaint tick time to fire. The main loop is shared by the process, so its
  // clock goes back to real time straight after.
  appkit::RunLoop::main().runFor(0.2);
  appkit::RunLoop::main().setClockMode(appkit::ClockMode::Real);
  appkit::NotificationCenter::defaultCenter().post(
      PluginDelegate::kSelectView, view.get(),
      appkit::Dictionary::create({{PluginDelegate::kViewIndex, appkit::Number::withUnsignedInt(2)}}));
  EXPECT_TRUE(g_pageCalls.empty());
}

}  // namespace
