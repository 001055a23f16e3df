#include "SnapPolygon.h"

#include "EditionConfig.h"

namespace {

// The range every point of a moved shape must keep to on an axis for that axis to move.
constexpr float kMoveMax = 1.0000001f;

}  // namespace

CSnapPolygon::CSnapPolygon() : m_stPoints{} {}

void CSnapPolygon::SetPolygonPointMax(int maximum) {
  m_uPointMax = DrawCoordinates::LimitPointCount(maximum, kPointCapacity);
}

void CSnapPolygon::SetPolygonPoint(int index, _MX_SnapPoint const& pos) {
  DrawCoordinates::StorePoint(m_stPoints, m_uPointMax, index, pos);
}

bool CSnapPolygon::UpdatePolygonPos(CSnapPolygon const& origin, _MX_SnapPoint const& delta) {
  if (!origin.m_bPolygonIsClosed || origin.m_iPointNum != m_iPointNum) {
    return false;
  }
  return DrawCoordinates::MoveOutline(m_stPoints, origin.m_stPoints, m_iPointNum, delta,
                                      EditionConfig::kSnapShapeMoveMin, kMoveMax);
}
