#include "LensBridge.h"
#include "NPArgsManager.h"
#include "ScriptBinding.h"
#include "ScriptMethodTable.h"

// The camera edition registers every common name. Its voice talk takes four
// texts and five numbers; the page's shorter forms give the first numbers
// only and the others are -1.

namespace {

template <unsigned kPageNumbers>
void StartVoiceTalkForm(CLensBridge& bridge, CNPArgsManager& call) {
  const char* texts[4];
  for (unsigned i = 0; i < 4; ++i) {
    texts[i] = call.Parse<const char*>(i);
  }
  int numbers[5] = {-1, -1, -1, -1, -1};
  for (unsigned i = 0; i < kPageNumbers; ++i) {
    numbers[i] = call.Parse<int>(4 + i);
  }
  call.SetIntResult(bridge.StartVoiceTalk(texts[0], texts[1], texts[2], texts[3], numbers[0], numbers[1],
                                          numbers[2], numbers[3], numbers[4]));
}

constexpr ScriptMethod kOwnRows[] = {
    {"LBR_StartVoiceTalk", StartVoiceTalkForm<1>},
    {"LBR_StartVoiceTalkEx", StartVoiceTalkForm<3>},
    {"LBR_StartVoiceTalk_V20", Bind<&CLensBridge::StartVoiceTalk>},
};

}  // namespace

ScriptEditionRows EditionScriptRows() { return {{}, kOwnRows}; }
