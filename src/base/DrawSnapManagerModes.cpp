// The snap manager's modes, selections, people-counting values and target clearing of the newer
// snap model.

#include "DrawSnapManager.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr float kThousandth = 0.001f;
constexpr int kParallelLineBytes = CDrawSnapManager::kParallelLineCount * sizeof(std::uint32_t);

}  // namespace

// Closing the edit comes first, so IsBuildingPolygon answers false whatever the removal returns,
// although m_bBuildingPolygon itself stays as it was.
int CDrawSnapManager::ClearTargetPolygon(char const* text) {
  CThreadLockGuard hold(m_lock);
  m_bEditClosed = true;
  return m_snapPolygonList.RemovePolygonByParm(text);
}

CSnapLine CDrawSnapManager::GetSelectedLine() { return m_snapLineList.GetSelectedLine(); }

CSnapPolygon CDrawSnapManager::GetSelectedRectangle() {
  return m_snapPolygonList.GetSelectedPolygon(SNAP_POLYGON_RECTANGLE);
}

CSnapPolygon CDrawSnapManager::GetSelectedPolygon() {
  return m_snapPolygonList.GetSelectedPolygon(SNAP_POLYGON_POLYGON);
}

void CDrawSnapManager::SetOperationMode(int mode) {
  CThreadLockGuard hold(m_lock);
  // Anything but SNAP_MODE_ADD becomes select mode, so an unknown number is not stored.
  m_uOperationMode = mode == SNAP_MODE_ADD ? SNAP_MODE_ADD : SNAP_MODE_SELECT;
}

// A shape type given as the mode goes straight to the polygon list; 2 touches just the lines, 3
// resets both lists, and other values change nothing.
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
  // MouseRightDown_Polygon sets just m_bEditClosed, so m_bBuildingPolygon alone would still report
  // a build after that click.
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
  // Zeroed first because shorter data fills just part of the array: 4 bytes set the first value
  // and leave the others 0. Bytes past kParallelLineBytes are ignored.
  std::uint32_t values[kParallelLineCount] = {};
  std::memcpy(values, data, static_cast<std::size_t>(std::min(length, kParallelLineBytes)));
  CThreadLockGuard hold(m_lock);
  for (unsigned index = 0; index < kParallelLineCount; ++index) {
    // The data counts in thousandths, so 1500 is kept as 1.5.
    m_fPDCParallelLineList[index] = static_cast<float>(values[index]) * kThousandth;
  }
}
