// Snap shapes of a view in this edition: the page's snap operations on the view's snap manager and
// the snap manager's share of the mouse in the snap modes 6, 8 and 9, by snap draw mode. A press
// that hits or begins a shape shows the crosshair, any other press and every release the arrow;
// the pointer over the first vertex of an unfinished polygon shows the pointing hand.

#include "Cursor.h"
#include "PlayView.h"
#include "PlayViewDraw.h"

namespace {

// Values of m_iSnapDrawMode, which choose the kind of shape that mouse events work on; with
// SNAP_DRAW_NONE no press, drag or release reaches a shape.
enum SnapDrawMode : int {
  SNAP_DRAW_NONE = -1,
  SNAP_DRAW_LINE = 0,
  SNAP_DRAW_RECTANGLE = 1,
  SNAP_DRAW_POLYGON = 2,
};

// ClearPolygonInfo's kinds.
constexpr int kClearRectangles = SNAP_POLYGON_RECTANGLE;
constexpr int kClearPolygons = SNAP_POLYGON_POLYGON;
constexpr int kClearAllPolygons = 2;

constexpr unsigned kSnapDrawPlayMode = 6;
constexpr unsigned kFieldDetectPlayMode = 9;

// A snap-manager operation at the point with the view's layer size.
template <typename Operation>
auto AtPoint(const PlayView& view, CDrawSnapManager_mac& manager, Operation operation, DrawPoint const& point) {
  // The size is asked for at each call rather than kept, so an operation gets the layer size that
  // holds for its own event.
  const OverlaySize size = PlayLayerOverlaySize(view);
  return (manager.*operation)(point, size.width, size.height);
}

void ShowPressCursor(bool hit) { (hit ? appkit::Cursor::crosshairCursor() : appkit::Cursor::arrowCursor()).set(); }

}  // namespace

// A mode outside -1..2 is stored as SNAP_DRAW_NONE. The test below reads the stored value, so a
// mode of 7 becomes -1 and takes the lines out of editing just as a change to rectangles does;
// only the line mode leaves their edit state alone.
void PlayView::SetSnapDrawMode(int mode) {
  m_iSnapDrawMode = mode >= SNAP_DRAW_NONE && mode <= SNAP_DRAW_POLYGON ? mode : SNAP_DRAW_NONE;
  if (m_iSnapDrawMode != SNAP_DRAW_LINE && _drawSnapMgr) {
    _drawSnapMgr->SetAllLineNoEdit();
  }
}

// Kinds 0 and 1 hand back the manager's result and keep the draw mode, so the user can go on
// drawing the same shape. Kinds 2, 3 and 4 also reset the draw mode, but only when clearing gave
// 0. An unknown kind gives -1, and a view without a snap manager gives 0 for any kind.
int PlayView::ClearSnapInfo(int kind) {
  if (!_drawSnapMgr) {
    return 0;
  }
  CDrawSnapManager_mac& manager = *_drawSnapMgr;
  int result = -1;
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
      // Both clears run before their results are compared, so a failure with the lines does not
      // keep the polygons from being cleared.
      const int lines = manager.ClearLineInfo();
      const int polygons = manager.ClearPolygonInfo(kClearAllPolygons);
      result = lines == 0 && polygons == 0 ? 0 : -1;
      break;
    }
    default:
      return -1;
  }
  if (result == 0) {
    m_iSnapDrawMode = SNAP_DRAW_NONE;
  }
  return result;
}

const char* PlayView::GetSnapLineInfo() { return _drawSnapMgr ? _drawSnapMgr->GetDrawLineInfo() : nullptr; }

// Without a snap manager the text is dropped and the result is 0, so a 0 alone does not show that
// lines were stored.
int PlayView::SetSnapLineInfo(const char* text) { return _drawSnapMgr ? _drawSnapMgr->SetDrawLineInfo(text) : 0; }

const char* PlayView::getSnapPolygonInfo() {
  CDrawSnapManager_mac* manager = RequireOverlayManager(_drawSnapMgr.get());
  return manager != nullptr ? manager->GetDrawPolygonInfo() : nullptr;
}

