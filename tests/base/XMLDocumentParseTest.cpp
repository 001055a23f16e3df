/*
 * Feeds texts to XMLNode::parseString and checks the code, the position and the tree that come
 * back. Many inputs sit in one table: a parameterized test parses each, compares XMLResults, then
 * writes the tree back with createXMLString, so that one string comparison covers names,
 * attributes, texts and order. The tests after the table look at what that string hides, such as
 * decoded bytes, the name of the returned node, the search for a named tag and the message texts.
 */
#include "XMLDocument.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace {

// The unformatted text of a node; "<null>" for the null handle.
std::string textOf(XMLNode const& node) {
  // The buffer is the caller's to release with std::free. unique_ptr skips the deleter for a null
  // pointer, so the null handle needs no extra case.
  std::unique_ptr<char, decltype(&std::free)> text(node.createXMLString(0, nullptr), &std::free);
  return text ? std::string(text.get()) : "<null>";
}

// One row of the table. The outcome takes three forms: success with a tree, a warning with the
// tree read so far, and an error with no tree, which textOf shows as "<null>". A row must give a
// tree, since a null pointer there cannot be compared with a std::string.
struct ParseCase {
  // Becomes the suffix of the test name, so gtest needs it to be unique in the table and made of
  // letters, digits and underscores.
  char const* what;
  // A hexadecimal escape swallows all hexadecimal digits after it, so a byte such as \xC3 must not
  // be followed directly by a digit or a letter from a to f. Two question marks before > need a \?
  // because the three characters together are a trigraph.
  char const* text;
  // End tags can give a warning or an error: </a> in <a><b></a> matches an enclosing element,
  // closes b as well and gives a warning, while </c> in its place matches nothing and costs the
  // whole tree. At the top level an unmatched end tag ends the parse with a warning, so
  // <a/></b><c/> keeps just <a/>.
  XMLError error;
  int line;  // 0 with error 0: line and column must keep the caller's values
  // Counted from 1 and taken after the last character read: the bad end tag in <a><b></c> ends at
  // character 10, which gives column 11. A bad entity in a text is reported behind the token that
  // ends the text: &bad; and the </ after it take seven characters, so the column is 8.
  int column;
  char const* tree;
};

void PrintTo(ParseCase const& c, std::ostream* out) { *out << c.what; }

class ParseTable : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseTable, GivesErrorPositionAndTree) {
  ParseCase const& c = GetParam();
  // No row expects this code, so a parse that left the error unwritten fails. On success 77 and 88
  // must survive, which is why a row's own line and column count only for warnings and errors.
  XMLResults results{eXMLErrorCannotWriteFile, 77, 88};
  XMLNode node = XMLNode::parseString(c.text, nullptr, &results);
  EXPECT_EQ(results.error, c.error) << XMLNode::getError(results.error);
  EXPECT_EQ(results.nLine, c.error == eXMLErrorNone ? 77 : c.line);
  EXPECT_EQ(results.nColumn, c.error == eXMLErrorNone ? 88 : c.column);
  EXPECT_EQ(textOf(node), c.tree);
}

