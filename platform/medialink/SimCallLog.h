#pragma once

#include <deque>
#include <string>
#include <type_traits>

#include "MediaLinkTypes.h"

// A text argument that the call log must not show.
struct SimSecret {
  const char* text;
};

// One argument as the call log writes it (the rules are in MediaLinkSim.h).
std::string SimFormatArgument(int value);
std::string SimFormatArgument(unsigned int value);
std::string SimFormatArgument(double value);
std::string SimFormatArgument(const char* text);
std::string SimFormatArgument(char* buffer);
std::string SimFormatArgument(SimSecret secret);
std::string SimFormatArgument(const void* pointer);
std::string SimFormatArgument(_MX_PTZPARAM point);

template <typename Enum>
requires std::is_enum_v<Enum> std::string SimFormatArgument(Enum value) {
  return SimFormatArgument(static_cast<int>(value));
}

template <typename R, typename... Args>
std::string SimFormatArgument(R (*function)(Args...)) {
  return SimFormatArgument(reinterpret_cast<const void*>(function));
}

// The argument list of a call, comma-separated.
template <typename... Args>
std::string SimFormatArguments(const Args&... args) {
  std::string list;
  ((list += (list.empty() ? "" : ", ") + SimFormatArgument(args)), ...);
  return list;
}

// The calls the engine received, oldest first, at most MX_SIM_CALL_LOG_CAPACITY of them.
class SimCallLog {
 public:
  void Add(const char* function, const std::string& arguments);
  int Count() const;
  // The entry at `index`, or null.
  const std::string* At(int index) const;
  void Clear();

 private:
  std::deque<std::string> m_entries;
};
