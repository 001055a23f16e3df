/*
 * Keeps handed-over calls and scheduled timers in two lists under one mutex and empties them on
 * the owner thread. perform(), addTimer() and, from another thread, performAndWait() append an
 * entry and wake the loop; runFor(), runUntilIdle() and runUntil() take entries out one at a time
 * and run them with the mutex released, so that the code they run may use the loop again. Due
 * times are nanoseconds on the current clock, either real time since m_epoch or m_virtualNow.
 * Methods whose names end in Locked expect the caller to hold m_mutex.
 */
#include "RunLoop.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "AutoreleasePool.h"
#include "Timer.h"

namespace appkit {
namespace {

constexpr double nanosecondsPerSecond = 1e9;
// About 31 years: far beyond any use, far below the 64-bit limit.
constexpr double longestRunSeconds = 1e9;

// The cap comes before the multiplication, so the result is at most 1e18 and fits 64 bits; 0.25 s
// gives 250000000.
std::int64_t toNanoseconds(TimeInterval seconds) noexcept {
  if (!(seconds > 0)) return 0;  // NaN too
  return std::llround(std::fmin(seconds, longestRunSeconds) * nanosecondsPerSecond);
}

// The main loop exists from the moment the library is loaded, owned by the loading thread.
[[maybe_unused]] RunLoop& g_mainLoopAtLoad = RunLoop::main();

}  // namespace

// Shared by the waiting caller and the queued call: finish() still notifies after it has released
// the mutex, when wait() may already have returned and dropped the caller's reference.
struct RunLoop::Completion {
  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;
  bool ran = false;

  void finish(bool hasRun) {
    {
      std::lock_guard lock(mutex);
      done = true;
      ran = hasRun;
    }
    finished.notify_all();
  }
  bool wait() {
    std::unique_lock lock(mutex);
    finished.wait(lock, [this] { return done; });
    return ran;
  }
};

void RunLoop::QueuedCall::run() {
  // Releases the waiting caller once the call has run, also when it threw.
  struct FinishWhenDone {
    Completion* completion;
    ~FinishWhenDone() {
      if (completion) completion->finish(true);
    }
  } finish{completion.get()};
  // Declared after finish, so the pool is destroyed first and the waiting caller resumes only
  // after that.
  AutoreleasePool pool;
  call();
}

RunLoop::RunLoop() : m_owner(std::this_thread::get_id()), m_epoch(Clock::now()) {}

RunLoop::~RunLoop() {
  std::deque<QueuedCall> calls;
  std::vector<ScheduledTimer> timers;
  {
    // Both lists are swapped out so that callers are released and callbacks destroyed without the
    // mutex held.
    std::lock_guard lock(m_mutex);
    calls.swap(m_calls);
    timers.swap(m_timers);
  }
  for (QueuedCall& queued : calls)
    if (queued.completion) queued.completion->finish(false);
  for (ScheduledTimer& entry : timers) entry.timer->invalidate();
}

RunLoop& RunLoop::main() {
  // Never destroyed: engine threads may still hand calls over while the process exits.
  static RunLoop* const loop = new RunLoop();
  return *loop;
}

void RunLoop::adoptCurrentThread() { m_owner.store(std::this_thread::get_id()); }

bool RunLoop::isOwnerThread() const { return m_owner.load() == std::this_thread::get_id(); }

void RunLoop::setClockMode(ClockMode mode) {
  std::lock_guard lock(m_mutex);
  if (mode == m_mode) return;
  const std::int64_t before = nowLocked();
  m_mode = mode;
  // A timer due at 5 s when the real clock reads 3 s moves by -3 s on a switch to a virtual clock
  // at 0: it is due at 2 s, still 2 s away.
  const std::int64_t shift = nowLocked() - before;
  for (ScheduledTimer& entry : m_timers) entry.fireAt += shift;
  wakeLocked();
}

ClockMode RunLoop::clockMode() const {
  std::lock_guard lock(m_mutex);
  return m_mode;
}

TimeInterval RunLoop::now() const {
  std::lock_guard lock(m_mutex);
  return static_cast<double>(nowLocked()) / nanosecondsPerSecond;
}

std::int64_t RunLoop::nowLocked() const { return m_mode == ClockMode::Virtual ? m_virtualNow : realNow(); }

std::int64_t RunLoop::realNow() const {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - m_epoch).count();
}

