/*
 * Pins the generic edition's engine table slot by slot and then calls through it into the
 * simulated engine. The simulator can be told what a function returns next, and it records the
 * calls it receives, so the tests see both what the wrapper returns and what reached the engine.
 * Each test starts the engine itself, clears the recorded calls where it reads them, and zeroes
 * the plug-in's error code where it checks that.
 */
#include <gtest/gtest.h>

#include <string>

#include "EngineTableTest.h"

// The generic edition's engine table: 56 slots, two of them empty, and its forms of the play, the
// PTZ conversion, the upgrade, the voice talk and the IVS switch that never reaches the engine.

namespace {

// Engine function of each slot in slot order; nullptr for an empty slot.
constexpr const char* kGenericSlots[] = {
    "MX_InitLib",
    "MX_FiniLib",
    "MX_Play",
    "MX_Stop",
    nullptr,
    "MX_Pause",
    "MX_FEC_Play",
    "MX_FEC_UpDateParam",
    "MX_FEC_GetParam",
    "MX_FEC_TestScan",
    "MX_FEC_PTZ2Window",
    "MX_Resume",
    "MX_Fast",
    "MX_Slow",
    "MX_FrameForward",
    "MX_ChangeRange",
    "MX_RefreshPlay",
    "MX_StartSave",
    "MX_SwitchFile",
    "MX_StopSave",
    "MX_JPEGCapture",
    "MX_BMPCapture",
    "MX_OpenSound",
    "MX_CloseSound",
    "MX_GetVolume",
    "MX_SetVolume",
    "MX_FECRigisterDrawFun",
    "MX_RigisterDrawFun",
    "MX_SetDisplayBuf",
    "MX_GetPlayedTime",
    "MX_GetOSDTime",
    "MX_GetRecordFileSize",
    "MX_StartDownload",
    "MX_StopDownload",
    "MX_GetDownloadStatus",
    "MX_SetMessageHandler",
    "MX_StartUpgrade",
    "MX_StopUpgrade",
    "MX_UpgradeStatus",
    "MX_GetLastError",
    "MX_ExportDeviceLog",
    "MX_ExportDeviceConfig",
    "MX_ImportDeviceConfig",
    "MX_StartVoiceTalk",
    "MX_StopVoiceTalk",
    "MX_Upload",
    "MX_Download",
    "MX_SetDisplayCallBack",
    "MX_SetDisplayRegion",
    "MX_GetPictureSize",
    "MX_ReversePlay",
    "MX_Encrypt",
    "MX_GetNetworkInfo",
    "MX_GetIpcImportErrorInfo",
    nullptr,
    "MX_SetSecretKey",
};

constexpr const char* kStream = "sim://pattern?fps=30&w=320&h=240";

class MediaLinkTableTest : public EngineTableTest {
 protected:
  static int Play() { return CMediaLinkDso::Play(kStream, "user:secret", 0, nullptr, "", "", 0); }
  // The oldest call recorded since the log was last cleared, or an empty string if there is none.
  // Clear the log after InitLib, or that call may come first.
  static std::string FirstCall() {
    char entry[512] = {};
    return MXSim_GetCall(0, entry, sizeof entry) > 0 ? entry : "";
  }
};

}  // namespace

// Positions count from 0, so the two nullptr entries are slots 4 and 54. The numbers are checked
// besides the names because an empty slot has no name to show that it has moved.
TEST_F(MediaLinkTableTest, TableHasItsSlotsInOrder) {
  ExpectSlots(kGenericSlots);
  EXPECT_EQ(static_cast<int>(MediaLinkSlot::ResetPlayWnd), 4);
  EXPECT_EQ(static_cast<int>(MediaLinkSlot::FEC_PTZ2Window), 10);
  EXPECT_EQ(static_cast<int>(MediaLinkSlot::StartUpgrade), 36);
  EXPECT_EQ(static_cast<int>(MediaLinkSlot::StartVoiceTalk), 43);
  EXPECT_EQ(static_cast<int>(MediaLinkSlot::EnableIVS), 54);
}

TEST_F(MediaLinkTableTest, PlayAfterAFailedEngineStartFailsWith600) {
  // Makes the next engine start return -1 with the engine error 17.
  MXSim_SetNextResult("MX_InitLib", -1, 17);
  ASSERT_EQ(CMediaLinkDso::InitLib(LB_MEDIALINK_DIR), -1);
  SetPluginLastError(0);
  EXPECT_EQ(Play(), -1);
  // The failed play reports the plug-in's own code for a function that is not available, not the
  // engine's 17.
  EXPECT_EQ(LastErrorCode(), PLUGIN_ERROR_NO_ENGINE_FUNCTION);
}

TEST_F(MediaLinkTableTest, PlayTakesSevenArgumentsAndNoWindow) {
  ASSERT_EQ(CMediaLinkDso::InitLib(LB_MEDIALINK_DIR), 0);
  MXSim_ClearCalls();
  const int play = Play();
  ASSERT_GE(play, 0);
  // The recorded text shows all seven arguments in order, with the login masked as ***.
  EXPECT_EQ(FirstCall(), std::string("MX_Play(\"") + kStream + "\", ***, 0, NULL, \"\", \"\", 0)");
  EXPECT_EQ(CMediaLinkDso::Stop(play), 0);
}

TEST_F(MediaLinkTableTest, IvsSwitchFailsWith600OnARunningEngine) {
  // The engine is started successfully first, so the failure below comes from the empty slot and
  // not from a table that was never filled.
  ASSERT_EQ(CMediaLinkDso::InitLib(LB_MEDIALINK_DIR), 0);
  SetPluginLastError(0);
  MXSim_ClearCalls();
  EXPECT_EQ(CMediaLinkDso::EnableIVS(0, 1), -1);
  EXPECT_EQ(LastErrorCode(), PLUGIN_ERROR_NO_ENGINE_FUNCTION);
  EXPECT_EQ(FirstCall(), "") << "no engine function is called";
}

TEST_F(MediaLinkTableTest, UpgradeOfFourTextsCopiesTheEnginesErrorOnlyForMinusOne) {
  ASSERT_EQ(CMediaLinkDso::InitLib(LB_MEDIALINK_DIR), 0);
  // Other results are passed through without asking for an error: -1 leaves the engine's 4711 as
  // the last error, while 3 is returned as it is and the code stays 0.
  const struct {
    int engineResult;
    unsigned codeAfter;
  } cases[] = {{-1, 4711u}, {3, 0u}};
  for (const auto& c : cases) {
    // Zeroed for each row; otherwise the 4711 from the first row would still be there in the
    // second.
    SetPluginLastError(0);
    MXSim_ClearCalls();
    ASSERT_EQ(MXSim_SetNextResult("MX_StartUpgrade", c.engineResult, 4711), 0);
    EXPECT_EQ(CMediaLinkDso::StartUpgrade("sim://device", "user:secret", "", "/tmp/image.bin"), c.engineResult);
    EXPECT_EQ(LastErrorCode(), c.codeAfter) << c.engineResult;
    EXPECT_EQ(FirstCall(), "MX_StartUpgrade(\"sim://device\", ***, \"\", \"/tmp/image.bin\")");
  }
}
