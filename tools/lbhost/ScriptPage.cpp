/*
 * Owns the script engine's heap, runs page source in it and connects its objects with the plug-in
 * side. Text is converted between UTF-8 and the engine's own form on its way in and out. Source
 * goes through compileAndRun(), which leaves one value on the engine's stack, either result or
 * error, for its caller to use and pop. The page's element objects sit in a hidden table keyed by
 * instance, and ScriptValues does the wrapping and releasing. The free functions help host
 * functions build script objects and raise errors under the same stack rules.
 */
#include "ScriptPage.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "PluginInstance.h"
#include "ScriptValues.h"
#include "TextCodec.h"

namespace lbhost {
namespace {

// Set at the end of construction and cleared at the start of destruction, so it is null while the
// heap is being torn down.
ScriptPage* g_live = nullptr;

constexpr const char elementsKey[] = "lbElements";

// The engine requires that this handler does not return, hence the abort.
void fatalError(void*, const char* message) {
  std::fprintf(stderr, "lbhost: fatal script engine error: %s\n", message ? message : "");
  std::abort();
}

// The address serves as the key, which is unique among instances that exist at the same time.
std::string instanceKey(const PluginInstance& instance) {
  return std::to_string(reinterpret_cast<uintptr_t>(&instance));
}

}  // namespace

duk_ret_t throwScriptError(duk_context* ctx, const char* message, bool hasCode, int code) {
  {
    // Gone before the throw, which skips destructors.
    const std::string text = utf8ToScriptText(message);
    // The message goes through "%s" so that a percent sign in it is not taken as a format. The
    // engine makes its own copy, which lets the string end with this block.
    duk_push_error_object_raw(ctx, DUK_ERR_ERROR, nullptr, 0, "%s", text.c_str());
  }
  if (hasCode) {
    duk_push_int(ctx, code);
    duk_put_prop_string(ctx, -2, "npError");
  }
  // Control leaves by the engine's throw; the return type lets a host function write "return
  // throwScriptError(...)".
  return duk_throw(ctx);
}

namespace {

constexpr duk_uint_t plainValue =
    DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_SET_WRITABLE | DUK_DEFPROP_SET_ENUMERABLE | DUK_DEFPROP_SET_CONFIGURABLE;

}  // namespace

// Expects the value on top and the object just below it. The insert puts the name under the value,
// giving object, name, value, and the definition removes the last two, so the object is on top
// again. Defining instead of assigning creates an own property without running an inherited
// setter.
void defineField(duk_context* ctx, const char* name) {
  duk_push_string(ctx, name);
  duk_insert(ctx, -2);
  duk_def_prop(ctx, -3, plainValue);
}

void defineIndex(duk_context* ctx, duk_uarridx_t index) {
  duk_push_uint(ctx, index);
  duk_insert(ctx, -2);
  duk_def_prop(ctx, -3, plainValue);
}

void defineFunctions(duk_context* ctx, std::span<const HostFunctionEntry> functions) {
  for (const HostFunctionEntry& entry : functions) {
    duk_push_c_function(ctx, entry.function, entry.argCount);
    defineField(ctx, entry.name);
  }
}

void defineGlobalFunctions(duk_context* ctx, std::span<const HostFunctionEntry> functions) {
  duk_push_global_object(ctx);
  defineFunctions(ctx, functions);
  duk_pop(ctx);
}

// A value that is not a string gives an empty result and is not converted. The explicit length
// keeps embedded NULs.
std::string utf8At(duk_context* ctx, duk_idx_t idx) {
  duk_size_t length = 0;
  const char* text = duk_get_lstring(ctx, idx, &length);
  return text ? scriptTextToUtf8(std::string_view(text, length)) : std::string();
}

void pushUtf8(duk_context* ctx, const std::string& utf8) {
  const std::string text = utf8ToScriptText(utf8);
  duk_push_lstring(ctx, text.data(), text.size());
}

void pushUtf8Field(duk_context* ctx, const char* name, const std::string& utf8) {
  pushUtf8(ctx, utf8);
  defineField(ctx, name);
}

void pushNumberField(duk_context* ctx, const char* name, double value) {
  duk_push_number(ctx, value);
  defineField(ctx, name);
}

void pushBooleanField(duk_context* ctx, const char* name, bool value) {
  duk_push_boolean(ctx, value);
  defineField(ctx, name);
}

ScriptPage::ScriptPage() {
  // The page is stored as the heap's user data, which is how of() finds it again from a bare
  // context.
  m_ctx = duk_create_heap(nullptr, nullptr, nullptr, this, fatalError);
  if (!m_ctx) throw std::runtime_error("cannot create the script engine");
  m_values = std::make_unique<ScriptValues>(m_ctx);
  duk_push_heap_stash(m_ctx);
  // A bare object has no prototype, so a lookup finds stored keys and nothing inherited. The stash
  // keeps the table reachable for the collector but out of reach of page script.
  duk_push_bare_object(m_ctx);
  duk_put_prop_string(m_ctx, -2, elementsKey);
  duk_pop(m_ctx);
  g_live = this;
}

ScriptPage::~ScriptPage() {
  g_live = nullptr;
  // Runs the finalizers of the remaining proxies, which need the values.
  duk_destroy_heap(m_ctx);
}

ScriptPage& ScriptPage::of(duk_context* ctx) {
  duk_memory_functions functions;
  duk_get_memory_functions(ctx, &functions);
  return *static_cast<ScriptPage*>(functions.udata);
}

ScriptPage* ScriptPage::live() { return g_live; }

bool ScriptPage::runFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream source;
  if (!file || !(source << file.rdbuf())) {
    std::fprintf(stderr, "lbhost: cannot read the page %s\n", path.c_str());
    return false;
  }
  return runSource(source.str(), path);
}