std::int64_t RunLoop::currentTime() const {
  std::lock_guard lock(m_mutex);
  return nowLocked();
}

void RunLoop::wakeLocked() {
  // The count lets waitForWork() tell a new timer or a clock change from a spurious wake-up.
  ++m_wakeCount;
  m_wake.notify_all();
}

void RunLoop::perform(Call call) {
  if (!call) return;
  std::lock_guard lock(m_mutex);
  m_calls.push_back({std::move(call), nullptr});
  wakeLocked();
}

bool RunLoop::performAndWait(Call call) {
  if (!call) return false;
  if (isOwnerThread()) {
    call();
    return true;
  }
  auto completion = std::make_shared<Completion>();
  {
    std::lock_guard lock(m_mutex);
    m_calls.push_back({std::move(call), completion});
    wakeLocked();
  }
  // Waits without m_mutex, which the owner thread needs to take the call out.
  return completion->wait();
}

void RunLoop::addTimer(Timer& timer) {
  if (!timer.markScheduled()) return;
  std::lock_guard lock(m_mutex);
  m_timers.push_back({Ref<Timer>(&timer), nowLocked() + toNanoseconds(timer.interval()), m_timerOrder++});
  wakeLocked();
}

bool RunLoop::runQueuedCalls() {
  std::size_t budget;  // calls queued while these run wait for the next pass
  {
    std::lock_guard lock(m_mutex);
    budget = m_calls.size();
  }
  bool ran = false;
  for (; budget > 0; --budget) {
    QueuedCall next;
    {
      std::lock_guard lock(m_mutex);
      // A call that ran the loop again may have emptied the queue that the budget counted.
      if (m_calls.empty()) break;
      next = std::move(m_calls.front());
      m_calls.pop_front();
    }
    next.run();
    ran = true;
  }
  return ran;
}

void RunLoop::purgeInvalidTimersLocked(std::vector<ScheduledTimer>& dropped) {
  const auto invalid = std::stable_partition(m_timers.begin(), m_timers.end(),
                                             [](const ScheduledTimer& entry) { return entry.timer->isValid(); });
  std::move(invalid, m_timers.end(), std::back_inserter(dropped));
  m_timers.erase(invalid, m_timers.end());
}

// The valid timer due first; timers due at the same moment in scheduling order.
RunLoop::ScheduledTimer* RunLoop::earliestTimerLocked() {
  ScheduledTimer* earliest = nullptr;
  for (ScheduledTimer& entry : m_timers) {
    if (!entry.timer->isValid()) continue;
    if (!earliest || entry.fireAt < earliest->fireAt ||
        (entry.fireAt == earliest->fireAt && entry.order < earliest->order))
      earliest = &entry;
  }
  return earliest;
}

// Gives the first tick strictly after now, in step with the old due time. Due at 10 with interval
// 4 and now 19, 14 is already past, so the result is 10 + (9 / 4 + 1) * 4 = 22.
std::int64_t RunLoop::nextFireAfter(const ScheduledTimer& entry, std::int64_t now) const {
  const std::int64_t interval = std::max<std::int64_t>(1, toNanoseconds(entry.timer->interval()));
  const std::int64_t next = entry.fireAt + interval;
  if (next > now) return next;
  return entry.fireAt + ((now - entry.fireAt) / interval + 1) * interval;  // skips the missed ticks
}

