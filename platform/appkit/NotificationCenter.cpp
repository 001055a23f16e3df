/*
 * Keeps a mutex-guarded list of shared registrations and delivers notifications from a snapshot of
 * it. Adding and removing change the list under the lock; post() copies the matching entries under
 * the same lock, then calls their handlers without it. The active flag links the two paths, as a
 * removed entry may still sit in a snapshot taken earlier.
 */
#include "NotificationCenter.h"

#include <algorithm>
#include <atomic>

namespace appkit {

struct NotificationCenter::Registration {
  const void* observer;
  std::string name;      // empty: every name
  const Object* sender;  // null: every sender
  Handler handler;
  // Cleared under the lock but read by post() without it, hence atomic.
  std::atomic<bool> active{true};

  bool hears(const Notification& notification) const {
    return (name.empty() || name == notification.name()) && (!sender || sender == notification.object());
  }
};

NotificationCenter::NotificationCenter() = default;

NotificationCenter::~NotificationCenter() = default;

NotificationCenter& NotificationCenter::defaultCenter() {
  // Never destroyed: observers may still be removed by objects freed at process exit.
  static NotificationCenter* const center = new NotificationCenter();
  return *center;
}

void NotificationCenter::addObserver(const void* observer, std::string name, const Object* sender, Handler handler) {
  // Calling an empty std::function throws, so one is never stored.
  if (!handler) return;
  auto registration = std::make_shared<Registration>();
  registration->observer = observer;
  registration->name = std::move(name);
  registration->sender = sender;
  registration->handler = std::move(handler);
  std::lock_guard lock(m_mutex);
  m_registrations.push_back(std::move(registration));
}

// Marks the matching registrations inactive, so that a delivery already under
// way skips them, and takes them off the list; their handlers are released
// after the lock, as releasing them may run any code.
template <class Matches>
void NotificationCenter::deactivate(Matches matches) {
  // Declared before the lock guard because locals are destroyed in reverse order.
  std::vector<std::shared_ptr<Registration>> removed;
  std::lock_guard lock(m_mutex);
  // A stable partition keeps the remaining observers in the order they were added.
  const auto kept = std::stable_partition(m_registrations.begin(), m_registrations.end(),
                                          [&](const auto& registration) { return !matches(*registration); });
  for (auto it = kept; it != m_registrations.end(); ++it) (*it)->active = false;
  removed.assign(std::make_move_iterator(kept), std::make_move_iterator(m_registrations.end()));
  m_registrations.erase(kept, m_registrations.end());
}

void NotificationCenter::removeObserver(const void* observer) {
  deactivate([observer](const Registration& registration) { return registration.observer == observer; });
}

void NotificationCenter::removeObserver(const void* observer, std::string_view name, const Object* sender) {
  deactivate([&](const Registration& registration) {
    // Compares with what was registered, not with what is heard: removing name "A" leaves the
    // observer's every-name registration in place.
    return registration.observer == observer && (name.empty() || registration.name == name) &&
           (!sender || registration.sender == sender);
  });
}

void NotificationCenter::post(const Notification& notification) {
  // Shared ownership keeps a handler alive while it runs, even if it removes itself; observers
  // added meanwhile wait for the next post.
  std::vector<std::shared_ptr<Registration>> listeners;
  {
    std::lock_guard lock(m_mutex);
    for (const auto& registration : m_registrations)
      if (registration->hears(notification)) listeners.push_back(registration);
  }
  for (const auto& registration : listeners)
    if (registration->active) registration->handler(notification);
}

void NotificationCenter::post(std::string name, const Object* sender, Ref<Dictionary> userInfo) {
  post(*Notification::create(std::move(name), sender, std::move(userInfo)));
}

}  // namespace appkit
