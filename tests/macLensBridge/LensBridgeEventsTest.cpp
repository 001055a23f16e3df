#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LensBridge.h"
#include "PageCallRecorder.h"
#include "PlayView.h"
#include "PluginError.h"
#include "ShowViews.h"

namespace {

constexpr unsigned kEarlierCode = 4242;

// An instance with its 64 views, the page calls of its first window left behind.
class LensBridgeEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ShowViews(m_bridge);
    m_skip = m_page.count();
    SetPluginLastError(kEarlierCode);
  }
  void TearDown() override { m_bridge.Shutdown(); }
  std::vector<std::string> NewCalls() {
    const std::vector<std::string> urls = m_page.urlsOf(&m_npp);
    return std::vector<std::string>(urls.begin() + static_cast<long>(m_skip), urls.end());
  }

  PageCallRecorder m_page;
  NPP_t m_npp{};
  CLensBridge m_bridge{&m_npp};
  size_t m_skip = 0;
};

TEST_F(LensBridgeEventsTest, EngineMessagesBecomeEventHandlerCalls) {
  m_bridge.ProcessMXCallBack(5, 2, 99);
  m_bridge.ProcessMXCallBack(3, -1, 0);
  EXPECT_EQ(NewCalls(), (std::vector<std::string>{"javascript:PluginEventHandler(5, 2, 0)",
                                                  "javascript:PluginEventHandler(3, -1, 0)"}));
}

TEST_F(LensBridgeEventsTest, CompletedSearchLineIsReportedForAWindowOnly) {
  m_bridge.OnSubWndEvent(21, 4);
  m_bridge.OnSubWndEvent(4, 4);
  EXPECT_EQ(NewCalls(), std::vector<std::string>{"javascript:PluginEventHandler(69, 0, 0)"});
  EXPECT_EQ(GetPluginLastError(), kEarlierCode);

  for (int window : {64, -1}) {
    SetPluginLastError(kEarlierCode);
    m_bridge.SendDrawLineMessage(window, 0);
    EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT) << window;
  }
  EXPECT_EQ(NewCalls().size(), 1u);
}

TEST_F(LensBridgeEventsTest, ZoomReportReachesThePageWhenTheViewHasOne) {
  m_bridge.Send3dZoomInfo(2);
  EXPECT_TRUE(NewCalls().empty()) << "no report yet";

  m_bridge.GetPlayView(2)->setSz3dZoomInfo("<Set3DZoom><x>10%</x></Set3DZoom>");
  m_bridge.Send3dZoomInfo(2);
  m_bridge.Send3dZoomInfo(64);
  EXPECT_EQ(NewCalls(), std::vector<std::string>{"javascript:ZoomInfoCallback('<Set3DZoom><x>10%25</x></Set3DZoom>')"});
}

}  // namespace
