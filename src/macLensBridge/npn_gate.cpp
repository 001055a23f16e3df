/*
 * Passes the plug-in's calls on to the browser through the function table NPNFuncs. Calls with an
 * answer go through Forward, which supplies a failure value when the entry is null, and calls
 * without one go through Notify, which then does nothing. Stream and notification calls first
 * compare the table's version, so a browser that is too old gets a different error from one that
 * left the entry empty. NPN_Version and NPN_IntFromIdentifier answer without calling the browser.
 */
#include "npn_gate.h"

// Zero from the start, without a constructor running: until the table is filled its entries are
// null and its version is 0, so the wrappers refuse instead of jumping to a wild address.
constinit NPNetscapeFuncs NPNFuncs{};

namespace {

// Calls a browser entry, or answers `refused` when the browser left it empty.
template <class Result, class Entry, class... Args>
Result Forward(Entry entry, Result refused, Args... args) {
  // Result is named by the caller and not deduced, which lets nullptr or a plain constant serve as
  // the refused value. The arguments are evaluated and passed by value even when the entry is
  // null.
  return entry != nullptr ? static_cast<Result>(entry(args...)) : refused;
}

// Separate from Forward because a void call has no value to convert or replace.
template <class Entry, class... Args>
void Notify(Entry entry, Args... args) {
  if (entry != nullptr) {
    entry(args...);
  }
}

// The low byte of the version is the minor number and the high byte the major one: 0x001B is 0.27.
// The major number is not compared.
bool BrowserHasMinorVersion(int minor) { return (NPNFuncs.version & 0xFF) >= minor; }

}  // namespace

// Writes through the four pointers without a test, so none may be null. The browser's numbers read
// 0 while the table is still empty.
void NPN_Version(int* plugin_major, int* plugin_minor, int* netscape_major, int* netscape_minor) {
  *plugin_major = NP_VERSION_MAJOR;
  *plugin_minor = NP_VERSION_MINOR;
  *netscape_major = NPNFuncs.version >> 8;
  *netscape_minor = NPNFuncs.version & 0xFF;
}

NPError NPN_GetURL(NPP instance, const char* url, const char* target) {
  return Forward<NPError>(NPNFuncs.geturl, NPERR_GENERIC_ERROR, instance, url, target);
}

NPError NPN_PostURL(NPP instance, const char* url, const char* target, uint32_t len, const char* buf, NPBool file) {
  return Forward<NPError>(NPNFuncs.posturl, NPERR_GENERIC_ERROR, instance, url, target, len, buf, file);
}

NPError NPN_RequestRead(NPStream* stream, NPByteRange* rangeList) {
  return Forward<NPError>(NPNFuncs.requestread, NPERR_GENERIC_ERROR, stream, rangeList);
}

NPError NPN_NewStream(NPP instance, NPMIMEType type, const char* target, NPStream** stream) {
  // Tested before the entry is read, because a table from an older browser need not hold a
  // meaningful entry here.
  if (!BrowserHasMinorVersion(NPVERS_HAS_STREAMOUTPUT)) {
    return NPERR_INCOMPATIBLE_VERSION_ERROR;
  }
  return Forward<NPError>(NPNFuncs.newstream, NPERR_GENERIC_ERROR, instance, type, target, stream);
}

int32_t NPN_Write(NPP instance, NPStream* stream, int32_t len, void* buffer) {
  if (!BrowserHasMinorVersion(NPVERS_HAS_STREAMOUTPUT)) {
    // The normal answer is a count of bytes, so an error code such as 8 would read as 8 bytes
    // written; -1 cannot be mistaken for a count.
    return -1;
  }
  return Forward<int32_t>(NPNFuncs.write, -1, instance, stream, len, buffer);
}