// A lone element is returned itself; a second element or a comment beside it leaves an unnamed top
// node. A declaration holds what follows it, so in <a><?pi x?><b/></a> the element b goes below
// pi, and </a> has to close pi too, which gives a warning. A slash belongs to a name or an
// unquoted value unless > follows directly: i=j/k/> has the value j/k, and an element named a/
// needs the space in </a/ >. A PRE section opens in either case but closes only on the exact
// </PRE>.
INSTANTIATE_TEST_SUITE_P(
    XMLDocumentParse, ParseTable,
    testing::Values(
        // The top-node rule.
        ParseCase{"declaration_holds_the_document",
                  "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Info>\n  <Protocol>0</Protocol>\n</Info>\n",
                  eXMLErrorNone, 0, 0, "<?xml version=\"1.0\" encoding=\"utf-8\"?><Info><Protocol>0</Protocol></Info>"},
        ParseCase{"one_element_is_the_result", "<a><b>1</b></a>", eXMLErrorNone, 0, 0, "<a><b>1</b></a>"},
        ParseCase{"two_elements_stay_under_the_top_node", "<a/> <b/>", eXMLErrorNone, 0, 0, "<a/><b/>"},
        ParseCase{"comment_and_element", "<!-- c --><a/>", eXMLErrorNone, 0, 0, "<!-- c --><a/>"},
        ParseCase{"empty_text", "", eXMLErrorNone, 0, 0, ""},
        ParseCase{"only_whitespace", " \r\n\t ", eXMLErrorNone, 0, 0, ""},
        ParseCase{"text_without_tag_is_dropped", "hello", eXMLErrorNone, 0, 0, ""},
        // Unmatched and missing end tags.
        ParseCase{"never_closed", "<a><b>text", eXMLWarningUnmatchedEndTag, 1, 11, "<a><b/></a>"},
        ParseCase{"end_tag_of_the_enclosing_element", "<a><b></a>tail<c/>", eXMLWarningUnmatchedEndTag, 1, 11,
                  "<a><b/></a>tail<c/>"},
        ParseCase{"end_tag_that_matches_nothing", "<a><b></c>", eXMLErrorUnmatchedEndTag, 1, 11, "<null>"},
        ParseCase{"end_tag_at_the_top_level_ends_the_parse", "<a/></b><c/>", eXMLWarningUnmatchedEndTag, 1, 9, "<a/>"},
        ParseCase{"end_tag_at_the_top_level_drops_the_text_before_it", "<a/>x</b>", eXMLWarningUnmatchedEndTag, 1, 10,
                  "<a/>"},
        ParseCase{"declaration_keeps_its_text_at_the_end", "<?xml?><a/>tail", eXMLErrorNone, 0, 0, "<?xml?><a/>tail"},
        ParseCase{"end_tags_ignore_case", "<a></A>", eXMLErrorNone, 0, 0, "<a/>"},
        ParseCase{"end_tag_name_must_end_at_a_separator", "<a></ab>", eXMLErrorUnmatchedEndTag, 1, 9, "<null>"},
        ParseCase{"processing_instruction_holds_what_follows", "<a><?pi x?><b/></a>", eXMLWarningUnmatchedEndTag, 1, 20,
                  "<a><?pi x?><b/></a>"},
        // Tags and attributes.
        ParseCase{"space_after_the_opening_bracket", "< a>x</a >", eXMLErrorNone, 0, 0, "<a>x</a>"},
        ParseCase{"attribute_forms", "<a b c=d e='f' g=\"h\" i=j/k/>", eXMLErrorNone, 0, 0,
                  "<a b c=\"d\" e=\"f\" g=\"h\" i=\"j/k\"/>"},
        ParseCase{"declaration_drops_its_closing_question_mark", "<?xml standalone v=1.0?><r/>", eXMLErrorNone, 0, 0,
                  "<?xml standalone v=\"1.0\"?><r/>"},
        ParseCase{"declaration_name_drops_its_closing_question_mark", "<?pi?><?xml? v='1'?>", eXMLErrorNone, 0, 0,
                  "<?pi?><?xml v=\"1\"?>"},
        ParseCase{"declaration_of_only_a_question_mark_has_no_name", "<?\?>", eXMLErrorMissingStartTagName, 1, 4,
                  "<null>"},
        ParseCase{"quoted_value_with_lt", "<a b=\"x<y\">", eXMLErrorUnexpectedToken, 1, 9, "<null>"},
        ParseCase{"equals_sign_then_gt", "<a b=>", eXMLErrorUnexpectedToken, 1, 7, "<null>"},
        ParseCase{"equals_sign_without_name", "<a =b>", eXMLErrorUnexpectedToken, 1, 5, "<null>"},
        ParseCase{"quoted_attribute_name", "<a \"b\"/>", eXMLErrorUnexpectedToken, 1, 7, "<null>"},
        ParseCase{"missing_start_tag_name", "<>", eXMLErrorMissingStartTagName, 1, 3, "<null>"},
        ParseCase{"quoted_start_tag_name", "<a><\"x\"></a>", eXMLErrorMissingStartTagName, 1, 8, "<null>"},
        ParseCase{"missing_end_tag_name", "<a></>", eXMLErrorMissingEndTagName, 1, 7, "<null>"},
        ParseCase{"end_tag_not_closed_by_gt", "<a></a b>", eXMLErrorMissingEndTagName, 1, 9, "<null>"},
        ParseCase{"end_tag_cut_off", "<ab></ab", eXMLErrorMissingEndTagName, 1, 9, "<null>"},
        ParseCase{"end_tag_name_then_short_close", "<ab></ab/>", eXMLErrorMissingEndTagName, 1, 11, "<null>"},
        ParseCase{"name_ending_in_slash_needs_a_space_before_gt", "<a/ x></a/>", eXMLErrorMissingEndTagName, 1, 12,
                  "<null>"},
        ParseCase{"name_ending_in_slash_closed", "<a/ x></a/ >", eXMLErrorNone, 0, 0, "<a/ x/>"},
        ParseCase{"name_starting_with_an_unmatched_quote", "<\"a x=1></\"a>", eXMLErrorNone, 0, 0, "<\"a x=\"1\"/>"},
        ParseCase{"a_lead_byte_in_a_name_never_takes_a_lt_along", "<a\xC3<b></a\xC3<b>", eXMLErrorUnexpectedToken, 1, 5,
                  "<null>"},
        // Clear sections.
        ParseCase{"character_data", "<a><![CDATA[<x>&amp;]]></a>", eXMLErrorNone, 0, 0, "<a><![CDATA[<x>&amp;]]></a>"},
        ParseCase{"empty_comment_keeps_an_empty_value", "<a><!----><b/></a>", eXMLErrorNone, 0, 0,
                  "<a><!----><b/></a>"},
        ParseCase{"upper_case_PRE_section", "<a><PRE> x </PRE></a>", eXMLErrorNone, 0, 0, "<a><PRE> x </PRE></a>"},
        ParseCase{"PRE_opener_ignores_case", "<a><pre>x</PRE></a>", eXMLErrorNone, 0, 0, "<a><PRE>x</PRE></a>"},
        ParseCase{"PRE_closer_is_exact", "<a><pre>x</pre></a>", eXMLErrorUnmatchedClearTagEnd, 1, 9, "<null>"},
        ParseCase{"script_section", "<Script>a<b</Script>", eXMLErrorNone, 0, 0, "<Script>a<b</Script>"},
        ParseCase{"document_type", "<!DOCTYPE html><html/>", eXMLErrorNone, 0, 0, "<!DOCTYPE html><html/>"},
        ParseCase{"clear_section_inside_a_start_tag", "<a <!--x-->/>", eXMLErrorUnexpectedToken, 1, 8, "<null>"},
        // Texts.
        ParseCase{"whitespace_between_tags_is_no_text", "<a>\n  <b>  x  y  </b>\n</a>", eXMLErrorNone, 0, 0,
                  "<a><b>x  y</b></a>"},
        ParseCase{"quotes_and_equals_signs_are_text", "<a>\"x\" = 'y' > z</a>", eXMLErrorNone, 0, 0,
                  "<a>&quot;x&quot; = &apos;y&apos; &gt; z</a>"},
        ParseCase{"texts_between_children", "<a>1<b/>2<c/>3</a>", eXMLErrorNone, 0, 0, "<a>1<b/>2<c/>3</a>"},
        // Entities.
        ParseCase{"upper_case_entities", "<a>&LT;&Amp;&gt;&QUOT;&apos;</a>", eXMLErrorNone, 0, 0,
                  "<a>&lt;&amp;&gt;&quot;&apos;</a>"},
        ParseCase{"numeric_references", "<a v=\"&#65;&#x41;&#X61;&#321;\">&#66;</a>", eXMLErrorNone, 0, 0,
                  "<a v=\"AAaA\">B</a>"},
        ParseCase{"unknown_entity", "<a>&foo;</a>", eXMLErrorUnknownCharacterEntity, 1, 11, "<null>"},
        ParseCase{"ampersand_at_the_end", "<a>x&</a>", eXMLErrorUnknownCharacterEntity, 1, 8, "<null>"},
        ParseCase{"reference_without_semicolon", "<a>&#65</a>", eXMLErrorUnknownCharacterEntity, 1, 10, "<null>"},
        ParseCase{"reference_with_a_bad_digit", "<a>&#1a;</a>", eXMLErrorUnknownCharacterEntity, 1, 11, "<null>"},
        ParseCase{"hexadecimal_reference_with_a_bad_digit", "<a>&#xG;</a>", eXMLErrorUnknownCharacterEntity, 1, 11,
                  "<null>"},
        ParseCase{"bad_entity_in_an_attribute", "<a b=\"&x;\"/>", eXMLErrorUnknownCharacterEntity, 1, 11, "<null>"},
        ParseCase{"bad_entity_before_a_comment", "<a>x & y<!--c--></a>", eXMLErrorUnknownCharacterEntity, 1, 13,
                  "<null>"},
        // A lead byte takes along continuation bytes only, never an ASCII byte.
        ParseCase{"a_lead_byte_never_carries_an_ampersand", "<a>x&amp;y&#x41;\xC3&amp;</a>", eXMLErrorNone, 0, 0,
                  "<a>x&amp;yA&#195;&amp;</a>"},
        // Lines, columns and multi-byte characters.
        ParseCase{"error_on_the_third_line", "<a>\n<b>\n&bad;</b></a>", eXMLErrorUnknownCharacterEntity, 3, 8,
                  "<null>"},
        ParseCase{"a_two_byte_character_is_one_column", "<\xC3\xA9 b=>", eXMLErrorUnexpectedToken, 1, 7, "<null>"},
        ParseCase{"text_ends_inside_a_character", "<a>x\xE2", eXMLWarningUnmatchedEndTag, 1, 6, "<a/>"},
        ParseCase{"value_ends_inside_a_character", "<a b=\"\xF0", eXMLWarningUnmatchedEndTag, 1, 8,
                  "<a b=\"&quot;&#240;\"/>"},
        ParseCase{"a_stray_lead_byte_leaves_the_markup_after_it", "<a>\xC3<b/>\xE2\x82</a>", eXMLErrorNone, 0, 0,
                  "<a>&#195;<b/>&#226;&#130;</a>"},
        ParseCase{"a_stray_lead_byte_counts_one_column", "<a>\xE2\n\xF0x&bad;</a>", eXMLErrorUnknownCharacterEntity, 2,
                  10, "<null>"}),
    [](testing::TestParamInfo<ParseCase> const& info) { return std::string(info.param.what); });

