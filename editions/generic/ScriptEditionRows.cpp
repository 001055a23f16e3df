#include "ScriptMethodTable.h"
#include "ScriptVoiceTalkForm.h"

// The generic edition registers the common names without its absent features (custom windows, the
// newer voice talks, the information and encryption texts, playback transcoding, HTTP requests, report
// export, target polygons, people counting, asynchronous upload, package type, folder opening and every
// name from the fisheye correction on). Its voice talk takes four texts and one number and is always
// refused.

namespace {

constexpr const char* kDropped[] = {
    "LBR_ArrangeCustomWindow", "LBR_StartVoiceTalkEx", "LBR_GetInfo", "LBR_SetOriginalString",
    "LBR_GetEncryptString", "LBR_SetTrsPlayBackParam", "LBR_SubmitHttpRequest", "LBR_SendHttpSynRequest",
    "LBR_ExportReport", "LBR_ClearTargetPolygon", "LBR_EnablePDC", "LBR_StartAsynUpload",
    "LBR_StopAsynUpload", "LBR_GetUploadErrorInfo", "LBR_SetPackageType", "LBR_OpenDirectory",
    "LBR_SetCorrectionType", "LBR_SetPlaceType", "LBR_StartFishListener", "LBR_StopFishListener",
    "LBR_SetFishBoxListInfo", "LBR_ClearAllWndFishBoxInfo", "LBR_SetFishWndPty", "LBR_SetFishParams",
    "LBR_ArrangeFECWindow", "LBR_StartFECScan", "LBR_StopFECScan", "LBR_FECPTZ",
    "LBR_FECZoomIn", "LBR_FECZoomOut", "LBR_FECGetPreset", "LBR_FECSetPreset",
    "LBR_StartFECCruise", "LBR_StopFECCruise", "LBR_FECGetBoxPosList", "LBR_EnableIVS",
    "LBR_SetPlayBackType", "LBR_SetPlaybackDrawType", "LBR_GetDrawLineInfo", "LBR_ClearDrawLineInfo",
    "LBR_ExportFile", "LBR_GetHttpErrorInfo", "LBR_StartVoiceTalk_V20", "LBR_GetSnapPointInfo",
    "LBR_SetSnapPointInfo", "LBR_GetDecryptString",
};

constexpr ScriptMethod kOwnRows[] = {
    {"LBR_StartVoiceTalk", StartVoiceTalkForm<1, 1>},
};

}  // namespace

ScriptEditionRows EditionScriptRows() { return {kDropped, kOwnRows}; }
