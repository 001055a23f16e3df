/*
 * Offers two printf-style debug hooks: one prints a line in editions that trace, the other only
 * formats.
 */
#include "DebugString.h"

#include <cstdarg>
#include <cstdio>

#include "EditionConfig.h"

namespace {
constexpr int kTraceBufferSize = 51200;
}

void DebugString(const char* format, ...) {
  if constexpr (!EditionConfig::kDebugStringPrints) {
    (void)format;
  } else {
    va_list arguments;
    va_start(arguments, format);
    vprintf(format, arguments);
    va_end(arguments);
    putchar('\n');
  }
}

void TraceDebugString(const char* format, ...) {
  // Takes 51200 bytes of stack per call; vsnprintf cuts longer text to fit.
  char buffer[kTraceBufferSize];
  va_list arguments;
  va_start(arguments, format);
  vsnprintf(buffer, sizeof buffer, format, arguments);
  va_end(arguments);
}
