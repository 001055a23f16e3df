#pragma once

#include <gtest/gtest.h>

#include "MediaLinkDso.h"
#include "MediaLinkSim.h"
#include "PluginError.h"

// The binding's engine table with the engine released and the last-error code cleared before and
// after each case.
class EngineTableTest : public ::testing::Test {
 protected:
  void SetUp() override { Release(); }
  void TearDown() override { Release(); }
  static void Release() {
    while (CMediaLinkDso::FiniLib() == 0) {
    }
    MXSim_Reset();
    SetPluginLastError(0);
  }
  static unsigned int LastErrorCode() { return static_cast<unsigned int>(GetPluginLastError()); }
};
