/*
 * Keeps the open jobs in one map per kind, giving out the lowest free handle, so a closed one is
 * soon reused; closing requests the stop before erasing, because destroying a stop source does not
 * request it.
 */
#include "SimJobs.h"

#include "SimHandles.h"

int SimJobs::Open(MXSimJobKind kind) {
  std::map<int, SimJob>& jobs = m_jobs[kind];
  int handle = LowestFreeHandle(jobs);
  if (handle >= 0) {
    jobs[handle] = SimJob{};
  }
  return handle;
}

bool SimJobs::Close(MXSimJobKind kind, int handle) {
  SimJob* job = Find(kind, handle);
  if (job == nullptr) {
    return false;
  }
  job->stop.request_stop();
  m_jobs[kind].erase(handle);
  return true;
}

SimJob* SimJobs::Find(MXSimJobKind kind, int handle) {
  auto job = m_jobs[kind].find(handle);
  return job != m_jobs[kind].end() ? &job->second : nullptr;
}

void SimJobs::Clear() {
  for (std::map<int, SimJob>& jobs : m_jobs) {
    for (auto& [handle, job] : jobs) {
      job.stop.request_stop();
    }
    jobs.clear();
  }
}
