#include "ScriptMethodTable.h"
#include "ScriptVoiceTalkForm.h"

// The recorder edition registers the common names without its absent features (fisheye, custom
// windows, search and playback lines, snap points, file export, HTTP error text, decryption, the
// newer voice talk). Its voice talk takes four texts and three numbers; the short page form gives
// the first number only and the others are -1.

namespace {

constexpr const char* kDropped[] = {
    "LBR_ArrangeCustomWindow", "LBR_SetCorrectionType", "LBR_SetPlaceType", "LBR_StartFishListener",
    "LBR_StopFishListener", "LBR_SetFishBoxListInfo", "LBR_ClearAllWndFishBoxInfo", "LBR_SetFishWndPty",
    "LBR_SetFishParams", "LBR_ArrangeFECWindow", "LBR_StartFECScan", "LBR_StopFECScan", "LBR_FECPTZ",
    "LBR_FECZoomIn", "LBR_FECZoomOut", "LBR_FECGetPreset", "LBR_FECSetPreset", "LBR_StartFECCruise",
    "LBR_StopFECCruise", "LBR_FECGetBoxPosList", "LBR_EnableIVS", "LBR_SetPlayBackType",
    "LBR_SetPlaybackDrawType", "LBR_GetDrawLineInfo", "LBR_ClearDrawLineInfo", "LBR_ExportFile",
    "LBR_GetHttpErrorInfo", "LBR_StartVoiceTalk_V20", "LBR_GetSnapPointInfo", "LBR_SetSnapPointInfo",
    "LBR_GetDecryptString",
};

constexpr ScriptMethod kOwnRows[] = {
    {"LBR_StartVoiceTalk", StartVoiceTalkForm<3, 1>},
    {"LBR_StartVoiceTalkEx", StartVoiceTalkForm<3, 3>},
};

}  // namespace

ScriptEditionRows EditionScriptRows() { return {kDropped, kOwnRows}; }
