#include "PageCall.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct EscapeCase {
  const char* name;
  std::string text;
  std::string escaped;
};

class EscapeScriptTextTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeScriptTextTest, LeavesNothingThatEndsTheScriptString) {
  EXPECT_EQ(PageCall::EscapeScriptText(GetParam().text), GetParam().escaped);
}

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

TEST(PageCallTest, EngineEventHasTheExactFormat) {
  EXPECT_EQ(PageCall::PluginEventHandler(5, 2, 0), "javascript:PluginEventHandler(5, 2, 0)");
  EXPECT_EQ(PageCall::PluginEventHandler(3, -1, 0), "javascript:PluginEventHandler(3, -1, 0)");
}

TEST(PageCallTest, HttpAnswerHasTheExactFormat) {
  EXPECT_EQ(PageCall::GetHttpInfo(7, "{\"a\":1}"), "javascript:GetHttpInfo(7,'{\\\"a\\\":1}', 0)");
  EXPECT_EQ(PageCall::GetHttpInfo(7, ""), "javascript:GetHttpInfo(7,'', 0)");
}

TEST(PageCallTest, EveryPercentSignOfTheUrlIsEscapedAfterTheText) {
  EXPECT_EQ(PageCall::GetHttpInfo(1, "100% %27"), "javascript:GetHttpInfo(1,'100%25 %2527', 0)");
  EXPECT_EQ(PageCall::WithText("MouseEvent", "it's 5%"), "javascript:MouseEvent('it\\'s 5%25')");
}

TEST(PageCallTest, TextCallQuotesItsArgument) {
  EXPECT_EQ(PageCall::WithText("GetSelectWndInfo", "<?xml version=\"1.0\"?><a/>"),
            "javascript:GetSelectWndInfo('<?xml version=\\\"1.0\\\"?><a/>')");
}

}  // namespace
