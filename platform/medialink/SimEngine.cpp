/*
 * Runs engine calls, injected events and play frames over one shared world guarded by one mutex.
 * The first InitLib starts a frame thread and an event thread; the matching last FiniLib, Reset or
 * the destructor joins them along with the job workers and then clears the session. Both loops
 * choose their callbacks under the lock but call them with it released, so a callback can call
 * back into the engine. Meanwhile the play is entered in runningPlays, which is how another thread
 * waits for its callbacks to return.
 */
#include "SimEngine.h"

#include <dlfcn.h>

#include <string_view>
#include <vector>

#include "MediaLink.h"

namespace {

thread_local unsigned int t_lastError = 0;

// Whether `function` is an engine function that a chosen result can answer.
bool IsChosenResultFunction(const char* function) {
  if (function == nullptr || std::string_view(function) == "MX_GetLastError" ||
      !std::string_view(function).starts_with("MX_")) {
    return false;
  }
  Dl_info self{};
  // The address of one of the engine's own functions leads to the file it was loaded from, so the
  // name is looked up through that library.
  if (dladdr(reinterpret_cast<const void*>(&MX_InitLib), &self) == 0 || self.dli_fname == nullptr) {
    return false;
  }
  // RTLD_NOLOAD gives a handle only if the library is already loaded, but still takes a reference,
  // which dlclose gives back.
  void* library = dlopen(self.dli_fname, RTLD_NOW | RTLD_NOLOAD);
  if (library == nullptr) {
    return false;
  }
  bool exported = dlsym(library, function) != nullptr;
  dlclose(library);
  return exported;
}

}  // namespace

void SimWorld::EndSession() {
  plays.Clear();
  jobs.Clear();
  callbacks = SimCallbacks{};
  cipher = SimCipher{};
  displayBuffers = 1;
  uploads = 0;
  uploadedBytes = 0;
  imports = 0;
  importedBytes = 0;
  httpError.clear();
}

int SimCall::Fail(unsigned int error) {
  SimEngine::SetLastError(error);
  return -1;
}

void SimCall::AwaitCallbacks(int play) {
  // An engine thread may be inside the very callback it would wait for, and that wait would never
  // end.
  if (m_engine.IsEngineThread()) {
    return;
  }
  // The wait releases the engine lock, so other calls may change the world before it returns.
  m_engine.m_callbacksDone.wait(m_lock, [&] { return world.runningPlays.count(play) == 0; });
}

void SimCall::StartWorker(std::stop_source stop, SimWork work) {
  m_engine.StartWorker(std::move(stop), std::move(work));
}

void SimCall::AwaitWorker(const std::stop_source& stop) {
  m_engine.m_jobChanged.wait(m_lock, [&] { return !m_engine.IsWorking(stop); });
}

bool SimWorker::Pause(std::chrono::milliseconds pause) {
  std::unique_lock<std::mutex> lock(m_engine.m_mutex);
  // The predicate is never true, so a stray wakeup does not shorten the pause; only the timeout or
  // a stop request ends it.
  m_engine.m_wakeWorkers.wait_for(lock, m_stop, pause, [] { return false; });
  return !m_stop.stop_requested();
}

SimEngine& SimEngine::Instance() {
  static SimEngine engine;
  return engine;
}

SimEngine::~SimEngine() {
  std::unique_lock<std::mutex> lock(m_mutex);
  StopThreads(lock);
}

void SimEngine::SetLastError(unsigned int error) { t_lastError = error; }

// The caller holds the lock. The call is logged before anything can refuse it, and a chosen result
// is erased as it is used, so it answers one call only. It sets the last error even when the
// result means success.
std::optional<int> SimEngine::Enter(const char* function, const std::string& arguments) {
  m_log.Add(function, arguments);
  auto chosen = m_chosen.find(function);
  if (chosen == m_chosen.end()) {
    return std::nullopt;
  }
  ChosenResult result = chosen->second;
  m_chosen.erase(chosen);
  SetLastError(result.lastError);
  return result.result;
}

int SimEngine::InitLib(const std::string& arguments) {
  std::unique_lock<std::mutex> lock(m_mutex);
  if (std::optional<int> chosen = Enter("MX_InitLib", arguments)) {
    return *chosen;
  }
  // Initialisations are counted: after two InitLib calls the first FiniLib only lowers the count
  // to 1, and the second stops the threads.
  if (m_initCount++ == 0) {
    StartThreads();
  }
  return 0;
}

