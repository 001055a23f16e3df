#pragma once

#include <array>
#include <map>

#include "MediaLinkSim.h"

// A device job of the stand-in: it moves nothing, it only reports the status set for it.
struct SimJob {
  unsigned int state = 0;
  unsigned int progress = 0;
};

// The open jobs, one handle pool per kind.
class SimJobs {
 public:
  // Opens a job; its handle, or -1 when the kind has no free handle.
  int Open(MXSimJobKind kind);
  // Whether there was such a job to close.
  bool Close(MXSimJobKind kind, int handle);
  SimJob* Find(MXSimJobKind kind, int handle);
  void Clear();

 private:
  std::array<std::map<int, SimJob>, MX_SIM_JOB_KIND_COUNT> m_jobs;
};
