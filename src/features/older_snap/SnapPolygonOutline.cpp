// Adding a vertex under the self-crossing rule: a shape closes near its first vertex, and no new
// segment may cross or touch an earlier one.

#include "SnapPolygon.h"

namespace {

// A click near the first vertex closes the outline from three points on; fewer take it as a vertex.
constexpr int kVerticesBeforeClosing = 3;

_MX_SnapPoint Difference(_MX_SnapPoint const& a, _MX_SnapPoint const& b) { return {a.x - b.x, a.y - b.y}; }

}  // namespace

float CSnapPolygon::CrossMul(_MX_SnapPoint u, _MX_SnapPoint v) { return u.x * v.y - u.y * v.x; }

bool CSnapPolygon::CheckCrose(_MX_SnapPoint a, _MX_SnapPoint b, _MX_SnapPoint c, _MX_SnapPoint d) {
  const float side = CrossMul(Difference(c, b), Difference(a, b)) * CrossMul(Difference(d, b), Difference(a, b));
  return static_cast<double>(side) <= 0.0;
}

bool CSnapPolygon::CheckTwoLineCrose(_MX_SnapPoint a, _MX_SnapPoint b, _MX_SnapPoint c, _MX_SnapPoint d) {
  return CheckCrose(a, b, c, d) && CheckCrose(c, d, a, b);
}

bool CSnapPolygon::CrossesSegments(_MX_SnapPoint const& pos, int first, int last) const {
  for (int index = first; index <= last; ++index) {
    if (CheckTwoLineCrose(m_stPoints[index], m_stPoints[index + 1], m_stLastPos, pos)) {
      return true;
    }
  }
  return false;
}

// The new segment runs from the last point to pos; the segment ending at the last point shares an
// end with it and is not tested, and when closing neither is the first segment.
int CSnapPolygon::AddPosToPolygon(_MX_SnapPoint const& pos, bool wide) {
  const int count = m_iPointNum;
  if (count < 0 || static_cast<unsigned>(count) >= m_uPointMax) {
    return -1;
  }
  if (count == 0) {
    m_stFirstPos = pos;
    m_stLastPos = pos;
    m_stPoints[0] = pos;
    m_iPointNum = 1;
    return 0;
  }
  if (static_cast<unsigned>(count) == m_uPointMax - 1) {
    // The last free slot takes only the closing point, whatever the closing minimum.
    return IsOnFirstPos(pos, wide) && !CrossesSegments(pos, 1, count - 3) ? ClosePolygon() : -1;
  }
  if (count >= kVerticesBeforeClosing && IsOnFirstPos(pos, wide)) {
    return static_cast<unsigned>(count) + 1 < m_uCloseMin || CrossesSegments(pos, 1, count - 3) ? -1 : ClosePolygon();
  }
  if (count >= kVerticesBeforeClosing && CrossesSegments(pos, 0, count - 3)) {
    return -1;
  }
  m_stPoints[count] = pos;
  m_stLastPos = pos;
  m_iPointNum = count + 1;
  return 0;
}