int SimEngine::FiniLib(const std::string& arguments) {
  std::unique_lock<std::mutex> lock(m_mutex);
  if (std::optional<int> chosen = Enter("MX_FiniLib", arguments)) {
    return *chosen;
  }
  if (m_initCount == 0) {
    SetLastError(MX_SIM_NOT_INITIALISED);
    return -1;
  }
  // Stopping joins the engine threads, and a thread cannot join itself, so a callback may not
  // finish the library.
  if (IsEngineThread()) {
    SetLastError(MX_SIM_WRONG_STATE);
    return -1;
  }
  if (--m_initCount == 0) {
    StopThreads(lock);
  }
  return 0;
}

unsigned int SimEngine::GetLastError() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_log.Add("MX_GetLastError", "");
  return t_lastError;
}

// Called from a callback, this leaves the session and its threads running and clears only the
// texts, the log, the chosen results and the calling thread's last error.
void SimEngine::Reset() {
  std::unique_lock<std::mutex> lock(m_mutex);
  if (!IsEngineThread()) {
    m_initCount = 0;
    StopThreads(lock);
  }
  m_world.texts = SimTexts{};
  m_log.Clear();
  m_chosen.clear();
  t_lastError = 0;
}

int SimEngine::InitCount() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_initCount;
}

int SimEngine::SetNextResult(const char* function, int result, unsigned int lastError) {
  if (!IsChosenResultFunction(function)) {
    return -1;
  }
  std::lock_guard<std::mutex> lock(m_mutex);
  m_chosen[function] = ChosenResult{result, lastError};
  return 0;
}

int SimEngine::CallCount() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_log.Count();
}

int SimEngine::CopyCall(int index, char* buffer, unsigned int capacity) {
  std::lock_guard<std::mutex> lock(m_mutex);
  const std::string* entry = m_log.At(index);
  if (entry == nullptr) {
    return -1;
  }
  if (buffer != nullptr && capacity > 0) {
    SimCopyTerminated(buffer, capacity, *entry);
  }
  // The full length is returned whatever the capacity, so a caller can pass a null buffer first to
  // learn the size.
  return static_cast<int>(entry->size());
}

void SimEngine::ClearCalls() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_log.Clear();
}

int SimEngine::Post(SimEvent event) {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_initCount == 0) {
    return -1;
  }
  Queue(std::move(event));
  return 0;
}

void SimEngine::Queue(SimEvent event) {
  m_events.push_back(std::move(event));
  m_wakeEvents.notify_one();
}

int SimEngine::WaitJob(MXSimJobKind kind, int handle) {
  std::unique_lock<std::mutex> lock(m_mutex);
  const SimJob* job = nullptr;
  m_jobChanged.wait(lock, [&] {
    // The job is looked up again at each wakeup, because it may have been closed while the wait
    // had released the lock.
    job = m_world.jobs.Find(kind, handle);
    return job == nullptr || job->state != MX_SIM_JOB_RUNNING;
  });
  return job != nullptr ? static_cast<int>(job->state) : -1;
}

void SimEngine::WaitIdle() {
  std::unique_lock<std::mutex> lock(m_mutex);
  if (IsEngineThread()) {
    return;
  }
  // An empty queue is not enough: the event being delivered has already left it, and m_delivering
  // covers that gap.
  m_callbacksDone.wait(lock, [&] { return m_stopping || m_initCount == 0 || (m_events.empty() && !m_delivering); });
}

bool SimEngine::IsEngineThread() const {
  std::thread::id self = std::this_thread::get_id();
  return self == m_frameThread.get_id() || self == m_eventThread.get_id();
}

void SimEngine::StartThreads() {
  m_stopping = false;
  m_frameThread = std::thread(&SimEngine::FrameLoop, this);
  m_eventThread = std::thread(&SimEngine::EventLoop, this);
}

