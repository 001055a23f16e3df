// The point rules of a rectangle or polygon record that every edition's record shares: label,
// colour, points held, the first-vertex zone, rectangle corners and the closing copy. Compiled in
// each edition against that edition's record.

#include "SnapPolygon.h"

namespace {

constexpr float kWideCloseTolerance = 0.012f;
constexpr float kCloseTolerance = 0.005f;
constexpr float kMissingCoordinate = 0.000001f;
// The fourth rectangle corner closes the shape.
constexpr int kRectangleCornersBeforeClosing = 3;

}  // namespace

void CSnapPolygon::SetPolygonTips(char const* text) {
  if (text != nullptr) {
    m_strPolygonTips = text;
  }
}

void CSnapPolygon::SetPolygonColor(int r, int g, int b) { m_stPolygonColor = DrawCoordinates::ClampSnapColor(r, g, b); }

_MX_SnapPoint CSnapPolygon::GetPolygonPoint(int index) const {
  return DrawCoordinates::HeldPoint(m_stPoints, m_iPointNum, index, {kMissingCoordinate, kMissingCoordinate});
}

void CSnapPolygon::ClearAllPoints() {
  m_iPointNum = 0;
  m_bPolygonIsClosed = false;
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

int CSnapPolygon::ClosePolygon() {
  m_stPoints[m_iPointNum] = m_stFirstPos;
  m_stLastPos = m_stFirstPos;
  m_bPolygonIsClosed = true;
  ++m_iPointNum;
  return 0;
}
