#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "npfunctions.h"

// A browser function table for the entry-point tests: answers the support
// queries it is told to, records calls, and hands out identifiers, memory and
// objects (the last three from the process-wide script_browser, whose
// identifiers stay stable for the whole test process, as the plug-in fetches its
// method identifiers once). One at a time; the static entries reach the current one.
class FakeBrowser {
 public:
  struct SetValueCall {
    NPPVariable variable;
    intptr_t value;
  };

  FakeBrowser();
  ~FakeBrowser();
  FakeBrowser(const FakeBrowser&) = delete;
  FakeBrowser& operator=(const FakeBrowser&) = delete;

  static FakeBrowser& current();

  NPNetscapeFuncs& table() { return m_table; }
  // The answer to a support query; nullopt makes the query fail.
  void answer(NPNVariable variable, std::optional<bool> value) { m_answers[variable] = value; }
  void setUserAgent(const char* userAgent) { m_userAgent = userAgent; }
  int callsOf(const std::string& entry) const;
  const std::vector<SetValueCall>& setValueCalls() const { return m_setValueCalls; }
  // References the plug-in holds on the page's element object.
  uint32_t elementReferences() const { return m_element.referenceCount; }

 private:
  static NPError getValue(NPP instance, NPNVariable variable, void* value);
  static NPError setValue(NPP instance, NPPVariable variable, void* value);
  static const char* userAgent(NPP instance);
  static NPError getURLNotify(NPP instance, const char* url, const char* target, void* notifyData);
  static void invalidateRect(NPP instance, NPRect* rect);

  NPNetscapeFuncs m_table{};
  std::map<NPNVariable, std::optional<bool>> m_answers;
  std::map<std::string, int> m_calls;
  std::vector<SetValueCall> m_setValueCalls;
  const char* m_userAgent = "Mozilla/5.0";
  NPObject m_element{nullptr, 0};
};
