// Replaced in the editions without NEWER_SNAP by src/features/older_snap/PlayViewSnap.cpp.
// Snap shapes of a view: the page's snap operations on the view's snap manager and its share of the
// mouse (the shapes by snap draw mode in the snap modes 6, 8 and 9; the search line is in
// PlayViewSearchLine.cpp, the people-counting lines in PlayViewPeopleCounting.cpp).
// Picked shapes are posted after the manager's call has returned, so a page that clears or
// replaces shapes while it hears of them finds the manager idle.

#include "Cursor.h"
#include "PlayView.h"
#include "PlayViewDraw.h"
#include "PluginDelegate.h"

namespace {

enum SnapDrawMode : int {
  SNAP_DRAW_NONE = -1,
  SNAP_DRAW_LINE = 0,
  SNAP_DRAW_RECTANGLE = 1,
  SNAP_DRAW_POLYGON = 2,
  SNAP_DRAW_PICK = 3,
  SNAP_DRAW_POINT = 5,
};

// What a pick-any press picked.
enum SnapSelType : int {
  SNAP_SEL_NONE = -1,
  SNAP_SEL_LINE = 0,
  SNAP_SEL_RECTANGLE = 1,
  SNAP_SEL_POLYGON = 2,
};

// The kinds of GetSelectedPolygon, as the shapes' polygon types.
enum SnapPolygonKind : int {
  SNAP_KIND_RECTANGLE = 0,
  SNAP_KIND_POLYGON = 1,
};

// The manager's RestStateByMode argument that deselects every shape and line.
constexpr int kDeselectAll = 3;

// The hit step of a press that took a shape: the cursor shown stays as it is.
void HitStep() { appkit::Cursor::currentCursor().set(); }

}  // namespace

// While a shape is being built only the mode that finishes it is taken (the page may have left it
// by a clear that kept the shape): the polygon mode for a polygon, the line mode for a break line,
// with the clicks still adding its points.
void PlayView::SetSnapDrawMode(int mode) {
  if (!_drawSnapMgr) {
    return;
  }
  const bool building = !_drawSnapMgr->GetEditClosed();
  if (building && mode != (_drawSnapMgr->IsBuildingPolygon() ? SNAP_DRAW_POLYGON : SNAP_DRAW_LINE)) {
    return;
  }
  if (mode == SNAP_DRAW_POINT && !LB_FEATURE_SNAP_POINTS) {
    mode = SNAP_DRAW_NONE;
  }
  switch (mode) {
    case SNAP_DRAW_RECTANGLE:
    case SNAP_DRAW_POLYGON:
    case SNAP_DRAW_POINT:
      m_iSnapDrawMode = mode;
      _drawSnapMgr->SetOperationMode(SNAP_MODE_ADD);
      break;
    case SNAP_DRAW_LINE:
    case SNAP_DRAW_PICK:
      m_iSnapDrawMode = mode;
      _drawSnapMgr->SetOperationMode(building ? SNAP_MODE_ADD : SNAP_MODE_SELECT);
      break;
    default:
      m_iSnapDrawMode = SNAP_DRAW_NONE;
      _drawSnapMgr->SetOperationMode(SNAP_MODE_SELECT);
      _drawSnapMgr->RestStateByMode(kDeselectAll);
      break;
  }
}

int PlayView::SetSnapLineInfo(const char* text) {
  if (!_drawSnapMgr) {
    return 0;
  }
  if (m_iSnapDrawMode == SNAP_DRAW_RECTANGLE ||
      (m_iSnapDrawMode == SNAP_DRAW_POLYGON && !_drawSnapMgr->GetEditClosed())) {
    return -1;
  }
  if (m_iSnapDrawMode != SNAP_DRAW_PICK) {
    SetSnapDrawMode(SNAP_DRAW_LINE);
  }
  const int result = _drawSnapMgr->SetDrawLineInfo(text);
  if (result != 0) {
    return result;
  }
  if (_drawSnapMgr->isBreakLine()) {
    m_iSnapDrawMode = SNAP_DRAW_LINE;
    _drawSnapMgr->SetOperationMode(SNAP_MODE_ADD);
  }
  return 0;
}

int PlayView::ClearTargetPolygon(const char* text) {
  if (!_drawSnapMgr) {
    return 0;
  }
  const int result = _drawSnapMgr->ClearTargetPolygon(text);
  m_iSnapDrawMode = SNAP_DRAW_NONE;
  return result;
}

CSnapLine PlayView::GetCurLine() { return _drawSnapMgr ? _drawSnapMgr->GetSelectedLine() : CSnapLine(); }

CSnapPolygon PlayView::GetSelectedPolygon(int kind) {
  if (!_drawSnapMgr) {
    return CSnapPolygon();
  }
  switch (kind) {
    case SNAP_KIND_RECTANGLE:
      return _drawSnapMgr->GetSelectedRectangle();
    case SNAP_KIND_POLYGON:
      return _drawSnapMgr->GetSelectedPolygon();
    default:
      return CSnapPolygon();
  }
}

void PlayView::SetPDCParallelLine(const char* data, int length) {
  if (_drawSnapMgr) {
    _drawSnapMgr->SetPDCParallelLine(data, length);
  }
}

