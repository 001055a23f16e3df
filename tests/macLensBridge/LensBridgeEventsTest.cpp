#include "EditionConfig.h"
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LensBridge.h"
#include "MediaLinkSim.h"
#include "PageCallRecorder.h"
#include "PlayView.h"
#include "PluginError.h"
#include "ShowViews.h"
#include "LensBridgeEventsFixture.h"

namespace {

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
  EXPECT_TRUE(NewCalls().empty());
}

TEST_F(LensBridgeEventsTest, ZoomReportReachesThePageWhenTheViewHasOne) {
  m_bridge.Send3dZoomInfo(2);
  EXPECT_TRUE(NewCalls().empty()) << "no report yet";

  m_bridge.GetPlayView(2)->setSz3dZoomInfo("<Set3DZoom><x>10%</x></Set3DZoom>");
  m_bridge.Send3dZoomInfo(2);
  m_bridge.Send3dZoomInfo(64);
  EXPECT_EQ(NewCalls(), std::vector<std::string>{"javascript:ZoomInfoCallback('<Set3DZoom><x>10%25</x></Set3DZoom>')"});
}

TEST_F(LensBridgeInputTest, ViewTextsReachThePageForAWindowOnly) {
  m_bridge.MouseEvent(6, 2, 0);
  m_bridge.MouseEvent(6, 64, 0);
  m_bridge.SendZeroChanEnlargeInfo(3);
  m_bridge.SendZeroChanEnlargeInfo(64);
  EXPECT_EQ(NewCalls(),
            (std::vector<std::string>{
                "javascript:MouseEvent('" + kDeclaration +
                    "<MouseEvent><WndIndex>2</WndIndex><EventType>6</EventType><Position><x>0.000000</x>"
                    "<y>0.000000</y><delta>0</delta></Position></MouseEvent>')",
                "javascript:SetZeroChanEnlarge('" + kDeclaration +
                    "<ZeroChanInfo><BeState>0</BeState><MCP_x>0</MCP_x><MCP_y>0</MCP_y></ZeroChanInfo>')"}));
  EXPECT_EQ(GetPluginLastError(), kEarlierCode);
}

TEST_F(LensBridgeInputTest, TheEscapeKeyReachesThePageAsAKeyTextWhereKeysGoThere) {
  const std::string escape =
      "javascript:MouseEvent('" + kDeclaration + "<KeyBoardEvent><keyCode>27</keyCode></KeyBoardEvent>')";
  struct Case {
    NPCocoaEventType type;
    uint16_t code;
    bool reported;
  };
#if LB_FEATURE_PAGE_KEYS
  const Case cases[] = {
    {NPCocoaEventKeyDown, 53, true},
    {NPCocoaEventKeyDown, 27, true},
#else
  // Offered to the views, which take no key.
  const Case cases[] = {{NPCocoaEventKeyDown, 53, false},
                        {NPCocoaEventKeyDown, 27, false},
#endif
    {NPCocoaEventKeyDown, 36, false},
    {NPCocoaEventKeyUp, 53, false},
    {NPCocoaEventFlagsChanged, 53, false}
  };
  for (const Case& c : cases) {
    Key(c.type, c.code);
    EXPECT_EQ(NewCalls(), c.reported ? std::vector<std::string>{escape} : std::vector<std::string>{})
        << "type " << c.type << " key " << c.code;
  }
}

TEST_F(LensBridgeInputTest, AClickSelectsTheWindowUnderThePointerAndTellsThePageNoMouse) {
  if (EditionConfig::kPageMouseEvents) GTEST_SKIP() << "the page hears the mouse";
  Send(NPCocoaEventMouseDown, 480, 360);
  Send(NPCocoaEventMouseUp, 480, 360);
  Send(NPCocoaEventMouseMoved, 480, 360, 0);
  Send(NPCocoaEventMouseDragged, 480, 360, 0);
  const std::vector<std::string> calls = NewCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_TRUE(StartsWith(calls[0], "javascript:GetSelectWndInfo(")) << calls[0];
  EXPECT_EQ(m_bridge.GetSelectedWndIndex(), 3);
}

TEST_F(LensBridgeInputTest, AClickSelectsTheWindowUnderThePointerAfterTellingThePageTheMouse) {
  if (!EditionConfig::kPageMouseEvents) GTEST_SKIP() << "the page hears no mouse";
  Send(NPCocoaEventMouseDown, 480, 360);
  Send(NPCocoaEventMouseUp, 480, 360);
  const std::vector<std::string> calls = NewCalls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_NE(calls[0].find("<WndIndex>3</WndIndex><EventType>1</EventType><Position><x>0.500000</x>"
                          "<y>0.500000</y>"),
            std::string::npos)
      << calls[0];
  EXPECT_TRUE(StartsWith(calls[1], "javascript:GetSelectWndInfo(")) << calls[1];
  EXPECT_NE(calls[1].find("<SelectWnd>3</SelectWnd>"), std::string::npos) << calls[1];
  EXPECT_NE(calls[2].find("<EventType>3</EventType>"), std::string::npos) << calls[2];
  EXPECT_EQ(m_bridge.GetSelectedWndIndex(), 3);

  // Entering, leaving and the wheel reach the view and tell the page nothing.
  Send(NPCocoaEventMouseEntered, 480, 360, 0);
  Send(NPCocoaEventMouseExited, 480, 360, 0);
  Send(NPCocoaEventScrollWheel, 480, 360, 0);
  EXPECT_TRUE(NewCalls().empty());
}

TEST_F(LensBridgeInputTest, ZoomAndAnalysisSwitchesNeedAWindowIndex) {
  for (int window : {64, -1}) {
    SetPluginLastError(kEarlierCode);
    EXPECT_EQ(m_bridge.EnableZoom(window, 0), -1) << window;
    EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT) << window;
    SetPluginLastError(kEarlierCode);
    m_bridge.DisableZoom(window);
    EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT) << window;
#if LB_FEATURE_IVS_KINDS
    SetPluginLastError(kEarlierCode);
    EXPECT_EQ(m_bridge.EnableIVS(window, 1, true), -1) << window;
    EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT) << window;
