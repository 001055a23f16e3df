#pragma once

#include <array>
#include <map>
#include <stop_token>
#include <string>

#include "MediaLinkSim.h"

// A device job of the stand-in. Upgrades, voice talks, listeners and requests only report the
// status set for them; downloads and asynchronous uploads move bytes on a worker thread of their
// own (SimTransfers.h), which the job's stop source ends.
struct SimJob {
  unsigned int state = MX_SIM_JOB_RUNNING;
  unsigned int progress = 0;
  // Why a transfer failed; empty otherwise.
  std::string error;
  // Requested when the job is closed; none for a job without a worker.
  std::stop_source stop{std::nostopstate};
};

// The open jobs, one handle pool per kind.
class SimJobs {
 public:
  // Opens a job; its handle, or -1 when the kind has no free handle.
  int Open(MXSimJobKind kind);
  // Whether there was such a job to close; its worker is asked to stop.
  bool Close(MXSimJobKind kind, int handle);
  SimJob* Find(MXSimJobKind kind, int handle);
  // Closes every job.
  void Clear();

 private:
  std::array<std::map<int, SimJob>, MX_SIM_JOB_KIND_COUNT> m_jobs;
};
