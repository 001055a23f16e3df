#pragma once

// Zoom by a dragged rectangle. While zoom is enabled the user drags a rubber band over the video;
// on release the band either becomes the media engine's display region of the view's play
// (electronic zoom: the engine shows only that part of the picture, and further drags zoom within
// it) or is reported through the callback as a `Set3DZoom` text (3D positioning: the page asks the
// device to turn and zoom its lens onto the marked area).
//
// How a view drives it: EnableZoom(mode, callback, view), then for electronic zoom SetPlayID with
// the play's handle; MouseDown, MouseDrag and MouseUp with window points of the play layer while
// zoom is enabled; Draw (in the _mac class) from the overlay pass; DisableZoom when zoom ends,
// which shows the whole picture again. Main thread only. The callback is made with no lock held,
// so it may enable or disable zoom.

#include "DrawManager.h"
#include "MediaLinkTypes.h"
#include "ThreadLock.h"

enum ZoomMode : int {
  ZOOM_MODE_ELECTRONIC = 0,
  ZOOM_MODE_3D = 1,
};

enum ZoomMsgType : int {
  ZOOM_MSG_PICTURE_RECT = 0,  // uMsgInfo.Rect
  ZOOM_MSG_3D_TEXT = 1,       // uMsgInfo.pszXml
};

// The message handed to the zoom callback, zeroed before it is filled. A text is valid only during
// the call.
struct _ZOOM_MSG_INFO {
  int iMsgType;
  union {
    _MX_RECT Rect;
    char const* pszXml;
  } uMsgInfo;
};

using ZoomMsgCallback = void (*)(_ZOOM_MSG_INFO const* message, void* userData);

class CZoomManager : public CDrawManager {
 public:
  CZoomManager();
  ~CZoomManager() override;

  // 0, or -1 when zoom is enabled already (nothing changes then).
  int EnableZoom(int mode, ZoomMsgCallback callback, void* userData);
  // Ends zoom; in electronic mode the engine shows the whole picture again. Forgets the callback,
  // the user data and the play handle; the mode stays. 0.
  int DisableZoom();
  // The play that electronic zoom acts on; a handle below 0 is none.
  void SetPlayID(int playHandle);
  // Empties the rubber band.
  void Clear();

  // The window rectangle `rect` (of a width × height window) in picture pixels: each side ÷ window
  // side × picture side, in single precision, truncated. False, with `out` all 0, when a side of
  // the window or the picture is 0.
  static bool ConvertToPicRect(DrawRect const& rect, _MX_RECT& out, unsigned width, unsigned height,
                               unsigned pictureWidth, unsigned pictureHeight);

  // Each does nothing while zoom is disabled.
  void MouseDown(DrawPoint const& point, unsigned width, unsigned height) override;
  void MouseUp(DrawPoint const& point, unsigned width, unsigned height) override;
  void MouseDrag(DrawPoint const& point, unsigned width, unsigned height) override;

 protected:
  // The release of a drag from `start` to `end` (unsorted) in the two modes; a window side of 0
  // ignores it.
  void ProcessEZoom(DrawPoint const& start, DrawPoint const& end, unsigned width, unsigned height);
  void Process3DZoom(DrawPoint const& start, DrawPoint const& end, unsigned width, unsigned height);
  // Shows `region` of the play's picture, or the whole picture (of the size given) for null; true
  // when it is shown. Editions differ in who shows it: the engine or the view's own frame drawing.
  bool ShowPictureRegion(_MX_RECT const* region, int pictureWidth, int pictureHeight);

  bool m_bEnabled = false;
  bool m_bZoomed = false;  // an electronic-zoom region is applied
  int m_iZoomMode = ZOOM_MODE_ELECTRONIC;
  ZoomMsgCallback m_pfnZoomMsgCallback = nullptr;
  void* m_pUserData = nullptr;
  DrawPoint m_dStartPoint;  // the press
  DrawPoint m_dLastPoint;   // the last pointer coordinates that lay inside the window
  DrawRect m_dragRect;      // the rubber band, left <= right and top <= bottom
  CThreadLock m_Lock;       // guards enabling, disabling and the callback
  int m_iPlayHandle = -1;
  _MX_RECT m_rectLast{};  // the region applied now, in picture pixels
};
