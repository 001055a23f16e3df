#include "ScriptMethodTable.h"
#include "ScriptVoiceTalkForm.h"

// The generic edition registers the common rows of its features. Its voice talk takes four texts
// and one number and is always refused.

namespace {

constexpr ScriptMethod kOwnRows[] = {
    {"LBR_StartVoiceTalk", StartVoiceTalkForm<1, 1>},
};

}  // namespace

std::span<const ScriptMethod> EditionScriptRows() { return kOwnRows; }
