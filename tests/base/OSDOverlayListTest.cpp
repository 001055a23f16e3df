/*
 * Checks the text-overlay model through its public calls: first a single overlay's placement, hit
 * test and time strings, then whole lists that read an `OSD` text and write it back. The list
 * tests compare the written text as a whole, so element order, escaping and left-out elements are
 * part of the expected result. Tests that compare time strings set a FixedClock first, because the
 * clock is shared by the overlays and would otherwise follow the system. The device text, its
 * written form and the read-back loop come from osd_fixtures.
 */
#include "OSDOverlayList.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "PluginError.h"
#include "base/OSDFixtures.h"

// The text-overlay model: placement on the 16-unit grid, the time strings, and the `OSD` text read
// and written.

namespace {

using namespace osd_fixtures;

// Gives a string of its own, so that EXPECT_EQ compares content. In TheReadersRulesAsTheyStand a
// local struct of the same name hides this function.
std::string Written(COSDOverlayList& list) { return list.GetOSDOverlayInfo(); }

// With the check on, x and y are judged separately: the axis that does not fit keeps its old
// value, and only a failure of both gives -1. The two tests differ: x needs only its snapped left
// edge inside the base, so 703 becomes 688 although the 64-unit box then runs past 704, while y
// needs the whole box inside, so 544 + 32 = 576 fits and 560 + 32 = 592 does not.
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
  // Snapping cuts toward zero: -20 gives -16, where rounding down would give -32. The check sees
  // the snapped value, so -15 passes as 0 and -16 fails. Right alignment ignores the given x and
  // takes 704 - 4 × 16 = 640 for "Gate"; 50 bytes would need 800 units, so x stops at 0 instead of
  // going to -96.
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
    // The start position goes in before the alignment. With left alignment set first x would start
    // at 0 instead of 32, and with alignment 3 the call would change nothing, so the rows could
    // not share one starting point.
    overlay.SetOSDPos({32, 48}, false);
    overlay.SetAlignType(c.align);
    EXPECT_EQ(overlay.SetOSDPos(c.pos, c.check), c.result) << c.name;
    EXPECT_EQ(overlay.GetOSDPos(), c.expected) << c.name;
  }
}

// "Gate" at (32, 48) has a box 4 × 16 = 64 wide and 32 high, so a hit needs x from 32 to 95 and y
// from 49 to 79. Each edge is probed at its exact coordinate, which makes a swapped < and <= in
// the hit test show up here.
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
  // A null text counts as an empty one: the width falls to 0, and even the left edge, a hit
  // before, no longer answers.
  overlay.SetOSDText(nullptr);
  EXPECT_EQ(overlay.GetOSDRect().width, 0);
  EXPECT_FALSE(overlay.IsInOSDRect(32, 60)) << "an empty text has no box";
}

// Three date orders, two clocks and the optional weekday make the twelve formats. Types 4 and 5
// put the day first, 1 and 3 the month, and the other values tried, 0, 2, 6 and the largest
// unsigned, fall back to the year first. Clock type 0 is the 12-hour clock, while 1 and 7 both
// give 24 hours. An afternoon time is needed to tell the clocks apart: 14:07:09 against 02:07:09
// PM.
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

// The first pass may change the text, the second must not. Written positions already lie on the
// grid, and the right-aligned x is worked out again from the same text and base width, so reading
// the plug-in's own output has to give that output again.
TEST(OSDOverlayListTest, ADeviceTextIsWrittenBackInTheListsOrderAndReadsBackTheSame) {
  COSDOverlayList list;
  ASSERT_EQ(list.SetOSDOverlayInfo(kDeviceText.c_str()), 0);
  EXPECT_EQ(Written(list), kDeviceTextWritten);
  ASSERT_EQ(list.SetOSDOverlayInfo(kDeviceTextWritten.c_str()), 0);
  EXPECT_EQ(Written(list), kDeviceTextWritten);
}

