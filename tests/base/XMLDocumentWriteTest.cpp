/*
 * Checks the text that createXMLString writes, first against exact bytes and then by round trips.
 * One table builds or parses a node per case and compares its compact form; two single tests cover
 * the indented form and the normalising of a loosely written document. The second table parses an
 * input, writes it, parses the result and writes again, and demands the same text both times.
 * treeOf gives a second view of each tree there, because different trees can write the same text.
 */
#include "XMLDocument.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>

namespace {

std::string textOf(XMLNode const& node, int format = 0) {
  // Starts at -1 so that a call that leaves size unwritten fails: as a size_t it is a huge number
  // that matches no length here.
  int size = -1;
  std::unique_ptr<char, decltype(&std::free)> text(node.createXMLString(format, &size), &std::free);
  EXPECT_EQ(static_cast<size_t>(size), text ? std::strlen(text.get()) : 0) << "size is the length of the text";
  return text ? std::string(text.get()) : "<null>";
}

// The document shape the plug-in writes: a declaration named xml holding the element.
XMLNode settingsDocument() {
  XMLNode document = XMLNode::createXMLTopNode("xml", 1);
  document.addAttribute("version", "1.0");
  document.addAttribute("encoding", "utf-8");
  // addChild returns the new child, so the chain nests Protocol in LocalConfigInfo and puts the
  // text in Protocol.
  document.addChild("LocalConfigInfo").addChild("Protocol").addText("1");
  return document;
}

TEST(XMLDocumentWrite, BuiltDocumentIsTheDeclarationThenTheElements) {
  EXPECT_EQ(textOf(settingsDocument()),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><LocalConfigInfo><Protocol>1</Protocol></LocalConfigInfo>");
}

// build is a plain function pointer, so a lambda used for it must not capture. The tree is made
// inside the running test, not while the table is set up.
struct WriteCase {
  char const* what;
  XMLNode (*build)();
  char const* text;
};

void PrintTo(WriteCase const& c, std::ostream* out) { *out << c.what; }

class WriteTable : public testing::TestWithParam<WriteCase> {};

TEST_P(WriteTable, WritesExactBytes) { EXPECT_EQ(textOf(GetParam().build()), GetParam().text); }

XMLNode elementWith(void (*fill)(XMLNode&)) {
  XMLNode node = XMLNode::createXMLTopNode("e");
  fill(node);
  return node;
}

// Names go out unchanged, while & < > " and ' in values and texts become entities. A byte that
// belongs to no well-formed UTF-8 sequence becomes a decimal reference: the cut-off \xE2\x82 gives
// &#226;&#130;. Without that, a stray lead byte could take the next character along and hide a
// quote or bracket from the escaping, which the two stray lead byte cases check.
INSTANTIATE_TEST_SUITE_P(
    XMLDocumentWrite, WriteTable,
    testing::Values(
        WriteCase{"empty_element", [] { return elementWith([](XMLNode&) {}); }, "<e/>"},
        WriteCase{"bare_attribute", [] { return elementWith([](XMLNode& n) { n.addAttribute("flag", nullptr); }); },
                  "<e flag/>"},
        WriteCase{"empty_value", [] { return elementWith([](XMLNode& n) { n.addAttribute("k", ""); }); },
                  "<e k=\"\"/>"},
        WriteCase{"attribute_with_empty_name_is_left_out",
                  [] {
                    // An empty name would put an equals sign without a name into the tag, which
                    // the parser refuses, so the writer skips the attribute and keeps the next
                    // one.
                    return elementWith([](XMLNode& n) {
                      n.addAttribute("", "x");
                      n.addAttribute("k", "v");
                    });
                  },
                  "<e k=\"v\"/>"},
        WriteCase{"empty_text_still_gives_both_tags", [] { return elementWith([](XMLNode& n) { n.addText(""); }); },
                  "<e></e>"},
        WriteCase{"special_characters_become_entities",
                  [] {
                    return elementWith([](XMLNode& n) {
                      n.addAttribute("a", "&<>\"'");
                      n.addText("'\"><&");
                    });
                  },
                  "<e a=\"&amp;&lt;&gt;&quot;&apos;\">&apos;&quot;&gt;&lt;&amp;</e>"},
        WriteCase{"names_are_written_as_they_are",
                  [] {
                    // Keeping names free of markup characters is up to whoever builds the tree;
                    // the parser could not read this result back.
                    XMLNode node = XMLNode::createXMLTopNode("a&<'");
                    node.addAttribute("b\"&", nullptr);
                    return node;
                  },
                  "<a&<' b\"&/>"},
        WriteCase{"multi_byte_characters_pass_whole_and_a_cut_one_becomes_references",
                  [] { return elementWith([](XMLNode& n) { n.addText("\xC3\xA9<\xE2\x82\xAC&\xE2\x82"); }); },
                  "<e>\xC3\xA9&lt;\xE2\x82\xAC&amp;&#226;&#130;</e>"},
        // Each byte that starts no well-formed sequence: lone continuation bytes, bytes that never
        // lead, an overlong form, a surrogate and a sequence beyond U+10FFFF; around them the
        // smallest and largest sequences of the lead bytes with narrowed ranges.
        WriteCase{
            "bytes_that_start_no_valid_sequence_become_references",
            [] {
              // The bars keep the groups apart. After E0 the second byte must be at least A0, so
              // E0 9F BF becomes &#224;&#159;&#191;; ED A0 80 would be U+D800 and F4 90 80 80
              // would be U+110000. The last four sequences, U+0800, U+D7FF, U+10000 and U+10FFFF,
              // lie just inside the limits and pass unchanged.
              return elementWith([](XMLNode& n) {
                n.addText(
                    "\x80\xBF\xC0\xC1\xF5\xFF|\xC0\x80|\xE0\x9F\xBF|\xED\xA0\x80|\xF0\x8F\xBF\xBF|\xF4\x90\x80\x80|"
                    "\xE0\xA0\x80\xED\x9F\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF");
              });
            },
            "<e>&#128;&#191;&#192;&#193;&#245;&#255;|&#192;&#128;|&#224;&#159;&#191;|&#237;&#160;&#128;|"
            "&#240;&#143;&#191;&#191;|&#244;&#144;&#128;&#128;|"
            "\xE0\xA0\x80\xED\x9F\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF</e>"},
        WriteCase{"a_stray_lead_byte_leaves_the_next_special_character_escaped",
                  [] { return elementWith([](XMLNode& n) { n.addText("\xC3<\xE0\"x"); }); },
                  "<e>&#195;&lt;&#224;&quot;x</e>"},
        WriteCase{"an_attribute_value_after_a_stray_lead_byte_stays_quoted",
                  [] { return elementWith([](XMLNode& n) { n.addAttribute("k", "\xE0\"/><x"); }); },
                  "<e k=\"&#224;&quot;/&gt;&lt;x\"/>"},
        WriteCase{"whitespace_at_both_ends_of_a_text_becomes_references",
                  [] {
                    // The parser trims plain whitespace at both ends of a text, so the writer
                    // turns it into references there. The two spaces between x and y stay plain,
                    // and a text of nothing but spaces becomes references throughout.
                    return elementWith([](XMLNode& n) {
                      n.addText(" \t x  y \r\n");
                      n.addChild("c");
                      n.addText("  ");
                    });
                  },
                  "<e>&#32;&#9;&#32;x  y&#32;&#13;&#10;<c/>&#32;&#32;</e>"},
        WriteCase{"an_attribute_value_keeps_its_whitespace_between_quotes",
                  [] { return elementWith([](XMLNode& n) { n.addAttribute("k", " v\t"); }); }, "<e k=\" v\t\"/>"},
        WriteCase{"contents_in_the_order_they_were_added",
                  [] {
                    // An attribute is written in the start tag however late it is added. The x
                    // goes to c, since addChild returns the child.
                    return elementWith([](XMLNode& n) {
                      n.addText("1");
                      n.addChild("c").addAttribute("x", "2");
                      n.addAttribute("late", "3");
                      n.addText("4");
                    });
                  },
                  "<e late=\"3\">1<c x=\"2\"/>4</e>"},
        WriteCase{"declaration_has_no_end_tag",
                  [] {
                    XMLNode node = XMLNode::createXMLTopNode("pi", 1);
                    node.addChild("inner");
                    node.addText("t");
                    return node;
                  },
                  "<?pi?><inner/>t"},
        WriteCase{"clear_sections_are_written_verbatim",
                  [] { return XMLNode::parseString("<a><![CDATA[<&>]]><!--&amp;--></a>"); },
                  "<a><![CDATA[<&>]]><!--&amp;--></a>"},
        WriteCase{"unnamed_node_writes_only_its_contents", [] { return XMLNode::parseString("<a/>x<b/>"); },
                  "<a/>x<b/>"},
        WriteCase{"unnamed_empty_node_is_an_empty_text", [] { return XMLNode::parseString(""); }, ""},
        WriteCase{"null_handle_gives_no_text", [] { return XMLNode(); }, "<null>"}),
    [](testing::TestParamInfo<WriteCase> const& info) { return std::string(info.param.what); });

// Texts, children and clear sections each get a line of their own. The declaration adds no depth:
// Root, though its child, starts without a tab, and x inside Inner has two.
TEST(XMLDocumentWrite, IndentedFormUsesTabsByDepth) {
  XMLNode node =
      XMLNode::parseString("<?xml version=\"1.0\"?><Root a=\"1\">t<Empty/><Inner>x<Leaf/></Inner><!--c--></Root>");
  EXPECT_EQ(textOf(node, 1),
            "<?xml version=\"1.0\"?>\n"
            "<Root a=\"1\">\n"
            "\tt\n"
            "\t<Empty/>\n"
            "\t<Inner>\n"
            "\t\tx\n"
            "\t\t<Leaf/>\n"
            "\t</Inner>\n"
            "\t<!--c-->\n"
            "</Root>\n");
}

TEST(XMLDocumentWrite, ParsedTextComesBackNormalised) {
  // Varies what the parser accepts: single quotes, a value without quotes, spaces around an equals
  // sign, and references for plain characters, where &#x30; is the digit 0. Trimming affects the
  // ends of Label's text but not its two inner spaces, nor the spaces in the CDATA section.
  char const* text =
      "<?xml version='1.0' encoding=utf-8 ?>\n"
      "<Region id = \"7\" name='A &amp; B'>\n"
      "  <Point x=\"0.25\" y=\"&#x30;.5\"/>\n"
      "  <Label>  &lt;north&gt;  &#65;rea </Label>\n"
      "  <![CDATA[ raw <data> ]]>\n"
      "</Region>\n";
  std::string normalised =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?><Region id=\"7\" name=\"A &amp; B\"><Point x=\"0.25\" y=\"0.5\"/>"
      "<Label>&lt;north&gt;  Area</Label><![CDATA[ raw <data> ]]></Region>";
  XMLNode parsed = XMLNode::parseString(text);
  EXPECT_EQ(textOf(parsed), normalised);
  XMLResults results{};
  EXPECT_EQ(textOf(XMLNode::parseString(normalised.c_str(), nullptr, &results)), normalised);
  EXPECT_EQ(results.error, eXMLErrorNone);
  EXPECT_EQ(textOf(XMLNode::parseString(textOf(parsed, 1).c_str())), normalised)
      << "the indented form parses back to the same tree";
}

// The tree by kind, children last, so that two trees that write alike still differ here: a
// declaration's name after "?", an unnamed node as "-", texts, values and clear sections
// in quotes with every byte outside printable ASCII as \xNN. Appended piece by piece:
// g++ -O3 takes "literal" + std::string for an overlapping copy.
void appendQuoted(std::string& out, char const* text) {
  out += '"';
  for (char const* p = text; *p; ++p) {
    // char may be signed. Without the cast a byte such as E9 would reach %02X as a negative int
    // and print more than two digits.
    auto byte = static_cast<unsigned char>(*p);
    if (byte >= 0x20 && byte < 0x7F) {
      out += *p;
    } else {
      // Room for the backslash, the x, two digits and the terminator.
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", byte);
      out += hex;
    }
  }
  out += '"';
}

// Groups the contents by kind, so the order between texts and children is lost here and has to be
// checked through textOf. An attribute without value has no equals sign, which keeps it apart from
// one with an empty value. Calls itself once per level, so it suits only shallow trees.
std::string treeOf(XMLNode const& node) {
  std::string out = node.isDeclaration() ? "?" : "";
  out += node.getName() ? node.getName() : "-";
  out += "{";
  for (int i = 0; i < node.nAttribute(); ++i) {
    XMLAttribute const& attribute = node.getAttribute(i);
    out += " @";
    out += attribute.lpszName;
    if (attribute.lpszValue) {
      out += '=';
      appendQuoted(out, attribute.lpszValue);
    }
  }
  for (int i = 0; i < node.nText(); ++i) {
    out += ' ';
    appendQuoted(out, node.getText(i));
  }
  for (int i = 0; i < node.nClear(); ++i) {
    XMLClear const& section = node.getClear(i);
    out += ' ';
    out += section.lpszOpenTag;
    appendQuoted(out, section.lpszValue);
    out += section.lpszCloseTag;
  }
  for (int i = 0; i < node.nChildNode(); ++i) {
    out += ' ';
    out += treeOf(node.getChildNode(i));
  }
  return out + " }";
}

struct RoundTripCase {
  char const* what;
  char const* input;
  // Writing can join what the tree keeps apart. <?b?>x</b>y<c/> parses to an unnamed node holding
  // b with "x", then "y" and c. Written without </b> it is <?b?>xy<c/>, which parses to b holding
  // "xy" and c. That other tree goes into writtenTree, yet its text is the same again.
  char const* text;  // written from the parsed tree, and again from that text parsed
  char const* tree;
  // The tree the written text parses to, where it differs: a declaration, written
  // without end tag, takes in what follows it.
  char const* writtenTree = nullptr;
};

void PrintTo(RoundTripCase const& c, std::ostream* out) { *out << c.what; }

class RoundTripTable : public testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundTripTable, WrittenTextIsAFixpoint) {
  RoundTripCase const& c = GetParam();
  // The result code of the input is not checked, because an input may give a warning, as
  // <a/>tail</c> does. The written text must parse without one.
  XMLNode parsed = XMLNode::parseString(c.input);
  EXPECT_EQ(treeOf(parsed), c.tree);
  std::string written = textOf(parsed);
  EXPECT_EQ(written, c.text);
  XMLResults results{};
  XMLNode again = XMLNode::parseString(written.c_str(), nullptr, &results);
  EXPECT_EQ(results.error, eXMLErrorNone) << XMLNode::getError(results.error);
  EXPECT_EQ(treeOf(again), c.writtenTree ? c.writtenTree : c.tree);
  EXPECT_EQ(textOf(again), written);
  EXPECT_EQ(textOf(XMLNode::parseString(textOf(parsed, 1).c_str())), written) << "from the indented text";
}

// A declaration inside an element of its own name does get an end tag, as the first </b> closes
// the nearest open b: in <b><?b?>x</b></b> the first ends the declaration, the second the element.
// With two such declarations in B, three tags follow, spelled like the element. Where two texts
// join, whitespace that was at an end lies inside, so &#32;x&#32; and y&#10; become &#32;x y&#10;.
// The references &#0; and &#256; both give a zero byte, hence an empty text that adds nothing to
// the tree.
INSTANTIATE_TEST_SUITE_P(
    XMLDocumentWrite, RoundTripTable,
    testing::Values(
        RoundTripCase{"processing_instruction_without_attributes", "<?pi?><r/>", "<?pi?><r/>", "?pi{ r{ } }"},
        RoundTripCase{"declaration_without_attributes_after_an_element", "<a/><?xml?>", "<a/><?xml?>",
                      "-{ a{ } ?xml{ } }"},
        RoundTripCase{"text_before_a_comment", "<a>x &amp; y <!--c--></a>", "<a>x &amp; y<!--c--></a>",
                      "a{ \"x & y\" <!--\"c\"--> }"},
        RoundTripCase{"text_before_a_clear_section", "<a>1 &lt; 2<![CDATA[<raw>]]></a>",
                      "<a>1 &lt; 2<![CDATA[<raw>]]></a>", "a{ \"1 < 2\" <![CDATA[\"<raw>\"]]> }"},
        RoundTripCase{"reference_of_128_or_more_before_markup", "<a>caf&#233;<b>kept</b></a>",
                      "<a>caf&#233;<b>kept</b></a>", "a{ \"caf\\xE9\" b{ \"kept\" } }"},
        RoundTripCase{"references_that_form_a_character_and_a_stray_lead_byte",
                      "<a v=\"&#xFF;\">&#195;&#169;\xC3<b/></a>", "<a v=\"&#255;\">\xC3\xA9&#195;<b/></a>",
                      "a{ @v=\"\\xFF\" \"\\xC3\\xA9\\xC3\" b{ } }"},
        RoundTripCase{"references_of_whitespace_at_both_ends", "<a>&#32;x &#10;<b/>&#9;&#13;</a>",
                      "<a>&#32;x&#32;&#10;<b/>&#9;&#13;</a>", "a{ \" x \\x0A\" \"\\x09\\x0D\" b{ } }"},
        RoundTripCase{"declaration_ends_with_a_text", "<?pi?>x</pi>", "<?pi?>x", "?pi{ \"x\" }"},
        RoundTripCase{"texts_on_both_sides_of_a_declaration_end", "<?b?>x</b>y<c/>", "<?b?>xy<c/>",
                      "-{ \"y\" ?b{ \"x\" } c{ } }", "?b{ \"xy\" c{ } }"},
        RoundTripCase{"whitespace_where_texts_on_both_sides_of_a_declaration_end_meet",
                      "<?b?>&#32;x&#32;</b>y&#10;<c/>", "<?b?>&#32;x y&#10;<c/>", "-{ \"y\\x0A\" ?b{ \" x \" } c{ } }",
                      "?b{ \" x y\\x0A\" c{ } }"},
        RoundTripCase{"element_holding_a_declaration_of_its_own_name", "<a><b><?b?>x</b></b>y</a>",
                      "<a><b><?b?>x</b></b>y</a>", "a{ \"y\" b{ ?b{ \"x\" } } }"},
        RoundTripCase{"two_declarations_of_the_name_in_another_case", "<a><B><?b?><?b?>x</b></b></B>y</a>",
                      "<a><B><?b?><?b?>x</B></B></B>y</a>", "a{ \"y\" B{ ?b{ ?b{ \"x\" } } } }"},
        RoundTripCase{"text_before_an_end_tag_at_the_top_level", "<a/>tail</c>", "<a/>", "a{ }"},
        RoundTripCase{"empty_text", "<a>&#0;</a><b>x<c/>&#256;</b>", "<a/><b>x<c/></b>", "-{ a{ } b{ \"x\" c{ } } }"}),
    [](testing::TestParamInfo<RoundTripCase> const& info) { return std::string(info.param.what); });

}  // namespace
