// The page's search-line methods of one window.

#include "LensBridge.h"
#include "LensBridgeWindowCall.h"
#include "PlayView.h"

using LensBridgeWindowCall::IntOnWindow;
using LensBridgeWindowCall::TextOnWindow;

// A bad index gives -1 with the last error set, and the view's own result is returned otherwise.
int CLensBridge::SetPlaybackDrawType(int index, int type) {
  return IntOnWindow(*this, index, [type](PlayView& view) { return view.SetPlaybackDrawType(type); });
}

// The text pointer comes straight from the view; a bad index gives null, not an empty text.
const char* CLensBridge::GetDrawLineInfo(int index) {
  return TextOnWindow(*this, index, [](PlayView& view) { return view.GetDrawLineInfo(); });
}

int CLensBridge::ClearDrawLineInfo(int index) {
  return IntOnWindow(*this, index, [](PlayView& view) { return view.ClearDrawLineInfo(); });
}
