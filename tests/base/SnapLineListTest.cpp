/*
 * Feeds SnapLineList texts to a CSnapLineList and compares what is stored and what is written
 * back. Small builders assemble the texts from elements, lines and whole lists. Two tables carry
 * most rules: StoreCase rows read one or more texts into a fresh list and compare a summary of
 * each stored line, and FieldCase rows read a single line and compare one field through kFields.
 * The flags kNewer and kRecorder choose the expected result where editions differ, so a changed
 * rule may need a new value for each of them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "PluginError.h"
#include "SnapLineList.h"
#include "base/SnapFixtures.h"

// The line list and its SnapLineList text: exact bytes of the written text, the identity and
// break-line rules of storing, the reading rules of each element, refusals and hostile texts.

namespace {

using namespace snap_fixtures;

// The base's SetUp plants kEarlierCode as the last error before each test, so finding it
// afterwards shows that the calls set no code. GoogleTest builds a new fixture object for each
// test, which gives each one an empty list.
class SnapLineListTest : public SnapTextTest {
 protected:
  CSnapLineList list;
};

// Compares coordinates as text with six decimals, the precision the written texts use, so a
// clamped 0.00001 appears as 0.000010 and float rounding below that does not matter.
std::string PointText(_MX_SnapPoint point) { return FloatText(point.x) + "," + FloatText(point.y); }

// What a stored line is in the tables: id/kind, then the break-line state and the selection.
std::string Summary(CSnapLine const& line) {
  // Id 3 stored as a closed break line of two points gives "3/2 closed 2", since the break kind is
  // 2; an unlabelled, unselected normal line with id 5 gives just "5/0".
  std::string text = std::to_string(line.GetSnapLineID()) + "/" + std::to_string(line.GetSnapLineType());
  if (line.GetSnapLineType() == SNAP_LINE_BREAK) {
    text +=
        std::string(line.GetBreakLineIsClosed() ? " closed " : " open ") + std::to_string(line.GetBreakLinePointNum());
  }
  // Label and selection are added only when present, so rows that do not care about them stay
  // short, while an unexpected label or selection still fails the comparison.
  if (!line.GetSnapLineTips().empty()) {
    text += " " + line.GetSnapLineTips();
  }
  return text + (line.GetSnapLineState() ? " selected" : "");
}

// The parameter is a non-const reference because CheckStoreCase takes a function pointer of
// exactly that form, and deduces the list type from it.
std::vector<std::string> Summaries(CSnapLineList& list) {
  std::vector<std::string> summaries;
  for (CSnapLine const& line : list.GetSnapLineList()) {
    summaries.push_back(Summary(line));
  }
  return summaries;
}

// Gives the bare elements, for LineText, which adds the SnapLine tags itself. Line below adds
// those tags, so its results can be joined with + into one list.
std::string Plain(int id, int type, char const* more = "") {
  return "<id>" + std::to_string(id) + "</id><LineTypeEx>" + std::to_string(type) + "</LineTypeEx>" + more;
}

std::string Line(int id, int type, char const* more = "") {
  return "<SnapLine>" + Plain(id, type, more) + "</SnapLine>";
}

// An empty points argument leaves out the whole pointList element. The limit is placed before the
// points, so that a reader going through the elements in order knows it before it counts them.
std::string Break(int id, char const* closed, std::string const& points, std::string const& limit = "") {
  return "<SnapLine>" + Plain(id, SNAP_LINE_BREAK) + "<BreakLine><isClosed>" + closed + "</isClosed>" + limit + points +
         "</BreakLine></SnapLine>";
}

// The sets differ in their number of points, which is what Summary prints: after a line is sent
// again with another set, the count tells whether the old or the new version is stored.
const std::string kTwoPoints = PointList({{"0.1", "0.1"}, {"0.5", "0.5"}});
const std::string kThreePoints = PointList({{"0.1", "0.1"}, {"0.5", "0.5"}, {"0.9", "0.1"}});
const std::string kFourPoints = PointList({{"0.1", "0.1"}, {"0.5", "0.5"}, {"0.9", "0.1"}, {"0.9", "0.9"}});

// Open and closed break lines, two points unless given, and a point limit.
std::string OpenBreak(int id, std::string const& points = kTwoPoints, std::string const& limit = "") {
  return Break(id, "false", points, limit);
}
std::string ClosedBreak(int id) { return Break(id, "true", kTwoPoints); }
// The newer lines keep a limit of 7, but turn 50 and -1 into 20. With a limit of 3, a fourth point
// refuses the line; exactly three points close an open line, except in the recorder, where it
// stays open.
std::string Limit(int points) { return "<PointNumMax>" + std::to_string(points) + "</PointNumMax>"; }

// The newer lines take a flag as set when its text is a beginning of "true": t and tr count, while
// True, yes, truer and an empty element do not. The shoulder flag is stricter and needs the whole
// word.
constexpr char const* kSelected = "<LineSelected>true</LineSelected>";

// A break line of two points, selected.
std::string SelectedBreak(int id, char const* closed = "true") {
  // The selection stands beside the kind, outside the BreakLine element, because it belongs to the
  // line and not to its break data.
  return "<SnapLine>" + Plain(id, SNAP_LINE_BREAK, kSelected) + "<BreakLine><isClosed>" + closed + "</isClosed>" +
         kTwoPoints + "</BreakLine></SnapLine>";
}

// Texts read one after the other, each a list of the given lines.
template <typename... Lines>
std::vector<std::string> Texts(Lines const&... lines) {
  // Each argument becomes a text of its own, read by a separate call. Lines joined with + share
  // one text: Texts(Line(1, 0) + Line(2, 0), Line(3, 0)) gives two texts, the first with two
  // lines.
  return {LineListText(lines)...};
}

std::string ThirtyPoints() {
  std::string points = "<pointList>";
  for (int index = 0; index < 30; ++index) {
    // Starting at 10 keeps two digits after the point, so x runs from 0.10 to 0.39 without
    // repeats. Counting from 0 would write 0.1 and 0.10, the same place, for indexes 1 and 10.
    points += "<point><x>0." + std::to_string(10 + index) + "</x><y>0.5</y></point>";
  }
  return points + "</pointList>";
}

// The page text's kinds, colours, break lines and counts as the older lines write them: dropped.
std::string OlderLine(int id, char const* tips, char const* ends) {
  // LineType is 0 whatever kind the page sent, because these lines do not read LineTypeEx. The
  // label element is in lower case here, unlike the newer Tips.
  return "<SnapLine><id>" + std::to_string(id) + "</id><LineType>0</LineType>" + tips + ends + "</SnapLine>";
}
const std::string kOlderCanonicalLineText = LineListText(
    OlderLine(1, "<tips>door</tips>",
              "<StartPos><x>0.100000</x><y>0.200000</y></StartPos><EndPos><x>0.300000</x><y>0.400000</y></EndPos>") +
    OlderLine(2, "<tips/>",
              "<StartPos><x>0.600000</x><y>0.100000</y></StartPos><EndPos><x>0.900000</x><y>0.100000</y></EndPos>") +
    OlderLine(3, "<tips/>",
              "<StartPos><x>0.100000</x><y>0.600000</y></StartPos><EndPos><x>0.500000</x><y>0.900000</y></EndPos>") +
    OlderLine(4, "<tips/>",
              "<StartPos><x>0.700000</x><y>0.300000</y></StartPos><EndPos><x>0.700000</x><y>0.700000</y></EndPos>") +
    OlderLine(5, "<tips>entrance</tips>",
              "<StartPos><x>0.200000</x><y>0.500000</y></StartPos><EndPos><x>0.600000</x><y>0.500000</y></EndPos>"));

TEST_F(SnapLineListTest, PageTextOfEveryKindIsWrittenInItsCanonicalForm) {
  // The same page text is read in each edition; only the expected output differs.
  const std::string canonical = kNewer ? kCanonicalLineText : kOlderCanonicalLineText;
  ASSERT_EQ(list.SetSnapLineListInfo(kPageLineText.c_str()), 0);
  EXPECT_EQ(list.GetSnapLineListInfo(), canonical);
  // A successful read and write must leave the earlier error code in place.
  EXPECT_EQ(GetPluginLastError(), static_cast<int>(kEarlierCode));

  // A second, empty list is used so that nothing kept from the page text can help the canonical
  // text to come out right.
  CSnapLineList again;
  ASSERT_EQ(again.SetSnapLineListInfo(canonical.c_str()), 0);
  EXPECT_EQ(again.GetSnapLineListInfo(), canonical) << "the written text reads back to itself";
}

TEST_F(SnapLineListTest, WriterAddsTheCountBlockAndTheBreakArrows) {
  if (!kNewer) GTEST_SKIP() << "the older lines are written without counts or break lines";
  // No CountWidth and no ArrowType are given, so the expected text below shows what the writer
  // makes of the defaults.
  ASSERT_EQ(list.SetSnapLineListInfo(LineText(Plain(7, SNAP_LINE_SEPARATE_COUNT,
                                                    "<StartPos><x>0.2</x><y>0.5</y></StartPos>"
                                                    "<EndPos><x>0.8</x><y>0.5</y></EndPos>"))
                                         .c_str()),
            0);
  const std::string written = list.GetSnapLineListInfo();
  EXPECT_NE(written.find("<LineSelected>false</LineSelected><CountWidth>0.000001</CountWidth><Demarcation>"
                         "<Sp_x>0.200000</Sp_x><Sp_y>0.500000</Sp_y><Ep_x>0.200001</Ep_x><Ep_y>0.500000</Ep_y>"
                         "</Demarcation><PDCArrow><Sp_x>0.500000</Sp_x><Sp_y>0.500000</Sp_y><Ep_x>0.500000</Ep_x>"
                         "<Ep_y>0.450000</Ep_y></PDCArrow><PDCShowMark>false</PDCShowMark><color>"),
            std::string::npos)
      << written;

  list.RemoveAllLine();
  // The flag text "t" is enough to ask for arrows where the edition reads that flag.
  ASSERT_EQ(list.SetSnapLineListInfo(
                LineText(Plain(8, SNAP_LINE_BREAK, "<ArrowType>1</ArrowType><BreakLine><isShowArrow>t</isShowArrow>") +
                         kThreePoints + "</BreakLine>")
                    .c_str()),
            0);
#if defined(LB_EDITION_Recorder)
  // No arrows in the recorder's lines: the break line ends with its points.
  EXPECT_NE(std::string(list.GetSnapLineListInfo()).find("</pointList></BreakLine>"), std::string::npos)
      << list.GetSnapLineListInfo();
  // The search text also matches the end of isShowArrow, so the flag must be absent too. ArrowType
  // does not match, as its name goes on after "Arrow".
  EXPECT_EQ(std::string(list.GetSnapLineListInfo()).find("Arrow>"), std::string::npos) << list.GetSnapLineListInfo();
#else
  // Each segment has one arrow, starting at its middle and standing at a right angle to it, 0.05
  // long. From (0.1, 0.1) to (0.5, 0.5) the middle is (0.3, 0.3), and the arrow moves by 0.035355
  // on both axes, to (0.264645, 0.335355). The open line has no arrow for a closing segment.
  EXPECT_NE(std::string(list.GetSnapLineListInfo())
                .find("<BLArrowList><BLArrow><Sp_x>0.300000</Sp_x><Sp_y>0.300000</Sp_y><Ep_x>0.264645</Ep_x>"
                      "<Ep_y>0.335355</Ep_y></BLArrow><BLArrow><Sp_x>0.700000</Sp_x><Sp_y>0.300000</Sp_y>"
                      "<Ep_x>0.735355</Ep_x><Ep_y>0.335355</Ep_y></BLArrow></BLArrowList></BreakLine>"),
            std::string::npos)
      << list.GetSnapLineListInfo();
#endif
}

TEST_F(SnapLineListTest, WriterKeepsSignsAndWritesEmptyElements) {
  if (!kNewer) GTEST_SKIP() << "the older lines are written without kinds, arrows, colours or break lines";
#if defined(LB_EDITION_Recorder)
  // The arrow flag set on the record is not written.
  constexpr char const* kWrittenArrowFlag = "";
  // Empty strings let one expected text below serve all editions.
  constexpr char const* kWrittenArrowList = "";
#else
  constexpr char const* kWrittenArrowFlag = "<isShowArrow>true</isShowArrow>";
  constexpr char const* kWrittenArrowList = "<BLArrowList/>";
#endif
  // The line is built with setters and stored with AddLine, so the reading rules do not apply: the
  // ends stay at 0.000000 instead of the lowest point 0.000001, and a break line without points
  // stays closed and unselected, where the reader would make it open and selected.
  CSnapLine line;
  line.SetLineId(1);
  line.SetLineTypeEx(SNAP_LINE_BREAK);
  // Arrow types are held unsigned but written signed, so 0xFFFFFFFF comes out as -1. Reading -1
  // gives 4294967295 again.
  line.SetArrowType(0xFFFFFFFFu);
  line.SetBreakLineIsClosed(true);
  line.SetBreakShowArrow(true);
  list.AddLine(line);
  EXPECT_EQ(list.GetSnapLineListInfo(),
            LineText("<id>1</id><LineTypeEx>2</LineTypeEx><CustomType>0</CustomType><MoveChange>0</MoveChange>"
                     "<ArrowType>-1</ArrowType><Tips/><StartPos><x>0.000000</x><y>0.000000</y></StartPos>"
                     "<EndPos><x>0.000000</x><y>0.000000</y></EndPos><LineSelected>false</LineSelected>"
                     "<color><r>0</r><g>0</g><b>0</b></color><BreakLine><isClosed>true</isClosed>" +
                     std::string(kWrittenArrowFlag) + "<pointList/>" + kWrittenArrowList + "</BreakLine>"));
  // An emptied list is still written as a full document with an empty SnapLineList, not as an
  // empty text.
  list.RemoveAllLine();
  EXPECT_EQ(list.GetSnapLineListInfo(), kDeclaration + "<SnapLineList/>");
}

// Rows of the newer lines' kinds, break lines and selection.
std::vector<StoreCase> NewerStoreCases() {
  const std::vector<std::string> update =
      Texts(SelectedBreak(1) + Line(5, 0) + SelectedBreak(2), SelectedBreak(1), Line(5, 0, "<Tips>new</Tips>"));
  const std::vector<std::string> dropped = Texts(SelectedBreak(1, "false"), OpenBreak(2, ""));
  const std::vector<std::string> beyondLimit = Texts(ClosedBreak(5), OpenBreak(5, kFourPoints, Limit(3)) + Line(6, 0));
  const std::vector<std::string> reopened = Texts(OpenBreak(1) + ClosedBreak(2), OpenBreak(2, kThreePoints));
  // clang-format off
  std::vector<StoreCase> cases = {
      {"same id, other kind", Texts(Line(3, 0) + ClosedBreak(3)), 0, kEarlierCode, {"3/0", "3/2 closed 2"}},
      {"a second open break line is dropped", Texts(OpenBreak(1) + OpenBreak(2)), 0, kEarlierCode, {"1/2 open 2"}},
      {"a closed second break line is stored", Texts(OpenBreak(1) + ClosedBreak(2)), 0, kEarlierCode, {"1/2 open 2", "2/2 closed 2"}},
      {"a break line sent again closed frees the place of the open one", Texts(OpenBreak(1), ClosedBreak(1), OpenBreak(3)), 0, kEarlierCode, {"1/2 closed 2", "3/2 open 2"}},
      // A new break line without points deselects the others before it is dropped; the recorder's
      // walk ends at the open one, before deselecting it.
      kRecorder ? StoreCase{"a dropped open break line leaves the stored open one selected", dropped, 0, kEarlierCode, {"1/2 open 2 selected"}}
                : StoreCase{"a dropped open break line deselects the stored open one", dropped, 0, kEarlierCode, {"1/2 open 2"}},
      {"an open break line replaces its own identity", Texts(OpenBreak(1), OpenBreak(1, kThreePoints)), 0, kEarlierCode, {"1/2 open 3"}},
      {"a plain line deselects break lines of other ids", Texts(OpenBreak(1, "") + Line(2, 0, kSelected), Line(3, 1)), 0, kEarlierCode, {"1/2 open 0", "2/0 selected", "3/1"}},
      kRecorder ? StoreCase{"an update deselects only the break lines stored before it", update, 0, kEarlierCode, {"1/2 closed 2", "5/0 new", "2/2 closed 2 selected"}}
                : StoreCase{"an update deselects every break line of another id", update, 0, kEarlierCode, {"2/2 closed 2", "1/2 closed 2", "5/0 new"}},
      {"a break line without points is open and selected", Texts(Break(4, "true", "")), 0, kEarlierCode, {"4/2 open 0 selected"}},
      {"a break line by its kind alone is open and selected", Texts(Line(4, 2, "<LineSelected>false</LineSelected>")), 0, kEarlierCode, {"4/2 open 0 selected"}},
      kRecorder ? StoreCase{"exactly the limit stays open", Texts(OpenBreak(5, kThreePoints, Limit(3))), 0, kEarlierCode, {"5/2 open 3"}}
                : StoreCase{"exactly the limit closes", Texts(OpenBreak(5, kThreePoints, Limit(3))), 0, kEarlierCode, {"5/2 closed 3"}},
      {"a point beyond the limit refuses the line, the rest is read", beyondLimit, -1, PLUGIN_ERROR_BAD_ARGUMENT, {"5/2 closed 2", "6/0"}},
      {"thirty points in a twenty-point line", Texts(Break(5, "true", ThirtyPoints())), -1, PLUGIN_ERROR_BAD_ARGUMENT, {}},
      {"a refused open break line blocks nothing", Texts(OpenBreak(5, kFourPoints, Limit(2)) + OpenBreak(6)), -1, PLUGIN_ERROR_BAD_ARGUMENT, {"6/2 open 2"}},
      // The line it replaces is gone before the open one is looked for; the recorder's walk finds
      // the open one first.
      kRecorder ? StoreCase{"a stored break line sent again open is refused while another open one is stored", reopened, 0, kEarlierCode, {"1/2 open 2", "2/2 closed 2"}}
                : StoreCase{"a stored break line sent again open is stored again while another open one is stored", reopened, 0, kEarlierCode, {"1/2 open 2", "2/2 open 3"}},
  };
  // clang-format on
  if (kRecorder) {
    cases.push_back({"the second of two open break lines loses its edits",
                     Texts(ClosedBreak(1) + OpenBreak(2), OpenBreak(1), OpenBreak(2, kThreePoints)),
                     0,
                     kEarlierCode,
                     {"1/2 open 2", "2/2 open 2"}});
  }
  return cases;
}

// Rows for all editions come first, and those about break lines and selection are added only for
// the newer lists. The older lists do not read the kind, so a line sent with kind 1 is expected as
// kind 0 there. In the rows with broken texts, the valid line in front of a stray end tag is not
// stored either: nothing is taken from a text that fails to parse.
std::vector<StoreCase> StoreCases() {
  // The recorder's and the older lists overwrite a line in place.
  constexpr bool kKeepsPlace = kRecorder || !kNewer;
  // Two lines follow the updated one, so the order shows whether it was overwritten in place (1,
  // 2, 3) or removed and added again (2, 3, 1).
  const std::vector<std::string> updated = Texts(Line(1, 0) + Line(2, 0) + Line(3, 0), Line(1, 0, "<Tips>new</Tips>"));
  // clang-format off
  std::vector<StoreCase> cases = {
      {"same identity twice in one text", Texts(Line(1, 0, "<Tips>a</Tips>") + Line(1, 0, "<Tips>b</Tips>")), 0, kEarlierCode, {"1/0 b"}},
      kKeepsPlace ? StoreCase{"an updated line keeps its place", updated, 0, kEarlierCode, {"1/0 new", "2/0", "3/0"}}
                  : StoreCase{"an updated line moves to the end", updated, 0, kEarlierCode, {"2/0", "3/0", "1/0 new"}},
      kNewer ? StoreCase{"ids below 1 are not stored", Texts(Line(0, 0) + Line(-5, 1) + Line(2, 1)), 0, kEarlierCode, {"2/1"}}
             : StoreCase{"every id is stored", Texts(Line(0, 0) + Line(-5, 1) + Line(2, 1)), 0, kEarlierCode, {"0/0", "-5/0", "2/0"}},
      {"no break data for another kind", Texts(Line(7, 0, "<BreakLine><pointList/></BreakLine>")), 0, kEarlierCode, {"7/0"}},
      {"a text that does not parse changes nothing", {LineListText(Line(1, 0)), "<SnapLineList><SnapLine>"}, -1, PLUGIN_ERROR_XML_PARSE, {"1/0"}},
      {"an unmatched end tag does not parse", {LineListText(Line(1, 0)) + "</SnapLine>"}, -1, PLUGIN_ERROR_XML_PARSE, {}},
      {"a text without SnapLineList changes nothing", {LineListText(Line(1, 0)), kDeclaration + "<Lines/>"}, -1, PLUGIN_ERROR_XML_ELEMENT, {"1/0"}},
  };
  // clang-format on
  if (kNewer) {
    const std::vector<StoreCase> newer = NewerStoreCases();
    cases.insert(cases.end(), newer.begin(), newer.end());
  }
  return cases;
}

TEST_F(SnapLineListTest, StoringFollowsIdentityAndBreakLineRules) {
  for (StoreCase const& c : StoreCases()) {
    // Only the last text's result is compared, but the error code is planted once per row, before
    // the first text. A code set by an earlier text would therefore still show at the end.
    CheckStoreCase(c, &CSnapLineList::SetSnapLineListInfo, Summaries);
  }
}

TEST_F(SnapLineListTest, NullTextChangesNothing) {
  // One line is stored first, so that an emptied list and an untouched one can be told apart.
  ASSERT_EQ(list.SetSnapLineListInfo(LineListText(Line(1, 0)).c_str()), 0);
  EXPECT_EQ(list.SetSnapLineListInfo(nullptr), 0);
  // The older list is emptied by it.
  EXPECT_EQ(Summaries(list), kNewer ? std::vector<std::string>{"1/0"} : std::vector<std::string>{});
  // A null text answers 0 and sets no code, unlike a text that fails to parse, which answers -1.
  EXPECT_EQ(GetPluginLastError(), static_cast<int>(kEarlierCode));
}

// One field of a line read from a text, as the tables compare it.
const std::map<std::string, std::function<std::string(CSnapLine const&)>> kFields = {
    {"id", [](CSnapLine const& l) { return std::to_string(l.GetSnapLineID()); }},
    {"kind", [](CSnapLine const& l) { return std::to_string(l.GetSnapLineType()); }},
    {"custom", [](CSnapLine const& l) { return std::to_string(l.GetSnapCustomLineType()); }},
    {"arrow", [](CSnapLine const& l) { return std::to_string(l.GetSnapLineArrowType()); }},
    {"color",
     [](CSnapLine const& l) {
       // The parts are joined in the order r, g, b, so a row expects text such as "10,20,0".
       const MX_SnapColor c = l.GetLineColor();
       return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
     }},
    {"shoulder", [](CSnapLine const& l) { return std::to_string(l.GetSpShoulder()); }},
    {"selected", [](CSnapLine const& l) { return std::to_string(l.GetSnapLineState()); }},
    {"mark", [](CSnapLine const& l) { return std::to_string(l.GetPDCShowMark()); }},
    {"tips", [](CSnapLine const& l) { return l.GetSnapLineTips(); }},
    {"ends",
     [](CSnapLine const& l) { return PointText(l.GetSnapLineStartPos()) + " " + PointText(l.GetSnapLineEndPos()); }},
    {"count", [](CSnapLine const& l) { return FloatText(l.GetCountWidth()); }},
    {"points", [](CSnapLine const& l) { return std::to_string(l.GetBreakLinePointNum()); }},
    {"first", [](CSnapLine const& l) { return PointText(l.GetBreakLinePoint(0)); }},
    {"limits",
     [](CSnapLine const& l) {
       // Prints the least number of points for closing, then the greatest number allowed. A
       // minimum of 1 is raised to 2, but -1 is held unsigned and appears as 4294967295, which is
       // already above 2.
       return std::to_string(l.GetBreakLineCloseMin()) + " " + std::to_string(l.GetBreakLinePointMax());
     }},
    {"show arrow", [](CSnapLine const& l) { return std::to_string(l.GetBreakShowArrow()); }},
    {"edit", [](CSnapLine const& l) { return std::to_string(l.GetLineEditType()); }},
};

// One line's elements and the single field to look at. A row without an id element gets id 1 from
// the test; a row about the id brings its own.
struct FieldCase {
  char const* name;
  std::string elements;  // of one SnapLine with id 1
  // Must be a key of kFields; at() throws for an unknown one.
  char const* field;
  // Compared as text: flags are "0" or "1", and floats have six decimals.
  std::string value;
};

// A level line at y 0.5, 0.6 long. A count width of 0.9 is therefore cut to 0.600000, and an arrow
// point at y 0.3 or 0.7 lies clearly on one side: above the line gives arrow type 1, below it 0,
// whatever ArrowType said.
const std::string kEnds = Ends("0.2", "0.5", "0.8", "0.5");

// The elements of a break line with the given content.
std::string BreakElements(std::string const& content) {
  // The kind comes first because it decides whether break data is read: kind 2 or no kind element
  // at all lets it in, while an empty kind element or another kind keeps it out.
  return "<LineTypeEx>2</LineTypeEx><BreakLine>" + content + "</BreakLine>";
}

// Rows of the elements only the newer lines read: flags, kinds, arrows, counts, break lines.
std::vector<FieldCase> NewerFieldCases() {
  // clang-format off
  return {
      {"flag tr", "<LineSelected>tr</LineSelected>", "selected", "1"},
      {"flag t", "<PDCShowMark>t</PDCShowMark>", "mark", "1"},
      {"flag True", "<LineSelected>True</LineSelected>", "selected", "0"},
      {"flag yes", "<LineSelected>yes</LineSelected>", "selected", "0"},
      {"flag truer", "<LineSelected>truer</LineSelected>", "selected", "0"},
      {"flag without text", "<LineSelected/>", "selected", "0"},
      // The recorder reads no shoulder and no break arrows.
      {kRecorder ? "shoulder not read" : "shoulder true", "<bSpShoulder>true</bSpShoulder>", "shoulder", kRecorder ? "0" : "1"},
      {"shoulder t", "<bSpShoulder>t</bSpShoulder>", "shoulder", "0"},
      {"shoulder without text", "<bSpShoulder/>", "shoulder", "0"},
      {"CustomType", "<CustomType>5</CustomType>", "custom", "5"},
      {"LineType before CustomType", "<LineType>7</LineType><CustomType>5</CustomType>", "custom", "7"},
      {"LineType without text hides CustomType", "<LineType/><CustomType>5</CustomType>", "custom", "0"},
      {"ArrowType -1", "<ArrowType>-1</ArrowType>", "arrow", "4294967295"},
      {"arrow point above the line", kEnds + "<ArrowType>0</ArrowType><PDCArrowPos><Ep_x>0.5</Ep_x><Ep_y>0.3</Ep_y></PDCArrowPos>", "arrow", "1"},
      {"arrow point below the line", kEnds + "<ArrowType>1</ArrowType><PDCArrowPos><Ep_x>0.5</Ep_x><Ep_y>0.7</Ep_y></PDCArrowPos>", "arrow", "0"},
      {"arrow point without y", kEnds + "<ArrowType>1</ArrowType><PDCArrowPos><Ep_x>0.5</Ep_x></PDCArrowPos>", "arrow", "1"},
      {"count width above the length", kEnds + "<CountWidth>0.9</CountWidth>", "count", "0.600000"},
      {"count width", kEnds + "<CountWidth>0.25</CountWidth>", "count", "0.250000"},
      {"count width below 0", kEnds + "<CountWidth>-1e30</CountWidth>", "count", "0.000001"},
      {"count width not a number", kEnds + "<CountWidth>NaN</CountWidth>", "count", "0.000001"},
      {"break data without a kind", "<BreakLine>" + kTwoPoints + "</BreakLine>", "points", "2"},
      {"kind stays none", "<BreakLine>" + kTwoPoints + "</BreakLine>", "kind", "-1"},
      {"kind without text reads no break data", "<LineTypeEx/><BreakLine>" + kTwoPoints + "</BreakLine>", "points", "0"},
      {"break points clamped", BreakElements(PointList({{"-1", "7"}})), "first", "0.000010,0.999990"},
      {"break point without y repeats the previous", BreakElements("<pointList><point><x>0.5</x></point></pointList>"), "first", "0.000010,0.000010"},
      {"break limits", BreakElements("<MinClosed>5</MinClosed>" + Limit(7)), "limits", "5 7"},
      {"break limits out of range", BreakElements("<MinClosed>1</MinClosed>" + Limit(50)), "limits", "2 20"},
      {"negative break limits", BreakElements("<MinClosed>-1</MinClosed>" + Limit(-1)), "limits", "4294967295 20"},
      {"break arrows", BreakElements("<isShowArrow>tru</isShowArrow>"), "show arrow", kRecorder ? "0" : "1"},
      {"edit permission", "<EditType>2</EditType>", "edit", "2"},
  };
  // clang-format on
}

// Both ends at the lowest point: a missing end, and in the older lines an end out of range.
const std::string kLowestEnds = "0.000001,0.000001 0.000001,0.000001";

// Colour parts above 255 become 255, and so does -1; a missing part is 0. If one end is missing,
// both ends fall to the lowest point, but an end that only lacks y falls alone. The newer lines
// pull coordinates into 0.00001 to 0.99999, so 1.5 becomes 0.999990 and -2 becomes 0.000010, and
// take values that are not finite as the lower bound. In the older lines, one coordinate out of
// range sends both ends to the lowest point.
std::vector<FieldCase> FieldCases() {
  // clang-format off
  std::vector<FieldCase> cases = {
      {"colour clamps", "<color><r>300</r><g>-1</g><b>128</b></color>", "color", "255,255,128"},
      {"colour part missing", "<color><r>10</r><g>20</g></color>", "color", "10,20,0"},
      {"colour of a saturated number", "<color><r>99999999999</r><g>0</g><b>0</b></color>", "color", "255,0,0"},
      {"no colour", "", "color", "0,0,0"},
      {"end missing", "<StartPos><x>0.3</x><y>0.3</y></StartPos>", "ends", kLowestEnds},
      {"ends clamped", Ends("1.5", "-2", "0.5", "0.99999999"), "ends", kNewer ? "0.999990,0.000010 0.500000,0.999990" : kLowestEnds},
      {"end without y", "<StartPos><x>0.3</x></StartPos><EndPos><x>0.5</x><y>0.5</y></EndPos>", "ends", "0.000001,0.000001 0.500000,0.500000"},
      {"huge id", "<id>99999999999</id>", "id", std::to_string(INT_MAX)},
      {"not a number", Ends("nan", "inf", "1e40", "-1e40"), "ends", kNewer ? "0.000010,0.000010 0.000010,0.000010" : kLowestEnds},
  };
  // clang-format on
  if (kNewer) {
    const std::vector<FieldCase> newer = NewerFieldCases();
    cases.insert(cases.end(), newer.begin(), newer.end());
  }
  return cases;
}

TEST_F(SnapLineListTest, EachElementFollowsItsReadingRule) {
  for (FieldCase const& c : FieldCases()) {
    SCOPED_TRACE(c.name);
    // The rows share id 1, so in a common list each line would update the one before it.
    CSnapLineList fresh;
    const std::string elements = c.elements.find("<id>") == std::string::npos ? "<id>1</id>" + c.elements : c.elements;
    ASSERT_EQ(fresh.SetSnapLineListInfo(LineText(elements).c_str()), 0);
    // Stops the test before front() is called on an empty list, which would be undefined.
    ASSERT_EQ(fresh.GetSnapLineList().size(), 1u);
    EXPECT_EQ(kFields.at(c.field)(fresh.GetSnapLineList().front()), c.value);
  }
}

TEST_F(SnapLineListTest, LabelsWithMarkupAndHighBytesReadBackEqual) {
  // Holds the five characters XML escapes, two multi-byte UTF-8 characters and the byte FF, which
  // UTF-8 never contains, to show that label bytes pass through unchanged.
  const std::string label = "<&'\"> caf\xC3\xA9 \xE2\x86\x92 \xFF";
  ASSERT_EQ(
      list.SetSnapLineListInfo(
          LineText("<id>1</id><Tips>&lt;&amp;&apos;&quot;&gt; caf\xC3\xA9 \xE2\x86\x92 \xFF</Tips>" + kEnds).c_str()),
      0);
  EXPECT_EQ(list.GetSnapLineList().front().GetSnapLineTips(), label);
  const std::string written = list.GetSnapLineListInfo();
  const std::string labelElement = kNewer ? "<Tips>" : "<tips>";
  // Quotes and apostrophes are escaped in element text as well. The bytes after "caf" are covered
  // by reading the text back below.
  EXPECT_NE(written.find(labelElement + "&lt;&amp;&apos;&quot;&gt; caf"), std::string::npos) << written;

  CSnapLineList again;
  ASSERT_EQ(again.SetSnapLineListInfo(written.c_str()), 0);
  EXPECT_EQ(again.GetSnapLineList().front().GetSnapLineTips(), label);
  EXPECT_EQ(again.GetSnapLineListInfo(), written);
}

// A count line stored with a count width beyond its length reads the same each time.
TEST_F(SnapLineListTest, ReadingTheTextChangesNoLine) {
  // The width of 0.5 is set while the line is 0.6 long; moving the end to x 0.25 then leaves a
  // length of 0.05. Set in the other order, the width would not have fitted the line from the
  // start.
  CSnapLine line;
  line.SetLineId(1);
  line.SetLineTypeEx(SNAP_LINE_SEPARATE_COUNT);
  line.SetLineStartPos({0.2f, 0.5f});
  line.SetLineEndPos({0.8f, 0.5f});
  line.SetCountWidth(0.5f);
  line.SetLineEndPos({0.25f, 0.5f});
  list.AddLine(line);
  const std::string first = list.GetSnapLineListInfo();
  // The first call could pass even if it shortened the stored width as it wrote. The second text
  // and the stored value of 0.5 show that writing leaves the record alone.
  EXPECT_EQ(list.GetSnapLineListInfo(), first);
  EXPECT_FLOAT_EQ(list.GetSnapLineList().front().GetCountWidth(), 0.5f);
}

TEST_F(SnapLineListTest, SelectionAndSnapshotFollowTheStoredLines) {
  if (!kNewer) GTEST_SKIP() << "the older lines read no selection";
  ASSERT_EQ(list.SetSnapLineListInfo(LineListText(Line(1, 0) + Line(2, 1, "<LineSelected>true</LineSelected>") +
                                                  Line(3, 3, "<LineSelected>true</LineSelected>"))
                                         .c_str()),
            0);
  EXPECT_EQ(list.GetSelectedLine().GetSnapLineID(), 2);
  // Taken before the reset, so that its last line still being selected proves it does not follow
  // the live list.
  std::list<CSnapLine> const& snapshot = list.GetSnapLineList();
  list.RestAllLineState();
  EXPECT_TRUE(snapshot.back().GetSnapLineState()) << "the snapshot is a copy";
  // With nothing selected the answer is a blank line, not an error. Its id 0 cannot be confused
  // with a line read from a text, since the newer lists do not store ids below 1.
  const CSnapLine none = list.GetSelectedLine();
  EXPECT_EQ(none.GetSnapLineID(), 0);
  EXPECT_EQ(none.GetSnapLineType(), SNAP_LINE_NONE);
  list.RemoveAllLine();
  EXPECT_TRUE(list.GetSnapLineList().empty());
}

}  // namespace
