/*
 * Compares the engine table with a list of expected names, then calls its typed forms with the
 * engine not started and with it running. A call through an empty slot has to fail with the
 * plugin's own error code, while a filled slot hands back the engine's result and error. The last
 * error is shared state, so tests reset it to 0 before a call whose error code they check for a
 * missing function.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "EngineTableTest.h"
#include "Layer.h"

// The recorder edition's engine table: 74 slots, three of them empty, and its forms of the play, the
// PTZ conversion and the voice talk.

namespace {

// Engine function of each slot in slot order; nullptr for an empty slot.
constexpr const char* kRecorderSlots[] = {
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
    "MX_RegAdditionFun",
    "MX_SetDisplayBuf",
    "MX_GetPlayedTime",
    "MX_GetOSDTime",
    "MX_GetRecordFileSize",
    "MX_StartDownload",
    "MX_StartDownloadEx",
    "MX_StopDownload",
    "MX_GetDownloadStatus",
    "MX_SetMessageHandler",
    "MX_StartUpgrade",
    "MX_StopUpgrade",
    "MX_UpgradeStatus",
    "MX_GetLastError",
    "MX_ExportDeviceLog",
    "MX_ExportReport",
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
    "MX_EnableIVS",
    nullptr,
    "MX_StartFishListener",
    "MX_StopFishListener",
    "MX_SetFishMsgCallBack",
    "MX_StartAlarmChan",
    "MX_StopAlarmChan",
    "MX_SetDVRMessageCallBack",
    "MX_SetSecretKey",
    "MX_SubmitHttpRequest",
    "MX_SendHttpSynRequest",
    "MX_StopHttpRequest",
    "MX_SetHttpRequestCallBack",
    nullptr,
    "MX_StartAsynUpload",
    "MX_StopAsynUpload",
    "MX_GetUploadErrorInfo",
};

// Gives the tests one fixed play request, so that they differ only in the engine's state and the
// layer passed in.
class MediaLinkTableTest : public EngineTableTest {
 protected:
  // Returns the play's number, 0 or more, or -1 when the play could not start.
  static int Play(appkit::Layer* window) {
    return CMediaLinkDso::Play("sim://pattern?fps=30&w=320&h=240", "user:secret", 0, window, "", "", 0, nullptr);
  }
};

}  // namespace

TEST_F(MediaLinkTableTest, TableHasItsSlotsInOrder) {
  ExpectSlots(kRecorderSlots);
  // The numbers tie the enum to the array: 4, 58 and 70 are the three empty places, and 10 and 46
  // are the PTZ conversion and the start of the voice talk.
  EXPECT_EQ(static_cast<int>(MediaLinkSlot::ResetPlayWnd), 4);
  EXPECT_EQ(static_cast<int>(MediaLinkSlot::FEC_PTZ2Window), 10);
  EXPECT_EQ(static_cast<int>(MediaLinkSlot::StartVoiceTalk), 46);
  EXPECT_EQ(static_cast<int>(MediaLinkSlot::RenderPrivateDataEx), 58);
  EXPECT_EQ(static_cast<int>(MediaLinkSlot::CheckAuth), 70);
}

TEST_F(MediaLinkTableTest, PlayAfterAFailedEngineStartFailsWith600) {
  // Makes the next MX_InitLib return -1 with error 17, so the table is left without usable
  // functions.
  MXSim_SetNextResult("MX_InitLib", -1, 17);
  ASSERT_EQ(CMediaLinkDso::InitLib(LB_MEDIALINK_DIR), -1);
  appkit::Ref<appkit::Layer> window = appkit::makeRef<appkit::Layer>();
  // Wipes whatever the failed start left behind; the code read afterwards can then only come from
  // Play.
  SetPluginLastError(0);
  EXPECT_EQ(Play(window.get()), -1);
  EXPECT_EQ(LastErrorCode(), PLUGIN_ERROR_NO_ENGINE_FUNCTION);
}

TEST_F(MediaLinkTableTest, FormsReachAPlayingEngine) {
  ASSERT_EQ(CMediaLinkDso::InitLib(LB_MEDIALINK_DIR), 0);
  appkit::Ref<appkit::Layer> window = appkit::makeRef<appkit::Layer>();
  // With the start's own calls removed, MX_Play is entry 0 of the log.
  MXSim_ClearCalls();
  const int play = Play(window.get());
  ASSERT_GE(play, 0);
  char entry[512] = {};
  ASSERT_GT(MXSim_GetCall(0, entry, sizeof entry), 0);
  // Searching with rfind from position 0 tests for a prefix. The credentials are logged as ***,
  // and the layer argument, which differs from run to run, lies between this prefix and the ending
  // checked next.
  EXPECT_EQ(std::string(entry).rfind("MX_Play(\"sim://pattern?fps=30&w=320&h=240\", ***, 0, ", 0), 0u) << entry;
  EXPECT_TRUE(std::string(entry).ends_with(", \"\", \"\", 0, NULL)")) << entry;

  SetPluginLastError(0);
  EXPECT_EQ(CMediaLinkDso::RenderPrivateDataEx(play, 16, 1, 1), -1);
  EXPECT_EQ(LastErrorCode(), PLUGIN_ERROR_NO_ENGINE_FUNCTION) << "the slot stays empty on a running engine";

  // The last error still holds the missing-function code from the call above, so reading 4711
  // proves that the engine's own code replaced it.
  MXSim_SetNextResult("MX_FEC_PTZ2Window", 5, 4711);
  EXPECT_EQ(CMediaLinkDso::FEC_PTZ2Window(play, 1, {}, {}, {}, nullptr, nullptr), 5);
  EXPECT_EQ(LastErrorCode(), 4711u);

  EXPECT_EQ(CMediaLinkDso::Stop(play), 0);
}
