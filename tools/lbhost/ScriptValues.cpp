/*
 * Converts values both ways between a duktape heap and plug-in variants, and lets each side call
 * the other's objects. A plug-in object reaches script as a Proxy whose traps and method functions
 * find their C++ record through a hidden pointer that is checked against m_refs. A script object
 * reaches the plug-in as an NPObject holding a numeric key into a table in the heap stash, and
 * calls on it run small script helpers in a protected call. The constructor has to fill the stash
 * first, because conversions and page calls read it. Failures become script errors in one
 * direction and a false return in the other.
 */
#include "ScriptValues.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "Browser.h"
#include "ObjectRuntime.h"
#include "PluginInstance.h"
#include "ScriptPage.h"
#include "TextCodec.h"

namespace lbhost {
namespace {

// The three hidden symbols go on objects that scripts can reach: they do not show up in key
// listings, and duktape does not send them to proxy traps. The plain names below them are keys of
// the heap stash, which scripts cannot reach.
constexpr const char refKey[] = DUK_HIDDEN_SYMBOL("lbRef");
constexpr const char targetKey[] = DUK_HIDDEN_SYMBOL("lbTarget");
constexpr const char identifierKey[] = DUK_HIDDEN_SYMBOL("lbIdentifier");
constexpr const char pageObjectsKey[] = "lbPageObjects";
constexpr const char helpersKey[] = "lbHelpers";
constexpr const char handlerKey[] = "lbProxyHandler";
constexpr const char prototypeKey[] = "lbPluginPrototype";

// What the plug-in's calls on a browser object do, in script.
constexpr const char pageObjectHelpers[] = R"JS(({
  hasMethod: function (o, n) { return typeof o[n] === 'function'; },
  invoke: function (o, n, a) { return o[n].apply(o, a); },
  invokeDefault: function (o, a) { return o.apply(null, a); },
  hasProperty: function (o, n) { return n in o; },
  getProperty: function (o, n) { return o[n]; },
  setProperty: function (o, n, v) { o[n] = v; return true; },
  removeProperty: function (o, n) { return delete o[n]; },
  enumerate: function (o) { return Object.keys(o); },
  construct: function (o, a) { return new (Function.prototype.bind.apply(o, [null].concat(a)))(); }
}))JS";

// Throws rather than returning null, so callers need no check of their own: under hostFunction<>
// the throw becomes a script error, under safely() a false answer.
Browser& browser() {
  Browser* current = Browser::current();
  if (!current) throw ScriptError("the browser is gone");
  return *current;
}

// The range is tested before the cast, because casting an out-of-range double to an integer is
// undefined. 3.0 gives 3 and -0.0 gives 0, while 0.5, NaN and 2147483648.0 give nothing and travel
// as Double.
std::optional<int32_t> asInt32(double value) {
  if (!std::isfinite(value) || std::trunc(value) != value) return std::nullopt;
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(value);
}

// A canonical array index such as "0" or "17", which browsers hand over as an integer identifier.
std::optional<int32_t> asIndex(const std::string& key) {
  // Ten digits are enough for 2147483647 and keep the sum below far inside a long long. The
  // leading zero test keeps "07" a string, since turning 7 back into text would give a different
  // key.
  if (key.empty() || key.size() > 10 || (key.size() > 1 && key[0] == '0')) return std::nullopt;
  long long value = 0;
  for (char c : key) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  // Ten digits can still be too large: "2147483648" passes the loop, is refused here and stays a
  // string identifier.
  if (value > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(value);
}

// The plug-in's calls on browser objects must not see a C++ exception.
template <class Body>
bool safely(Body body) noexcept {
  // The function is noexcept, so an exception that got past this block would end the process.
  // False is what the NPClass callbacks answer for a refused operation.
  try {
    return body();
  } catch (...) {
    return false;
  }
}

// Used for error texts, so an unknown identifier gives a placeholder instead of a second failure.
std::string identifierName(NPIdentifier identifier) {
  const auto* entry = browser().identifiers().find(identifier);
  if (!entry) return "?";
  return entry->isString ? entry->name : std::to_string(entry->number);
}

}  // namespace

// The key names the slot in the stash table that holds the script object. That slot keeps the
// object reachable for the garbage collector for as long as the plug-in holds this wrapper.
struct ScriptValues::PageObject : NPObject {
  ScriptValues* values = nullptr;
  uint32_t key = 0;
};

