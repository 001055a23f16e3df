#include "ScriptMethodTable.h"
#include "ScriptVoiceTalkForm.h"

// The recorder edition registers the common rows of its features without custom windows. Its
// voice talk takes four texts and three numbers; the short page form gives the first number only and
// the others are -1.

namespace {

constexpr const char* kDropped[] = {
    "LBR_ArrangeCustomWindow",
};

constexpr ScriptMethod kOwnRows[] = {
    {"LBR_StartVoiceTalk", StartVoiceTalkForm<3, 1>},
    {"LBR_StartVoiceTalkEx", StartVoiceTalkForm<3, 3>},
};

}  // namespace

ScriptEditionRows EditionScriptRows() { return {kDropped, kOwnRows}; }
