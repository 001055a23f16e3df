/*
 * Plays the browser's side of NPAPI for tests by filling a function table with static callbacks.
 * The callbacks get no pointer to the fake itself, so they reach it through one global instance,
 * which limits the tests to one fake at a time. Queries are answered from configurable entries,
 * and calls are counted or recorded for later checks. Object, identifier and memory functions go
 * straight to script_browser.
 */
#include "FakeBrowser.h"

#include <stdexcept>

#include "ScriptBrowser.h"

namespace {
FakeBrowser* g_current = nullptr;
}

FakeBrowser::FakeBrowser() {
  // Throwing before g_current is assigned keeps the first instance registered, and the failed
  // object's destructor does not run to clear it.
  if (g_current != nullptr) {
    throw std::logic_error("one FakeBrowser at a time");
  }
  g_current = this;
  m_table.size = sizeof(NPNetscapeFuncs);
  // NPAPI packs the version with the major number in the high byte and the minor number in the low
  // byte.
  m_table.version = (NP_VERSION_MAJOR << 8) | NP_VERSION_MINOR;
  m_table.getvalue = getValue;
  m_table.setvalue = setValue;
  m_table.uagent = userAgent;
  m_table.geturlnotify = getURLNotify;
  m_table.createobject = script_browser::CreateObject;
  m_table.retainobject = script_browser::RetainObject;
  m_table.releaseobject = script_browser::ReleaseObject;
  m_table.getstringidentifier = script_browser::GetStringIdentifier;
  m_table.utf8fromidentifier = script_browser::UTF8FromIdentifier;
  m_table.memalloc = script_browser::MemAlloc;
  m_table.memfree = script_browser::MemFree;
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
  // Uses find because an entry that was never called has no record; it counts as 0 and the const
  // map stays unchanged.
  auto found = m_calls.find(entry);
  return found == m_calls.end() ? 0 : found->second;
}

NPError FakeBrowser::getValue(NPP, NPNVariable variable, void* value) {
  FakeBrowser& browser = current();
  // Counted before the lookup, so queries that end in an error are included.
  ++browser.m_calls["getvalue"];
  auto found = browser.m_answers.find(variable);
  // A variable without an entry and one whose entry holds no answer both fail, which differs from
  // a successful answer of false.
  if (found == browser.m_answers.end() || !found->second) {
    return NPERR_GENERIC_ERROR;
  }
  if (variable == NPNVPluginElementNPObject) {
    // For the element, false means an error, as there is no boolean to write. On success the
    // caller receives a retained reference and has to release it.
    if (!*found->second) {
      return NPERR_GENERIC_ERROR;
    }
    *static_cast<NPObject**>(value) = script_browser::RetainObject(&browser.m_element);
    return NPERR_NO_ERROR;
  }
  *static_cast<NPBool*>(value) = *found->second ? 1 : 0;
  return NPERR_NO_ERROR;
}

NPError FakeBrowser::setValue(NPP, NPPVariable variable, void* value) {
  // The value is kept as an integer and not dereferenced, since NPAPI passes plain flags and enum
  // values through this pointer.
  current().m_setValueCalls.push_back({variable, reinterpret_cast<intptr_t>(value)});
  return NPERR_NO_ERROR;
}

const char* FakeBrowser::userAgent(NPP) { return current().m_userAgent; }

NPError FakeBrowser::getURLNotify(NPP, const char*, const char*, void*) {
  ++current().m_calls["geturlnotify"];
  return NPERR_NO_ERROR;
}

void FakeBrowser::invalidateRect(NPP, NPRect*) { ++current().m_calls["invalidaterect"]; }
