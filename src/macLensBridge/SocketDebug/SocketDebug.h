#pragma once

#include <cstdarg>

// The plug-in's debug print facility: printf-style trace lines from entry
// points, script methods and state changes, on any thread. The editions that
// trace (EditionConfig::kSocketDebugPrints) write each line to standard
// output; in the others it does nothing, not even format. Never pass a secret to it.
class SocketDebug {
 public:
  static int print(const char* format, ...) __attribute__((format(printf, 1, 2)));

  // The formatted line as print would write it: at most kLineCapacity - 1
  // bytes including the appended line break.
  static constexpr int kLineCapacity = 51200;
  static int formatLine(char (&line)[kLineCapacity], const char* format, va_list arguments);
};
