#include <SnapPolygon.h>

namespace {

// The range every point of a moved shape must keep to on an axis for that axis to move.
constexpr float kMoveMin = 0.000001f;
constexpr float kMoveMax = 1.0000001f;
constexpr int kVerticesBeforeClosing = 3;

}  // namespace

CSnapPolygon::CSnapPolygon() : m_stPoints{} {}

void CSnapPolygon::SetPolygonPointMax(int maximum) {
  m_uPointMax = DrawCoordinates::LimitPointCount(maximum, kPointCapacity);
}

void CSnapPolygon::SetPolygonPoint(int index, _MX_SnapPoint const& pos) {
  DrawCoordinates::StorePoint(m_stPoints, m_uPointMax, index, pos);
}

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

bool CSnapPolygon::UpdatePolygonPos(CSnapPolygon const& origin, _MX_SnapPoint const& delta) {
  if (!origin.m_bPolygonIsClosed || origin.m_iPointNum != m_iPointNum) {
    return false;
  }
  return DrawCoordinates::MoveOutline(m_stPoints, origin.m_stPoints, m_iPointNum, delta, kMoveMin, kMoveMax);
}
