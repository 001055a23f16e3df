// The page's snap-point methods of one window.

#include "LensBridge.h"
#include "LensBridgeWindowCall.h"
#include "PlayView.h"

using LensBridgeWindowCall::IntOnWindow;
using LensBridgeWindowCall::TextOnWindow;

// Null for a bad index; otherwise the view's own text pointer.
const char* CLensBridge::GetSnapPointInfo(int index) {
  return TextOnWindow(*this, index, [](PlayView& view) { return view.GetSnapPointInfo(); });
}

// The index is checked first, so a bad one gives -1 and no view sees the text.
int CLensBridge::SetSnapPointInfo(int index, const char* text) {
  return IntOnWindow(*this, index, [text](PlayView& view) { return view.SetSnapPointInfo(text); });
}
