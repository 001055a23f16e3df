/*
 * Lets the user drag text overlays over the video and passes their XML to and from the overlay
 * list. MouseDown finds the overlay under the pointer and keeps a copy, MouseDrag moves that copy
 * and hands it back to the list, and MouseUp ends the drag. Overlay positions are in the list's
 * base resolution, so each step converts between that and window pixels. List changes are made
 * under m_Lock.
 */
#include "DrawOSDManager.h"

#include <cstdint>
#include <list>

namespace {

// Products formed and divided as unsigned 32-bit numbers, as the device's coordinates are.
int Scaled(int value, unsigned numerator, unsigned denominator) {
  // Multiplies before dividing to keep the fraction until the end: 960 × 704 / 1920 is 352. The
  // denominator must not be 0, which callers ensure through CanConvert.
  return static_cast<int>(static_cast<std::uint32_t>(value) * numerator / denominator);
}

// a + b and a − b, wrapping around in 32 bits like the conversions.
int Sum32(int a, int b) { return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b)); }
// Unsigned arithmetic wraps by definition, whereas signed overflow would be undefined.
int Difference32(int a, int b) {
  return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

}  // namespace

CDrawOSDManager::CDrawOSDManager() = default;

CDrawOSDManager::~CDrawOSDManager() = default;

void CDrawOSDManager::MouseDown(DrawPoint const& point, unsigned width, unsigned height) {
  // Cleared first, so a press that hits no overlay cannot continue an earlier drag.
  m_bOSDDrag = false;
  if (!CanConvert(width, height)) {
    return;
  }
  std::list<COSDOverlay> overlays;
  {
    CThreadLockGuard guard(m_Lock);
    // Copied so that the lock is not held during the hit tests. The first overlay in list order
    // that contains the point wins.
    overlays = m_OSDOverlayList.GetOSDOverlayList();
  }
  const _OverlayPos pressed = WindowToOverlayPos(point, width, height);
  for (COSDOverlay const& overlay : overlays) {
    if (overlay.IsInOSDRect(pressed.x, pressed.y)) {
      m_CurOSDOverlay = overlay;
      m_bOSDDrag = true;
      m_dMouseDownPoint = point;
      m_dOriginPoint = OverlayToWindowPos(overlay.GetOSDPos(), width, height);
      return;
    }
  }
}

void CDrawOSDManager::MouseUp(DrawPoint const& /*point*/, unsigned /*width*/, unsigned /*height*/) {
  m_bOSDDrag = false;
}

void CDrawOSDManager::MouseDrag(DrawPoint const& point, unsigned width, unsigned height) {
  if (!m_bOSDDrag || !CanConvert(width, height)) {
    return;
  }
  // A nonzero result means the position was not accepted, and the list is then left as it was.
  if (m_CurOSDOverlay.SetOSDPos(WindowToOverlayPos(FollowPointer(point), width, height), true) != 0) {
    return;
  }
  CThreadLockGuard guard(m_Lock);
  m_OSDOverlayList.AddOSDOverlay(m_CurOSDOverlay);
}

char const* CDrawOSDManager::GetDrawContent() {
  CThreadLockGuard guard(m_Lock);
  return m_OSDOverlayList.GetOSDOverlayInfo();
}

int CDrawOSDManager::SetDrawContent(char const* xml) {
  // The drag ends before the content changes; otherwise the next MouseDrag would add the old
  // overlay to the new list.
  EndOverlayDrag();
  CThreadLockGuard guard(m_Lock);
  return m_OSDOverlayList.SetOSDOverlayInfo(xml);
}

int CDrawOSDManager::ClearDrawContent() {
  EndOverlayDrag();
  CThreadLockGuard guard(m_Lock);
  m_OSDOverlayList.RemoveAllOverlays();
  return 0;
}

_OverlayPos CDrawOSDManager::WindowToOverlayPos(DrawPoint const& point, unsigned width, unsigned height) {
  if (!CanConvert(width, height)) {
    return {};
  }
  const _BaseResolution base = OverlayBaseResolution();
  return {Scaled(point.x, base.width, width), Scaled(point.y, base.height, height)};
}

DrawPoint CDrawOSDManager::OverlayToWindowPos(_OverlayPos const& pos, unsigned width, unsigned height) {
  if (!CanConvert(width, height)) {
    return {};
  }
  const _BaseResolution base = OverlayBaseResolution();
  return {Scaled(pos.x, width, base.width), Scaled(pos.y, height, base.height)};
}

DrawRect CDrawOSDManager::OverlayToWindowRect(_OverlayRect const& rect, unsigned width, unsigned height) {
  if (!CanConvert(width, height)) {
    return {};
  }
  const _BaseResolution base = OverlayBaseResolution();
  const int right = Sum32(rect.x, rect.width);
  const int bottom = Sum32(rect.y, rect.height);
  // Edges are scaled, not the size. At base width 704 and layer width 100, x 5 with width 5 gives
  // edges 0 and 1, while the width scaled alone would give 0.
  return {Scaled(rect.x, width, base.width), Scaled(rect.y, height, base.height), Scaled(right, width, base.width),
          Scaled(bottom, height, base.height)};
}

_BaseResolution CDrawOSDManager::OverlayBaseResolution() const NO_THREAD_SAFETY_ANALYSIS {
  return m_OSDOverlayList.GetBaseResolution();
}

bool CDrawOSDManager::CanConvert(unsigned width, unsigned height) const {
  const _BaseResolution base = OverlayBaseResolution();
  // All four sizes serve as divisors in one direction or the other, so one test covers both.
  return width != 0 && height != 0 && base.width != 0 && base.height != 0;
}

void CDrawOSDManager::EndOverlayDrag() { m_bOSDDrag = false; }

DrawPoint CDrawOSDManager::FollowPointer(DrawPoint const& point) const {
  // The move is measured from the press, so rounding does not build up. Pressed at x 100 with the
  // overlay at 90, a pointer at 130 puts the overlay at 120.
  return {Sum32(Difference32(point.x, m_dMouseDownPoint.x), m_dOriginPoint.x),
          Sum32(Difference32(point.y, m_dMouseDownPoint.y), m_dOriginPoint.y)};
}
