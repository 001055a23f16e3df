/*
 * Builds CSnapLine objects in memory and compares what their setters, hit tests and derived lines
 * give back with worked values. Coordinates are fractions kept between 0.000001 and 0.999999, with
 * y growing downwards, so a smaller y is higher up. Two helpers build a straight line or a break
 * line; most tests then run a table of named cases through them, and no line is shared between
 * tests. Where editions differ, LB_FEATURE_NEWER_SNAP or an EditionConfig constant picks the
 * expected result, so a change of behaviour in one edition must be matched in its branch here.
 */
#include "EditionConfig.h"
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "SnapLine.h"

// The line record's geometry: hit tolerances, break points, end clamps, count ticks and the
// people-counting arrow, all in single precision.

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The ends go through the same setters the clamp test covers, so coordinates outside the range
// would not arrive here as written.
CSnapLine Line(_MX_SnapPoint start, _MX_SnapPoint end, int type = SNAP_LINE_NORMAL) {
  CSnapLine line;
  line.SetLineTypeEx(type);
  line.SetLineStartPos(start);
  line.SetLineEndPos(end);
  return line;
}

// The limit is set before the points, so it already applies to each of them. A refused point fails
// the calling test but does not stop it: EXPECT is used because ASSERT returns without a value and
// cannot compile in a function that returns a line.
CSnapLine BreakLine(std::vector<_MX_SnapPoint> const& points, int limit = CSnapLine::kBreakPointCapacity) {
  CSnapLine line;
  line.SetLineTypeEx(SNAP_LINE_BREAK);
  line.SetBreakLinePointMax(limit);
  for (_MX_SnapPoint const& point : points) {
    EXPECT_EQ(line.AddPosToBreakLine(point), 0);
  }
  return line;
}

// The tolerance absorbs single-precision rounding, as in 0.2f + 0.1f against 0.3f. A coordinate
// that is not a number fails, since its difference is never within a tolerance.
void ExpectPoint(_MX_SnapPoint actual, _MX_SnapPoint expected, float tolerance = 1e-6f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

struct HitCase {
  char const* name;
  CSnapLine line;
  _MX_SnapPoint point;
  int width;
  int height;
  int hit;
};

// The detour is the sum of the point's distances to both ends minus the line's length. For (0.5,
// 0.5175) that is 2 * sqrt(0.3² + 0.0175²) - 0.6, about 0.00102. The 0.0151 case needs its slanted
// line: on the horizontal one a point that far along would lie on the segment and be hit, while
// here its detour is about 0.0045.
TEST(SnapLineTest, HitTestsKeepTheirTolerancesAndRefuseDegenerateLines) {
  const CSnapLine horizontal = Line({0.2f, 0.5f}, {0.8f, 0.5f});
  const CSnapLine twoPointBreak = BreakLine({{0.1f, 0.1f}, {0.5f, 0.1f}});
  std::vector<HitCase> cases = {
      {"0.0149 from the start on both axes", horizontal, {0.2149f, 0.5149f}, 704, 576, SNAP_HIT_START},
      {"0.0151 from the start on one axis", Line({0.2f, 0.2f}, {0.8f, 0.8f}), {0.2151f, 0.2f}, 704, 576, SNAP_HIT_NONE},
      {"near the end", horizontal, {0.79f, 0.51f}, 704, 576, SNAP_HIT_END},
      {"0.0005 off the segment", horizontal, {0.5f, 0.5005f}, 704, 576, SNAP_HIT_SEGMENT},
      {"0.02 off the segment", horizontal, {0.5f, 0.52f}, 704, 576, SNAP_HIT_NONE},
      // A detour of 0.00102 is within the 0.00103 margin, one of 0.00104 is not.
      {"detour just within the margin", horizontal, {0.5f, 0.5175f}, 704, 576, SNAP_HIT_SEGMENT},
      {"detour just beyond the margin", horizontal, {0.5f, 0.5177f}, 704, 576, SNAP_HIT_NONE},
      {"window without width", horizontal, {0.5f, 0.5f}, 0, 576, SNAP_HIT_NONE},
      {"window without height", horizontal, {0.5f, 0.5f}, 704, -1, SNAP_HIT_NONE},
      {"ends that coincide", Line({0.4f, 0.4f}, {0.4f, 0.4f}), {0.4f, 0.4f}, 704, 576, SNAP_HIT_NONE},
  };
  // Only the newer model hits a break line by its points and segments.
  if (LB_FEATURE_NEWER_SNAP) {
    // A break line is hit even in a window of 0 by 0, whereas a straight line in a window without
    // width or height is not. The point (0.505, 0.105) is 0.005 from the second break point on
    // both axes, and the point hit is reported rather than the segment.
    cases.insert(
        cases.end(),
        {
            {"break point", twoPointBreak, {0.505f, 0.105f}, 704, 576, SNAP_HIT_BREAK_POINT},
            {"break segment", twoPointBreak, {0.3f, 0.1f}, 704, 576, SNAP_HIT_SEGMENT},
            {"break segment in a window of no size", twoPointBreak, {0.3f, 0.1f}, 0, 0, SNAP_HIT_SEGMENT},
            {"one break point has no segment", BreakLine({{0.1f, 0.1f}}), {0.3f, 0.1f}, 704, 576, SNAP_HIT_NONE},
        });
  }
  for (HitCase const& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.line.IsOnLine(c.point, c.width, c.height), c.hit);
  }
}

