#include "ScriptMethodTable.h"

#include "LensBridge.h"
#include "NPArgsManager.h"

// The camera edition's scriptable names, in the order the identifiers are
// fetched. A row with an operation converts the arguments it needs, calls the
// instance and stores the result of its kind; a row without one is a name the
// page may see but not call.

namespace {

constexpr ScriptMethod kCameraMethods[] = {
    {"LBR_ArrangeWindow", nullptr},
    {"LBR_GetLocalConfig",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetResult(bridge.GetLocalConfig());
     }},
    {"LBR_SetLocalConfig",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetBoolResult(bridge.SetLocalConfig(call.Parse<const char*>(0)));
     }},
    {"LBR_CheckPluginUpdate",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetBoolResult(bridge.CheckPluginUpdate(call.Parse<const char*>(0)));
     }},
    {"LBR_Play", nullptr},
    {"LBR_Stop", nullptr},
    {"LBR_Pause", nullptr},
    {"LBR_Pasue", nullptr},
    {"LBR_Resume", nullptr},
    {"LBR_Fast", nullptr},
    {"LBR_Slow", nullptr},
    {"LBR_FrameForward", nullptr},
    {"LBR_GetOSDTime", nullptr},
    {"LBR_ChangeRange", nullptr},
    {"LBR_CapturePicture", nullptr},
    {"LBR_StartSave", nullptr},
    {"LBR_StopSave", nullptr},
    {"LBR_OpenSound", nullptr},
    {"LBR_CloseSound", nullptr},
    {"LBR_GetVolume", nullptr},
    {"LBR_SetVolume", nullptr},
    {"LBR_OpenFileBrowser", nullptr},
    {"LBR_ArrangeCustomWindow", nullptr},
    {"LBR_GetRegionInfo", nullptr},
    {"LBR_SetRegionInfo", nullptr},
    {"LBR_SetDrawStatus", nullptr},
    {"LBR_ClearRegion", nullptr},
    {"LBR_StartUpgrade", nullptr},
    {"LBR_StopUpgrade", nullptr},
    {"LBR_UpgradeStatus", nullptr},
    {"LBR_UpgradeProgress", nullptr},
    {"LBR_GetLastError",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetIntResult(bridge.GetLastError());
     }},
    {"LBR_ExportDeviceLog", nullptr},
    {"LBR_ExportDeviceConfig", nullptr},
    {"LBR_ImportDeviceConfig", nullptr},
    {"LBR_GetTextOverlay", nullptr},
    {"LBR_SetTextOverlay", nullptr},
    {"LBR_StartVoiceTalk", nullptr},
    {"LBR_StartVoiceTalkEx", nullptr},
    {"LBR_StopVoiceTalk", nullptr},
    {"LBR_UploadFile", nullptr},
    {"LBR_StartDownload", nullptr},
    {"LBR_StartDownloadEx", nullptr},
    {"LBR_StopDownload", nullptr},
    {"LBR_GetDownloadProgress", nullptr},
    {"LBR_GetDownloadStatus", nullptr},
    {"LBR_SetSpecialInfo",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetIntResult(bridge.SetSpecialInfo(call.Parse<const char*>(0), call.Parse<int>(1)));
     }},
    {"LBR_GetSpecialInfo",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetResult(bridge.GetSpecialInfo(call.Parse<int>(0)));
     }},
    {"LBR_SetPlayModeType", nullptr},
    {"LBR_FullScreenDisplay", nullptr},
    {"ArrangeWindow", nullptr},
    {"GetLocalConfig", nullptr},
    {"SetLocalConfig", nullptr},
    {"SetServerInfo", nullptr},
    {"StartRealPlay", nullptr},
    {"StopRealPlay", nullptr},
    {"StartRealPlayAll", nullptr},
    {"StopRealPlayAll", nullptr},
    {"StartRecord", nullptr},
    {"StopRecord", nullptr},
    {"StartRecordAll", nullptr},
    {"StopRecordAll", nullptr},
    {"JPEGCapturePicture", nullptr},
    {"OpenSound", nullptr},
    {"CloseSound", nullptr},
    {"SetVolume", nullptr},
    {"GetVolume", nullptr},
    {"GetFileVersion", nullptr},
    {"LBR_JPEGCapture", nullptr},
    {"LBR_ChangeSaveFilePath", nullptr},
    {"LBR_SetCanFullScreen", nullptr},
    {"LBR_SetZeroChanInfo", nullptr},
    {"LBR_GetInfo", nullptr},
    {"LBR_GetIpcImportErrorInfo", nullptr},
    {"LBR_SetOriginalString", nullptr},
    {"LBR_GetEncryptString", nullptr},
    {"LBR_ReversePlay", nullptr},
    {"LBR_EnableZoom", nullptr},
    {"LBR_DisableZoom", nullptr},
    {"LBR_SetSnapLineInfo", nullptr},
    {"LBR_GetSnapLineInfo", nullptr},
    {"LBR_SetSnapDrawMode", nullptr},
    {"LBR_ClearSnapInfo", nullptr},
    {"LBR_SetSnapPolygonInfo", nullptr},
    {"LBR_GetSnapPolygonInfo", nullptr},
    {"LBR_StartUpgradeEx", nullptr},
    {"LBR_SetTrsPlayBackParam", nullptr},
    {"LBR_SubmitHttpRequest",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetIntResult(bridge.SubmitHttpRequest(call.Parse<int>(0), call.Parse<const char*>(1),
                                                  call.Parse<const char*>(2), call.Parse<const char*>(3),
                                                  static_cast<unsigned>(call.Parse<int>(4))));
     }},
    {"LBR_SendHttpSynRequest",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetResult(bridge.SendHttpSynRequest(call.Parse<int>(0), call.Parse<const char*>(1),
                                                call.Parse<const char*>(2), call.Parse<const char*>(3),
                                                static_cast<unsigned>(call.Parse<int>(4))));
     }},
    {"LBR_ExportReport", nullptr},
    {"LBR_SetSecretKey", nullptr},
    {"LBR_ClearTargetPolygon", nullptr},
    {"LBR_EnablePDC", nullptr},
    {"LBR_StartAsynUpload", nullptr},
    {"LBR_StopAsynUpload", nullptr},
    {"LBR_GetUploadErrorInfo", nullptr},
    {"LBR_SetPackageType", nullptr},
    {"LBR_OpenDirectory", nullptr},
    {"LBR_SetCorrectionType", nullptr},
    {"LBR_SetPlaceType", nullptr},
    {"LBR_StartFishListener", nullptr},
    {"LBR_StopFishListener", nullptr},
    {"LBR_SetFishBoxListInfo", nullptr},
    {"LBR_ClearAllWndFishBoxInfo", nullptr},
    {"LBR_SetFishWndPty", nullptr},
    {"LBR_SetFishParams", nullptr},
    {"LBR_ArrangeFECWindow", nullptr},
    {"LBR_StartFECScan", nullptr},
    {"LBR_StopFECScan", nullptr},
    {"LBR_FECPTZ", nullptr},
    {"LBR_FECZoomIn", nullptr},
    {"LBR_FECZoomOut", nullptr},
    {"LBR_FECGetPreset", nullptr},
    {"LBR_FECSetPreset", nullptr},
    {"LBR_StartFECCruise", nullptr},
    {"LBR_StopFECCruise", nullptr},
    {"LBR_FECGetBoxPosList", nullptr},
    {"LBR_EnableIVS", nullptr},
    {"LBR_SetPlayBackType", nullptr},
    {"LBR_SetPlaybackDrawType", nullptr},
    {"LBR_GetDrawLineInfo", nullptr},
    {"LBR_ClearDrawLineInfo", nullptr},
    {"LBR_ExportFile", nullptr},
    {"LBR_GetHttpErrorInfo",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetResult(bridge.GetHttpErrorInfo());
     }},
    {"LBR_StartVoiceTalk_V20", nullptr},
    {"LBR_GetSnapPointInfo", nullptr},
    {"LBR_SetSnapPointInfo", nullptr},
    {"LBR_GetDecryptString", nullptr},
};

}  // namespace

std::span<const ScriptMethod> ScriptMethodTable() { return kCameraMethods; }
