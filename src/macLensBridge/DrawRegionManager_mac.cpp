/*
 * Draws detection regions over the picture: the marked grid cells for move detection, otherwise
 * each listed region in the form its type and display mode choose, and the new region last if it
 * is shown. Draw holds m_RegionLock for the whole pass; the drawing helpers read
 * m_DetectionRegionList without locking, so they count on a caller that holds it. DrawRegion turns
 * a region's corners into window pixels and hands the result to the outline, grid or shelter
 * drawing, while the quadrilateral drawing converts the corners itself.
 */
#include "DrawRegionManager_mac.h"

#include <algorithm>
#include <climits>

using DrawCoordinates::TruncateToInt;
using OpenGLUtility::CColor;
using OpenGLUtility::CPoint;

namespace {

const CColor kRed{255, 0, 0};
const CColor kGrey{100, 100, 100};
constexpr int kLineWidth = 1;
constexpr int kHandleSize = 4;

// A side above INT_MAX would turn negative in a plain cast, so it is capped first.
int SideInPixels(unsigned side) { return static_cast<int>(std::min<unsigned>(side, INT_MAX)); }

// Half of low + high + offset, truncated: the edge-midpoint handles' sides.
int Middle(int low, int high, int offset) { return static_cast<int>((static_cast<double>(low) + high + offset) * 0.5); }

// Where each corner's handle sits beside it, outside the quadrilateral: its top-left offset.
struct CornerHandle {
  // Index into the converted corner points of DrawQuadrilateral.
  int corner;
  int left;
  int top;
};
// The offsets take corner 3 as top-left, 0 as bottom-left, 1 as bottom-right and 2 as top-right. A
// corner 3 at (100, 50) gets the square from (96, 46) to (100, 50).
constexpr CornerHandle kCornerHandles[] = {
    {3, -kHandleSize, -kHandleSize}, {0, -kHandleSize, 0}, {2, 0, -kHandleSize}, {1, 0, 0}};

}  // namespace

CDrawRegionManager_mac::CDrawRegionManager_mac() = default;

CDrawRegionManager_mac::~CDrawRegionManager_mac() = default;

void CDrawRegionManager_mac::Draw(void* /*context*/, unsigned width, unsigned height) {
  CThreadLockGuard guard(m_RegionLock);
  const bool moveDetection = m_DetectionRegionList.GetRegionType() == REGION_KIND_MOVE_DETECTION;
  if (moveDetection) {
    // The region argument only fills the parameter: DrawMoveDetect ignores it and takes the marked
    // cells from the list.
    DrawMoveDetect(m_stNewRegion, width, height);
  } else {
    // Counted from 1 to match GetCurrentIndex, so a current index of 0 leaves every listed region
    // unselected.
    unsigned position = 1;
    for (CDetectionRegion const& region : m_DetectionRegionList.GetRegionList()) {
      DrawRegion(region, width, height, position == m_DetectionRegionList.GetCurrentIndex() ? 1 : 0);
      ++position;
    }
  }
  if (!m_bShowNewRegion) {
    return;
  }
  if (moveDetection) {
    DrawMoveDetect(m_stNewRegion, width, height);
  } else {
    // The new region is drawn as selected, so it gets handles in the shelter and quadrilateral
    // modes.
    DrawRegion(m_stNewRegion, width, height, 1);
  }
}

