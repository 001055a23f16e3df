#pragma once

// Zoom with the mouse wheel and pan by dragging, through the media engine's display region of one
// play. Every view holds one; the camera edition never enables it: the view only calls
// SetEnable(false) when its drag zoom ends. Main thread only.

#include "DrawManager.h"

class CEZoomManager : public CDrawManager {
 public:
  CEZoomManager();
  ~CEZoomManager() override;

  // Draws nothing.
  void Draw(void* context, unsigned width, unsigned height) override;
  // Record the press and the release.
  void MouseDown(DrawPoint const& point, unsigned width, unsigned height) override;
  void MouseUp(DrawPoint const& point, unsigned width, unsigned height) override;
  // Records the pointer; with the button down while enabled and zoomed, pans the region by the
  // pointer's movement, kept inside the picture.
  void MouseDrag(DrawPoint const& point, unsigned width, unsigned height) override;
  // While enabled, zooms around the last pointer position: a delta above 1199 zooms out (only when
  // zoomed), any other delta zooms in.
  virtual void MouseWheel(DrawPoint const& point, unsigned width, unsigned height, int delta);

  // The play the region acts on; a handle below 0 is none.
  void SetPlayID(int playHandle);
  // false also shows the whole picture again and clears the zoomed state.
  void SetEnable(bool enable);

 protected:
  DrawRect m_curDrawRect;  // from the press to the release; nothing reads it
  bool m_blbuttondown = false;
  DrawPoint m_dDownPoint;
  bool m_bAmplication = false;  // a region is applied
  bool m_bEnable = false;
  DrawRect m_converRect;       // the region being computed, picture pixels
  DrawPoint m_dMovePoint;      // the last pointer position
  DrawPoint m_dLastMovePoint;  // the pointer position of the previous drag event
  int m_iPlayID = -1;
  int m_iPicWidth = 0;
  int m_iPicHeigh = 0;
  DrawRect m_rectLast;  // the region applied now, picture pixels

 private:
  DrawRect WholePicture() const;
  DrawRect ZoomedOut(DrawPoint const& pointer, unsigned width, unsigned height) const;
  DrawRect ZoomedIn(DrawPoint const& pointer, unsigned width, unsigned height) const;
  void ApplyWheelRegion(DrawRect const& region);
  void ApplyRegion(DrawRect const& region);
};
