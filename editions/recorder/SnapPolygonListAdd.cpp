// Storing a shape: a replaced shape keeps its place in the list.

#include <algorithm>

#include "SnapPolygonList.h"

void CSnapPolygonList::AddPolygon(CSnapPolygon const& shape) {
  if (shape.GetPolygonID() < 1) {
    return;
  }
  CThreadLockGuard hold(m_lock);
  const auto stored = std::find_if(m_polygonList.begin(), m_polygonList.end(), [&shape](CSnapPolygon const& entry) {
    return entry.GetPolygonID() == shape.GetPolygonID() && entry.GetPolygonType() == shape.GetPolygonType();
  });
  if (stored != m_polygonList.end()) {
    *stored = shape;
  } else {
    m_polygonList.push_back(shape);
  }
}
