// Storing a line's ends and finding what a point hits: a point with a coordinate out of range is
// stored as the lowest point, and every line is hit as a straight line, whatever its type.

#include "SnapLine.h"

namespace {

// False for a coordinate that is not a number.
bool IsStorable(float value) { return value >= CSnapLine::kPosMin && value <= CSnapLine::kPosMax; }

_MX_SnapPoint StoredPoint(_MX_SnapPoint const& pos) {
  return IsStorable(pos.x) && IsStorable(pos.y) ? pos : _MX_SnapPoint{CSnapLine::kPosMin, CSnapLine::kPosMin};
}

}  // namespace

void CSnapLine::SetLineStartPos(_MX_SnapPoint const& pos) { m_stStartPos = StoredPoint(pos); }

void CSnapLine::SetLineEndPos(_MX_SnapPoint const& pos) { m_stEndPos = StoredPoint(pos); }

int CSnapLine::IsOnLine(_MX_SnapPoint pt, int width, int height) const {
  return IsOnLineEx(pt, width, height, m_stStartPos, m_stEndPos);
}
