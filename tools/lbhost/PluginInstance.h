// One embedded object: the browser's NPP record (ndata points back here),
// the tag parameters handed to NPP_New, the window, the references the
// browser holds (scriptable object, Core Animation layer) and what the
// plug-in asked of the browser for this instance.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "npfunctions.h"

namespace appkit {
class Layer;
}

namespace lbhost {

class PluginModule;

class PluginInstance {
 public:
  struct SetValueRecord {
    int variable;
    long long value;
    NPError answer;
  };

  // Marks a call into the plug-in on this instance for its duration.
  class CallScope {
   public:
    explicit CallScope(PluginInstance& instance) : m_instance(instance) { ++m_instance.m_callDepth; }
    ~CallScope() { --m_instance.m_callDepth; }
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

   private:
    PluginInstance& m_instance;
  };

  PluginInstance(PluginModule& module, std::vector<std::pair<std::string, std::string>> tagParameters);
  PluginInstance(const PluginInstance&) = delete;
  PluginInstance& operator=(const PluginInstance&) = delete;

  NPP npp() { return &m_npp; }
  PluginModule& module() const { return m_module; }
  // From construction (NPP_New may call back) until NPP_Destroy or a failed NPP_New.
  bool isLive() const { return !m_destroyed; }
  bool inPluginCall() const { return m_callDepth > 0; }

  // NPP_New with the tag parameters; on success the Core Animation layer is
  // fetched when the plug-in chose a Core Animation drawing model.
  NPError create(const std::string& mimeType);
  NPError setWindow(uint32_t width, uint32_t height);
  // NPP_GetValue for the scriptable object; the browser keeps the reference.
  NPObject* scriptableObject();
  int16_t handleEvent(NPCocoaEvent& event);
  // NPP_Destroy, then the browser's own references are dropped.
  NPError destroy();

  void recordSetValue(NPPVariable variable, void* value, NPError answer);
  void recordInvalidation(const NPRect& rect);
  const std::vector<SetValueRecord>& setValues() const { return m_setValues; }
  int invalidationCount() const { return m_invalidations; }
  const NPRect& lastInvalidRect() const { return m_lastInvalidRect; }
  appkit::Layer* layer() const { return m_layer; }

 private:
  bool choseCoreAnimation() const;

  PluginModule& m_module;
  NPP_t m_npp{};
  std::vector<std::string> m_names;
  std::vector<std::string> m_values;
  std::vector<char*> m_argn;
  std::vector<char*> m_argv;
  NPWindow m_window{};
  NPObject* m_scriptable = nullptr;
  bool m_scriptableAsked = false;
  appkit::Layer* m_layer = nullptr;
  std::vector<SetValueRecord> m_setValues;
  int m_invalidations = 0;
  NPRect m_lastInvalidRect{};
  int m_callDepth = 0;
  bool m_destroyed = false;
};

}  // namespace lbhost
