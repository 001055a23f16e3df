/*
 * Turns presses, moves and releases on the play layer into changes of one window's region list,
 * and converts between window pixels (y down) and region units (y up). A press records its point
 * and, in base-resolution units, may pick a region; each move then hovers, drags the pick or draws
 * a new region, and the release adds the drawn region or drops the pick. The hit code of the last
 * hover steers both the next press and the drag after it, so moves with the button up matter. List
 * changes are made under m_RegionLock, which the helpers take themselves.
 */
#include "DrawRegionManager.h"

#include <algorithm>
#include <climits>

using DrawCoordinates::TruncateToInt;

namespace {

// The index of the cell boundary nearest to `value` (a multiple of `cell`); exactly halfway goes
// up when `halfwayUp`, else down.
int NearestBoundary(int value, float cell, bool halfwayUp) {
  const float position = static_cast<float>(value);
  const int lower = TruncateToInt(position / cell);
  const float toLower = position - static_cast<float>(lower) * cell;
  const float toUpper = (static_cast<float>(lower) + 1.0f) * cell - position;
  // With cells of 10, a value of 25 lies 5 from both boundaries and gives 3 when halfway goes up,
  // else 2; 26 gives 3 either way.
  const bool up = halfwayUp ? toLower >= toUpper : toLower > toUpper;
  // The INT_MAX test keeps lower + 1 from overflowing.
  return up && lower < INT_MAX ? lower + 1 : lower;
}

// The window height minus y, kept in the int range.
int FlipY(unsigned height, int y) {
  // The subtraction runs in long long because unsigned arithmetic would wrap for a y below the
  // window: height 100 and y 150 give -50.
  return static_cast<int>(std::clamp<long long>(static_cast<long long>(height) - y, INT_MIN, INT_MAX));
}

// The sign is tested before the cast, which would turn a negative value into a huge one. For a
// size of 360, the value 360 itself counts as inside only with `sizeIsInside`.
bool InsideAxis(int value, unsigned size, bool sizeIsInside) {
  return value >= 0 && (static_cast<unsigned>(value) < size || (sizeIsInside && static_cast<unsigned>(value) == size));
}

// A window of width 0 makes `largest` -1; raising it to 0 keeps the bounds in the order std::clamp
// requires.
int ClampAxis(int value, int largest) { return std::clamp(value, 0, std::max(largest, 0)); }

// Orders the edges whichever way the drag went: (100, 80) and (40, 120) give left 40, top 80,
// right 100, bottom 120.
DrawRect Spanned(DrawPoint const& a, DrawPoint const& b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace

// The button state matters only inside a region; codes without a case of their own, such as
// REGION_HIT_NONE, get the arrow.
RegionCursor RegionCursorForHitCode(unsigned hitCode, bool buttonDown) {
  switch (hitCode) {
    case REGION_HIT_LEFT:
    case REGION_HIT_RIGHT:
      return RegionCursor::ResizeLeftRight;
    case REGION_HIT_TOP_LEFT:
    case REGION_HIT_BOTTOM_LEFT:
    case REGION_HIT_TOP_RIGHT:
    case REGION_HIT_BOTTOM_RIGHT:
      return RegionCursor::Crosshair;
    case REGION_HIT_TOP:
    case REGION_HIT_BOTTOM:
      return RegionCursor::ResizeUpDown;
    case REGION_HIT_INSIDE:
      return buttonDown ? RegionCursor::ClosedHand : RegionCursor::OpenHand;
    default:
      return RegionCursor::Arrow;
  }
}

CDrawRegionManager::CDrawRegionManager() = default;

CDrawRegionManager::~CDrawRegionManager() = default;

void CDrawRegionManager::MouseDown(DrawPoint const& point, unsigned width, unsigned height) {
  // The press is kept inside the window, so that what it spans stays inside the grid.
  const DrawPoint press{ClampAxis(point.x, static_cast<int>(std::min<unsigned>(width, INT_MAX)) - 1),
                        ClampAxis(point.y, static_cast<int>(std::min<unsigned>(height, INT_MAX)))};
  // A press that arrives while a region is still being drawn finishes that region and picks
  // nothing.
  if (m_bDrawing) {
    MouseUp(point, width, height);
  } else if (IsBaseResolution()) {
    PickAtPress(press, width, height);
  }
  // This has to follow the MouseUp call above, which clears the flag.
  m_bMouseDown = true;
  m_stDownPoint = press;
  // The drag falls back to this point while the pointer is outside, so it must not still hold a
  // point from before the press.
  m_stLastPoint = press;
}

// The arguments are unused: the new region's corners come from the last DrawNewRegion, and a
// dragged region was already stored by DragPicked.
void CDrawRegionManager::MouseUp(DrawPoint const& /*point*/, unsigned /*width*/, unsigned /*height*/) {
  {
    CThreadLockGuard guard(m_RegionLock);
    CDetectionRegionList& list = m_DetectionRegionList;
    if (m_bDrawing) {
      const _RegionCoordinates p0 = m_stNewRegion.GetCoordinate(0);
      const _RegionCoordinates p2 = m_stNewRegion.GetCoordinate(2);
      // p0 and p2 are opposite corners, so a shared x or y means a region without width or height.
      if (p0.x != p2.x && p0.y != p2.y) {
        list.AddRegion(m_stNewRegion);
      } else {
        // BeginNewRegion set the index one past the end; this returns it to the last region, for
        // example from 4 to 3 when three are listed.
        list.SetCurrentIndex(list.GetRegionCount());
      }
      m_stNewRegion = CDetectionRegion{};
    }
    // A region that was added is current; one refused leaves the last region current.
    list.SetCurrentIndex(std::min(list.GetCurrentIndex(), list.GetRegionCount()));
  }
  if (m_bDrawing) {
    m_bShowNewRegion = false;
    m_bDrawing = false;
  } else {
    m_bSelected = false;
    m_stSelectedRegion = CDetectionRegion{};
  }
  m_bMouseDown = false;
}

void CDrawRegionManager::MouseDrag(DrawPoint const& /*point*/, unsigned /*width*/, unsigned /*height*/) {}

char const* CDrawRegionManager::GetDrawContent() {
  if (m_bDrawing) {
    // MouseUp takes m_RegionLock itself, so it runs before the lock is taken here. It ignores its
    // arguments, so the size 1 × 1 has no effect.
    MouseUp(m_stLastPoint, 1, 1);
  }
  CThreadLockGuard guard(m_RegionLock);
  return m_DetectionRegionList.GetRegionInfo();
}

int CDrawRegionManager::SetDrawContent(char const* text) {
  // A new document ends the gesture in progress: no shape of the old one reaches the new one.
  m_bMouseDown = false;
  // Had this stayed set, the next GetDrawContent or press would finish the old drawing into the
  // new list.
  m_bDrawing = false;
  m_bShowNewRegion = false;
  m_bSelected = false;
  m_stSelectedRegion = CDetectionRegion{};
  m_stNewRegion = CDetectionRegion{};
  CThreadLockGuard guard(m_RegionLock);
  return m_DetectionRegionList.SetRegionInfo(text);
}

int CDrawRegionManager::ClearDrawContent() {
  CThreadLockGuard guard(m_RegionLock);
  m_DetectionRegionList.RemoveAllRegions();
  m_bShowNewRegion = false;
  // Without the pick, later moves of the same drag no longer reach DragPicked, whose region has
  // just been removed.
  m_bSelected = false;
  return 0;
}

// The flag gates only the two drawing branches of MouseDragEx; picking and dragging existing
// regions work either way. With the hit code forgotten, a press before the next hover searches the
// whole list.
int CDrawRegionManager::SetDrawRegionStatus(bool enable) {
  m_bDrawEnable = enable;
  m_uiHitCode = REGION_HIT_NONE;
  return 0;
}

void CDrawRegionManager::MouseDoubleClick() {
  if (m_DetectionRegionList.GetRegionType() != REGION_KIND_MOVE_DETECTION) {
    return;
  }
  CThreadLockGuard guard(m_RegionLock);
  // The arguments are first and last row, then first and last column; INT_MAX as the last index
  // covers a grid of whatever size is loaded.
  m_DetectionRegionList.SetGridCells(0, INT_MAX, 0, INT_MAX);
}

// The order of the branches decides the gesture: a picked region is dragged even when drawing is
// allowed. The hit code is refreshed only with the button up, so during a drag it keeps naming the
// handle that was grabbed.
unsigned CDrawRegionManager::MouseDragEx(DrawPoint const& point, unsigned width, unsigned height) {
  const DrawPoint inside = FollowInside(point, width, height);
  if (!m_bMouseDown) {
    m_uiHitCode = HoverTest(inside, width, height);
  } else if (m_bSelected) {
    DragPicked(inside, width, height);
  } else if (m_bDrawEnable && m_bDrawing) {
    DrawNewRegion(inside, width, height);
  } else if (m_bDrawEnable) {
    // The first move after the press only prepares the new region and the next one gives it
    // corners, so a press with a single move adds nothing.
    BeginNewRegion(width, height);
  }
  return m_uiHitCode;
}

void CDrawRegionManager::StartDrawRegion(DrawPoint const& point, unsigned width, unsigned height) {
  float cellWidth = 0;
  float cellHeight = 0;
  if (GridCellSize(width, height, cellWidth, cellHeight)) {
    // With 640 pixels over 16 columns a cell is 40 wide; x = 100 lies halfway between boundaries 2
    // and 3, goes up to 3, and the cell spans 120 to 160.
    const int left = TruncateToInt(static_cast<float>(NearestBoundary(point.x, cellWidth, true)) * cellWidth);
    const int top = TruncateToInt(static_cast<float>(NearestBoundary(point.y, cellHeight, true)) * cellHeight);
    m_stDrawRect = {left, top, left + TruncateToInt(cellWidth), top + TruncateToInt(cellHeight)};
  } else {
    m_stDrawRect = {point.x, point.y, point.x, point.y};
  }
  m_bDrawing = true;
}

// The result is zeroed first, so each early return leaves (0, 0). Since y is not flipped here,
// DrawRectToRegionCoordinates flips before the call and RegionPointOf after it, while DragPicked
// passes plain differences.
void CDrawRegionManager::ConvertToRegionCoodiante(unsigned type, _RegionCoordinates& result, int x, int y,
                                                  unsigned width, unsigned height) const {
  result = _RegionCoordinates{};
  if (type == REGION_TYPE_GRID) {
    float cellWidth = 0;
    float cellHeight = 0;
    if (GridCellSize(width, height, cellWidth, cellHeight)) {
      result = {NearestBoundary(x, cellWidth, false), NearestBoundary(y, cellHeight, false)};
    }
    return;
  }
  if (width == 0 || height == 0) {
    return;
  }
  const _BaseResolution base = BaseResolution();
  // For a base width of 704 on a 352 pixel window the scale is 2, so x = 100 becomes 200.
  const float scaleX = static_cast<float>(base.width) / static_cast<float>(width);
  const float scaleY = static_cast<float>(base.height) / static_cast<float>(height);
  result = {TruncateToInt(static_cast<float>(x) * scaleX), TruncateToInt(static_cast<float>(y) * scaleY)};
}

void CDrawRegionManager::ConvertToWndCoodiante(_RegionCoordinates& result, int x, int y, unsigned width,
                                               unsigned height) const {
  result = _RegionCoordinates{};
  const _BaseResolution base = BaseResolution();
  if (width == 0 || height == 0 || base.width == 0 || base.height == 0) {
    return;
  }
  const float scaleX = static_cast<float>(width) / static_cast<float>(base.width);
  const float scaleY = static_cast<float>(height) / static_cast<float>(base.height);
  // For a 704 × 576 base on a 352 × 288 window, the point (100, 100) becomes x = 50 and y = 288 -
  // 50 = 238.
  result = {TruncateToInt(static_cast<float>(x) * scaleX),
            TruncateToInt(static_cast<float>(height) - static_cast<float>(y) * scaleY)};
}

void CDrawRegionManager::DrawRectToRegionCoordinates(DrawRect const& rect, unsigned width, unsigned height,
                                                     CDetectionRegion& result) const {
  const unsigned type = m_DetectionRegionList.GetRegionTypeInfo().type;
  _RegionCoordinates corners[CDetectionRegion::kCornerCount];
  // The corners run from bottom left over bottom right and top right to top left. Flipping makes
  // p2.y the larger one: at height 360, a rectangle with top 100 and bottom 300 gives 60 for p0
  // and 260 for p2 before the conversion to units.
  ConvertToRegionCoodiante(type, corners[0], rect.left, FlipY(height, rect.bottom), width, height);
  ConvertToRegionCoodiante(type, corners[1], rect.right, FlipY(height, rect.bottom), width, height);
  ConvertToRegionCoodiante(type, corners[2], rect.right, FlipY(height, rect.top), width, height);
  ConvertToRegionCoodiante(type, corners[3], rect.left, FlipY(height, rect.top), width, height);
  result.SetCoordinates(corners[0], corners[1], corners[2], corners[3]);
}

void CDrawRegionManager::RegionRectToDrawRect(unsigned type, _RegionCoordinates const& a, _RegionCoordinates const& b,
                                              int width, int height, DrawRect& result) const {
  const float fullHeight = static_cast<float>(height);
  if (type == REGION_TYPE_GRID) {
    float cellWidth = 0;
    float cellHeight = 0;
    if (width <= 0 || height <= 0 ||
        !GridCellSize(static_cast<unsigned>(width), static_cast<unsigned>(height), cellWidth, cellHeight)) {
      return;
    }
    result.left = TruncateToInt(static_cast<float>(b.x) * cellWidth);
    // The last boundary falls on the window's size, one pixel too far: with 16 cells of 40 pixels,
    // a.x = 16 gives 640, which is cut to 639. Bottom is cut the same way, and top is kept from
    // going negative.
    result.right = std::min(TruncateToInt(static_cast<float>(a.x) * cellWidth), width - 1);
    result.top = std::max(TruncateToInt(fullHeight - static_cast<float>(b.y) * cellHeight), 0);
    result.bottom = std::min(TruncateToInt(fullHeight - static_cast<float>(a.y) * cellHeight), height - 1);
    return;
  }
  const _BaseResolution base = BaseResolution();
  if (base.width == 0 || base.height == 0) {
    return;
  }
  const float scaleX = static_cast<float>(width) / static_cast<float>(base.width);
  const float scaleY = fullHeight / static_cast<float>(base.height);
  result.left = TruncateToInt(static_cast<float>(b.x) * scaleX);
  result.top = TruncateToInt(fullHeight - static_cast<float>(b.y) * scaleY);
  result.right = TruncateToInt(static_cast<float>(a.x) * scaleX);
  result.bottom = TruncateToInt(fullHeight - static_cast<float>(a.y) * scaleY);
}

bool CDrawRegionManager::GridCellSize(unsigned width, unsigned height, float& cellWidth, float& cellHeight) const {
  const _RegionTypeInfo& info = m_DetectionRegionList.GetRegionTypeInfo();
  const _Granularity grid = info.para.granularity;
  if (info.type != REGION_TYPE_GRID || width == 0 || height == 0 || grid.rows == 0 || grid.columns == 0) {
    return false;
  }
  // The size stays fractional. Callers multiply it by a cell index and truncate afterwards, so
  // rounding does not add up across the grid.
  cellWidth = static_cast<float>(width) / static_cast<float>(grid.columns);
  cellHeight = static_cast<float>(height) / static_cast<float>(grid.rows);
  return true;
}

bool CDrawRegionManager::IsBaseResolution() const {
  return m_DetectionRegionList.GetRegionTypeInfo().type == REGION_TYPE_BASE_RESOLUTION;
}

_BaseResolution CDrawRegionManager::BaseResolution() const {
  return m_DetectionRegionList.GetRegionTypeInfo().para.baseResolution;
}

// Asks for base-resolution units whatever the list holds, so callers check IsBaseResolution first.
// Here the flip is made in units: with a base height of 576, a converted y of 100 becomes 476.
RegionEdit::RegionPoint CDrawRegionManager::RegionPointOf(DrawPoint const& point, unsigned width,
                                                          unsigned height) const {
  _RegionCoordinates units;
  ConvertToRegionCoodiante(REGION_TYPE_BASE_RESOLUTION, units, point.x, point.y, width, height);
  return {units.x, static_cast<long long>(BaseResolution().height) - units.y};
}

// Each axis is followed on its own, so a drag past one edge still moves along it: in a 640 × 360
// window, (700, 200) after (630, 150) gives (630, 200).
DrawPoint CDrawRegionManager::FollowInside(DrawPoint const& point, unsigned width, unsigned height) {
  if (InsideAxis(point.x, width, false)) {
    m_stLastPoint.x = point.x;
  }
  if (InsideAxis(point.y, height, true)) {
    m_stLastPoint.y = point.y;
  }
  return m_stLastPoint;
}

void CDrawRegionManager::PickAtPress(DrawPoint const& press, unsigned width, unsigned height) {
  const RegionEdit::RegionPoint pointer = RegionPointOf(press, width, height);
  m_bSelected = false;
  CThreadLockGuard guard(m_RegionLock);
  CDetectionRegionList& list = m_DetectionRegionList;
  // Any other hit code means the pointer was on the current region at the last hover; that region
  // stays current even if another one lies under the press.
  if (m_uiHitCode == REGION_HIT_NONE) {
    // Not over the current region's handles: the first region under the press becomes current.
    list.SetCurrentIndex(0);
    // List positions count from 1, and index 0, set above, stands for no current region when the
    // search finds none.
    unsigned position = 1;
    for (CDetectionRegion const& region : list.GetRegionList()) {
      if (RegionEdit::PicksRegion(region, pointer)) {
        list.SetCurrentIndex(position);
        break;
      }
      ++position;
    }
  }
  CDetectionRegion picked;
  if (list.GetCurrentRegion(picked)) {
    m_bSelected = true;
    m_stSelectedRegion = picked;
    // The last accepted shape starts out as the region itself, so DragPicked has a valid one from
    // the first move.
    m_stNewRegion = picked;
  }
}

void CDrawRegionManager::DragPicked(DrawPoint const& point, unsigned width, unsigned height) {
  _RegionCoordinates delta;
  // The distance is measured from the press and applied to the region as it was then, not added
  // step by step, so truncation does not pile up over many moves.
  ConvertToRegionCoodiante(REGION_TYPE_BASE_RESOLUTION, delta, point.x - m_stDownPoint.x, point.y - m_stDownPoint.y,
                           width, height);
  CDetectionRegion shape;
  // When the move is refused, the list and m_stNewRegion keep the last accepted shape.
  if (!RegionEdit::DragRegion(m_stSelectedRegion, m_stNewRegion, m_uiHitCode, delta,
                              m_DetectionRegionList.GetDisplayMode(), BaseResolution(), shape)) {
    return;
  }
  m_stNewRegion = shape;
  CThreadLockGuard guard(m_RegionLock);
  m_DetectionRegionList.ModifyRegion(m_stNewRegion, static_cast<int>(m_DetectionRegionList.GetCurrentIndex()));
}

void CDrawRegionManager::BeginNewRegion(unsigned width, unsigned height) {
  {
    CThreadLockGuard guard(m_RegionLock);
    CDetectionRegionList& list = m_DetectionRegionList;
    // A kind that holds one region replaces it.
    if (list.GetRegionCountLimit() == 1 && list.GetRegionCount() >= 1) {
      list.RemoveAllRegions();
    }
    // One past the last region: no listed region is current while the new one is drawn.
    list.SetCurrentIndex(list.GetRegionCount() + 1);
  }
  // A region picked earlier leaves no copy behind to be added by a drag that only starts.
  m_stNewRegion = CDetectionRegion{};
  // Starts at the press rather than at the present pointer, the same fixed corner that
  // DrawNewRegion spans from.
  StartDrawRegion(m_stDownPoint, width, height);
}

void CDrawRegionManager::DrawNewRegion(DrawPoint const& point, unsigned width, unsigned height) {
  m_stDrawRect = Spanned(m_stDownPoint, point);
  DrawRectToRegionCoordinates(m_stDrawRect, width, height, m_stNewRegion);
  if (m_DetectionRegionList.GetRegionType() == REGION_KIND_MOVE_DETECTION) {
    // Cells marked earlier in the same drag stay marked when the rectangle shrinks.
    const int rows = static_cast<int>(m_DetectionRegionList.GetRegionTypeInfo().para.granularity.rows);
    const _RegionCoordinates p0 = m_stNewRegion.GetCoordinate(0);
    const _RegionCoordinates p2 = m_stNewRegion.GetCoordinate(2);
    CThreadLockGuard guard(m_RegionLock);
    // Corners are boundary indices with y up, while cell rows count from the top. With 18 rows, p0
    // (2, 3) and p2 (5, 7) set rows 11 to 14 and columns 2 to 4, which is 4 × 3 cells.
    m_DetectionRegionList.SetGridCells(rows - p2.y, rows - p0.y - 1, p0.x, p2.x - 1);
  }
  // Set only now, when the region has corners to show, and not when drawing begins.
  m_bShowNewRegion = true;
}

// Tests the current region alone; others are found by a press. The region is copied under the lock
// and examined after its release.
unsigned CDrawRegionManager::HoverTest(DrawPoint const& point, unsigned width, unsigned height) {
  if (!IsBaseResolution()) {
    return REGION_HIT_NONE;
  }
  CDetectionRegion current;
  {
    CThreadLockGuard guard(m_RegionLock);
    if (!m_DetectionRegionList.GetCurrentRegion(current)) {
      return REGION_HIT_NONE;
    }
  }
  return RegionEdit::HoverHitCode(current, RegionPointOf(point, width, height), m_DetectionRegionList.GetDisplayMode());
}
