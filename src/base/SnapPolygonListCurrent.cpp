// Replaced in the editions without NEWER_SNAP by
// src/features/older_snap/SnapPolygonListCurrent.cpp.
// The shape being drawn: the first open one of its type.

#include "SnapPolygonList.h"

CSnapPolygon CSnapPolygonList::GetCurPolygon(int type) {
  if (!IsShapeType(type)) {
    return {};
  }
  return FindPolygon(
      type, [](CSnapPolygon const& shape) { return !shape.GetPolygonIsClosed() && shape.GetPolygonID() >= 1; });
}
