/*
 * Checks that the last error code is a single value that stays until the next write, whichever
 * thread makes it.
 */
#include "PluginError.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

TEST(PluginError, KeepsLastCodeUntilOverwritten) {
  SetPluginLastError(PLUGIN_ERROR_BAD_ARGUMENT);
  EXPECT_EQ(GetPluginLastError(), 5);
  EXPECT_EQ(GetPluginLastError(), 5) << "reading must not clear the code";
  ConvertMediaLinkError(0x80000010u);
  // The getter's result is signed, so a code above 0x7FFFFFFF comes back negative and needs the
  // cast to compare equal.
  EXPECT_EQ(static_cast<unsigned int>(GetPluginLastError()), 0x80000010u)
      << "engine codes pass through unchanged, even above the signed range";
  SetPluginLastError(PLUGIN_ERROR_NO_SPACE);
  EXPECT_EQ(GetPluginLastError(), 602);
}

TEST(PluginError, WritersOnSeveralThreadsLeaveOneOfTheirCodes) {
  std::vector<std::thread> writers;
  for (unsigned int code : {600u, 602u, 603u, 604u}) {
    writers.emplace_back([code] {
      for (int i = 0; i < 1000; ++i) {
        SetPluginLastError(code);
      }
    });
  }
  for (auto& writer : writers) {
    writer.join();
  }
  // Read after the joins, when no writer can still change it.
  int last = GetPluginLastError();
  EXPECT_TRUE(last == 600 || last == 602 || last == 603 || last == 604) << last;
}
