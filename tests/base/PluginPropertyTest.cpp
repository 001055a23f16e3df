/*
 * Checks how the plug-in's settings are taken from the parameters of its page tag: window type,
 * border, play mode and colours. Tag builds the arrays, Read passes them to a new CPluginProperty,
 * and BuiltIn supplies the colours of an untouched one. Comparing with BuiltIn instead of fixed
 * numbers keeps the tests independent of the default colours. Most colour tests call ParseColors
 * directly; one goes through the `colors` parameter.
 */
#include "PluginProperty.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// The browser's parallel name and value arrays of one tag.
class Tag {
 public:
  // Only the pointers are kept, so the strings must outlive the tag, as literals do. A value may
  // be null, for a parameter without one. The casts only fit the char** interface; writing through
  // these pointers would be undefined.
  Tag(std::initializer_list<std::pair<const char*, const char*>> parameters) {
    for (const auto& [name, value] : parameters) {
      m_names.push_back(const_cast<char*>(name));
      m_values.push_back(const_cast<char*>(value));
    }
  }
  short argc() const { return static_cast<short>(m_names.size()); }
  char** argn() { return m_names.data(); }
  char** argv() { return m_values.data(); }

 private:
  std::vector<char*> m_names;
  std::vector<char*> m_values;
};

CPluginProperty Read(Tag tag) {
  CPluginProperty property;
  property.SetPluginProperty(tag.argc(), tag.argn(), tag.argv());
  return property;
}

// Built on first use and not parsed into afterwards, so the reference stays valid and keeps
// showing the defaults.
const _COLOR_PROPERTY& BuiltIn() {
  static const CPluginProperty property;
  return *property.GetColorProperty();
}

}  // namespace

TEST(PluginPropertyTag, NoParametersGiveTheDefaults) {
  CPluginProperty property = Read(Tag{});
  EXPECT_EQ(property.GetWndTypeProperty(), 1u);
  EXPECT_EQ(property.GetNeedBorderProperty(), 1u);
  EXPECT_EQ(property.GetPlayModeProperty(), 0u);
  EXPECT_EQ(property.GetColorProperty()->SubBkColor, BuiltIn().SubBkColor);
}

// A missing, null or "undefined" value gives the default 1, but text without digits gives 0.
// Leading spaces are skipped and reading stops at the first non-digit, so "  4x" is 4. Numbers too
// large stop at 0x7FFFFFFF, and -2 becomes 0xFFFFFFFE as unsigned. Parameter names are
// case-sensitive.
TEST(PluginPropertyTag, WindowTypeValues) {
  struct Case {
    const char* name;
    const char* value;
    unsigned expected;
  };
  const Case cases[] = {
      {"wndtype", "3", 3},
      {"wndtype", "undefined", 1},
      {"wndtype", nullptr, 1},
      {"wndtype", "abc", 0},
      {"wndtype", "  4x", 4},
      {"WndType", "3", 1},
      {"wndtype", "99999999999", 0x7FFFFFFFu},
      {"wndtype", "-2", 0xFFFFFFFEu},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Read(Tag{{c.name, c.value}}).GetWndTypeProperty(), c.expected)
        << c.name << "=" << (c.value ? c.value : "(none)");
  }
}

// A later duplicate does not override: the result is 2, not 3.
TEST(PluginPropertyTag, FirstParameterOfANameCounts) {
  EXPECT_EQ(Read(Tag{{"wndtype", "2"}, {"wndtype", "3"}}).GetWndTypeProperty(), 2u);
}

// An unknown or differently cased name gives 0, the same as no parameter.
TEST(PluginPropertyTag, PlayModeNamesAreExact) {
  EXPECT_EQ(Read(Tag{{"playmode", "fisheye"}}).GetPlayModeProperty(), 7u);
  EXPECT_EQ(Read(Tag{{"playmode", "fielddetect"}}).GetPlayModeProperty(), 9u);
  EXPECT_EQ(Read(Tag{{"playmode", "Fisheye"}}).GetPlayModeProperty(), 0u);
  EXPECT_EQ(Read(Tag{{"playmode", "zoom"}}).GetPlayModeProperty(), 0u);
}