#endif
  }
  SetPluginLastError(kEarlierCode);
  EXPECT_EQ(m_bridge.EnableZoom(3, 0), -1) << "an idle window";
#if LB_FEATURE_IVS_KINDS
  EXPECT_EQ(m_bridge.EnableIVS(3, 1, true), -1);
#endif
  EXPECT_EQ(GetPluginLastError(), kEarlierCode);
}

TEST_F(LensBridgeInputTest, EachWindowsReportsReachThePageOnceUntilThatWindowDisablesZoom) {
  ASSERT_EQ(m_bridge.Play(kStream, "user:secret", 1, "", ""), 0);
  ASSERT_EQ(m_bridge.Play(kStream, "user:secret", 2, "", ""), 0);
  EXPECT_EQ(m_bridge.EnableZoom(1, 1), 0);
  EXPECT_EQ(m_bridge.EnableZoom(1, 1), -1) << "on already";
  EXPECT_EQ(m_bridge.EnableZoom(2, 1), 0);
  Report(View(1));
  Report(View(2));
  const std::string reported = "javascript:ZoomInfoCallback('<Set3DZoom/>')";
  EXPECT_EQ(NewCalls(), (std::vector<std::string>{reported, reported}));

  m_bridge.DisableZoom(1);
  EXPECT_FALSE(View(1).zoomEnable());
  Report(View(1));
  EXPECT_TRUE(NewCalls().empty()) << "window 1 is no longer heard";
  Report(View(2));
  EXPECT_EQ(NewCalls(), std::vector<std::string>{reported}) << "window 2 still is";
}

TEST_F(LensBridgeInputTest, APageFunctionMayStopThePlayOrEndZoomInsideTheEvent) {
  ASSERT_EQ(m_bridge.Play("sim://pattern?w=1920&h=1080", "user:secret", 1, "", ""), 0);
  const int play = View(1).GetPlayID();

  // The page stops the play at the press (told of the mouse, or of the selection where the page
  // hears no mouse): the drag and the release zoom nothing.
  char const* const kPressCall =
      EditionConfig::kPageMouseEvents ? "javascript:MouseEvent(" : "javascript:GetSelectWndInfo(";
  ASSERT_EQ(m_bridge.EnableZoom(1, 0), 0);
  m_page.onCall([this, kPressCall] {
    if (StartsWith(m_page.calls().back().url, kPressCall)) m_bridge.Stop(1);
  });
  DragInWindowOne();
  EXPECT_FALSE(View(1).isPlaying());
  EXPECT_FALSE(View(1).zoomEnable());
  MXSim_PlayInfo info{};
  EXPECT_EQ(MXSim_GetPlayInfo(play, &info), -1) << "the play is gone";

  // The page ends zoom when the 3D report arrives; the release finishes without it.
  m_page.onCall(nullptr);
  ASSERT_EQ(m_bridge.Play(kStream, "user:secret", 1, "", ""), 0);
  ASSERT_EQ(m_bridge.EnableZoom(1, 1), 0);
  m_page.onCall([this] {
    if (StartsWith(m_page.calls().back().url, "javascript:ZoomInfoCallback(")) m_bridge.DisableZoom(1);
  });
  NewCalls();
  DragInWindowOne();
  const std::vector<std::string> calls = NewCalls();
  ASSERT_FALSE(calls.empty());
  EXPECT_TRUE(StartsWith(calls.back(), "javascript:ZoomInfoCallback(")) << calls.back();
  EXPECT_FALSE(View(1).zoomEnable());
  EXPECT_EQ(m_bridge.EnableZoom(1, 1), 0) << "the manager was switched off";
  if (EditionConfig::kPageMouseEvents) {
    // The page switches to the region mode at the press: the view selects nothing.
    m_page.onCall([this] {
      if (StartsWith(m_page.calls().back().url, "javascript:MouseEvent(")) m_bridge.SetPlayModeType(1);
    });
    Send(NPCocoaEventMouseDown, 160, 360);
    const std::vector<std::string> press = NewCalls();
    ASSERT_EQ(press.size(), 1u);
    EXPECT_TRUE(StartsWith(press[0], "javascript:MouseEvent(")) << press[0];
  }
  m_page.onCall(nullptr);
}

}  // namespace

