// Line editing of the snap manager: picking a line, dragging it, an end, a break point or a count
// tick, and the release.

#include <cmath>
#include <list>

#include <DrawSnapManager.h>

#include "SnapEdit.h"

using namespace SnapEdit;

namespace {

// A locked line is never picked or moved; a line that moves only whole is not picked or moved by a point.
bool EditAllows(int edit, int hit) {
  return edit != kEditLocked && !(hit >= SNAP_HIT_START && edit == kEditWholeOnly);
}

// Offsets and widths this small count as none.
constexpr float kNoOffset = 0.000001f;
constexpr double kSmallestCountWidth = 0.000001;

}  // namespace

bool CDrawSnapManager::MouseDown_Line(DrawPoint const& point, unsigned width, unsigned height) {
  if (HasZeroSide(width, height)) {
    return false;
  }
  CThreadLockGuard hold(m_lock);
  m_bMouseDown = false;
  const std::list<CSnapLine> lines = m_snapLineList.GetSnapLineList();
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

int CDrawSnapManager::UpDateLinePos(int hit, float dx, float dy) {
  CThreadLockGuard hold(m_lock);
  return MoveCurrentLine(hit, dx, dy);
}

int CDrawSnapManager::MoveCurrentLine(int hit, float dx, float dy) {
  if (!m_curSnapLine.GetSnapLineState() || m_curSnapLine.GetSnapLineID() < 1 ||
      !EditAllows(m_curSnapLine.GetLineEditType(), hit)) {
    return -1;
  }
  const _MX_SnapPoint offset{dx, dy};
  bool moved = false;
  switch (hit) {
    case SNAP_HIT_BREAK_POINT:
      moved = MoveBreakPoint(offset);
      break;
    case SNAP_HIT_START:
    case SNAP_HIT_END:
      moved = MoveLineEnd(hit, offset);
      break;
    default:
      moved = MoveWholeLine(offset);
      break;
  }
  if (!moved) {
    return -1;
  }
  m_snapLineList.AddLine(m_curSnapLine);
  return 0;
}

// The break point moves by the change of the offset since the last accepted event, so a refused
// event's share is carried into the next.
bool CDrawSnapManager::MoveBreakPoint(_MX_SnapPoint const& offset) {
  const _MX_SnapPoint step = Offset(m_stLastDelta, offset);
  const _MX_SnapPoint moved = Moved(m_curSnapLine.GetBreakLinePoint(m_iSelPointIndex), step);
  if (!IsValidPoint(moved)) {
    return false;
  }
  m_curSnapLine.SetBreakLinePoint(m_iSelPointIndex, moved);
  m_stLastDelta = offset;
  return true;
}

// One end moves from its press position; the other end, as it was at the press, must stay valid too.
bool CDrawSnapManager::MoveLineEnd(int hit, _MX_SnapPoint const& offset) {
  const bool start = hit == SNAP_HIT_START;
  const _MX_SnapPoint moved = Moved(start ? m_stDownLinePos.start : m_stDownLinePos.end, offset);
  const _MX_SnapPoint other = start ? m_stDownLinePos.end : m_stDownLinePos.start;
  if (!IsValidPoint(moved) || !IsValidPoint(other)) {
    return false;
  }
  if (start) {
    m_curSnapLine.SetLineStartPos(moved);
  } else {
    m_curSnapLine.SetLineEndPos(moved);
  }
  m_stLastDelta = offset;
  return true;
}

void CDrawSnapManager::SetAllLineNoEdit() {
  CThreadLockGuard hold(m_lock);
  DeselectAllLines();
}

void CDrawSnapManager::DeselectAllLines() {
  m_curSnapLine.SetLineState(false);
  m_curSnapLine.SetSelVertical(-1);
  m_snapLineList.RestAllLineState();
}

void CDrawSnapManager::UpDateCountLen(float dx, float dy) {
  CThreadLockGuard hold(m_lock);
  MoveCountTick(dx, dy);
}

// The tick follows the offset's component along the line, measured towards increasing x (for a
// vertical line: downwards), from its place at the press.
void CDrawSnapManager::MoveCountTick(float dx, float dy) {
  if (!m_curSnapLine.GetSnapLineState() || m_curSnapLine.GetSnapLineID() <= 0) {
    return;
  }
  if (std::fabs(dx) <= kNoOffset && std::fabs(dy) <= kNoOffset) {
    return;
  }
  const _MX_SnapPoint start = m_curSnapLine.GetSnapLineStartPos();
  const _MX_SnapPoint end = m_curSnapLine.GetSnapLineEndPos();
  const float length = CSnapLine::GetLength(start, end);
  if (length == 0.0f) {
    return;
  }
  float along = start.x == end.x ? std::fabs(end.y - start.y) * dy : (end.x - start.x) * dx + (end.y - start.y) * dy;
  along /= length;
  if (start.x > end.x) {
    along = -along;
  }
  const float countWidth = 2.0f * m_fCountHalfWidth + along;
  if (static_cast<double>(length) > static_cast<double>(countWidth) &&
      static_cast<double>(countWidth) >= kSmallestCountWidth) {
    m_curSnapLine.SetCountWidth(countWidth);
    m_snapLineList.AddLine(m_curSnapLine);
  }
}
