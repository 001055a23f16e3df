#pragma once

// The text-overlay manager of one play window, which also keeps the window's fisheye PTZ boxes.
//
// Text overlays (play modes 4 and 5): the page's `OSD` text goes in and out through
// GetDrawContent, SetDrawContent and ClearDrawContent; a left press on an overlay's text box picks
// it (the first in list order, enabled or not), each drag moves it by the distance the pointer
// moved, snapped to the 16-unit grid and kept inside the base resolution, and the release ends the
// drag. Points are play-layer pixels (origin top left) with the play layer's width and height.
//
// Fisheye boxes: added, shown, moved, zoomed, picked and dragged by id (1 to 9) in normalised
// client coordinates; the instance and the view call these operations with the size of the view's
// client rectangle.
//
// Threads: everything runs on the main thread except the fisheye drawing (DrawFishEyeBox and
// DrawFishWndId of the _mac class), which the media engine also calls from its render thread.
// m_Lock guards both lists and the drawer: every read and change of a list is made under it, and
// each drawing operation builds, uses and releases the font while holding it. Nothing under the
// lock calls out of the manager. The working copies (the dragged overlay, the current box) and the
// drag state are main-thread state.
//
// A layer or base size of 0 makes the conversions give 0 and the mouse do nothing.

#include "DrawManager.h"
#include "FishEyeBox.h"
#include "OSDOverlayList.h"
#include "ThreadLock.h"

class CDrawOSDManager : public CDrawManager {
 public:
  CDrawOSDManager();
  ~CDrawOSDManager() override;

  // Picks the first overlay whose text box holds the point and starts dragging it.
  void MouseDown(DrawPoint const& point, unsigned width, unsigned height) override;
  // Ends the drag; the list keeps the last stored position.
  void MouseUp(DrawPoint const& point, unsigned width, unsigned height) override;
  // While dragging: moves the picked overlay with the pointer, when the placement accepts it.
  void MouseDrag(DrawPoint const& point, unsigned width, unsigned height) override;

  // The `OSD` text, owned by the manager and valid until the next call.
  virtual char const* GetDrawContent();
  // 0, or -1 with last error PLUGIN_ERROR_XML_PARSE (22) or PLUGIN_ERROR_XML_ELEMENT (23). Ends a
  // drag in progress.
  virtual int SetDrawContent(char const* xml);
  // Removes every overlay; 0. Ends a drag in progress.
  virtual int ClearDrawContent();
  // Draws the visible fisheye boxes on a drawing surface (1 × 1: the client rectangle itself).
  virtual void DrawFishEyeBox(void* context, unsigned surfaceWidth, unsigned surfaceHeight, unsigned width,
                              unsigned height) = 0;

  // Window pixels and base-resolution units, in unsigned 32-bit arithmetic: a point left of or
  // above the window gives a very large overlay coordinate.
  virtual _OverlayPos WindowToOverlayPos(DrawPoint const& point, unsigned width, unsigned height);
  virtual DrawPoint OverlayToWindowPos(_OverlayPos const& pos, unsigned width, unsigned height);
  virtual DrawRect OverlayToWindowRect(_OverlayRect const& rect, unsigned width, unsigned height);
  // Window pixels and normalised box positions.
  virtual _FishBoxPos WindowToFishBoxPos(DrawPoint const& point, unsigned width, unsigned height);
  // Saturating: a non-finite product gives 0.
  virtual DrawPoint FishBoxToWindowPos(_FishBoxPos const& pos, unsigned width, unsigned height);
  // A box on the drawing surface: unless a surface side is 1, its centre and size are scaled from
  // the client rectangle to the surface; otherwise they stay in client pixels.
  virtual DrawRect FishBoxToWindowRect(_FishBoxRect const& rect, unsigned surfaceWidth, unsigned surfaceHeight,
                                       unsigned width, unsigned height);

