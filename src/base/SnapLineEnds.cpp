// Replaced in the editions without NEWER_SNAP by src/features/older_snap/SnapLineEnds.cpp.
// Storing a line's ends and finding what a point hits: each coordinate is brought into range, and
// a break line is hit by its points and segments.

#include "SnapLine.h"

#include <algorithm>
#include <cmath>

namespace {

float ClampStartCoordinate(float value) {
  if (std::isnan(value)) {
    return CSnapLine::kPosMin;
  }
  return std::clamp(value, CSnapLine::kPosMin, CSnapLine::kPosMax);
}

float ClampEndCoordinate(float value, float stored) {
  return std::isnan(value) ? stored : std::clamp(value, CSnapLine::kPosMin, CSnapLine::kPosMax);
}

}  // namespace

void CSnapLine::SetLineStartPos(_MX_SnapPoint const& pos) {
  m_stStartPos = {ClampStartCoordinate(pos.x), ClampStartCoordinate(pos.y)};
}

void CSnapLine::SetLineEndPos(_MX_SnapPoint const& pos) {
  m_stEndPos = {ClampEndCoordinate(pos.x, m_stEndPos.x), ClampEndCoordinate(pos.y, m_stEndPos.y)};
}

int CSnapLine::IsOnLine(_MX_SnapPoint pt, int width, int height) const {
  if (m_iLineType != SNAP_LINE_BREAK) {
    return IsOnLineEx(pt, width, height, m_stStartPos, m_stEndPos);
  }
  return OnBreakLinePoint(pt) != -1 ? SNAP_HIT_BREAK_POINT : OnBreakLine(pt);
}
