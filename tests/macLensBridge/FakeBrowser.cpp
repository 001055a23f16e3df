#include "FakeBrowser.h"

#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace {
FakeBrowser* g_current = nullptr;
}

FakeBrowser::FakeBrowser() {
  if (g_current != nullptr) {
    throw std::logic_error("one FakeBrowser at a time");
  }
  g_current = this;
  m_table.size = sizeof(NPNetscapeFuncs);
  m_table.version = (NP_VERSION_MAJOR << 8) | NP_VERSION_MINOR;
  m_table.getvalue = getValue;
  m_table.setvalue = setValue;
  m_table.uagent = userAgent;
  m_table.geturlnotify = getURLNotify;
  m_table.createobject = createObject;
  m_table.retainobject = retainObject;
  m_table.releaseobject = releaseObject;
  m_table.getstringidentifier = getStringIdentifier;
  m_table.utf8fromidentifier = utf8FromIdentifier;
  m_table.memalloc = memAlloc;
  m_table.memfree = memFree;
  m_table.invalidaterect = invalidateRect;
  answer(NPNVsupportsInvalidatingCoreAnimationBool, true);
  answer(NPNVsupportsCoreAnimationBool, true);
  answer(NPNVsupportsCocoaBool, true);
  answer(NPNVPluginElementNPObject, true);
}

FakeBrowser::~FakeBrowser() { g_current = nullptr; }

FakeBrowser& FakeBrowser::current() {
  if (g_current == nullptr) {
    throw std::logic_error("no FakeBrowser");
  }
  return *g_current;
}

int FakeBrowser::callsOf(const std::string& entry) const {
  auto found = m_calls.find(entry);
  return found == m_calls.end() ? 0 : found->second;
}

NPError FakeBrowser::getValue(NPP, NPNVariable variable, void* value) {
  FakeBrowser& browser = current();
  ++browser.m_calls["getvalue"];
  auto found = browser.m_answers.find(variable);
  if (found == browser.m_answers.end() || !found->second) {
    return NPERR_GENERIC_ERROR;
  }
  if (variable == NPNVPluginElementNPObject) {
    if (!*found->second) {
      return NPERR_GENERIC_ERROR;
    }
    *static_cast<NPObject**>(value) = retainObject(&browser.m_element);
    return NPERR_NO_ERROR;
  }
  *static_cast<NPBool*>(value) = *found->second ? 1 : 0;
  return NPERR_NO_ERROR;
}

NPError FakeBrowser::setValue(NPP, NPPVariable variable, void* value) {
  current().m_setValueCalls.push_back({variable, reinterpret_cast<intptr_t>(value)});
  return NPERR_NO_ERROR;
}

const char* FakeBrowser::userAgent(NPP) { return current().m_userAgent; }

NPError FakeBrowser::getURLNotify(NPP, const char*, const char*, void*) {
  ++current().m_calls["geturlnotify"];
  return NPERR_NO_ERROR;
}

NPObject* FakeBrowser::createObject(NPP npp, NPClass* objectClass) {
  NPObject* object = objectClass->allocate ? objectClass->allocate(npp, objectClass)
                                           : static_cast<NPObject*>(calloc(1, sizeof(NPObject)));
  if (object != nullptr) {
    object->_class = objectClass;
    object->referenceCount = 1;
  }
  return object;
}

NPObject* FakeBrowser::retainObject(NPObject* object) {
  ++object->referenceCount;
  return object;
}

void FakeBrowser::releaseObject(NPObject* object) {
  if (--object->referenceCount > 0 || object == &current().m_element) {
    return;
  }
  if (object->_class->deallocate) {
    object->_class->deallocate(object);
  } else {
    free(object);
  }
}

NPIdentifier FakeBrowser::getStringIdentifier(const NPUTF8* name) {
  auto& identifiers = current().m_identifiers;
  auto entry = identifiers.try_emplace(name, name).first;
  return const_cast<char*>(entry->second.c_str());
}

NPUTF8* FakeBrowser::utf8FromIdentifier(NPIdentifier identifier) {
  const char* name = static_cast<const char*>(identifier);
  char* copy = static_cast<char*>(memAlloc(static_cast<uint32_t>(strlen(name) + 1)));
  strcpy(copy, name);
  return copy;
}

void* FakeBrowser::memAlloc(uint32_t size) { return malloc(size == 0 ? 1 : size); }

void FakeBrowser::memFree(void* pointer) { free(pointer); }

void FakeBrowser::invalidateRect(NPP, NPRect*) { ++current().m_calls["invalidaterect"]; }
