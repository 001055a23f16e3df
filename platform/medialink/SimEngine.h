#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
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

  // Forgets what belongs to one initialisation (all but the texts).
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

// One engine function call in progress, holding the engine lock.
class SimCall {
 public:
  SimCall(SimEngine& engine, std::unique_lock<std::mutex>& lock, SimWorld& world)
      : world(world), m_engine(engine), m_lock(lock) {}

  // Sets the calling thread's last error; -1.
  int Fail(unsigned int error);
  // Waits until no callback of `play` runs on an engine thread (at once when called on one).
  void AwaitCallbacks(int play);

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

  // Runs `inspect(SimWorld&)` under the lock.
  template <typename Inspect>
  auto WithWorld(Inspect&& inspect) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return inspect(m_world);
  }

 private:
  friend class SimCall;
  struct ChosenResult {
    int result;
    unsigned int lastError;
  };

  SimEngine() = default;
  // Logs a call; the chosen result that answers it, if any.
  std::optional<int> Enter(const char* function, const std::string& arguments);
  bool IsEngineThread() const;
  void StartThreads();
  void StopThreads(std::unique_lock<std::mutex>& lock);
  void FrameLoop();
  void EventLoop();

  std::mutex m_mutex;
  std::condition_variable m_wakeFrames;
  std::condition_variable m_wakeEvents;
  std::condition_variable m_callbacksDone;  // a callback returned, or an event was delivered
  int m_initCount = 0;
  bool m_stopping = false;
  std::thread m_frameThread;
  std::thread m_eventThread;
  std::multiset<int> m_runningPlays;
  std::deque<SimEvent> m_events;
  bool m_delivering = false;
  SimWorld m_world;
  SimCallLog m_log;
  std::map<std::string, ChosenResult> m_chosen;
};
