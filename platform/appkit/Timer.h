// Timer: a repeating or one-shot timer with user info (Foundation's timer).
//
// A timer fires on the owner thread of the run loop it is added to, first
// `interval` seconds after it was added, then, when repeating, every interval
// after its previous due time (a late real-time loop skips the missed ticks
// rather than firing them in a burst). An interval of 0 or less (or NaN) is
// raised to the minimum of 0.1 ms. A one-shot timer invalidates itself after
// its callback returns. invalidate() may be called at any time, also from
// inside the timer's own callback; the callback, and what it holds, is
// released at once, and the timer never fires again.
//
// Timer::targetAction(target, &T::method) makes a callback that keeps a
// reference to the target until the timer is invalidated, as the platform's
// timers retain their target.
#pragma once

#include <functional>
#include <mutex>
#include <type_traits>

#include "Dictionary.h"
#include "Object.h"
#include "RunLoop.h"

namespace appkit {

class APPKIT_API Timer final : public Object {
 public:
  using Callback = std::function<void(Timer&)>;

  static constexpr TimeInterval minimumInterval = 0.0001;

  // A timer not yet scheduled: hand it to RunLoop::addTimer().
  static Ref<Timer> create(TimeInterval interval, bool repeats, Callback callback, Ref<Dictionary> userInfo = {});
  // Created and added to RunLoop::main().
  static Ref<Timer> scheduled(TimeInterval interval, bool repeats, Callback callback, Ref<Dictionary> userInfo = {});

  template <class T>
  static Callback targetAction(T* target, void (T::*action)(Timer&)) {
    static_assert(std::is_base_of_v<Object, T>, "a timer target is an appkit object");
    return [held = Ref<T>(target), action](Timer& timer) { (held.get()->*action)(timer); };
  }

  void invalidate();
  bool isValid() const;
  TimeInterval interval() const noexcept { return m_interval; }
  bool repeats() const noexcept { return m_repeats; }
  Dictionary* userInfo() const noexcept { return m_userInfo.get(); }

 private:
  friend class RunLoop;
  Timer(TimeInterval interval, bool repeats, Callback callback, Ref<Dictionary> userInfo);
  ~Timer() override;
  // Runs the callback unless invalidated; a one-shot timer invalidates itself after.
  void fire();
  // True the first time a valid timer is handed to a run loop.
  bool markScheduled();

  const TimeInterval m_interval;
  const bool m_repeats;
  const Ref<Dictionary> m_userInfo;
  mutable std::mutex m_mutex;
  Callback m_callback;  // empty once invalidated
  bool m_valid = true;
  bool m_scheduled = false;  // added to a run loop once
};

}  // namespace appkit
