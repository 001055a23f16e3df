// The browser's side of NPAPI objects and variants: memory, reference
// counting and the calls that go through an object's class. Shared by the
// function table handed to the plug-in and by the page's own calls.
#pragma once

#include "npruntime.h"

namespace lbhost::runtime {

void* memAlloc(uint32_t size);
void memFree(void* pointer);

// A new object of the class, with one reference: the class allocates it when
// it can, else the browser does.
NPObject* createObject(NPP npp, NPClass* objectClass);
NPObject* retainObject(NPObject* object);
// Drops one reference; the last one deallocates through the class.
void releaseObject(NPObject* object);
// Frees what the variant owns (its text or its object reference) and makes it void.
void releaseVariantValue(NPVariant* variant);

// Calls through the object's class; false when the object or the entry is missing.
bool hasMethod(NPObject* object, NPIdentifier name);
bool invoke(NPObject* object, NPIdentifier name, const NPVariant* args, uint32_t argCount, NPVariant* result);
bool invokeDefault(NPObject* object, const NPVariant* args, uint32_t argCount, NPVariant* result);
bool hasProperty(NPObject* object, NPIdentifier name);
bool getProperty(NPObject* object, NPIdentifier name, NPVariant* result);
bool setProperty(NPObject* object, NPIdentifier name, const NPVariant* value);
bool removeProperty(NPObject* object, NPIdentifier name);
bool enumerate(NPObject* object, NPIdentifier** names, uint32_t* count);
bool construct(NPObject* object, const NPVariant* args, uint32_t argCount, NPVariant* result);

}  // namespace lbhost::runtime
