/*
 * Follows shapes from their XML text into the views and back out, as text or as page events when a
 * mouse click picks them. A view event reaches OnSubWndEvent with a window index, and the instance
 * turns it into a script call carrying the shape's id and type. Methods that take a window check
 * its index, while those without one work on window 0 and need the views to exist. Each test calls
 * Show first, except the one about missing views.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LensBridge.h"
#include "PageCallRecorder.h"
#include "PlayView.h"
#include "PluginError.h"
#include "ShowViews.h"

// The instance's snap methods and the page events of a shape picked with the mouse.

namespace {

constexpr unsigned kEarlierCode = 4242;
// Has to stay above the two texts built from it, since namespace-scope objects in one file are
// initialized from top to bottom.
const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
const std::string kLineText = kDeclaration +
                              "<SnapLineList><SnapLine><id>7</id><LineTypeEx>3</LineTypeEx><LineSelected>true"
                              "</LineSelected><StartPos><x>0.1</x><y>0.5</y></StartPos><EndPos><x>0.4</x><y>0.5"
                              "</y></EndPos></SnapLine></SnapLineList>";
const std::string kPolygonText = kDeclaration +
                                 "<SnapPolygonList><SnapPolygon><id>9</id><polygonType>1</polygonType><isClosed>"
                                 "true</isClosed><pointList><point><x>0.1</x>"
                                 "<y>0.1</y></point><point><x>0.3</x><y>0.1</y></point><point><x>0.2</x><y>0.3</y>"
                                 "</point></pointList></SnapPolygon></SnapPolygonList>";

class LensBridgeSnapTest : public ::testing::Test {
 protected:
  void SetUp() override { SetPluginLastError(kEarlierCode); }
  void TearDown() override { m_bridge.Shutdown(); }
  // Returns the page calls since the previous call and moves the mark forward, so each is seen
  // once.
  std::vector<std::string> NewCalls() {
    const std::vector<std::string> urls = m_page.urlsOf(&m_npp);
    std::vector<std::string> calls(urls.begin() + static_cast<long>(m_skip), urls.end());
    m_skip = urls.size();
    return calls;
  }
  void Show() {
    ShowViews(m_bridge);
    // Drops the calls that showing the views caused, so that tests start from an empty list.
    NewCalls();
  }

  PageCallRecorder m_page;
  NPP_t m_npp{};
  CLensBridge m_bridge{&m_npp};
  size_t m_skip = 0;
};

TEST_F(LensBridgeSnapTest, PickedShapesReachThePageWithTheirIdAndType) {
  Show();
  // With no shape selected the id is 0 and the type follows from the event: -1 for 17, 1 for 18
  // and 0 for 19.
  m_bridge.OnSubWndEvent(17, 0);
  m_bridge.OnSubWndEvent(18, 0);
  m_bridge.OnSubWndEvent(19, 0);
  EXPECT_EQ(NewCalls(), (std::vector<std::string>{"javascript:PluginEventHandler(67, 0, -1)",
                                                  "javascript:PluginEventHandler(68, 0, 1)",
                                                  "javascript:PluginEventHandler(68, 0, 0)"}))
      << "nothing selected: default records of the kind";
  ASSERT_EQ(m_bridge.SetSnapLineInfo(kLineText.c_str()), 0);
  ASSERT_EQ(m_bridge.SetSnapPolygonInfo(kPolygonText.c_str()), 0);
  ASSERT_EQ(m_bridge.SetPlayModeType(6), 0);
  ASSERT_EQ(m_bridge.SetSnapDrawMode(0, 3), 0);
  // Window 0 fills the 640 x 480 area: the line at y 240, the triangle's inside at (128, 72).
  PlayView& view = *m_bridge.GetPlayView(0);
  // Shape coordinates are fractions of the view with y counted from the top, mouse points have y
  // counted from the bottom. The first point is 160/640 = 0.25 across, between the line's ends at
  // 0.1 and 0.4. The second is 128/640 = 0.2 across and (480 - 408)/480 = 0.15 down, inside the
  // triangle.
  for (appkit::Point point : {appkit::Point{160, 240}, appkit::Point{128, 408}}) {
    view.mouseDown(0, 1, point);
    view.mouseUp(0, 1, point);
  }
  std::vector<std::string> picks;
  for (const std::string& call : NewCalls()) {
    // Keeps only the event calls, so any other script call a click causes does not disturb the
    // comparison.
    if (call.rfind("javascript:PluginEventHandler(", 0) == 0) {
      picks.push_back(call);
    }
  }
  EXPECT_EQ(picks, (std::vector<std::string>{"javascript:PluginEventHandler(67, 7, 3)",
                                             "javascript:PluginEventHandler(68, 9, 1)"}));
  EXPECT_EQ(GetPluginLastError(), static_cast<int>(kEarlierCode));

  // A window that does not exist gives an error code and, as checked after the loop, no page call
  // at all.
  for (unsigned event : {17u, 18u, 19u}) {
    SetPluginLastError(kEarlierCode);
    m_bridge.OnSubWndEvent(event, 64);
    EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT) << event;
  }
  EXPECT_TRUE(NewCalls().empty());
}

TEST_F(LensBridgeSnapTest, WindowMethodsCheckTheIndexAndWindowZeroMethodsTheirText) {
  Show();
  const struct {
    const char* name;
    // A plain function pointer, to which lambdas without captures convert. It gives methods with
    // different parameters one shape, so a single loop can try the bad indexes on all rows.
    int (*call)(CLensBridge&, int);
  } windowCalls[] = {
      {"SetSnapDrawMode", [](CLensBridge& b, int w) { return b.SetSnapDrawMode(w, 3); }},
      {"EnablePDC", [](CLensBridge& b, int w) { return b.EnablePDC(w, 1); }},
      {"SetPlaybackDrawType", [](CLensBridge& b, int w) { return b.SetPlaybackDrawType(w, 2); }},
      {"ClearDrawLineInfo", [](CLensBridge& b, int w) { return b.ClearDrawLineInfo(w); }},
      {"SetSnapPointInfo", [](CLensBridge& b, int w) { return b.SetSnapPointInfo(w, ""); }},
      {"ClearSnapInfo", [](CLensBridge& b, int w) { return b.ClearSnapInfo(w, 4); }},
      {"ClearTargetPolygon", [](CLensBridge& b, int w) { return b.ClearTargetPolygon(w, ""); }},
  };
  for (const auto& row : windowCalls) {
    for (int window : {64, -1}) {
      SetPluginLastError(kEarlierCode);
      EXPECT_EQ(row.call(m_bridge, window), -1) << row.name << window;
      EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT) << row.name << window;
    }
  }
  // Methods that return text answer a bad index with a null pointer in place of -1.
  EXPECT_EQ(m_bridge.GetDrawLineInfo(64), nullptr);
  EXPECT_EQ(m_bridge.GetSnapPointInfo(-1), nullptr);
  // The draw mode can be set on an idle window, whereas the playback draw type below is refused
  // there.
  EXPECT_EQ(m_bridge.SetSnapDrawMode(2, 3), 0);
  EXPECT_EQ(m_bridge.GetPlayView(2)->snapDrawMode(), 3);
  EXPECT_EQ(m_bridge.SetPlaybackDrawType(2, 4), -1) << "an idle window";

  // The cast gives both list elements the type const char*; a bare nullptr would leave the loop's
  // element type undeducible.
  for (const char* empty : {static_cast<const char*>(nullptr), ""}) {
    SetPluginLastError(kEarlierCode);
    EXPECT_EQ(m_bridge.SetSnapLineInfo(empty), -1);
    EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT);
    SetPluginLastError(kEarlierCode);
    EXPECT_EQ(m_bridge.SetSnapPolygonInfo(empty), -1);
    EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT);
  }
  ASSERT_EQ(m_bridge.SetSnapLineInfo(kLineText.c_str()), 0);
  EXPECT_NE(std::string(m_bridge.GetSnapLineInfo()).find("<id>7</id>"), std::string::npos);
  // A view without lines answers with an empty list element, not with null or empty text. This
  // also shows that the text set above did not spread to window 1.
  EXPECT_EQ(std::string(m_bridge.GetPlayView(1)->GetSnapLineInfo()), kDeclaration + "<SnapLineList/>")
      << "window 0 only";
  // Kind 2 covers the lines: the list that held id 7 is empty afterwards.
  EXPECT_EQ(m_bridge.ClearSnapInfo(0, 2), 0);
  EXPECT_EQ(std::string(m_bridge.GetSnapLineInfo()), kDeclaration + "<SnapLineList/>");
}

TEST_F(LensBridgeSnapTest, WindowZeroMethodsNeedTheViews) {
  // Show is not called here, so there is no window 0. The polygon text below is a valid one, which
  // leaves the missing view as the reason for the refusal.
  EXPECT_EQ(m_bridge.GetSnapLineInfo(), nullptr);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT);
  SetPluginLastError(kEarlierCode);
  EXPECT_EQ(m_bridge.SetSnapPolygonInfo(kPolygonText.c_str()), -1);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT);
}

}  // namespace
