/*
 * Encrypts text through the bridge and, where built, decrypts it again. SetOriginalString stores
 * the text and a flag, and GetEncryptString later passes both to the engine, so it gives an empty
 * string while nothing is stored. The tests check the result, the logged engine call and the last
 * error.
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

// The engine's encryption of the page's original text (and its decryption, where the edition has it).

namespace {

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST_F(LensBridgeInfoTest, EncryptionUsesTheStoredTextAndFlagAndTheEnginesKey) {
  EXPECT_EQ(m_bridge.GetEncryptString(0), "") << "nothing stored yet";
  EXPECT_TRUE(CallsOf("MX_Encrypt").empty());

  EXPECT_EQ(m_bridge.SetSecretKey(1, "key"), 0);
  EXPECT_EQ(m_bridge.SetOriginalString("pass word", true, "unused"), 0);
  const std::string cipher = m_bridge.GetEncryptString(3);
  // Two hex digits for each of the 9 bytes of the text.
  EXPECT_EQ(cipher.size(), 18u) << cipher;
  const std::vector<std::string> encrypts = CallsOf("MX_Encrypt");
  ASSERT_EQ(encrypts.size(), 1u);
  EXPECT_EQ(encrypts[0].rfind("MX_Encrypt(3, ***, ", 0), 0u) << "the original text is not logged";
  // The 1 is the flag given to SetOriginalString. The NULL before it stands although SetSecretKey
  // has just stored a key.
  EXPECT_TRUE(EndsWith(encrypts[0], ", NULL, 1)")) << encrypts[0];
#if LB_FEATURE_DECRYPT
  // Passes false on purpose: the logged call below must still end in 1, the stored flag.
  EXPECT_EQ(m_bridge.GetDecryptString(3, false, cipher.c_str()), "pass word");
  const std::vector<std::string> decrypts = CallsOf("MX_Decrypt");
  ASSERT_EQ(decrypts.size(), 1u);
  EXPECT_TRUE(EndsWith(decrypts[0], ", NULL, 1)")) << "the stored flag, not the page's: " << decrypts[0];
#endif
  EXPECT_EQ(GetPluginLastError(), kEarlierCode);
}

TEST_F(LensBridgeInfoTest, TheBufferSizeGoesInAsTheCapacityAndAFailureGivesNothing) {
  // The engine writes two digits a byte: 511 bytes fit 1024 with the zero, 512 do not.
  ASSERT_EQ(m_bridge.SetOriginalString(std::string(511, 'a').c_str(), false, ""), 0);
  EXPECT_EQ(m_bridge.GetEncryptString(0).size(), 1022u);
  ASSERT_EQ(m_bridge.SetOriginalString(std::string(512, 'a').c_str(), false, ""), 0);
  EXPECT_EQ(m_bridge.GetEncryptString(0), "");
  EXPECT_EQ(GetPluginLastError(), MX_SIM_BUFFER_TOO_SMALL);

#if LB_FEATURE_DECRYPT
  // The failed encryption has left its own code, so it is reset to show that the next one comes
  // from the decryption.
  SetPluginLastError(kEarlierCode);
  EXPECT_EQ(m_bridge.GetDecryptString(0, true, "not hex"), "");
  EXPECT_EQ(GetPluginLastError(), MX_SIM_BAD_ARGUMENT);
#endif
}

}  // namespace
