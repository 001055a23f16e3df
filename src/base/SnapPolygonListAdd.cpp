// Storing a shape: a replaced shape moves to the end of the list.

#include <SnapPolygonList.h>

void CSnapPolygonList::AddPolygon(CSnapPolygon const& shape) {
  if (shape.GetPolygonID() < 1) {
    return;
  }
  CThreadLockGuard hold(m_lock);
  m_polygonList.Erase(PolygonIdentity(shape));
  m_polygonList.Append(shape);
}
