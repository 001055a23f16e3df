#include "XMLDocument.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <ostream>
#include <string>

namespace {

std::string textOf(XMLNode const& node, int format = 0) {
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
  document.addChild("LocalConfigInfo").addChild("Protocol").addText("1");
  return document;
}

TEST(XMLDocumentWrite, BuiltDocumentIsTheDeclarationThenTheElements) {
  EXPECT_EQ(textOf(settingsDocument()),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><LocalConfigInfo><Protocol>1</Protocol></LocalConfigInfo>");
}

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
                    XMLNode node = XMLNode::createXMLTopNode("a&<'");
                    node.addAttribute("b\"&", nullptr);
                    return node;
                  },
                  "<a&<' b\"&/>"},
        WriteCase{"multi_byte_characters_pass_whole",
                  [] { return elementWith([](XMLNode& n) { n.addText("\xC3\xA9<\xE2\x82\xAC&\xE2\x82"); }); },
                  "<e>\xC3\xA9&lt;\xE2\x82\xAC&amp;\xE2\x82</e>"},
        WriteCase{"a_stray_lead_byte_leaves_the_next_special_character_escaped",
                  [] { return elementWith([](XMLNode& n) { n.addText("\xC3<\xE0\"x"); }); },
                  "<e>\xC3&lt;\xE0&quot;x</e>"},
        WriteCase{"an_attribute_value_after_a_stray_lead_byte_stays_quoted",
                  [] { return elementWith([](XMLNode& n) { n.addAttribute("k", "\xE0\"/><x"); }); },
                  "<e k=\"\xE0&quot;/&gt;&lt;x\"/>"},
        WriteCase{"contents_in_the_order_they_were_added",
                  [] {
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

}  // namespace
