// Replaced in the editions without NEWER_SNAP by src/features/older_snap/DrawSnapManagerLine.cpp.
// Line editing of the snap manager: picking a line, the drag of what the press hit and the release.

#include <list>

#include "DrawSnapManager.h"

#include "SnapEdit.h"

using namespace SnapEdit;

bool CDrawSnapManager::MouseDown_Line(DrawPoint const& point, unsigned width, unsigned height) {
  if (HasZeroSide(width, height)) {
    return false;
  }
  CThreadLockGuard hold(m_lock);
  m_bMouseDown = false;
  const std::list<CSnapLine> lines = m_snapLineList.GetSnapLineList();
  // Cleared before AddBreakPoint, so a press that adds a point starts no drag and its release is
  // handled like that of a press on nothing.
  m_iMode = SNAP_HIT_NONE;
  const _MX_SnapPoint press = WindowToSnapPoint(point, width, height);
  if (AddBreakPoint(press)) {
    return false;
  }
  for (CSnapLine const& line : lines) {
    if (PickLineAt(line, press, width, height)) {
      break;
    }
  }
  // PickLineAt leaves m_iMode at none on a miss, so any other value means PickLine has filled
  // m_curSnapLine; the list learns of the selection only through this store.
  if (m_iMode != SNAP_HIT_NONE) {
    m_snapLineList.AddLine(m_curSnapLine);
  }
  return m_bMouseDown;
}

// A separate-count line is picked by its count tick first, and by any hit whatever its
// permission; other lines only within their permission.
bool CDrawSnapManager::PickLineAt(CSnapLine line, _MX_SnapPoint const& press, unsigned width, unsigned height) {
  const int w = static_cast<int>(width);
  const int h = static_cast<int>(height);
  if (line.GetSnapLineType() == SNAP_LINE_SEPARATE_COUNT) {
    m_iMode = line.isOnVertical(press, w, h);
    if (m_iMode != SNAP_HIT_NONE) {
      PickLine(line, press);
      // MoveCountTick doubles this and adds the offset along the line: a width of 0.2 is kept as
      // 0.1, and a drag of 0.05 gives 0.25, provided the line is longer than that.
      m_fCountHalfWidth = line.GetCountWidth() * 0.5f;
      return true;
    }
    m_iMode = line.IsOnLine(press, w, h);
    if (m_iMode == SNAP_HIT_NONE) {
      return false;
    }
    PickLine(line, press);
    return true;
  }
  m_iMode = line.IsOnLine(press, w, h);
  if (m_iMode == SNAP_HIT_NONE || !EditAllows(line.GetLineEditType(), m_iMode)) {
    // Without this reset a refused hit on the last line would make MouseDown_Line store the
    // previous m_curSnapLine as if it had been picked.
    m_iMode = SNAP_HIT_NONE;
    return false;
  }
  if (m_iMode == SNAP_HIT_BREAK_POINT) {
    m_iSelPointIndex = line.OnBreakLinePoint(press);
  }
  PickLine(line, press);
  return true;
}

void CDrawSnapManager::PickLine(CSnapLine const& line, _MX_SnapPoint const& press) {
  m_curSnapLine = line;
  m_curSnapLine.SetLineState(true);
  m_bMouseDown = true;
  m_stDownPos = press;
  m_stDownLinePos = line.GetSnapLinePos();
  // MoveBreakLinePoints moves by the difference from this value: offsets of 0.02 and then 0.05
  // make steps of 0.02 and 0.03. A leftover from the last drag would make the first step jump.
  m_stLastDelta = {0.0f, 0.0f};
}

void CDrawSnapManager::MouseDrag_Line(DrawPoint const& point, unsigned width, unsigned height) {
  if (HasZeroSide(width, height)) {
    return;
  }
  CThreadLockGuard hold(m_lock);
  if (m_uOperationMode == SNAP_MODE_ADD) {
    m_movePoint = point;
    return;
  }
  if (!m_bMouseDown) {
    return;
  }
  const _MX_SnapPoint offset = Offset(m_stDownPos, WindowToSnapPoint(point, width, height));
  if (m_curSnapLine.GetSnapLineType() == SNAP_LINE_SEPARATE_COUNT) {
    m_curSnapLine.GetAllVerticalLines();
    // A picked tick takes the whole drag, so the line itself stays put even when the tick cannot
    // move.
    if (m_curSnapLine.GetSelVertical() != -1) {
      MoveCountTick(offset.x, offset.y);
      return;
    }
  }
  MoveCurrentLine(m_iMode, offset.x, offset.y);
}

void CDrawSnapManager::MouseUp_Line(DrawPoint const& /*point*/, unsigned width, unsigned height) {
  if (HasZeroSide(width, height)) {
    return;
  }
  CThreadLockGuard hold(m_lock);
  // Tested before m_iMode is reset below, so the release that ends a drag keeps its selection.
  if (m_iMode == SNAP_HIT_NONE) {
    const CSnapLine selected = m_snapLineList.GetSelectedLine();
    if (selected.GetBreakLineIsClosed() || selected.GetSnapLineType() != SNAP_LINE_BREAK) {
      DeselectAllLines();
    }
  }
  if (m_bMouseDown) {
    m_bMouseDown = false;
    m_iMode = SNAP_HIT_NONE;
  }
}
