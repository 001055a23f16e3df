/*
 * Checks the value classes: which bytes make a string, how numbers convert between kinds, and what
 * a dictionary finds and holds. Strings and number conversions are driven by tables in which each
 * row becomes a test of its own, so a new case needs only a new row. The dictionary tests store
 * objects that count their destruction, which shows the moment a held reference is let go.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <ostream>
#include <string>

#include "Dictionary.h"
#include "Number.h"
#include "String.h"

namespace appkit {
namespace {

struct Utf8Case {
  const char* what;
  // A std::string rather than a C string, so that a row can contain a zero byte.
  std::string bytes;
  bool valid;
};

// Names each case by its description in test listings.
void PrintTo(const Utf8Case& c, std::ostream* out) { *out << c.what; }

class StringUtf8Test : public testing::TestWithParam<Utf8Case> {};

TEST_P(StringUtf8Test, OnlyValidUtf8MakesAString) {
  const Utf8Case& c = GetParam();
  Ref<String> made = String::withUTF8(c.bytes);
  // Refused bytes give a null reference, so the contents may be looked at only behind the check
  // below.
  ASSERT_EQ(static_cast<bool>(made), c.valid) << c.what;
  if (made) {
    EXPECT_EQ(made->str(), c.bytes);
    // Length counts bytes, not characters: the row with a two, a three and a four byte character
    // has length 9.
    EXPECT_EQ(made->length(), c.bytes.size());
    // The terminator lies behind the counted bytes. For the three bytes with a zero in the middle
    // it is at index 3, so length, not the first zero, marks the end.
    EXPECT_EQ(made->UTF8String()[made->length()], '\0');
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, StringUtf8Test,
    testing::Values(Utf8Case{"empty", "", true},
                    Utf8Case{"ascii", "javascript:f('a')", true},
                    Utf8Case{"two, three and four bytes", "\xC3\xA9\xE2\x80\xA8\xF0\x9F\x98\x80", true},
                    Utf8Case{"highest code point", "\xF4\x8F\xBF\xBF", true},
                    Utf8Case{"embedded zero byte", std::string("a\0b", 3), true},
                    Utf8Case{"lone continuation byte", "\x80", false},
                    Utf8Case{"cut short", "\xE2\x80", false},
                    Utf8Case{"overlong slash", "\xC0\xAF", false},
                    Utf8Case{"overlong three bytes", "\xE0\x80\xAF", false},
                    Utf8Case{"surrogate", "\xED\xA0\x80", false},
                    Utf8Case{"above U+10FFFF", "\xF4\x90\x80\x80", false},
                    Utf8Case{"five-byte lead", "\xF8\x88\x80\x80\x80", false},
                    Utf8Case{"continuation missing mid-text", "ab\xC3z", false}));
// clang-format on

struct NumberCase {
  const char* what;
  Ref<Number> number;
  int asInt;
  unsigned asUnsigned;
  long long asLongLong;
  bool asBool;
};

// Names each case by its description in test listings.
void PrintTo(const NumberCase& c, std::ostream* out) { *out << c.what; }

class NumberConversionTest : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberConversionTest, ConvertsLikeACastWithoutUndefinedResults) {
  const NumberCase& c = GetParam();
  EXPECT_EQ(c.number->intValue(), c.asInt) << c.what;
  EXPECT_EQ(c.number->unsignedIntValue(), c.asUnsigned) << c.what;
  EXPECT_EQ(c.number->longLongValue(), c.asLongLong) << c.what;
  // Truth follows the stored value, not the converted integer: NaN and -1e300 both read as int 0
  // and are still true.
  EXPECT_EQ(c.number->boolValue(), c.asBool) << c.what;
}

// Integers keep their low 32 bits, so 0x100000005 reads as 5. The rows for fractions fit a cut and
// clamp to long long followed by the same narrowing: 1e300 becomes LLONG_MAX, whose low 32 bits
// are all ones and read as -1 or UINT_MAX, while -1e300 becomes LLONG_MIN, whose low 32 bits are
// zero.
INSTANTIATE_TEST_SUITE_P(
    Values, NumberConversionTest,
    testing::Values(
        NumberCase{"view index", Number::withUnsignedInt(63), 63, 63, 63, true},
        NumberCase{"unsigned all ones read signed", Number::withUnsignedInt(UINT_MAX), -1, UINT_MAX, UINT_MAX, true},
        NumberCase{"minus one read unsigned", Number::withInt(-1), -1, UINT_MAX, -1, true},
        NumberCase{"fraction truncates toward zero", Number::withDouble(-3.9), -3, static_cast<unsigned>(-3), -3, true},
        NumberCase{"NaN is zero", Number::withDouble(std::nan("")), 0, 0, 0, true},
        NumberCase{"huge fraction clamps", Number::withDouble(1e300), -1, UINT_MAX, LLONG_MAX, true},
        NumberCase{"huge negative fraction clamps", Number::withDouble(-1e300), 0, 0, LLONG_MIN, true},
        NumberCase{"false", Number::withBool(false), 0, 0, 0, false},
        NumberCase{"beyond 32 bits", Number::withLongLong(0x100000005LL), 5, 5, 0x100000005LL, true}));

TEST(NumberTest, DoubleValueKeepsFractionsAndIntegers) {
  // A fraction must not pass through an integer on its way out, or 0.04 would come back as 0.
  EXPECT_DOUBLE_EQ(Number::withDouble(0.04)->doubleValue(), 0.04);
  EXPECT_DOUBLE_EQ(Number::withInt(-7)->doubleValue(), -7.0);
}

// Counts the references the dictionary holds through its destruction count.
class Held : public Object {
 public:
  explicit Held(int& destroyed) : m_destroyed(destroyed) {}

 private:
  ~Held() override { ++m_destroyed; }
  int& m_destroyed;
};

TEST(DictionaryTest, TypedGettersFindOnlyTheirKind) {
  Ref<Dictionary> info =
      Dictionary::create({{"viewIndex", Number::withUnsignedInt(3)}, {"name", String::withUTF8("door")}});
  ASSERT_NE(info->number("viewIndex"), nullptr);
  EXPECT_EQ(info->number("viewIndex")->unsignedIntValue(), 3u);
  // A value of another kind gives null just as an absent key does, so callers have to check the
  // result before using it.
  EXPECT_EQ(info->string("viewIndex"), nullptr);
  ASSERT_NE(info->string("name"), nullptr);
  EXPECT_TRUE(info->string("name")->isEqual("door"));
  EXPECT_EQ(info->number("name"), nullptr);
  EXPECT_EQ(info->object("absent"), nullptr);
  EXPECT_EQ(info->count(), 2u);
}

TEST(DictionaryTest, HoldsValuesUntilReplacedRemovedOrDestroyed) {
  int destroyed = 0;
  Ref<Dictionary> info = Dictionary::create();
  info->set("a", makeRef<Held>(destroyed));
  info->set("b", makeRef<Held>(destroyed));
  info->set("c", makeRef<Held>(destroyed));
  EXPECT_EQ(destroyed, 0);
  // The replaced object goes at once. Its successor is the fourth one made, which is why the count
  // ends at 4.
  info->set("a", makeRef<Held>(destroyed));
  EXPECT_EQ(destroyed, 1);
  // Storing null lets go of the value held under the key.
  info->set("b", nullptr);
  EXPECT_EQ(destroyed, 2);
  EXPECT_TRUE(info->remove("c"));
  // Nothing is left under the key, so this reports false and destroys nothing; the count stays at
  // 3.
  EXPECT_FALSE(info->remove("c"));
  EXPECT_EQ(destroyed, 3);
  // Only the replacement under "a" is still held, and it goes with the dictionary.
  info.reset();
  EXPECT_EQ(destroyed, 4);
}

}  // namespace
}  // namespace appkit