// The point (0.105, 0.1) is 0.005 from both of the first two break points, so the lower index
// wins. The result is an index into the points, and -1 means no hit.
TEST(SnapLineTest, OnlyTheFirstBreakPointHitIsReported) {
  const CSnapLine line = BreakLine({{0.1f, 0.1f}, {0.11f, 0.1f}, {0.5f, 0.5f}});
  EXPECT_EQ(line.OnBreakLinePoint({0.105f, 0.1f}), 0);
  EXPECT_EQ(line.OnBreakLinePoint({0.5f, 0.49f}), 2);
  EXPECT_EQ(line.OnBreakLinePoint({0.9f, 0.9f}), -1);
  EXPECT_EQ(CSnapLine().OnBreakLinePoint({0.0f, 0.0f}), -1) << "no points";
}

TEST(SnapLineTest, BreakLineClosesAtItsLimitAndRefusesMore) {
  // A line that does not close when full stays open at its limit until a point is refused.
  constexpr bool kClosesWhenFull = EditionConfig::kBreakLineClosesWhenFull;
  // No limit is set, so this also pins the default of 20 points.
  CSnapLine line;
  for (int index = 0; index < 20; ++index) {
    const _MX_SnapPoint point{0.01f + 0.04f * static_cast<float>(index), 0.5f};
    // Stops the test at the first refusal, since the later checks rely on 20 stored points.
    ASSERT_EQ(line.AddPosToBreakLine(point), 0) << index;
    EXPECT_EQ(line.GetBreakLineIsClosed(), kClosesWhenFull && index == 19) << index;
  }
  EXPECT_EQ(line.AddPosToBreakLine({0.9f, 0.9f}), -1) << "the 21st point";
  EXPECT_TRUE(line.GetBreakLineIsClosed()) << "closed by now";
  EXPECT_EQ(line.GetBreakLinePointNum(), 20);
  // The first point added becomes the line's start and the latest one its end: here x 0.01 and
  // 0.01 + 0.04 * 19 = 0.77. The refused point at 0.9 must not move the end.
  ExpectPoint(line.GetSnapLineStartPos(), {0.01f, 0.5f});
  ExpectPoint(line.GetSnapLineEndPos(), line.GetBreakLinePoint(19));

  line.ClearAllPoints();
  EXPECT_FALSE(line.GetBreakLineIsClosed());
  EXPECT_EQ(line.GetBreakLinePointNum(), 0);
  ExpectPoint(line.GetBreakLinePoint(0), {0.000001f, 0.000001f});

  CSnapLine refused;
  // A limit of 0 is kept as it is, unlike the negative one in the next test, so the very first
  // point is refused.
  refused.SetBreakLinePointMax(0);
  EXPECT_EQ(refused.AddPosToBreakLine({0.5f, 0.5f}), -1);
  EXPECT_TRUE(refused.GetBreakLineIsClosed()) << "a refusal closes the line";
}

