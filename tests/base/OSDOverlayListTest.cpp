#include "OSDOverlayList.h"

#include <gtest/gtest.h>

#include <string>

#include "PluginError.h"
#include "base/OSDFixtures.h"

// The text-overlay model: placement on the 16-unit grid, the time strings, and the `OSD` text read
// and written.

namespace {

using namespace osd_fixtures;

std::string Written(COSDOverlayList& list) { return list.GetOSDOverlayInfo(); }

TEST(OSDPlacementTest, SnapsAlignsAndKeepsTheBoxInsideWhenChecked) {
  struct Case {
    const char* name;
    ALIGN_TYPE align;
    bool check;
    const char* text;
    _OverlayPos pos;
    _OverlayPos expected;
    int result;
  };
  // Every case starts at (32, 48) on 704 × 576.
  const std::string longText(50, 'x');
  const Case cases[] = {
      {"snaps toward zero", ALIGN_CUSTOM, false, "Gate", {-20, 37}, {-16, 32}, 0},
      {"a small negative snaps to 0", ALIGN_CUSTOM, false, "Gate", {-5, -5}, {0, 0}, 0},
      {"unchecked past the base", ALIGN_CUSTOM, false, "Gate", {700, 600}, {688, 592}, 0},
      {"both fit", ALIGN_CUSTOM, true, "Gate", {100, 100}, {96, 96}, 0},
      {"the last x that fits", ALIGN_CUSTOM, true, "Gate", {703, 100}, {688, 96}, 0},
      {"x at the base width: only y", ALIGN_CUSTOM, true, "Gate", {704, 100}, {32, 96}, 0},
      {"-15 fits, -16 not", ALIGN_CUSTOM, true, "Gate", {-15, -16}, {0, 48}, 0},
      {"the box bottom on the base height fits", ALIGN_CUSTOM, true, "Gate", {100, 544}, {96, 544}, 0},
      {"the box bottom past it: only x", ALIGN_CUSTOM, true, "Gate", {100, 560}, {96, 48}, 0},
      {"neither fits", ALIGN_CUSTOM, true, "Gate", {800, 600}, {32, 48}, -1},
      {"left: x is 0", ALIGN_LEFT, true, "Gate", {300, 100}, {0, 96}, 0},
      {"left with y past the base", ALIGN_LEFT, true, "Gate", {300, 600}, {0, 48}, 0},
      {"right: the box ends at the right edge", ALIGN_RIGHT, true, "Gate", {5, 100}, {640, 96}, 0},
      {"right with a text too long for the base", ALIGN_RIGHT, false, longText.c_str(), {5, 100}, {0, 96}, 0},
      {"another alignment changes nothing", static_cast<ALIGN_TYPE>(3), true, "Gate", {300, 100}, {32, 48}, 0},
  };
  for (Case const& c : cases) {
    COSDOverlay overlay;
    overlay.SetOSDText(c.text);
    overlay.SetOSDPos({32, 48}, false);
    overlay.SetAlignType(c.align);
    EXPECT_EQ(overlay.SetOSDPos(c.pos, c.check), c.result) << c.name;
    EXPECT_EQ(overlay.GetOSDPos(), c.expected) << c.name;
  }
}

TEST(OSDOverlayTest, TheTextBoxIsSixteenUnitsABytePickedFromItsLeftEdgeButNotItsTopEdge) {
  COSDOverlay overlay;
  overlay.SetOSDText("Gate");
  overlay.SetOSDPos({32, 48}, false);
  EXPECT_EQ(overlay.GetOSDRect(), (_OverlayRect{32, 48, 64, 32}));
  EXPECT_TRUE(overlay.IsInOSDRect(32, 49)) << "left edge";
  EXPECT_FALSE(overlay.IsInOSDRect(40, 48)) << "top edge";
  EXPECT_FALSE(overlay.IsInOSDRect(96, 60)) << "right edge";
  EXPECT_FALSE(overlay.IsInOSDRect(40, 80)) << "bottom edge";
  EXPECT_TRUE(overlay.IsInOSDRect(95, 79));
  overlay.SetOSDText(nullptr);
  EXPECT_EQ(overlay.GetOSDRect().width, 0);
  EXPECT_FALSE(overlay.IsInOSDRect(32, 60)) << "an empty text has no box";
}

TEST(OSDOverlayTest, TheTwelveTimeFormats) {
  FixedClock clock(kThursdayAfternoon);
  struct Case {
    unsigned dateType;
    unsigned clockType;
    bool week;
    const char* expected;
  };
  const Case cases[] = {
      {4, 1, false, "05-03-2026 14:07:09"},    {5, 1, true, "05-03-2026 Thursday 14:07:09"},
      {4, 0, false, "05-03-2026 02:07:09 PM"}, {5, 0, true, "05-03-2026 Thursday 02:07:09 PM"},
      {1, 7, false, "03-05-2026 14:07:09"},    {3, 1, true, "03-05-2026 Thursday 14:07:09"},
      {3, 0, false, "03-05-2026 02:07:09 PM"}, {1, 0, true, "03-05-2026 Thursday 02:07:09 PM"},
      {0, 1, false, "2026-03-05 14:07:09"},    {2, 1, true, "2026-03-05 Thursday 14:07:09"},
      {6, 0, false, "2026-03-05 02:07:09 PM"}, {4294967295u, 0, true, "2026-03-05 Thursday 02:07:09 PM"},
  };
  COSDOverlay overlay;
  for (Case const& c : cases) {
    EXPECT_STREQ(overlay.GetCurTimeString({c.dateType, c.clockType, c.week}), c.expected)
        << c.dateType << " " << c.clockType << " " << c.week;
  }
}

TEST(OSDOverlayListTest, ADeviceTextIsWrittenBackInTheListsOrderAndReadsBackTheSame) {
  COSDOverlayList list;
  ASSERT_EQ(list.SetOSDOverlayInfo(kDeviceText.c_str()), 0);
  EXPECT_EQ(Written(list), kDeviceTextWritten);
  ASSERT_EQ(list.SetOSDOverlayInfo(kDeviceTextWritten.c_str()), 0);
  EXPECT_EQ(Written(list), kDeviceTextWritten);
}

TEST(OSDOverlayListTest, TheReadersRulesAsTheyStand) {
  const std::string channel = "<ChannelName>C</ChannelName>";
  auto channelWritten = [](const char* enabled, int x, int y, const char* rest = "") {
    return std::string("<channelNameOverlay><enabled>") + enabled +
           "</enabled><ChannelName>C</ChannelName><positionX>" + std::to_string(x) + "</positionX><positionY>" +
           std::to_string(y) + "</positionY>" + rest + "</channelNameOverlay>";
  };
  auto channelText = [&channel](std::string const& children) {
    return OsdText("<channelNameOverlay>" + channel + children + "</channelNameOverlay>");
  };
  // clang-format off
  const ReadBackCase cases[] = {
      {"enabled False reads as true", channelText("<enabled>False</enabled>"), channelWritten("true", 0, 0)},
      {"only false is false", channelText("<enabled>false</enabled>"), channelWritten("false", 0, 0)},
      {"no enabled stays false", channelText(""), channelWritten("false", 0, 0)},
      {"a position needs both coordinates", channelText("<positionX>64</positionX>"), channelWritten("false", 0, 0)},
      {"a position below 0 reads as 0, one past the base as it stands", channelText("<positionX>-20</positionX><positionY>600</positionY>"), channelWritten("false", 0, 592)},
      {"alignment 3 ignores the position", channelText("<alignment>3</alignment><positionX>64</positionX><positionY>64</positionY>"), channelWritten("false", 0, 0, "<alignment>3</alignment>")},
      {"the alignment places the position", channelText("<positionX>64</positionX><positionY>70</positionY><alignment>1</alignment>"), channelWritten("false", 0, 64, "<alignment>1</alignment>")},
      {"clock and weekday keywords", OsdText("<DateTimeOverlay><clockType>24</clockType><displayWeek>TRUE</displayWeek></DateTimeOverlay>"), "<DateTimeOverlay><Type>0</Type><clockType>24hour</clockType><displayWeek>false</displayWeek><enabled>false</enabled><positionX>0</positionX><positionY>0</positionY></DateTimeOverlay>"},
      {"no clockType is a 12-hour clock; only the first date is read", OsdText("<DateTimeOverlay><Type>-1</Type><displayWeek>true</displayWeek></DateTimeOverlay><DateTimeOverlay><Type>4</Type></DateTimeOverlay>"), "<DateTimeOverlay><Type>-1</Type><clockType>12hour</clockType><displayWeek>true</displayWeek><enabled>false</enabled><positionX>0</positionX><positionY>0</positionY></DateTimeOverlay>"},
      {"a second text with the same id replaces the first in place", OsdText("<TextOverlayList><TextOverlay><id>1</id><displayText>a</displayText></TextOverlay><TextOverlay><id>2</id><displayText>b</displayText></TextOverlay><TextOverlay><id>1</id><displayText>c</displayText></TextOverlay></TextOverlayList>"), "<TextOverlayList><TextOverlay><id>1</id><enabled>false</enabled><displayText>c</displayText><positionX>0</positionX><positionY>0</positionY></TextOverlay><TextOverlay><id>2</id><enabled>false</enabled><displayText>b</displayText><positionX>0</positionX><positionY>0</positionY></TextOverlay></TextOverlayList>"},
      {"texts without id collapse into one; an empty text element reads as empty", OsdText("<TextOverlayList><TextOverlay><displayText>a</displayText></TextOverlay><TextOverlay><displayText/><enabled>true</enabled></TextOverlay></TextOverlayList>"), "<TextOverlayList><TextOverlay><id>0</id><enabled>true</enabled><displayText></displayText><positionX>0</positionX><positionY>0</positionY></TextOverlay></TextOverlayList>"},
      {"the five special characters are escaped", OsdText("<channelNameOverlay><ChannelName>a&lt;&amp;&gt;&quot;&apos;b</ChannelName></channelNameOverlay>"), "<channelNameOverlay><enabled>false</enabled><ChannelName>a&lt;&amp;&gt;&quot;&apos;b</ChannelName><positionX>0</positionX><positionY>0</positionY></channelNameOverlay>"},
  };
  // clang-format on
  ExpectReadBack(cases);
}

TEST(OSDOverlayListTest, AFailedOrNullTextLeavesTheListEmptyAndTheBaseAsItWas) {
  struct Case {
    const char* text;
    int result;
    unsigned code;
  };
  const Case cases[] = {{"<OSD><channelNameOverlay>", -1, PLUGIN_ERROR_XML_PARSE},
                        {R"(<?xml version="1.0"?><Other/>)", -1, PLUGIN_ERROR_XML_ELEMENT},
                        {nullptr, 0, 0}};
  const std::string otherBase = OsdText(BaseSize("1280", "720") + "<channelNameOverlay/>");
  for (Case const& c : cases) {
    COSDOverlayList list;
    ASSERT_EQ(list.SetOSDOverlayInfo(otherBase.c_str()), 0);
    ASSERT_EQ(list.GetOSDOverlayList().size(), 1u);
    SetPluginLastError(0);
    EXPECT_EQ(list.SetOSDOverlayInfo(c.text), c.result) << (c.text ? c.text : "null");
    EXPECT_EQ(GetPluginLastError(), c.code) << (c.text ? c.text : "null");
    EXPECT_EQ(Written(list), OsdText(BaseSize("1280", "720"))) << (c.text ? c.text : "null");
  }
}

TEST(OSDOverlayListTest, ABaseSizeOfZeroOrLessOrWithoutDigitsKeepsTheBase) {
  struct Case {
    const char* width;
    const char* height;
    const char* expectedWidth;
    const char* expectedHeight;
  };
  const Case cases[] = {{"0", "576", "704", "576"},
                        {"-704", "576", "704", "576"},
                        {"704", "x", "704", "576"},
                        {"1280", "720", "1280", "720"},
                        {" 960", "540tail", "960", "540"}};
  for (Case const& c : cases) {
    COSDOverlayList list;
    ASSERT_EQ(list.SetOSDOverlayInfo(OsdText(BaseSize(c.width, c.height)).c_str()), 0);
    EXPECT_EQ(Written(list), OsdText(BaseSize(c.expectedWidth, c.expectedHeight))) << c.width << " " << c.height;
  }
  COSDOverlayList list;
  ASSERT_EQ(list.SetOSDOverlayInfo(OsdText("<videoResolutionWidth>1280</videoResolutionWidth>").c_str()), 0);
  EXPECT_EQ(list.GetBaseResolution().width, 704u) << "one size alone is not taken";
}

TEST(OSDOverlayListTest, ADateKeepsTheTimeItWasReadAtAndAWeekdayWidensItsBox) {
  FixedClock clock(kThursdayAfternoon);
  for (bool week : {false, true}) {
    COSDOverlayList list;
    ASSERT_EQ(list.SetOSDOverlayInfo(OsdText(std::string("<DateTimeOverlay><Type>2</Type><displayWeek>") +
                                             (week ? "true" : "false") + "</displayWeek></DateTimeOverlay>")
                                         .c_str()),
              0);
    const COSDOverlay& date = list.GetOSDOverlayList().front();
    const std::string expected = week ? "2026-03-05 Thursday 02:07:09 PM" : "2026-03-05 02:07:09 PM";
    EXPECT_EQ(date.GetOSDText(), expected);
    EXPECT_EQ(date.GetOSDRect().width, static_cast<int>(16 * expected.size()));
  }
}

}  // namespace
