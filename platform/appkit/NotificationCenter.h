// NotificationCenter: observers by name and sender; posting calls them at once,
// on the posting thread (Foundation's notification center).
//
// An observer registered for a sender hears only that sender's notifications;
// with no sender (null) it hears every sender, and with an empty name every
// name. The observer is an identity (usually the observing object's `this`)
// by which its registrations are removed. Observers are called in the order
// they were added, never while the centre's lock is held, so they may add and
// remove observers and post; one removed during a delivery is not called after
// its removal, even by a post that is already running.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "Notification.h"

namespace appkit {

class APPKIT_API NotificationCenter {
 public:
  using Handler = std::function<void(const Notification&)>;

  NotificationCenter();
  ~NotificationCenter();
  NotificationCenter(const NotificationCenter&) = delete;
  NotificationCenter& operator=(const NotificationCenter&) = delete;

  // The process's centre, shared by the host and every module.
  static NotificationCenter& defaultCenter();

  void addObserver(const void* observer, std::string name, const Object* sender, Handler handler);
  // Every registration of the observer.
  void removeObserver(const void* observer);
  // The observer's registrations for that name (empty: any name) and, when a
  // sender is given, for that sender only.
  void removeObserver(const void* observer, std::string_view name, const Object* sender = nullptr);

  void post(const Notification& notification);
  void post(std::string name, const Object* sender, Ref<Dictionary> userInfo = {});

 private:
  struct Registration;
  template <class Matches>
  void deactivate(Matches matches);

  std::mutex m_mutex;
  std::vector<std::shared_ptr<Registration>> m_registrations;
};

}  // namespace appkit
