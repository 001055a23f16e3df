/*
 * Pins the method names that the camera edition registers, together with their order. The fixture
 * is the one the generic edition's test uses under another alias; it supplies the registered
 * names, and this file holds the literal list they are compared with. A change to the camera
 * edition's table therefore has to be made in the list here too, at the same position.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editions/EditionMethodTable.h"

// The camera edition's scriptable names, in the order it registers them.

using CameraMethodTableTest = EditionMethodTableTest;

// Whole vectors are compared, so a missing, extra, renamed or moved name fails. Swapping LBR_Play
// and LBR_Stop, for example, leaves the same set of names but still fails. Names that look like
// duplicates are separate entries and must all stay: LBR_Pause stands beside LBR_Pasue, and
// ArrangeWindow, OpenSound and SetVolume are listed as well as their LBR_ forms. A new name
// belongs in the list where the edition registers it, which need not be the end or next to related
// names.
TEST_F(CameraMethodTableTest, RegistersTheCameraNamesInOrder) {
  // clang-format off
  const std::vector<std::string> expected = {
      "LBR_ArrangeWindow", "LBR_GetLocalConfig", "LBR_SetLocalConfig", "LBR_CheckPluginUpdate", "LBR_Play", "LBR_Stop",
      "LBR_Pause", "LBR_Pasue", "LBR_Resume", "LBR_Fast", "LBR_Slow", "LBR_FrameForward", "LBR_GetOSDTime",
      "LBR_ChangeRange", "LBR_CapturePicture", "LBR_StartSave", "LBR_StopSave", "LBR_OpenSound", "LBR_CloseSound",
      "LBR_GetVolume", "LBR_SetVolume", "LBR_OpenFileBrowser", "LBR_ArrangeCustomWindow", "LBR_GetRegionInfo",
      "LBR_SetRegionInfo", "LBR_SetDrawStatus", "LBR_ClearRegion", "LBR_StartUpgrade", "LBR_StopUpgrade",
      "LBR_UpgradeStatus", "LBR_UpgradeProgress", "LBR_GetLastError", "LBR_ExportDeviceLog", "LBR_ExportDeviceConfig",
      "LBR_ImportDeviceConfig", "LBR_GetTextOverlay", "LBR_SetTextOverlay", "LBR_StartVoiceTalk",
      "LBR_StartVoiceTalkEx", "LBR_StopVoiceTalk", "LBR_UploadFile", "LBR_StartDownload", "LBR_StartDownloadEx",
      "LBR_StopDownload", "LBR_GetDownloadProgress", "LBR_GetDownloadStatus", "LBR_SetSpecialInfo",
      "LBR_GetSpecialInfo", "LBR_SetPlayModeType", "LBR_FullScreenDisplay", "ArrangeWindow", "GetLocalConfig",
      "SetLocalConfig", "SetServerInfo", "StartRealPlay", "StopRealPlay", "StartRealPlayAll", "StopRealPlayAll",
      "StartRecord", "StopRecord", "StartRecordAll", "StopRecordAll", "JPEGCapturePicture", "OpenSound", "CloseSound",
      "SetVolume", "GetVolume", "GetFileVersion", "LBR_JPEGCapture", "LBR_ChangeSaveFilePath", "LBR_SetCanFullScreen",
      "LBR_SetZeroChanInfo", "LBR_GetInfo", "LBR_GetIpcImportErrorInfo", "LBR_SetOriginalString",
      "LBR_GetEncryptString", "LBR_ReversePlay", "LBR_EnableZoom", "LBR_DisableZoom", "LBR_SetSnapLineInfo",
      "LBR_GetSnapLineInfo", "LBR_SetSnapDrawMode", "LBR_ClearSnapInfo", "LBR_SetSnapPolygonInfo",
      "LBR_GetSnapPolygonInfo", "LBR_StartUpgradeEx", "LBR_SetTrsPlayBackParam", "LBR_SubmitHttpRequest",
      "LBR_SendHttpSynRequest", "LBR_ExportReport", "LBR_SetSecretKey", "LBR_ClearTargetPolygon", "LBR_EnablePDC",
      "LBR_StartAsynUpload", "LBR_StopAsynUpload", "LBR_GetUploadErrorInfo", "LBR_SetPackageType", "LBR_OpenDirectory",
      "LBR_SetCorrectionType", "LBR_SetPlaceType", "LBR_StartFishListener", "LBR_StopFishListener",
      "LBR_SetFishBoxListInfo", "LBR_ClearAllWndFishBoxInfo", "LBR_SetFishWndPty", "LBR_SetFishParams",
      "LBR_ArrangeFECWindow", "LBR_StartFECScan", "LBR_StopFECScan", "LBR_FECPTZ", "LBR_FECZoomIn", "LBR_FECZoomOut",
      "LBR_FECGetPreset", "LBR_FECSetPreset", "LBR_StartFECCruise", "LBR_StopFECCruise", "LBR_FECGetBoxPosList",
      "LBR_EnableIVS", "LBR_SetPlayBackType", "LBR_SetPlaybackDrawType", "LBR_GetDrawLineInfo", "LBR_ClearDrawLineInfo",
      "LBR_ExportFile", "LBR_GetHttpErrorInfo", "LBR_StartVoiceTalk_V20", "LBR_GetSnapPointInfo",
      "LBR_SetSnapPointInfo", "LBR_GetDecryptString",
  };
  // clang-format on
  EXPECT_EQ(RegisteredNames(), expected);
}
