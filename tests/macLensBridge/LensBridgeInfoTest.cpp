/*
 * Checks two calls that pass through to the engine: the import error text, read at most up to its
 * buffer's end, and the secret key, whose engine result is handed back.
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

namespace {

TEST_F(LensBridgeInfoTest, TheImportErrorTextFillsItsWholeBufferAtMostAndNothingOnAFailure) {
  ExpectTheWholeBufferAtMostAndNothingOnAFailure("MX_GetIpcImportErrorInfo",
                                                 [&] { return m_bridge.GetIpcImportErrorInfo(); });
}

TEST_F(LensBridgeInfoTest, TheSecretKeyGoesToTheEngineWithItsResult) {
  EXPECT_EQ(m_bridge.SetSecretKey(1, "key"), 0);
  EXPECT_EQ(CallsOf("MX_SetSecretKey"), (std::vector<std::string>{"MX_SetSecretKey(1, ***)"}));
  // A result other than 0 comes back unchanged, and the engine's code becomes the last error.
  ASSERT_EQ(MXSim_SetNextResult("MX_SetSecretKey", 3, kEngineError), 0);
  EXPECT_EQ(m_bridge.SetSecretKey(0, "k"), 3) << "the engine's result";
  EXPECT_EQ(GetPluginLastError(), kEngineError);
}

}  // namespace
