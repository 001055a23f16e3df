/*
 * Gives the play tests a fresh view on a started engine and a last-error code of 4242, so a test
 * can tell whether a call changed the code.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "MediaLinkSim.h"
#include "PageCallRecorder.h"
#include "PlayView.h"
#include "PluginError.h"
#include "PluginProperty.h"

constexpr unsigned kEarlierCode = 4242;
constexpr unsigned kEngineError = 4711;
constexpr const char* kStream = "sim://pattern?w=160&h=120";

inline std::string Handle(int play) { return std::to_string(play); }

// A fresh idle view against the stand-in engine, the last-error code set before each case.
class PlayViewPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_engine.started());
    SetPluginLastError(kEarlierCode);
  }
  // Stopping an idle view succeeds too, so tests may end their play themselves.
  void TearDown() override { m_view->stop(); }

  int Play(const char* url = kStream) { return m_view->playWithURL(url, "user:secret", 0, "", "", -1); }

  EngineSession m_engine;
  // Declared after the engine session, so the view is destroyed first.
  appkit::Ref<PlayView> m_view = appkit::makeRef<PlayView>(0, *CPluginProperty().GetColorProperty());
};
