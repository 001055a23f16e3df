/*
 * Adapts the plain function pointers of NPAPI to the current Browser and the object runtime.
 * Entries that use either on the caller's thread first ask browserFor, which gives null without a
 * browser or off the main thread; they then forward the call or return a failure value. Features
 * the host does not offer have fixed answers or do nothing. The table built at the end ties these
 * functions to their NPAPI slots.
 */
#include "BrowserTable.h"

#include <cstring>

#include "AppKitBinding.h"
#include "Browser.h"
#include "ObjectRuntime.h"
#include "PluginInstance.h"

namespace lbhost {
namespace {

// The browser when the call comes from the main thread while it exists.
Browser* browserFor(const char* function) {
  Browser* browser = Browser::current();
  // The null test must come first, as onMainThread is a member call. A call from another thread is
  // counted and logged there under the given name.
  return browser && browser->onMainThread(function) ? browser : nullptr;
}

NPError getURL(NPP npp, const char* url, const char* target) {
  Browser* browser = browserFor("NPN_GetURL");
  return browser ? browser->getURL(npp, url, target) : NPERR_GENERIC_ERROR;
}

NPError refuse(const char* function, NPP npp, const char* url, const char* target) {
  Browser* browser = browserFor(function);
  // Skips the four characters of "NPN_", so "NPN_PostURL" is recorded as "PostURL". Each name
  // passed in must therefore start with that prefix.
  return browser ? browser->refuseRequest(function + 4, npp, url, target) : NPERR_GENERIC_ERROR;
}

// The posted data, its length and the file flag are dropped; the record keeps only the URL, the
// target and the refusal.
NPError postURL(NPP npp, const char* url, const char* target, uint32_t, const char*, NPBool) {
  return refuse("NPN_PostURL", npp, url, target);
}

NPError getURLNotify(NPP npp, const char* url, const char* target, void*) {
  return refuse("NPN_GetURLNotify", npp, url, target);
}

NPError postURLNotify(NPP npp, const char* url, const char* target, uint32_t, const char*, NPBool, void*) {
  return refuse("NPN_PostURLNotify", npp, url, target);
}

// This and the three stream entries below fail without asking browserFor, so a call from another
// thread gets the same answer and is not counted as a violation.
NPError requestRead(NPStream*, NPByteRange*) { return NPERR_STREAM_NOT_SEEKABLE; }

NPError newStream(NPP, NPMIMEType, const char*, NPStream**) { return NPERR_GENERIC_ERROR; }

// NPN_Write returns a byte count, so failure is a negative number and not an NPError.
int32_t writeStream(NPP, NPStream*, int32_t, void*) { return -1; }

NPError destroyStream(NPP, NPStream*, NPReason) { return NPERR_GENERIC_ERROR; }

void status(NPP npp, const char* message) {
  if (Browser* browser = browserFor("NPN_Status")) browser->status(npp, message);
}

// The text stays the browser's own: the plug-in must not free it, and the pointer holds only until
// the page sets another user agent.
const char* userAgent(NPP) {
  Browser* browser = browserFor("NPN_UserAgent");
  return browser ? browser->userAgent().c_str() : nullptr;
}

// The result is the number of bytes freed, here none.
uint32_t memFlush(uint32_t) { return 0; }

void reloadPlugins(NPBool) {}

void* noJavaEnv() { return nullptr; }

void* noJavaPeer(NPP) { return nullptr; }

NPError getValue(NPP npp, NPNVariable variable, void* value) {
  Browser* browser = browserFor("NPN_GetValue");
  return browser ? browser->getValue(npp, variable, value) : NPERR_GENERIC_ERROR;
}

NPError setValue(NPP npp, NPPVariable variable, void* value) {
  Browser* browser = browserFor("NPN_SetValue");
  return browser ? browser->setValue(npp, variable, value) : NPERR_GENERIC_ERROR;
}

void invalidateRect(NPP npp, NPRect* rect) {
  if (Browser* browser = browserFor("NPN_InvalidateRect")) browser->invalidateRect(npp, rect);
}

// Regions are dropped, unlike rectangles, which reach the instance's record.
void invalidateRegion(NPP, NPRegion) {}

void forceRedraw(NPP) {}

NPIdentifier stringIdentifier(const NPUTF8* name) {
  Browser* browser = browserFor("NPN_GetStringIdentifier");
  // A null name gives a null identifier without a lookup in the table.
  return browser && name ? browser->identifiers().forString(name) : nullptr;
}

void stringIdentifiers(const NPUTF8** names, int32_t count, NPIdentifier* identifiers) {
  Browser* browser = browserFor("NPN_GetStringIdentifiers");
  // A refused call leaves the caller's array unwritten.
  if (!browser || !names || !identifiers) return;
  for (int32_t i = 0; i < count; ++i) {
    // Each slot is filled on its own: a null name puts null in its place and the names after it
    // are still looked up.
    identifiers[i] = names[i] ? browser->identifiers().forString(names[i]) : nullptr;
  }
}

NPIdentifier intIdentifier(int32_t number) {
  Browser* browser = browserFor("NPN_GetIntIdentifier");
  return browser ? browser->identifiers().forInt(number) : nullptr;
}

// Shared by the three identifier queries below. The function name is that of the NPAPI entry, so a
// refused call is logged under the name the plug-in used. Null means refused or not found.
const IdentifierTable::Entry* identifierEntry(NPIdentifier identifier, const char* function) {
  Browser* browser = browserFor(function);
  return browser ? browser->identifiers().find(identifier) : nullptr;
}

bool identifierIsString(NPIdentifier identifier) {
  const auto* entry = identifierEntry(identifier, "NPN_IdentifierIsString");
  // An unknown identifier reads as false, just like an integer one.
  return entry && entry->isString;
}

// A copy the caller frees with NPN_MemFree; none for an integer identifier.
NPUTF8* utf8FromIdentifier(NPIdentifier identifier) {
  const auto* entry = identifierEntry(identifier, "NPN_UTF8FromIdentifier");
  if (!entry || !entry->isString) return nullptr;
  // One byte more than the name for the terminating zero: "play" takes 5. The memory must come
  // from memAlloc because the table pairs it with the memFree that the caller will use.
  auto* copy = static_cast<NPUTF8*>(runtime::memAlloc(static_cast<uint32_t>(entry->name.size() + 1)));
  if (copy) std::memcpy(copy, entry->name.c_str(), entry->name.size() + 1);
  return copy;
}

int32_t intFromIdentifier(NPIdentifier identifier) {
  const auto* entry = identifierEntry(identifier, "NPN_IntFromIdentifier");
  // Zero is also the answer for a string or unknown identifier, so it does not prove that the
  // identifier holds the number 0.
  return entry && !entry->isString ? entry->number : 0;
}

NPObject* createObject(NPP npp, NPClass* objectClass) {
  // In the object entries browserFor serves only as the permission to go on; the work itself is
  // done by the runtime.
  return browserFor("NPN_CreateObject") ? runtime::createObject(npp, objectClass) : nullptr;
}

NPObject* retainObject(NPObject* object) {
  // The plug-in expects its argument back, so a refused call returns the object too, but with no
  // reference added.
  return browserFor("NPN_RetainObject") ? runtime::retainObject(object) : object;
}

void releaseObject(NPObject* object) {
  if (browserFor("NPN_ReleaseObject")) runtime::releaseObject(object);
}

bool invoke(NPP, NPObject* object, NPIdentifier name, const NPVariant* args, uint32_t count, NPVariant* result) {
  // The NPP is not used, since the object alone decides where the call goes. On a refusal the &&
  // stops before the runtime, and the result is not written.
  return browserFor("NPN_Invoke") && runtime::invoke(object, name, args, count, result);
}

bool invokeDefault(NPP, NPObject* object, const NPVariant* args, uint32_t count, NPVariant* result) {
  return browserFor("NPN_InvokeDefault") && runtime::invokeDefault(object, args, count, result);
}

bool evaluate(NPP npp, NPObject*, NPString* script, NPVariant* result) {
  Browser* browser = browserFor("NPN_Evaluate");
  // Unlike the object calls, this one needs a live instance, which Browser::evaluate checks. The
  // object passed as scope is ignored; the page evaluates the text.
  return browser && browser->evaluate(npp, script, result);
}

bool getProperty(NPP, NPObject* object, NPIdentifier name, NPVariant* result) {
  // False covers both a refused call and the runtime's own negative answer, here and in the
  // property and method entries below.
  return browserFor("NPN_GetProperty") && runtime::getProperty(object, name, result);
}

bool setProperty(NPP, NPObject* object, NPIdentifier name, const NPVariant* value) {
  return browserFor("NPN_SetProperty") && runtime::setProperty(object, name, value);
}

bool removeProperty(NPP, NPObject* object, NPIdentifier name) {
  return browserFor("NPN_RemoveProperty") && runtime::removeProperty(object, name);
}

bool hasProperty(NPP, NPObject* object, NPIdentifier name) {
  return browserFor("NPN_HasProperty") && runtime::hasProperty(object, name);
}

bool hasMethod(NPP, NPObject* object, NPIdentifier name) {
  return browserFor("NPN_HasMethod") && runtime::hasMethod(object, name);
}

void releaseVariantValue(NPVariant* variant) {
  if (browserFor("NPN_ReleaseVariantValue")) runtime::releaseVariantValue(variant);
}

void setException(NPObject*, const NPUTF8* message) {
  // The object is ignored. The browser holds a single message, so a later one replaces it until
  // takeException empties the slot.
  if (Browser* browser = browserFor("NPN_SetException")) browser->setException(message);
}

// Nothing is stacked, so pushes and pops need not balance.
void pushPopupsEnabledState(NPP, NPBool) {}

void popPopupsEnabledState(NPP) {}

bool enumerate(NPP, NPObject* object, NPIdentifier** names, uint32_t* count) {
  return browserFor("NPN_Enumerate") && runtime::enumerate(object, names, count);
}

// Runs later on the main thread, unless the instance is gone by then.
void pluginThreadAsyncCall(NPP npp, void (*function)(void*), void* userData) {
  if (!function) return;
  // There is no browserFor here because any thread may call; the browser and its instances are
  // looked at only once the queued call runs on the main thread. The captured NPP may be stale by
  // then, but liveInstance merely compares it with those it knows. A dropped call leaves userData
  // untouched.
  appkit_binding::performOnMainThread([npp, function, userData] {
    Browser* browser = Browser::current();
    if (browser && browser->liveInstance(npp)) function(userData);
  });
}

bool construct(NPP, NPObject* object, const NPVariant* args, uint32_t count, NPVariant* result) {
  return browserFor("NPN_Construct") && runtime::construct(object, args, count, result);
}

// This and the two entries below leave the output pointers unwritten, so the plug-in must go by
// the error code.
NPError getValueForURL(NPP, NPNURLVariable, const char*, char**, uint32_t*) { return NPERR_GENERIC_ERROR; }

NPError setValueForURL(NPP, NPNURLVariable, const char*, const char*, uint32_t) { return NPERR_GENERIC_ERROR; }

NPError getAuthenticationInfo(NPP, const char*, const char*, int32_t, const char*, const char*, char**, uint32_t*,
                              char**, uint32_t*) {
  return NPERR_GENERIC_ERROR;
}

uint32_t scheduleTimer(NPP npp, uint32_t interval, NPBool repeat, void (*timerFunc)(NPP, uint32_t)) {
  Browser* browser = browserFor("NPN_ScheduleTimer");
  // Timers are cancelled when their instance is destroyed, so one made for a dead instance would
  // have nothing left to cancel it. Zero is never the identifier of the first timer and here tells
  // of failure.
  if (!browser || !timerFunc || !browser->liveInstance(npp)) return 0;
  return appkit_binding::scheduleTimer(npp, interval, repeat != 0, timerFunc);
}

void unscheduleTimer(NPP npp, uint32_t timerID) {
  if (browserFor("NPN_UnscheduleTimer")) appkit_binding::unscheduleTimer(npp, timerID);
}

NPError popUpContextMenu(NPP, NPMenu*) { return NPERR_GENERIC_ERROR; }

// The plug-in area is the only space the host has: a point converts only to itself.
NPBool convertPoint(NPP, double sourceX, double sourceY, NPCoordinateSpace sourceSpace, double* destX, double* destY,
                    NPCoordinateSpace destSpace) {
  // The outputs stay unwritten when the spaces differ. When they match, either pointer may be null
  // to skip that coordinate.
  if (sourceSpace != destSpace) return 0;
  if (destX) *destX = sourceX;
  if (destY) *destY = sourceY;
  return 1;
}

NPBool handleEvent(NPP, void*, NPBool) { return 0; }

NPBool unfocusInstance(NPP, NPFocusDirection) { return 0; }

void urlRedirectResponse(NPP, void*, NPBool) {}

}  // namespace

NPNetscapeFuncs makeBrowserTable() {
  // The braces zero the whole table, so an entry not assigned below would be null and not garbage.
  NPNetscapeFuncs table{};
  table.size = sizeof(table);
  // The major version goes in the high byte and the minor in the low one: 0.27 would give 27.
  table.version = (NP_VERSION_MAJOR << 8) | NP_VERSION_MINOR;
  table.geturl = getURL;
  table.posturl = postURL;
  table.requestread = requestRead;
  table.newstream = newStream;
  table.write = writeStream;
  table.destroystream = destroyStream;
  table.status = status;
  table.uagent = userAgent;
  // The allocation pair goes in without a wrapper, so no main-thread check stands before it.
  table.memalloc = runtime::memAlloc;
  table.memfree = runtime::memFree;
  table.memflush = memFlush;
  table.reloadplugins = reloadPlugins;
  table.getJavaEnv = noJavaEnv;
  table.getJavaPeer = noJavaPeer;
  table.geturlnotify = getURLNotify;
  table.posturlnotify = postURLNotify;
  table.getvalue = getValue;
  table.setvalue = setValue;
  table.invalidaterect = invalidateRect;
  table.invalidateregion = invalidateRegion;
  table.forceredraw = forceRedraw;
  table.getstringidentifier = stringIdentifier;
  table.getstringidentifiers = stringIdentifiers;
  table.getintidentifier = intIdentifier;
  table.identifierisstring = identifierIsString;
  table.utf8fromidentifier = utf8FromIdentifier;
  table.intfromidentifier = intFromIdentifier;
  table.createobject = createObject;
  table.retainobject = retainObject;
  table.releaseobject = releaseObject;
  table.invoke = invoke;
  table.invokeDefault = invokeDefault;
  table.evaluate = evaluate;
  table.getproperty = getProperty;
  table.setproperty = setProperty;
  table.removeproperty = removeProperty;
  table.hasproperty = hasProperty;
  table.hasmethod = hasMethod;
  table.releasevariantvalue = releaseVariantValue;
  table.setexception = setException;
  table.pushpopupsenabledstate = pushPopupsEnabledState;
  table.poppopupsenabledstate = popPopupsEnabledState;
  table.enumerate = enumerate;
  table.pluginthreadasynccall = pluginThreadAsyncCall;
  table.construct = construct;
  table.getvalueforurl = getValueForURL;
  table.setvalueforurl = setValueForURL;
  table.getauthenticationinfo = getAuthenticationInfo;
  table.scheduletimer = scheduleTimer;
  table.unscheduletimer = unscheduleTimer;
  table.popupcontextmenu = popUpContextMenu;
  table.convertpoint = convertPoint;
  table.handleevent = handleEvent;
  table.unfocusinstance = unfocusInstance;
  table.urlredirectresponse = urlRedirectResponse;
  return table;
}

}  // namespace lbhost
