/*
 * Sets up a bridge whose four windows play simulated streams on a small screen, and gives tests
 * helpers that build input events and pass them straight to the application object. The screen
 * frame and the full-screen window are shared by the whole process, so each test has to put them
 * back when it ends.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "Application.h"
#include "FullScreenWindow.h"
#include "LensBridge.h"
#include "PageCallRecorder.h"
#include "PlayView.h"
#include "Screen.h"
#include "ShowViews.h"

// An instance of a 2 x 2 grid in a 640 x 480 area in the normal play mode, its four windows playing,
// on a 640 x 360 screen; and the window server's events that reach the full-screen monitors.

inline appkit::Rect R(double x, double y, double width, double height) { return appkit::makeRect(x, y, width, height); }

// The defaults suit mouse moves; clicks add a count and a button, and keys go through PressKey.
inline void SendWindowEvent(appkit::EventType type, appkit::Point location, int clicks = 0, int button = 0,
                            std::uint16_t keyCode = 0) {
  appkit::Event event;
  event.type = type;
  event.locationInWindow = location;
  event.clickCount = clicks;
  event.buttonNumber = button;
  event.keyCode = keyCode;
  appkit::Application::sendEvent(event);
}

inline void PressKey(std::uint16_t keyCode) { SendWindowEvent(appkit::EventType::KeyDown, {}, 0, 0, keyCode); }

class PlayingGridFullScreenTest : public ::testing::Test {
 protected:
  static constexpr const char* kStream = "sim://pattern?w=160&h=120";
  static constexpr std::uint16_t kEscape = 53;

  void SetUp() override {
    ASSERT_TRUE(m_engine.started());
    appkit::Screen::setMainScreenFrame(R(0, 0, 640, 360));
    m_bridge->SetWindowNumType(2);
    ShowViews(*m_bridge, 640, 480);
    m_bridge->SetPlayModeType(0);
    for (int i = 0; i < 4; ++i) ASSERT_EQ(m_bridge->Play(kStream, "admin:secret", i, "", ""), 0);
  }
  // The bridge goes first, while the full-screen window still exists; then the shared window and
  // the screen override are dropped so that the next test starts afresh. The check allows for a
  // test that has already released the bridge.
  void TearDown() override {
    if (m_bridge) m_bridge->Shutdown();
    m_bridge.reset();
    FullScreenWindow::purgeSharedInstance();
    appkit::Screen::setMainScreenFrame(std::nullopt);
  }
  PlayView& View(unsigned index) { return *m_bridge->GetPlayView(index); }
  FullScreenWindow& Window() { return *FullScreenWindow::sharedInstance(); }

  // The recorder, the engine and the browser record come before the bridge, so they are destroyed
  // after it.
  PageCallRecorder m_page;
  EngineSession m_engine;
  NPP_t m_npp{};
  std::unique_ptr<CLensBridge> m_bridge = std::make_unique<CLensBridge>(&m_npp);
};