void CDrawRegionManager_mac::DrawRegion(CDetectionRegion const& region, unsigned width, unsigned height, int selected) {
  DrawRect rect{};
  // The type belongs to the list, not to the region, so all regions of a pass are drawn as the
  // same type.
  const unsigned type = m_DetectionRegionList.GetRegionTypeInfo().type;
  // Corners 1 and 3 lie opposite each other, which is enough for an upright rectangle.
  RegionRectToDrawRect(type, region.GetCoordinate(1), region.GetCoordinate(3), SideInPixels(width),
                       SideInPixels(height), rect);
  // A grid region returns before the display mode is looked at, so neither the mode nor the
  // selection changes how it appears.
  if (type == REGION_TYPE_GRID) {
    DrawOutline(rect, width, height);
    DrawGridLines(rect, width, height);
    return;
  }
  switch (m_DetectionRegionList.GetDisplayMode()) {
    case REGION_DISPLAY_SHELTER:
      DrawShelter(rect, width, height, selected != 0);
      break;
    case REGION_DISPLAY_QUADRILATERAL:
      DrawQuadrilateral(region, width, height, selected != 0);
      break;
    // In other modes a selected region looks the same as the rest.
    default:
      DrawOutline(rect, width, height);
      break;
  }
}

void CDrawRegionManager_mac::DrawMoveDetect(CDetectionRegion const& /*region*/, unsigned width, unsigned height) {
  float cellWidth = 0;
  float cellHeight = 0;
  if (!GridCellSize(width, height, cellWidth, cellHeight)) {
    return;
  }
  const _Granularity grid = m_DetectionRegionList.GetRegionTypeInfo().para.granularity;
  // Rows and columns are capped so that GetGridCell is never asked for a cell beyond the grid
  // maximums.
  const unsigned rows = std::min(grid.rows, kMaxGridRows);
  const unsigned columns = std::min(grid.columns, kMaxGridColumns);
  for (unsigned row = 0; row < rows; ++row) {
    for (unsigned column = 0; column < columns; ++column) {
      if (m_DetectionRegionList.GetGridCell(row, column) == 0) {
        continue;
      }
      const int x = TruncateToInt(static_cast<float>(column) * cellWidth);
      const int y = TruncateToInt(static_cast<float>(row) * cellHeight);
      // The far edge is measured from the already truncated near edge. With cells 10.6 wide,
      // column 1 runs from 10 to 20 (20.6 cut), while column 2 starts at 21.
      const int x2 = TruncateToInt(static_cast<float>(x) + cellWidth);
      const int y2 = TruncateToInt(static_cast<float>(y) + cellHeight);
      m_OpenGLDraw.DrawLine(x, y, x2, y, kLineWidth, kRed, width, height);
      m_OpenGLDraw.DrawLine(x, y, x, y2, kLineWidth, kRed, width, height);
      m_OpenGLDraw.DrawLine(x2, y, x2, y2, kLineWidth, kRed, width, height);
      m_OpenGLDraw.DrawLine(x, y2, x2, y2, kLineWidth, kRed, width, height);
    }
  }
}

void CDrawRegionManager_mac::DrawOutline(DrawRect const& rect, unsigned width, unsigned height) {
  m_OpenGLDraw.DrawRectangle(rect.left, rect.top, rect.right, rect.bottom, kRed.red, kRed.green, kRed.blue, kLineWidth,
                             false, width, height);
}

void CDrawRegionManager_mac::DrawFilledBox(DrawRect const& rect, CColor const& color, unsigned width, unsigned height) {
  m_OpenGLDraw.DrawRectangle(rect.left, rect.top, rect.right, rect.bottom, color.red, color.green, color.blue,
                             kLineWidth, true, width, height);
}

void CDrawRegionManager_mac::DrawGridLines(DrawRect const& rect, unsigned width, unsigned height) {
  float cellWidth = 0;
  float cellHeight = 0;
  if (!GridCellSize(width, height, cellWidth, cellHeight)) {
    return;
  }
  // Bounded by the line count as well, so that no size makes the loops run on.
  const _Granularity grid = m_DetectionRegionList.GetRegionTypeInfo().para.granularity;
  float x = static_cast<float>(rect.left) + cellWidth;
  // n columns need n - 1 inner lines, so 0 or 1 draws none. x keeps its fraction and is cut only
  // for drawing: from a left edge of 0, cells 10.5 wide give lines at 10, 21 and 31, with no error
  // building up.
  for (unsigned line = 1; line < grid.columns && TruncateToInt(x) < rect.right; ++line, x += cellWidth) {
    m_OpenGLDraw.DrawLine(TruncateToInt(x), rect.top, TruncateToInt(x), rect.bottom, kLineWidth, kRed, width, height);
  }
  float y = static_cast<float>(rect.top) + cellHeight;
  for (unsigned line = 1; line < grid.rows && TruncateToInt(y) < rect.bottom; ++line, y += cellHeight) {
    m_OpenGLDraw.DrawLine(rect.left, TruncateToInt(y), rect.right, TruncateToInt(y), kLineWidth, kRed, width, height);
  }
}

