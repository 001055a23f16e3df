#pragma once

// What the page would receive: the URLs that the plug-in hands to NPN_GetURL and
// the areas it invalidates, recorded per browser instance, with the thread each
// call came on. Installed into the plug-in's copy of the browser's function
// table for its own lifetime (the table is restored afterwards); one at a time.
// Also offers the stand-in engine, initialised with the plug-in's callbacks.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "EngineCallbacks.h"
#include "MediaLinkSim.h"
#include "PluginManager.h"
#include "RunLoop.h"
#include "ScriptBrowser.h"
#include "npn_gate.h"

class PageCallRecorder {
 public:
  struct Call {
    NPP npp;
    std::string url;
    std::string target;
    std::thread::id thread;
  };

  PageCallRecorder() : m_saved(NPNFuncs) {
    s_current = this;
    script_browser::Install();
    NPNFuncs.geturl = GetURL;
    NPNFuncs.invalidaterect = InvalidateRect;
  }
  ~PageCallRecorder() {
    NPNFuncs = m_saved;
    s_current = nullptr;
  }
  PageCallRecorder(const PageCallRecorder&) = delete;
  PageCallRecorder& operator=(const PageCallRecorder&) = delete;

  // Called inside NPN_GetURL, before it returns to the plug-in.
  void onCall(std::function<void()> hook) { m_hook = std::move(hook); }

  std::vector<Call> calls() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
  }
  std::vector<std::string> urlsOf(NPP npp) const {
    std::vector<std::string> urls;
    for (const Call& call : calls()) {
      if (call.npp == npp) urls.push_back(call.url);
    }
    return urls;
  }
  // The instance's calls after the first `seen` of them; `seen` moves past them.
  std::vector<std::string> newUrlsOf(NPP npp, size_t& seen) const {
    const std::vector<std::string> urls = urlsOf(npp);
    std::vector<std::string> fresh(urls.begin() + static_cast<long>(std::min(seen, urls.size())), urls.end());
    seen = urls.size();
    return fresh;
  }
  size_t count() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls.size();
  }
  const std::vector<NPRect>& invalidations() const { return m_invalidations; }

 private:
  static NPError GetURL(NPP npp, const char* url, const char* target) {
    PageCallRecorder& self = *s_current;
    {
      std::lock_guard<std::mutex> lock(self.m_mutex);
      self.m_calls.push_back({npp, url ? url : "", target ? target : "", std::this_thread::get_id()});
    }
    if (self.m_hook) self.m_hook();
    return NPERR_NO_ERROR;
  }
  static void InvalidateRect(NPP /*npp*/, NPRect* rect) { s_current->m_invalidations.push_back(*rect); }

  static inline PageCallRecorder* s_current = nullptr;
  const NPNetscapeFuncs m_saved;
  mutable std::mutex m_mutex;
  std::vector<Call> m_calls;
  std::vector<NPRect> m_invalidations;
  std::function<void()> m_hook;
};

// The stand-in engine, initialised from its build folder with the edition's callbacks, for the
// life of the object. The end waits for the engine's queued events and delivers what they handed to
// the main thread, so that nothing is left for the next test.
class EngineSession {
 public:
  EngineSession() {
    CMediaLinkDso& engine = *CPluginManager::GetInstance()->GetMediaLinkDso();
    m_started = engine.InitLib(LB_MEDIALINK_DIR) == 0;
    RegisterEngineCallbacks(engine);
    MXSim_ClearCalls();
  }
  ~EngineSession() {
    Deliver();
    if (m_started) CPluginManager::GetInstance()->GetMediaLinkDso()->FiniLib();
  }
  EngineSession(const EngineSession&) = delete;
  EngineSession& operator=(const EngineSession&) = delete;

  bool started() const { return m_started; }
  // Waits until the engine has delivered every event queued so far, then runs what the callbacks
  // handed to the main thread.
  static void Deliver() {
    MXSim_WaitIdle();
    appkit::RunLoop::main().runUntilIdle();
  }
  // The engine's call log entries that start with the name.
  static std::vector<std::string> CallsOf(const std::string& function) {
    std::vector<std::string> found;
    for (int i = 0; i < MXSim_GetCallCount(); ++i) {
      char entry[1024];
      MXSim_GetCall(i, entry, sizeof entry);
      if (std::string(entry).rfind(function + "(", 0) == 0) found.push_back(entry);
    }
    return found;
  }

 private:
  bool m_started = false;
};
