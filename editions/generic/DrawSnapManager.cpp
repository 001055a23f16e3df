/*
 * Keeps the line list and the polygon list behind one lock and offers them as text, as single
 * objects or as a copy. Each method here that touches either list holds m_lock until it returns,
 * so a change to one list also waits for work on the other. The coordinate and hit-test helpers
 * use only their arguments and pass the work on to DrawCoordinates, SnapShapeInside and SnapEdit.
 */
#include "DrawSnapManager.h"

#include "SnapEdit.h"
#include "SnapShapeInside.h"

namespace {

// Highest mode that ClearPolygonInfo accepts.
constexpr int kAllShapes = 2;

}  // namespace

CDrawSnapManager::~CDrawSnapManager() = default;

// The view calls the shape-specific operations and the _mac drawing entries instead.
void CDrawSnapManager::Draw(void* /*context*/, unsigned /*width*/, unsigned /*height*/) {}
void CDrawSnapManager::MouseDown(DrawPoint const& /*point*/, unsigned /*width*/, unsigned /*height*/) {}
void CDrawSnapManager::MouseUp(DrawPoint const& /*point*/, unsigned /*width*/, unsigned /*height*/) {}
void CDrawSnapManager::MouseDrag(DrawPoint const& /*point*/, unsigned /*width*/, unsigned /*height*/) {}

char const* CDrawSnapManager::GetDrawLineInfo() {
  CThreadLockGuard hold(m_lock);
  return m_snapLineList.GetSnapLineListInfo();
}

CSnapLine CDrawSnapManager::GetCurLine() { return m_curSnapLine; }

int CDrawSnapManager::SetDrawLineInfo(char const* text) {
  CThreadLockGuard hold(m_lock);
  return m_snapLineList.SetSnapLineListInfo(text);
}

int CDrawSnapManager::ClearLineInfo() {
  CThreadLockGuard hold(m_lock);
  m_snapLineList.RemoveAllLine();
  return 0;
}

char const* CDrawSnapManager::GetDrawPolygonInfo() {
  CThreadLockGuard hold(m_lock);
  return m_snapPolygonList.GetPolygonListInfo();
}

int CDrawSnapManager::SetDrawPolygonInfo(char const* text) {
  CThreadLockGuard hold(m_lock);
  return m_snapPolygonList.SetPolygonListInfo(text);
}

CSnapPolygon CDrawSnapManager::GetCurPolygon(int type) {
  CThreadLockGuard hold(m_lock);
  // The result is returned by value and is built before the guard releases the lock.
  return m_snapPolygonList.GetCurPolygon(type);
}

int CDrawSnapManager::ClearPolygonInfo(int mode) {
  // Checked before locking: modes 0, 1 and 2 pass, while -1 or 3 returns -1 and leaves the list
  // untouched.
  if (mode < 0 || mode > kAllShapes) {
    return -1;
  }
  CThreadLockGuard hold(m_lock);
  m_snapPolygonList.RemovePolygonByMode(mode);
  return 0;
}

_MX_SnapPoint CDrawSnapManager::WindowToSnapPoint(DrawPoint const& point, unsigned width, unsigned height) {
  return DrawCoordinates::WindowToSnapPoint(point, width, height);
}

DrawPoint CDrawSnapManager::SnapPointToWindowPos(_MX_SnapPoint const& point, unsigned width, unsigned height) {
  return DrawCoordinates::SnapPointToWindowPos(point, width, height);
}

bool CDrawSnapManager::CheckPointInPolygon(CSnapPolygon const& shape, DrawPoint const& point, unsigned width,
                                           unsigned height) {
  return SnapShapeInside::Contains(shape, point, width, height);
}

bool CDrawSnapManager::CheckVaildPos(float const& x1, float const& y1, float const& x2, float const& y2) {
  using SnapEdit::IsValidCoordinate;
  // One invalid coordinate is enough to reject the pair of points.
  return IsValidCoordinate(x1) && IsValidCoordinate(y1) && IsValidCoordinate(x2) && IsValidCoordinate(y2);
}

void CDrawSnapManager::StoreLine(CSnapLine const& line) {
  CThreadLockGuard hold(m_lock);
  m_snapLineList.AddLine(line);
}

void CDrawSnapManager::StorePolygon(CSnapPolygon const& polygon) {
  CThreadLockGuard hold(m_lock);
  m_snapPolygonList.AddPolygon(polygon);
}

std::list<CSnapLine> CDrawSnapManager::CopyLines() {
  CThreadLockGuard hold(m_lock);
  // The copy is complete before the lock is released, so the caller can walk it without holding
  // the lock; adding or removing entries in it does not alter the stored list.
  return m_snapLineList.GetSnapLineList();
}
