/*
 * Formats the arguments of engine calls as text and keeps the finished lines in a bounded queue.
 * The overload chosen by an argument's static type decides what is shown, so wrapping a text in
 * SimSecret is what hides it. The log takes no lock itself; its callers must serialise access.
 */
#include "SimCallLog.h"

#include <cstdio>

#include "MediaLinkSim.h"

namespace {

constexpr const char* kNull = "NULL";

template <typename... Values>
std::string Printed(const char* format, Values... values) {
  char text[64];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

}  // namespace

std::string SimFormatArgument(int value) { return std::to_string(value); }

std::string SimFormatArgument(unsigned int value) { return std::to_string(value); }

std::string SimFormatArgument(double value) { return Printed("%g", value); }

std::string SimFormatArgument(const char* text) {
  if (text == nullptr) {
    return kNull;
  }
  // Appended piece by piece: g++ 12 at -O3 misreads "literal" + string as an overlapping copy.
  std::string quoted(1, '"');
  quoted += text;
  quoted += '"';
  return quoted;
}

// Without this overload a char* would convert to const char* and an output buffer would be read as
// text before it is filled.
std::string SimFormatArgument(char* buffer) { return SimFormatArgument(static_cast<const void*>(buffer)); }

std::string SimFormatArgument(SimSecret secret) { return secret.text != nullptr ? "***" : kNull; }

std::string SimFormatArgument(const void* pointer) { return pointer != nullptr ? Printed("%p", pointer) : kNull; }

std::string SimFormatArgument(_MX_PTZPARAM point) {
  return Printed("{%g,%g}", static_cast<double>(point.fPTZPositionX), static_cast<double>(point.fPTZPositionY));
}

void SimCallLog::Add(const char* function, const std::string& arguments) {
  if (m_entries.size() >= MX_SIM_CALL_LOG_CAPACITY) {
    m_entries.pop_front();
  }
  m_entries.push_back(std::string(function) + "(" + arguments + ")");
}

int SimCallLog::Count() const { return static_cast<int>(m_entries.size()); }

// Dropping the oldest entry shifts every index down by one; the pointer holds until its entry is
// dropped or cleared.
const std::string* SimCallLog::At(int index) const {
  return index >= 0 && index < Count() ? &m_entries[static_cast<std::size_t>(index)] : nullptr;
}

void SimCallLog::Clear() { m_entries.clear(); }