TEST(PluginPropertyTag, ColorsParameterSetsTheColours) {
  CPluginProperty property = Read(Tag{{"needborder", "0"}, {"colors", "sub-background:ff0000"}});
  EXPECT_EQ(property.GetNeedBorderProperty(), 0u);
  EXPECT_EQ(property.GetColorProperty()->SubBkColor, 0x0000FFu);
  EXPECT_EQ(property.GetColorProperty()->PluginBkColor, BuiltIn().PluginBkColor);
}

// The text is red, green, blue, but red is stored in the low byte, so 123456 becomes 0x563412. Six
// characters are used and the rest ignored. Each pair is read as a hex number up to its first bad
// character: "1z" is 1 and " 1" is 1, while "zz" or "gg" has no digit and rejects the whole
// colour, as does a value that is too short.
TEST(PluginPropertyColors, ValueTable) {
  struct Case {
    const char* text;
    unsigned expected;  // SubBkColor; 0 stands for the built-in value
  };
  const Case cases[] = {
      {"sub-background:ff0000", 0x0000FF},
      {"sub-background:123456;plugin-background:00ff00", 0x563412},
      {"sub-background:abcdefab", 0xEFCDAB},
      {"sub-background:1z2z3z", 0x030201},
      {"sub-background:fff;", 0},
      {"sub-background:", 0},
      {"sub-background", 0},
      {"sub-background=ff0000", 0},
      {"sub-background:zz0000", 0},
      {"sub-background:00gg00", 0},
      {"sub-background:0000 1", 0x010000},
      {"SUB-BACKGROUND:ff0000", 0},
      {"", 0},
  };
  for (const Case& c : cases) {
    CPluginProperty property;
    property.ParseColors(c.text);
    // Because 0 marks the built-in colour, a row in this table cannot expect black.
    unsigned expected = c.expected == 0 ? BuiltIn().SubBkColor : c.expected;
    EXPECT_EQ(property.GetColorProperty()->SubBkColor, expected) << c.text;
  }
}

// The search for "sub-border" first hits the start of "sub-border-select", where no colon follows,
// and gives up there. The real "sub-border:000000" later in the text is therefore not used.
TEST(PluginPropertyColors, OnlyTheFirstOccurrenceOfAKeyIsTried) {
  CPluginProperty property;
  property.ParseColors("sub-border-select:ffffff;sub-border:000000");
  EXPECT_EQ(property.GetColorProperty()->SubBorderSelectColor, 0xFFFFFFu);
  EXPECT_EQ(property.GetColorProperty()->SubBorderColor, BuiltIn().SubBorderColor);
}

// Parsing a second text puts the plug-in background back to its default, since that text does not
// name it. Null is no parse at all: the sub-background from the call before stays.
TEST(PluginPropertyColors, EveryParseStartsFromTheBuiltInColours) {
  CPluginProperty property;
  property.ParseColors("plugin-background:010203");
  EXPECT_EQ(property.GetColorProperty()->PluginBkColor, 0x030201u);
  property.ParseColors("sub-background:010203");
  EXPECT_EQ(property.GetColorProperty()->PluginBkColor, BuiltIn().PluginBkColor);
  property.ParseColors(nullptr);
  EXPECT_EQ(property.GetColorProperty()->SubBkColor, 0x030201u);
}

// The camera edition's seventeen colours are its own test (tests/editions/camera/CameraColorsTest.cpp).
#if !defined(LB_EDITION_Camera)
TEST(PluginPropertyColors, EditionTableHasSixteenColours) { EXPECT_EQ(sizeof(_COLOR_PROPERTY), 16 * sizeof(unsigned)); }
#endif