// A null text is an error that sets the position to 0, unlike the empty text in the table, which
// succeeds and leaves line and column as the caller had them.
TEST(XMLDocumentParse, NoTextAtAllIsError11WithoutPosition) {
  XMLResults results{eXMLErrorNone, 5, 5};
  EXPECT_TRUE(XMLNode::parseString(nullptr, nullptr, &results).isEmpty());
  EXPECT_EQ(results.error, eXMLErrorNoElements);
  EXPECT_EQ(results.nLine, 0);
  EXPECT_EQ(results.nColumn, 0);
  EXPECT_TRUE(XMLNode::parseString(nullptr).isEmpty()) << "results are optional";
}

// Where the document element is found depends on the input: below a declaration it is a child of
// the returned node, without one it is the returned node. A caller that accepts both has to look
// at the returned node's name first.
TEST(XMLDocumentParse, DocumentElementIsFoundByNameOnlyBelowADeclaration) {
  XMLNode withDeclaration =
      XMLNode::parseString("<?xml version=\"1.0\" encoding=\"utf-8\"?><Config><Size>42</Size></Config>");
  EXPECT_STREQ(withDeclaration.getName(), "xml");
  EXPECT_EQ(withDeclaration.isDeclaration(), 1);
  EXPECT_STREQ(withDeclaration.getAttribute("version"), "1.0");
  EXPECT_STREQ(withDeclaration.getAttribute("ENCODING"), "utf-8");
  EXPECT_STREQ(withDeclaration.getChildNode("config").getChildNode("Size").getText(0), "42");

  XMLNode bare = XMLNode::parseString("<Config><Size>42</Size></Config>");
  EXPECT_STREQ(bare.getName(), "Config");
  EXPECT_TRUE(bare.getChildNode("Config").isEmpty());
}

