// Storing a shape: a replaced shape moves to the end of the list.

#include <SnapPolygonList.h>

void CSnapPolygonList::AddPolygon(CSnapPolygon const& shape) {
  if (shape.GetPolygonID() < 1) {
    return;
  }
  CThreadLockGuard hold(m_lock);
  EraseIdentity(shape.GetPolygonID(), shape.GetPolygonType());
  m_polygonList.push_back(shape);
}
