// Replaced in the generic edition by editions/generic/ScriptEditionRows.cpp and in the recorder
// edition by editions/recorder/ScriptEditionRows.cpp.

#include "LensBridge.h"
#include "NPArgsManager.h"
#include "ScriptBinding.h"
#include "ScriptMethodTable.h"
#include "ScriptVoiceTalkForm.h"

// The camera edition registers every common name. Its voice talk takes four
// texts and five numbers; the page's shorter forms give the first numbers
// only and the others are -1.

namespace {

constexpr ScriptMethod kOwnRows[] = {
    {"LBR_StartVoiceTalk", StartVoiceTalkForm<5, 1>},
    {"LBR_StartVoiceTalkEx", StartVoiceTalkForm<5, 3>},
    {"LBR_StartVoiceTalk_V20", Bind<&CLensBridge::StartVoiceTalk>},
};

}  // namespace

std::span<const ScriptMethod> EditionScriptRows() { return kOwnRows; }
