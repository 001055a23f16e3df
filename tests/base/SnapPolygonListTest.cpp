/*
 * Reads SnapPolygonList texts into a shape list and compares the stored shapes, the answer, the
 * plugin's last error and the text written back. Shapes are reduced to one-line summaries, so a
 * table row can state a whole list, order included. One table follows whole texts through storing,
 * replacing and refusing; another reads one element at a time into a fresh list. The later tests
 * store shapes directly, without a text, then select, reset and delete them by id and type. Where
 * the newer and older lists differ, kNewer picks the expected value.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

#include "PluginError.h"
#include "SnapPolygonList.h"
#include "base/SnapFixtures.h"
#include "base/SnapVertexRule.h"

// The shape list and its SnapPolygonList text: exact bytes, the closing copy, identity, refusals,
// the reading rules of each element, deletion, selection and removal.

namespace {

using namespace snap_fixtures;

class SnapPolygonListTest : public SnapTextTest {
 protected:
  // Starts empty in each test, as the test framework builds a new fixture object every time.
  CSnapPolygonList list;
};

// What a stored shape is in the tables: id/type, closed or open with its point count, selection.
std::string Summary(CSnapPolygon const& shape) {
  // An empty label and an unselected state add nothing. In "3/1 open 3 open" the last word is
  // therefore the label, not the state again.
  return std::to_string(shape.GetPolygonID()) + "/" + std::to_string(shape.GetPolygonType()) +
         (shape.GetPolygonIsClosed() ? " closed " : " open ") + std::to_string(shape.GetPolygPointNum()) +
         (shape.GetPolygonTips().empty() ? "" : " " + shape.GetPolygonTips()) +
         (shape.GetPolygonState() ? " selected" : "");
}

// Keeps the list's order, which the replacement rows rely on to tell a shape replaced in place
// from one moved to the end.
std::vector<std::string> Summaries(CSnapPolygonList& list) {
  std::vector<std::string> summaries;
  for (CSnapPolygon const& shape : list.GetPolygonList()) {
    summaries.push_back(Summary(shape));
  }
  return summaries;
}

// The extra elements are inserted as raw XML without escaping, so a caller has to pass well-formed
// markup.
std::string Shape(int id, int type, std::string const& more) {
  return "<SnapPolygon><id>" + std::to_string(id) + "</id><polygonType>" + std::to_string(type) + "</polygonType>" +
         more + "</SnapPolygon>";
}

// Four corners without a closing copy, just enough for the default closing minimum of 4. Closed
// they count 5, open 4.
const std::string kCorners = PointList({{"0.1", "0.1"}, {"0.4", "0.1"}, {"0.4", "0.3"}, {"0.1", "0.3"}});

// Texts read one after the other, each a list of the given shapes.
template <typename... Shapes>
std::vector<std::string> Texts(Shapes const&... shapes) {
  // Each argument becomes a text of its own, while shapes joined with + share one text. The number
  // of arguments is thus the number of reads.
  return {PolygonListText(shapes)...};
}

// n vertices on a circle, none near the first and no edge crossing another, optionally followed
// by the first again.
std::string Ring(int count, bool closingCopy) {
  std::string points = "<pointList>";
  // The centre 0.5 and radius 0.4 keep every coordinate between 0.1 and 0.9, so clamping changes
  // none of them.
  for (int index = 0; index < count + (closingCopy ? 1 : 0); ++index) {
    // The remainder brings the extra point back to angle 0. For Ring(20, true) index 20 gives 0,
    // so the closing copy has exactly the first vertex's text.
    const double angle = 2 * std::numbers::pi * (index % count) / count;
    points += "<point><x>" + std::to_string(0.5 + 0.4 * std::cos(angle)) + "</x><y>" +
              std::to_string(0.5 + 0.4 * std::sin(angle)) + "</y></point>";
  }
  return points + "</pointList>";
}

// The older writer's form of a text: its label element is "tips", and it writes no edit permission.
std::string OlderForm(std::string const& text) {
  // The pattern stops after the name, so it catches opening, closing and empty label elements
  // alike.
  return std::regex_replace(std::regex_replace(text, std::regex("<(/?)Tips"), "<$1tips"),
                            std::regex("<EditType>[0-9]+</EditType>"), "");
}

TEST_F(SnapPolygonListTest, PageTextIsWrittenInItsCanonicalFormAndRectanglesGainTheirClosingCopy) {
  ASSERT_EQ(list.SetPolygonListInfo(kPagePolygonText.c_str()), 0);
  // The rectangle's fifth point is its closing copy, which the reader adds to the four corners.
  EXPECT_EQ(Summaries(list), (std::vector<std::string>{"1/0 closed 5 zone A", "2/1 closed 6", "3/1 open 3 open"}));
  const CSnapPolygon rectangle = list.GetPolygonList().front();
  // Index 4 is that copy, so it must equal the first corner.
  EXPECT_FLOAT_EQ(rectangle.GetPolygonPoint(4).x, 0.1f);
  EXPECT_FLOAT_EQ(rectangle.GetPolygonPoint(4).y, 0.1f);
  // The older shapes read no look.
  EXPECT_EQ(rectangle.GetPolygonDrawFull(), kNewer);
  EXPECT_EQ(rectangle.GetPolygonDrawWH(), kNewer);
  EXPECT_FLOAT_EQ(rectangle.GetPolygonDrawSquare(), kNewer ? 0.5f : -1.0f);
  const std::string canonical = kNewer ? kCanonicalPolygonText : OlderForm(kCanonicalPolygonText);
  EXPECT_EQ(list.GetPolygonListInfo(), canonical) << "written again with four corners";
  EXPECT_EQ(GetPluginLastError(), static_cast<int>(kEarlierCode));

  // Reading the canonical text into an empty list and getting the same bytes back shows that the
  // text alone carries all that is written.
  CSnapPolygonList again;
  ASSERT_EQ(again.SetPolygonListInfo(canonical.c_str()), 0);
  EXPECT_EQ(again.GetPolygonListInfo(), canonical);
}

// The newer writer clamps coordinates into the picture; the older one writes them as stored.
TEST_F(SnapPolygonListTest, WriterWritesEveryPointAndEmptyElements) {
  CSnapPolygon shape;
  shape.SetPolygonId(4);
  shape.SetPolygonType(SNAP_POLYGON_POLYGON);
  // Both values lose their excess at six decimals, giving 1.000000 and 0.000000, so the two
  // writers agree on this point.
  AddVertex(shape, {1.0000001f, 0.0000005f}, false);
  // This point lies outside the picture on both axes and is where the writers part. It enters
  // through AddPolygon because the text reader would already have clamped it.
  AddVertex(shape, {-0.5f, 2.0f}, false);
  list.AddPolygon(shape);
  // Only the id is set, so the type, colour, label and point list written for it are the shape's
  // own defaults.
  list.AddPolygon([] {
    CSnapPolygon empty;
    empty.SetPolygonId(5);
    return empty;
  }());
  const std::string second = kNewer ? "<x>0.000000</x><y>1.000000</y>" : "<x>-0.500000</x><y>2.000000</y>";
  const std::string written = PolygonListText(
      "<SnapPolygon><id>4</id><polygonType>1</polygonType><color><r>0</r><g>0</g><b>0</b></color>"
      "<Tips/><isClosed>false</isClosed><pointList><point><x>1.000000</x><y>0.000000</y></point>"
      "<point>" +
      second +
      "</point></pointList><EditType>0</EditType></SnapPolygon>"
      "<SnapPolygon><id>5</id><polygonType>0</polygonType><color><r>0</r><g>0</g><b>0</b></color>"
      "<Tips/><isClosed>false</isClosed><pointList/><EditType>0</EditType></SnapPolygon>");
  // The expected text is kept once in the newer form and converted for the older writer, so the
  // two cannot drift apart.
  EXPECT_EQ(list.GetPolygonListInfo(), kNewer ? written : OlderForm(written));
}

// Each row gives a name, the texts to read in order, the expected answer and error code, and the
// summaries of the list afterwards. Rows with two texts use the first to store something that the
// second replaces or must leave alone.
std::vector<StoreCase> StoreCases() {
  const std::string closed = "<isClosed>true</isClosed>";
  // The recorder's and the older lists replace a shape in its place, the camera's at the end.
  constexpr bool kKeepsPlace = kRecorder || !kNewer;
  // The fourth point is 0.003 from the first, near enough to count as closing although no isClosed
  // element is given. It stays in the list and the copy follows it: 4 + 1 = 5 points.
  const std::string nearFirst = PointList({{"0.1", "0.1"}, {"0.5", "0.1"}, {"0.5", "0.5"}, {"0.103", "0.1"}});
  // A minimum of -1 is held as 4294967295, which four corners cannot reach. Refusal works shape by
  // shape: the stored 2/0 survives with its 5 points, and shape 3, later in the same text, is
  // still stored. The expected code is the refusal's, although shape 3 also lacks a point list.
  const std::vector<std::string> unreachable = Texts(
      Shape(2, 0, closed + kCorners), Shape(2, 0, "<MinClosed>-1</MinClosed>" + closed + kCorners) + Shape(3, 1, ""));
  // Shape 3 stands behind shape 2 so that the order shows where the replacement went. The second
  // text closes shape 2, turning its 4 points into 5, which shows that the new content was taken.
  const std::vector<std::string> again =
      Texts(Shape(2, 1, kCorners) + Shape(3, 1, kCorners), Shape(2, 1, closed + kCorners));
  // clang-format off
  return {
      {"open corners stay four", Texts(Shape(1, 0, "<isClosed>false</isClosed>" + kCorners)), 0, kEarlierCode, {"1/0 open 4"}},
      {"a listed closing point closes and is copied once more", Texts(Shape(1, 1, nearFirst)), 0, kEarlierCode, {"1/1 closed 5"}},
      // The older reader adds a closed shape's first vertex once more after its list, which here has
      // no room left.
      kNewer ? StoreCase{"twenty vertices and their closing copy are kept", Texts(Shape(1, 1, Ring(20, true))), 0, kEarlierCode, {"1/1 closed 21"}}
             : StoreCase{"twenty vertices and their closing copy leave no room for the older copy", Texts(Shape(1, 1, Ring(20, true))), -1, PLUGIN_ERROR_BAD_ARGUMENT, {}},
      {"twenty closed vertices get their closing copy", Texts(Shape(1, 1, closed + Ring(20, false))), 0, kEarlierCode, {"1/1 closed 21"}},
      {"twenty-one open vertices are refused", Texts(Shape(1, 1, Ring(21, false))), -1, PLUGIN_ERROR_BAD_ARGUMENT, {}},
      {"a closing minimum no count reaches refuses the shape, the earlier one stays", unreachable, -1, PLUGIN_ERROR_BAD_ARGUMENT, {"2/0 closed 5", "3/1 open 0"}},
      {"a point beyond the limit refuses the shape", Texts(Shape(2, 0, "<PointNumMax>3</PointNumMax>" + kCorners)), -1, PLUGIN_ERROR_BAD_ARGUMENT, {}},
      {"one id, two types", Texts(Shape(2, 0, kCorners) + Shape(2, 1, kCorners)), 0, kEarlierCode, {"2/0 open 4", "2/1 open 4"}},
      kKeepsPlace ? StoreCase{"a shape of a stored identity replaces it", again, 0, kEarlierCode, {"2/1 closed 5", "3/1 open 4"}}
                  : StoreCase{"a shape of a stored identity replaces it", again, 0, kEarlierCode, {"3/1 open 4", "2/1 closed 5"}},
      kNewer ? StoreCase{"ids below 1 are not stored", Texts(Shape(0, 0, kCorners) + Shape(-1, 1, kCorners)), 0, kEarlierCode, {}}
             : StoreCase{"every id is stored", Texts(Shape(0, 0, kCorners) + Shape(-1, 1, kCorners)), 0, kEarlierCode, {"0/0 open 4", "-1/1 open 4"}},
      {"a shape without a point list is stored empty, with code 23", Texts(Shape(1, 1, closed) + Shape(2, 1, kCorners)), 0, PLUGIN_ERROR_XML_ELEMENT, {"1/1 open 0", "2/1 open 4"}},
      {"an empty point list is no error", Texts(Shape(1, 1, closed + "<pointList/>")), 0, kEarlierCode, {"1/1 open 0"}},
      {"a text that does not parse changes nothing", {PolygonListText(Shape(1, 1, kCorners)), "<SnapPolygonList><SnapPolygon></Other>"}, -1, PLUGIN_ERROR_XML_PARSE, {"1/1 open 4"}},
      {"a text without SnapPolygonList changes nothing", {PolygonListText(Shape(1, 1, kCorners)), LineListText(Shape(2, 1, kCorners))}, -1, PLUGIN_ERROR_XML_ELEMENT, {"1/1 open 4"}},
  };
  // clang-format on
}

TEST_F(SnapPolygonListTest, StoringFollowsIdentityClosingAndRefusalRules) {
  for (StoreCase const& c : StoreCases()) {
    // The reader and the summary function are passed in, while the fixture's own list is not and
    // plays no part in the rows.
    CheckStoreCase(c, &CSnapPolygonList::SetPolygonListInfo, Summaries);
  }
}

// One field of a shape read from a text, as the table compares it.
const std::map<std::string, std::function<std::string(CSnapPolygon const&)>> kFields = {
    {"id", [](CSnapPolygon const& s) { return std::to_string(s.GetPolygonID()); }},
    {"check", [](CSnapPolygon const& s) { return std::to_string(s.GetPolygonCheckGon()); }},
    {"limits",
     [](CSnapPolygon const& s) {
       // The closing minimum prints as an unsigned number, so a text of -1 appears as 4294967295.
       return std::to_string(s.GetPolygonCloseMin()) + " " + std::to_string(s.GetPolygonPointMax());
     }},
    {"look",
     [](CSnapPolygon const& s) {
       // The two flags are printed without a gap: "10 1.500000" means showWH on, fill off and
       // showSquare 1.5.
       return std::to_string(s.GetPolygonDrawWH()) + std::to_string(s.GetPolygonDrawFull()) + " " +
              FloatText(s.GetPolygonDrawSquare());
     }},
    {"color",
     [](CSnapPolygon const& s) {
       const MX_SnapColor c = s.GetPolygonColor();
       return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
     }},
    {"tips", [](CSnapPolygon const& s) { return s.GetPolygonTips(); }},
    {"edit", [](CSnapPolygon const& s) { return std::to_string(s.GetPolygonEditType()); }},
    {"points",
     [](CSnapPolygon const& s) {
       // Every point is followed by a space, the last one too, so expected values must end in a
       // space.
       std::string text;
       for (int index = 0; index < s.GetPolygPointNum(); ++index) {
         text += FloatText(s.GetPolygonPoint(index).x) + "," + FloatText(s.GetPolygonPoint(index).y) + " ";
       }
       return text;
     }},
};

// The field names an entry of kFields, and value is the text that entry's function returns for the
// shape read. An unknown name makes the lookup throw.
struct FieldCase {
  char const* name;
  std::string elements;  // of one SnapPolygon with id 1
  char const* field;
  std::string value;
};

// Out-of-range limits fall back to 4 and 21 rather than to the nearest bound, except that a
// minimum of -1 wraps round. Colour parts are clamped instead: 256 becomes 255 and -7 becomes 0. A
// shortened "t" or "tru" reads as true. Coordinates that are no finite float become 0, not the
// nearest edge. A point lacking y repeats the whole previous point, so its own x of 0.9 is
// dropped.
std::vector<FieldCase> FieldCases() {
  // clang-format off
  return {
      {"CheckGon t", "<CheckGon>t</CheckGon>", "check", "1"},
      {"CheckGon without text", "<CheckGon/>", "check", "0"},
      {"default limits", "", "limits", "4 21"},
      {"limits", "<MinClosed>6</MinClosed><PointNumMax>9</PointNumMax>", "limits", "6 9"},
      {"limits out of range", "<MinClosed>3</MinClosed><PointNumMax>100</PointNumMax>", "limits", "4 21"},
      {"negative limits", "<MinClosed>-1</MinClosed><PointNumMax>-5</PointNumMax>", "limits", "4294967295 21"},
      {"look", "<showWH>tru</showWH><fill>false</fill><showSquare>1.5</showSquare>", "look", kNewer ? "10 1.500000" : "00 -1.000000"},
      {"look without texts", "<showWH/><fill/><showSquare/>", "look", "00 -1.000000"},
      {"colour clamps", "<color><r>256</r><g>-7</g></color>", "color", "255,255,0"},
      {"label without text", "<Tips/>", "tips", ""},
      {"edit permission", "<EditType>1</EditType>", "edit", kNewer ? "1" : "0"},
      {"huge id", "<id>99999999999</id>", "id", std::to_string(INT_MAX)},
      {"points clamped", PointList({{"-0.5", "1.5"}, {"0.5", "0.5"}}), "points", "0.000000,1.000000 0.500000,0.500000 "},
      {"not a number", PointList({{"nan", "1e40"}, {"inf", "0.5"}}), "points", "0.000000,0.000000 0.000000,0.500000 "},
      {"point without y repeats the previous", "<pointList><point><x>0.3</x><y>0.3</y></point><point><x>0.9</x></point></pointList>", "points", "0.300000,0.300000 0.300000,0.300000 "},
  };
  // clang-format on
}

TEST_F(SnapPolygonListTest, EachElementFollowsItsReadingRule) {
  for (FieldCase const& c : FieldCases()) {
    SCOPED_TRACE(c.name);
    CSnapPolygonList fresh;
    // Rows without an id get id 1, because the newer list does not store ids below 1 and there
    // would be no shape to inspect. The id row brings its own, which must not be doubled.
    const std::string elements = c.elements.find("<id>") == std::string::npos ? "<id>1</id>" + c.elements : c.elements;
    fresh.SetPolygonListInfo(PolygonText(elements).c_str());
    // Stops the test before front() is called on an empty list, which would be undefined
    // behaviour.
    ASSERT_EQ(fresh.GetPolygonList().size(), 1u);
    EXPECT_EQ(kFields.at(c.field)(fresh.GetPolygonList().front()), c.value);
  }
}

TEST_F(SnapPolygonListTest, LabelsWithMarkupAndHighBytesReadBackEqual) {
  // Covers the five characters XML escapes, a two-byte and a three-byte UTF-8 character, and a
  // lone 0x80 that is not valid UTF-8. All must come through as the same bytes.
  const std::string label = "<&'\"> zone \xC3\xA9\xE2\x82\xAC \x80";
  ASSERT_EQ(list.SetPolygonListInfo(
                PolygonText("<id>1</id><Tips>&lt;&amp;&apos;&quot;&gt; zone \xC3\xA9\xE2\x82\xAC \x80</Tips>").c_str()),
            0);
  EXPECT_EQ(list.GetPolygonList().front().GetPolygonTips(), label);
  // Writing and reading once more would expose double escaping or a lost byte, as either the label
  // or the second text would differ.
  const std::string written = list.GetPolygonListInfo();
  CSnapPolygonList again;
  ASSERT_EQ(again.SetPolygonListInfo(written.c_str()), 0);
  EXPECT_EQ(again.GetPolygonList().front().GetPolygonTips(), label);
  EXPECT_EQ(again.GetPolygonListInfo(), written);
}

// Sets the closed flag directly and adds no points, so these shapes show as "closed 0", a state
// that the reading rules above do not produce for a shape without points.
void AddShape(CSnapPolygonList& list, int id, int type, bool selected, bool closed) {
  CSnapPolygon shape;
  shape.SetPolygonId(id);
  shape.SetPolygonType(type);
  shape.SetPolygonState(selected);
  shape.SetPolygonIsClosed(closed);
  list.AddPolygon(shape);
}

// Selected and open rectangles and polygons, one id under both types.
void AddStoredShapes(CSnapPolygonList& list) {
  AddShape(list, 1, SNAP_POLYGON_RECTANGLE, true, true);
  AddShape(list, 2, SNAP_POLYGON_RECTANGLE, false, false);
  // Shares id 2 with the rectangle before it. Both stay stored, since identity is the id together
  // with the type.
  AddShape(list, 2, SNAP_POLYGON_POLYGON, true, true);
  AddShape(list, 3, SNAP_POLYGON_POLYGON, false, false);
  // A second selected polygon, so that picking the selected one has to choose between 2 and 4.
  AddShape(list, 4, SNAP_POLYGON_POLYGON, true, false);
}

class StoredShapesTest : public SnapPolygonListTest {
 protected:
  void SetUp() override {
    // The base preparation comes first, so the shapes are added to a fixture that is already set
    // up.
    SnapPolygonListTest::SetUp();
    AddStoredShapes(list);
  }
};

TEST_F(StoredShapesTest, SelectedAndCurrentShapesArePickedByType) {
  // An id of 0 stands for no match. The answered type is that of the current shape, which for an
  // unknown type differs between the lists.
  struct PickCase {
    int type;
    int selectedId;
    int currentId;
    int answeredType;
  };
  // The newer current shape is the first open one of a shape type; the older one the first of the
  // type asked for, whatever its state.
  const std::vector<PickCase> cases =
      kNewer ? std::vector<PickCase>{{0, 1, 2, 0}, {1, 2, 3, 1}, {2, 0, 0, 0}, {-1, 0, 0, 0}}
             : std::vector<PickCase>{{0, 1, 1, 0}, {1, 2, 2, 1}, {2, 0, 0, 2}, {-1, 0, 0, -1}};
  // For type 1, shapes 2 and 4 are selected and the first wins. The newer current shape is 3, as 2
  // is closed; the older one is 2, the first polygon stored.
  for (PickCase const& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(list.GetSelectedPolygon(c.type).GetPolygonID(), c.selectedId);
    EXPECT_EQ(list.GetCurPolygon(c.type).GetPolygonID(), c.currentId);
    EXPECT_EQ(list.GetCurPolygon(c.type).GetPolygonType(), c.answeredType);
  }
  // With the rectangles gone, asking for one gives a default shape with id 0 that still carries
  // type 0, while the polygons answer as before.
  list.RemovePolygonByMode(SNAP_POLYGON_RECTANGLE);
  EXPECT_EQ(list.GetSelectedPolygon(0).GetPolygonType(), 0);
  EXPECT_EQ(list.GetSelectedPolygon(0).GetPolygonID(), 0);
  EXPECT_EQ(list.GetCurPolygon(1).GetPolygonID(), kNewer ? 3 : 2);
  list.RemovePolygonByMode(SNAP_POLYGON_POLYGON);
  const CSnapPolygon none = list.GetCurPolygon(1);
  EXPECT_EQ(none.GetPolygonID(), 0);
  EXPECT_EQ(none.GetPolygonType(), 1) << "a default shape of the type asked for";
}

// Uses no fixture, because every mode needs lists of its own and no error code is compared.
TEST(SnapPolygonListModeTest, StateResetAndRemovalFollowTheirModes) {
  struct ModeCase {
    int mode;
    std::vector<std::string> afterReset;
    std::vector<std::string> afterRemoval;
  };
  // The same mode acts on opposite types. Mode 0 removes the rectangles, but its reset keeps their
  // selection and clears that of the polygons; mode 1 is the mirror image. Mode 2 removes
  // everything and clears every selection. The other values tried, 3 and -1, also clear every
  // selection but remove nothing.
  const std::vector<ModeCase> cases = {
      {0,
       {"1/0 closed 0 selected", "2/0 open 0", "2/1 closed 0", "3/1 open 0", "4/1 open 0"},
       {"2/1 closed 0 selected", "3/1 open 0", "4/1 open 0 selected"}},
      {1,
       {"1/0 closed 0", "2/0 open 0", "2/1 closed 0 selected", "3/1 open 0", "4/1 open 0 selected"},
       {"1/0 closed 0 selected", "2/0 open 0"}},
      {2, {"1/0 closed 0", "2/0 open 0", "2/1 closed 0", "3/1 open 0", "4/1 open 0"}, {}},
      {3,
       {"1/0 closed 0", "2/0 open 0", "2/1 closed 0", "3/1 open 0", "4/1 open 0"},
       {"1/0 closed 0 selected", "2/0 open 0", "2/1 closed 0 selected", "3/1 open 0", "4/1 open 0 selected"}},
      {-1,
       {"1/0 closed 0", "2/0 open 0", "2/1 closed 0", "3/1 open 0", "4/1 open 0"},
       {"1/0 closed 0 selected", "2/0 open 0", "2/1 closed 0 selected", "3/1 open 0", "4/1 open 0 selected"}},
  };
  for (ModeCase const& c : cases) {
    SCOPED_TRACE(c.mode);
    CSnapPolygonList reset;
    AddStoredShapes(reset);
    reset.RestPolygonState(c.mode);
    EXPECT_EQ(Summaries(reset), c.afterReset);
    // Removal gets a newly filled list, since the reset above has already changed the selections
    // that the summaries show.
    CSnapPolygonList removal;
    AddStoredShapes(removal);
    removal.RemovePolygonByMode(c.mode);
    EXPECT_EQ(Summaries(removal), c.afterRemoval);
  }
}

TEST_F(StoredShapesTest, DeletionTextRemovesTheIdentitiesItLists) {
  // The rectangle 2/0 has the same id as the removed polygon and must survive, so a match on the
  // id alone would fail here.
  EXPECT_EQ(list.RemovePolygonByParm(kDeletionText.c_str()), 0);
  EXPECT_EQ(Summaries(list),
            (std::vector<std::string>{"1/0 closed 0 selected", "2/0 open 0", "3/1 open 0", "4/1 open 0 selected"}))
      << "2/1 removed; the entry without polygonType is skipped";
  // Null answers 0 and removes nothing. The earlier code is checked now because the failing calls
  // that follow overwrite it.
  EXPECT_EQ(list.RemovePolygonByParm(nullptr), 0);
  EXPECT_EQ(GetPluginLastError(), static_cast<int>(kEarlierCode));
  EXPECT_EQ(list.RemovePolygonByParm("<SnapPolygonList><SnapPolygon></Other>"), -1);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_XML_PARSE);
  // This text parses but has the wrong root element, so its code differs from that of the broken
  // text before it.
  EXPECT_EQ(list.RemovePolygonByParm((kDeclaration + "<Shapes/>").c_str()), -1);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_XML_ELEMENT);
  // The arguments are id, then type, so this removes 1/0 and leaves three of the four. Swapped,
  // they would name 0/1, which is not stored.
  list.DelOnePolygon(1, 0);
  EXPECT_EQ(Summaries(list).size(), 3u);
}

}  // namespace
