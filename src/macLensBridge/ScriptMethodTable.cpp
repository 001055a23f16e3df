/*
 * Keeps the list of names a page can call and, for each callable one, the function that runs it.
 * The common rows are constants, and the preprocessor turns the feature rows into present or
 * absent ones before the compiler sees them. The first request for the table merges these rows
 * with the edition's own and keeps the outcome, which is not changed afterwards. A page call later
 * enters through the function pointer of its row: that function reads the page arguments from the
 * call object, runs the operation on the instance and stores the answer back in the call object.
 */
#include "ScriptMethodTable.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "LensBridge.h"
#include "NPArgsManager.h"
#include "ScriptBinding.h"

// The scriptable names of every edition, in the camera edition's order of
// fetching the identifiers; an edition leaves out the rows of the features it
// lacks and puts in its own rows
// (ScriptEditionRows.cpp). A row binds a name to its instance operation:
// Bind<&CLensBridge::Member> (or &CFishEyeController::Member, of the fisheye
// side) converts page argument i to parameter i and stores the result of the
// return type's kind (ScriptBinding.h); an operation
// that takes fixed values or a cast argument gets a function of its own here;
// a row without an operation is a name the page may see but not call.

namespace {

// The operation of a name whose parameters differ between editions: each
// edition's own rows give it.
constexpr ScriptOperation kEditionOperation = nullptr;

// A row of a feature (cmake/Features.cmake): its operation where the edition has the feature, else
// a row without one that the edition's table leaves out, as its instance has no such operation. A
// misspelt feature names no switch and does not compile.
#define LB_FEATURE_ROW(feature, name, operation) LB_FEATURE_ROW_SWITCH(LB_FEATURE_##feature, #feature, name, operation)
// This extra step lets the switch expand to its number. A macro parameter next to ## is pasted
// unexpanded, so pasting here would yield LB_FEATURE_ROW_LB_FEATURE_FISHEYE. Since present is only
// passed on here, LB_FEATURE_FISHEYE becomes 1 or 0 first, and LB_FEATURE_ROW_IF then pastes
// LB_FEATURE_ROW_1 or LB_FEATURE_ROW_0. A switch must therefore expand to exactly 1 or 0; there is
// no row macro for another value.
#define LB_FEATURE_ROW_SWITCH(present, ...) LB_FEATURE_ROW_IF(present, __VA_ARGS__)
#define LB_FEATURE_ROW_IF(present, ...) LB_FEATURE_ROW_##present(__VA_ARGS__)
// The operation arrives as one macro argument, and the preprocessor splits arguments at each comma
// outside parentheses, not knowing template brackets. An operation with two template arguments
// therefore stands in parentheses of its own, as in the LBR_ClearTargetPolygon row; without them
// the row would pass one argument too many.
#define LB_FEATURE_ROW_1(feature, name, operation) \
  { name, operation, feature, true }
// The operation's text is dropped by the preprocessor, so the compiler never looks up a member
// that this edition's class does not declare. The name and the feature stay in the row, which lets
// CommonScriptRows still list what the edition lacks.
#define LB_FEATURE_ROW_0(feature, name, operation) \
  { name, nullptr, feature, false }

// The HTTP requests take the page's last number as unsigned.
template <auto Member>
void BindHttpRequest(CLensBridge& bridge, CNPArgsManager& call) {
  // Each argument is read in a statement of its own because C++ leaves the evaluation order of
  // function arguments open. This way they are converted from 0 to 4, and the first one that fails
  // ends the call before the request is made.
  const int method = call.Parse<int>(0);
  const char* url = call.Parse<const char*>(1);
  const char* text1 = call.Parse<const char*>(2);
  const char* text2 = call.Parse<const char*>(3);
  // Bind rejects an unsigned parameter at compile time, so the number is read as int and cast. A
  // negative number wraps around: -1 from the page reaches the operation as 4294967295.
  const auto number = static_cast<unsigned>(call.Parse<int>(4));
  StoreResult(call, (bridge.*Member)(method, url, text1, text2, number));
}

// The device log export passes no second text and 0.
void ExportDeviceLogRow(CLensBridge& bridge, CNPArgsManager& call) {
  // Only page argument 0 is read, so the page need not pass anything for the two fixed values.
  // Bind would try to convert page arguments 1 and 2 as well.
  StoreResult(call, bridge.ExportDeviceLog(call.Parse<const char*>(0), nullptr, 0));
}

// The configuration export and import pass the page's three texts and 0.
template <auto Member>
void BindConfigurationFile(CLensBridge& bridge, CNPArgsManager& call) {
  // The three texts are converted in page order before the operation starts, so a failed
  // conversion leaves no export or import half begun.
  const char* url = call.Parse<const char*>(0);
  const char* text = call.Parse<const char*>(1);
  const char* file = call.Parse<const char*>(2);
  // The return type of the member picks the StoreResult overload, so one template serves both
  // operations even if their answers differ in kind.
  StoreResult(call, (bridge.*Member)(url, text, file, 0));
}

// The snap clearing methods act on window 0 with the page's one argument.
template <auto Member, typename Argument>
void OnFirstWindow(CLensBridge& bridge, CNPArgsManager& call) {
  // The page's argument 0 becomes parameter 1, since the window takes parameter 0.
  // LBR_ClearSnapInfo called with 3 runs ClearSnapInfo(0, 3). The row names the argument's type
  // itself: int there, const char* for LBR_ClearTargetPolygon.
  StoreResult(call, (bridge.*Member)(0, call.Parse<Argument>(0)));
}

// The order of the rows is the order of the finished table, so a new row shifts the place of those
// after it. A plain row leaves feature null and present true through the defaults of
// CommonScriptRow. Two names may share one operation, as LBR_Pause and LBR_Pasue do. A row with
// kEditionOperation relies on an edition row of the same name; without one it would stay in the
// table as a name that cannot be called.
constexpr CommonScriptRow kCommonRows[] = {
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
    LB_FEATURE_ROW(CUSTOM_WINDOWS, "LBR_ArrangeCustomWindow", Bind<&CLensBridge::ArrangeCustomWindow>),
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
    LB_FEATURE_ROW(VOICE_TALK_EX, "LBR_StartVoiceTalkEx", kEditionOperation),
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
    LB_FEATURE_ROW(NETWORK_INFO, "LBR_GetInfo", Bind<&CLensBridge::GetInfo>),
    {"LBR_GetIpcImportErrorInfo", Bind<&CLensBridge::GetIpcImportErrorInfo>},
    LB_FEATURE_ROW(ENCRYPT, "LBR_SetOriginalString", Bind<&CLensBridge::SetOriginalString>),
    LB_FEATURE_ROW(ENCRYPT, "LBR_GetEncryptString", Bind<&CLensBridge::GetEncryptString>),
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
    LB_FEATURE_ROW(PLAYBACK_TRANSCODING, "LBR_SetTrsPlayBackParam", Bind<&CLensBridge::SetTrsPlayBackParam>),
    LB_FEATURE_ROW(HTTP_REQUESTS, "LBR_SubmitHttpRequest", BindHttpRequest<&CLensBridge::SubmitHttpRequest>),
    LB_FEATURE_ROW(HTTP_REQUESTS, "LBR_SendHttpSynRequest", BindHttpRequest<&CLensBridge::SendHttpSynRequest>),
    LB_FEATURE_ROW(REPORT_EXPORT, "LBR_ExportReport", Bind<&CLensBridge::ExportReport>),
    {"LBR_SetSecretKey", Bind<&CLensBridge::SetSecretKey>},
    LB_FEATURE_ROW(NEWER_SNAP, "LBR_ClearTargetPolygon",
                   (OnFirstWindow<&CLensBridge::ClearTargetPolygon, const char*>)),
    LB_FEATURE_ROW(PEOPLE_COUNTING, "LBR_EnablePDC", Bind<&CLensBridge::EnablePDC>),
    LB_FEATURE_ROW(ASYNC_UPLOAD, "LBR_StartAsynUpload", Bind<&CLensBridge::StartAsynUpload>),
    LB_FEATURE_ROW(ASYNC_UPLOAD, "LBR_StopAsynUpload", Bind<&CLensBridge::StopAsynUpload>),
    LB_FEATURE_ROW(ASYNC_UPLOAD, "LBR_GetUploadErrorInfo", Bind<&CLensBridge::GetUploadErrorInfo>),
    LB_FEATURE_ROW(PACKAGE_TYPE, "LBR_SetPackageType", Bind<&CLensBridge::SetPackageType>),
    LB_FEATURE_ROW(FOLDER_OPENING, "LBR_OpenDirectory", Bind<&CLensBridge::OpenDirectory>),
    LB_FEATURE_ROW(FISHEYE, "LBR_SetCorrectionType", Bind<&CFishEyeController::SetCorrectionType>),
    LB_FEATURE_ROW(FISHEYE, "LBR_SetPlaceType", Bind<&CFishEyeController::SetPlaceType>),
    LB_FEATURE_ROW(FISHEYE, "LBR_StartFishListener", Bind<&CFishEyeController::StartFishListener>),
    LB_FEATURE_ROW(FISHEYE, "LBR_StopFishListener", Bind<&CFishEyeController::StopFishListener>),
    LB_FEATURE_ROW(FISHEYE, "LBR_SetFishBoxListInfo", Bind<&CFishEyeController::SetFishBoxListInfo>),
    LB_FEATURE_ROW(FISHEYE, "LBR_ClearAllWndFishBoxInfo", Bind<&CFishEyeController::ClearAllWndFishBoxInfo>),
    LB_FEATURE_ROW(FISHEYE, "LBR_SetFishWndPty", Bind<&CFishEyeController::SetFishWndPty>),
    LB_FEATURE_ROW(FISHEYE, "LBR_SetFishParams", Bind<&CFishEyeController::SetFishParams>),
    LB_FEATURE_ROW(FISHEYE, "LBR_ArrangeFECWindow", Bind<&CFishEyeController::ArrangeFECWindow>),
    LB_FEATURE_ROW(FISHEYE, "LBR_StartFECScan", Bind<&CFishEyeController::FEC_StartScan>),
    LB_FEATURE_ROW(FISHEYE, "LBR_StopFECScan", Bind<&CFishEyeController::FEC_StopScan>),
    LB_FEATURE_ROW(FISHEYE, "LBR_FECPTZ", Bind<&CFishEyeController::FEC_PTZ>),
    LB_FEATURE_ROW(FISHEYE, "LBR_FECZoomIn", Bind<&CFishEyeController::FEC_ZoomIn>),
    LB_FEATURE_ROW(FISHEYE, "LBR_FECZoomOut", Bind<&CFishEyeController::FEC_ZoomOut>),
    LB_FEATURE_ROW(FISHEYE, "LBR_FECGetPreset", Bind<&CFishEyeController::FEC_GetPreset>),
    LB_FEATURE_ROW(FISHEYE, "LBR_FECSetPreset", Bind<&CFishEyeController::FEC_SetPreset>),
    LB_FEATURE_ROW(FISHEYE, "LBR_StartFECCruise", Bind<&CFishEyeController::FEC_StartCruise>),
    LB_FEATURE_ROW(FISHEYE, "LBR_StopFECCruise", Bind<&CFishEyeController::FEC_StopCruise>),
    LB_FEATURE_ROW(FISHEYE, "LBR_FECGetBoxPosList", Bind<&CFishEyeController::FEC_GetBoxPosList>),
    LB_FEATURE_ROW(IVS_KINDS, "LBR_EnableIVS", Bind<&CLensBridge::EnableIVS>),
    LB_FEATURE_ROW(PLAYBACK_SOURCE, "LBR_SetPlayBackType", Bind<&CLensBridge::SetPlayBackType>),
    LB_FEATURE_ROW(SEARCH_LINES, "LBR_SetPlaybackDrawType", Bind<&CLensBridge::SetPlaybackDrawType>),
    LB_FEATURE_ROW(SEARCH_LINES, "LBR_GetDrawLineInfo", Bind<&CLensBridge::GetDrawLineInfo>),
    LB_FEATURE_ROW(SEARCH_LINES, "LBR_ClearDrawLineInfo", Bind<&CLensBridge::ClearDrawLineInfo>),
    LB_FEATURE_ROW(FILE_EXPORT, "LBR_ExportFile", Bind<&CLensBridge::ExportFile>),
    LB_FEATURE_ROW(HTTP_ERROR_INFO, "LBR_GetHttpErrorInfo", Bind<&CLensBridge::GetHttpErrorInfo>),
    LB_FEATURE_ROW(VOICE_TALK_V20, "LBR_StartVoiceTalk_V20", kEditionOperation),
    LB_FEATURE_ROW(SNAP_POINTS, "LBR_GetSnapPointInfo", Bind<&CLensBridge::GetSnapPointInfo>),
    LB_FEATURE_ROW(SNAP_POINTS, "LBR_SetSnapPointInfo", Bind<&CLensBridge::SetSnapPointInfo>),
    LB_FEATURE_ROW(DECRYPT, "LBR_GetDecryptString", Bind<&CLensBridge::GetDecryptString>),
};

// Compares the characters, not the pointers, because equal literals in different source files may
// have different addresses. The match is exact and case-sensitive: LBR_StartVoiceTalk does not
// match LBR_StartVoiceTalkEx. Neither name may be null.
bool IsNamed(const ScriptMethod& row, const char* name) { return std::strcmp(row.name, name) == 0; }

// Walks the common rows and looks up each present one among the edition's rows, so the common
// table alone decides which names exist and where they stand. An edition row whose name has no
// present common row is not added; a new edition name therefore needs a common row too. If an
// edition gave two rows of one name, the first would win.
std::vector<ScriptMethod> EditionTable(std::span<const ScriptMethod> own) {
  std::vector<ScriptMethod> table;
  for (const CommonScriptRow& common : kCommonRows) {
    // Tested before the lookup, so an edition row cannot bring back a name whose feature is
    // switched off.
    if (!common.present) {
      continue;
    }
    const auto replacing =
        std::find_if(own.begin(), own.end(), [&](const ScriptMethod& row) { return IsNamed(row, common.name); });
    // In the camera edition the common LBR_StartVoiceTalk row, which has a null operation, is
    // replaced here by the row with StartVoiceTalkForm<5, 1>, in the same position. A common row
    // without a replacement keeps its operation, null or not, and loses its feature and present
    // fields. Just the name pointer is copied, which is enough because the names are string
    // literals.
    table.push_back(replacing != own.end() ? *replacing : ScriptMethod{common.name, common.operation});
  }
  return table;
}

}  // namespace

// Gives the rows before the merge: absent ones are included, and names with an edition operation
// still show null. Code that runs a method needs ScriptMethodTable instead.
std::span<const CommonScriptRow> CommonScriptRows() { return kCommonRows; }

std::span<const ScriptMethod> ScriptMethodTable() {
  // As a static inside the function, the table is built by the first caller, even one that runs
  // during the start-up of another source file, and C++ makes simultaneous first calls wait for
  // the one build. Later calls do not ask for the edition's rows again. Nothing may add to the
  // vector afterwards, since growth could move the rows under spans already handed out.
  static const std::vector<ScriptMethod> table = EditionTable(EditionScriptRows());
  return table;
}