TEST(XMLDocumentParse, TwoTopLevelElementsAreHeldByAnUnnamedNode) {
  XMLNode top = XMLNode::parseString("<a/><b/>");
  EXPECT_EQ(top.getName(), nullptr);
  EXPECT_EQ(top.nChildNode(), 2);
  EXPECT_STREQ(top.getChildNode(1).getName(), "b");
}

TEST(XMLDocumentParse, CommentBeforeTheElementIsAClearSection) {
  XMLNode top = XMLNode::parseString("<!-- note --><a/>");
  ASSERT_EQ(top.nClear(), 1);
  EXPECT_STREQ(top.getClear(0).lpszValue, " note ");
  EXPECT_STREQ(top.getClear(0).lpszOpenTag, "<!--");
  EXPECT_STREQ(top.getClear(0).lpszCloseTag, "-->");
  EXPECT_STREQ(top.getChildNode(0).getName(), "a");
  // Index 1 is one past the last section. Comparing addresses proves that the shared empty entry
  // comes back and not a blank copy.
  EXPECT_EQ(&top.getClear(1), &XMLNode::emptyXMLClear);
}

// The temporary node lives until the end of the full expression, which keeps the text valid while
// it is compared. Storing the pointer and reading it in a later statement would lose that.
TEST(XMLDocumentParse, EntitiesDecodeInTextsBeforeTagsAndClearSectionsAlike) {
  EXPECT_STREQ(XMLNode::parseString("<a>x &amp; y<b/></a>").getText(0), "x & y");
  EXPECT_STREQ(XMLNode::parseString("<a>x &amp; y <!--c--></a>").getText(0), "x & y")
      << "decoded, less its trailing whitespace";
}

