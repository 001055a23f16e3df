/*
 * Answers hit tests on a rule line, keeps its break points, and derives the count tick,
 * demarcation segment and arrow from its two ends. Hit tests combine a square around a point with
 * a detour test along a segment. Stored ticks are a cache of the ends and the count width:
 * SetCountWidth refreshes them, but appending a break point moves an end without doing so, so
 * GetAllVerticalLines has to run before they are read or hit. The demarcation segment and the
 * arrow are worked out afresh on each call.
 */
#include "SnapLine.h"

#include "EditionConfig.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// End-point tolerance: two parts, added in this order.
constexpr float kPointTolerance = 0.005f;
constexpr float kPointToleranceExtra = 0.01f;
// Segment tolerance: the detour a point may add to the segment's length, added in this order.
constexpr float kSegmentTolerance = 0.00003f;
constexpr float kSegmentToleranceExtra = 0.001f;
// Lengths below this count as this (no division by zero).
constexpr float kShortestLength = 0.000001f;
constexpr float kCountTickHalfLength = 0.15f;
// The narrowest count width: a width must lie above 0 on the line.
constexpr float kNarrowestCountWidth = 0.000001f;
constexpr float kArrowLength = 0.05f;
// A point this close to the line counts as on its positive side.
constexpr float kSideTolerance = 0.000001f;
constexpr unsigned kReversedArrow = 1;

bool IsWithin(float value, float low, float high) { return value >= low && value <= high; }

// Compares bytes, not values: 0.0 and -0.0 count as different.
bool SameBits(_MX_SnapPoint const& a, _MX_SnapPoint const& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

_MX_SnapPoint Midpoint(_MX_SnapPoint const& a, _MX_SnapPoint const& b) {
  return {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f};
}

// A segment from its left end (its upper end when vertical), with a length that is never 0.
struct CountSpan {
  _MX_SnapPoint left;
  _MX_SnapPoint right;
  float length;
};

// Swapping a and b gives the same span, so a count width is measured from the same end whichever
// way the line was drawn.
CountSpan LeftToRight(_MX_SnapPoint const& a, _MX_SnapPoint const& b) {
  CountSpan span{a.x <= b.x ? a : b, a.x <= b.x ? b : a, 0.0f};
  if (a.x == b.x) {
    span.left.y = std::min(a.y, b.y);
    span.right.y = std::max(a.y, b.y);
  }
  span.length = CSnapLine::GetLength(span.left, span.right);
  // With coinciding ends d is 0 in CountTick, so dividing by this minimum collapses the tick to a
  // point.
  if (-kShortestLength < span.length && span.length < kShortestLength) {
    span.length = kShortestLength;
  }
  return span;
}

// The count tick across the span at `width` from its left end.
_MX_SnapLinePos CountTick(CountSpan const& span, float width) {
  // d / length is the unit direction and (-d.y, d.x) / length is square to it. From (0.2, 0.5) to
  // (0.6, 0.5) at width 0.1 the centre is (0.3, 0.5) and the tick runs from (0.3, 0.65) to (0.3,
  // 0.35).
  const _MX_SnapPoint d{span.right.x - span.left.x, span.right.y - span.left.y};
  const _MX_SnapPoint centre{span.left.x + d.x * width / span.length, span.left.y + d.y * width / span.length};
  const _MX_SnapPoint first{centre.x - d.y * kCountTickHalfLength / span.length,
                            centre.y + d.x * kCountTickHalfLength / span.length};
  // The second end mirrors the first about the centre, which lets GetDemarcationLine recover the
  // centre as the tick's midpoint.
  return {first, {2.0f * centre.x - first.x, 2.0f * centre.y - first.y}};
}

}  // namespace

CSnapLine::CSnapLine() : m_stVerticalLine{}, m_stBreakPoints{} {}

void CSnapLine::SetCountWidth(float width) {
  // Written so that a width that is not a number fails the comparison and becomes the minimum.
  m_fCountWidth = width > kNarrowestCountWidth ? width : kNarrowestCountWidth;
  GetAllVerticalLines();
}

void CSnapLine::SetLineColor(int r, int g, int b) { m_stLineColor = DrawCoordinates::ClampSnapColor(r, g, b); }

void CSnapLine::SetLineTips(char const* text) {
  if (text != nullptr) {
    m_strLineTips = text;
  }
}