int PlayView::SetSnapPolygonInfo(const char* text) { return _drawSnapMgr ? _drawSnapMgr->SetDrawPolygonInfo(text) : 0; }

// The press helpers dereference both the manager and the point; snapLeftPress checks the manager
// before it calls them.
bool PlayView::SnapLine_MouseDown(DrawPoint const* point) {
  return AtPoint(*this, *_drawSnapMgr, &CDrawSnapManager::MouseDown_Line, *point);
}

bool PlayView::SnapRectangle_MouseDown(DrawPoint const* point) {
  return AtPoint(*this, *_drawSnapMgr, &CDrawSnapManager::MouseDown_Rectangle, *point);
}

bool PlayView::SnapPolygon_MouseDonw(DrawPoint const* point) {
  return AtPoint(*this, *_drawSnapMgr, &CDrawSnapManager::MouseDown_Polygon, *point);
}

// Serves hovering and dragging alike through the manager's drag operation. snapMouseMove takes a
// nonzero result to mean that the pointer is over the first vertex.
int PlayView::SnapPolygon_MouseMove(DrawPoint const* point) {
  return AtPoint(*this, *_drawSnapMgr, &CDrawSnapManager::MouseDrag_Polygon, *point);
}

void PlayView::snapLeftPress(DrawPoint point) {
  if (!_drawSnapMgr) {
    return;
  }
  switch (m_iSnapDrawMode) {
    case SNAP_DRAW_LINE:
      ShowPressCursor(SnapLine_MouseDown(&point));
      break;
    case SNAP_DRAW_RECTANGLE:
      ShowPressCursor(SnapRectangle_MouseDown(&point));
      break;
    case SNAP_DRAW_POLYGON:
      ShowPressCursor(SnapPolygon_MouseDonw(&point));
      break;
    default:
      break;
  }
}

void PlayView::snapLeftRelease(DrawPoint point) {
  if (!_drawSnapMgr) {
    return;
  }
  switch (m_iSnapDrawMode) {
    case SNAP_DRAW_LINE:
      AtPoint(*this, *_drawSnapMgr, &CDrawSnapManager::MouseUp_Line, point);
      break;
    case SNAP_DRAW_RECTANGLE:
      AtPoint(*this, *_drawSnapMgr, &CDrawSnapManager::MouseUp_Rectangle, point);
      break;
    case SNAP_DRAW_POLYGON:
      _drawSnapMgr->MouseUp_Polygon();
      break;
    default:
      break;
  }
  // Reached in every draw mode, SNAP_DRAW_NONE included, so a crosshair left by a press does not
  // outlast the release.
  appkit::Cursor::arrowCursor().set();
}

void PlayView::snapRightPress() {
  if (_drawSnapMgr) {
    _drawSnapMgr->MouseRightDown_Polygon();
  }
}

// The rubber band of a polygon being drawn; the detection-line mode shows none.
void PlayView::snapMouseMove(DrawPoint point) {
  // Play mode is checked here as well as draw mode, because the polygon draw mode may still be set
  // while the view is in another play mode.
  if (!_drawSnapMgr || m_iSnapDrawMode != SNAP_DRAW_POLYGON ||
      (_playModeType != kSnapDrawPlayMode && _playModeType != kFieldDetectPlayMode)) {
    return;
  }
  const bool onFirstVertex = SnapPolygon_MouseMove(&point) != 0;
  (onFirstVertex ? appkit::Cursor::pointingHandCursor() : appkit::Cursor::arrowCursor()).set();
}

void PlayView::snapMouseDrag(DrawPoint point) {
  if (!_drawSnapMgr) {
    return;
  }
  switch (m_iSnapDrawMode) {
    case SNAP_DRAW_LINE:
      AtPoint(*this, *_drawSnapMgr, &CDrawSnapManager::MouseDrag_Line, point);
      break;
    case SNAP_DRAW_RECTANGLE:
      AtPoint(*this, *_drawSnapMgr, &CDrawSnapManager::MouseDrag_Rectangle, point);
      break;
    case SNAP_DRAW_POLYGON:
      // The first-vertex result is ignored, so a drag leaves the cursor as the press set it.
      SnapPolygon_MouseMove(&point);
      break;
    default:
      break;
  }
}