// The entries follow the field order of NPClass; the null one is invalidate, which has nothing to
// do here. The address of this object also serves as the type mark that pageObject() tests before
// it casts.
NPClass ScriptValues::s_pageObjectClass = {
    NP_CLASS_STRUCT_VERSION, allocatePageObject, deallocatePageObject, nullptr,
    pageHasMethod,           pageInvoke,         pageInvokeDefault,    pageHasProperty,
    pageGetProperty,         pageSetProperty,    pageRemoveProperty,   pageEnumerate,
    pageConstruct,
};

// One call of the plug-in on a browser object: the helper of that name runs
// in a protected call with the wrapped script object as its first argument.
class ScriptValues::PageObjectCall {
 public:
  // Leaves the helper and then the script object on the stack, above the saved top. The chained
  // calls push the remaining arguments, so they must come in the order of the helper's parameters:
  // invoke(o, n, a) needs name() before arguments().
  PageObjectCall(PageObject& object, const char* helper)
      : m_values(*object.values), m_ctx(m_values.m_ctx), m_top(duk_get_top(m_ctx)), m_helper(helper) {
    m_values.pushStashEntry(helpersKey);
    duk_get_prop_string(m_ctx, -1, helper);
    duk_remove(m_ctx, -2);
    m_values.pushStashEntry(pageObjectsKey);
    duk_get_prop_index(m_ctx, -1, object.key);
    duk_remove(m_ctx, -2);
  }
  // Drops whatever the call left behind, result or error, also when a conversion throws halfway,
  // so the plug-in's calls leave the value stack as they found it.
  ~PageObjectCall() { duk_set_top(m_ctx, m_top); }
  PageObjectCall(const PageObjectCall&) = delete;
  PageObjectCall& operator=(const PageObjectCall&) = delete;

  PageObjectCall& name(NPIdentifier identifier) {
    m_values.pushIdentifier(identifier);
    return *this;
  }
  PageObjectCall& arguments(const NPVariant* args, uint32_t count) {
    duk_push_array(m_ctx);
    for (uint32_t i = 0; i < count; ++i) {
      // The NPClass callbacks are not told which instance is calling, so a plug-in object passed
      // here gets a proxy without an owner. Its reference lasts until the proxy is collected or
      // releaseAll runs, and calls through it open no CallScope.
      m_values.push(args[i], nullptr);
      defineIndex(m_ctx, i);
    }
    return *this;
  }
  PageObjectCall& value(const NPVariant& variant) {
    m_values.push(variant, nullptr);
    return *this;
  }

  // Runs the helper; its answer stays on the stack. A throw is reported, not passed on.
  bool run() {
    // Everything above the saved top except the helper itself is an argument. For invoke the stack
    // holds helper, object, name and array, so the count is 4 - 1 = 3. On either outcome duktape
    // replaces them all with one value, the result or the error.
    if (duk_pcall(m_ctx, duk_get_top(m_ctx) - m_top - 1) == DUK_EXEC_SUCCESS) return true;
    std::fprintf(stderr, "lbhost: a page object call (%s) from the plug-in threw: %s\n", m_helper,
                 scriptTextToUtf8(duk_safe_to_stacktrace(m_ctx, -1)).c_str());
    return false;
  }
  bool runForBoolean() { return run() && duk_get_boolean(m_ctx, -1); }
  // Without a place for the result the helper is not run at all, so the script sees no side
  // effects. The conversion has to happen here, while the value is still on the stack; the
  // destructor removes it.
  bool runForValue(NPVariant* result) {
    if (!result || !run()) return false;
    m_values.toVariant(-1, *result);
    return true;
  }
  duk_context* context() const { return m_ctx; }

 private:
  ScriptValues& m_values;
  duk_context* m_ctx;
  duk_idx_t m_top;
  const char* m_helper;
};

