/*
 * Feeds XML texts and single vertices to the line and polygon classes and compares what they hold
 * with one-line summaries. The table tests pass their texts through CheckStoreCase, which gets the
 * setter and a summary function, so lines and polygons share one form of row: texts, result, error
 * code, stored entries. The writing tests compare the whole text and then read it back, which
 * shows what a round trip loses. The geometry tests build shapes with AddPosToPolygon, where the
 * order of the vertices decides which segments exist and so which further vertex is refused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SnapFixtures.h"
#include "SnapLineList.h"
#include "SnapPolygonList.h"

// The older snap model's lines and shapes (without NEWER_SNAP): their texts with the exact bytes
// written, the merge by identity in place, the whole-point reset of line ends, the self-crossing
// rule of polygon vertices and the whole-outline move.

namespace {

using namespace snap_fixtures;

std::string PointText(_MX_SnapPoint const& p) { return FloatText(p.x) + "," + FloatText(p.y); }

// Gives "id/type r,g,b 'label' start end", with "selected " before the colour when the line is
// selected. The expected strings in the tables depend on this exact form.
std::string Summary(CSnapLine const& line) {
  const MX_SnapColor c = line.GetLineColor();
  return std::to_string(line.GetSnapLineID()) + "/" + std::to_string(line.GetSnapLineType()) + " " +
         (line.GetSnapLineState() ? "selected " : "") + std::to_string(c.r) + "," + std::to_string(c.g) + "," +
         std::to_string(c.b) + " '" + line.GetSnapLineTips() + "' " + PointText(line.GetSnapLineStartPos()) + " " +
         PointText(line.GetSnapLineEndPos());
}

std::vector<std::string> LineSummaries(CSnapLineList& list) {
  std::vector<std::string> out;
  for (CSnapLine const& line : list.GetSnapLineList()) {
    out.push_back(Summary(line));
  }
  return out;
}

// Both limits are always printed, but " check" appears only when the flag is set. The points of a
// closed shape include the copy of the first vertex at the end.
std::string Summary(CSnapPolygon const& shape) {
  const MX_SnapColor c = shape.GetPolygonColor();
  std::string text = std::to_string(shape.GetPolygonID()) + "/" + std::to_string(shape.GetPolygonType()) + " " +
                     (shape.GetPolygonIsClosed() ? "closed " : "open ") + std::to_string(c.r) + "," +
                     std::to_string(c.g) + "," + std::to_string(c.b) + " '" + shape.GetPolygonTips() + "' min " +
                     std::to_string(shape.GetPolygonCloseMin()) + " max " + std::to_string(shape.GetPolygonPointMax()) +
                     (shape.GetPolygonCheckGon() ? " check" : "") + ":";
  for (int i = 0; i < shape.GetPolygPointNum(); ++i) {
    text += ' ';
    text += PointText(shape.GetPolygonPoint(i));
  }
  return text;
}

std::vector<std::string> PolygonSummaries(CSnapPolygonList& list) {
  std::vector<std::string> out;
  for (CSnapPolygon const& shape : list.GetPolygonList()) {
    out.push_back(Summary(shape));
  }
  return out;
}

// The id and the type together are a line's identity in the list, so both are parameters and the
// rest is free text.
std::string Line(int id, int type, std::string const& rest) {
  return "<SnapLine><id>" + std::to_string(id) + "</id><LineType>" + std::to_string(type) + "</LineType>" + rest +
         "</SnapLine>";
}

const std::string kEmptyLines = kDeclaration + "<SnapLineList/>";

class OlderSnapLineTextTest : public SnapTextTest {};

// The ends most lines of the tables have, and later ends, as the texts give them and as the
// summaries show them.
const std::string kEnds = Ends("0.1", "0.1", "0.2", "0.2");
const std::string kEndsRead = "0.100000,0.100000 0.200000,0.200000";
const std::string kLaterEnds = Ends("0.5", "0.5", "0.6", "0.6");
const std::string kLaterEndsRead = "0.500000,0.500000 0.600000,0.600000";
// A line end that is refused becomes this point, the lowest accepted value on both axes, and not
// 0,0.
const std::string kLowestRead = "0.000001,0.000001 0.000001,0.000001";

// Line 1 alone in a text.
std::string FirstLine(std::string const& elements) { return LineText("<id>1</id>" + elements); }

// The summary of a line of the default colour without a label.
std::string Plain(char const* idType, std::string const& ends = kEndsRead) {
  return std::string(idType) + " 0,0,0 '' " + ends;
}

// An accepted text leaves the last error code as it was, hence kEarlierCode in those rows, while a
// failing text sets its own code and leaves the list alone. In rows with two texts the result and
// the code describe the last one.
TEST_F(OlderSnapLineTextTest, ReadingMergesByIdentityInPlaceAndResetsWholePoints) {
  // Four elements make three lines. The last one has the identity 1/0 of the first and takes over
  // its place with label b and the later ends, while 1/3 differs in type and stays separate.
  const std::string replaced = LineListText(Line(1, 0, "<Tips>a</Tips>" + kEnds) + Line(2, 0, kEnds) +
                                            Line(1, 3, kEnds) + Line(1, 0, "<Tips>b</Tips>" + kLaterEnds));
  const std::string door = LineListText(
      Line(1, 2, "<color><r>10</r><g>20</g><b>30</b></color><Tips>door</Tips>" + Ends("0.1", "0.2", "0.3", "0.4")));
  // Both 300 and -1 are expected to read as 255, and the missing blue part as 0.
  const std::string gate = FirstLine("<color><r>300</r><g>-1</g></color><tips>gate</tips>" + kEnds);
  const std::string start = "<StartPos><x>0.3</x><y>0.3</y></StartPos>";
  const std::string partEnds = LineListText("<SnapLine><id>1</id>" + start + "</SnapLine><SnapLine><id>2</id>" + start +
                                            "<EndPos><x>0.5</x></EndPos></SnapLine>");
  // clang-format off
  const StoreCase cases[] = {
      {"id 0 and negative ids are stored", {LineListText(Line(0, 0, kEnds) + Line(-3, 5, kEnds))}, 0, kEarlierCode, {Plain("0/0"), Plain("-3/5")}},
      {"the same identity replaces in place, another type is another line", {replaced}, 0, kEarlierCode, {"1/0 0,0,0 'b' " + kLaterEndsRead, Plain("2/0"), Plain("1/3")}},
      {"a later text merges", {door, LineText("<id>2</id>" + kLaterEnds)}, 0, kEarlierCode, {"1/2 10,20,30 'door' 0.100000,0.200000 0.300000,0.400000", Plain("2/0", kLaterEndsRead)}},
      {"an end with one coordinate out of range is reset whole", {FirstLine(Ends("0", "0.5", "0.7", "1.5"))}, 0, kEarlierCode, {Plain("1/0", kLowestRead)}},
      {"not a number and a bound within range", {FirstLine(Ends("nan", "0.5", "0.999999", "0.000001"))}, 0, kEarlierCode, {Plain("1/0", "0.000001,0.000001 0.999999,0.000001")}},
      {"a start without an end, and an end without y", {partEnds}, 0, kEarlierCode, {Plain("1/0", kLowestRead), Plain("2/0", "0.300000,0.300000 0.000001,0.000001")}},
      {"colour 300, -1 and a missing part; lower-case tips read", {gate}, 0, kEarlierCode, {"1/0 255,255,0 'gate' " + kEndsRead}},
      {"a text that does not parse leaves the list", {FirstLine(kEnds), "<SnapLineList><SnapLine>"}, -1, PLUGIN_ERROR_XML_PARSE, {Plain("1/0")}},
      {"a text without SnapLineList leaves the list", {FirstLine(kEnds), kDeclaration + "<Lines/>"}, -1, PLUGIN_ERROR_XML_ELEMENT, {Plain("1/0")}},
  };
  // clang-format on
  for (StoreCase const& c : cases) {
    // Takes the setter as a member pointer, so the polygon table further down can use the same
    // check with its own setter and summaries.
    CheckStoreCase(c, &CSnapLineList::SetSnapLineListInfo, LineSummaries);
  }
}

TEST_F(OlderSnapLineTextTest, WritesIdTypeLabelAndEndsOnlyAndANullTextEmpties) {
  CSnapLineList list;
  // The colour is set here so that its absence from the written text below means something.
  ASSERT_EQ(list.SetSnapLineListInfo(LineListText(Line(7, 2,
                                                       "<color><r>1</r><g>2</g><b>3</b></color><Tips>door</Tips>" +
                                                           Ends("0.1", "0.2", "0.3", "0.4")) +
                                                  Line(0, 0, Ends("0.5", "0.5", "0.6", "0.6")))
                                         .c_str()),
            0);
  const std::string written = list.GetSnapLineListInfo();
  // The label is written as lower-case tips, a spelling that reading accepts as well as Tips, and
  // an empty label still gets its element.
  EXPECT_EQ(written,
            kDeclaration +
                "<SnapLineList><SnapLine><id>7</id><LineType>2</LineType><tips>door</tips><StartPos><x>0.100000"
                "</x><y>0.200000</y></StartPos><EndPos><x>0.300000</x><y>0.400000</y></EndPos></SnapLine>"
                "<SnapLine><id>0</id><LineType>0</LineType><tips/><StartPos><x>0.500000</x><y>0.500000</y>"
                "</StartPos><EndPos><x>0.600000</x><y>0.600000</y></EndPos></SnapLine></SnapLineList>");

  // Both identities are already in the list, so this replaces the two lines in place, and the
  // colour falls back to 0,0,0 because the text carries none.
  ASSERT_EQ(list.SetSnapLineListInfo(written.c_str()), 0);
  EXPECT_EQ(LineSummaries(list), (std::vector<std::string>{"7/2 0,0,0 'door' 0.100000,0.200000 0.300000,0.400000",
                                                           "0/0 0,0,0 '' 0.500000,0.500000 0.600000,0.600000"}))
      << "read back: the colour is lost";
  // The colour was lost before the first text was made, so a second write gives the same bytes.
  EXPECT_EQ(list.GetSnapLineListInfo(), written);

  // A null text is a valid way to empty the list, unlike a text that does not parse, which returns
  // -1 and changes nothing.
  EXPECT_EQ(list.SetSnapLineListInfo(nullptr), 0);
  EXPECT_EQ(std::string(list.GetSnapLineListInfo()), kEmptyLines);
  EXPECT_EQ(GetPluginLastError(), kEarlierCode);
}

// The first point is 0.014 off the start on both axes, about 0.0198 in a straight line, and still
// counts as the start. A point 0.03 beside the segment misses, and a layer of width 0 gives no hit
// even for a point exactly on the line.
TEST(OlderSnapLineTest, HitTestOfAPlainSegmentWhateverTheType) {
  CSnapLine line;
  line.SetLineStartPos({0.2f, 0.5f});
  line.SetLineEndPos({0.6f, 0.5f});
  // clang-format off
  const struct {
    _MX_SnapPoint p;
    int width;
    int hit;
  } rows[] = {
      {{0.214f, 0.486f}, 704, SNAP_HIT_START}, {{0.59f, 0.51f}, 704, SNAP_HIT_END},
      {{0.4f, 0.5f}, 704, SNAP_HIT_SEGMENT},   {{0.4f, 0.53f}, 704, SNAP_HIT_NONE},
      {{0.4f, 0.5f}, 0, SNAP_HIT_NONE},
  };
  // clang-format on
  // A line of type 2 is no break line here: it is hit as a straight line too.
  for (int type : {0, 2}) {
    line.SetLineType(type);
    for (const auto& row : rows) {
      EXPECT_EQ(line.IsOnLine(row.p, row.width, 576), row.hit)
          << "type " << type << ": " << row.p.x << "," << row.p.y << " " << row.width;
    }
  }
  CSnapLine point;
  point.SetLineStartPos({0.4f, 0.4f});
  point.SetLineEndPos({0.4f, 0.4f});
  // The point lies exactly on both ends, yet a line without length cannot be hit.
  EXPECT_EQ(point.IsOnLine({0.4f, 0.4f}, 704, 576), SNAP_HIT_NONE) << "ends that coincide";
}

// A polygon built vertex by vertex; the result of the last one.
int Build(CSnapPolygon& shape, std::vector<_MX_SnapPoint> const& points) {
  // Returns the result of the last vertex alone, and 0 for no points. An earlier refusal is not
  // reported here; it shows in the point count that the callers check.
  int result = 0;
  for (_MX_SnapPoint const& p : points) {
    result = shape.AddPosToPolygon(p, false);
  }
  return result;
}

// The segment to the new vertex is tested against the earlier ones. From (0.1, 0.5) to (0.3, 0.0)
// it meets the first segment, y = 0.1, at x 0.26 and is refused, which leaves the four points as
// they were.
TEST(OlderSnapPolygonTest, VerticesThatWouldCrossTheOutlineAreRefused) {
  const std::vector<_MX_SnapPoint> square{{0.1f, 0.1f}, {0.5f, 0.1f}, {0.5f, 0.5f}, {0.1f, 0.5f}};
  const std::vector<_MX_SnapPoint> threeCorners{{0.1f, 0.1f}, {0.5f, 0.1f}, {0.5f, 0.5f}};
  // clang-format off
  const struct {
    const char* name;
    std::vector<_MX_SnapPoint> placed;
    // The minimum counts the closing copy. Three vertices and a click on the first make 3 + 1 = 4,
    // which closes with 4 but is refused with 6. With two vertices the same click is an ordinary
    // third vertex.
    unsigned closeMin;
    _MX_SnapPoint next;
    int result;
    int points;
    bool closed;
  } rows[] = {
      {"a fifth vertex whose segment crosses the first", square, 4, {0.3f, 0.0f}, -1, 4, false},
      {"a fifth vertex clear of the outline", square, 4, {0.05f, 0.3f}, 0, 5, false},
      {"a vertex on an earlier segment", threeCorners, 4, {0.3f, 0.1f}, -1, 3, false},
      {"a segment on the line of an earlier one, far beyond it", {{0.1f, 0.1f}, {0.2f, 0.1f}, {0.3f, 0.3f}, {0.5f, 0.1f}}, 4, {0.7f, 0.1f}, -1, 4, false},
      {"three vertices and a click near the first close a triangle", threeCorners, 4, {0.103f, 0.102f}, 0, 4, true},
      {"two vertices and a click on the first add a third", {{0.1f, 0.1f}, {0.5f, 0.1f}}, 4, {0.1f, 0.1f}, 0, 3, false},
      {"MinClosed 6 with three vertices refuses the closing click", threeCorners, 6, {0.1f, 0.1f}, -1, 3, false},
  };
  // clang-format on
  for (const auto& row : rows) {
    CSnapPolygon shape;
    // Has to come before the vertices, since the minimum is consulted when a click falls on the
    // first vertex.
    shape.SetPolygonCloseMin(row.closeMin);
    ASSERT_EQ(Build(shape, row.placed), 0) << row.name;
    EXPECT_EQ(shape.AddPosToPolygon(row.next, false), row.result) << row.name;
    EXPECT_EQ(shape.GetPolygPointNum(), row.points) << row.name;
    EXPECT_EQ(shape.GetPolygonIsClosed(), row.closed) << row.name;
  }
}

TEST(OlderSnapPolygonTest, TheLastFreeSlotTakesOnlyTheClosingClickWhateverTheMinimum) {
  std::vector<_MX_SnapPoint> circle;
  // Twenty points 18 degrees apart on a circle of radius 0.3 give chords that do not cross.
  // Neighbours are about 0.094 apart, too far to be taken for a click on the first vertex.
  for (int i = 0; i < 20; ++i) {
    const double angle = i * 18.0 * 3.14159265358979 / 180.0;
    circle.push_back(
        {static_cast<float>(0.5 + 0.3 * std::cos(angle)), static_cast<float>(0.5 + 0.3 * std::sin(angle))});
  }
  CSnapPolygon shape;
  // More than the 21 points a shape can hold, so this minimum could never be met; closing in the
  // last slot must work all the same.
  shape.SetPolygonCloseMin(30);
  ASSERT_EQ(Build(shape, circle), 0);
  ASSERT_EQ(shape.GetPolygPointNum(), 20);
  // The segment to the centre crosses no chord, so the refusal comes from the last slot being kept
  // for the closing copy.
  EXPECT_EQ(shape.AddPosToPolygon({0.5f, 0.5f}, false), -1) << "away from the first vertex";
  EXPECT_EQ(shape.AddPosToPolygon(circle[0], false), 0);
  EXPECT_EQ(shape.GetPolygPointNum(), 21);
  EXPECT_TRUE(shape.GetPolygonIsClosed());
  EXPECT_EQ(shape.AddPosToPolygon(circle[1], false), -1) << "full";
}

// Touching counts as crossing: (0.5, 0) lies on the first segment of the third row. Segments on
// one line count too, even with a gap between them as from 1 to 2, which is why the polygon above
// refuses a vertex far along an earlier line. A coordinate that is not a number gives no crossing.
TEST(OlderSnapPolygonTest, SegmentsCrossWhenTheyMeetTouchOrShareALine) {
  // clang-format off
  const struct {
    _MX_SnapPoint a, b, c, d;
    bool cross;
  } rows[] = {
      {{0, 0}, {1, 1}, {0, 1}, {1, 0}, true},       {{0, 0}, {1, 0}, {0, 1}, {1, 1}, false},
      {{0, 0}, {1, 0}, {0.5f, 0}, {0.5f, 1}, true}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, true},
      {{0, 0}, {1, 0}, {NAN, 0}, {0.5f, 1}, false},
  };
  // clang-format on
  for (const auto& row : rows) {
    EXPECT_EQ(CSnapPolygon::CheckTwoLineCrose(row.a, row.b, row.c, row.d), row.cross)
        << row.c.x << "," << row.c.y << " " << row.d.x << "," << row.d.y;
  }
  // The value is signed: 1 * 1 - 0 * 0 = 1, and swapping the two vectors would give -1.
  EXPECT_FLOAT_EQ(CSnapPolygon::CrossMul({1, 0}, {0, 1}), 1.0f);
}

TEST(OlderSnapPolygonTest, AClosedOutlineMovesFlushToTheEdgesOnTheAxesThatAllowIt) {
  CSnapPolygon shape;
  // The fourth point repeats the first, so it closes the outline as a triangle of 4 points.
  ASSERT_EQ(Build(shape, {{0.00001f, 0.2f}, {0.3f, 0.2f}, {0.3f, 0.5f}, {0.00001f, 0.2f}}), 0);
  ASSERT_TRUE(shape.GetPolygonIsClosed());
  // Offsets are applied to this copy from the moment of the press, not to the current outline, so
  // repeated moves do not add up.
  const CSnapPolygon press = shape;
  // 0.00001 - 0.00001 is exactly 0, and lying on the edge is still allowed.
  ASSERT_TRUE(shape.UpdatePolygonPos(press, {-0.00001f, 0.0f}));
  EXPECT_EQ(shape.GetPolygonPoint(0).x, 0.0f);
  // In x the first vertex would land at -0.09999, so that axis is skipped and keeps 0.3 - 0.00001
  // = 0.29999 from the previous move. In y the press position counts: 0.2 + 0.1 = 0.3.
  ASSERT_TRUE(shape.UpdatePolygonPos(press, {-0.1f, 0.1f})) << "x blocked, y moves";
  EXPECT_EQ(PointText(shape.GetPolygonPoint(1)), "0.299990,0.300000") << "x as the last move left it";
  // With y blocked as well, since 0.2 + 0.9 = 1.1 is past the edge, nothing can move and the call
  // reports false.
  EXPECT_FALSE(shape.UpdatePolygonPos(press, {-0.1f, 0.9f})) << "neither axis";
  CSnapPolygon open;
  // The last vertex is 0.2 away from the first, so the outline stays open and cannot be moved.
  Build(open, {{0.1f, 0.1f}, {0.2f, 0.1f}, {0.2f, 0.2f}, {0.1f, 0.3f}});
  EXPECT_FALSE(open.UpdatePolygonPos(open, {0.1f, 0.1f})) << "open";
  // An index past the stored points yields the lowest position instead of reading beyond them.
  EXPECT_EQ(PointText(shape.GetPolygonPoint(30)), "0.000001,0.000001") << "outside the points";
}

std::string Polygon(int id, int type, std::string const& rest) {
  return "<SnapPolygon><id>" + std::to_string(id) + "</id><polygonType>" + std::to_string(type) + "</polygonType>" +
         rest + "</SnapPolygon>";
}

const std::string kTriangle = PointList({{"0.1", "0.1"}, {"0.5", "0.1"}, {"0.3", "0.4"}});
const std::string kQuad = PointList({{"0.1", "0.1"}, {"0.5", "0.1"}, {"0.5", "0.5"}, {"0.1", "0.5"}});
// A fifth vertex crossing the first segment.
const std::string kCrossing =
    PointList({{"0.1", "0.1"}, {"0.5", "0.1"}, {"0.5", "0.5"}, {"0.1", "0.5"}, {"0.3", "0.0"}});

class OlderSnapPolygonTextTest : public SnapTextTest {};

// kTriangle as the summaries show it.
const std::string kTriangleRead = "0.100000,0.100000 0.500000,0.100000 0.300000,0.400000";

// The summary of an open shape of the default colour and limits without a label.
std::string OpenShape(char const* idType, std::string const& points = kTriangleRead) {
  // Four and 21 are the limits of a shape whose text gives none. An empty string of points leaves
  // no blank after the colon, as Summary does for a shape without points.
  return std::string(idType) + " open 0,0,0 '' min 4 max 21:" + (points.empty() ? "" : " " + points);
}

TEST_F(OlderSnapPolygonTextTest, ReadingMergesInPlaceAndARefusedVertexLeavesThatPolygonUnstored) {
  // Shortened values such as tr and t are read as true. Closing appends the first vertex, so the
  // first shape ends with four points. A PointNumMax of 40 is cut to 21, and in the table below a
  // MinClosed of 3 is raised to 4.
  const std::string limits =
      PolygonListText(Polygon(0, 1, "<isClosed>tr</isClosed><CheckGon>t</CheckGon>" + kTriangle) +
                      Polygon(-2, 0, "<MinClosed>6</MinClosed><PointNumMax>40</PointNumMax>" + kTriangle));
  const std::vector<std::string> limitsRead = {
      "0/1 closed 0,0,0 '' min 4 max 21 check: " + kTriangleRead + " 0.100000,0.100000",
      "-2/0 open 0,0,0 '' min 6 max 21: " + kTriangleRead};
  // The second text replaces polygon 1 whole: its empty list of points removes the triangle, while
  // polygon 2 stays behind it untouched.
  const std::vector<std::string> replaced = {
      PolygonListText(Polygon(1, 1, "<Tips>a</Tips>" + kTriangle) + Polygon(2, 1, kTriangle)),
      PolygonText("<id>1</id><polygonType>1</polygonType><Tips>b</Tips><pointList/>")};
  // Polygon 5 is first stored as a triangle. The crossing version is then refused, so the triangle
  // survives, and reading goes on to store polygon 6 although the call returns -1.
  const std::vector<std::string> refused = {PolygonText("<id>5</id><polygonType>1</polygonType>" + kTriangle),
                                            PolygonListText(Polygon(5, 1, kCrossing) + Polygon(6, 1, kTriangle))};
  // A closed list of kTriangle and its first vertex again, and how it is stored.
  const std::string repeated = PolygonText("<id>4</id><polygonType>1</polygonType><isClosed>true</isClosed>" +
                                           PointList({{"0.1", "0.1"}, {"0.5", "0.1"}, {"0.3", "0.4"}, {"0.1", "0.1"}}));
  // Reading does not treat the fourth point as a closing click: it is stored like the others, and
  // isClosed then appends another copy, which makes 4 + 1 = 5 points.
  const std::string repeatedRead =
      "4/1 closed 0,0,0 '' min 4 max 21: " + kTriangleRead + " 0.100000,0.100000 0.100000,0.100000";
  // Points out of range, not a number and without y, and how they are stored.
  const std::string clamped =
      PolygonText("<id>1</id>" + PointList({{"-0.5", "nan"}, {"1.5", "0.5"}, {"0.5", "2"}}) + "<pointList/>");
  // Each coordinate is clamped by itself, unlike a line end, which is reset whole: (1.5, 0.5)
  // becomes (1, 0.5). The second, empty pointList in the text does not clear the points of the
  // first.
  const std::string clampedRead = OpenShape("1/0", "0.000000,0.000000 1.000000,0.500000 0.500000,1.000000");
  // clang-format off
  const StoreCase cases[] = {
      {"ids of 0 and below, limits and the closing copy", {limits}, 0, kEarlierCode, limitsRead},
      {"MinClosed 3 and a negative PointNumMax", {PolygonText("<id>1</id><MinClosed>3</MinClosed><PointNumMax>-1</PointNumMax>" + kTriangle)}, 0, kEarlierCode, {OpenShape("1/0")}},
      {"the same identity replaces in place", replaced, 0, kEarlierCode, {"1/1 open 0,0,0 'b' min 4 max 21:", OpenShape("2/1")}},
      {"a refused vertex: that polygon keeps what it held, the next one is stored", refused, -1, PLUGIN_ERROR_BAD_ARGUMENT, {OpenShape("5/1"), OpenShape("6/1")}},
      {"more points than the limit", {PolygonText("<id>5</id><PointNumMax>2</PointNumMax>" + kTriangle)}, -1, PLUGIN_ERROR_BAD_ARGUMENT, {}},
      {"without a point list: stored empty, code 23", {PolygonText("<id>3</id><color><r>300</r><g>-1</g></color>")}, 0, PLUGIN_ERROR_XML_ELEMENT, {"3/0 open 255,255,0 '' min 4 max 21:"}},
      {"a closed list that repeats its first vertex gets it twice at the end", {repeated}, 0, kEarlierCode, {repeatedRead}},
      {"coordinates clamped to 0..1, not a number 0, a point without y repeats the one before", {clamped}, 0, kEarlierCode, {clampedRead}},
      {"does not parse", {PolygonText("<id>1</id>" + kTriangle), "<SnapPolygonList"}, -1, PLUGIN_ERROR_XML_PARSE, {OpenShape("1/0")}},
      {"no SnapPolygonList", {kDeclaration + "<Shapes/>"}, -1, PLUGIN_ERROR_XML_ELEMENT, {}},
  };
  // clang-format on
  for (StoreCase const& c : cases) {
    // A result of 0 does not imply an untouched error code here: a polygon without a pointList is
    // stored empty and still sets PLUGIN_ERROR_XML_ELEMENT. Three points against a PointNumMax of
    // 2 fail, and that polygon is not stored at all.
    CheckStoreCase(c, &CSnapPolygonList::SetPolygonListInfo, PolygonSummaries);
  }
}

TEST_F(OlderSnapPolygonTextTest, WritesNoLimitsAndNoClosingCopyAndReadingBackResetsTheLimits) {
  CSnapPolygonList list;
  // Four corners and the closing copy make 5 points, which just meets MinClosed 5.
  ASSERT_EQ(list.SetPolygonListInfo(
                PolygonListText(Polygon(3, 1,
                                        "<CheckGon>true</CheckGon><MinClosed>5</MinClosed><PointNumMax>10</PointNumMax>"
                                        "<isClosed>true</isClosed><color><r>1</r><g>2</g><b>3</b></color>"
                                        "<Tips>zone</Tips>" +
                                            kQuad) +
                                Polygon(0, 0, "<pointList/>"))
                    .c_str()),
            0);
  const std::string written = list.GetPolygonListInfo();
  // Only the four corners are written; isClosed makes reading add the closing copy again. Writing
  // the copy too would lengthen the outline by a point on each round trip. Unlike for lines, the
  // colour is written.
  EXPECT_EQ(written, kDeclaration +
                         "<SnapPolygonList><SnapPolygon><id>3</id><polygonType>1</polygonType><color><r>1</r><g>2</g>"
                         "<b>3</b></color><tips>zone</tips><isClosed>true</isClosed><pointList><point><x>0.100000</x>"
                         "<y>0.100000</y></point><point><x>0.500000</x><y>0.100000</y></point><point><x>0.500000</x>"
                         "<y>0.500000</y></point><point><x>0.100000</x><y>0.500000</y></point></pointList></"
                         "SnapPolygon><SnapPolygon><id>0</id><polygonType>0"
                         "</polygonType><color><r>0</r><g>0</g><b>0</b></color><tips/><isClosed>false</isClosed>"
                         "<pointList/></SnapPolygon></SnapPolygonList>");
  // Polygon 3 is replaced whole, so limits that the text does not mention return to 4 and 21
  // instead of keeping 5 and 10.
  ASSERT_EQ(list.SetPolygonListInfo(written.c_str()), 0);
  EXPECT_EQ(PolygonSummaries(list).front(),
            "3/1 closed 1,2,3 'zone' min 4 max 21: 0.100000,0.100000 0.500000,0.100000 0.500000,0.500000 "
            "0.100000,0.500000 0.100000,0.100000")
      << "read back: limits and CheckGon lost";
  EXPECT_EQ(list.GetPolygonListInfo(), written);

  EXPECT_EQ(list.SetPolygonListInfo(nullptr), 0);
  EXPECT_EQ(std::string(list.GetPolygonListInfo()), kDeclaration + "<SnapPolygonList/>");
  EXPECT_EQ(GetPluginLastError(), kEarlierCode);
}

TEST(OlderSnapPolygonListTest, TheEditorsShapeIsTheFirstOfItsTypeInAnyState) {
  // Stored order is 8, 2, 1 with types 1, 0, 0, so the first rectangle and the one with the lowest
  // id are different shapes.
  CSnapPolygonList list;
  ASSERT_EQ(list.SetPolygonListInfo(PolygonListText(Polygon(8, 1, "<isClosed>true</isClosed>" + kTriangle) +
                                                    Polygon(2, 0, kTriangle) + Polygon(1, 0, "<pointList/>"))
                                        .c_str()),
            0);
  EXPECT_EQ(list.GetCurPolygon(0).GetPolygonID(), 2) << "the first rectangle, not the lowest id";
  EXPECT_EQ(list.GetCurPolygon(1).GetPolygonID(), 8) << "closed too";
  // When no shape has the type, the result is an empty one with id 0 that carries the type asked
  // for.
  const CSnapPolygon none = list.GetCurPolygon(7);
  EXPECT_EQ(none.GetPolygonID(), 0);
  EXPECT_EQ(none.GetPolygonType(), 7);
  // Removes all shapes of the type, both 2 and 1, not just the one GetCurPolygon would return.
  list.RemovePolygonByMode(0);
  EXPECT_EQ(list.GetPolygonList().size(), 1u);
  list.RemovePolygonByMode(3);
  EXPECT_EQ(list.GetPolygonList().size(), 1u);
  // Mode 2 removes shapes of any type, here the remaining polygon 8, whereas mode 3 above changes
  // nothing.
  list.RemovePolygonByMode(2);
  EXPECT_TRUE(list.GetPolygonList().empty());
}

}  // namespace
