#include "ScriptMethodTable.h"
#include "ScriptVoiceTalkForm.h"

// The recorder edition registers the common rows of its features. Its voice talk takes four texts
// and three numbers; the short page form gives the first number only and the others are -1.

namespace {

constexpr ScriptMethod kOwnRows[] = {
    {"LBR_StartVoiceTalk", StartVoiceTalkForm<3, 1>},
    {"LBR_StartVoiceTalkEx", StartVoiceTalkForm<3, 3>},
};

}  // namespace

std::span<const ScriptMethod> EditionScriptRows() { return kOwnRows; }
