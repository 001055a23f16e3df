#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LensBridge.h"
#include "MediaLinkTypes.h"
#include "PageCallRecorder.h"
#include "PluginError.h"

namespace {

constexpr unsigned kEarlierCode = 4242;
constexpr unsigned kEngineError = 4711;

class LensBridgeInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_engine.started());
    SetPluginLastError(kEarlierCode);
  }
  void TearDown() override {
    MXSim_SetText("MX_GetNetworkInfo", nullptr);
    MXSim_SetText("MX_GetIpcImportErrorInfo", nullptr);
  }
  static std::vector<std::string> CallsOf(const char* function) { return EngineSession::CallsOf(function); }
  // The text that `read` gets from the engine's `function`: a text longer than the buffer is cut at
  // its end, and a failure gives nothing with the engine's code.
  static void ExpectTheWholeBufferAtMostAndNothingOnAFailure(const char* function,
                                                             const std::function<std::string()>& read) {
    SCOPED_TRACE(function);
    const std::string full(MX_SHORT_TEXT_CAPACITY + 100, 'n');
    ASSERT_EQ(MXSim_SetText(function, full.c_str()), 0);
    EXPECT_EQ(read(), std::string(MX_SHORT_TEXT_CAPACITY, 'n')) << "1024 bytes without a zero";
    SetPluginLastError(kEarlierCode);
    ASSERT_EQ(MXSim_SetNextResult(function, -1, kEngineError), 0);
    EXPECT_EQ(read(), "");
    EXPECT_EQ(GetPluginLastError(), kEngineError);
  }

  PageCallRecorder m_page;
  EngineSession m_engine;
  NPP_t m_npp{};
  CLensBridge m_bridge{&m_npp};
};

#if LB_FEATURE_NETWORK_INFO
TEST_F(LensBridgeInfoTest, NetworkInformationIsType0Only) {
  ASSERT_EQ(MXSim_SetText("MX_GetNetworkInfo", "<NetworkInfo/>"), 0);
  EXPECT_EQ(m_bridge.GetInfo(1), "");
  EXPECT_EQ(m_bridge.GetInfo(-1), "");
  EXPECT_TRUE(CallsOf("MX_GetNetworkInfo").empty()) << "other types ask no engine";
  EXPECT_EQ(m_bridge.GetInfo(0), "<NetworkInfo/>");
  EXPECT_EQ(GetPluginLastError(), kEarlierCode);
  ExpectTheWholeBufferAtMostAndNothingOnAFailure("MX_GetNetworkInfo", [&] { return m_bridge.GetInfo(0); });
}
#endif

TEST_F(LensBridgeInfoTest, TheImportErrorTextFillsItsWholeBufferAtMostAndNothingOnAFailure) {
  ExpectTheWholeBufferAtMostAndNothingOnAFailure("MX_GetIpcImportErrorInfo",
                                                 [&] { return m_bridge.GetIpcImportErrorInfo(); });
}

TEST_F(LensBridgeInfoTest, TheSecretKeyGoesToTheEngineWithItsResult) {
  EXPECT_EQ(m_bridge.SetSecretKey(1, "key"), 0);
  EXPECT_EQ(CallsOf("MX_SetSecretKey"), (std::vector<std::string>{"MX_SetSecretKey(1, ***)"}));
  ASSERT_EQ(MXSim_SetNextResult("MX_SetSecretKey", 3, kEngineError), 0);
  EXPECT_EQ(m_bridge.SetSecretKey(0, "k"), 3) << "the engine's result";
  EXPECT_EQ(GetPluginLastError(), kEngineError);
}

#if LB_FEATURE_ENCRYPT
bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST_F(LensBridgeInfoTest, EncryptionUsesTheStoredTextAndFlagAndTheEnginesKey) {
  EXPECT_EQ(m_bridge.GetEncryptString(0), "") << "nothing stored yet";
  EXPECT_TRUE(CallsOf("MX_Encrypt").empty());

  EXPECT_EQ(m_bridge.SetSecretKey(1, "key"), 0);
  EXPECT_EQ(m_bridge.SetOriginalString("pass word", true, "unused"), 0);
  const std::string cipher = m_bridge.GetEncryptString(3);
  EXPECT_EQ(cipher.size(), 18u) << cipher;
  const std::vector<std::string> encrypts = CallsOf("MX_Encrypt");
  ASSERT_EQ(encrypts.size(), 1u);
  EXPECT_EQ(encrypts[0].rfind("MX_Encrypt(3, ***, ", 0), 0u) << "the original text is not logged";
  EXPECT_TRUE(EndsWith(encrypts[0], ", NULL, 1)")) << encrypts[0];
#if LB_FEATURE_DECRYPT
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
  SetPluginLastError(kEarlierCode);
  EXPECT_EQ(m_bridge.GetDecryptString(0, true, "not hex"), "");
  EXPECT_EQ(GetPluginLastError(), MX_SIM_BAD_ARGUMENT);
#endif
}
#endif

}  // namespace
