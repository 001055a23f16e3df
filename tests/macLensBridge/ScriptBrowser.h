#pragma once

// A small browser for the unit tests of the scriptable object: string
// identifiers, counted memory, reference-counted objects and the element-object
// query, installed into the plug-in's copy of the browser's function table.
// Identifiers are stable for the whole test process, since the plug-in fetches
// its method identifiers once per process.

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "npn_gate.h"

namespace script_browser {

inline int g_liveAllocations = 0;
inline bool g_failNextAllocation = false;

inline NPIdentifier GetStringIdentifier(const NPUTF8* name) {
  static auto* names = new std::set<std::string>;
  return const_cast<std::string*>(&*names->insert(name).first);
}

inline void* MemAlloc(uint32_t size) {
  if (g_failNextAllocation) {
    g_failNextAllocation = false;
    return nullptr;
  }
  ++g_liveAllocations;
  return malloc(size);
}

inline void MemFree(void* memory) {
  if (memory != nullptr) {
    --g_liveAllocations;
    free(memory);
  }
}

inline NPUTF8* UTF8FromIdentifier(NPIdentifier identifier) {
  const std::string& name = *static_cast<std::string*>(identifier);
  auto* copy = static_cast<NPUTF8*>(MemAlloc(static_cast<uint32_t>(name.size() + 1)));
  memcpy(copy, name.c_str(), name.size() + 1);
  return copy;
}

inline NPObject* CreateObject(NPP npp, NPClass* npClass) {
  NPObject* object =
      npClass->allocate ? npClass->allocate(npp, npClass) : static_cast<NPObject*>(calloc(1, sizeof(NPObject)));
  if (object != nullptr) {
    object->_class = npClass;
    object->referenceCount = 1;
  }
  return object;
}

inline NPObject* RetainObject(NPObject* object) {
  ++object->referenceCount;
  return object;
}

inline void ReleaseObject(NPObject* object) {
  if (--object->referenceCount > 0 || object->_class == nullptr) {
    return;
  }
  if (object->_class->deallocate) {
    object->_class->deallocate(object);
  } else {
    free(object);
  }
}

inline void ReleaseVariantValue(NPVariant* variant) {
  if (variant->type == NPVariantType_String) {
    MemFree(const_cast<NPUTF8*>(variant->value.stringValue.UTF8Characters));
  } else if (variant->type == NPVariantType_Object) {
    ReleaseObject(variant->value.objectValue);
  }
  VOID_TO_NPVARIANT(*variant);
}

// The page's element object: the plug-in only asks whether there is one.
inline NPError GetValue(NPP /*instance*/, NPNVariable variable, void* value) {
  static NPObject element{nullptr, 1u << 30};
  if (variable != NPNVPluginElementNPObject) {
    return NPERR_GENERIC_ERROR;
  }
  *static_cast<NPObject**>(value) = RetainObject(&element);
  return NPERR_NO_ERROR;
}

inline void Install() {
  NPNFuncs.size = sizeof(NPNFuncs);
  NPNFuncs.version = NP_VERSION_MINOR;
  NPNFuncs.getstringidentifier = GetStringIdentifier;
  NPNFuncs.utf8fromidentifier = UTF8FromIdentifier;
  NPNFuncs.memalloc = MemAlloc;
  NPNFuncs.memfree = MemFree;
  NPNFuncs.createobject = CreateObject;
  NPNFuncs.retainobject = RetainObject;
  NPNFuncs.releaseobject = ReleaseObject;
  NPNFuncs.releasevariantvalue = ReleaseVariantValue;
  NPNFuncs.getvalue = GetValue;
}

// Script values as the page passes them.
inline NPVariant Text(const char* text) {
  NPVariant variant;
  STRINGZ_TO_NPVARIANT(text, variant);
  return variant;
}
// A text of exactly `length` bytes, zero bytes included.
inline NPVariant TextBytes(const char* bytes, uint32_t length) {
  NPVariant variant;
  STRINGN_TO_NPVARIANT(bytes, length, variant);
  return variant;
}
inline NPVariant Int(int32_t value) {
  NPVariant variant;
  INT32_TO_NPVARIANT(value, variant);
  return variant;
}
inline NPVariant Number(double value) {
  NPVariant variant;
  DOUBLE_TO_NPVARIANT(value, variant);
  return variant;
}
inline NPVariant Boolean(bool value) {
  NPVariant variant;
  BOOLEAN_TO_NPVARIANT(value, variant);
  return variant;
}
inline NPVariant Void() {
  NPVariant variant;
  VOID_TO_NPVARIANT(variant);
  return variant;
}
inline NPVariant Null() {
  NPVariant variant;
  NULL_TO_NPVARIANT(variant);
  return variant;
}
inline NPVariant Object(NPObject* object) {
  NPVariant variant;
  OBJECT_TO_NPVARIANT(object, variant);
  return variant;
}

// The text of a String result.
inline std::string TextOf(const NPVariant& variant) {
  const NPString& text = variant.value.stringValue;
  return std::string(text.UTF8Characters, text.UTF8Length);
}

}  // namespace script_browser
