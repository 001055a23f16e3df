/*
 * Holds the rules for what a snap line stores and the hit test that the mouse works with. Ends are
 * checked as they are set, and the hit test then compares a point with the stored ends first and
 * with the stretch between them last.
 */
#include "SnapLine.h"

#include <cstring>

namespace {

// End-point tolerance: two parts, added in this order.
constexpr float kPointTolerance = 0.005f;
constexpr float kPointToleranceExtra = 0.01f;
// Segment tolerance: the detour a point may add to the segment's length, added in this order.
constexpr float kSegmentTolerance = 0.00003f;
constexpr float kSegmentToleranceExtra = 0.001f;

// False for a coordinate that is not a number.
bool IsStorable(float value) { return value >= CSnapLine::kPosMin && value <= CSnapLine::kPosMax; }

// One bad coordinate replaces the pair: (0.5, 1.0) is stored as (0.000001, 0.000001). Two rejected
// ends therefore coincide, and IsOnLine finds nothing on such a line.
_MX_SnapPoint StoredPoint(_MX_SnapPoint const& pos) {
  return IsStorable(pos.x) && IsStorable(pos.y) ? pos : _MX_SnapPoint{CSnapLine::kPosMin, CSnapLine::kPosMin};
}

bool SameBits(_MX_SnapPoint const& a, _MX_SnapPoint const& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

void CSnapLine::SetLineColor(int r, int g, int b) { m_stLineColor = DrawCoordinates::ClampSnapColor(r, g, b); }

void CSnapLine::SetLineTips(char const* text) {
  if (text != nullptr) {
    m_strLineTips = text;
  }
}

void CSnapLine::SetLineStartPos(_MX_SnapPoint const& pos) { m_stStartPos = StoredPoint(pos); }

void CSnapLine::SetLineEndPos(_MX_SnapPoint const& pos) { m_stEndPos = StoredPoint(pos); }

bool CSnapLine::IsOnPoint(float x, float y, _MX_SnapPoint p) const {
  return p.x - kPointTolerance - kPointToleranceExtra < x && x < p.x + kPointTolerance + kPointToleranceExtra &&
         p.y - kPointTolerance - kPointToleranceExtra < y && y < p.y + kPointTolerance + kPointToleranceExtra;
}

float CSnapLine::GetLength(_MX_SnapPoint& a, _MX_SnapPoint& b) { return DrawCoordinates::SnapDistance(a, b); }

int CSnapLine::IsOnLine(_MX_SnapPoint pt, int width, int height) const {
  if (width <= 0 || height <= 0 || SameBits(m_stStartPos, m_stEndPos)) {
    return SNAP_HIT_NONE;
  }
  // Ends go before the segment, since a point near an end would pass the segment test too; where
  // both squares overlap, the start wins.
  if (IsOnPoint(pt.x, pt.y, m_stStartPos)) {
    return SNAP_HIT_START;
  }
  if (IsOnPoint(pt.x, pt.y, m_stEndPos)) {
    return SNAP_HIT_END;
  }
  // Copies, because GetLength takes non-const references and this method is const.
  _MX_SnapPoint start = m_stStartPos;
  _MX_SnapPoint end = m_stEndPos;
  return GetLength(start, end) + kSegmentTolerance + kSegmentToleranceExtra >= GetLength(pt, start) + GetLength(pt, end)
             ? SNAP_HIT_SEGMENT
             : SNAP_HIT_NONE;
}
