#pragma once

#include <span>

class CLensBridge;
class CNPArgsManager;

// Runs one scriptable method: reads its arguments from the call, calls the
// instance and stores the result in the call.
using ScriptOperation = void (*)(CLensBridge& bridge, CNPArgsManager& call);

// One scriptable name. A name without an operation is still reported as a
// method to the browser, but calling it fails without a last-error code.
struct ScriptMethod {
  const char* name;
  ScriptOperation operation;
};

// The edition's scriptable names in registration order. Each edition has its
// own table file; this declaration is common to all of them.
std::span<const ScriptMethod> ScriptMethodTable();
