// Storing a shape: every id is stored, and a replaced shape keeps its place in the list.

#include "SnapPolygonList.h"

void CSnapPolygonList::AddPolygon(CSnapPolygon const& shape) {
  CThreadLockGuard hold(m_lock);
  m_polygonList.Store(shape);
}