bool ScriptPage::runSource(const std::string& utf8Source, const std::string& name) {
  const std::string source = utf8ToScriptText(utf8Source);
  duk_push_lstring(m_ctx, source.data(), source.size());
  const bool ran = compileAndRun(name);
  if (!ran) reportError(name);
  duk_pop(m_ctx);
  return ran;
}

// Expects the source on top of the stack. Compiling consumes source and file name and leaves a
// function or an error; the call then replaces the function with its result or an error. Exactly
// one value thus stands where the source was, whichever step failed. The shebang flag lets a page
// begin with a "#!" line.
bool ScriptPage::compileAndRun(const std::string& name) {
  duk_push_string(m_ctx, name.c_str());
  if (duk_pcompile(m_ctx, DUK_COMPILE_SHEBANG) != 0) return false;
  return duk_pcall(m_ctx, 0) == DUK_EXEC_SUCCESS;
}

void ScriptPage::reportError(const std::string& where) {
  // The error is turned into text in place, so the caller still has one value to pop.
  std::fprintf(stderr, "lbhost: %s: %s\n", where.c_str(), scriptTextToUtf8(duk_safe_to_stacktrace(m_ctx, -1)).c_str());
}

void ScriptPage::evaluateUrlScript(const std::string& utf8Script) {
  const std::string source = utf8ToScriptText(utf8Script);
  duk_push_lstring(m_ctx, source.data(), source.size());
  // A failure is counted and printed but not passed on to whoever requested the URL.
  if (!compileAndRun("javascript: URL")) {
    ++m_urlScriptFailures;
    reportError("error in a javascript: URL");
  }
  duk_pop(m_ctx);
}

bool ScriptPage::evaluate(const std::string& utf8Script, NPVariant& result) {
  const std::string source = utf8ToScriptText(utf8Script);
  duk_push_lstring(m_ctx, source.data(), source.size());
  const bool ran = compileAndRun("NPN_Evaluate");
  // The conversion comes before the pop, while the value is still on the stack. After a failure
  // the result is left unwritten, and the error is dropped without being reported.
  if (ran) m_values->toVariant(-1, result);
  duk_pop(m_ctx);
  return ran;
}

NPObject* ScriptPage::windowObject() {
  duk_push_global_object(m_ctx);
  NPObject* object = m_values->wrapPageObject(-1);
  duk_pop(m_ctx);
  return object;
}

void ScriptPage::setElement(PluginInstance& instance, duk_idx_t objectIndex) {
  // A relative index such as -1 would mean the stash after the next push, so it is made absolute
  // first.
  objectIndex = duk_normalize_index(m_ctx, objectIndex);
  duk_push_heap_stash(m_ctx);
  duk_get_prop_string(m_ctx, -1, elementsKey);
  duk_dup(m_ctx, objectIndex);
  // Storing pops the element, which leaves the table and the stash for the final pop. An earlier
  // entry under the same key is replaced.
  duk_put_prop_string(m_ctx, -2, instanceKey(instance).c_str());
  duk_pop_2(m_ctx);
}

NPObject* ScriptPage::elementObject(PluginInstance& instance) {
  duk_push_heap_stash(m_ctx);
  duk_get_prop_string(m_ctx, -1, elementsKey);
  duk_get_prop_string(m_ctx, -1, instanceKey(instance).c_str());
  // An instance without an entry yields undefined here and so a null result. The wrapping happens
  // before the pops, which remove the value, the table and the stash.
  NPObject* object = duk_is_object(m_ctx, -1) ? m_values->wrapPageObject(-1) : nullptr;
  duk_pop_3(m_ctx);
  return object;
}

void ScriptPage::releaseObjectsOf(PluginInstance* instance) { m_values->releaseObjectsOf(instance); }

void ScriptPage::releaseAllObjects() { m_values->releaseAll(); }

}  // namespace lbhost
