/*
 * Runs the string and number helpers over small tables and compares exact results, including the
 * returned reference or pointer, since the text helpers edit their argument in place.
 */
#include "TextHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// Inserted text is not searched again: "aaa" with "a" turned into "aa" gives six letters and ends.
// An empty search text changes nothing.
TEST(ReplaceAll, ReplacesEachOccurrenceOnce) {
  struct {
    const char* text;
    const char* from;
    const char* to;
    const char* expected;
  } cases[] = {{"it's Bob's", "'", "\\'", "it\\'s Bob\\'s"},
               {"aaa", "a", "aa", "aaaaaa"},
               {"abc", "", "x", "abc"},
               {"", "a", "b", ""},
               {"a/b/c", "/", "", "abc"},
               {"xyxy", "xy", "y", "yy"}};
  for (const auto& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(&ReplaceAll(text, c.from, c.to), &text);
    EXPECT_EQ(text, c.expected) << c.text << " / " << c.from;
  }
}

// 0.0000005 becomes 0 while 0.000002 is kept, and NaN becomes 0.
TEST(VerifyNormalize, ClampsToUnitRange) {
  struct {
    float in;
    float out;
  } cases[] = {{0.0000005f, 0.0f},
               {-3.0f, 0.0f},
               {1.5f, 1.0f},
               {0.5f, 0.5f},
               {1.0f, 1.0f},
               {0.000002f, 0.000002f},
               {std::numeric_limits<float>::infinity(), 1.0f},
               {-std::numeric_limits<float>::infinity(), 0.0f},
               {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
  for (const auto& c : cases) {
    EXPECT_EQ(VerifyNormalize(c.in), c.out) << c.in;
  }
}

TEST(UpperToLower, FoldsOnlyAsciiLetters) {
  // A writable array is needed for folding in place; the two non-ASCII bytes must survive
  // unchanged.
  char text[] = "RTSP://Cam-01/\xC3\x84Z";
  EXPECT_EQ(UpperToLower(text), text);
  EXPECT_STREQ(text, "rtsp://cam-01/\xC3\x84z");
  EXPECT_EQ(UpperToLower(nullptr), nullptr);
}
