/*
 * Holds the expected colours in one table of field, key and default, which both tests walk. The
 * first compares a fresh property object with it, by value and by position; the second parses a
 * text with a single key and checks that every other field keeps its default.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "PluginProperty.h"

namespace {

// The member pointer lets one row name the same field in whichever record a test is reading.
struct ColourCase {
  unsigned _COLOR_PROPERTY::*field;
  const char* key;
  unsigned builtIn;
};

// The recorder edition's colour record in its order, with its keys and built-in values.
constexpr ColourCase kRecorderColours[] = {
    {&_COLOR_PROPERTY::PluginBkColor, "plugin-background", 0x6D3E00},
    {&_COLOR_PROPERTY::SubBkColor, "sub-background", 0x6D3E00},
    {&_COLOR_PROPERTY::SubBorderColor, "sub-border", 0x6D3E00},
    {&_COLOR_PROPERTY::SubBorderSelectColor, "sub-border-select", 0x2019D7},
    {&_COLOR_PROPERTY::BarBkColor, "bar-background", 0xFFFFFF},
    {&_COLOR_PROPERTY::BarTitleBkColor, "bar-title-background", 0xFFFFFF},
    {&_COLOR_PROPERTY::BarRecordBkColor, "bar-record-background", 0xFFFFFF},
    {&_COLOR_PROPERTY::BarCurTimeColor, "bar-cur-time", 0x1D26E7},
    {&_COLOR_PROPERTY::BarScaleTimeColor, "bar-scale-time", 0x808080},
    {&_COLOR_PROPERTY::BarMouseTimeColor, "bar-mouse-time", 0x1D26E7},
    {&_COLOR_PROPERTY::BarMidLineColor, "bar-midline", 0x808080},
    {&_COLOR_PROPERTY::BarScaleLineColor, "bar-scaleline", 0x4E4E4E},
    {&_COLOR_PROPERTY::BarScheduleRecordColor, "bar-schedule-record", 0xEC7D63},
    {&_COLOR_PROPERTY::BarManualRecordColor, "bar-manual-record", 0x05C7F7},
    {&_COLOR_PROPERTY::BarAlarmRecordColor, "bar-alarm-record", 0x7E47F8},
    {&_COLOR_PROPERTY::BarCommandRecordColor, "bar-command-record", 0x9BB851},
};

}  // namespace

TEST(RecorderColours, SixteenColoursInRecordOrderWithTheirDefaults) {
  // Fails the build when a colour is added to the record without a row here.
  static_assert(sizeof(_COLOR_PROPERTY) == std::size(kRecorderColours) * sizeof(unsigned));
  const CPluginProperty property;
  const _COLOR_PROPERTY& colours = *property.GetColorProperty();
  for (std::size_t i = 0; i < std::size(kRecorderColours); ++i) {
    const ColourCase& c = kRecorderColours[i];
    EXPECT_EQ(colours.*c.field, c.builtIn) << c.key;
    // Row i has to be the i-th unsigned of the record, which catches two fields swapped even when
    // their defaults are equal.
    EXPECT_EQ(&(colours.*c.field), reinterpret_cast<const unsigned*>(&colours) + i) << c.key;
  }
}

TEST(RecorderColours, EachKeySetsItsOwnColourOnly) {
  for (const ColourCase& set : kRecorderColours) {
    CPluginProperty property;
    // The text is in red, green, blue order but the value keeps red in the lowest byte, so 010203
    // is read as 0x030201. A new object for each key keeps earlier settings out.
    property.ParseColors((std::string(set.key) + ":010203").c_str());
    for (const ColourCase& c : kRecorderColours) {
      const unsigned expected = &c == &set ? 0x030201u : c.builtIn;
      EXPECT_EQ(property.GetColorProperty()->*c.field, expected) << set.key << " read for " << c.key;
    }
  }
}