void PlayView::snapLeftPress(DrawPoint point) {
  if (!_drawSnapMgr) {
    return;
  }
  switch (m_iSnapDrawMode) {
    case SNAP_DRAW_LINE:
      if (SnapLine_MouseDown(&point)) {
        HitStep();
        postLinePicked();
      }
      break;
    case SNAP_DRAW_RECTANGLE:
      if (SnapRectangle_MouseDown(&point)) {
        HitStep();
      }
      break;
    case SNAP_DRAW_POLYGON:
      if (SnapPolygon_MouseDonw(&point)) {
        HitStep();
      }
      break;
#if LB_FEATURE_SNAP_POINTS
    case SNAP_DRAW_POINT:
      if (SnapPoint_MouseDown(&point)) {
        HitStep();
      }
      break;
#endif
    case SNAP_DRAW_PICK:
      snapPickAny(point);
      break;
    default:
      break;
  }
}

// Only the snap-drawing mode reports a picked line.
void PlayView::postLinePicked() const {
  if (_playModeType == PLAY_MODE_SNAP_DRAW) {
    postNotification(PluginDelegate::kSubWndEvent, kSubWndLinePicked);
  }
}

// The first of a line, a rectangle and a polygon that the press hits is picked.
void PlayView::snapPickAny(DrawPoint point) {
  m_iCurSelType = SNAP_SEL_NONE;
  _drawSnapMgr->RestStateByMode(kDeselectAll);
  if (SnapLine_MouseDown(&point)) {
    m_iCurSelType = SNAP_SEL_LINE;
    HitStep();
    postLinePicked();
  } else if (SnapRectangle_MouseDown(&point)) {
    m_iCurSelType = SNAP_SEL_RECTANGLE;
    HitStep();
    postNotification(PluginDelegate::kSubWndEvent, kSubWndRectanglePicked);
  } else if (SnapPolygon_MouseDonw(&point)) {
    m_iCurSelType = SNAP_SEL_POLYGON;
    HitStep();
    postNotification(PluginDelegate::kSubWndEvent, kSubWndPolygonPicked);
  }
}

void PlayView::snapLeftRelease(DrawPoint point) {
  if (!_drawSnapMgr) {
    return;
  }
  const int kind = m_iSnapDrawMode == SNAP_DRAW_PICK ? m_iCurSelType : m_iSnapDrawMode;
  switch (kind) {
    case SNAP_DRAW_LINE:
      AtOverlayPoint(*this, *_drawSnapMgr, &CDrawSnapManager::MouseUp_Line, point);
      if (m_iSnapDrawMode == SNAP_DRAW_LINE && !_drawSnapMgr->isBreakLine()) {
        m_iSnapDrawMode = SNAP_DRAW_PICK;
      }
      break;
    case SNAP_DRAW_RECTANGLE:
      if (AtOverlayPoint(*this, *_drawSnapMgr, &CDrawSnapManager::MouseUp_Rectangle, point) &&
          m_iSnapDrawMode == SNAP_DRAW_RECTANGLE) {
        m_iSnapDrawMode = SNAP_DRAW_PICK;
      }
      break;
    case SNAP_DRAW_POLYGON:
      _drawSnapMgr->MouseUp_Polygon();
      break;
    default:
      break;
  }
}

void PlayView::snapRightRelease() {
  if (!_drawSnapMgr) {
    return;
  }
  bool closed = false;
  if (m_iSnapDrawMode == SNAP_DRAW_POLYGON) {
    closed = _drawSnapMgr->MouseRightDown_Polygon();
  } else if (m_iSnapDrawMode == SNAP_DRAW_LINE) {
    closed = _drawSnapMgr->MouseRightDown_BreakLine();
  }
  if (closed) {
    m_iSnapDrawMode = SNAP_DRAW_PICK;
  }
}

// Rubber bands of a line or polygon being drawn; the detection-line mode shows none.
void PlayView::snapMouseMove(DrawPoint point) {
  if (!_drawSnapMgr || !ShowsSnapRubberBand(_playModeType)) {
    return;
  }
  if (m_iSnapDrawMode == SNAP_DRAW_LINE) {
    AtOverlayPoint(*this, *_drawSnapMgr, &CDrawSnapManager::MouseDrag_Line, point);
  } else if (m_iSnapDrawMode == SNAP_DRAW_POLYGON) {
    SnapPolygon_MouseMove(&point);
  }
}

void PlayView::snapMouseDrag(DrawPoint point) {
  if (!_drawSnapMgr) {
    return;
  }
  const int kind = m_iSnapDrawMode == SNAP_DRAW_PICK ? m_iCurSelType : m_iSnapDrawMode;
  switch (kind) {
    case SNAP_DRAW_LINE:
      AtOverlayPoint(*this, *_drawSnapMgr, &CDrawSnapManager::MouseDrag_Line, point);
      break;
    case SNAP_DRAW_RECTANGLE:
      AtOverlayPoint(*this, *_drawSnapMgr, &CDrawSnapManager::MouseDrag_Rectangle, point);
      break;
    case SNAP_DRAW_POLYGON:
      if (SnapPolygon_MouseMove(&point) != 0) {
        HitStep();
      }
      break;
    default:
      break;
  }
}
