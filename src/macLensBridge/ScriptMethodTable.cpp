#include "ScriptMethodTable.h"

#include "LensBridge.h"
#include "NPArgsManager.h"

// The camera edition's scriptable names, in the order the identifiers are
// fetched. A row with an operation converts the arguments it needs, calls the
// instance and stores the result of its kind; a row without one is a name the
// page may see but not call.

namespace {

constexpr ScriptMethod kCameraMethods[] = {
    {"LBR_ArrangeWindow",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       bridge.ArrangeWindow(call.Parse<int>(0));
       call.SetVoidResult();
     }},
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
    {"LBR_Play",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetIntResult(bridge.Play(call.Parse<const char*>(0), call.Parse<const char*>(1), call.Parse<int>(2), call.Parse<const char*>(3), call.Parse<const char*>(4)));
     }},
    {"LBR_Stop",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetIntResult(bridge.Stop(call.Parse<int>(0)));
     }},
    {"LBR_Pause",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetIntResult(bridge.Pause(call.Parse<int>(0)));
     }},
    {"LBR_Pasue",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetIntResult(bridge.Pause(call.Parse<int>(0)));
     }},
    {"LBR_Resume",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetIntResult(bridge.Resume(call.Parse<int>(0)));
     }},
    {"LBR_Fast",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetIntResult(bridge.Fast(call.Parse<int>(0)));
     }},
    {"LBR_Slow",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetIntResult(bridge.Slow(call.Parse<int>(0)));
     }},
    {"LBR_FrameForward",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetIntResult(bridge.Frame(call.Parse<int>(0)));
     }},
    {"LBR_GetOSDTime",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetIntResult(bridge.GetOSDTime(call.Parse<int>(0)));
     }},
    {"LBR_ChangeRange",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetIntResult(bridge.ChangeRange(call.Parse<int>(0), call.Parse<const char*>(1), call.Parse<const char*>(2)));
     }},
    {"LBR_CapturePicture",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetIntResult(bridge.CapturePicture(call.Parse<int>(0), call.Parse<const char*>(1)));
     }},
    {"LBR_StartSave",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetIntResult(bridge.StartSave(call.Parse<int>(0), call.Parse<const char*>(1)));
     }},
    {"LBR_StopSave",
     [](CLensBridge& bridge, CNPArgsManager& call) { call.SetIntResult(bridge.StopSave(call.Parse<int>(0))); }},
    {"LBR_OpenSound",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetIntResult(bridge.OpenSound(call.Parse<int>(0)));
     }},
    {"LBR_CloseSound",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetIntResult(bridge.CloseSound());
     }},
    {"LBR_GetVolume",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetIntResult(bridge.GetVolume(call.Parse<int>(0)));
     }},
    {"LBR_SetVolume",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetIntResult(bridge.SetVolume(call.Parse<int>(0), call.Parse<int>(1)));
     }},
    {"LBR_OpenFileBrowser", nullptr},
    {"LBR_ArrangeCustomWindow", nullptr},
    {"LBR_GetRegionInfo",
     [](CLensBridge& bridge, CNPArgsManager& call) { call.SetResult(bridge.GetRegionInfo()); }},
    {"LBR_SetRegionInfo",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetIntResult(bridge.SetRegionInfo(call.Parse<const char*>(0)));
     }},
    {"LBR_SetDrawStatus",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetIntResult(bridge.SetDrawStatus(call.Parse<bool>(0)));
     }},
    {"LBR_ClearRegion",
     [](CLensBridge& bridge, CNPArgsManager& call) { call.SetIntResult(bridge.ClearRegion()); }},
    {"LBR_StartUpgrade",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetIntResult(bridge.StartUpgrade(call.Parse<const char*>(0), call.Parse<const char*>(1),
                                             call.Parse<const char*>(2), call.Parse<const char*>(3)));
     }},
    {"LBR_StopUpgrade",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetIntResult(bridge.StopUpgrade());
     }},
    {"LBR_UpgradeStatus",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetIntResult(bridge.UpgradeStatus());
     }},
    {"LBR_UpgradeProgress",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetIntResult(bridge.UpgradeProgress());
     }},
    {"LBR_GetLastError",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetIntResult(bridge.GetLastError());
     }},
    {"LBR_ExportDeviceLog", nullptr},
    {"LBR_ExportDeviceConfig", nullptr},
    {"LBR_ImportDeviceConfig", nullptr},
    {"LBR_GetTextOverlay", nullptr},
    {"LBR_SetTextOverlay", nullptr},
    {"LBR_StartVoiceTalk",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetIntResult(bridge.StartVoiceTalk(call.Parse<const char*>(0), call.Parse<const char*>(1),
                                               call.Parse<const char*>(2), call.Parse<const char*>(3),
                                               call.Parse<int>(4), -1, -1, -1, -1));
     }},
    {"LBR_StartVoiceTalkEx",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetIntResult(bridge.StartVoiceTalk(call.Parse<const char*>(0), call.Parse<const char*>(1),
                                               call.Parse<const char*>(2), call.Parse<const char*>(3),
                                               call.Parse<int>(4), call.Parse<int>(5), call.Parse<int>(6), -1,
                                               -1));
     }},
    {"LBR_StopVoiceTalk",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetIntResult(bridge.StopVoiceTalk());
     }},
    {"LBR_UploadFile",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetIntResult(bridge.UploadFile(call.Parse<const char*>(0), call.Parse<const char*>(1),
                                           call.Parse<const char*>(2), call.Parse<const char*>(3),
                                           call.Parse<int>(4)));
     }},
    {"LBR_StartDownload",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetIntResult(bridge.StartDownload(call.Parse<const char*>(0), call.Parse<const char*>(1),
                                              call.Parse<const char*>(2), call.Parse<const char*>(3)));
     }},
    {"LBR_StartDownloadEx",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetIntResult(bridge.StartDownloadEx(call.Parse<const char*>(0), call.Parse<const char*>(1),
                                                call.Parse<const char*>(2), call.Parse<const char*>(3),
                                                call.Parse<const char*>(4)));
     }},
    {"LBR_StopDownload",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetIntResult(bridge.StopDownload(call.Parse<int>(0)));
     }},
    {"LBR_GetDownloadProgress",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetIntResult(bridge.GetDownloadProgress(call.Parse<int>(0)));
     }},
    {"LBR_GetDownloadStatus",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetIntResult(bridge.GetDownloadStatus(call.Parse<int>(0)));
     }},
    {"LBR_SetSpecialInfo",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetIntResult(bridge.SetSpecialInfo(call.Parse<const char*>(0), call.Parse<int>(1)));
     }},
    {"LBR_GetSpecialInfo",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetResult(bridge.GetSpecialInfo(call.Parse<int>(0)));
     }},
    {"LBR_SetPlayModeType",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetIntResult(bridge.SetPlayModeType(call.Parse<int>(0)));
     }},
    {"LBR_FullScreenDisplay", nullptr},
    {"ArrangeWindow", nullptr},
    {"GetLocalConfig", nullptr},
    {"SetLocalConfig", nullptr},
    {"SetServerInfo", nullptr},
    {"StartRealPlay", nullptr},
    {"StopRealPlay", nullptr},
    {"StartRealPlayAll", nullptr},
    {"StopRealPlayAll",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       bridge.StopRealPlayAll();
       call.SetVoidResult();
     }},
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
    {"LBR_SetCanFullScreen",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetIntResult(bridge.setCanFullScreen(call.Parse<int>(0)));
     }},
    {"LBR_SetZeroChanInfo",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       bridge.SetZeroChanInfo(call.Parse<int>(0), call.Parse<int>(1), call.Parse<int>(2));
       call.SetVoidResult();
     }},
    {"LBR_GetInfo", nullptr},
    {"LBR_GetIpcImportErrorInfo", nullptr},
    {"LBR_SetOriginalString", nullptr},
    {"LBR_GetEncryptString", nullptr},
    {"LBR_ReversePlay",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetIntResult(bridge.ReversePlay(call.Parse<const char*>(0), call.Parse<const char*>(1), call.Parse<int>(2), call.Parse<const char*>(3), call.Parse<const char*>(4)));
     }},
    {"LBR_EnableZoom", nullptr},
    {"LBR_DisableZoom", nullptr},
    {"LBR_SetSnapLineInfo", nullptr},
    {"LBR_GetSnapLineInfo", nullptr},
    {"LBR_SetSnapDrawMode", nullptr},
    {"LBR_ClearSnapInfo", nullptr},
    {"LBR_SetSnapPolygonInfo", nullptr},
    {"LBR_GetSnapPolygonInfo", nullptr},
    {"LBR_StartUpgradeEx",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetIntResult(bridge.StartUpgradeEx(call.Parse<const char*>(0), call.Parse<const char*>(1),
                                               call.Parse<const char*>(2), call.Parse<const char*>(3),
                                               call.Parse<const char*>(4), call.Parse<const char*>(5)));
     }},
    {"LBR_SetTrsPlayBackParam",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetIntResult(bridge.SetTrsPlayBackParam(call.Parse<int>(0), call.Parse<const char*>(1)));
     }},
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
    {"LBR_StartAsynUpload",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetIntResult(bridge.StartAsynUpload(call.Parse<const char*>(0), call.Parse<const char*>(1),
                                                call.Parse<const char*>(2), call.Parse<const char*>(3),
                                                call.Parse<int>(4)));
     }},
    {"LBR_StopAsynUpload",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetIntResult(bridge.StopAsynUpload());
     }},
    {"LBR_GetUploadErrorInfo",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetResult(bridge.GetUploadErrorInfo());
     }},
    {"LBR_SetPackageType",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetIntResult(bridge.SetPackageType(call.Parse<int>(0)));
     }},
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
    {"LBR_SetPlayBackType",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetIntResult(bridge.SetPlayBackType(call.Parse<int>(0)));
     }},
    {"LBR_SetPlaybackDrawType", nullptr},
    {"LBR_GetDrawLineInfo", nullptr},
    {"LBR_ClearDrawLineInfo", nullptr},
    {"LBR_ExportFile", nullptr},
    {"LBR_GetHttpErrorInfo",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetResult(bridge.GetHttpErrorInfo());
     }},
    {"LBR_StartVoiceTalk_V20",
     [](CLensBridge& bridge, CNPArgsManager& call) {
       call.SetIntResult(bridge.StartVoiceTalk(call.Parse<const char*>(0), call.Parse<const char*>(1),
                                               call.Parse<const char*>(2), call.Parse<const char*>(3),
                                               call.Parse<int>(4), call.Parse<int>(5), call.Parse<int>(6),
                                               call.Parse<int>(7), call.Parse<int>(8)));
     }},
    {"LBR_GetSnapPointInfo", nullptr},
    {"LBR_SetSnapPointInfo", nullptr},
    {"LBR_GetDecryptString", nullptr},
};

}  // namespace

std::span<const ScriptMethod> ScriptMethodTable() { return kCameraMethods; }
