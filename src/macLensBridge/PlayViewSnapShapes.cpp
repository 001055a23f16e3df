// Snap shapes of a view in every edition: the page's clearing, line and polygon texts on the view's
// snap manager, and its presses and polygon moves at a point with the layer's size.

#include "EditionConfig.h"

#include "PlayView.h"
#include "PlayViewDraw.h"

namespace {

// ClearPolygonInfo's kinds, as the shapes' polygon types.
constexpr int kClearRectangles = SNAP_POLYGON_RECTANGLE;
constexpr int kClearPolygons = SNAP_POLYGON_POLYGON;
constexpr int kClearAllPolygons = 2;
// The snap draw mode of a view that draws nothing.
constexpr int kNoSnapDrawMode = -1;

}  // namespace

int PlayView::ClearSnapInfo(int kind) {
  if (!_drawSnapMgr) {
    return 0;
  }
  CDrawSnapManager_mac& manager = *_drawSnapMgr;
  int result = -1;
  bool modeCleared = true;
  switch (kind) {
    case 0:
      return manager.ClearPolygonInfo(kClearRectangles);
    case 1:
      return manager.ClearPolygonInfo(kClearPolygons);
    case 2:
      result = manager.ClearLineInfo();
      break;
    case 3:
      result = manager.ClearPolygonInfo(kClearAllPolygons);
      break;
    case 4: {
      const int lines = manager.ClearLineInfo();
      const int polygons = manager.ClearPolygonInfo(kClearAllPolygons);
#if LB_FEATURE_SNAP_POINTS
      manager.ClearDrawPointInfo();
#endif
      modeCleared = lines == 0 && polygons == 0;
      result = modeCleared ? 0 : -1;
      break;
    }
#if LB_FEATURE_SNAP_POINTS
    case 5:
      manager.ClearDrawPointInfo();
      result = 0;
      break;
#endif
    default:
      return -1;
  }
  if (modeCleared) {
    m_iSnapDrawMode = kNoSnapDrawMode;
  }
  return result;
}

const char* PlayView::GetSnapLineInfo() { return _drawSnapMgr ? _drawSnapMgr->GetDrawLineInfo() : nullptr; }

const char* PlayView::getSnapPolygonInfo() {
  CDrawSnapManager_mac* manager = RequireOverlayManager(_drawSnapMgr.get());
  return manager != nullptr ? manager->GetDrawPolygonInfo() : nullptr;
}

int PlayView::SetSnapPolygonInfo(const char* text) { return _drawSnapMgr ? _drawSnapMgr->SetDrawPolygonInfo(text) : 0; }

bool PlayView::SnapLine_MouseDown(DrawPoint const* point) {
  return AtOverlayPoint(*this, *_drawSnapMgr, &CDrawSnapManager::MouseDown_Line, *point);
}

bool PlayView::SnapRectangle_MouseDown(DrawPoint const* point) {
  return AtOverlayPoint(*this, *_drawSnapMgr, &CDrawSnapManager::MouseDown_Rectangle, *point);
}

bool PlayView::SnapPolygon_MouseDonw(DrawPoint const* point) {
  return AtOverlayPoint(*this, *_drawSnapMgr, &CDrawSnapManager::MouseDown_Polygon, *point);
}

int PlayView::SnapPolygon_MouseMove(DrawPoint const* point) {
  return AtOverlayPoint(*this, *_drawSnapMgr, &CDrawSnapManager::MouseDrag_Polygon, *point);
}
