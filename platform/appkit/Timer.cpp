/*
 * Pairs a callback with an interval and guards the callback and the valid and scheduled flags with
 * the timer's own mutex. The run loop claims a timer through markScheduled() and later calls
 * fire(), which runs the callback outside the mutex; invalidate() ends the timer for good.
 */
#include "Timer.h"

#include <cmath>

namespace appkit {
namespace {

// The longest interval kept exact on the loop's nanosecond clock (about 31 years).
constexpr TimeInterval maximumInterval = 1e9;

TimeInterval usableInterval(TimeInterval interval) noexcept {
  if (!(interval >= Timer::minimumInterval)) return Timer::minimumInterval;  // NaN too
  return std::fmin(interval, maximumInterval);
}

}  // namespace

Timer::Timer(TimeInterval interval, bool repeats, Callback callback, Ref<Dictionary> userInfo)
    : m_interval(usableInterval(interval)),
      m_repeats(repeats),
      m_userInfo(std::move(userInfo)),
      m_callback(std::move(callback)) {}

Timer::~Timer() = default;

Ref<Timer> Timer::create(TimeInterval interval, bool repeats, Callback callback, Ref<Dictionary> userInfo) {
  return Ref<Timer>::adopt(new Timer(interval, repeats, std::move(callback), std::move(userInfo)));
}

Ref<Timer> Timer::scheduled(TimeInterval interval, bool repeats, Callback callback, Ref<Dictionary> userInfo) {
  Ref<Timer> timer = create(interval, repeats, std::move(callback), std::move(userInfo));
  RunLoop::main().addTimer(*timer);
  return timer;
}

void Timer::invalidate() {
  // Outlives the lock, so the callback and what it captured are destroyed with the mutex free;
  // their destructors may use this timer.
  Callback released;
  {
    std::lock_guard lock(m_mutex);
    m_valid = false;
    released.swap(m_callback);
  }
}

bool Timer::isValid() const {
  std::lock_guard lock(m_mutex);
  return m_valid;
}

bool Timer::markScheduled() {
  std::lock_guard lock(m_mutex);
  // Test and set share one lock, so when two threads add the same timer only one gets true.
  if (!m_valid || m_scheduled) return false;
  m_scheduled = true;
  return true;
}

void Timer::fire() {
  Callback callback;  // a copy, so that invalidate() inside the callback is safe
  {
    std::lock_guard lock(m_mutex);
    if (!m_valid || !m_callback) return;
    callback = m_callback;
  }
  callback(*this);
  if (!m_repeats) invalidate();
}

}  // namespace appkit