bool RunLoop::fireNextTimer(std::int64_t limit) {
  std::vector<ScheduledTimer> dropped;  // released after the lock, as their release may run any code
  Ref<Timer> timer;
  {
    std::lock_guard lock(m_mutex);
    purgeInvalidTimersLocked(dropped);
    ScheduledTimer* next = earliestTimerLocked();
    if (!next || next->fireAt > limit) return false;
    timer = next->timer;
    // The callback sees its own due time as now(); the maximum keeps the clock from going back for
    // an overdue timer.
    if (m_mode == ClockMode::Virtual) m_virtualNow = std::max(m_virtualNow, next->fireAt);
    // The list is updated before the callback runs, so a nested run started there finds the next
    // tick or no entry, not this tick again.
    if (timer->repeats()) {
      next->fireAt = nextFireAfter(*next, nowLocked());
    } else {
      dropped.push_back(std::move(*next));
      m_timers.erase(m_timers.begin() + (next - m_timers.data()));
    }
  }
  AutoreleasePool pool;
  // Does nothing if another thread has invalidated the timer since the mutex was released; the
  // result is true all the same.
  timer->fire();
  return true;
}

bool RunLoop::runDueWork(std::int64_t timerLimit) {
  bool ran = runQueuedCalls();
  while (fireNextTimer(timerLimit)) {
    ran = true;
    // Calls handed over by one timer's callback run before the next timer fires.
    runQueuedCalls();
  }
  return ran;
}

void RunLoop::waitForWork(Clock::time_point deadline) {
  std::unique_lock lock(m_mutex);
  if (!m_calls.empty()) return;
  // Virtual due times are no moments in real time, so in that mode only a wake-up or the caller's
  // deadline ends the wait.
  if (m_mode == ClockMode::Real) {
    if (const ScheduledTimer* next = earliestTimerLocked())
      deadline = std::min(deadline, m_epoch + std::chrono::nanoseconds(next->fireAt));
  }
  const std::uint64_t seen = m_wakeCount;
  m_wake.wait_until(lock, deadline, [&] { return m_wakeCount != seen || !m_calls.empty(); });
}

void RunLoop::runUntilDeadline(Clock::time_point deadline, const std::function<bool()>& done) {
  for (;;) {
    // Work comes before the deadline check, so a run of 0 seconds still does one round.
    runDueWork(currentTime());
    if (done() || Clock::now() >= deadline) return;
    waitForWork(deadline);
  }
}

bool RunLoop::runFor(TimeInterval seconds) {
  if (!isOwnerThread()) return false;
  const std::int64_t duration = toNanoseconds(seconds);
  if (clockMode() == ClockMode::Real) {
    runUntilDeadline(Clock::now() + std::chrono::nanoseconds(duration), [] { return false; });
    return true;
  }
  // The end is fixed up front. From 0, a run of 1 s with a 0.4 s repeating timer fires at 0.4 and
  // 0.8, then sets the clock to 1.0, leaving 0.2 s to the next tick.
  const std::int64_t end = currentTime() + duration;
  do {
    runQueuedCalls();
  } while (fireNextTimer(end));
  {
    std::lock_guard lock(m_mutex);
    m_virtualNow = std::max(m_virtualNow, end);
  }
  runQueuedCalls();
  return true;
}

bool RunLoop::runUntilIdle() {
  if (!isOwnerThread()) return false;
  // Read once, so timers that come due on the real clock during the run are left for a later one.
  const std::int64_t limit = currentTime();
  while (runDueWork(limit)) {
  }
  return true;
}

bool RunLoop::runUntil(const std::function<bool()>& done, TimeInterval realTimeout) {
  if (!isOwnerThread()) return false;
  runUntilDeadline(Clock::now() + std::chrono::nanoseconds(toNanoseconds(realTimeout)), done);
  // Asked once more after the loop, so done() must bear another call after it has given true.
  return done();
}

}  // namespace appkit
