#pragma once

// Helpers that the engine functions are written with: each logs its arguments in order and runs
// its body under the engine lock (SimEngine::Run).

#include <utility>

#include "MediaLinkSim.h"
#include "SimEngine.h"

// An engine function that answers with a status or a handle; -1 while not initialised.
template <typename Body, typename... Logged>
int SimStatusCall(const char* function, Body&& body, const Logged&... logged) {
  return SimEngine::Instance().Run<int>(function, SimFormatArguments(logged...), -1, std::forward<Body>(body));
}

// An engine function that answers with a value; 0 while not initialised.
template <typename Body, typename... Logged>
unsigned int SimValueCall(const char* function, Body&& body, const Logged&... logged) {
  return SimEngine::Instance().Run<unsigned int>(function, SimFormatArguments(logged...), 0u, std::forward<Body>(body));
}

// A status call on the play `handle`: `change(SimCall&, SimPlay&)`, or MX_SIM_UNKNOWN_HANDLE. A
// change that waits for callbacks must do so last: the play may be gone once it has waited.
template <typename Change, typename... Logged>
int SimPlayCall(const char* function, int handle, Change&& change, const Logged&... logged) {
  return SimStatusCall(
      function,
      [&](SimCall& call) {
        SimPlay* play = call.world.plays.Find(handle);
        return play != nullptr ? change(call, *play) : call.Fail(MX_SIM_UNKNOWN_HANDLE);
      },
      handle, logged...);
}

// A status call on the fisheye sub play `subPlay` of `mainPlay`, as SimPlayCall.
template <typename Change, typename... Logged>
int SimSubPlayCall(const char* function, int mainPlay, int subPlay, Change&& change, const Logged&... logged) {
  return SimStatusCall(
      function,
      [&](SimCall& call) {
        SimPlay* sub = call.world.plays.FindSub(mainPlay, subPlay);
        return sub != nullptr ? change(call, *sub) : call.Fail(MX_SIM_UNKNOWN_HANDLE);
      },
      mainPlay, subPlay, logged...);
}

// A value call on the play `handle`: `read(SimPlay&)`, or 0 with MX_SIM_UNKNOWN_HANDLE.
template <typename Read>
unsigned int SimPlayValueCall(const char* function, int handle, Read&& read) {
  return SimValueCall(
      function,
      [&](SimCall& call) -> unsigned int {
        SimPlay* play = call.world.plays.Find(handle);
        if (play == nullptr) {
          call.Fail(MX_SIM_UNKNOWN_HANDLE);
          return 0;
        }
        return read(*play);
      },
      handle);
}

// Fills a caller's text buffer of `capacity` bytes with `text`; MX_SIM_BAD_ARGUMENT for a null one.
inline int SimFillCallerText(SimCall& call, char* buffer, std::size_t capacity, SimText text) {
  if (buffer == nullptr) {
    return call.Fail(MX_SIM_BAD_ARGUMENT);
  }
  SimFillText(buffer, capacity, call.world.texts.Get(text));
  return 0;
}