// The number is cut to its low byte. 321 in the table becomes 321 - 256 = 65, the letter A; 256
// becomes 0, which ends the C string, so the y behind it cannot be seen through getText.
TEST(XMLDocumentParse, NumericReferenceGivesOneByteModulo256) {
  XMLNode node = XMLNode::parseString("<a>x&#256;y</a>");
  EXPECT_STREQ(node.getText(0), "x") << "256 gives a zero byte";
  EXPECT_STREQ(XMLNode::parseString("<a>&#233;</a>").getText(0), "\xE9") << "one byte, not a UTF-8 sequence";
}

// A null value has two causes, an absent attribute and one without an equals sign; isAttributeSet
// tells them apart.
TEST(XMLDocumentParse, AttributeWithoutEqualsHasNoValue) {
  XMLNode node = XMLNode::parseString("<a flag other=\"1\"/>");
  EXPECT_TRUE(node.isAttributeSet("FLAG"));
  EXPECT_EQ(node.getAttribute("flag"), nullptr);
  EXPECT_STREQ(node.getAttribute("other"), "1");
}

// The declaration xml holds pi, and pi holds t, so the search for "T" goes down through two
// declarations. It does not go on into an ordinary element: u is a child of t and counts as not
// found.
TEST(XMLDocumentParse, NamedTagIsSearchedThroughDeclarations) {
  char const* text = "<?xml v=\"1\"?><?pi x=\"1\"?><t><u/></t>";
  EXPECT_STREQ(XMLNode::parseString(text, "T").getName(), "t");
  EXPECT_STREQ(XMLNode::parseString("<a/>", "A").getName(), "a");
  XMLResults results{eXMLErrorNone, 9, 9};
  EXPECT_TRUE(XMLNode::parseString(text, "u", &results).isEmpty()) << "only children are searched, not deeper";
  EXPECT_EQ(results.error, eXMLErrorFirstTagNotFound);
  EXPECT_EQ(results.nLine, 0);
  EXPECT_EQ(results.nColumn, 0);
  EXPECT_STREQ(XMLNode::parseString(text, "").getName(), "xml") << "an empty tag picks nothing";
}

// Both a and c are open when the text ends. The handle is not empty, so the caller has to read the
// error code to notice cut-off input.
TEST(XMLDocumentParse, WarningKeepsTheTreeReadSoFar) {
  XMLResults results{};
  XMLNode node = XMLNode::parseString("<a><b x=\"1\">t</b><c>", nullptr, &results);
  EXPECT_EQ(results.error, eXMLWarningUnmatchedEndTag);
  EXPECT_STREQ(node.getChildNode("b").getText(0), "t");
  EXPECT_FALSE(node.getChildNode("c").isEmpty());
}

TEST(XMLDocumentParse, ErrorMessagesFollowTheCodes) {
  EXPECT_STREQ(XMLNode::getError(eXMLErrorNone), "No error");
  EXPECT_STREQ(XMLNode::getError(eXMLWarningUnmatchedEndTag), "Warning: Unmatched end tag");
  EXPECT_STREQ(XMLNode::getError(eXMLErrorFirstTagNotFound), "Error: First Tag not found");
  EXPECT_STREQ(XMLNode::getError(eXMLErrorCharConversion),
               "Error: unable to convert between UNICODE and MultiByte chars");
  EXPECT_STREQ(XMLNode::getError(eXMLErrorBase64BufferTooSmall), "Error: Base64 decode output buffer is too small");
  // A number without a message gives a fixed text, not a null pointer. A new code numbered 22
  // would need a change here.
  EXPECT_STREQ(XMLNode::getError(static_cast<XMLError>(22)), "Unknown");
  EXPECT_STREQ(XMLNode::getError(static_cast<XMLError>(-1)), "Unknown");
}

// Parsing, writing and releasing each pass over 100000 nested elements. A step that called itself
// once per level would need as many stack frames and could overflow the stack.
TEST(XMLDocumentParse, DeepNestingNeedsNoRecursion) {
  constexpr int kDepth = 100000;
  std::string text;
  for (int i = 0; i < kDepth; ++i) {
    text += "<a>";
  }
  XMLResults results{};
  XMLNode node = XMLNode::parseString(text.c_str(), nullptr, &results);
  EXPECT_EQ(results.error, eXMLWarningUnmatchedEndTag);
  int size = 0;
  std::unique_ptr<char, decltype(&std::free)> written(node.createXMLString(0, &size), &std::free);
  // A level costs 7 characters and the innermost <a/> only 4, which makes 700000 - 3 = 699997.
  // With two levels, <a><a/></a> has 14 - 3 = 11.
  EXPECT_EQ(size, kDepth * 7 - 3) << "every <a> but the innermost gets </a>; the innermost is <a/>";
  node = XMLNode();  // the whole tree is released here
}

}  // namespace