NPError NPN_DestroyStream(NPP instance, NPStream* stream, NPReason reason) {
  if (!BrowserHasMinorVersion(NPVERS_HAS_STREAMOUTPUT)) {
    return NPERR_INCOMPATIBLE_VERSION_ERROR;
  }
  return Forward<NPError>(NPNFuncs.destroystream, NPERR_GENERIC_ERROR, instance, stream, reason);
}

// The notification arrives at NPP_URLNotify, which ignores it in this plug-in, so nothing there
// uses or frees notifyData.
NPError NPN_GetURLNotify(NPP instance, const char* url, const char* target, void* notifyData) {
  if (!BrowserHasMinorVersion(NPVERS_HAS_NOTIFICATION)) {
    return NPERR_INCOMPATIBLE_VERSION_ERROR;
  }
  return Forward<NPError>(NPNFuncs.geturlnotify, NPERR_GENERIC_ERROR, instance, url, target, notifyData);
}

NPError NPN_PostURLNotify(NPP instance, const char* url, const char* target, uint32_t len, const char* buf, NPBool file,
                          void* notifyData) {
  if (!BrowserHasMinorVersion(NPVERS_HAS_NOTIFICATION)) {
    return NPERR_INCOMPATIBLE_VERSION_ERROR;
  }
  return Forward<NPError>(NPNFuncs.posturlnotify, NPERR_GENERIC_ERROR, instance, url, target, len, buf, file,
                          notifyData);
}

void NPN_Status(NPP instance, const char* message) { Notify(NPNFuncs.status, instance, message); }

// Can be null, so callers must test it before using it as text, as NPP_New does.
const char* NPN_UserAgent(NPP instance) { return Forward<const char*>(NPNFuncs.uagent, nullptr, instance); }

// Null means either that the browser is out of memory or that it has no such entry; callers need
// one test for both.
void* NPN_MemAlloc(uint32_t size) { return Forward<void*>(NPNFuncs.memalloc, nullptr, size); }

// Takes memory that came from the browser's allocator, such as NPN_MemAlloc's. It must not be
// mixed with free or delete.
void NPN_MemFree(void* ptr) { Notify(NPNFuncs.memfree, ptr); }

uint32_t NPN_MemFlush(uint32_t size) { return Forward<uint32_t>(NPNFuncs.memflush, 0u, size); }

void NPN_ReloadPlugins(NPBool reloadPages) { Notify(NPNFuncs.reloadplugins, reloadPages); }

void* NPN_GetJavaEnv() { return Forward<void*>(NPNFuncs.getJavaEnv, nullptr); }

void* NPN_GetJavaPeer(NPP instance) { return Forward<void*>(NPNFuncs.getJavaPeer, nullptr, instance); }

// With an empty entry nothing is written to value, so callers should set it beforehand and check
// the result, as BrowserSupports does.
NPError NPN_GetValue(NPP instance, NPNVariable variable, void* value) {
  return Forward<NPError>(NPNFuncs.getvalue, NPERR_GENERIC_ERROR, instance, variable, value);
}

// For the drawing and event models the number itself travels in the pointer argument; value does
// not point to it.
NPError NPN_SetValue(NPP instance, NPPVariable variable, void* value) {
  return Forward<NPError>(NPNFuncs.setvalue, NPERR_GENERIC_ERROR, instance, variable, value);
}

void NPN_InvalidateRect(NPP instance, NPRect* invalidRect) { Notify(NPNFuncs.invalidaterect, instance, invalidRect); }

void NPN_InvalidateRegion(NPP instance, NPRegion invalidRegion) {
  Notify(NPNFuncs.invalidateregion, instance, invalidRegion);
}

void NPN_ForceRedraw(NPP instance) { Notify(NPNFuncs.forceredraw, instance); }

NPIdentifier NPN_GetStringIdentifier(const NPUTF8* name) {
  return Forward<NPIdentifier>(NPNFuncs.getstringidentifier, nullptr, name);
}

