#include "ScriptMethodTable.h"
#include "ScriptVoiceTalkForm.h"

// The generic edition registers the common rows of its features without custom windows, the longer
// voice talk, the information and encryption texts, playback transcoding and folder opening. Its
// voice talk takes four texts and one number and is always refused.

namespace {

constexpr const char* kDropped[] = {
    "LBR_ArrangeCustomWindow",
    "LBR_StartVoiceTalkEx",
    "LBR_GetInfo",
    "LBR_SetOriginalString",
    "LBR_GetEncryptString",
    "LBR_SetTrsPlayBackParam",
    "LBR_OpenDirectory",
};

constexpr ScriptMethod kOwnRows[] = {
    {"LBR_StartVoiceTalk", StartVoiceTalkForm<1, 1>},
};

}  // namespace

ScriptEditionRows EditionScriptRows() { return {kDropped, kOwnRows}; }
