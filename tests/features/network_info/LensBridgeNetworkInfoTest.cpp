/*
 * Asks the bridge for network information by type and checks which requests reach the engine and
 * what comes back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LensBridge.h"
#include "MediaLinkTypes.h"
#include "PageCallRecorder.h"
#include "PluginError.h"
#include "LensBridgeInfoFixture.h"

// The engine's network information text.

namespace {

TEST_F(LensBridgeInfoTest, NetworkInformationIsType0Only) {
  ASSERT_EQ(MXSim_SetText("MX_GetNetworkInfo", "<NetworkInfo/>"), 0);
  // The refused types come first, while the engine's call list is still empty, so the check below
  // can require that no call was made at all.
  EXPECT_EQ(m_bridge.GetInfo(1), "");
  EXPECT_EQ(m_bridge.GetInfo(-1), "");
  EXPECT_TRUE(CallsOf("MX_GetNetworkInfo").empty()) << "other types ask no engine";
  EXPECT_EQ(m_bridge.GetInfo(0), "<NetworkInfo/>");
  EXPECT_EQ(GetPluginLastError(), kEarlierCode);
  ExpectTheWholeBufferAtMostAndNothingOnAFailure("MX_GetNetworkInfo", [&] { return m_bridge.GetInfo(0); });
}

}  // namespace
