#include "ScriptMethodTable.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "LensBridge.h"
#include "NPArgsManager.h"
#include "ScriptBinding.h"

// The scriptable names of every edition, in the camera edition's order of
// fetching the identifiers; an edition leaves out the names it drops and puts
// in its own rows (ScriptEditionRows.cpp). A row binds a name to its instance
// operation: Bind<&CLensBridge::Member> converts page argument i to parameter
// i and stores the result of the return type's kind (ScriptBinding.h); an
// operation that takes fixed values or a cast argument gets a function of its
// own here; a row without an operation is a name the page may see but not call.

namespace {

// The operation of a name whose parameters differ between editions: each
// edition's own rows give it.
constexpr ScriptOperation kEditionOperation = nullptr;

// The operation of a row whose feature switch (EditionConfig.h) is 1, else none: an edition
// without the feature has no such instance operation and drops the name.
#define LB_FEATURE_OPERATION(feature, operation) LB_FEATURE_OPERATION_IF(feature, operation)
#define LB_FEATURE_OPERATION_IF(feature, operation) LB_FEATURE_OPERATION_##feature(operation)
#define LB_FEATURE_OPERATION_1(operation) operation
#define LB_FEATURE_OPERATION_0(operation) nullptr

// The HTTP requests take the page's last number as unsigned.
template <auto Member>
void BindHttpRequest(CLensBridge& bridge, CNPArgsManager& call) {
  const int method = call.Parse<int>(0);
  const char* url = call.Parse<const char*>(1);
  const char* text1 = call.Parse<const char*>(2);
  const char* text2 = call.Parse<const char*>(3);
  const auto number = static_cast<unsigned>(call.Parse<int>(4));
  StoreResult(call, (bridge.*Member)(method, url, text1, text2, number));
}

// The device log export passes no second text and 0.
void ExportDeviceLogRow(CLensBridge& bridge, CNPArgsManager& call) {
  StoreResult(call, bridge.ExportDeviceLog(call.Parse<const char*>(0), nullptr, 0));
}

// The configuration export and import pass the page's three texts and 0.
template <auto Member>
void BindConfigurationFile(CLensBridge& bridge, CNPArgsManager& call) {
  const char* url = call.Parse<const char*>(0);
  const char* text = call.Parse<const char*>(1);
  const char* file = call.Parse<const char*>(2);
  StoreResult(call, (bridge.*Member)(url, text, file, 0));
}

// The snap clearing methods act on window 0 with the page's one argument.
template <auto Member, typename Argument>
void OnFirstWindow(CLensBridge& bridge, CNPArgsManager& call) {
  StoreResult(call, (bridge.*Member)(0, call.Parse<Argument>(0)));
}

constexpr ScriptMethod kCommonRows[] = {
    {"LBR_ArrangeWindow", Bind<&CLensBridge::ArrangeWindow>},
    {"LBR_GetLocalConfig", Bind<&CLensBridge::GetLocalConfig>},
    {"LBR_SetLocalConfig", Bind<&CLensBridge::SetLocalConfig>},
    {"LBR_CheckPluginUpdate", Bind<&CLensBridge::CheckPluginUpdate>},
    {"LBR_Play", Bind<&CLensBridge::Play>},
    {"LBR_Stop", Bind<&CLensBridge::Stop>},
    {"LBR_Pause", Bind<&CLensBridge::Pause>},
    {"LBR_Pasue", Bind<&CLensBridge::Pause>},
    {"LBR_Resume", Bind<&CLensBridge::Resume>},
    {"LBR_Fast", Bind<&CLensBridge::Fast>},
    {"LBR_Slow", Bind<&CLensBridge::Slow>},
    {"LBR_FrameForward", Bind<&CLensBridge::Frame>},
    {"LBR_GetOSDTime", Bind<&CLensBridge::GetOSDTime>},
    {"LBR_ChangeRange", Bind<&CLensBridge::ChangeRange>},
    {"LBR_CapturePicture", Bind<&CLensBridge::CapturePicture>},
    {"LBR_StartSave", Bind<&CLensBridge::StartSave>},
    {"LBR_StopSave", Bind<&CLensBridge::StopSave>},
    {"LBR_OpenSound", Bind<&CLensBridge::OpenSound>},
    {"LBR_CloseSound", Bind<&CLensBridge::CloseSound>},
    {"LBR_GetVolume", Bind<&CLensBridge::GetVolume>},
    {"LBR_SetVolume", Bind<&CLensBridge::SetVolume>},
    {"LBR_OpenFileBrowser", Bind<&CLensBridge::OpenFileBrowser>},
    {"LBR_ArrangeCustomWindow", Bind<&CLensBridge::ArrangeCustomWindow>},
    {"LBR_GetRegionInfo", Bind<&CLensBridge::GetRegionInfo>},
    {"LBR_SetRegionInfo", Bind<&CLensBridge::SetRegionInfo>},
    {"LBR_SetDrawStatus", Bind<&CLensBridge::SetDrawStatus>},
    {"LBR_ClearRegion", Bind<&CLensBridge::ClearRegion>},
    {"LBR_StartUpgrade", Bind<&CLensBridge::StartUpgrade>},
    {"LBR_StopUpgrade", Bind<&CLensBridge::StopUpgrade>},
    {"LBR_UpgradeStatus", Bind<&CLensBridge::UpgradeStatus>},
    {"LBR_UpgradeProgress", Bind<&CLensBridge::UpgradeProgress>},
    {"LBR_GetLastError", Bind<&CLensBridge::GetLastError>},
    {"LBR_ExportDeviceLog", ExportDeviceLogRow},
    {"LBR_ExportDeviceConfig", BindConfigurationFile<&CLensBridge::ExportDeviceConfig>},
    {"LBR_ImportDeviceConfig", BindConfigurationFile<&CLensBridge::ImportDeviceConfig>},
    {"LBR_GetTextOverlay", Bind<&CLensBridge::GetTextOverlay>},
    {"LBR_SetTextOverlay", Bind<&CLensBridge::SetTextOverlay>},
    {"LBR_StartVoiceTalk", kEditionOperation},
    {"LBR_StartVoiceTalkEx", kEditionOperation},
    {"LBR_StopVoiceTalk", Bind<&CLensBridge::StopVoiceTalk>},
    {"LBR_UploadFile", Bind<&CLensBridge::UploadFile>},
    {"LBR_StartDownload", Bind<&CLensBridge::StartDownload>},
    {"LBR_StartDownloadEx", Bind<&CLensBridge::StartDownloadEx>},
    {"LBR_StopDownload", Bind<&CLensBridge::StopDownload>},
    {"LBR_GetDownloadProgress", Bind<&CLensBridge::GetDownloadProgress>},
    {"LBR_GetDownloadStatus", Bind<&CLensBridge::GetDownloadStatus>},
    {"LBR_SetSpecialInfo", Bind<&CLensBridge::SetSpecialInfo>},
    {"LBR_GetSpecialInfo", Bind<&CLensBridge::GetSpecialInfo>},
    {"LBR_SetPlayModeType", Bind<&CLensBridge::SetPlayModeType>},
    {"LBR_FullScreenDisplay", Bind<&CLensBridge::FullScreenDisplay>},
    {"ArrangeWindow", nullptr},
    {"GetLocalConfig", nullptr},
    {"SetLocalConfig", nullptr},
    {"SetServerInfo", nullptr},
    {"StartRealPlay", nullptr},
    {"StopRealPlay", nullptr},
    {"StartRealPlayAll", nullptr},
    {"StopRealPlayAll", Bind<&CLensBridge::StopRealPlayAll>},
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
    {"LBR_SetCanFullScreen", Bind<&CLensBridge::setCanFullScreen>},
    {"LBR_SetZeroChanInfo", Bind<&CLensBridge::SetZeroChanInfo>},
    {"LBR_GetInfo", Bind<&CLensBridge::GetInfo>},
    {"LBR_GetIpcImportErrorInfo", Bind<&CLensBridge::GetIpcImportErrorInfo>},
    {"LBR_SetOriginalString", Bind<&CLensBridge::SetOriginalString>},
    {"LBR_GetEncryptString", Bind<&CLensBridge::GetEncryptString>},
    {"LBR_ReversePlay", Bind<&CLensBridge::ReversePlay>},
    {"LBR_EnableZoom", Bind<&CLensBridge::EnableZoom>},
    {"LBR_DisableZoom", Bind<&CLensBridge::DisableZoom>},
    {"LBR_SetSnapLineInfo", Bind<&CLensBridge::SetSnapLineInfo>},
    {"LBR_GetSnapLineInfo", Bind<&CLensBridge::GetSnapLineInfo>},
    {"LBR_SetSnapDrawMode", Bind<&CLensBridge::SetSnapDrawMode>},
    {"LBR_ClearSnapInfo", OnFirstWindow<&CLensBridge::ClearSnapInfo, int>},
    {"LBR_SetSnapPolygonInfo", Bind<&CLensBridge::SetSnapPolygonInfo>},
    {"LBR_GetSnapPolygonInfo", Bind<&CLensBridge::GetSnapPolygonInfo>},
    {"LBR_StartUpgradeEx", Bind<&CLensBridge::StartUpgradeEx>},
    {"LBR_SetTrsPlayBackParam", Bind<&CLensBridge::SetTrsPlayBackParam>},
    {"LBR_SubmitHttpRequest", LB_FEATURE_OPERATION(LB_FEATURE_HTTP_REQUESTS, BindHttpRequest<&CLensBridge::SubmitHttpRequest>)},
    {"LBR_SendHttpSynRequest", LB_FEATURE_OPERATION(LB_FEATURE_HTTP_REQUESTS, BindHttpRequest<&CLensBridge::SendHttpSynRequest>)},
    {"LBR_ExportReport", LB_FEATURE_OPERATION(LB_FEATURE_REPORT_EXPORT, Bind<&CLensBridge::ExportReport>)},
    {"LBR_SetSecretKey", Bind<&CLensBridge::SetSecretKey>},
    {"LBR_ClearTargetPolygon", LB_FEATURE_OPERATION(LB_FEATURE_NEWER_SNAP, (OnFirstWindow<&CLensBridge::ClearTargetPolygon, const char*>))},
    {"LBR_EnablePDC", LB_FEATURE_OPERATION(LB_FEATURE_PEOPLE_COUNTING, Bind<&CLensBridge::EnablePDC>)},
    {"LBR_StartAsynUpload", LB_FEATURE_OPERATION(LB_FEATURE_ASYNC_UPLOAD, Bind<&CLensBridge::StartAsynUpload>)},
    {"LBR_StopAsynUpload", LB_FEATURE_OPERATION(LB_FEATURE_ASYNC_UPLOAD, Bind<&CLensBridge::StopAsynUpload>)},
    {"LBR_GetUploadErrorInfo", LB_FEATURE_OPERATION(LB_FEATURE_ASYNC_UPLOAD, Bind<&CLensBridge::GetUploadErrorInfo>)},
    {"LBR_SetPackageType", Bind<&CLensBridge::SetPackageType>},
    {"LBR_OpenDirectory", Bind<&CLensBridge::OpenDirectory>},
    {"LBR_SetCorrectionType", LB_FEATURE_OPERATION(LB_FEATURE_FISHEYE, Bind<&CLensBridge::SetCorrectionType>)},
    {"LBR_SetPlaceType", LB_FEATURE_OPERATION(LB_FEATURE_FISHEYE, Bind<&CLensBridge::SetPlaceType>)},
    {"LBR_StartFishListener", LB_FEATURE_OPERATION(LB_FEATURE_FISHEYE, Bind<&CLensBridge::StartFishListener>)},
    {"LBR_StopFishListener", LB_FEATURE_OPERATION(LB_FEATURE_FISHEYE, Bind<&CLensBridge::StopFishListener>)},
    {"LBR_SetFishBoxListInfo", LB_FEATURE_OPERATION(LB_FEATURE_FISHEYE, Bind<&CLensBridge::SetFishBoxListInfo>)},
    {"LBR_ClearAllWndFishBoxInfo", LB_FEATURE_OPERATION(LB_FEATURE_FISHEYE, Bind<&CLensBridge::ClearAllWndFishBoxInfo>)},
    {"LBR_SetFishWndPty", LB_FEATURE_OPERATION(LB_FEATURE_FISHEYE, Bind<&CLensBridge::SetFishWndPty>)},
    {"LBR_SetFishParams", LB_FEATURE_OPERATION(LB_FEATURE_FISHEYE, Bind<&CLensBridge::SetFishParams>)},
    {"LBR_ArrangeFECWindow", LB_FEATURE_OPERATION(LB_FEATURE_FISHEYE, Bind<&CLensBridge::ArrangeFECWindow>)},
    {"LBR_StartFECScan", LB_FEATURE_OPERATION(LB_FEATURE_FISHEYE, Bind<&CLensBridge::FEC_StartScan>)},
    {"LBR_StopFECScan", LB_FEATURE_OPERATION(LB_FEATURE_FISHEYE, Bind<&CLensBridge::FEC_StopScan>)},
    {"LBR_FECPTZ", LB_FEATURE_OPERATION(LB_FEATURE_FISHEYE, Bind<&CLensBridge::FEC_PTZ>)},
    {"LBR_FECZoomIn", LB_FEATURE_OPERATION(LB_FEATURE_FISHEYE, Bind<&CLensBridge::FEC_ZoomIn>)},
    {"LBR_FECZoomOut", LB_FEATURE_OPERATION(LB_FEATURE_FISHEYE, Bind<&CLensBridge::FEC_ZoomOut>)},
    {"LBR_FECGetPreset", LB_FEATURE_OPERATION(LB_FEATURE_FISHEYE, Bind<&CLensBridge::FEC_GetPreset>)},
    {"LBR_FECSetPreset", LB_FEATURE_OPERATION(LB_FEATURE_FISHEYE, Bind<&CLensBridge::FEC_SetPreset>)},
    {"LBR_StartFECCruise", LB_FEATURE_OPERATION(LB_FEATURE_FISHEYE, Bind<&CLensBridge::FEC_StartCruise>)},
    {"LBR_StopFECCruise", LB_FEATURE_OPERATION(LB_FEATURE_FISHEYE, Bind<&CLensBridge::FEC_StopCruise>)},
    {"LBR_FECGetBoxPosList", LB_FEATURE_OPERATION(LB_FEATURE_FISHEYE, Bind<&CLensBridge::FEC_GetBoxPosList>)},
    {"LBR_EnableIVS", LB_FEATURE_OPERATION(LB_FEATURE_IVS_KINDS, Bind<&CLensBridge::EnableIVS>)},
    {"LBR_SetPlayBackType", LB_FEATURE_OPERATION(LB_FEATURE_PLAYBACK_SOURCE, Bind<&CLensBridge::SetPlayBackType>)},
    {"LBR_SetPlaybackDrawType", LB_FEATURE_OPERATION(LB_FEATURE_NEWER_SNAP, Bind<&CLensBridge::SetPlaybackDrawType>)},
    {"LBR_GetDrawLineInfo", LB_FEATURE_OPERATION(LB_FEATURE_NEWER_SNAP, Bind<&CLensBridge::GetDrawLineInfo>)},
    {"LBR_ClearDrawLineInfo", LB_FEATURE_OPERATION(LB_FEATURE_NEWER_SNAP, Bind<&CLensBridge::ClearDrawLineInfo>)},
    {"LBR_ExportFile", LB_FEATURE_OPERATION(LB_FEATURE_FILE_EXPORT, Bind<&CLensBridge::ExportFile>)},
    {"LBR_GetHttpErrorInfo", LB_FEATURE_OPERATION(LB_FEATURE_HTTP_ERROR_INFO, Bind<&CLensBridge::GetHttpErrorInfo>)},
    {"LBR_StartVoiceTalk_V20", kEditionOperation},
    {"LBR_GetSnapPointInfo", LB_FEATURE_OPERATION(LB_FEATURE_NEWER_SNAP, Bind<&CLensBridge::GetSnapPointInfo>)},
    {"LBR_SetSnapPointInfo", LB_FEATURE_OPERATION(LB_FEATURE_NEWER_SNAP, Bind<&CLensBridge::SetSnapPointInfo>)},
    {"LBR_GetDecryptString", LB_FEATURE_OPERATION(LB_FEATURE_DECRYPT, Bind<&CLensBridge::GetDecryptString>)},
};

bool IsNamed(const ScriptMethod& row, const char* name) { return std::strcmp(row.name, name) == 0; }

std::vector<ScriptMethod> EditionTable(const ScriptEditionRows& edition) {
  std::vector<ScriptMethod> table;
  for (const ScriptMethod& common : kCommonRows) {
    const auto dropped = std::find_if(edition.dropped.begin(), edition.dropped.end(),
                                      [&](const char* name) { return IsNamed(common, name); });
    if (dropped != edition.dropped.end()) {
      continue;
    }
    const auto own = std::find_if(edition.own.begin(), edition.own.end(),
                                  [&](const ScriptMethod& row) { return IsNamed(row, common.name); });
    table.push_back(own != edition.own.end() ? *own : common);
  }
  return table;
}

}  // namespace

std::span<const ScriptMethod> ScriptMethodTable() {
  static const std::vector<ScriptMethod> table = EditionTable(EditionScriptRows());
  return table;
}
