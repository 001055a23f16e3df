// Replaced in the editions without NEWER_SNAP by src/features/older_snap/SnapPolygonOutline.cpp.
// Adding a vertex: a shape closes near its first vertex.

#include "SnapPolygon.h"

namespace {

constexpr int kVerticesBeforeClosing = 3;

}  // namespace

int CSnapPolygon::AddPosToPolygonEx(_MX_SnapPoint const& pos, bool wide) {
  const int count = m_iPointNum;
  if (count < 0 || static_cast<unsigned>(count) >= m_uPointMax) {
    return -1;
  }
  if (count == 0) {
    m_stFirstPos = pos;
  } else if (static_cast<unsigned>(count) == m_uPointMax - 1) {
    // The last free slot takes only the closing point, whatever the closing minimum.
    return IsOnFirstPos(pos, wide) ? ClosePolygon() : -1;
  } else if (count >= kVerticesBeforeClosing && IsOnFirstPos(pos, wide)) {
    return static_cast<unsigned>(count) + 1 < m_uCloseMin ? -1 : ClosePolygon();
  }
  m_stPoints[count] = pos;
  m_stLastPos = pos;
  m_iPointNum = count + 1;
  return 0;
}
