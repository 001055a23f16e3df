/*
 * Holds the process-wide presentation options and the list of local event monitors, and passes an
 * event through those monitors to the key window. Adding a monitor appends it to a shared list and
 * hands the same object back as the token for removal, which is matched by address. Sending walks
 * a copy of the list but looks each monitor up in the live one before calling it. Nothing here
 * takes a lock.
 */
#include "Application.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Window.h"

namespace appkit {
namespace {

class EventMonitor final : public Object {
 public:
  EventMonitor(std::uint64_t mask, Application::MonitorHandler handler) : mask(mask), handler(std::move(handler)) {}

  const std::uint64_t mask;
  const Application::MonitorHandler handler;
};

unsigned& options() {
  static unsigned value = 0;
  return value;
}

// Never destroyed: a monitor left at process exit holds objects of modules that may be gone by then.
std::vector<Ref<EventMonitor>>& monitors() {
  static auto* list = new std::vector<Ref<EventMonitor>>;
  return *list;
}

bool isInstalled(const EventMonitor* monitor) {
  const auto& list = monitors();
  return std::any_of(list.begin(), list.end(), [monitor](const Ref<EventMonitor>& m) { return m.get() == monitor; });
}

}  // namespace

unsigned Application::presentationOptions() { return options(); }

void Application::setPresentationOptions(unsigned value) { options() = value; }

Ref<Object> Application::addLocalMonitorForEventsMatchingMask(std::uint64_t mask, MonitorHandler handler) {
  Ref<EventMonitor> monitor = makeRef<EventMonitor>(mask, std::move(handler));
  monitors().push_back(monitor);
  return monitor;
}

void Application::removeMonitor(const Object* monitor) {
  auto& list = monitors();
  list.erase(
      std::remove_if(list.begin(), list.end(), [monitor](const Ref<EventMonitor>& m) { return m.get() == monitor; }),
      list.end());
}

std::size_t Application::monitorCount() { return monitors().size(); }

void Application::sendEvent(const Event& event) {
  std::optional<Event> current = event;
  // A copy: handlers may add and remove monitors; each one still installed runs once.
  const std::vector<Ref<EventMonitor>> snapshot = monitors();
  for (const Ref<EventMonitor>& monitor : snapshot) {
    // The mask is tested against the event as the earlier handlers left it: once a handler turns a
    // KeyDown into a KeyUp, later monitors need bit 11, not bit 10. A monitor added by a handler
    // is missing from the copy and so waits for a later event.
    if ((monitor->mask & eventMaskOf(current->type)) == 0 || !isInstalled(monitor.get())) {
      continue;
    }
    // The copy's reference keeps the handler alive even when it removes its own monitor.
    current = monitor->handler(*current);
    if (!current) {
      return;
    }
  }
  if (Window* key = Window::keyWindow()) {
    Ref<Window> keep(key);
    key->sendEvent(*current);
  }
}

void Application::deactivate() {
  for (Window* window : Window::windows()) {
    if (window->hidesOnDeactivate() && window->isVisible()) {
      window->orderOut();
    }
  }
}

}  // namespace appkit
