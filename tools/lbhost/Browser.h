// The browser's state and behaviour behind the function table it hands the
// plug-in: the loaded bundles and their instances, the answers to the
// plug-in's questions (chosen by the page), and the record of what the
// plug-in asked for. One per process, on the main thread.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "IdentifierTable.h"
#include "npfunctions.h"

namespace lbhost {

class PluginInstance;
class PluginModule;
class ScriptPage;

class Browser {
 public:
  struct UrlRequest {
    std::string function;  // "GetURL", "GetURLNotify", "PostURL", "PostURLNotify"
    std::string url;
    std::string target;  // empty when the plug-in gave none
    std::string script;  // the decoded text of an evaluated javascript: URL
    NPError answer;
  };

  static constexpr const char* defaultUserAgent =
      "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_6_8) AppleWebKit/534.59.10 (KHTML, like Gecko) "
      "Version/5.1.9 Safari/534.59.10";

  Browser(std::string bundleRoot, ScriptPage& page);
  ~Browser();
  Browser(const Browser&) = delete;
  Browser& operator=(const Browser&) = delete;

  // The browser of the process, for the function table; null before and after.
  static Browser* current();

  // The folder that holds the bundles.
  const std::string& bundleRoot() const { return m_bundleRoot; }

  // Choices of the page.
  void setUserAgent(std::string text) { m_userAgent = std::move(text); }
  const std::string& userAgent() const { return m_userAgent; }
  // The answer to a getvalue query: true or false, or none to make it fail.
  void setAnswer(int variable, std::optional<bool> answer) { m_answers[variable] = answer; }

  // Loads the bundle on first use (throwing std::runtime_error when it cannot
  // be loaded) and makes an instance of it, not yet created with NPP_New.
  PluginInstance& newInstance(const std::string& bundle, std::vector<std::pair<std::string, std::string>> tags);
  NPError destroyInstance(PluginInstance& instance);
  // The instance behind an NPP this browser gave out and that is not destroyed.
  PluginInstance* liveInstance(NPP npp) const;
  // Destroys the remaining instances and shuts every module down.
  void shutdown();

  IdentifierTable& identifiers() { return m_identifiers; }
  const std::vector<UrlRequest>& urlRequests() const { return m_urlRequests; }
  const std::vector<std::string>& statusTexts() const { return m_statusTexts; }
  // Calls made from a thread other than the main thread (they were refused).
  int threadViolations() const { return m_threadViolations; }
  bool onMainThread(const char* function);

  // Behaviour of the function table entries.
  NPError getURL(NPP npp, const char* url, const char* target);
  NPError refuseRequest(const char* function, NPP npp, const char* url, const char* target);
  NPError getValue(NPP npp, NPNVariable variable, void* value);
  NPError setValue(NPP npp, NPPVariable variable, void* value);
  void invalidateRect(NPP npp, const NPRect* rect);
  void status(NPP npp, const char* message);
  bool evaluate(NPP npp, const NPString* script, NPVariant* result);
  void setException(const NPUTF8* message) { m_exception = message ? message : ""; }
  // The message of NPN_SetException since the last call, if any.
  std::optional<std::string> takeException() { return std::exchange(m_exception, std::nullopt); }

 private:
  std::optional<bool> answer(int variable) const;
  NPError answerObject(NPP npp, NPNVariable variable, void* value);

  std::string m_bundleRoot;
  ScriptPage& m_page;
  NPNetscapeFuncs m_table;
  IdentifierTable m_identifiers;
  std::map<std::string, std::unique_ptr<PluginModule>> m_modules;
  std::vector<PluginModule*> m_loadOrder;
  // Every instance made, destroyed ones included: the page may still hold them.
  std::vector<std::unique_ptr<PluginInstance>> m_instances;
  std::string m_userAgent = defaultUserAgent;
  std::map<int, std::optional<bool>> m_answers;
  std::vector<UrlRequest> m_urlRequests;
  std::vector<std::string> m_statusTexts;
  std::optional<std::string> m_exception;
  const std::thread::id m_mainThread = std::this_thread::get_id();
  std::atomic<int> m_threadViolations{0};
};

}  // namespace lbhost
