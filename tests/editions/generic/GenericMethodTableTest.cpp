#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LensBridge.h"
#include "PluginError.h"
#include "editions/EditionMethodTable.h"

// The generic edition's scriptable names: 82 in the camera edition's order without 46 names, and
// its voice talk, which is always refused.

using GenericMethodTableTest = EditionMethodTableTest;

TEST_F(GenericMethodTableTest, RegistersTheGenericNamesInOrder) {
  const std::vector<std::string> expected = {
      "LBR_ArrangeWindow", "LBR_GetLocalConfig", "LBR_SetLocalConfig", "LBR_CheckPluginUpdate", "LBR_Play",
      "LBR_Stop", "LBR_Pause", "LBR_Pasue", "LBR_Resume", "LBR_Fast", "LBR_Slow", "LBR_FrameForward",
      "LBR_GetOSDTime", "LBR_ChangeRange", "LBR_CapturePicture", "LBR_StartSave", "LBR_StopSave", "LBR_OpenSound",
      "LBR_CloseSound", "LBR_GetVolume", "LBR_SetVolume", "LBR_OpenFileBrowser", "LBR_GetRegionInfo",
      "LBR_SetRegionInfo", "LBR_SetDrawStatus", "LBR_ClearRegion", "LBR_StartUpgrade", "LBR_StopUpgrade",
      "LBR_UpgradeStatus", "LBR_UpgradeProgress", "LBR_GetLastError", "LBR_ExportDeviceLog",
      "LBR_ExportDeviceConfig", "LBR_ImportDeviceConfig", "LBR_GetTextOverlay", "LBR_SetTextOverlay",
      "LBR_StartVoiceTalk", "LBR_StopVoiceTalk", "LBR_UploadFile", "LBR_StartDownload", "LBR_StartDownloadEx",
      "LBR_StopDownload", "LBR_GetDownloadProgress", "LBR_GetDownloadStatus", "LBR_SetSpecialInfo",
      "LBR_GetSpecialInfo", "LBR_SetPlayModeType", "LBR_FullScreenDisplay", "ArrangeWindow", "GetLocalConfig",
      "SetLocalConfig", "SetServerInfo", "StartRealPlay", "StopRealPlay", "StartRealPlayAll", "StopRealPlayAll",
      "StartRecord", "StopRecord", "StartRecordAll", "StopRecordAll", "JPEGCapturePicture", "OpenSound",
      "CloseSound", "SetVolume", "GetVolume", "GetFileVersion", "LBR_JPEGCapture", "LBR_ChangeSaveFilePath",
      "LBR_SetCanFullScreen", "LBR_SetZeroChanInfo", "LBR_GetIpcImportErrorInfo", "LBR_ReversePlay",
      "LBR_EnableZoom", "LBR_DisableZoom", "LBR_SetSnapLineInfo", "LBR_GetSnapLineInfo", "LBR_SetSnapDrawMode",
      "LBR_ClearSnapInfo", "LBR_SetSnapPolygonInfo", "LBR_GetSnapPolygonInfo", "LBR_StartUpgradeEx",
      "LBR_SetSecretKey",
  };
  ASSERT_EQ(expected.size(), 82u);
  EXPECT_EQ(RegisteredNames(), expected);
}

TEST_F(GenericMethodTableTest, DroppedNamesAreNoMethods) {
  const std::vector<const char*> dropped = {
      "LBR_ArrangeCustomWindow", "LBR_StartVoiceTalkEx", "LBR_GetInfo", "LBR_SetOriginalString",
      "LBR_GetEncryptString", "LBR_SetTrsPlayBackParam", "LBR_SubmitHttpRequest", "LBR_SendHttpSynRequest",
      "LBR_ExportReport", "LBR_ClearTargetPolygon", "LBR_EnablePDC", "LBR_StartAsynUpload",
      "LBR_StopAsynUpload", "LBR_GetUploadErrorInfo", "LBR_SetPackageType", "LBR_OpenDirectory",
      "LBR_SetCorrectionType", "LBR_SetPlaceType", "LBR_StartFishListener", "LBR_StopFishListener",
      "LBR_SetFishBoxListInfo", "LBR_ClearAllWndFishBoxInfo", "LBR_SetFishWndPty", "LBR_SetFishParams",
      "LBR_ArrangeFECWindow", "LBR_StartFECScan", "LBR_StopFECScan", "LBR_FECPTZ", "LBR_FECZoomIn",
      "LBR_FECZoomOut", "LBR_FECGetPreset", "LBR_FECSetPreset", "LBR_StartFECCruise", "LBR_StopFECCruise",
      "LBR_FECGetBoxPosList", "LBR_EnableIVS", "LBR_SetPlayBackType", "LBR_SetPlaybackDrawType",
      "LBR_GetDrawLineInfo", "LBR_ClearDrawLineInfo", "LBR_ExportFile", "LBR_GetHttpErrorInfo",
      "LBR_StartVoiceTalk_V20", "LBR_GetSnapPointInfo", "LBR_SetSnapPointInfo", "LBR_GetDecryptString",
  };
  ASSERT_EQ(dropped.size(), 46u);
  ExpectNoMethods(dropped);
}

TEST_F(GenericMethodTableTest, NamesWithoutAnOperation) {
  ExpectRowsWithoutOperation(
      {"ArrangeWindow", "GetLocalConfig", "SetLocalConfig", "SetServerInfo", "StartRealPlay", "StopRealPlay",
       "StartRealPlayAll", "StartRecord", "StopRecord", "StartRecordAll", "StopRecordAll", "JPEGCapturePicture",
       "OpenSound", "CloseSound", "SetVolume", "GetVolume", "GetFileVersion", "LBR_JPEGCapture",
       "LBR_ChangeSaveFilePath"});
}

TEST(GenericVoiceTalk, EveryStartIsRefusedAsNotSupported) {
  CLensBridge bridge(nullptr);
  SetPluginLastError(0);
  EXPECT_EQ(bridge.StartVoiceTalk("a", "b", "c", "d", 0), -1);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_NOT_SUPPORTED);
  EXPECT_EQ(bridge.StopVoiceTalk(), -1);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_WRONG_STATE) << "no talk was kept";
}
