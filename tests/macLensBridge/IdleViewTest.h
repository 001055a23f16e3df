#pragma once

#include <gtest/gtest.h>

#include "PageCallRecorder.h"
#include "PlayView.h"
#include "PluginProperty.h"

// A fresh idle view against the stand-in engine; its play is stopped at the end.
class IdleViewTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_engine.started()); }
  void TearDown() override { m_view->stop(); }

  EngineSession m_engine;
  appkit::Ref<PlayView> m_view = appkit::makeRef<PlayView>(0, *CPluginProperty().GetColorProperty());
};