// Each put takes its value off the stack, so the stash stays on top between the steps and the last
// pop removes it. The finalizers set in pushPluginObject come back to this object through
// ScriptPage::of, so it must still exist while the heap is being destroyed.
ScriptValues::ScriptValues(duk_context* ctx) : m_ctx(ctx) {
  duk_push_heap_stash(ctx);
  duk_push_bare_object(ctx);
  duk_put_prop_string(ctx, -2, pageObjectsKey);
  if (duk_peval_string(ctx, pageObjectHelpers) != 0) throw std::runtime_error("page object helpers do not compile");
  duk_put_prop_string(ctx, -2, helpersKey);

  // A bare object has no prototype, so nothing the page adds to Object.prototype, such as a
  // function called deleteProperty, can be taken for a trap. Operations without a trap here, such
  // as delete, act on the proxy's target.
  duk_push_bare_object(ctx);
  duk_push_c_function(ctx, hostFunction<proxyGet>, 3);
  duk_put_prop_string(ctx, -2, "get");
  duk_push_c_function(ctx, hostFunction<proxyHas>, 2);
  duk_put_prop_string(ctx, -2, "has");
  duk_push_c_function(ctx, hostFunction<proxySet>, 4);
  duk_put_prop_string(ctx, -2, "set");
  duk_put_prop_string(ctx, -2, handlerKey);

  // The shared prototype of the proxy targets. It inherits nothing from Object.prototype, so
  // toString is the one name found when the plug-in does not answer, which lets a script turn the
  // proxy into text.
  duk_push_bare_object(ctx);
  duk_push_c_function(ctx, describePluginObject, 0);
  duk_put_prop_string(ctx, -2, "toString");
  duk_put_prop_string(ctx, -2, prototypeKey);
  duk_pop(ctx);
}

// Leaves exactly one value on the stack; the stash itself is removed from beneath it.
void ScriptValues::pushStashEntry(const char* key) {
  duk_push_heap_stash(m_ctx);
  duk_get_prop_string(m_ctx, -1, key);
  duk_remove(m_ctx, -2);
}

void ScriptValues::toVariant(duk_idx_t idx, NPVariant& out) {
  // Void is the answer for undefined, for symbols, for types without a case and for an object
  // whose wrapper cannot be allocated. Setting it first also leaves out valid if the text case
  // throws.
  VOID_TO_NPVARIANT(out);
  // The object case pushes values while it works, which would shift a relative index such as -1.
  idx = duk_normalize_index(m_ctx, idx);
  switch (duk_get_type(m_ctx, idx)) {
    case DUK_TYPE_NULL:
      NULL_TO_NPVARIANT(out);
      break;
    case DUK_TYPE_BOOLEAN:
      BOOLEAN_TO_NPVARIANT(duk_get_boolean(m_ctx, idx), out);
      break;
    case DUK_TYPE_NUMBER: {
      const double number = duk_get_number(m_ctx, idx);
      if (const auto integer = asInt32(number)) {
        INT32_TO_NPVARIANT(*integer, out);
      } else {
        DOUBLE_TO_NPVARIANT(number, out);
      }
      break;
    }
    case DUK_TYPE_STRING: {
      if (duk_is_symbol(m_ctx, idx)) break;
      duk_size_t length = 0;
      const char* text = duk_get_lstring(m_ctx, idx, &length);
      const std::string utf8 = scriptTextToUtf8(std::string_view(text, length));
      // The memory comes from the runtime's allocator because the receiver frees it through the
      // runtime. The closing zero byte is allocated and copied but not counted in the variant:
      // "abc" takes 4 bytes and has length 3.
      auto* copy = static_cast<NPUTF8*>(runtime::memAlloc(static_cast<uint32_t>(utf8.size() + 1)));
      if (!copy) throw ScriptError("out of memory for a text argument");
      std::memcpy(copy, utf8.c_str(), utf8.size() + 1);
      STRINGN_TO_NPVARIANT(copy, utf8.size(), out);
      break;
    }
    case DUK_TYPE_OBJECT: {
      // Known proxies are unwrapped first, so the plug-in gets its own object back rather than a
      // wrapper around the proxy. One whose instance is gone passes as null.
      if (PluginObjectRef* ref = refOf(idx)) {
        if (ref->alive && ref->object)
          OBJECT_TO_NPVARIANT(runtime::retainObject(ref->object), out);
        else
          NULL_TO_NPVARIANT(out);
      } else if (NPObject* wrapper = wrapPageObject(idx)) {
        OBJECT_TO_NPVARIANT(wrapper, out);
      }
      break;
    }
    default:
      break;
  }
}

