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

bool SimJobs::Close(MXSimJobKind kind, int handle) { return m_jobs[kind].erase(handle) > 0; }

SimJob* SimJobs::Find(MXSimJobKind kind, int handle) {
  auto job = m_jobs[kind].find(handle);
  return job != m_jobs[kind].end() ? &job->second : nullptr;
}

void SimJobs::Clear() {
  for (std::map<int, SimJob>& jobs : m_jobs) {
    jobs.clear();
  }
}
