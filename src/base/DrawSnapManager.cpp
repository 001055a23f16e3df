#include <DrawSnapManager.h>

#include <algorithm>
#include <cstring>

#include "SnapEdit.h"
#include "SnapShapeInside.h"

using SnapEdit::IsValidCoordinate;
using SnapEdit::IsValidPoint;

namespace {

constexpr float kThousandth = 0.001f;
constexpr int kParallelLineBytes = CDrawSnapManager::kParallelLineCount * sizeof(std::uint32_t);

}  // namespace

CDrawSnapManager::CDrawSnapManager() = default;

CDrawSnapManager::~CDrawSnapManager() = default;

// The view calls the shape-specific operations instead.
void CDrawSnapManager::MouseDown(DrawPoint const& /*point*/, unsigned /*width*/, unsigned /*height*/) {}
void CDrawSnapManager::MouseUp(DrawPoint const& /*point*/, unsigned /*width*/, unsigned /*height*/) {}
void CDrawSnapManager::MouseDrag(DrawPoint const& /*point*/, unsigned /*width*/, unsigned /*height*/) {}

char const* CDrawSnapManager::GetDrawLineInfo() { return m_snapLineList.GetSnapLineListInfo(); }

CSnapLine CDrawSnapManager::GetCurLine() {
  CThreadLockGuard hold(m_lock);
  return m_curSnapLine;
}

int CDrawSnapManager::SetDrawLineInfo(char const* text) {
  CThreadLockGuard hold(m_lock);
  m_uOperationMode = SNAP_MODE_SELECT;
  const int result = m_snapLineList.SetSnapLineListInfo(text);
  const CSnapLine selected = m_snapLineList.GetSelectedLine();
  if (selected.GetSnapLineType() == SNAP_LINE_BREAK && !selected.GetBreakLineIsClosed() &&
      selected.GetSnapLineID() >= 1) {
    m_uOperationMode = SNAP_MODE_ADD;
    m_curSnapLine = selected;
  } else {
    m_curSnapLine = CSnapLine();
  }
  return result;
}

int CDrawSnapManager::ClearLineInfo() {
  CThreadLockGuard hold(m_lock);
  if (!m_bBuildingPolygon) {
    m_bEditClosed = true;
  }
  m_curSnapLine = CSnapLine();
  m_snapLineList.RemoveAllLine();
  return 0;
}

char const* CDrawSnapManager::GetDrawPolygonInfo() { return m_snapPolygonList.GetPolygonListInfo(); }

int CDrawSnapManager::SetDrawPolygonInfo(char const* text) { return m_snapPolygonList.SetPolygonListInfo(text); }

CSnapPolygon CDrawSnapManager::GetCurPolygon(int type) { return m_snapPolygonList.GetCurPolygon(type); }

int CDrawSnapManager::ClearPolygonInfo(int mode) {
  if (mode < 0 || mode > 2) {
    return -1;
  }
  CThreadLockGuard hold(m_lock);
  m_bEditClosed = true;
  m_snapPolygonList.RemovePolygonByMode(mode);
  return 0;
}

int CDrawSnapManager::ClearTargetPolygon(char const* text) {
  CThreadLockGuard hold(m_lock);
  m_bEditClosed = true;
  return m_snapPolygonList.RemovePolygonByParm(text);
}

_MX_SnapPoint CDrawSnapManager::WindowToSnapPoint(DrawPoint const& point, unsigned width, unsigned height) {
  return DrawCoordinates::WindowToSnapPoint(point, width, height);
}

DrawPoint CDrawSnapManager::SnapPointToWindowPos(_MX_SnapPoint const& point, unsigned width, unsigned height) {
  return DrawCoordinates::SnapPointToWindowPos(point, width, height);
}

CSnapLine CDrawSnapManager::GetSelectedLine() { return m_snapLineList.GetSelectedLine(); }

CSnapPolygon CDrawSnapManager::GetSelectedRectangle() {
  return m_snapPolygonList.GetSelectedPolygon(SNAP_POLYGON_RECTANGLE);
}

CSnapPolygon CDrawSnapManager::GetSelectedPolygon() { return m_snapPolygonList.GetSelectedPolygon(SNAP_POLYGON_POLYGON); }

void CDrawSnapManager::SetOperationMode(int mode) {
  CThreadLockGuard hold(m_lock);
  m_uOperationMode = mode == SNAP_MODE_ADD ? SNAP_MODE_ADD : SNAP_MODE_SELECT;
}

void CDrawSnapManager::RestStateByMode(int mode) {
  CThreadLockGuard hold(m_lock);
  switch (mode) {
    case SNAP_POLYGON_RECTANGLE:
    case SNAP_POLYGON_POLYGON:
      m_snapPolygonList.RestPolygonState(mode);
      break;
    case 2:
      DeselectAllLines();
      break;
    case 3:
      m_snapPolygonList.RestPolygonState(2);
      DeselectAllLines();
      break;
    default:
      break;
  }
}

bool CDrawSnapManager::GetEditClosed() {
  CThreadLockGuard hold(m_lock);
  return m_bEditClosed;
}

bool CDrawSnapManager::IsBuildingPolygon() {
  CThreadLockGuard hold(m_lock);
  return !m_bEditClosed && m_bBuildingPolygon;
}

bool CDrawSnapManager::isBreakLine() {
  const CSnapLine selected = m_snapLineList.GetSelectedLine();
  return selected.GetSnapLineType() == SNAP_LINE_BREAK && selected.GetSnapLineID() > 0;
}

void CDrawSnapManager::SetPDCParallelLine(char const* data, int length) {
  if (data == nullptr || length <= 0) {
    return;
  }
  std::uint32_t values[kParallelLineCount] = {};
  std::memcpy(values, data, static_cast<std::size_t>(std::min(length, kParallelLineBytes)));
  CThreadLockGuard hold(m_lock);
  for (unsigned index = 0; index < kParallelLineCount; ++index) {
    m_fPDCParallelLineList[index] = static_cast<float>(values[index]) * kThousandth;
  }
}

bool CDrawSnapManager::CheckVaildPos(float const& x1, float const& y1, float const& x2, float const& y2) {
  return IsValidCoordinate(x1) && IsValidCoordinate(y1) && IsValidCoordinate(x2) && IsValidCoordinate(y2);
}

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
