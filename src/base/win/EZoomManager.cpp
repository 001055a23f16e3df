#include "EZoomManager.h"

#include <algorithm>
#include <cmath>

#include "ZoomDisplayRegion.h"

using DrawCoordinates::TruncateToInt;

namespace {

// Wheel deltas above this zoom out.
constexpr int kZoomOutDelta = 1199;
// Share of the pointer's distance to a window edge by which that edge of the region moves.
constexpr float kZoomOutFactor = 0.15f;
constexpr float kZoomInFactor = 0.1f;

// The low and high edge of a region, or the pointer's distances to them, along one axis.
struct Span {
  int low;
  int high;
};

DrawRect MakeRect(Span horizontal, Span vertical) {
  return {horizontal.low, vertical.low, horizontal.high, vertical.high};
}

// How far an edge moves: factor × distance × region size ÷ window size, rounded up.
int EdgeStep(float factor, int distance, int size, unsigned window) {
  return TruncateToInt(
      std::ceil(factor * static_cast<float>(distance) * static_cast<float>(size) / static_cast<float>(window)));
}

// The pointer's distances to the low and high window edge, the pointer taken inside the window.
Span EdgeDistances(int pointer, unsigned window) {
  const long long inside = std::clamp<long long>(pointer, 0, window);
  return {static_cast<int>(inside), static_cast<int>(window - inside)};
}

// Each edge outward, no further than the picture.
Span ZoomOutAxis(Span region, Span distance, unsigned window, int picture) {
  const int size = region.high - region.low;
  return {std::max(0, region.low - EdgeStep(kZoomOutFactor, distance.low, size, window)),
          std::min(picture, region.high + EdgeStep(kZoomOutFactor, distance.high, size, window))};
}

// Each edge inward; an axis whose edges would meet or cross keeps the region.
Span ZoomInAxis(Span region, Span distance, unsigned window) {
  const int size = region.high - region.low;
  const Span moved{region.low + EdgeStep(kZoomInFactor, distance.low, size, window),
                   region.high - EdgeStep(kZoomInFactor, distance.high, size, window)};
  return moved.low < moved.high ? moved : region;
}

// Moves the span by `offset`, then back inside 0 .. picture where it leaves it, keeping its size.
Span ShiftInside(Span span, long long offset, int picture) {
  const long long size = static_cast<long long>(span.high) - span.low;
  const long long low = std::max(0LL, std::min(span.low + offset, picture - size));
  return {static_cast<int>(low), static_cast<int>(low + size)};
}

}  // namespace

CEZoomManager::CEZoomManager() = default;

CEZoomManager::~CEZoomManager() = default;

void CEZoomManager::Draw(void* /*context*/, unsigned /*width*/, unsigned /*height*/) {}

void CEZoomManager::MouseDown(DrawPoint const& point, unsigned /*width*/, unsigned /*height*/) {
  m_blbuttondown = true;
  m_dDownPoint = point;
  m_dLastMovePoint = point;
}

void CEZoomManager::MouseUp(DrawPoint const& point, unsigned /*width*/, unsigned /*height*/) {
  m_blbuttondown = false;
  m_curDrawRect = {m_dDownPoint.x, m_dDownPoint.y, point.x, point.y};
}

void CEZoomManager::MouseDrag(DrawPoint const& point, unsigned /*width*/, unsigned /*height*/) {
  m_dMovePoint = point;
  if (m_blbuttondown && m_bEnable && m_bAmplication) {
    const long long offsetX = static_cast<long long>(m_dLastMovePoint.x) - point.x;
    const long long offsetY = static_cast<long long>(m_dLastMovePoint.y) - point.y;
    const DrawRect moved = MakeRect(ShiftInside({m_rectLast.left, m_rectLast.right}, offsetX, m_iPicWidth),
                                    ShiftInside({m_rectLast.top, m_rectLast.bottom}, offsetY, m_iPicHeigh));
    ApplyRegion(moved);
    m_rectLast = moved;
  }
  m_dLastMovePoint = point;
}

void CEZoomManager::MouseWheel(DrawPoint const& /*point*/, unsigned width, unsigned height, int delta) {
  if (!m_bEnable || width == 0 || height == 0 || !GetZoomPictureSize(m_iPlayID, m_iPicWidth, m_iPicHeigh)) {
    return;
  }
  if (delta > kZoomOutDelta) {
    if (!m_bAmplication) {
      return;
    }
    m_converRect = ZoomedOut(m_dMovePoint, width, height);
  } else {
    m_converRect = ZoomedIn(m_dMovePoint, width, height);
  }
  ApplyWheelRegion(m_converRect);
}

void CEZoomManager::SetPlayID(int playHandle) { m_iPlayID = playHandle < 0 ? -1 : playHandle; }

void CEZoomManager::SetEnable(bool enable) {
  m_bEnable = enable;
  if (!enable) {
    SetZoomDisplayRegion(m_iPlayID, nullptr);
    m_bAmplication = false;
  }
}

DrawRect CEZoomManager::WholePicture() const { return {0, 0, m_iPicWidth, m_iPicHeigh}; }

DrawRect CEZoomManager::ZoomedOut(DrawPoint const& pointer, unsigned width, unsigned height) const {
  return MakeRect(
      ZoomOutAxis({m_rectLast.left, m_rectLast.right}, EdgeDistances(pointer.x, width), width, m_iPicWidth),
      ZoomOutAxis({m_rectLast.top, m_rectLast.bottom}, EdgeDistances(pointer.y, height), height, m_iPicHeigh));
}

DrawRect CEZoomManager::ZoomedIn(DrawPoint const& pointer, unsigned width, unsigned height) const {
  const DrawRect shown = m_bAmplication ? m_rectLast : WholePicture();
  return MakeRect(ZoomInAxis({shown.left, shown.right}, EdgeDistances(pointer.x, width), width),
                  ZoomInAxis({shown.top, shown.bottom}, EdgeDistances(pointer.y, height), height));
}

void CEZoomManager::ApplyWheelRegion(DrawRect const& region) {
  if (region == WholePicture()) {
    SetZoomDisplayRegion(m_iPlayID, nullptr);
    m_bAmplication = false;
  } else if (region != m_rectLast) {
    ApplyRegion(region);
    m_bAmplication = true;
  }
  m_rectLast = region;
}

void CEZoomManager::ApplyRegion(DrawRect const& region) {
  const _MX_RECT picture{region.left, region.top, region.right, region.bottom};
  SetZoomDisplayRegion(m_iPlayID, &picture);
}
