#include <SnapPolygon.h>

namespace {

constexpr float kWideCloseTolerance = 0.012f;
constexpr float kCloseTolerance = 0.005f;
constexpr float kMissingCoordinate = 0.000001f;
// The range every point of a moved shape must keep to on an axis for that axis to move.
constexpr float kMoveMin = 0.000001f;
constexpr float kMoveMax = 1.0000001f;
// The fourth rectangle corner closes the shape.
constexpr int kRectangleCornersBeforeClosing = 3;
constexpr int kVerticesBeforeClosing = 3;

}  // namespace

CSnapPolygon::CSnapPolygon() : m_stPoints{} {}

void CSnapPolygon::SetPolygonTips(char const* text) {
  if (text != nullptr) {
    m_strPolygonTips = text;
  }
}

void CSnapPolygon::SetPolygonColor(int r, int g, int b) { m_stPolygonColor = DrawCoordinates::ClampSnapColor(r, g, b); }

void CSnapPolygon::SetPolygonPointMax(int maximum) {
  m_uPointMax = DrawCoordinates::LimitPointCount(maximum, kPointCapacity);
}

void CSnapPolygon::ClearAllPoints() {
  m_iPointNum = 0;
  m_bPolygonIsClosed = false;
}

_MX_SnapPoint CSnapPolygon::GetPolygonPoint(int index) const {
  return DrawCoordinates::HeldPoint(m_stPoints, m_iPointNum, index, {kMissingCoordinate, kMissingCoordinate});
}

void CSnapPolygon::SetPolygonPoint(int index, _MX_SnapPoint const& pos) {
  DrawCoordinates::StorePoint(m_stPoints, m_uPointMax, index, pos);
}

float CSnapPolygon::GetLengthFromPos(_MX_SnapPoint const& a, _MX_SnapPoint const& b) {
  return DrawCoordinates::SnapDistance(a, b);
}

bool CSnapPolygon::IsOnFirstPos(_MX_SnapPoint const& pos, bool wide) const {
  return GetLengthFromPos(pos, m_stFirstPos) <= (wide ? kWideCloseTolerance : kCloseTolerance);
}

int CSnapPolygon::AddPosToRect(_MX_SnapPoint const& pos) {
  const int count = m_iPointNum;
  if (count < 0 || static_cast<unsigned>(count) >= m_uPointMax) {
    return 0;
  }
  m_stPoints[count] = pos;
  if (count == 0) {
    m_stFirstPos = pos;
  } else {
    m_stLastPos = pos;
  }
  if (count >= kRectangleCornersBeforeClosing) {
    m_bPolygonIsClosed = true;
  }
  m_iPointNum = count + 1;
  return 0;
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

int CSnapPolygon::ClosePolygon() {
  m_stPoints[m_iPointNum] = m_stFirstPos;
  m_stLastPos = m_stFirstPos;
  m_bPolygonIsClosed = true;
  ++m_iPointNum;
  return 0;
}

bool CSnapPolygon::UpdatePolygonPos(CSnapPolygon const& origin, _MX_SnapPoint const& delta) {
  if (!origin.m_bPolygonIsClosed || origin.m_iPointNum != m_iPointNum) {
    return false;
  }
  return DrawCoordinates::MoveOutline(m_stPoints, origin.m_stPoints, m_iPointNum, delta, kMoveMin, kMoveMax);
}
