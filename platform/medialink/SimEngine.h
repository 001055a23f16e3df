#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <stop_token>
#include <string>
#include <thread>

#include "SimCallLog.h"
#include "SimCipher.h"
#include "SimJobs.h"
#include "SimPlays.h"
#include "SimTexts.h"

// The process-wide callbacks registered with the engine.
struct SimCallbacks {
  MXMessageProc message = nullptr;
  void* messageUser = nullptr;
  MXHttpAnswerProc httpAnswer = nullptr;
  MXFishMsgProc fishMessage = nullptr;
  MXDVRMessageProc dvrMessage = nullptr;
};

// Everything an engine function works on; touched only under the engine lock.
struct SimWorld {
  SimPlays plays;
  SimJobs jobs;
  SimCallbacks callbacks;
  SimTexts texts;
  SimCipher cipher;
  unsigned int displayBuffers = 1;
  // What the device of `sim:` addresses received: uploads completed and their bytes.
  unsigned int uploads = 0;
  unsigned long long uploadedBytes = 0;
  // Configuration imports the device of `sim:` addresses received, and their bytes.
  unsigned int imports = 0;
  unsigned long long importedBytes = 0;
  // Why the latest HTTP request sent for real failed; empty while none has.
  std::string httpError;
  // The plays whose callbacks an engine thread runs now, outside the lock, once for each call.
  std::multiset<int> runningPlays;

  // Forgets what belongs to one initialisation (all but the texts); no callback runs by then.
  void EndSession();
};

// A callback call to make outside the lock, and the play whose callbacks it uses (-1: none).
struct SimDelivery {
  int play = -1;
  std::function<void()> call;
};
// An injected event: picks, under the lock, the callback to call.
using SimEvent = std::function<SimDelivery(SimWorld&)>;

class SimEngine;
class SimWorker;
// The work of a job's worker thread.
using SimWork = std::function<void(SimWorker&)>;

// One engine function call in progress, holding the engine lock.
class SimCall {
 public:
  SimCall(SimEngine& engine, std::unique_lock<std::mutex>& lock, SimWorld& world)
      : world(world), m_engine(engine), m_lock(lock) {}

  // Sets the calling thread's last error; -1.
  int Fail(unsigned int error);
  // Waits until no callback of `play` runs on an engine thread (at once when called on one).
  void AwaitCallbacks(int play);
  // Runs `work` on a worker thread of its own, which `stop` or the end of the session asks to end.
  void StartWorker(std::stop_source stop, SimWork work);
  // Waits until the work started with `stop` has ended and released what it held (at once for none).
  void AwaitWorker(const std::stop_source& stop);

  SimWorld& world;

 private:
  SimEngine& m_engine;
  std::unique_lock<std::mutex>& m_lock;
};

// The stand-in engine: one lock over its state, a frame thread and an event thread while initialised.
class SimEngine {
 public:
  static SimEngine& Instance();
  ~SimEngine();

  // Runs the engine function `function`: logs the call, answers with a chosen result when one is
  // set, refuses with `refused` while not initialised, else runs `body(SimCall&)`.
  template <typename R, typename Body>
  R Run(const char* function, const std::string& arguments, R refused, Body&& body) {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (std::optional<int> chosen = Enter(function, arguments)) {
      return static_cast<R>(*chosen);
    }
    if (m_initCount == 0) {
      SetLastError(MX_SIM_NOT_INITIALISED);
      return refused;
    }
    SimCall call(*this, lock, m_world);
    JobWaiters waiters{m_jobChanged};
    R result = body(call);
    m_wakeFrames.notify_all();
    return result;
  }

  int InitLib(const std::string& arguments);
  int FiniLib(const std::string& arguments);
  unsigned int GetLastError();
  static void SetLastError(unsigned int error);

  // The control interface.
  void Reset();
  int InitCount();
  int SetNextResult(const char* function, int result, unsigned int lastError);
  int CallCount();
  int CopyCall(int index, char* buffer, unsigned int capacity);
  void ClearCalls();
  int Post(SimEvent event);
  void WaitIdle();
  // Waits until the job is no longer running; its state then, or -1 when it is closed.
  int WaitJob(MXSimJobKind kind, int handle);