  // Fisheye boxes. Ids outside 1 to 9 make the *ById and Show operations do nothing; an id not in
  // the list changes nothing. Every position set through them is kept inside the picture.
  int ClearFishEyeDrawContent();
  // Whether the list holds any box.
  bool HasFishEyeBoxes() const;
  // Adds or replaces a box (an id of 0 or less is stored as 0), at the centre kept inside the
  // picture when `check` is set, with zoom and visibility.
  void AddOneFishEyeBox(int id, float x, float y, float zoom, bool show, int width, int height, bool check);
  // Shows box id alone and makes the box, as it was before this call, the current box.
  void ShowOneFishEyeBox(unsigned id, unsigned width, unsigned height);
  // Shows box id as well; the others and the current box stay.
  void ShowAssignFishEyeBox(unsigned id, unsigned width, unsigned height);
  void SetFishEyeBoxZoomById(int id, float zoom);
  void SetFishEyeBoxPosById(int id, _FishBoxPos const& pos, unsigned width, unsigned height);
  void SetFishEyeBoxInfoById(int id, _FishBoxPos const& pos, float zoom, unsigned width, unsigned height);
  // 0.5 and (0, 0) for an id outside 1 to 9 or not in the list.
  float GetFishEyeBoxZoomById(int id) const;
  _FishBoxPos GetFishEyeBoxPosById(int id) const;
  // The current box: the one last picked or shown alone.
  int GetCurFishEyeBoxID() const { return static_cast<int>(m_CurFishEyeBox.GetFishBoxId()); }
  _FishBoxPos GetCurrentPTZToWndPos() const { return m_CurFishEyeBox.GetFishBoxPos(); }
  // The drag origin becomes the window point of the current box's centre.
  void SetCurrentFishEyeBoxOriginPoint(unsigned width, unsigned height);
  // Moves the current box and stores it (with its own visibility and zoom) in the list.
  void SetCurrentFishEyeBoxPos(_FishBoxPos const& pos, unsigned width, unsigned height);
  // 1 when a visible box holds the point (the last added first) and its drag started, else 0.
  int FishEyeMouseDown(DrawPoint const& point, unsigned width, unsigned height);
  // While a box is dragged: the centre that keeps the pointer's offset from it; else (0, 0).
  _FishBoxPos GetUpdatePos(DrawPoint const& point, unsigned width, unsigned height);
  // While a box is dragged: SetCurrentFishEyeBoxPos.
  void FishEyeMouseDrag(_FishBoxPos const& pos, unsigned width, unsigned height);

 protected:
  // The overlay list's base resolution. Main thread: the only writer of the lists reads it without
  // the lock, and the conversions that use it run inside a hold of the lock or outside it.
  _BaseResolution OverlayBaseResolution() const;
  // The list's base resolution has no side of 0 and the layer neither.
  bool CanConvert(unsigned width, unsigned height) const;
  // The box of that id in a copy of the list; false when the id is outside 1 to 9 or not listed.
  bool FindFishEyeBox(int id, CFishEyeBox& box) const;
  // Stores a box of that id with the given position (kept inside), zoom and visibility.
  void StoreFishEyeBox(CFishEyeBox const& box, _FishBoxPos const& pos, float zoom, bool show, unsigned width,
                       unsigned height);
  // Ends an overlay drag so that no overlay of an earlier text reaches the next one.
  void EndOverlayDrag();
  // Where the picked overlay's corner or box's centre goes: moved from the origin as far as the
  // pointer moved from the press.
  DrawPoint FollowPointer(DrawPoint const& point) const;

  mutable CThreadLock m_Lock;
  COSDOverlayList m_OSDOverlayList GUARDED_BY(m_Lock);
  CFishEyeBoxList m_FishEyeBoxList GUARDED_BY(m_Lock);
  COSDOverlay m_CurOSDOverlay;
  CFishEyeBox m_CurFishEyeBox;
  bool m_bOSDDrag = false;
  bool m_bFishBoxDrag = false;
  DrawPoint m_dMouseDownPoint;
  DrawPoint m_dOriginPoint;  // an overlay's top-left corner or a box's centre, at the press
};
