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
  // The table holds exactly these slots in order, each naming its engine function (null: empty).
  template <int Count>
  static void ExpectSlots(const char* const (&slots)[Count]) {
    ASSERT_EQ(kMediaLinkSlotCount, Count);
    for (int slot = 0; slot < Count; ++slot) {
      if (slots[slot] == nullptr) {
        EXPECT_EQ(kMediaLinkFunctionNames[slot], nullptr) << slot;
      } else {
        EXPECT_STREQ(kMediaLinkFunctionNames[slot], slots[slot]) << slot;
      }
    }
  }
};