  // Runs `inspect(SimWorld&)` under the lock.
  template <typename Inspect>
  auto WithWorld(Inspect&& inspect) {
    std::lock_guard<std::mutex> lock(m_mutex);
    JobWaiters waiters{m_jobChanged};
    return inspect(m_world);
  }
  // Ends a call whose work ran outside the lock: `finish(SimWorld&)` under the lock, or -1 with
  // MX_SIM_NOT_INITIALISED when the engine was finished meanwhile.
  template <typename Finish>
  int FinishCall(Finish&& finish) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_initCount == 0) {
      SetLastError(MX_SIM_NOT_INITIALISED);
      return -1;
    }
    JobWaiters waiters{m_jobChanged};
    return finish(m_world);
  }

 private:
  friend class SimCall;
  friend class SimWorker;
  struct ChosenResult {
    int result;
    unsigned int lastError;
  };
  struct Worker {
    std::stop_source stop;
    std::thread thread;
    bool finished = false;
  };
  // Wakes whoever waits for a job to change, once a change under the lock is done.
  struct JobWaiters {
    std::condition_variable& changed;
    ~JobWaiters() { changed.notify_all(); }
  };

  SimEngine() = default;
  // Logs a call; the chosen result that answers it, if any.
  std::optional<int> Enter(const char* function, const std::string& arguments);
  bool IsEngineThread() const;
  // Queues an event for the event thread; the lock is held.
  void Queue(SimEvent event);
  void StartThreads();
  void StopThreads(std::unique_lock<std::mutex>& lock);
  void StartWorker(std::stop_source stop, SimWork work);
  // Joins the workers whose work has returned.
  void ReapWorkers();
  bool IsWorking(const std::stop_source& stop) const;
  void FrameLoop();
  void EventLoop();

  std::mutex m_mutex;
  std::condition_variable m_wakeFrames;
  std::condition_variable m_wakeEvents;
  std::condition_variable m_callbacksDone;  // a callback returned, or an event was delivered
  std::condition_variable m_jobChanged;     // a job changed its state, or closed
  std::condition_variable_any m_wakeWorkers;
  int m_initCount = 0;
  bool m_stopping = false;
  std::thread m_frameThread;
  std::thread m_eventThread;
  std::list<Worker> m_workers;
  std::deque<SimEvent> m_events;
  bool m_delivering = false;
  SimWorld m_world;
  SimCallLog m_log;
  std::map<std::string, ChosenResult> m_chosen;
};

// What a worker thread may do with the engine: it works outside the engine lock and takes the lock
// only to publish what it did. While it has not been asked to stop, its job is still open.
class SimWorker {
 public:
  SimWorker(SimEngine& engine, std::stop_token stop) : m_engine(engine), m_stop(std::move(stop)) {}

  const std::stop_token& StopToken() const { return m_stop; }
  // Waits `pause`, or less when asked to stop first; false when asked to stop.
  bool Pause(std::chrono::milliseconds pause);
  // Runs `publish(SimWorld&)` under the engine lock; false, running nothing, when asked to stop.
  template <typename Publish>
  bool Locked(Publish&& publish) {
    std::lock_guard<std::mutex> lock(m_engine.m_mutex);
    if (m_stop.stop_requested()) {
      return false;
    }
    SimEngine::JobWaiters waiters{m_engine.m_jobChanged};
    publish(m_engine.m_world);
    return true;
  }
  // As Locked; the event that `publish(SimWorld&)` returns (none when empty) is queued under the
  // same lock, so whoever sees what was published finds the event queued.
  template <typename Publish>
  bool LockedPost(Publish&& publish) {
    return Locked([&](SimWorld& world) {
      if (SimEvent event = publish(world)) {
        m_engine.Queue(std::move(event));
      }
    });
  }

 private:
  SimEngine& m_engine;
  std::stop_token m_stop;
};
