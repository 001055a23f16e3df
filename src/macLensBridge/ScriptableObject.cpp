/*
 * Carries the browser's calls on the plug-in's page object to the C++ instance behind it. The
 * browser enters through the static functions listed in the class structure; those that answer
 * true or false share one forwarder, which finds the whole object and calls the member of the same
 * purpose. A method call then looks up its name, runs the row's operation on the instance and
 * turns exceptions into a failed call. The object's one piece of state is the link to its
 * instance: it is null after creation, must be set before calls can work, and is cut by
 * invalidation.
 */
#include "ScriptableObject.h"

#include <exception>
#include <new>

#include "AutoreleasePool.h"
#include "MainThread.h"
#include "NPArgsManager.h"
#include "PluginError.h"
#include "PluginId.h"
#include "SocketDebug.h"

// The entries are matched to the fields of NPClass by position alone. Several share a signature,
// such as _hasMethod and _hasProperty or _deallocate and _invalidate, so swapping them would still
// compile and send the browser to the wrong function.
NPClass npcScriptableObject = {
    NP_CLASS_STRUCT_VERSION,
    ScriptableObject::_createScriptableObject,
    ScriptableObject::_deallocate,
    ScriptableObject::_invalidate,
    ScriptableObject::_hasMethod,
    ScriptableObject::_invoke,
    ScriptableObject::_invokeDefault,
    ScriptableObject::_hasProperty,
    ScriptableObject::_getProperty,
    ScriptableObject::_setProperty,
    ScriptableObject::_removeProperty,
    ScriptableObject::_enumerationFunction,
    ScriptableObject::_constructFunction,
};

namespace {

// Forwards a class function to the member of the whole object; a missing object answers false.
template <class... Params, class... Args>
bool Call(NPObject* object, bool (ScriptableObject::*member)(Params...), Args... args) {
  LB_ASSERT_MAIN_THREAD();
  ScriptableObject* self = ScriptableObject::FromNPObject(object);
  return self != nullptr && (self->*member)(args...);
}

}  // namespace

ScriptableObject::ScriptableObject() : NPObject{nullptr, 0} {}

// The link to the instance is not owned, so deleting the object leaves the instance alone.
ScriptableObject::~ScriptableObject() = default;

// The virtual destructor gives this class a hidden pointer that NPObject lacks, so the NPObject
// part may not start at the object's own address. static_cast corrects for that offset, which a
// reinterpret_cast would not. Nothing checks that the object is of this class.
ScriptableObject* ScriptableObject::FromNPObject(NPObject* object) { return static_cast<ScriptableObject*>(object); }

bool ScriptableObject::hasMethod(NPIdentifier name) {
  SocketDebug::print("ScriptableObject::hasMethod");
  SocketDebug::print("name = %s", CPluginId::NameOf(name).c_str());
  // The link plays no part here: a name can be reported as a method while invoke would fail for
  // want of an instance.
  return CPluginId::Instance().Check(name);
}

// Answers false only when no operation ran: no instance (no code), a failed conversion
// (PLUGIN_ERROR_BAD_ARGUMENT (5), result void) or a name without an operation (no code). Once an
// operation ran the call answers true and its answer is the result.
bool ScriptableObject::invoke(NPIdentifier name, const NPVariant* args, uint32_t argCount, NPVariant* result) {
  // Declared first and so destroyed last: Cocoa objects autoreleased during the call are let go on
  // every way out, after the argument manager is gone.
  appkit::AutoreleasePool pool;
  SocketDebug::print("ScriptableObject::invoke");
  if (m_pPluginInstance == nullptr) {
    return false;
  }
  // Stands outside the try block because the failure path below still needs it to set the result.
  CNPArgsManager call(name, args, argCount, result);
  try {
    call.Init();
    call.PrintName();
    // Null means an unknown name; a row with a null operation is a name the page sees but cannot
    // call. Both end the same way.
    const ScriptMethod* method = CPluginId::Instance().Find(name);
    if (method == nullptr || method->operation == nullptr) {
      SocketDebug::print("ScriptableObject::invoke---No such NPIdentifier!");
      return false;
    }
    SocketDebug::print("ScriptableObject::invoke---%s", method->name);
    method->operation(*m_pPluginInstance, call);
    return true;
  } catch (const std::exception& error) {
    SocketDebug::print("catch error: %s", error.what());
  } catch (...) {
    // Catches what does not derive from std::exception, so that it does not travel on into the
    // browser's code.
    SocketDebug::print("catch error: unknown exception");
  }
  // Reached only from the two handlers, as the paths inside the try block return.
  SetPluginLastError(PLUGIN_ERROR_BAD_ARGUMENT);
  call.SetVoidResult();
  return false;
}