void CSnapLine::SetBreakLinePointMax(int maximum) {
  // Lowering the limit drops no points already held; the next append is then refused and closes
  // the line.
  m_uBreakPointMax = DrawCoordinates::LimitPointCount(maximum, kBreakPointCapacity);
}

// The start and end points keep their values; the next append overwrites the start.
void CSnapLine::ClearAllPoints() {
  m_iBreakPointNum = 0;
  m_bBreakLineClosed = false;
}

_MX_SnapPoint CSnapLine::GetBreakLinePoint(int index) const {
  return DrawCoordinates::HeldPoint(m_stBreakPoints, m_iBreakPointNum, index, {kPosMin, kPosMin});
}

// Neither the point count nor the start and end points follow this write. A point stored at the
// count or beyond is not held yet, and an append to that slot overwrites it.
void CSnapLine::SetBreakLinePoint(int index, _MX_SnapPoint const& pos) {
  DrawCoordinates::StorePoint(m_stBreakPoints, m_uBreakPointMax, index, pos);
}

_MX_SnapLinePos CSnapLine::GetVerticalLine(int index) const { return m_stVerticalLine[index == 1 ? 1 : 0]; }

bool CSnapLine::IsOnPoint(float x, float y, _MX_SnapPoint p) const {
  return p.x - kPointTolerance - kPointToleranceExtra < x && x < p.x + kPointTolerance + kPointToleranceExtra &&
         p.y - kPointTolerance - kPointToleranceExtra < y && y < p.y + kPointTolerance + kPointToleranceExtra;
}

float CSnapLine::GetLength(_MX_SnapPoint const& a, _MX_SnapPoint const& b) {
  return DrawCoordinates::SnapDistance(a, b);
}

float CSnapLine::GetLineLen() const { return GetLength(m_stStartPos, m_stEndPos); }

// The tolerance bounds the detour through pt, so the band is an ellipse, widest at mid-segment and
// wider for longer segments. At length 0.5 it reaches about 0.016 to each side of the middle, but
// only about 0.0005 past an end.
bool CSnapLine::IsOnSegment(_MX_SnapPoint const& pt, _MX_SnapPoint const& a, _MX_SnapPoint const& b) {
  return GetLength(a, b) + kSegmentTolerance + kSegmentToleranceExtra >= GetLength(pt, a) + GetLength(pt, b);
}

int CSnapLine::IsOnLineEx(_MX_SnapPoint pt, int width, int height, _MX_SnapPoint a, _MX_SnapPoint b) const {
  if (width < 1 || height < 1 || SameBits(a, b)) {
    return SNAP_HIT_NONE;
  }
  // The ends go before the segment because a point on an end also passes the segment test. Where
  // both squares overlap on a short line, the start wins.
  if (IsOnPoint(pt.x, pt.y, a)) {
    return SNAP_HIT_START;
  }
  if (IsOnPoint(pt.x, pt.y, b)) {
    return SNAP_HIT_END;
  }
  return IsOnSegment(pt, a, b) ? SNAP_HIT_SEGMENT : SNAP_HIT_NONE;
}

int CSnapLine::isOnVertical(_MX_SnapPoint const& pt, int width, int height) {
  if (EditionConfig::kCountTicksNeedMark && !m_bShowPDCMark) {
    return SNAP_HIT_NONE;
  }
  const int hit = IsOnLineEx(pt, width, height, m_stVerticalLine[0].start, m_stVerticalLine[0].end);
  m_iSelVertical = hit == SNAP_HIT_NONE ? -1 : 0;
  return hit;
}

int CSnapLine::OnBreakLinePoint(_MX_SnapPoint pt) const {
  for (int index = 0; index < m_iBreakPointNum; ++index) {
    if (IsOnPoint(pt.x, pt.y, m_stBreakPoints[index])) {
      return index;
    }
  }
  return -1;
}

int CSnapLine::OnBreakLine(_MX_SnapPoint pt) const {
  for (int index = 1; index < m_iBreakPointNum; ++index) {
    if (IsOnSegment(pt, m_stBreakPoints[index - 1], m_stBreakPoints[index])) {
      return 0;
    }
  }
  return -1;
}

