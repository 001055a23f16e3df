// Drawing of the snap points.

#include "DrawSnapManager_mac.h"

using OpenGLUtility::CColor;
using SnapPalette::ToColor;

namespace {

// Draws the whole snap point list in one pass under m_lock, mapping each position to window
// coordinates for the given size and choosing a disc or a cross by the point's type.
constexpr int kPointDiscRadius = 8;

}  // namespace

void CDrawSnapManager_mac::DrawPoint_GDI(void* context, unsigned width, unsigned height) {
  CThreadLockGuard hold(m_lock);
  for (CSnapPoint const& point : m_snapPointManager.GetPointList()) {
    const _MX_SnapPoint pos = point.GetPos();
    const CColor color = ToColor(point.GetColor());
    switch (point.GetType()) {
      case SNAP_POINT_CIRCLE:
        DrawDisc(SnapPointToWindowPos(pos, width, height), kPointDiscRadius, color, width, height);
        break;
      case SNAP_POINT_CROSS:
        DrawPointCross(context, pos, color, width, height);
        break;
      // A point of another type draws nothing, and the points after it are still drawn.
      default:
        break;
    }
  }
}

void CDrawSnapManager_mac::DrawPointCross(void* /*context*/, _MX_SnapPoint const& pos, CColor const& color,
                                          unsigned width, unsigned height) {
  DrawCross(SnapPointToWindowPos(pos, width, height), color, width, height);
}