namespace {

// Snap shapes: the page events of a shape picked with the mouse and the instance's snap methods.

TEST_F(LensBridgeEventsTest, WindowMethodsCheckTheIndexAndWindowZeroMethodsTheirText) {
  const struct {
    const char* name;
    int (*call)(CLensBridge&, int);
  } windowCalls[] = {
    {"SetSnapDrawMode", [](CLensBridge& b, int w) { return b.SetSnapDrawMode(w, 3); }},
#if LB_FEATURE_PEOPLE_COUNTING
    {"EnablePDC", [](CLensBridge& b, int w) { return b.EnablePDC(w, 1); }},
#endif
#if LB_FEATURE_SEARCH_LINES
    {"SetPlaybackDrawType", [](CLensBridge& b, int w) { return b.SetPlaybackDrawType(w, 2); }},
    {"ClearDrawLineInfo", [](CLensBridge& b, int w) { return b.ClearDrawLineInfo(w); }},
#endif
#if LB_FEATURE_SNAP_POINTS
    {"SetSnapPointInfo", [](CLensBridge& b, int w) { return b.SetSnapPointInfo(w, ""); }},
#endif
    {"ClearSnapInfo", [](CLensBridge& b, int w) { return b.ClearSnapInfo(w, 4); }},
#if LB_FEATURE_NEWER_SNAP
    {"ClearTargetPolygon", [](CLensBridge& b, int w) { return b.ClearTargetPolygon(w, ""); }},
#endif
  };
  for (const auto& row : windowCalls) {
    for (int window : {64, -1}) {
      SetPluginLastError(kEarlierCode);
      EXPECT_EQ(row.call(m_bridge, window), -1) << row.name << window;
      EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT) << row.name << window;
    }
  }
#if LB_FEATURE_NEWER_SNAP
  EXPECT_EQ(m_bridge.SetSnapDrawMode(2, 3), 0);
  EXPECT_EQ(m_bridge.GetPlayView(2)->snapDrawMode(), 3);
#endif
#if LB_FEATURE_SEARCH_LINES
  EXPECT_EQ(m_bridge.GetDrawLineInfo(64), nullptr);
  EXPECT_EQ(m_bridge.SetPlaybackDrawType(2, 4), -1) << "an idle window";
#endif
#if LB_FEATURE_SNAP_POINTS
  EXPECT_EQ(m_bridge.GetSnapPointInfo(-1), nullptr);
#endif

  for (const char* empty : {static_cast<const char*>(nullptr), ""}) {
    SetPluginLastError(kEarlierCode);
    EXPECT_EQ(m_bridge.SetSnapLineInfo(empty), -1);
    EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT);
    SetPluginLastError(kEarlierCode);
    EXPECT_EQ(m_bridge.SetSnapPolygonInfo(empty), -1);
    EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT);
  }
  ASSERT_EQ(m_bridge.SetSnapLineInfo(kSnapLineText.c_str()), 0);
  EXPECT_NE(std::string(m_bridge.GetSnapLineInfo()).find("<id>7</id>"), std::string::npos);
  EXPECT_EQ(std::string(m_bridge.GetPlayView(1)->GetSnapLineInfo()), kXmlDeclaration + "<SnapLineList/>")
      << "window 0 only";
  EXPECT_EQ(m_bridge.ClearSnapInfo(0, 2), 0);
  EXPECT_EQ(std::string(m_bridge.GetSnapLineInfo()), kXmlDeclaration + "<SnapLineList/>");
}

TEST(LensBridgeSnapTest, WindowZeroMethodsNeedTheViews) {
  NPP_t npp{};
  CLensBridge bridge(&npp);
  SetPluginLastError(kEarlierCode);
  EXPECT_EQ(bridge.GetSnapLineInfo(), nullptr);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT);
  SetPluginLastError(kEarlierCode);
  EXPECT_EQ(bridge.SetSnapPolygonInfo(kSnapPolygonText.c_str()), -1);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT);
  bridge.Shutdown();
}

}  // namespace
