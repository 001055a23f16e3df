#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "LensBridge.h"
#include "ScriptBrowser.h"

// One page call of a row, with the Part's argument types, and what it must
// do: the engine call the stand-in logs for it (a pattern, * for pointers;
// empty: no engine call at all), the kind of its result with, for Int32 and
// Bool, its value, and for some rows without an engine call what the
// operation changed; for some rows what the engine is made to answer first.
struct RowCall {
  const char* name;
  std::vector<NPVariant> args;
  std::string engineCall;
  NPVariantType resultType;
  std::optional<int> answer = std::nullopt;
  std::function<bool()> changed = nullptr;
  std::function<void()> before = nullptr;
};

// The rows of the fisheye methods, in the order a page calls them, for the instance `bridge`, whose
// window 0 they play `stream` in (a file of the feature FISHEYE; no rows without it).
std::vector<RowCall> FishEyeRows(CLensBridge& bridge, const char* stream);