// Needs the lock held and returns with it held, but releases it while joining, since the loops and
// workers must take it to end.
void SimEngine::StopThreads(std::unique_lock<std::mutex>& lock) {
  m_stopping = true;
  m_wakeFrames.notify_all();
  m_wakeEvents.notify_all();
  m_callbacksDone.notify_all();
  std::list<Worker> workers;
  // Splicing moves the list nodes without copying them, so the reference each worker thread keeps
  // to its own entry stays valid.
  workers.splice(workers.end(), m_workers);
  for (Worker& worker : workers) {
    worker.stop.request_stop();
  }
  lock.unlock();
  if (m_frameThread.joinable()) {
    m_frameThread.join();
  }
  if (m_eventThread.joinable()) {
    m_eventThread.join();
  }
  for (Worker& worker : workers) {
    if (worker.thread.joinable()) {
      worker.thread.join();
    }
  }
  lock.lock();
  m_stopping = false;
  // Only now, with the threads joined, is the session cleared; events still queued are dropped
  // undelivered.
  m_events.clear();
  m_world.EndSession();
  m_jobChanged.notify_all();
}

void SimEngine::StartWorker(std::stop_source stop, SimWork work) {
  ReapWorkers();
  Worker& worker = m_workers.emplace_back();
  worker.stop = std::move(stop);
  // The caller's lock is held until the thread object is stored, so the new thread cannot mark
  // itself finished, and be reaped, before then.
  worker.thread = std::thread([this, &worker, work = std::move(work)]() mutable {
    {
      SimWorker self(*this, worker.stop.get_token());
      SimWork ownWork = std::move(work);
      ownWork(self);
    }
    // What the work held (files above all) is released before anyone learns that it ended.
    std::lock_guard<std::mutex> lock(m_mutex);
    worker.finished = true;
    m_jobChanged.notify_all();
  });
}

bool SimEngine::IsWorking(const std::stop_source& stop) const {
  for (const Worker& worker : m_workers) {
    // Stop sources compare equal when they share the same stop state, so a copy kept by the caller
    // identifies its worker.
    if (!worker.finished && worker.stop == stop) {
      return true;
    }
  }
  return false;
}

void SimEngine::ReapWorkers() {
  for (auto worker = m_workers.begin(); worker != m_workers.end();) {
    if (worker->finished) {
      // Its thread no longer needs the lock: it only returns.
      worker->thread.join();
      worker = m_workers.erase(worker);
    } else {
      ++worker;
    }
  }
}

void SimEngine::FrameLoop() {
  std::unique_lock<std::mutex> lock(m_mutex);
  while (!m_stopping) {
    std::vector<SimFrameCall> due;
    m_world.plays.CollectDueFrames(std::chrono::steady_clock::now(), due);
    if (due.empty()) {
      if (std::optional<std::chrono::steady_clock::time_point> next = m_world.plays.NextFrameTime()) {
        // Sleeps until the next frame is due, or until a finished engine call wakes it because the
        // plays may have changed.
        m_wakeFrames.wait_until(lock, *next);
      } else {
        m_wakeFrames.wait(lock);
      }
      continue;
    }
    // All due plays are marked before the lock is released, so a waiter also sees a frame whose
    // callback has not started yet.
    for (const SimFrameCall& frame : due) {
      m_world.runningPlays.insert(frame.play);
    }
    lock.unlock();
    for (const SimFrameCall& frame : due) {
      frame.Run();
    }
    lock.lock();
    for (const SimFrameCall& frame : due) {
      // Erasing by iterator removes one entry. If the event thread is also in a callback of play
      // 3, the set holds 3 twice and must keep one; erasing by value would drop both.
      m_world.runningPlays.erase(m_world.runningPlays.find(frame.play));
    }
    m_callbacksDone.notify_all();
  }
}

void SimEngine::EventLoop() {
  std::unique_lock<std::mutex> lock(m_mutex);
  while (true) {
    m_wakeEvents.wait(lock, [&] { return m_stopping || !m_events.empty(); });
    // Stopping is checked first, so it wins over events still in the queue.
    if (m_stopping) {
      return;
    }
    SimEvent event = std::move(m_events.front());
    m_events.pop_front();
    m_delivering = true;
    // The event itself runs under the lock and only picks the callback; an empty call means there
    // is nothing to deliver.
    SimDelivery delivery = event(m_world);
    if (delivery.call) {
      m_world.runningPlays.insert(delivery.play);
      lock.unlock();
      delivery.call();
      lock.lock();
      m_world.runningPlays.erase(m_world.runningPlays.find(delivery.play));
    }
    m_delivering = false;
    m_callbacksDone.notify_all();
  }
}
