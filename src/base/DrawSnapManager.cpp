/*
 * Supplies the locked entry points for the current line and the polygon list, together with
 * coordinate, hit and geometry helpers. Entries that touch the gesture state take m_lock once and
 * may hand the work to steps such as MoveCurrentLine and DeselectAllLines, which expect it held.
 * The helpers work on their arguments alone and take no lock, so gesture code can call them inside
 * its own hold.
 */
#include "DrawSnapManager.h"

#include <algorithm>

#include "SnapEdit.h"
#include "SnapShapeInside.h"

using namespace SnapEdit;

namespace {

// A vertex is hit within this many pixels on each axis, scaled as the distance tolerance.
constexpr float kVertexPixels = 8.0f;
constexpr float kVertexScale = 0.4f;
constexpr int kAllShapes = 2;

}  // namespace

CDrawSnapManager::CDrawSnapManager() = default;

CDrawSnapManager::~CDrawSnapManager() = default;

// The view calls the shape-specific operations and the _mac drawing entries instead.
void CDrawSnapManager::Draw(void* /*context*/, unsigned /*width*/, unsigned /*height*/) {}
void CDrawSnapManager::MouseDown(DrawPoint const& /*point*/, unsigned /*width*/, unsigned /*height*/) {}
void CDrawSnapManager::MouseUp(DrawPoint const& /*point*/, unsigned /*width*/, unsigned /*height*/) {}
void CDrawSnapManager::MouseDrag(DrawPoint const& /*point*/, unsigned /*width*/, unsigned /*height*/) {}

CSnapLine CDrawSnapManager::GetCurLine() {
  CThreadLockGuard hold(m_lock);
  return m_curSnapLine;
}

// MouseDrag_Line already holds m_lock and calls MoveCurrentLine directly; going through here would
// lock it twice.
int CDrawSnapManager::UpDateLinePos(int hit, float dx, float dy) {
  CThreadLockGuard hold(m_lock);
  return MoveCurrentLine(hit, dx, dy);
}

void CDrawSnapManager::SetAllLineNoEdit() {
  CThreadLockGuard hold(m_lock);
  DeselectAllLines();
}

// m_curSnapLine is a copy, so resetting the list alone would leave it selected and MoveCountTick
// would still accept it.
void CDrawSnapManager::DeselectAllLines() {
  m_curSnapLine.SetLineState(false);
  m_curSnapLine.SetSelVertical(-1);
  m_snapLineList.RestAllLineState();
}

int CDrawSnapManager::ClearPolygonInfo(int mode) {
  if (mode < 0 || mode > kAllShapes) {
    return -1;
  }
  CThreadLockGuard hold(m_lock);
  // Set whichever valid mode is given, even when only the other type is removed; a rejected mode
  // returns earlier and leaves the building state alone.
  m_bEditClosed = true;
  m_snapPolygonList.RemovePolygonByMode(mode);
  return 0;
}

// The offset counts from the press and is applied to m_curSnapPolygon, so drag events do not add
// up: offsets of 0.1 and then 0.15 leave the shape 0.15 from where it was. A refused move drops
// the by-value copy, and the list keeps the last accepted place.
void CDrawSnapManager::MoveShapeWhole(CSnapPolygon shape, _MX_SnapPoint const& offset) {
  if (shape.UpdatePolygonPos(m_curSnapPolygon, offset)) {
    m_snapPolygonList.AddPolygon(shape);
  }
}

void CDrawSnapManager::MouseUp_Polygon() {
  CThreadLockGuard hold(m_lock);
  m_bMoveShape = false;
}

_MX_SnapPoint CDrawSnapManager::WindowToSnapPoint(DrawPoint const& point, unsigned width, unsigned height) {
  return DrawCoordinates::WindowToSnapPoint(point, width, height);
}

DrawPoint CDrawSnapManager::SnapPointToWindowPos(_MX_SnapPoint const& point, unsigned width, unsigned height) {
  return DrawCoordinates::SnapPointToWindowPos(point, width, height);
}

int CDrawSnapManager::IsClickOnPoint(CSnapPolygon const& shape, DrawPoint const& point, unsigned width,
                                     unsigned height) {
  if (shape.GetPolygonID() < 1 || !shape.GetPolygonIsClosed() || HasZeroSide(width, height)) {
    return -1;
  }
  // The zero-side check above keeps these divisions finite. An 800 by 400 layer gives 0.4 * (0.01
  // + 0.02) = 0.012 in snap units.
  const float tolerance =
      kVertexScale * (kVertexPixels / static_cast<float>(width) + kVertexPixels / static_cast<float>(height));
  const _MX_SnapPoint p = DrawCoordinates::WindowToSnapPoint(point, width, height);
  // The lowest index within the tolerance wins, even when a later vertex is nearer.
  for (int index = 0; index < shape.GetPolygPointNum(); ++index) {
    if (DrawCoordinates::SnapDistance(p, shape.GetPolygonPoint(index)) < tolerance) {
      return index;
    }
  }
  return -1;
}

bool CDrawSnapManager::CheckPointInPolygon(CSnapPolygon const& shape, DrawPoint const& point, unsigned width,
                                           unsigned height) {
  return SnapShapeInside::Contains(shape, point, width, height);
}

bool CDrawSnapManager::CheckVaildPos(float const& x1, float const& y1, float const& x2, float const& y2) {
  return IsValidCoordinate(x1) && IsValidCoordinate(y1) && IsValidCoordinate(x2) && IsValidCoordinate(y2);
}

// An empty list counts as valid, and points is not read then.
bool CDrawSnapManager::CheckVaildPos(_MX_SnapPoint const* points, int count) {
  return count < 1 || std::all_of(points, points + count, IsValidPoint);
}

double CDrawSnapManager::GetDirection(_MX_SnapPoint const& a, _MX_SnapPoint const& b, _MX_SnapPoint const& c) {
  return SnapShapeInside::GetDirection(a, b, c);
}

bool CDrawSnapManager::OnSegment(_MX_SnapPoint const& a, _MX_SnapPoint const& b, _MX_SnapPoint const& c) {
  return SnapShapeInside::OnSegment(a, b, c);
}

bool CDrawSnapManager::SegmentIntersect(_MX_SnapPoint const& p1, _MX_SnapPoint const& p2, _MX_SnapPoint const& p3,
                                        _MX_SnapPoint const& p4) {
  return SnapShapeInside::SegmentIntersect(p1, p2, p3, p4);
}
