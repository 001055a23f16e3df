/*
 * Formats a trace message into a bounded buffer, ends it with a line break and writes it to
 * standard output in one call.
 */
#include "SocketDebug.h"

#include <cstdarg>
#include <cstdio>

#include "EditionConfig.h"

int SocketDebug::formatLine(char (&line)[kLineCapacity], const char* format, va_list arguments) {
  // At most 51198 characters fit, leaving the last two bytes for the line break and the zero.
  int length = vsnprintf(line, kLineCapacity - 1, format, arguments);
  if (length < 0) {
    length = 0;
  } else if (length > kLineCapacity - 2) {
    length = kLineCapacity - 2;
  }
  line[length] = '\n';
  line[length + 1] = '\0';
  return length + 1;
}

int SocketDebug::print(const char* format, ...) {
  if constexpr (EditionConfig::kSocketDebugPrints) {
    char line[kLineCapacity];
    va_list arguments;
    va_start(arguments, format);
    const int length = formatLine(line, format, arguments);
    va_end(arguments);
    fwrite(line, 1, static_cast<size_t>(length), stdout);
  }
  return 0;
}
