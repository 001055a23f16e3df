#pragma once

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

constexpr unsigned kEarlierCode = 4242;
constexpr const char* kStream = "sim://pattern?w=320&h=240";
const std::string kDeclaration = "<?xml version=\\\"1.0\\\" encoding=\\\"utf-8\\\"?>";

// An instance with its 64 views, the page calls of its first window left behind.
class LensBridgeEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ShowViews(m_bridge);
    m_skip = m_page.count();
    SetPluginLastError(kEarlierCode);
  }
  void TearDown() override { m_bridge.Shutdown(); }
  // The page calls since the last look.
  std::vector<std::string> NewCalls() { return m_page.newUrlsOf(&m_npp, m_skip); }

  PageCallRecorder m_page;
  NPP_t m_npp{};
  CLensBridge m_bridge{&m_npp};
  size_t m_skip = 0;
};

inline bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// The view input of the instance: a 2 x 2 grid in a 640 x 480 area in the normal mode, with the
// stand-in engine for plays.
class LensBridgeInputTest : public LensBridgeEventsTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_engine.started());
    LensBridgeEventsTest::SetUp();
    m_bridge.SetPlayModeType(0);
    m_bridge.ArrangeWindow(2);
    NewCalls();
  }
  // Browser points count from the top left of the plug-in area.
  void Send(NPCocoaEventType type, double x, double y, int clicks = 1) {
    NPCocoaEvent event{};
    event.type = type;
    event.data.mouse.pluginX = x;
    event.data.mouse.pluginY = y;
    event.data.mouse.clickCount = clicks;
    EXPECT_FALSE(m_bridge.HandleNPEvent(&event));
  }
  void Key(NPCocoaEventType type, uint16_t code) {
    NPCocoaEvent event{};
    event.type = type;
    event.data.key.keyCode = code;
    EXPECT_FALSE(m_bridge.HandleNPEvent(&event));
  }
  // A drag over window 1, the top right cell.
  void DragInWindowOne() {
    Send(NPCocoaEventMouseDown, 400, 60);
    Send(NPCocoaEventMouseDragged, 560, 180);
    Send(NPCocoaEventMouseUp, 560, 180);
  }
  PlayView& View(unsigned index) { return *m_bridge.GetPlayView(index); }
  // A 3D-positioning report of the view, as its zoom manager gives it.
  static void Report(PlayView& view) {
    _ZOOM_MSG_INFO message{};
    message.iMsgType = ZOOM_MSG_3D_TEXT;
    message.uMsgInfo.pszXml = "<Set3DZoom/>";
    PlayView::ZoomInfoCallback(&message, &view);
  }

  EngineSession m_engine;
};

const std::string kXmlDeclaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
const std::string kSnapLineText = kXmlDeclaration +
                                  "<SnapLineList><SnapLine><id>7</id><LineTypeEx>3</LineTypeEx><LineSelected>true"
                                  "</LineSelected><StartPos><x>0.1</x><y>0.5</y></StartPos><EndPos><x>0.4</x><y>0.5"
                                  "</y></EndPos></SnapLine></SnapLineList>";
const std::string kSnapPolygonText = kXmlDeclaration +
                                     "<SnapPolygonList><SnapPolygon><id>9</id><polygonType>1</polygonType><isClosed>"
                                     "true</isClosed><pointList><point><x>0.1</x>"
                                     "<y>0.1</y></point><point><x>0.3</x><y>0.1</y></point><point><x>0.2</x><y>0.3</y>"
                                     "</point></pointList></SnapPolygon></SnapPolygonList>";