void ScriptValues::push(const NPVariant& variant, PluginInstance* owner) {
  switch (variant.type) {
    case NPVariantType_Null:
      duk_push_null(m_ctx);
      break;
    case NPVariantType_Bool:
      duk_push_boolean(m_ctx, variant.value.boolValue);
      break;
    case NPVariantType_Int32:
      duk_push_int(m_ctx, variant.value.intValue);
      break;
    case NPVariantType_Double:
      duk_push_number(m_ctx, variant.value.doubleValue);
      break;
    case NPVariantType_String: {
      const NPString& text = variant.value.stringValue;
      const std::string converted =
          text.UTF8Characters ? utf8ToScriptText(std::string_view(text.UTF8Characters, text.UTF8Length)) : "";
      duk_push_lstring(m_ctx, converted.data(), converted.size());
      break;
    }
    case NPVariantType_Object:
      // A wrapper made by wrapPageObject is turned back into the very script object it stands for,
      // so identity survives a round trip through the plug-in.
      if (PageObject* page = pageObject(variant.value.objectValue)) {
        pushStashEntry(pageObjectsKey);
        duk_get_prop_index(m_ctx, -1, page->key);
        duk_remove(m_ctx, -2);
      } else if (variant.value.objectValue) {
        pushPluginObject(variant.value.objectValue, owner);
      } else {
        duk_push_null(m_ctx);
      }
      break;
    default:
      duk_push_undefined(m_ctx);
      break;
  }
}

// The hidden pointer and the finalizer are set on the target, not on the proxy. The proxy keeps
// its target alive, and the finalizer runs once neither the proxy nor a method function read from
// it can be reached.
void ScriptValues::pushPluginObject(NPObject* object, PluginInstance* owner) {
  auto ref = std::make_unique<PluginObjectRef>(PluginObjectRef{runtime::retainObject(object), owner, true});
  duk_push_object(m_ctx);
  pushStashEntry(prototypeKey);
  duk_set_prototype(m_ctx, -2);
  duk_push_pointer(m_ctx, ref.get());
  duk_put_prop_string(m_ctx, -2, refKey);
  duk_push_c_function(m_ctx, finalizeProxyTarget, 2);
  duk_set_finalizer(m_ctx, -2);
  pushStashEntry(handlerKey);
  // Takes the target and the handler off the stack and leaves the proxy in their place.
  duk_push_proxy(m_ctx, 0);
  // From here on refOf recognises the pointer. Reading ref.get() beside std::move(ref) is sound,
  // because the move is only a cast until emplace builds the entry.
  m_refs.emplace(ref.get(), std::move(ref));
}

// Works on a proxy and on its bare target alike, since the hidden key bypasses the traps. The
// pointer is only compared with the keys of m_refs before it is handed out, so a null or forgotten
// one gives null without being followed.
ScriptValues::PluginObjectRef* ScriptValues::refOf(duk_idx_t idx) {
  if (!duk_is_object(m_ctx, idx)) return nullptr;
  duk_get_prop_string(m_ctx, idx, refKey);
  auto* ref = static_cast<PluginObjectRef*>(duk_get_pointer(m_ctx, -1));
  duk_pop(m_ctx);
  return m_refs.count(ref) ? ref : nullptr;
}

ScriptValues::PluginObjectRef& ScriptValues::liveRefOfTarget(duk_idx_t idx) {
  PluginObjectRef* ref = refOf(idx);
  if (!ref) throw ScriptError("not a plug-in object");
  if (!ref->alive) throw ScriptError("plug-in object used after its instance was destroyed");
  return *ref;
}

// The pointer is looked up before it is used, so a second call for the same record does nothing. A
// record that is no longer alive has already given up its reference and is just erased.
void ScriptValues::forget(PluginObjectRef* ref) {
  const auto found = m_refs.find(ref);
  if (found == m_refs.end()) return;
  if (ref->alive) runtime::releaseObject(ref->object);
  m_refs.erase(found);
}

// The records stay in m_refs because their proxies may still be in use by scripts; liveRefOfTarget
// then finds them dead and throws. The finalizer erases them later.
void ScriptValues::releaseObjectsOf(PluginInstance* owner) {
  for (auto& [key, ref] : m_refs) {
    if (ref->alive && ref->owner == owner) {
      // The record is marked dead and emptied before the release, because the release may run the
      // plug-in's deallocation code, and nothing reached from there should find the object still
      // usable.
      ref->alive = false;
      runtime::releaseObject(std::exchange(ref->object, nullptr));
    }
  }
}

void ScriptValues::releaseAll() {
  for (auto& [key, ref] : m_refs) {
    if (ref->alive) {
      ref->alive = false;
      runtime::releaseObject(std::exchange(ref->object, nullptr));
    }
  }
}