// When the entry is empty the identifiers array stays as the caller left it, and no error is
// reported.
void NPN_GetStringIdentifiers(const NPUTF8** names, int32_t nameCount, NPIdentifier* identifiers) {
  Notify(NPNFuncs.getstringidentifiers, names, nameCount, identifiers);
}

NPIdentifier NPN_GetIntIdentifier(int32_t intid) {
  return Forward<NPIdentifier>(NPNFuncs.getintidentifier, nullptr, intid);
}

// False also covers a browser without the entry, so it does not prove that the identifier is an
// integer.
bool NPN_IdentifierIsString(NPIdentifier identifier) {
  return Forward<bool>(NPNFuncs.identifierisstring, false, identifier);
}

NPUTF8* NPN_UTF8FromIdentifier(NPIdentifier identifier) {
  return Forward<NPUTF8*>(NPNFuncs.utf8fromidentifier, nullptr, identifier);
}

int32_t NPN_IntFromIdentifier(NPIdentifier /*identifier*/) { return 0; }

// The new object carries one reference for the caller, to be given back with NPN_ReleaseObject;
// each NPN_RetainObject needs its own release as well.
NPObject* NPN_CreateObject(NPP npp, NPClass* aClass) {
  return Forward<NPObject*>(NPNFuncs.createobject, nullptr, npp, aClass);
}

NPObject* NPN_RetainObject(NPObject* npobj) { return Forward<NPObject*>(NPNFuncs.retainobject, nullptr, npobj); }

void NPN_ReleaseObject(NPObject* npobj) { Notify(NPNFuncs.releaseobject, npobj); }

// After true, the result belongs to the caller, who gives it back with NPN_ReleaseVariantValue.
// When the entry is empty, false is returned and the result stays unwritten, so it must not be
// read.
bool NPN_Invoke(NPP npp, NPObject* npobj, NPIdentifier methodName, const NPVariant* args, uint32_t argCount,
                NPVariant* result) {
  return Forward<bool>(NPNFuncs.invoke, false, npp, npobj, methodName, args, argCount, result);
}

bool NPN_InvokeDefault(NPP npp, NPObject* npobj, const NPVariant* args, uint32_t argCount, NPVariant* result) {
  return Forward<bool>(NPNFuncs.invokeDefault, false, npp, npobj, args, argCount, result);
}

bool NPN_Evaluate(NPP npp, NPObject* npobj, NPString* script, NPVariant* result) {
  return Forward<bool>(NPNFuncs.evaluate, false, npp, npobj, script, result);
}

bool NPN_GetProperty(NPP npp, NPObject* npobj, NPIdentifier propertyName, NPVariant* result) {
  return Forward<bool>(NPNFuncs.getproperty, false, npp, npobj, propertyName, result);
}

bool NPN_SetProperty(NPP npp, NPObject* npobj, NPIdentifier propertyName, const NPVariant* value) {
  return Forward<bool>(NPNFuncs.setproperty, false, npp, npobj, propertyName, value);
}

bool NPN_RemoveProperty(NPP npp, NPObject* npobj, NPIdentifier propertyName) {
  return Forward<bool>(NPNFuncs.removeproperty, false, npp, npobj, propertyName);
}

// False can mean that the property is absent or that the browser has no such entry.
bool NPN_HasProperty(NPP npp, NPObject* npobj, NPIdentifier propertyName) {
  return Forward<bool>(NPNFuncs.hasproperty, false, npp, npobj, propertyName);
}

bool NPN_HasMethod(NPP npp, NPObject* npobj, NPIdentifier methodName) {
  return Forward<bool>(NPNFuncs.hasmethod, false, npp, npobj, methodName);
}

// Releases what the variant holds, a string or an object reference, not the NPVariant structure
// itself, which stays the caller's.
void NPN_ReleaseVariantValue(NPVariant* variant) { Notify(NPNFuncs.releasevariantvalue, variant); }

void NPN_SetException(NPObject* npobj, const NPUTF8* message) { Notify(NPNFuncs.setexception, npobj, message); }
