#pragma once

// How an instance keeps the handle of an engine job it starts, and what the start answers the page.

#include "MediaLinkConventions.h"

// A handle from the engine as the instance keeps it: anything below 0 is none (-1). The binding
// copies the engine's error for -1 only; any other negative value is a refusal too and copies it here.
inline int StoredHandle(int handle) {
  if (handle < -1) {
    MediaLinkConvention::CopyEngineError();
  }
  return handle < 0 ? -1 : handle;
}

// A start's answer: 0 for a kept handle, else -1.
inline int StartResult(int storedHandle) { return storedHandle >= 0 ? 0 : -1; }