// Each row pairs a text to read with the exact text written after it. The two flags have opposite
// fallbacks: `enabled` is true for anything but "false", while `displayWeek` is true only for the
// exact "true", so "TRUE" gives false. Coordinates below 0 become 0 on reading, unlike in
// SetOSDPos, where -20 gives -16; 600 snaps to 592 and is kept although it lies past the base
// height. The alignment is applied after the position wherever its element stands, so (64, 70)
// with alignment 1 ends at (0, 64).
TEST(OSDOverlayListTest, TheReadersRulesAsTheyStand) {
  auto position = [](int x, int y) {
    return "<positionX>" + std::to_string(x) + "</positionX><positionY>" + std::to_string(y) + "</positionY>";
  };
  // `rest` follows the position because the writer puts the alignment last, and leaves the element
  // out when the alignment is 0.
  auto channelWritten = [&position](const char* enabled, int x, int y, const char* rest = "", const char* name = "C") {
    return std::string("<channelNameOverlay><enabled>") + enabled + "</enabled><ChannelName>" + name +
           "</ChannelName>" + position(x, y) + rest + "</channelNameOverlay>";
  };
  auto channel = [](std::string const& children, const char* name = "C") {
    return OsdText(std::string("<channelNameOverlay><ChannelName>") + name + "</ChannelName>" + children +
                   "</channelNameOverlay>");
  };
  // Wraps each entry in a DateTimeOverlay of its own, so that a text can hold two dates and show
  // that the second is dropped.
  auto dates = [](std::initializer_list<const char*> list) {
    std::string text;
    for (const char* children : list) {
      text += std::string("<DateTimeOverlay>") + children + "</DateTimeOverlay>";
    }
    return OsdText(text);
  };
  // A date as written, not enabled, at (0, 0).
  auto dateWritten = [&position](const char* type, const char* clock, const char* week) {
    return std::string("<DateTimeOverlay><Type>") + type + "</Type><clockType>" + clock + "</clockType><displayWeek>" +
           week + "</displayWeek><enabled>false</enabled>" + position(0, 0) + "</DateTimeOverlay>";
  };
  // Free texts of the given ids and texts.
  auto texts = [](std::initializer_list<std::pair<int, const char*>> list) {
    std::string text = "<TextOverlayList>";
    for (auto [id, display] : list) {
      text +=
          "<TextOverlay><id>" + std::to_string(id) + "</id><displayText>" + display + "</displayText></TextOverlay>";
    }
    return OsdText(text + "</TextOverlayList>");
  };
  // Free texts as written, at (0, 0).
  struct Written {
    int id;
    const char* enabled;
    const char* display;
  };
  // No alignment is written, because these texts leave it at 0. An entry without an id appears
  // with id 0, which is why two of them end up as one.
  auto textsWritten = [&position](std::initializer_list<Written> list) {
    std::string text = "<TextOverlayList>";
    for (Written const& t : list) {
      text += "<TextOverlay><id>" + std::to_string(t.id) + "</id><enabled>" + t.enabled + "</enabled><displayText>" +
              t.display + "</displayText>" + position(0, 0) + "</TextOverlay>";
    }
    return text + "</TextOverlayList>";
  };
  // Two dates, the first without a clock type.
  const std::string twoDates = dates({"<Type>-1</Type><displayWeek>true</displayWeek>", "<Type>4</Type>"});
  // Two free texts without an id, the second with an empty text element.
  const std::string withoutIds = OsdText(
      "<TextOverlayList><TextOverlay><displayText>a</displayText></TextOverlay>"
      "<TextOverlay><displayText/><enabled>true</enabled></TextOverlay></TextOverlayList>");
  // clang-format off
  const ReadBackCase cases[] = {
      {"enabled False reads as true", channel("<enabled>False</enabled>"), channelWritten("true", 0, 0)},
      {"only false is false", channel("<enabled>false</enabled>"), channelWritten("false", 0, 0)},
      {"no enabled stays false", channel(""), channelWritten("false", 0, 0)},
      {"a position needs both coordinates", channel("<positionX>64</positionX>"), channelWritten("false", 0, 0)},
      {"a position below 0 reads as 0, one past the base as it stands", channel(position(-20, 600)), channelWritten("false", 0, 592)},
      {"alignment 3 ignores the position", channel("<alignment>3</alignment>" + position(64, 64)), channelWritten("false", 0, 0, "<alignment>3</alignment>")},
      {"the alignment places the position", channel(position(64, 70) + "<alignment>1</alignment>"), channelWritten("false", 0, 64, "<alignment>1</alignment>")},
      {"clock and weekday keywords", dates({"<clockType>24</clockType><displayWeek>TRUE</displayWeek>"}), dateWritten("0", "24hour", "false")},
      {"no clockType is a 12-hour clock; only the first date is read", twoDates, dateWritten("-1", "12hour", "true")},
      {"a second text with the same id replaces the first in place", texts({{1, "a"}, {2, "b"}, {1, "c"}}), textsWritten({{1, "false", "c"}, {2, "false", "b"}})},
      {"texts without id collapse into one; an empty text element reads as empty", withoutIds, textsWritten({{0, "true", ""}})},
      {"the five special characters are escaped", channel("", "a&lt;&amp;&gt;&quot;&apos;b"), channelWritten("false", 0, 0, "", "a&lt;&amp;&gt;&quot;&apos;b")},
  };
  // clang-format on
  ExpectReadBack(cases);
}