void CDrawRegionManager_mac::DrawShelter(DrawRect const& rect, unsigned width, unsigned height, bool selected) {
  // The grey fill goes first, since it would cover an outline drawn before it.
  DrawFilledBox(rect, kGrey, width, height);
  if (!selected) {
    return;
  }
  DrawOutline(rect, width, height);
  const int l = rect.left;
  const int t = rect.top;
  const int r = rect.right;
  const int b = rect.bottom;
  // The two offsets centre a handle on the edge: for t = 100 and b = 200 it runs from (300 - 4) /
  // 2 = 148 to (300 + 4) / 2 = 152.
  const int middleTop = Middle(t, b, -kHandleSize);
  const int middleBottom = Middle(t, b, kHandleSize);
  const int middleLeft = Middle(l, r, -kHandleSize);
  const int middleRight = Middle(l, r, kHandleSize);
  // Each handle touches the rectangle from outside, so the eight squares leave the grey area
  // uncovered.
  const DrawRect handles[] = {
      {l - kHandleSize, t - kHandleSize, l, t},       // top-left
      {l - kHandleSize, b, l, b + kHandleSize},       // bottom-left
      {r, t - kHandleSize, r + kHandleSize, t},       // top-right
      {r, b, r + kHandleSize, b + kHandleSize},       // bottom-right
      {l - kHandleSize, middleTop, l, middleBottom},  // left middle
      {middleLeft, b, middleRight, b + kHandleSize},  // bottom middle
      {middleLeft, t - kHandleSize, middleRight, t},  // top middle
      {r, middleTop, r + kHandleSize, middleBottom},  // right middle
  };
  for (DrawRect const& handle : handles) {
    DrawFilledBox(handle, kRed, width, height);
  }
}

void CDrawRegionManager_mac::DrawQuadrilateral(CDetectionRegion const& region, unsigned width, unsigned height,
                                               bool selected) {
  CPoint points[CDetectionRegion::kCornerCount];
  for (int index = 0; index < CDetectionRegion::kCornerCount; ++index) {
    _RegionCoordinates window;
    // Each corner is converted on its own, so slanted sides survive, unlike in the upright
    // rectangle DrawRegion computes.
    ConvertToWndCoodiante(window, region.GetCoordinate(index).x, region.GetCoordinate(index).y, width, height);
    points[index] = {window.x, window.y};
  }
  m_OpenGLDraw.DrawRectangleEx(points, CDetectionRegion::kCornerCount, kLineWidth, kGrey, width, height);
  if (!selected) {
    return;
  }
  for (int index = 0; index < CDetectionRegion::kCornerCount; ++index) {
    CPoint const& from = points[index];
    // The remainder joins the last corner back to the first, closing the red outline.
    CPoint const& to = points[(index + 1) % CDetectionRegion::kCornerCount];
    m_OpenGLDraw.DrawLine(from.x, from.y, to.x, to.y, kLineWidth, kRed, width, height);
  }
  // Only corners get handles here; the edge midpoints have none, unlike in DrawShelter.
  for (CornerHandle const& handle : kCornerHandles) {
    const int left = points[handle.corner].x + handle.left;
    const int top = points[handle.corner].y + handle.top;
    DrawFilledBox({left, top, left + kHandleSize, top + kHandleSize}, kRed, width, height);
  }
}