TEST(SnapLineTest, PointLimitAndPointAccessKeepWithinTwentyPoints) {
  CSnapLine line;
  // Values outside the range leave the limit at 20 instead of being kept; 21 is the first one too
  // high.
  for (int limit : {50, -1, 21}) {
    line.SetBreakLinePointMax(limit);
    EXPECT_EQ(line.GetBreakLinePointMax(), 20u) << limit;
  }
  line.SetBreakLinePointMax(3);
  // With no points counted yet, index 2 is below the limit of 3 but still reads back as the lowest
  // point. Indexes 3 and -1 must be harmless too.
  line.SetBreakLinePoint(3, {0.7f, 0.7f});
  line.SetBreakLinePoint(-1, {0.7f, 0.7f});
  line.SetBreakLinePoint(2, {0.3f, 0.3f});
  EXPECT_EQ(line.GetBreakLinePointNum(), 0) << "setting a point does not count it";
  ExpectPoint(line.GetBreakLinePoint(2), {0.000001f, 0.000001f});
  // Index 2 can be edited once three points have been added.
  line.AddPosToBreakLine({0.1f, 0.1f});
  line.AddPosToBreakLine({0.2f, 0.2f});
  line.AddPosToBreakLine({0.5f, 0.5f});
  line.SetBreakLinePoint(2, {0.3f, 0.3f});
  ExpectPoint(line.GetBreakLinePoint(2), {0.3f, 0.3f});
  {
    SCOPED_TRACE("editing a point leaves the end");
    ExpectPoint(line.GetSnapLineEndPos(), {0.5f, 0.5f});
  }
}

TEST(SnapLineTest, BreakPointsMoveAllOrNoneAndLeaveTheEnds) {
  CSnapLine line = BreakLine({{0.2f, 0.2f}, {0.7f, 0.4f}});
  // Moves the start away from the first break point, so that the last checks can tell the two
  // apart.
  line.SetLineStartPos({0.3f, 0.3f});
  // The first point alone could move to x 0.5, but the second would reach 0.7 + 0.3 = 1.0, so both
  // must stay. A partial move would change the line's shape.
  line.SetBreakLinePoints(0.3f, 0.0f);
  {
    SCOPED_TRACE("x 1.0 is outside: nothing moves");
    ExpectPoint(line.GetBreakLinePoint(1), {0.7f, 0.4f});
  }
  ExpectPoint(line.GetBreakLinePoint(0), {0.2f, 0.2f});
  line.SetBreakLinePoints(kNaN, 0.0f);
  {
    SCOPED_TRACE("not a number: nothing moves");
    ExpectPoint(line.GetBreakLinePoint(0), {0.2f, 0.2f});
  }
  line.SetBreakLinePoints(0.1f, -0.1f);
  ExpectPoint(line.GetBreakLinePoint(0), {0.3f, 0.1f});
  ExpectPoint(line.GetBreakLinePoint(1), {0.8f, 0.3f});
  ExpectPoint(line.GetSnapLineStartPos(), {0.3f, 0.3f});
  ExpectPoint(line.GetSnapLineEndPos(), {0.7f, 0.4f});
}

struct ClampCase {
  char const* name;
  _MX_SnapPoint given;
  _MX_SnapPoint start;
  _MX_SnapPoint end;  // stored over an end of (0.4, 0.6)
};

