#pragma once

// The detection-region editor of one play window. It owns the window's region list, loads and
// returns its texts for the page, and turns the mouse into new regions, picks, moves and resizes.
//
// How a view drives it (play modes 1 to 3), always with points in play-layer pixels (origin top
// left) and the play layer's width and height:
// - a single left press: MouseDown; the release: MouseUp; every move and every drag: MouseDragEx,
//   whose hit code the view shows as a cursor (RegionCursorForHitCode);
// - a double click in play mode 1 while the view's drawing flag is on: MouseDoubleClick;
// - the page's region calls: GetDrawContent, SetDrawContent, ClearDrawContent and
//   SetDrawRegionStatus (drawing new regions is off until that is called with true);
// - the overlay pass: Draw (in the _mac class).
//
// Only regions in base-resolution units can be picked, moved and resized; in grid units the
// editor only draws new regions. A new region past the kind's count limit, one without size, a drag
// beyond the picture and a shape turned inside out are refused silently. Main thread only.

#include "DetectionRegionList.h"
#include "DrawManager.h"
#include "RegionEdit.h"
#include "ThreadLock.h"

// The cursor a view shows for a hit code.
enum class RegionCursor {
  Arrow,
  ResizeLeftRight,  // the left and right edges
  Crosshair,        // the corners
  ResizeUpDown,     // the top and bottom edges
  OpenHand,         // inside
  ClosedHand,       // inside, while the button is down
};

RegionCursor RegionCursorForHitCode(unsigned hitCode, bool buttonDown);

class CDrawRegionManager : public CDrawManager {
 public:
  CDrawRegionManager();
  ~CDrawRegionManager() override;

  // Finishes a region being drawn, or picks the region under the point, and records the press.
  // A point outside the window is taken at the window's nearest edge.
  void MouseDown(DrawPoint const& point, unsigned width, unsigned height) override;
  // Ends drawing (adding the new region unless it has no size or the list is full) or dragging.
  void MouseUp(DrawPoint const& point, unsigned width, unsigned height) override;
  // Does nothing: the view calls MouseDragEx for moves and drags.
  void MouseDrag(DrawPoint const& point, unsigned width, unsigned height) override;

  // The region text of the kind last loaded, owned by the editor and valid until the next call;
  // a region being drawn is finished first.
  virtual char const* GetDrawContent();
  // 0, or -1 with last error PLUGIN_ERROR_XML_PARSE (22) or PLUGIN_ERROR_XML_ELEMENT (23, no known
  // document element).
  virtual int SetDrawContent(char const* text);
  // Removes every region and cell; 0.
  virtual int ClearDrawContent();
  // Allows or forbids drawing new regions and forgets the hit code; 0.
  virtual int SetDrawRegionStatus(bool enable);
  // Move-detection grids: sets every cell. Other kinds: nothing.
  virtual void MouseDoubleClick();

  // With the button down: drags the picked region or draws a new one. With the button up: the
  // hover test. Returns the hit code (RegionHitCode). A point outside the window is replaced by the
  // last one inside.
  unsigned MouseDragEx(DrawPoint const& point, unsigned width, unsigned height);
  // Starts a new region at the point: one cell in grid units, the point in base-resolution units.
  void StartDrawRegion(DrawPoint const& point, unsigned width, unsigned height);

  // Window point to region units (type 1 grid: the nearest cell boundary, halfway going to the
  // lower one; otherwise base-resolution units), y not flipped. (0, 0) for a zero size.
  void ConvertToRegionCoodiante(unsigned type, _RegionCoordinates& result, int x, int y, unsigned width,
                                unsigned height) const;
  // Base-resolution point to window pixels, y flipped. (0, 0) for a zero size.
  void ConvertToWndCoodiante(_RegionCoordinates& result, int x, int y, unsigned width, unsigned height) const;
  // Window rectangle to the corners p0 to p3 in the list's units.
  void DrawRectToRegionCoordinates(DrawRect const& rect, unsigned width, unsigned height,
                                   CDetectionRegion& result) const;
  // Opposite corners back to a window rectangle: a gives right and bottom, b left and top. A zero
  // base or grid size leaves the rectangle as passed.
  void RegionRectToDrawRect(unsigned type, _RegionCoordinates const& a, _RegionCoordinates const& b, int width,
                            int height, DrawRect& result) const;

 protected:
  // The width and height of one grid cell on a width × height window; false when the list is
  // not in grid units or a size is 0.
  bool GridCellSize(unsigned width, unsigned height, float& cellWidth, float& cellHeight) const;

  CDetectionRegionList m_DetectionRegionList;
  DrawRect m_stDrawRect;                // window rectangle of the region being drawn
  CDetectionRegion m_stNewRegion;       // the region being drawn; in a drag the shape last accepted
  bool m_bShowNewRegion = false;        // the region being drawn is drawn
  DrawPoint m_stDownPoint;              // the press
  DrawPoint m_stLastPoint;              // the last point that lay inside the window
  bool m_bDrawing = false;              // a new region is being drawn
  CThreadLock m_RegionLock;             // guards the model's changes and the drawing
  bool m_bSelected = false;             // a region was picked at the press and follows the drag
  CDetectionRegion m_stSelectedRegion;  // the picked region as it was at the press
  bool m_bDrawEnable = false;           // new regions may be drawn
  bool m_bMouseDown = false;
  unsigned m_uiHitCode = REGION_HIT_NONE;  // the last hover test

 private:
  bool IsBaseResolution() const;
  _BaseResolution BaseResolution() const;
  // A window point in base-resolution units with y flipped there (y up).
  RegionEdit::RegionPoint RegionPointOf(DrawPoint const& point, unsigned width, unsigned height) const;
  DrawPoint FollowInside(DrawPoint const& point, unsigned width, unsigned height);
  void PickAtPress(DrawPoint const& press, unsigned width, unsigned height);
  void DragPicked(DrawPoint const& point, unsigned width, unsigned height);
  void BeginNewRegion(unsigned width, unsigned height);
  void DrawNewRegion(DrawPoint const& point, unsigned width, unsigned height);
  unsigned HoverTest(DrawPoint const& point, unsigned width, unsigned height);
};
