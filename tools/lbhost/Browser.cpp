/*
 * Keeps the browser state behind the plug-in's calls: modules loaded once per bundle, their
 * instances, the answers to queries, and records of URL requests and status texts. Calls that
 * depend on an instance resolve their NPP through liveInstance, so an unknown or destroyed one
 * gets an error or has no effect. getValue and setValue draw on the same answers, and getURL may
 * run script in the page. Shutdown goes from instances to page objects to modules.
 */
#include "Browser.h"

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <strings.h>

#include "AppKitBinding.h"
#include "BrowserTable.h"
#include "PluginInstance.h"
#include "PluginModule.h"
#include "ScriptPage.h"
#include "TextCodec.h"

namespace lbhost {
namespace {

Browser* g_current = nullptr;

constexpr const char javascriptScheme[] = "javascript:";

// The size less one leaves out the terminating zero, so the 11 characters of the scheme are
// compared, in upper or lower case. The URL must not be null.
bool isScriptUrl(const char* url) { return strncasecmp(url, javascriptScheme, sizeof(javascriptScheme) - 1) == 0; }

// What a browser of the Core Animation and Cocoa generation reports about itself.
const std::map<int, std::optional<bool>>& defaultAnswers() {
  static const std::map<int, std::optional<bool>> answers = {
      {NPNVjavascriptEnabledBool, true},
      {NPNVprivateModeBool, false},
      {NPNVWindowNPObject, true},
      {NPNVPluginElementNPObject, true},
      {NPNVsupportsQuickDrawBool, false},
      {NPNVsupportsCoreGraphicsBool, false},
      {NPNVsupportsOpenGLBool, false},
      {NPNVsupportsCoreAnimationBool, true},
      {NPNVsupportsInvalidatingCoreAnimationBool, true},
      {NPNVsupportsCarbonBool, false},
      {NPNVsupportsCocoaBool, true},
  };
  return answers;
}

// The support query that a drawing or event model value needs answered true.
std::optional<int> supportQueryFor(NPPVariable variable, intptr_t model) {
  if (variable == NPPVpluginDrawingModel && model >= NPDrawingModelQuickDraw &&
      model <= NPDrawingModelInvalidatingCoreAnimation) {
    // Relies on the queries being numbered in the order of the drawing models: Core Animation is
    // model 3, so QuickDraw's query plus 3 is the Core Animation query. The event models below
    // work the same way.
    return NPNVsupportsQuickDrawBool + static_cast<int>(model);
  }
  if (variable == NPPVpluginEventModel && (model == NPEventModelCarbon || model == NPEventModelCocoa)) {
    return NPNVsupportsCarbonBool + static_cast<int>(model);
  }
  return std::nullopt;
}

}  // namespace

Browser::Browser(std::string bundleRoot, ScriptPage& page)
    : m_bundleRoot(std::move(bundleRoot)), m_page(page), m_table(makeBrowserTable()), m_answers(defaultAnswers()) {
  g_current = this;
}

Browser::~Browser() {
  // The current browser stays set during shutdown, so calls that plug-ins make while they are
  // destroyed still find it.
  shutdown();
  g_current = nullptr;
}

Browser* Browser::current() { return g_current; }

bool Browser::onMainThread(const char* function) {
  // The thread that constructed the browser counts as the main thread.
  if (std::this_thread::get_id() == m_mainThread) return true;
  ++m_threadViolations;
  std::fprintf(stderr, "lbhost: %s called off the main thread; refused\n", function);
  return false;
}

PluginInstance& Browser::newInstance(const std::string& bundle, std::vector<std::pair<std::string, std::string>> tags) {
  auto& module = m_modules[bundle];
  if (!module) {
    try {
      module = std::make_unique<PluginModule>(m_bundleRoot, bundle, m_table);
    } catch (...) {
      // The lookup above already made an empty slot; removing it leaves no null module behind when
      // loading fails.
      m_modules.erase(bundle);
      throw;
    }
    m_loadOrder.push_back(module.get());
  }
  m_instances.push_back(std::make_unique<PluginInstance>(*module, std::move(tags)));
  return *m_instances.back();
}

NPError Browser::destroyInstance(PluginInstance& instance) {
  // Page objects and timers are left in place until the instance's own destruction has returned.
  const NPError answer = instance.destroy();
  m_page.releaseObjectsOf(&instance);
  appkit_binding::unscheduleTimersOf(instance.npp());
  return answer;
}

PluginInstance* Browser::liveInstance(NPP npp) const {
  if (!npp) return nullptr;
  for (const auto& instance : m_instances) {
    // Destroyed instances stay in the list, so a matching NPP must also be live.
    if (instance->npp() == npp) return instance->isLive() ? instance.get() : nullptr;
  }
  return nullptr;
}

void Browser::shutdown() {
  for (const auto& instance : m_instances) {
    if (instance->isLive()) destroyInstance(*instance);
  }
  // Releasing an object can run its class's code in the plug-in, so the modules are shut down
  // last.
  m_page.releaseAllObjects();
  for (PluginModule* module : m_loadOrder) module->shutdown();
}

NPError Browser::getURL(NPP npp, const char* url, const char* target) {
  // The generic error stands unless a branch below replaces it; only a javascript: URL aimed at
  // "_self" by a live instance succeeds.
  UrlRequest request{"GetURL", url ? url : "", target ? target : "", {}, NPERR_GENERIC_ERROR};
  if (!liveInstance(npp)) {
    request.answer = NPERR_INVALID_INSTANCE_ERROR;
  } else if (!url) {
    request.answer = NPERR_INVALID_URL;
  } else if (target && std::strcmp(target, "_self") == 0 && isScriptUrl(url)) {
    // A bare "javascript:" leaves an empty script, which is answered with success but not
    // evaluated.
    request.script = percentDecode(url + sizeof(javascriptScheme) - 1);
    request.answer = NPERR_NO_ERROR;
  }
  // The record takes a copy, and the local request is used afterwards, because a script that makes
  // further requests can reallocate the vector.
  m_urlRequests.push_back(request);
  // Recorded first: the script may itself look at the record.
  if (!request.script.empty()) m_page.evaluateUrlScript(request.script);
  return request.answer;
}

NPError Browser::refuseRequest(const char* function, NPP npp, const char* url, const char* target) {
  const NPError answer = liveInstance(npp) ? NPERR_GENERIC_ERROR : NPERR_INVALID_INSTANCE_ERROR;
  m_urlRequests.push_back({function, url ? url : "", target ? target : "", {}, answer});
  return answer;
}

std::optional<bool> Browser::answer(int variable) const {
  // A variable that is not listed and one set to no answer both come back empty, which makes the
  // query fail.
  const auto found = m_answers.find(variable);
  return found == m_answers.end() ? std::nullopt : found->second;
}

NPError Browser::getValue(NPP npp, NPNVariable variable, void* value) {
  if (!value) return NPERR_INVALID_PARAM;
  const std::optional<bool> chosen = answer(variable);
  if (!chosen) return NPERR_GENERIC_ERROR;
  // For these two variables a true answer only permits the lookup, which needs a live instance.
  // The boolean queries below do not look at the NPP.
  if (variable == NPNVWindowNPObject || variable == NPNVPluginElementNPObject) {
    return *chosen ? answerObject(npp, variable, value) : NPERR_GENERIC_ERROR;
  }
  *static_cast<NPBool*>(value) = *chosen ? 1 : 0;
  return NPERR_NO_ERROR;
}

NPError Browser::answerObject(NPP npp, NPNVariable variable, void* value) {
  PluginInstance* instance = liveInstance(npp);
  if (!instance) return NPERR_INVALID_INSTANCE_ERROR;
  NPObject* object = variable == NPNVWindowNPObject ? m_page.windowObject() : m_page.elementObject(*instance);
  if (!object) return NPERR_GENERIC_ERROR;
  *static_cast<NPObject**>(value) = object;
  return NPERR_NO_ERROR;
}

NPError Browser::setValue(NPP npp, NPPVariable variable, void* value) {
  PluginInstance* instance = liveInstance(npp);
  if (!instance) return NPERR_INVALID_INSTANCE_ERROR;
  NPError result = NPERR_NO_ERROR;
  if (variable == NPPVpluginDrawingModel || variable == NPPVpluginEventModel) {
    // The model travels as a number in the pointer itself. With the default answers Cocoa is
    // accepted and Carbon refused; a model without a query is refused too.
    const auto query = supportQueryFor(variable, reinterpret_cast<intptr_t>(value));
    result = query && answer(*query).value_or(false) ? NPERR_NO_ERROR : NPERR_GENERIC_ERROR;
  }
  // Refused values are recorded as well, together with their result.
  instance->recordSetValue(variable, value, result);
  return result;
}

void Browser::invalidateRect(NPP npp, const NPRect* rect) {
  if (PluginInstance* instance = liveInstance(npp)) instance->recordInvalidation(rect ? *rect : NPRect{});
}

void Browser::status(NPP npp, const char* message) {
  if (liveInstance(npp)) m_statusTexts.emplace_back(message ? message : "");
}

bool Browser::evaluate(NPP npp, const NPString* script, NPVariant* result) {
  if (!liveInstance(npp) || !script || !result) return false;
  const char* text = script->UTF8Characters ? script->UTF8Characters : "";
  // The text is cut by its given length, since an NPString need not end in a zero byte.
  return m_page.evaluate(std::string(text, script->UTF8Characters ? script->UTF8Length : 0), *result);
}

}  // namespace lbhost