// The newer lines clamp each coordinate, and an end that is not a number keeps the stored one; the
// older ones store a point with any coordinate out of range as the lowest point.
TEST(SnapLineTest, EndsAreClampedAndNotANumberKeepsTheEnd) {
  // Both expectations are chosen at compile time, so each edition runs the same five inputs
  // against its own rule.
  constexpr bool kNewer = LB_FEATURE_NEWER_SNAP;
  constexpr _MX_SnapPoint kLowest{0.000001f, 0.000001f};
  constexpr _MX_SnapPoint kHighX{0.999999f, 0.5f};
  const std::vector<ClampCase> cases = {
      {"inside", {0.25f, 0.75f}, {0.25f, 0.75f}, {0.25f, 0.75f}},
      {"above", {1.2f, 0.5f}, kNewer ? kHighX : kLowest, kNewer ? kHighX : kLowest},
      {"not a number", {kNaN, kNaN}, kLowest, kNewer ? _MX_SnapPoint{0.4f, 0.6f} : kLowest},
      {"below", {-3.0f, 0.0f}, kLowest, kLowest},
      {"bounds", {0.000001f, 0.999999f}, {0.000001f, 0.999999f}, {0.000001f, 0.999999f}},
  };
  for (ClampCase const& c : cases) {
    SCOPED_TRACE(c.name);
    CSnapLine line;
    // Gives the end a known earlier value, which the newer lines must keep when the new one is not
    // a number. The start gets no such value and is expected at the lowest point.
    line.SetLineEndPos({0.4f, 0.6f});
    line.SetLineStartPos(c.given);
    line.SetLineEndPos(c.given);
    // Compared exactly, because the tolerance of ExpectPoint is as large as the lower bound and
    // would let 0 pass for 0.000001.
    EXPECT_EQ(line.GetSnapLineStartPos().x, c.start.x);
    EXPECT_EQ(line.GetSnapLineStartPos().y, c.start.y);
    EXPECT_EQ(line.GetSnapLineEndPos().x, c.end.x);
    EXPECT_EQ(line.GetSnapLineEndPos().y, c.end.y);
  }
}

TEST(SnapLineTest, ColoursOutsideTheirRangeBecome255AndANullLabelIsIgnored) {
  CSnapLine line;
  // Each channel is checked on its own: 300 and -1 both become 255 while the valid 128 is kept.
  line.SetLineColor(300, -1, 128);
  EXPECT_EQ(line.GetLineColor().r, 255);
  EXPECT_EQ(line.GetLineColor().g, 255);
  EXPECT_EQ(line.GetLineColor().b, 128);
  line.SetLineTips("gate");
  line.SetLineTips(nullptr);
  EXPECT_EQ(line.GetSnapLineTips(), "gate");
}

// The field loweredWidth is the count width expected when read back after the tick has been worked
// out, which differs from countWidth when that did not fit the line.
struct TickCase {
  char const* name;
  _MX_SnapPoint a;
  _MX_SnapPoint b;
  float countWidth;
  float loweredWidth;
  _MX_SnapPoint centre;
  _MX_SnapPoint first;  // the tick's first end
};