NPIdentifier ScriptValues::identifierForKey(duk_idx_t idx) {
  duk_size_t length = 0;
  const char* text = duk_get_lstring(m_ctx, idx, &length);
  const std::string key = scriptTextToUtf8(std::string_view(text ? text : "", text ? length : 0));
  // The text "17" becomes the integer identifier 17, while "017" and "play" become string
  // identifiers. pushIdentifier is the way back.
  if (const auto index = asIndex(key)) return browser().identifiers().forInt(*index);
  return browser().identifiers().forString(key);
}

void ScriptValues::pushIdentifier(NPIdentifier identifier) {
  const auto* entry = browser().identifiers().find(identifier);
  if (!entry) {
    duk_push_undefined(m_ctx);
  } else if (entry->isString) {
    const std::string name = utf8ToScriptText(entry->name);
    duk_push_lstring(m_ctx, name.data(), name.size());
  } else {
    duk_push_int(m_ctx, entry->number);
  }
}

// The plug-in side of a proxy trap, whose target is at 0 and key at 1: the
// live reference, the identifier of the key when the plug-in is to be asked
// (not for a symbol, nor for a proxy without an object), and the owner marked
// as in a call while the trap runs.
struct ScriptValues::TrapCall {
  // Looking up ref in the initialiser makes a trap on a dead proxy throw before the plug-in is
  // asked anything. When name stays null, the traps skip the plug-in altogether.
  explicit TrapCall(duk_context* ctx) : values(ScriptPage::of(ctx).values()), ref(values.liveRefOfTarget(0)) {
    if (duk_is_symbol(ctx, 1) || !ref.object) return;
    name = values.identifierForKey(1);
    if (ref.owner) scope.emplace(*ref.owner);
  }

  // The order matters: ref is found through values. The scope, declared last, is the first to end.
  ScriptValues& values;
  PluginObjectRef& ref;
  NPIdentifier name = nullptr;
  std::optional<PluginInstance::CallScope> scope;
};

// get(target, key, receiver): a method of the plug-in object becomes a
// function that invokes it; else its property; else what the target has.
duk_ret_t ScriptValues::proxyGet(duk_context* ctx) {
  TrapCall trap(ctx);
  // Methods are asked for first, so a name that is both a method and a property reads as a
  // function. Each read makes a new function, so two reads of the same method do not compare
  // equal.
  if (trap.name && runtime::hasMethod(trap.ref.object, trap.name)) {
    duk_push_c_function(ctx, hostFunction<callMethod>, DUK_VARARGS);
    // The function holds the target, which keeps the finalizer from dropping the plug-in object
    // while a script still has the function, even if the proxy itself is gone.
    duk_dup(ctx, 0);
    duk_put_prop_string(ctx, -2, targetKey);
    duk_push_pointer(ctx, trap.name);
    duk_put_prop_string(ctx, -2, identifierKey);
    return 1;
  }
  NPVariant result;
  VOID_TO_NPVARIANT(result);
  if (trap.name && runtime::hasProperty(trap.ref.object, trap.name) &&
      runtime::getProperty(trap.ref.object, trap.name, &result)) {
    // The push comes before the release: it takes its own reference or copy, and the object might
    // otherwise be freed before the proxy is made.
    trap.values.push(result, trap.ref.owner);
    runtime::releaseVariantValue(&result);
    return 1;
  }
  // Reached for symbols, for proxies without an object and for names the plug-in does not supply;
  // the target then gives toString from the shared prototype or undefined.
  duk_dup(ctx, 1);
  duk_get_prop(ctx, 0);
  return 1;
}

duk_ret_t ScriptValues::proxyHas(duk_context* ctx) {
  TrapCall trap(ctx);
  const bool found =
      trap.name && (runtime::hasMethod(trap.ref.object, trap.name) || runtime::hasProperty(trap.ref.object, trap.name));
  // duk_has_prop takes its key from the top of the stack. That is the trap's second argument,
  // because the function is registered with exactly two.
  duk_push_boolean(ctx, found || duk_has_prop(ctx, 0));
  return 1;
}

