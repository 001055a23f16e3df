#pragma once

#include <cstdint>

#include "npruntime.h"

class CLensBridge;

// The one scriptable object of an embedded plug-in: the page calls its methods
// and every call reaches one operation of the linked instance. It has methods
// only: no properties, no default call, no construction, no enumeration.
// The browser creates it with npcScriptableObject, keeps its reference count
// and only ever sees its NPObject part. Main thread only.
class ScriptableObject : public NPObject {
 public:
  virtual ~ScriptableObject();
  ScriptableObject(const ScriptableObject&) = delete;
  ScriptableObject& operator=(const ScriptableObject&) = delete;

  // The whole object behind an NPObject created with npcScriptableObject (null stays null).
  static ScriptableObject* FromNPObject(NPObject* object);

  // Links the object to its instance after creation; null cuts the link when
  // the instance shuts down, after which every call fails without a code.
  void SetPluginInstance(CLensBridge* instance) { m_pPluginInstance = instance; }

  bool hasMethod(NPIdentifier name);
  bool invoke(NPIdentifier name, const NPVariant* args, uint32_t argCount, NPVariant* result);
  bool invokeDefault(const NPVariant* args, uint32_t argCount, NPVariant* result);
  bool hasProperty(NPIdentifier name);
  bool getProperty(NPIdentifier name, NPVariant* result);
  bool setProperty(NPIdentifier name, const NPVariant* value);
  bool removeProperty(NPIdentifier name);
  bool enumerationFunction(NPIdentifier** identifiers, uint32_t* count);
  bool constructFunction(const NPVariant* args, uint32_t argCount, NPVariant* result);
  void invalidate();

  // The class functions the browser calls (entries of npcScriptableObject).
  static NPObject* _createScriptableObject(NPP npp, NPClass* npClass);
  static void _deallocate(NPObject* object);
  static void _invalidate(NPObject* object);
  static bool _hasMethod(NPObject* object, NPIdentifier name);
  static bool _invoke(NPObject* object, NPIdentifier name, const NPVariant* args, uint32_t argCount, NPVariant* result);
  static bool _invokeDefault(NPObject* object, const NPVariant* args, uint32_t argCount, NPVariant* result);
  static bool _hasProperty(NPObject* object, NPIdentifier name);
  static bool _getProperty(NPObject* object, NPIdentifier name, NPVariant* result);
  static bool _setProperty(NPObject* object, NPIdentifier name, const NPVariant* value);
  static bool _removeProperty(NPObject* object, NPIdentifier name);
  static bool _enumerationFunction(NPObject* object, NPIdentifier** identifiers, uint32_t* count);
  static bool _constructFunction(NPObject* object, const NPVariant* args, uint32_t argCount, NPVariant* result);

 private:
  ScriptableObject();

  CLensBridge* m_pPluginInstance = nullptr;
};

// The NPAPI class of the scriptable object, structure version 3.
extern NPClass npcScriptableObject;