bool ScriptableObject::invokeDefault(const NPVariant* /*args*/, uint32_t /*argCount*/, NPVariant* /*result*/) {
  return false;
}

bool ScriptableObject::hasProperty(NPIdentifier /*name*/) { return false; }

bool ScriptableObject::getProperty(NPIdentifier /*name*/, NPVariant* result) {
  if (result != nullptr) {
    // A caller that reads the result despite the false answer finds a valid void value.
    VOID_TO_NPVARIANT(*result);
  }
  return false;
}

bool ScriptableObject::setProperty(NPIdentifier /*name*/, const NPVariant* /*value*/) { return false; }

bool ScriptableObject::removeProperty(NPIdentifier /*name*/) { return false; }

bool ScriptableObject::enumerationFunction(NPIdentifier** /*identifiers*/, uint32_t* /*count*/) { return false; }

bool ScriptableObject::constructFunction(const NPVariant* /*args*/, uint32_t /*argCount*/, NPVariant* /*result*/) {
  return false;
}

// The browser calls nothing on an invalidated object; cutting the link makes
// sure a late call fails cleanly all the same.
void ScriptableObject::invalidate() { m_pPluginInstance = nullptr; }

NPObject* ScriptableObject::_createScriptableObject(NPP /*npp*/, NPClass* /*npClass*/) {
  LB_ASSERT_MAIN_THREAD();
  // The nothrow form yields null when memory runs out, where plain new would throw into the
  // browser.
  ScriptableObject* object = new (std::nothrow) ScriptableObject();
  if (object == nullptr) {
    SocketDebug::print("catch an exception when new ScriptableObject");
    SetPluginLastError(PLUGIN_ERROR_NO_OBJECT);
  }
  // The conversion to NPObject* is the step that FromNPObject reverses.
  return object;
}

void ScriptableObject::_deallocate(NPObject* object) {
  LB_ASSERT_MAIN_THREAD();
  // Deletes through the full type, so the destructor runs and the address that new returned is
  // freed.
  delete FromNPObject(object);
}

void ScriptableObject::_invalidate(NPObject* object) {
  LB_ASSERT_MAIN_THREAD();
  // Call forwards only members that return bool, so the null check is made here.
  if (ScriptableObject* self = FromNPObject(object)) {
    self->invalidate();
  }
}

bool ScriptableObject::_hasMethod(NPObject* object, NPIdentifier name) {
  return Call(object, &ScriptableObject::hasMethod, name);
}

bool ScriptableObject::_invoke(NPObject* object, NPIdentifier name, const NPVariant* args, uint32_t argCount,
                               NPVariant* result) {
  return Call(object, &ScriptableObject::invoke, name, args, argCount, result);
}

bool ScriptableObject::_invokeDefault(NPObject* object, const NPVariant* args, uint32_t argCount, NPVariant* result) {
  return Call(object, &ScriptableObject::invokeDefault, args, argCount, result);
}

bool ScriptableObject::_hasProperty(NPObject* object, NPIdentifier name) {
  return Call(object, &ScriptableObject::hasProperty, name);
}

bool ScriptableObject::_getProperty(NPObject* object, NPIdentifier name, NPVariant* result) {
  return Call(object, &ScriptableObject::getProperty, name, result);
}

bool ScriptableObject::_setProperty(NPObject* object, NPIdentifier name, const NPVariant* value) {
  return Call(object, &ScriptableObject::setProperty, name, value);
}

bool ScriptableObject::_removeProperty(NPObject* object, NPIdentifier name) {
  return Call(object, &ScriptableObject::removeProperty, name);
}

bool ScriptableObject::_enumerationFunction(NPObject* object, NPIdentifier** identifiers, uint32_t* count) {
  return Call(object, &ScriptableObject::enumerationFunction, identifiers, count);
}

bool ScriptableObject::_constructFunction(NPObject* object, const NPVariant* args, uint32_t argCount,
                                          NPVariant* result) {
  return Call(object, &ScriptableObject::constructFunction, args, argCount, result);
}
