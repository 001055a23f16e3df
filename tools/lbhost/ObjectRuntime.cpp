/*
 * Allocates, counts and frees NPAPI objects, and forwards calls on them to the function entries of
 * their class. The forwarding functions fetch their entry through classEntry, so a null object, a
 * null class or an empty entry ends in false. An object starts with one reference in createObject,
 * and the release that drops the last one frees it.
 */
#include "ObjectRuntime.h"

#include <cstdlib>

namespace lbhost::runtime {
namespace {

// The class entry when the object and its class have it, else null. The
// enumerate and construct entries exist only from their structure versions on.
template <class Entry>
Entry classEntry(NPObject* object, Entry NPClass::*entry, uint32_t sinceVersion = 1) {
  // The version is compared before the entry is read, because a class built to an older, shorter
  // structure has no memory there. A version 1 class, for example, ends before enumerate.
  if (!object || !object->_class || object->_class->structVersion < sinceVersion) return nullptr;
  return object->_class->*entry;
}

}  // namespace

// malloc may return null for a size of zero, which a caller would take for lack of memory, so one
// byte is asked for.
void* memAlloc(uint32_t size) { return std::malloc(size == 0 ? 1 : size); }

void memFree(void* pointer) { std::free(pointer); }

NPObject* createObject(NPP npp, NPClass* objectClass) {
  if (!objectClass) return nullptr;
  NPObject* object = objectClass->allocate ? objectClass->allocate(npp, objectClass)
                                           : static_cast<NPObject*>(memAlloc(sizeof(NPObject)));
  if (!object) return nullptr;
  // Set after allocate has run, so the class and the count of 1 hold whatever the plug-in's
  // allocator left in these fields.
  object->_class = objectClass;
  object->referenceCount = 1;
  return object;
}

NPObject* retainObject(NPObject* object) {
  if (object) ++object->referenceCount;
  return object;
}

void releaseObject(NPObject* object) {
  // Only the step from 1 to 0 goes on to free: a count of 2 becomes 1 and returns, and a count of
  // 0 is not lowered, as it would wrap around.
  if (!object || object->referenceCount == 0 || --object->referenceCount > 0) return;
  if (const auto deallocate = classEntry(object, &NPClass::deallocate)) {
    deallocate(object);
  } else {
    memFree(object);
  }
}

void releaseVariantValue(NPVariant* variant) {
  if (!variant) return;
  if (variant->type == NPVariantType_String) {
    // The text goes back through memFree, so a variant's string has to come from memAlloc.
    memFree(const_cast<NPUTF8*>(variant->value.stringValue.UTF8Characters));
  } else if (variant->type == NPVariantType_Object) {
    releaseObject(variant->value.objectValue);
  }
  // Once void, the variant owns nothing, and releasing it again does no harm.
  VOID_TO_NPVARIANT(*variant);
}

bool hasMethod(NPObject* object, NPIdentifier name) {
  const auto entry = classEntry(object, &NPClass::hasMethod);
  return entry && entry(object, name);
}

// Without an entry the result is not written, so a caller must check the return value before
// reading it.
bool invoke(NPObject* object, NPIdentifier name, const NPVariant* args, uint32_t argCount, NPVariant* result) {
  const auto entry = classEntry(object, &NPClass::invoke);
  return entry && entry(object, name, args, argCount, result);
}

bool invokeDefault(NPObject* object, const NPVariant* args, uint32_t argCount, NPVariant* result) {
  const auto entry = classEntry(object, &NPClass::invokeDefault);
  return entry && entry(object, args, argCount, result);
}

bool hasProperty(NPObject* object, NPIdentifier name) {
  const auto entry = classEntry(object, &NPClass::hasProperty);
  return entry && entry(object, name);
}

bool getProperty(NPObject* object, NPIdentifier name, NPVariant* result) {
  const auto entry = classEntry(object, &NPClass::getProperty);
  return entry && entry(object, name, result);
}

bool setProperty(NPObject* object, NPIdentifier name, const NPVariant* value) {
  const auto entry = classEntry(object, &NPClass::setProperty);
  return entry && entry(object, name, value);
}

bool removeProperty(NPObject* object, NPIdentifier name) {
  const auto entry = classEntry(object, &NPClass::removeProperty);
  return entry && entry(object, name);
}

bool enumerate(NPObject* object, NPIdentifier** names, uint32_t* count) {
  const auto entry = classEntry(object, &NPClass::enumerate, NP_CLASS_STRUCT_VERSION_ENUM);
  return entry && entry(object, names, count);
}

bool construct(NPObject* object, const NPVariant* args, uint32_t argCount, NPVariant* result) {
  const auto entry = classEntry(object, &NPClass::construct, NP_CLASS_STRUCT_VERSION_CTOR);
  return entry && entry(object, args, argCount, result);
}

}  // namespace lbhost::runtime
