// A view's part in the drag of its custom window, in the page or in the instance's full screen:
// the drag point, the last step and the origin.

#include "PlayView.h"

bool PlayView::dragCustomWindowTo(appkit::Point point) {
  const appkit::Point current = m_dragCurPoints;
  const appkit::Point previousDelta = m_deltaPos;
  if (point == current) {
    return false;
  }
  m_deltaPos = appkit::Point{point.x - current.x, point.y - current.y};
  m_dragCurPoints = point;
  return !(previousDelta.x == current.x - point.x && previousDelta.y == current.y - point.y);
}

void PlayView::startCustomWindowDrag(appkit::Point point) {
  m_dragCurPoints = point;
  m_dragOriginPoints = point;
}
