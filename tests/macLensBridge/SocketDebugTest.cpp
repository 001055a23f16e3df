#include "SocketDebug.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstring>
#include <string>

#include "EditionConfig.h"

namespace {
int FormatForTest(char (&line)[SocketDebug::kLineCapacity], const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  int length = SocketDebug::formatLine(line, format, arguments);
  va_end(arguments);
  return length;
}
}  // namespace

TEST(SocketDebug, TruncatesWithinItsBufferAndEndsTheLine) {
  static char line[SocketDebug::kLineCapacity];
  std::string huge(60000, 'x');
  int length = FormatForTest(line, "%s", huge.c_str());
  EXPECT_EQ(length, SocketDebug::kLineCapacity - 1);
  EXPECT_EQ(std::strlen(line), static_cast<size_t>(length));
  EXPECT_EQ(line[length - 1], '\n');

  EXPECT_EQ(FormatForTest(line, "play %d", 3), 7);
  EXPECT_STREQ(line, "play 3\n");
  EXPECT_EQ(SocketDebug::print("trace %s", "line"), 0);
}

// The edition's switch comes before the formatting: where it is off, not even the format runs
// (%n would store the count of bytes formatted so far).
TEST(SocketDebug, FormatsOnlyWhereTheEditionPrints) {
  int formatted = -1;
  EXPECT_EQ(SocketDebug::print("trace%n", &formatted), 0);
  EXPECT_EQ(formatted, EditionConfig::kSocketDebugPrints ? 5 : -1);
}
