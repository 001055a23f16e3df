// Values crossing between the page and the plug-in.
//
// Script to plug-in: integral numbers in the 32-bit range become Int32,
// other numbers Double, texts UTF-8 Strings, booleans Bool, null Null,
// undefined Void; a proxy of a plug-in object passes that object, and any
// other object (functions and arrays included) passes as a browser object
// wrapping it, which the plug-in may call back through NPN_Invoke and the
// other object functions.
//
// Plug-in to script: the reverse, and a plug-in object becomes a proxy whose
// property reads ask the plug-in (hasMethod, then hasProperty/getProperty):
// `obj.LBR_Play(...)` invokes the plug-in's method. Each proxy holds one
// reference to its object, owned by an instance: the reference is dropped
// when that instance is destroyed (the proxy then refuses every use) or when
// the proxy is collected.
#pragma once

#include <duktape.h>

#include <cstdint>
#include <map>
#include <memory>

#include "npruntime.h"

namespace lbhost {

class PluginInstance;

class ScriptValues {
 public:
  struct PluginObjectRef {
    NPObject* object;  // may be null: a proxy without members
    PluginInstance* owner;
    bool alive;
  };

  explicit ScriptValues(duk_context* ctx);
  ScriptValues(const ScriptValues&) = delete;
  ScriptValues& operator=(const ScriptValues&) = delete;

  // An owned variant for the script value at idx; free it with
  // runtime::releaseVariantValue.
  void toVariant(duk_idx_t idx, NPVariant& out);
  // Pushes the script value for the variant, which stays the caller's.
  void push(const NPVariant& variant, PluginInstance* owner);
  // Pushes a proxy holding its own reference to the object.
  void pushPluginObject(NPObject* object, PluginInstance* owner);
  // A browser object (one reference, the caller's) standing for the script object at idx.
  NPObject* wrapPageObject(duk_idx_t idx);
  // The reference behind a proxy at idx, or null for any other value.
  PluginObjectRef* refOf(duk_idx_t idx);

  void releaseObjectsOf(PluginInstance* owner);
  void releaseAll();

 private:
  class PageObjectCall;
  struct PageObject;
  struct TrapCall;

  static duk_ret_t proxyGet(duk_context* ctx);
  static duk_ret_t proxyHas(duk_context* ctx);
  static duk_ret_t proxySet(duk_context* ctx);
  static duk_ret_t callMethod(duk_context* ctx);
  static duk_ret_t describePluginObject(duk_context* ctx);
  static duk_ret_t finalizeProxyTarget(duk_context* ctx);
  static PageObject* pageObject(NPObject* object);

  static NPObject* allocatePageObject(NPP, NPClass*);
  static void deallocatePageObject(NPObject* object);
  static bool pageHasMethod(NPObject* object, NPIdentifier name);
  static bool pageInvoke(NPObject* object, NPIdentifier name, const NPVariant* args, uint32_t count, NPVariant* result);
  static bool pageInvokeDefault(NPObject* object, const NPVariant* args, uint32_t count, NPVariant* result);
  static bool pageHasProperty(NPObject* object, NPIdentifier name);
  static bool pageGetProperty(NPObject* object, NPIdentifier name, NPVariant* result);
  static bool pageSetProperty(NPObject* object, NPIdentifier name, const NPVariant* value);
  static bool pageRemoveProperty(NPObject* object, NPIdentifier name);
  static bool pageEnumerate(NPObject* object, NPIdentifier** names, uint32_t* count);
  static bool pageConstruct(NPObject* object, const NPVariant* args, uint32_t count, NPVariant* result);
  static NPClass s_pageObjectClass;

  // The proxy target at idx of a trap or method call, with its live reference.
  PluginObjectRef& liveRefOfTarget(duk_idx_t idx);
  void forget(PluginObjectRef* ref);
  // The plug-in identifier for the property key at idx (array indexes become integer identifiers).
  NPIdentifier identifierForKey(duk_idx_t idx);
  void pushIdentifier(NPIdentifier identifier);
  void pushStashEntry(const char* key);

  duk_context* m_ctx;
  std::map<const PluginObjectRef*, std::unique_ptr<PluginObjectRef>> m_refs;
  uint32_t m_lastPageObjectKey = 0;
};

}  // namespace lbhost
