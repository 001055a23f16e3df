// The snap manager's drag of the count tick of a separate-count line.

#include <cmath>

#include "DrawSnapManager.h"

namespace {

// Offsets and widths this small count as none.
constexpr float kNoOffset = 0.000001f;
constexpr double kSmallestCountWidth = 0.000001;

}  // namespace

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
