/*
 * Carries one embedded object through its life by calling the plug-in's function table and keeping
 * what comes back. The calls made here into that table run inside a CallScope, so inPluginCall()
 * is true while the plug-in may be calling back. Requests the plug-in makes in the meantime arrive
 * through the record methods, and create() reads them afterwards to decide whether to fetch a
 * layer. The order is create(), then window, events and scriptable object, then destroy(), which
 * ends the live state and gives up the held references.
 */
#include "PluginInstance.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "AppKitBinding.h"
#include "ObjectRuntime.h"
#include "PluginModule.h"

namespace lbhost {

PluginInstance::PluginInstance(PluginModule& module, std::vector<std::pair<std::string, std::string>> tagParameters)
    : m_module(module) {
  // Set before NPP_New runs, because the plug-in may call the browser from inside it with this
  // record.
  m_npp.ndata = this;
  for (auto& [name, value] : tagParameters) {
    m_names.push_back(std::move(name));
    m_values.push_back(std::move(value));
  }
  // The pointers are taken in a second pass, once both vectors have stopped growing. Growth moves
  // the strings, and a short string keeps its characters inside itself, so an earlier pointer
  // would dangle.
  for (std::size_t i = 0; i < m_names.size(); ++i) {
    m_argn.push_back(m_names[i].data());
    m_argv.push_back(m_values[i].data());
  }
  m_window.type = NPWindowTypeDrawable;
}

NPError PluginInstance::create(const std::string& mimeType) {
  const auto newp = m_module.functions().newp;
  if (!newp) return NPERR_INVALID_FUNCTABLE_ERROR;
  // The count is passed as a signed 16-bit number: 32767 parameters still fit, 32768 would turn
  // negative.
  if (m_names.size() > static_cast<std::size_t>(std::numeric_limits<int16_t>::max())) return NPERR_INVALID_PARAM;
  // NPP_New takes a writable char pointer, so it gets a copy and the caller's string stays
  // untouched.
  std::string type = mimeType;
  NPError answer = NPERR_NO_ERROR;
  {
    CallScope scope(*this);
    answer = newp(type.data(), &m_npp, NP_EMBED, static_cast<int16_t>(m_names.size()), m_argn.data(), m_argv.data(),
                  nullptr);
  }
  m_destroyed = answer != NPERR_NO_ERROR;
  // The drawing model is known only now, since the plug-in sets it from within NPP_New.
  if (!m_destroyed && choseCoreAnimation() && m_module.functions().getvalue) {
    CallScope scope(*this);
    if (m_module.functions().getvalue(&m_npp, NPPVpluginCoreAnimationLayer, &m_layer) != NPERR_NO_ERROR) {
      // A failed query may still have written to the pointer; clearing it keeps destroy() from
      // releasing something never handed over.
      m_layer = nullptr;
    }
  }
  return answer;
}

// The newest accepted choice wins, hence the walk from the back. If Core Animation was accepted
// and a later request for another model was refused, the refused record is skipped and the answer
// is still true. Without an accepted choice it is false.
bool PluginInstance::choseCoreAnimation() const {
  for (auto it = m_setValues.rbegin(); it != m_setValues.rend(); ++it) {
    if (it->variable == NPPVpluginDrawingModel && it->answer == NPERR_NO_ERROR) {
      return it->value == NPDrawingModelCoreAnimation || it->value == NPDrawingModelInvalidatingCoreAnimation;
    }
  }
  return false;
}

NPError PluginInstance::setWindow(uint32_t width, uint32_t height) {
  const auto setwindow = m_module.functions().setwindow;
  if (!setwindow) return NPERR_GENERIC_ERROR;
  m_window.width = width;
  m_window.height = height;
  // NPRect runs top, left, bottom, right, so height comes before width. Its fields have 16 bits: a
  // width of 70000 is clipped to 65535 here, where a bare cast would wrap it to 4464.
  m_window.clipRect = NPRect{0, 0, static_cast<uint16_t>(std::min<uint32_t>(height, UINT16_MAX)),
                             static_cast<uint16_t>(std::min<uint32_t>(width, UINT16_MAX))};
  CallScope scope(*this);
  return setwindow(&m_npp, &m_window);
}

// The plug-in is asked once and the answer is kept, including a null one. The flag is set before
// the call, so a nested request during NPP_GetValue returns at once instead of asking again.
NPObject* PluginInstance::scriptableObject() {
  if (m_scriptableAsked) return m_scriptable;
  m_scriptableAsked = true;
  const auto getvalue = m_module.functions().getvalue;
  if (!getvalue) return nullptr;
  CallScope scope(*this);
  if (getvalue(&m_npp, NPPVpluginScriptableNPObject, &m_scriptable) != NPERR_NO_ERROR) m_scriptable = nullptr;
  return m_scriptable;
}

int16_t PluginInstance::handleEvent(NPCocoaEvent& event) {
  const auto handle = m_module.functions().event;
  if (!handle) return 0;
  CallScope scope(*this);
  return handle(&m_npp, &event);
}

NPError PluginInstance::destroy() {
  NPError answer = NPERR_NO_ERROR;
  if (const auto destroyFunction = m_module.functions().destroy) {
    NPSavedData* saved = nullptr;
    {
      CallScope scope(*this);
      answer = destroyFunction(&m_npp, &saved);
    }
    // Saved data passes to the browser side, which has no later instance to give it to, so the
    // buffer is freed first and then the record that points to it.
    if (saved) {
      runtime::memFree(saved->buf);
      runtime::memFree(saved);
    }
  }
  // The instance stops being live before the references go, as releasing them can run further
  // code. Each member is nulled before its release call, so such code finds no stale pointer and a
  // second pass has nothing left to release.
  m_destroyed = true;
  runtime::releaseObject(std::exchange(m_scriptable, nullptr));
  appkit_binding::releaseLayer(std::exchange(m_layer, nullptr));
  return answer;
}

void PluginInstance::recordSetValue(NPPVariable variable, void* value, NPError answer) {
  // For variables such as the drawing model the pointer itself carries the number, so it is stored
  // as an integer and not followed.
  m_setValues.push_back({variable, static_cast<long long>(reinterpret_cast<std::intptr_t>(value)), answer});
}

// The count grows with each request while the rectangle is overwritten, so a waiter can notice a
// new request even when the area is the same.
void PluginInstance::recordInvalidation(const NPRect& rect) {
  ++m_invalidations;
  m_lastInvalidRect = rect;
}

}  // namespace lbhost