TEST(SnapLineTest, CountTickLiesAtTheWidthFromTheLeftEndWhateverTheOrder) {
  const std::vector<TickCase> cases = {
      {"left to right", {0.2f, 0.5f}, {0.6f, 0.5f}, 0.1f, 0.1f, {0.3f, 0.5f}, {0.3f, 0.65f}},
      {"right to left", {0.6f, 0.5f}, {0.2f, 0.5f}, 0.1f, 0.1f, {0.3f, 0.5f}, {0.3f, 0.65f}},
      {"vertical, drawn upwards", {0.5f, 0.8f}, {0.5f, 0.2f}, 0.1f, 0.1f, {0.5f, 0.3f}, {0.35f, 0.3f}},
      {"width lowered to the length", {0.2f, 0.5f}, {0.4f, 0.5f}, 0.3f, 0.2f, {0.4f, 0.5f}, {0.4f, 0.65f}},
      {"line shorter than 0.000001", {0.5f, 0.5f}, {0.5f, 0.5f}, 0.1f, 0.000001f, {0.5f, 0.5f}, {0.5f, 0.5f}},
      {"width below 0 raised to 0.000001",
       {0.2f, 0.5f},
       {0.6f, 0.5f},
       -1e30f,
       0.000001f,
       {0.200001f, 0.5f},
       {0.200001f, 0.65f}},
  };
  for (TickCase const& c : cases) {
    SCOPED_TRACE(c.name);
    // Passing the ends in the other order must give the same tick, including which of its ends
    // comes first.
    for (bool swapped : {false, true}) {
      CSnapLine line = Line(c.a, c.b);
      line.SetCountWidth(c.countWidth);
      const _MX_SnapLinePos tick =
          swapped ? line.GetVerticalLineByWidth(c.b, c.a) : line.GetVerticalLineByWidth(c.a, c.b);
      EXPECT_FLOAT_EQ(line.GetCountWidth(), c.loweredWidth);
      ExpectPoint({(tick.start.x + tick.end.x) / 2, (tick.start.y + tick.end.y) / 2}, c.centre);
      ExpectPoint(tick.start, c.first, 2e-6f);
    }
  }
}

// Both tick indexes give the same line, and an index such as 7 is answered like 0. The demarcation
// line runs from the left end to the tick's centre: drawn from 0.6 to 0.2 with width 0.3, it goes
// from 0.2 to 0.5.
TEST(SnapLineTest, BothTicksFollowTheEndsAndDemarcationStartsAtTheLeftEnd) {
  CSnapLine line = Line({0.6f, 0.5f}, {0.2f, 0.5f}, SNAP_LINE_SEPARATE_COUNT);
  line.SetCountWidth(0.3f);
  ExpectPoint(line.GetVerticalLine(0).start, line.GetVerticalLine(1).start);
  ExpectPoint(line.GetVerticalLine(7).end, line.GetVerticalLine(0).end);
  const _MX_SnapLinePos demarcation = line.GetDemarcationLine();
  ExpectPoint(demarcation.start, {0.2f, 0.5f});
  ExpectPoint(demarcation.end, {0.5f, 0.5f});

  CSnapLine vertical = Line({0.5f, 0.8f}, {0.5f, 0.2f}, SNAP_LINE_SEPARATE_COUNT);
  vertical.SetCountWidth(0.1f);
  {
    SCOPED_TRACE("the upper end of a vertical line");
    ExpectPoint(vertical.GetDemarcationLine().start, {0.5f, 0.2f});
  }
}

TEST(SnapLineTest, TickHitTestSelectsTheTick) {
  CSnapLine line = Line({0.2f, 0.5f}, {0.6f, 0.5f}, SNAP_LINE_SEPARATE_COUNT);
  line.SetCountWidth(0.2f);  // tick from (0.4, 0.65) to (0.4, 0.35)
  if (EditionConfig::kCountTicksNeedMark) {
    EXPECT_EQ(line.isOnVertical({0.4f, 0.6f}, 704, 576), SNAP_HIT_NONE);
    EXPECT_EQ(line.GetSelVertical(), -1);
    // An arbitrary value that no hit would produce here, so a hit test that wrote to the selection
    // would show.
    line.SetSelVertical(5);
    EXPECT_EQ(line.isOnVertical({0.4f, 0.6f}, 704, 576), SNAP_HIT_NONE);
    EXPECT_EQ(line.GetSelVertical(), 5) << "without the mark the selection stays";
  } else {
    // The tick is hit without the mark.
    EXPECT_EQ(line.isOnVertical({0.4f, 0.6f}, 704, 576), SNAP_HIT_SEGMENT);
    EXPECT_EQ(line.GetSelVertical(), 0);
  }
  // With the mark shown, both kinds of edition must behave alike from here on. A hit replaces the
  // earlier selection with 0.
  line.SetShowPDCMark(true);
  EXPECT_EQ(line.isOnVertical({0.4f, 0.6f}, 704, 576), SNAP_HIT_SEGMENT);
  EXPECT_EQ(line.GetSelVertical(), 0);
  // This point is 0.01 from the tick's lower-numbered end at y 0.35, so the end is reported before
  // the segment.
  EXPECT_EQ(line.isOnVertical({0.4f, 0.36f}, 704, 576), SNAP_HIT_END);
  // A miss, 0.1 beside the tick, also clears the selection to -1.
  EXPECT_EQ(line.isOnVertical({0.5f, 0.6f}, 704, 576), SNAP_HIT_NONE);
  EXPECT_EQ(line.GetSelVertical(), -1);
}

