/*
 * Compares the URLs built by PageCall with exact strings, since the page runs them as script and
 * one stray quote or percent sign would change their meaning. Text passes through two layers in
 * order: it is first escaped for a script string literal, then each percent sign is escaped for
 * the URL. EscapeScriptText is tested alone for the first layer, GetHttpInfo and WithText for both
 * together. The long texts repeat one unit, so the expected URL can be built by repeating that
 * unit's escaped form.
 */
#include "PageCall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// Both texts are std::string because one case holds a zero byte, which a plain C string would end
// at.
struct EscapeCase {
  const char* name;
  std::string text;
  std::string escaped;
};

class EscapeScriptTextTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeScriptTextTest, LeavesNothingThatEndsTheScriptString) {
  EXPECT_EQ(PageCall::EscapeScriptText(GetParam().text), GetParam().escaped);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    HostileTexts, EscapeScriptTextTest,
    ::testing::Values(EscapeCase{"Plain", "{a:1} <b>&", "{a:1} <b>&"},
                      EscapeCase{"SingleQuote", "it's", "it\\'s"},
                      EscapeCase{"DoubleQuote", "say \"hi\"", "say \\\"hi\\\""},
                      EscapeCase{"Backslash", "C:\\dir", "C:\\\\dir"},
                      EscapeCase{"TrailingBackslash", "end\\", "end\\\\"},
                      EscapeCase{"ScriptBreakout", "');alert(1);//", "\\');alert(1);//"},
                      EscapeCase{"EscapedQuoteBreakout", "\\');alert(1);//", "\\\\\\');alert(1);//"},
                      // Percent signs are the URL's business: the text keeps them.
                      EscapeCase{"PercentEscape", "%27", "%27"},
                      EscapeCase{"LineBreaks", "a\nb\rc\td", "a\\nb\\rc\\td"},
                      EscapeCase{"OtherControls", std::string("\x01\x1f\x7f", 3), "\\u0001\\u001F\\u007F"},
                      EscapeCase{"EmbeddedZero", std::string("a\0b", 3), "a\\u0000b"},
                      EscapeCase{"LineSeparator", "a\u2028b", "a\\u2028b"},
                      EscapeCase{"ParagraphSeparator", "a\u2029b", "a\\u2029b"},
                      EscapeCase{"OtherUnicodeKept", "\u00e9\u20ac\U0001F600", "\u00e9\u20ac\U0001F600"},
                      EscapeCase{"LoneContinuationByte", "a\x80z", "a\uFFFDz"},
                      EscapeCase{"CutSequence", "a\xE2\x80", "a\uFFFD\uFFFD"},
                      EscapeCase{"OverlongSlash", "\xC0\xAF", "\uFFFD\uFFFD"},
                      EscapeCase{"OverlongSeparator", "\xF0\x82\x80\xA8", "\uFFFD\uFFFD\uFFFD\uFFFD"},
                      EscapeCase{"Surrogate", "\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
                      EscapeCase{"BeyondUnicode", "\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
                      EscapeCase{"InvalidLeadBeforeQuote", "\xFF'", "\uFFFD\\'"}),
    [](const ::testing::TestParamInfo<EscapeCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(PageCallTest, EngineEventHasTheExactFormat) {
  EXPECT_EQ(PageCall::PluginEventHandler(5, 2, 0), "javascript:PluginEventHandler(5, 2, 0)");
  EXPECT_EQ(PageCall::PluginEventHandler(3, -1, 0), "javascript:PluginEventHandler(3, -1, 0)");
}

TEST(PageCallTest, HttpAnswerHasTheExactFormat) {
  // Double quotes are escaped even though the argument stands in single quotes, so {"a":1} gains
  // two backslashes.
  EXPECT_EQ(PageCall::GetHttpInfo(7, "{\"a\":1}"), "javascript:GetHttpInfo(7,'{\\\"a\\\":1}', 0)");
  EXPECT_EQ(PageCall::GetHttpInfo(7, ""), "javascript:GetHttpInfo(7,'', 0)");
}

TEST(PageCallTest, EveryPercentSignOfTheUrlIsEscapedAfterTheText) {
  // In "100% %27" both percent signs become %25, giving "100%25 %2527". Decoding the URL once
  // gives %27 back as text; left alone, it would decode to a quote that ends the string.
  EXPECT_EQ(PageCall::GetHttpInfo(1, "100% %27"), "javascript:GetHttpInfo(1,'100%25 %2527', 0)");
  EXPECT_EQ(PageCall::WithText("MouseEvent", "it's 5%"), "javascript:MouseEvent('it\\'s 5%25')");
}

// A megabyte of one repeated unit, with the unit's form in the URL repeated as often.
struct LongTextCase {
  const char* name;
  std::string unit;
  // The form after both escapes, unlike EscapeCase::escaped: a percent sign is %25 here.
  std::string escapedUnit;
};

class LongTextTest : public ::testing::TestWithParam<LongTextCase> {};

TEST_P(LongTextTest, AMegabyteAnswerIsEscapedExactly) {
  constexpr size_t kTextSize = size_t{1} << 20;
  std::string text;
  std::string escaped;
  // Whole units are added, and each unit's size (1, 2 or 4 bytes) divides 1 << 20, so the text is
  // exactly a megabyte.
  for (size_t size = 0; size < kTextSize; size += GetParam().unit.size()) {
    text += GetParam().unit;
    escaped += GetParam().escapedUnit;
  }
  const std::string url = PageCall::GetHttpInfo(9, text);
  const std::string expected = "javascript:GetHttpInfo(9,'" + escaped + "', 0)";
  // Must stop the test on a mismatch: the std::mismatch call below takes no end for the expected
  // text and would read past it if the URL were longer.
  ASSERT_EQ(url.size(), expected.size());
  // Compared whole, but only the first difference is shown: the texts are megabytes long.
  const auto difference = std::mismatch(url.begin(), url.end(), expected.begin()).first - url.begin();
  EXPECT_TRUE(url == expected) << "first difference at " << difference;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Units, LongTextTest,
    ::testing::Values(LongTextCase{"Letters", "abcd", "abcd"},
                      LongTextCase{"Percent", "%", "%25"},
                      LongTextCase{"Quotes", "'\"", "\\'\\\""},
                      LongTextCase{"Mixed", "%'a\"", "%25\\'a\\\""}),
    [](const ::testing::TestParamInfo<LongTextCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(PageCallTest, TextCallQuotesItsArgument) {
  // Only the four double quotes change; angle brackets, question marks and the slash reach the
  // page as they are.
  EXPECT_EQ(PageCall::WithText("GetSelectWndInfo", "<?xml version=\"1.0\"?><a/>"),
            "javascript:GetSelectWndInfo('<?xml version=\\\"1.0\\\"?><a/>')");
}

}  // namespace
