// The page: one duktape heap in which the page script, every javascript: URL
// the plug-in hands over and every NPN_Evaluate run, in one global scope.
//
// The engine reports errors by longjmp, which must never cross a C++ frame
// that still owns objects, nor the plug-in's code. So the host calls script
// code only through protected calls, and host functions called by scripts
// are written as ScriptFunction bodies that report failures with C++
// exceptions; hostFunction<> turns them into script errors once the body's
// frame is gone.
#pragma once

#include <duktape.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "npruntime.h"

namespace lbhost {

class PluginInstance;
class ScriptValues;

// A failure of a host function, seen by the script as an Error; npError,
// when set, becomes the error's npError property.
class ScriptError : public std::runtime_error {
 public:
  explicit ScriptError(const std::string& message, std::optional<int> npError = std::nullopt)
      : std::runtime_error(message), m_npError(npError) {}
  std::optional<int> npError() const { return m_npError; }

 private:
  std::optional<int> m_npError;
};

using ScriptFunction = duk_ret_t (*)(duk_context*);

duk_ret_t throwScriptError(duk_context* ctx, const char* message, bool hasCode, int code);

// Define the value on top of the stack as a plain property of the object
// below it (never running a setter the page may have put on a prototype).
void defineField(duk_context* ctx, const char* name);
void defineIndex(duk_context* ctx, duk_uarridx_t index);

// A host function as a script sees it: its name and how many arguments it takes.
struct HostFunctionEntry {
  const char* name;
  duk_c_function function;
  duk_idx_t argCount;
};

// Defines each function as a field of the object on top of the stack.
void defineFunctions(duk_context* ctx, std::span<const HostFunctionEntry> functions);
// Defines each function as a global of the page.
void defineGlobalFunctions(duk_context* ctx, std::span<const HostFunctionEntry> functions);

// The text at idx as UTF-8; empty when it is not a text.
std::string utf8At(duk_context* ctx, duk_idx_t idx);
// Pushes a UTF-8 text as a script text; pushUtf8Field defines it as a field of the object on top.
void pushUtf8(duk_context* ctx, const std::string& utf8);
void pushUtf8Field(duk_context* ctx, const char* name, const std::string& utf8);
// Define a number or a boolean as a field of the object on top.
void pushNumberField(duk_context* ctx, const char* name, double value);
void pushBooleanField(duk_context* ctx, const char* name, bool value);

template <ScriptFunction Body>
duk_ret_t hostFunction(duk_context* ctx) {
  char message[1024];
  bool hasCode = false;
  int code = 0;
  try {
    return Body(ctx);
  } catch (const ScriptError& error) {
    std::snprintf(message, sizeof(message), "%s", error.what());
    hasCode = error.npError().has_value();
    code = error.npError().value_or(0);
  } catch (const std::exception& error) {
    std::snprintf(message, sizeof(message), "%s", error.what());
  } catch (...) {
    std::snprintf(message, sizeof(message), "unknown failure in a host function");
  }
  return throwScriptError(ctx, message, hasCode, code);
}

class ScriptPage {
 public:
  ScriptPage();
  ~ScriptPage();
  ScriptPage(const ScriptPage&) = delete;
  ScriptPage& operator=(const ScriptPage&) = delete;

  static ScriptPage& of(duk_context* ctx);
  // The page whose heap still exists, or null.
  static ScriptPage* live();

  duk_context* context() const { return m_ctx; }
  ScriptValues& values() const { return *m_values; }

  // Runs a script file as the page; false when it cannot be read or throws
  // (the error and its stack are written to standard error).
  bool runFile(const std::string& path);
  // Runs UTF-8 source text under a name; same failure handling.
  bool runSource(const std::string& utf8Source, const std::string& name);
  // Evaluates the decoded text of a javascript: URL; a throw is reported and
  // counted but not passed to the plug-in.
  void evaluateUrlScript(const std::string& utf8Script);
  int urlScriptFailures() const { return m_urlScriptFailures; }
  // NPN_Evaluate: the completion value, or false when the script throws.
  bool evaluate(const std::string& utf8Script, NPVariant& result);

  // Browser objects for the plug-in, each a new reference.
  NPObject* windowObject();
  NPObject* elementObject(PluginInstance& instance);
  // Remembers the page object standing for an instance's element.
  void setElement(PluginInstance& instance, duk_idx_t objectIndex);

  void releaseObjectsOf(PluginInstance* instance);
  void releaseAllObjects();

 private:
  // Compiles and runs the text on top of the stack; leaves the result or the error.
  bool compileAndRun(const std::string& name);
  void reportError(const std::string& where);

  duk_context* m_ctx = nullptr;
  std::unique_ptr<ScriptValues> m_values;
  int m_urlScriptFailures = 0;
};

}  // namespace lbhost
