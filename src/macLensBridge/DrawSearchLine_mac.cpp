// Drawing of the search line that the user clicks over recorded video.

#include <list>

#include "DrawSnapManager_mac.h"

namespace {

constexpr int kDotRadius = 4;
constexpr int kLineWidth = 2;
// A full line of this many points or more is a closed outline.
constexpr int kClosedFrom = 3;

}  // namespace

void CDrawSnapManager_mac::DrawGeneralLine_GDI(void* /*context*/, unsigned width, unsigned height) {
  CThreadLockGuard hold(m_lock);
  const std::list<CDrawLine> points = m_searchLineList.GetDrawLineList();
  if (points.empty()) {
    return;
  }
  DrawPoint first{};
  DrawPoint previous{};
  int drawn = 0;
  for (CDrawLine const& point : points) {
    const DrawPoint at = SnapPointToWindowPos(point.m_stPos, width, height);
    DrawDisc(at, kDotRadius, SnapPalette::kYellow, width, height);
    if (drawn == 0) {
      first = at;
    } else {
      DrawSegment(previous, at, kLineWidth, SnapPalette::kYellow, width, height);
    }
    previous = at;
    ++drawn;
  }
  const int limit = m_searchLineList.GetPointNum();
  if (limit == drawn && limit >= kClosedFrom) {
    DrawSegment(previous, first, kLineWidth, SnapPalette::kYellow, width, height);
  }
}
