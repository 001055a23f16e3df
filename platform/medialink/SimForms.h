#pragma once

// The operations behind the engine functions whose signatures differ between editions
// (MediaLinkForms.cpp): each form of such a function logs its own arguments and forwards to one of
// these.

#include "SimCalls.h"

// Starts a play of a sim: address in `window`; its handle, or a failure.
int SimStartPlay(SimCall& call, const char* url, void* window, const char* startTime, const char* stopTime,
                 bool reverse);

// Opens a device job of `kind` for a sim: address; its handle, or a failure.
int SimOpenJob(SimCall& call, MXSimJobKind kind, const char* url);

// An engine function that opens a device job, logging `url` and then `logged`.
template <typename... Logged>
int SimStartJob(const char* function, MXSimJobKind kind, const char* url, const Logged&... logged) {
  return SimStatusCall(
      function, [&](SimCall& call) { return SimOpenJob(call, kind, url); }, url, logged...);
}

// Writes to `x` and `y` the position `start` moved by the drag from `from` to `to`, clamped to 0 to 1.
int SimMovePTZ(SimCall& call, const _MX_PTZPARAM& start, const _MX_PTZPARAM& from, const _MX_PTZPARAM& to, float* x,
               float* y);

// Points the fisheye sub play at a PTZ position.
inline int SimSetPTZ(SimPlay& sub, const _MX_PTZPARAM& position) {
  sub.fisheye.stPTZParam = position;
  return 0;
}
