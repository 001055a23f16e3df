// Replaced in the recorder edition by editions/recorder/SnapPolygonListAdd.cpp and in the editions
// without NEWER_SNAP by src/features/older_snap/SnapPolygonListAdd.cpp.
// Storing a shape: a replaced shape moves to the end of the list.

#include "SnapPolygonList.h"

void CSnapPolygonList::AddPolygon(CSnapPolygon const& shape) {
  if (shape.GetPolygonID() < 1) {
    return;
  }
  CThreadLockGuard hold(m_lock);
  m_polygonList.Erase(PolygonIdentity(shape));
  m_polygonList.Append(shape);
}