// A reading call drops the old overlays even when it then fails, but the base size survives. A
// null text is a plain way to empty the list: it returns 0 and sets no code. Text that cannot be
// parsed and a well-formed text with another root both give -1, each with its own code.
TEST(OSDOverlayListTest, AFailedOrNullTextLeavesTheListEmptyAndTheBaseAsItWas) {
  struct Case {
    const char* text;
    int result;
    unsigned code;
  };
  const Case cases[] = {{"<OSD><channelNameOverlay>", -1, PLUGIN_ERROR_XML_PARSE},
                        {R"(<?xml version="1.0"?><Other/>)", -1, PLUGIN_ERROR_XML_ELEMENT},
                        {nullptr, 0, 0}};
  // The base differs from the default 704 × 576, so a reset to the default would be noticed, and
  // the empty channel name puts one overlay in the list, so that there is something to clear.
  const std::string otherBase = OsdText(BaseSize("1280", "720") + "<channelNameOverlay/>");
  for (Case const& c : cases) {
    COSDOverlayList list;
    ASSERT_EQ(list.SetOSDOverlayInfo(otherBase.c_str()), 0);
    ASSERT_EQ(list.GetOSDOverlayList().size(), 1u);
    // The code stays until the next write, so without this reset the null case would see the code
    // left by the case before it.
    SetPluginLastError(0);
    EXPECT_EQ(list.SetOSDOverlayInfo(c.text), c.result) << (c.text ? c.text : "null");
    EXPECT_EQ(GetPluginLastError(), c.code) << (c.text ? c.text : "null");
    EXPECT_EQ(Written(list), OsdText(BaseSize("1280", "720"))) << (c.text ? c.text : "null");
  }
}

// The two sizes are taken as a pair or not at all: one value that is not above 0 rejects both.
// Digits are read after leading spaces and up to the first other character, so " 960" gives 960
// and "540tail" gives 540, while "x" has no number and counts as refused.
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

// The date's text is made while the list reads it, and its box follows from that text. Without a
// weekday the string has 22 characters, so 16 × 22 = 352 units; " Thursday" adds 9 characters and
// makes it 496. No clock type is given, hence the 12-hour form.
TEST(OSDOverlayListTest, ADateKeepsTheTimeItWasReadAtAndAWeekdayWidensItsBox) {
  FixedClock clock(kThursdayAfternoon);
  for (bool week : {false, true}) {
    COSDOverlayList list;
    ASSERT_EQ(list.SetOSDOverlayInfo(OsdText(std::string("<DateTimeOverlay><Type>2</Type><displayWeek>") +
                                             (week ? "true" : "false") + "</displayWeek></DateTimeOverlay>")
                                         .c_str()),
              0);
    // Refers into the list, so the list must stay alive and must not be read again while `date` is
    // in use.
    const COSDOverlay& date = list.GetOSDOverlayList().front();
    const std::string expected = week ? "2026-03-05 Thursday 02:07:09 PM" : "2026-03-05 02:07:09 PM";
    EXPECT_EQ(date.GetOSDText(), expected);
    EXPECT_EQ(date.GetOSDRect().width, static_cast<int>(16 * expected.size()));
  }
}

}  // namespace
