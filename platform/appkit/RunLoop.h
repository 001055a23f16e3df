// RunLoop: the main thread's loop of handed-over calls and timers, driven by
// the host (Foundation's run loop plus perform-on-main-thread).
//
// Main thread: RunLoop::main() is created when this library is loaded, and the
// thread that loads it (the host's initial thread, or the thread that dlopens
// the first module linking it) owns it and is the main thread. A host that
// drives the loop from another thread calls main().adoptCurrentThread() first.
//
// Any thread may hand a call over: perform() queues it and returns at once;
// performAndWait() blocks until the owner thread has run it, and runs it at
// once, never deadlocking, when called on the owner thread itself. Calls run in
// the order in which they were queued. Each call and each timer callback runs
// inside an autorelease pool of its own, on the owner thread.
//
// Clock: in ClockMode::Real, runFor() waits in real time (a condition variable,
// no polling) for hand-offs and timers. In ClockMode::Virtual the loop's clock
// stands still except inside runFor(), which moves it forward to each due timer
// in turn without real waiting, running queued hand-offs between the timers.
// The virtual clock starts at 0 and stands where it was left when the loop goes
// back to real time; switching the mode keeps each timer's remaining time.
//
// Only the owner thread runs the loop: runFor(), runUntilIdle() and runUntil()
// called on another thread do nothing and return false. They may be called
// again from inside a call or a timer callback (a nested run).
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "Object.h"

namespace appkit {

using TimeInterval = double;  // seconds

enum class ClockMode { Real, Virtual };

class Timer;

class APPKIT_API RunLoop {
 public:
  using Call = std::function<void()>;

  // A loop owned by the calling thread, on the real clock. Tests may make
  // their own; the plug-in and the host use main().
  RunLoop();
  // Drops the calls still queued (their waiting callers get false) and the timers.
  ~RunLoop();
  RunLoop(const RunLoop&) = delete;
  RunLoop& operator=(const RunLoop&) = delete;

  static RunLoop& main();
  static bool isMainThread() { return main().isOwnerThread(); }
  void adoptCurrentThread();
  bool isOwnerThread() const;

  void setClockMode(ClockMode mode);
  ClockMode clockMode() const;
  // The loop's clock in seconds: the virtual time, or real time since the loop was made.
  TimeInterval now() const;

  // Any thread. The call runs later on the owner thread.
  void perform(Call call);
  // Any thread. Returns once the call has run: true; false when the loop was
  // destroyed before it could run. An empty call is ignored (false).
  bool performAndWait(Call call);

  // Schedules the timer on this loop; the loop holds a reference until the
  // timer is invalidated (a one-shot timer invalidates itself after firing).
  // Any thread; a timer already scheduled or invalidated is left as it is.
  void addTimer(Timer& timer);

  // Runs the loop for the given time on its clock (see above).
  bool runFor(TimeInterval seconds);
  // Runs the queued calls and the timers due now until none is left, without
  // waiting and without moving the clock. Each timer fires at most once.
  bool runUntilIdle();
  // Runs queued calls and due timers, waiting in real time for hand-offs from
  // other threads, until done() is true or realTimeout seconds have passed;
  // the virtual clock does not move. done() is asked after each round of work,
  // so it should turn true through work that the loop runs. Returns done().
  bool runUntil(const std::function<bool()>& done, TimeInterval realTimeout);

 private:
  struct Completion;
  struct QueuedCall {
    Call call;
    std::shared_ptr<Completion> completion;  // null when nobody waits
    void run();
  };
  struct ScheduledTimer {
    Ref<Timer> timer;
    std::int64_t fireAt;  // nanoseconds on the loop's clock
    std::uint64_t order;  // scheduling order, for timers due at the same moment
  };
  using Clock = std::chrono::steady_clock;

  std::int64_t nowLocked() const;
  std::int64_t realNow() const;
  std::int64_t currentTime() const;
  void wakeLocked();
  bool runQueuedCalls();
  void purgeInvalidTimersLocked(std::vector<ScheduledTimer>& dropped);
  ScheduledTimer* earliestTimerLocked();
  std::int64_t nextFireAfter(const ScheduledTimer& entry, std::int64_t now) const;
  bool fireNextTimer(std::int64_t limit);
  bool runDueWork(std::int64_t timerLimit);
  void waitForWork(Clock::time_point deadline);
  void runUntilDeadline(Clock::time_point deadline, const std::function<bool()>& done);

  mutable std::mutex m_mutex;
  std::condition_variable m_wake;
  std::uint64_t m_wakeCount = 0;
  std::atomic<std::thread::id> m_owner;
  ClockMode m_mode = ClockMode::Real;
  const Clock::time_point m_epoch;
  std::int64_t m_virtualNow = 0;
  std::deque<QueuedCall> m_calls;
  std::vector<ScheduledTimer> m_timers;
  std::uint64_t m_timerOrder = 0;
};

}  // namespace appkit
