#pragma once

// The page's per-window calls of the instance: a view operation on the window's view.

#include "LensBridge.h"
#include "PlayView.h"

namespace LensBridgeWindowCall {

// The view operation's result on the window's view, or `refused` for a bad index (last error
// PLUGIN_ERROR_BAD_ARGUMENT (5)).
template <typename Result, typename Operation>
Result OnWindow(const CLensBridge& bridge, int index, Result refused, Operation operation) {
  PlayView* view = bridge.ViewOfWindow(index);
  return view != nullptr ? operation(*view) : refused;
}

template <typename Operation>
int IntOnWindow(const CLensBridge& bridge, int index, Operation operation) {
  return OnWindow<int>(bridge, index, -1, operation);
}

template <typename Operation>
const char* TextOnWindow(const CLensBridge& bridge, int index, Operation operation) {
  return OnWindow<const char*>(bridge, index, nullptr, operation);
}

}  // namespace LensBridgeWindowCall