duk_ret_t ScriptValues::proxySet(duk_context* ctx) {
  TrapCall trap(ctx);
  bool accepted = false;
  // The value is not stored on the target when the plug-in refuses it or is not asked. The trap
  // then answers false, which throws a TypeError in strict code and is ignored elsewhere.
  if (trap.name) {
    NPVariant value;
    trap.values.toVariant(2, value);
    accepted = runtime::setProperty(trap.ref.object, trap.name, &value);
    runtime::releaseVariantValue(&value);
  }
  duk_push_boolean(ctx, accepted);
  return 1;
}

// A method function made by proxyGet: the plug-in's invoke with the converted
// arguments. A refusal, or an exception the plug-in set, throws.
duk_ret_t ScriptValues::callMethod(duk_context* ctx) {
  ScriptValues& values = ScriptPage::of(ctx).values();
  // Counted before anything else is pushed, so it covers the script's arguments alone.
  const duk_idx_t argCount = duk_get_top(ctx);
  // The object comes from the function's own hidden fields, not from this, so a detached call such
  // as var f = obj.play; f(1) still reaches the right object.
  duk_push_current_function(ctx);
  duk_get_prop_string(ctx, -1, identifierKey);
  const NPIdentifier name = duk_get_pointer(ctx, -1);
  duk_get_prop_string(ctx, -2, targetKey);
  // The check is made at each call, since the instance may have been destroyed after the script
  // read the method. The reference points at the C++ record, not at a stack slot, so it outlives
  // the pop below.
  PluginObjectRef& ref = values.liveRefOfTarget(-1);
  duk_pop_3(ctx);

  std::vector<NPVariant> args(argCount);
  for (duk_idx_t i = 0; i < argCount; ++i) values.toVariant(i, args[i]);
  NPVariant result;
  VOID_TO_NPVARIANT(result);
  bool answered = false;
  {
    std::optional<PluginInstance::CallScope> scope;
    if (ref.owner) scope.emplace(*ref.owner);
    answered = runtime::invoke(ref.object, name, args.data(), static_cast<uint32_t>(argCount), &result);
  }
  for (auto& arg : args) runtime::releaseVariantValue(&arg);
  // Taken whatever invoke answered, so an exception set by the plug-in turns even a successful
  // call into a script error.
  const auto exception = browser().takeException();
  if (answered && !exception) {
    values.push(result, ref.owner);
    runtime::releaseVariantValue(&result);
    return 1;
  }
  // A refused call's result is not looked at: it may hold a type without a value.
  if (answered) runtime::releaseVariantValue(&result);
  throw ScriptError(exception ? *exception : "the plug-in refused the call of " + identifierName(name));
}

duk_ret_t ScriptValues::describePluginObject(duk_context* ctx) {
  duk_push_string(ctx, "[object PluginObject]");
  return 1;
}

// Only the address is read here; forget decides whether it still belongs to a record.
duk_ret_t ScriptValues::finalizeProxyTarget(duk_context* ctx) {
  duk_get_prop_string(ctx, 0, refKey);
  auto* ref = static_cast<PluginObjectRef*>(duk_get_pointer(ctx, -1));
  ScriptPage::of(ctx).values().forget(ref);
  return 0;
}

// Makes a new wrapper with a new key at each call, so the same script object passed twice reaches
// the plug-in as two NPObjects. Keys start at 1 and both wrappers lead back to the one object.
NPObject* ScriptValues::wrapPageObject(duk_idx_t idx) {
  idx = duk_normalize_index(m_ctx, idx);
  auto* object = static_cast<PageObject*>(runtime::createObject(nullptr, &s_pageObjectClass));
  if (!object) return nullptr;
  object->values = this;
  object->key = ++m_lastPageObjectKey;
  pushStashEntry(pageObjectsKey);
  duk_dup(m_ctx, idx);
  duk_put_prop_index(m_ctx, -2, object->key);
  duk_pop(m_ctx);
  return object;
}

// A browser object of the page that still exists, else null.
ScriptValues::PageObject* ScriptValues::pageObject(NPObject* object) {
  // Comparing the class address first is what makes the downcast valid; objects of the plug-in's
  // own classes stop here.
  if (!object || object->_class != &s_pageObjectClass) return nullptr;
  auto* page = static_cast<PageObject*>(object);
  ScriptPage* live = ScriptPage::live();
  // Only the address in page->values is compared, because the object it points to may already be
  // destroyed when the plug-in still holds a wrapper after its page.
  return live && &live->values() == page->values ? page : nullptr;
}

NPObject* ScriptValues::allocatePageObject(NPP, NPClass*) { return new (std::nothrow) PageObject; }

