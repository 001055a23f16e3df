// Application: what the plug-in asks of the browser's application object
// (NSApplication): its presentation options (recorded, so that tests can read
// them), local event monitors, the delivery of window-server events and the
// switch to another application.
//
// A local monitor sees every event of its mask before any window does. The
// monitors run in the order they were added; each returns the event that goes
// on (the same one or another) or none, which ends the event there. A monitor
// may be removed at any time, also by a handler while it runs: a removed
// monitor sees no further event. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "AppKitExport.h"
#include "Event.h"
#include "Object.h"

namespace appkit {

class APPKIT_API Application final {
 public:
  Application() = delete;

  // The options: bit 1 hides the Dock, bit 5 disables process switching; 0 at first.
  static unsigned presentationOptions();
  static void setPresentationOptions(unsigned options);

  using MonitorHandler = std::function<std::optional<Event>(const Event&)>;
  // The monitor, to be handed back to removeMonitor.
  static Ref<Object> addLocalMonitorForEventsMatchingMask(std::uint64_t mask, MonitorHandler handler);
  // Null or a monitor removed already: nothing.
  static void removeMonitor(const Object* monitor);
  static std::size_t monitorCount();

  // Runs the monitors of the event's type, then gives what is left of the
  // event to the key window.
  static void sendEvent(const Event& event);

  // The user switched to another application: every shown window that hides
  // on deactivation is ordered out.
  static void deactivate();
};

}  // namespace appkit
