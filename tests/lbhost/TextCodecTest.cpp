/*
 * Checks percent decoding and the two conversions between plain UTF-8 and the engine's script
 * text. Each conversion has its own parameterised suite over the shared case type, and its one
 * test body compares the function's output with the expected bytes. The script suites use the same
 * emoji constants with input and output swapped, so they must agree on one encoding. A last test
 * chains both directions over mixed text.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "TextCodec.h"

namespace lbhost {
namespace {

// Input and result are std::string, so a zero byte takes part in the comparison. A plain literal
// would end at that byte, which is why the zero byte case passes an explicit length.
struct Conversion {
  const char* what;
  std::string input;
  std::string expected;
};

// Names each case by its description in test listings.
void PrintTo(const Conversion& c, std::ostream* out) { *out << c.what; }

class PercentDecode : public testing::TestWithParam<Conversion> {};

TEST_P(PercentDecode, DecodesEachEscape) { EXPECT_EQ(percentDecode(GetParam().input), GetParam().expected); }

// Output is not scanned again: in "%2525" the escape "%25" becomes "%", and the "25" after it is
// copied, giving "%25". Malformed or cut-off escapes stay as they are.
INSTANTIATE_TEST_SUITE_P(Cases, PercentDecode,
                         testing::Values(Conversion{"plain", "abc", "abc"}, Conversion{"percent", "100%25", "100%"},
                                         Conversion{"either case", "%2f%2F", "//"},
                                         Conversion{"UTF-8 bytes", "%E2%82%AC", "\xE2\x82\xAC"},
                                         Conversion{"decoded once", "%2525", "%25"},
                                         Conversion{"zero byte", "a%00b", std::string("a\0b", 3)},
                                         Conversion{"not hexadecimal", "%G1%1", "%G1%1"},
                                         Conversion{"at the end", "x%", "x%"}));

// The engine's form keeps characters beyond U+FFFF as two three-byte surrogates.
const std::string grinningUtf8 = "\xF0\x9F\x98\x80";
// U+1F600 less 0x10000 is 0xF600, which splits into the surrogates D83D (ED A0 BD) and DE00 (ED B8
// 80).
const std::string grinningScript = "\xED\xA0\xBD\xED\xB8\x80";
// U+FFFD, the replacement character, in UTF-8.
const std::string replacement = "\xEF\xBF\xBD";

class Utf8ToScript : public testing::TestWithParam<Conversion> {};

TEST_P(Utf8ToScript, ConvertsOrReplaces) { EXPECT_EQ(utf8ToScriptText(GetParam().input), GetParam().expected); }

// Invalid input gives one replacement per byte, not per sequence: the encoded surrogate gives
// three, the value beyond U+10FFFF four.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8ToScript,
    testing::Values(Conversion{"ASCII", "abc", "abc"},
                    Conversion{"two and three bytes", "\xC3\xA9\xE2\x82\xAC", "\xC3\xA9\xE2\x82\xAC"},
                    Conversion{"beyond the BMP", grinningUtf8, grinningScript},
                    Conversion{"stray continuation byte", "a\x80z", "a" + replacement + "z"},
                    Conversion{"overlong form", "\xC0\xAF", replacement + replacement},
                    Conversion{"truncated sequence", "\xE2\x82", replacement + replacement},
                    Conversion{"encoded surrogate", "\xED\xA0\xBD", replacement + replacement + replacement},
                    Conversion{"beyond U+10FFFF", "\xF4\x90\x80\x80",
                               replacement + replacement + replacement + replacement}));

class ScriptToUtf8 : public testing::TestWithParam<Conversion> {};

TEST_P(ScriptToUtf8, JoinsPairsOrReplaces) { EXPECT_EQ(scriptTextToUtf8(GetParam().input), GetParam().expected); }

// Here a lone surrogate is one unit, so its three bytes give a single replacement. The literal
// before "a" is split because a hex escape would otherwise take the letter as another digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptToUtf8,
    testing::Values(Conversion{"ASCII", "abc", "abc"}, Conversion{"surrogate pair", grinningScript, grinningUtf8},
                    Conversion{"four-byte form kept", grinningUtf8, grinningUtf8},
                    Conversion{"lone high surrogate",
                               "\xED\xA0\xBD"
                               "a",
                               replacement + "a"},
                    Conversion{"lone low surrogate", "\xED\xB8\x80", replacement},
                    Conversion{"swapped pair", "\xED\xB8\x80\xED\xA0\xBD", replacement + replacement}));

TEST(TextCodec, RoundTripKeepsValidUtf8) {
  // Mixes characters of one to four bytes with an embedded zero; the length 4 keeps that zero and
  // "end".
  const std::string text = "h\xC3\xA9llo \xE2\x82\xAC " + grinningUtf8 + std::string("\0end", 4);
  EXPECT_EQ(scriptTextToUtf8(utf8ToScriptText(text)), text);
}

}  // namespace
}  // namespace lbhost
