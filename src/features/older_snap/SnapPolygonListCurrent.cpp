// The shape the editor works on: the first one of its type, whatever its state.

#include "SnapPolygonList.h"

CSnapPolygon CSnapPolygonList::GetCurPolygon(int type) {
  return FindPolygon(type, [](CSnapPolygon const&) { return true; });
}
