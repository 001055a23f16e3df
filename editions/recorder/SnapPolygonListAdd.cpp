// Storing a shape: a replaced shape keeps its place in the list.

#include "SnapPolygonList.h"

void CSnapPolygonList::AddPolygon(CSnapPolygon const& shape) {
  if (shape.GetPolygonID() < 1) {
    return;
  }
  CThreadLockGuard hold(m_lock);
  m_polygonList.Store(shape);
}