struct ArrowCase {
  char const* name;
  _MX_SnapPoint start;
  _MX_SnapPoint end;
  unsigned arrowType;
  _MX_SnapPoint arrowEnd;
};

// The arrow is 0.05 long, at right angles to the line, and its side depends on the drawing
// direction. Type 0 on a line drawn left to right ends at y 0.45, and the same line reversed gives
// 0.55. Ends that coincide have no direction, so the arrow shrinks to the midpoint.
TEST(SnapLineTest, CountingArrowRunsFromTheMidpointToTheSideOfItsType) {
  const std::vector<ArrowCase> cases = {
      {"type 0 points up", {0.2f, 0.5f}, {0.8f, 0.5f}, 0, {0.5f, 0.45f}},
      {"type 1 points down", {0.2f, 0.5f}, {0.8f, 0.5f}, 1, {0.5f, 0.55f}},
      {"any other type as 0", {0.2f, 0.5f}, {0.8f, 0.5f}, 0xFFFFFFFFu, {0.5f, 0.45f}},
      {"reversed line", {0.8f, 0.5f}, {0.2f, 0.5f}, 0, {0.5f, 0.55f}},
      {"ends that coincide", {0.3f, 0.3f}, {0.3f, 0.3f}, 0, {0.3f, 0.3f}},
  };
  for (ArrowCase const& c : cases) {
    SCOPED_TRACE(c.name);
    CSnapLine line = Line(c.start, c.end);
    line.SetArrowType(c.arrowType);
    const _MX_SnapLinePos arrow = line.GetPDCCenterArrowPos();
    ExpectPoint(arrow.start, {(c.start.x + c.end.x) / 2, (c.start.y + c.end.y) / 2});
    ExpectPoint(arrow.end, c.arrowEnd);
  }
}

TEST(SnapLineTest, JudgedArrowPointsAwayFromTheGivenPoint) {
  struct SideCase {
    _MX_SnapPoint point;
    unsigned arrowType;
  };
  // A point above the line gives type 1, which points down; one below gives type 0. A point level
  // with the line, like (0.9, 0.5), falls to type 0.
  for (SideCase const& c : std::vector<SideCase>{{{0.5f, 0.3f}, 1}, {{0.5f, 0.7f}, 0}, {{0.9f, 0.5f}, 0}}) {
    CSnapLine line = Line({0.2f, 0.5f}, {0.8f, 0.5f});
    // Starts from a type that judging never yields in these cases, so an unchanged value would
    // fail.
    line.SetArrowType(7);
    line.JudgePDCArrowPointLineRelative(c.point);
    EXPECT_EQ(line.GetSnapLineArrowType(), c.arrowType) << c.point.x << ", " << c.point.y;
    const _MX_SnapLinePos arrow = line.GetPDCCenterArrowPos();
    // Opposite sides give a negative product, such as 0.05 * -0.2 = -0.01. Zero is allowed for the
    // point level with the line, which has no side.
    EXPECT_LE((arrow.end.y - 0.5f) * (c.point.y - 0.5f), 0.0f) << "the arrow points to the point's side";
  }
}

}  // namespace
