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

// The edition's scriptable names in registration order: the common rows
// (ScriptMethodTable.cpp, written once for every edition) without the rows of
// the features the edition lacks, with the edition's own rows in the place of
// the common rows of the same name. Built on first use, kept until process exit.
std::span<const ScriptMethod> ScriptMethodTable();

// A row of the common table with its feature (cmake/Features.cmake; none for
// a row of every edition) and whether the edition has that feature: the
// table leaves out the rows of the features an edition lacks.
struct CommonScriptRow {
  const char* name;
  ScriptOperation operation;
  const char* feature = nullptr;
  bool present = true;
};
std::span<const CommonScriptRow> CommonScriptRows();

// The rows that replace the common row of their name: the operations whose
// parameters differ between editions. Each edition has its
// ScriptEditionRows.cpp; the camera edition's is the common one.
std::span<const ScriptMethod> EditionScriptRows();
