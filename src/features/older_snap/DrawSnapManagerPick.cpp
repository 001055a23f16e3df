// The press that starts a whole-shape move in the older snap model (without NEWER_SNAP): inside the
// first shape of its type.

#include "DrawSnapManager.h"

bool CDrawSnapManager::PickForDrag(int type, DrawPoint const& point, unsigned width, unsigned height) {
  const CSnapPolygon shape = m_snapPolygonList.GetCurPolygon(type);
  if (!CheckPointInPolygon(shape, point, width, height)) {
    return false;
  }
  m_stDownPos = WindowToSnapPoint(point, width, height);
  m_curSnapPolygon = shape;
  return true;
}