void ScriptValues::deallocatePageObject(NPObject* object) {
  // Emptying the slot lets the script object be collected. When the page is gone there is no stash
  // left to clean, and only the wrapper's memory is freed.
  if (PageObject* page = pageObject(object)) {
    page->values->pushStashEntry(pageObjectsKey);
    duk_del_prop_index(page->values->m_ctx, -1, page->key);
    duk_pop(page->values->m_ctx);
  }
  delete static_cast<PageObject*>(object);
}

bool ScriptValues::pageHasMethod(NPObject* object, NPIdentifier name) {
  return safely([&]() -> bool {
    PageObject* page = pageObject(object);
    return page && PageObjectCall(*page, "hasMethod").name(name).runForBoolean();
  });
}

bool ScriptValues::pageInvoke(NPObject* object, NPIdentifier name, const NPVariant* args, uint32_t count,
                              NPVariant* result) {
  return safely([&]() -> bool {
    PageObject* page = pageObject(object);
    return page && PageObjectCall(*page, "invoke").name(name).arguments(args, count).runForValue(result);
  });
}

bool ScriptValues::pageInvokeDefault(NPObject* object, const NPVariant* args, uint32_t count, NPVariant* result) {
  return safely([&]() -> bool {
    PageObject* page = pageObject(object);
    return page && PageObjectCall(*page, "invokeDefault").arguments(args, count).runForValue(result);
  });
}

// Inherited names count here, since the helper uses the in operator, while pageEnumerate lists
// only the object's own enumerable keys.
bool ScriptValues::pageHasProperty(NPObject* object, NPIdentifier name) {
  return safely([&]() -> bool {
    PageObject* page = pageObject(object);
    return page && PageObjectCall(*page, "hasProperty").name(name).runForBoolean();
  });
}

bool ScriptValues::pageGetProperty(NPObject* object, NPIdentifier name, NPVariant* result) {
  return safely([&]() -> bool {
    PageObject* page = pageObject(object);
    return page && PageObjectCall(*page, "getProperty").name(name).runForValue(result);
  });
}

bool ScriptValues::pageSetProperty(NPObject* object, NPIdentifier name, const NPVariant* value) {
  return safely([&]() -> bool {
    PageObject* page = pageObject(object);
    // The null test must come before the chain, which dereferences value while building the
    // arguments.
    return page && value && PageObjectCall(*page, "setProperty").name(name).value(*value).runForBoolean();
  });
}

bool ScriptValues::pageRemoveProperty(NPObject* object, NPIdentifier name) {
  return safely([&]() -> bool {
    PageObject* page = pageObject(object);
    return page && PageObjectCall(*page, "removeProperty").name(name).runForBoolean();
  });
}

// The names as an array the caller frees with NPN_MemFree.
bool ScriptValues::pageEnumerate(NPObject* object, NPIdentifier** names, uint32_t* count) {
  return safely([&]() -> bool {
    PageObject* page = pageObject(object);
    if (!page || !names || !count) return false;
    // Kept in a named variable because the key array is read from the stack after run(); the stack
    // is reset when call goes out of scope.
    PageObjectCall call(*page, "enumerate");
    if (!call.run()) return false;
    duk_context* ctx = call.context();
    const auto length = static_cast<uint32_t>(duk_get_length(ctx, -1));
    auto* identifiers = static_cast<NPIdentifier*>(runtime::memAlloc(length * sizeof(NPIdentifier)));
    if (!identifiers) return false;
    // Each key is converted in place, so an array's "0" and "1" become integer identifiers. The
    // caller's outputs are written only after the loop, so a false return leaves them untouched.
    for (uint32_t i = 0; i < length; ++i) {
      duk_get_prop_index(ctx, -1, i);
      identifiers[i] = page->values->identifierForKey(-1);
      duk_pop(ctx);
    }
    *names = identifiers;
    *count = length;
    return true;
  });
}

// The helper binds the arguments behind a null this and then constructs the bound function:
// arguments 1 and 2 run as new o(1, 2).
bool ScriptValues::pageConstruct(NPObject* object, const NPVariant* args, uint32_t count, NPVariant* result) {
  return safely([&]() -> bool {
    PageObject* page = pageObject(object);
    return page && PageObjectCall(*page, "construct").arguments(args, count).runForValue(result);
  });
}

}  // namespace lbhost