int CSnapLine::AddPosToBreakLine(_MX_SnapPoint const& pos) {
  const int count = m_iBreakPointNum;
  if (count < 0 || static_cast<unsigned>(count) >= m_uBreakPointMax) {
    m_bBreakLineClosed = true;
    return -1;
  }
  m_stBreakPoints[count] = pos;
  if (count == 0) {
    m_stStartPos = pos;
  } else {
    m_stEndPos = pos;
  }
  m_iBreakPointNum = count + 1;
  // With a limit of 3 and this switch on, the third point closes the line; with it off, the line
  // stays open until a fourth is refused.
  if (EditionConfig::kBreakLineClosesWhenFull && static_cast<unsigned>(m_iBreakPointNum) >= m_uBreakPointMax) {
    m_bBreakLineClosed = true;
  }
  return 0;
}

void CSnapLine::SetBreakLinePoints(float dx, float dy) {
  _MX_SnapPoint* const end = m_stBreakPoints + m_iBreakPointNum;
  // Checked in full before anything moves, so the polyline never bends at the border: with x at
  // 0.2 and 0.95, a dx of 0.1 moves neither.
  const bool allInside = std::all_of(m_stBreakPoints, end, [dx, dy](_MX_SnapPoint const& point) {
    return IsWithin(point.x + dx, kPosMin, kPosMax) && IsWithin(point.y + dy, kPosMin, kPosMax);
  });
  if (!allInside) {
    return;
  }
  for (_MX_SnapPoint* point = m_stBreakPoints; point != end; ++point) {
    *point = {point->x + dx, point->y + dy};
  }
}

// Both calls describe the same span, so the two ticks coincide; a width lowered by the first call
// is what the second one uses.
void CSnapLine::GetAllVerticalLines() {
  m_stVerticalLine[0] = GetVerticalLineByWidth(m_stStartPos, m_stEndPos);
  m_stVerticalLine[1] = GetVerticalLineByWidth(m_stEndPos, m_stStartPos);
}

_MX_SnapLinePos CSnapLine::GetVerticalLineByWidth(_MX_SnapPoint a, _MX_SnapPoint b) {
  const CountSpan span = LeftToRight(a, b);
  if (m_fCountWidth >= span.length) {
    m_fCountWidth = span.length;
  }
  return CountTick(span, m_fCountWidth);
}

// On the stored line, without lowering its count width: reading a line changes nothing.
_MX_SnapLinePos CSnapLine::GetDemarcationLine() const {
  // Makes the same choice as LeftToRight, so the segment starts at the end from which the width is
  // measured.
  _MX_SnapPoint leftEnd = m_stStartPos;
  if (m_stEndPos.x < m_stStartPos.x || (m_stEndPos.x == m_stStartPos.x && m_stStartPos.y > m_stEndPos.y)) {
    leftEnd = m_stEndPos;
  }
  const CountSpan span = LeftToRight(m_stStartPos, m_stEndPos);
  const _MX_SnapLinePos tick = CountTick(span, std::min(m_fCountWidth, span.length));
  return {leftEnd, Midpoint(tick.start, tick.end)};
}

_MX_SnapLinePos CSnapLine::GetPDCCenterArrowPos() const {
  const _MX_SnapPoint middle = Midpoint(m_stStartPos, m_stEndPos);
  const _MX_SnapPoint d{m_stEndPos.x - m_stStartPos.x, m_stEndPos.y - m_stStartPos.y};
  const float length = std::max(GetLength(m_stStartPos, m_stEndPos), kShortestLength);
  const float side = m_uArrowType == kReversedArrow ? -1.0f : 1.0f;
  // For a line from (0.2, 0.5) to (0.8, 0.5) the normal is (0, -1), so the arrow ends at (0.5,
  // 0.45), upwards on the picture; type 1 flips it to (0.5, 0.55).
  const _MX_SnapPoint normal{side * d.y / length, -side * d.x / length};
  return {middle, {middle.x + kArrowLength * normal.x, middle.y + kArrowLength * normal.y}};
}

void CSnapLine::JudgePDCArrowPointLineRelative(_MX_SnapPoint p) {
  const _MX_SnapPoint& s = m_stStartPos;
  const _MX_SnapPoint& e = m_stEndPos;
  // Expanded cross product of e - s and p - s. On the line from (0.2, 0.5) to (0.8, 0.5), a p of
  // (0.5, 0.7) gives 0.12, hence type 0 and an arrow pointing up, away from p; (0.5, 0.3) gives
  // -0.12 and the reversed arrow.
  const float cross = s.x * e.y + (e.x - s.x) * p.y + (s.y - e.y) * p.x - s.y * e.x;
  m_uArrowType = cross < -kSideTolerance ? kReversedArrow : 0;
}
