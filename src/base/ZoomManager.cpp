/*
 * Turns a drag over the video window into a picture region or an XML text of its two end points.
 * The press stores the start, each drag updates a sorted band for display, and the release hands
 * the unsorted start and end to the branch for the mode set by EnableZoom. Electronic zoom maps
 * the drag through the region last shown, so repeated drags narrow further. The 3D branch builds
 * its text under the lock and calls back after releasing it. Electronic zoom also needs a play
 * handle, which DisableZoom forgets.
 */
#include "ZoomManager.h"

#include <algorithm>
#include <string>

#include "XMLText.h"
#include "ZoomDisplayRegion.h"

using DrawCoordinates::TruncateToInt;

namespace {

// The 3D-positioning text gives positions in 0 .. 255 of the window.
constexpr float kPositionScale = 255.0f;

// The low and high edge of a rectangle along one axis.
struct Span {
  int low;
  int high;
};

// A window coordinate in picture pixels: coordinate ÷ window × picture.
int WindowToPicture(float coordinate, float window, float picture) {
  // For example, 100 in a window of 400 over a picture of 1920 gives 0.25 × 1920 = 480.
  return TruncateToInt(coordinate / window * picture);
}

Span SpanToPicture(Span span, float window, float picture) {
  return {WindowToPicture(static_cast<float>(span.low), window, picture),
          WindowToPicture(static_cast<float>(span.high), window, picture)};
}

// A drag from `start` to `end` in window pixels while the picture span `shown` fills the window:
// the drag is mapped linearly into the shown span (in window pixels), then back to picture pixels.
Span ZoomWithinShown(Span shown, int start, int end, float window, float picture) {
  // With 480 .. 960 of a 1920 picture shown in a window of 400, the shown span is 100 .. 200 in
  // window pixels. A drag from 100 to 300 then becomes 125 .. 175, which is 600 .. 840 in the
  // picture.
  const float shownLow = static_cast<float>(TruncateToInt(static_cast<float>(shown.low) * window / picture));
  const float shownHigh = static_cast<float>(TruncateToInt(static_cast<float>(shown.high) * window / picture));
  const float shownSize = shownHigh - shownLow;
  return {WindowToPicture(shownLow + static_cast<float>(start) * shownSize / window, window, picture),
          WindowToPicture(shownHigh - (window - static_cast<float>(end)) * shownSize / window, window, picture)};
}

_MX_RECT MakeRect(Span horizontal, Span vertical) {
  return {horizontal.low, vertical.low, horizontal.high, vertical.high};
}

// A coordinate inside 0 .. size (the size itself counting as inside when `sizeIsInside`) is taken
// and remembered in `last`; one outside gives `last`.
int FollowInside(int coordinate, unsigned size, bool sizeIsInside, int& last) {
  // The sign is tested first, since a negative coordinate cast to unsigned would become a huge
  // value.
  const bool inside = coordinate >= 0 && (static_cast<unsigned>(coordinate) < size ||
                                          (sizeIsInside && static_cast<unsigned>(coordinate) == size));
  if (inside) {
    last = coordinate;
  }
  return last;
}

// A point held from before the window changed size lies inside it again, both edges inside.
DrawPoint InsideWindow(DrawPoint const& point, unsigned width, unsigned height) {
  return {std::clamp(point.x, 0, static_cast<int>(width)), std::clamp(point.y, 0, static_cast<int>(height))};
}

int ScaleToPosition(int coordinate, unsigned size) {
  // The size must not be 0; Process3DZoom returns before this for such a window. 320 of 640 gives
  // 127.5, truncated to 127.
  return TruncateToInt(static_cast<float>(coordinate) / static_cast<float>(size) * kPositionScale);
}

void AddPosition(XMLNode parent, const char* name, int x, int y) {
  XMLNode point = parent.addChild(name);
  point.addChild("positionX").addText(std::to_string(x).c_str());
  point.addChild("positionY").addText(std::to_string(y).c_str());
}

std::string Make3DZoomText(DrawPoint const& start, DrawPoint const& end, unsigned width, unsigned height) {
  XMLNode document = CreateXmlDocument();
  // Start and end stay in the order of the drag, so its direction can be read from the text.
  XMLNode zoom = document.addChild("Set3DZoom");
  AddPosition(zoom, "StartPoint", ScaleToPosition(start.x, width), ScaleToPosition(start.y, height));
  AddPosition(zoom, "EndPoint", ScaleToPosition(end.x, width), ScaleToPosition(end.y, height));
  return XmlText(document);
}

}  // namespace

CZoomManager::CZoomManager() = default;

CZoomManager::~CZoomManager() = default;

int CZoomManager::EnableZoom(int mode, ZoomMsgCallback callback, void* userData) {
  CThreadLockGuard guard(m_Lock);
  if (m_bEnabled) {
    return -1;
  }
  m_pfnZoomMsgCallback = callback;
  m_pUserData = userData;
  // The mode is stored unchecked; with a value other than the two known ones, a release only
  // empties the band.
  m_iZoomMode = mode;
  m_bEnabled = true;
  return 0;
}

int CZoomManager::DisableZoom() {
  CThreadLockGuard guard(m_Lock);
  m_bEnabled = false;
  // This has to come before the play handle is reset below, because a handle of -1 would never
  // reach the engine.
  if (m_iZoomMode == ZOOM_MODE_ELECTRONIC) {
    SetZoomDisplayRegion(m_iPlayHandle, nullptr);
  }
  m_pfnZoomMsgCallback = nullptr;
  m_pUserData = nullptr;
  m_iPlayHandle = -1;
  // The next electronic drag then maps from the whole picture and ignores what m_rectLast still
  // holds.
  m_bZoomed = false;
  return 0;
}

void CZoomManager::SetPlayID(int playHandle) { m_iPlayHandle = playHandle < 0 ? -1 : playHandle; }

void CZoomManager::Clear() { m_dragRect = DrawRect{}; }

bool CZoomManager::ConvertToPicRect(DrawRect const& rect, _MX_RECT& out, unsigned width, unsigned height,
                                    unsigned pictureWidth, unsigned pictureHeight) {
  if (width == 0 || height == 0 || pictureWidth == 0 || pictureHeight == 0) {
    out = _MX_RECT{};
    return false;
  }
  out = MakeRect(SpanToPicture({rect.left, rect.right}, static_cast<float>(width), static_cast<float>(pictureWidth)),
                 SpanToPicture({rect.top, rect.bottom}, static_cast<float>(height), static_cast<float>(pictureHeight)));
  return true;
}

void CZoomManager::MouseDown(DrawPoint const& point, unsigned /*width*/, unsigned /*height*/) {
  if (!m_bEnabled) {
    return;
  }
  Clear();
  m_dStartPoint = point;
  // Gives a first drag or release outside the window a coordinate to fall back on.
  m_dLastPoint = point;
}

void CZoomManager::MouseDrag(DrawPoint const& point, unsigned width, unsigned height) {
  if (!m_bEnabled) {
    return;
  }
  // Each axis follows on its own: a pointer that leaves sideways keeps its last x while y still
  // moves.
  const int x = FollowInside(point.x, width, false, m_dLastPoint.x);
  const int y = FollowInside(point.y, height, true, m_dLastPoint.y);
  m_dragRect = {std::min(m_dStartPoint.x, x), std::min(m_dStartPoint.y, y), std::max(m_dStartPoint.x, x),
                std::max(m_dStartPoint.y, y)};
}

void CZoomManager::MouseUp(DrawPoint const& point, unsigned width, unsigned height) {
  if (!m_bEnabled) {
    return;
  }
  const DrawPoint end = InsideWindow(
      {FollowInside(point.x, width, true, m_dLastPoint.x), FollowInside(point.y, height, true, m_dLastPoint.y)}, width,
      height);
  // The press is stored as it came, so it is clamped here against the window size at release.
  const DrawPoint start = InsideWindow(m_dStartPoint, width, height);
  if (m_iZoomMode == ZOOM_MODE_3D) {
    Process3DZoom(start, end, width, height);
  } else if (m_iZoomMode == ZOOM_MODE_ELECTRONIC) {
    ProcessEZoom(start, end, width, height);
  }
  // Runs after the zoom callback has returned, so the callback must not destroy this object.
  Clear();
}

void CZoomManager::ProcessEZoom(DrawPoint const& start, DrawPoint const& end, unsigned width, unsigned height) {
  int pictureWidth = 0;
  int pictureHeight = 0;
  if (width == 0 || height == 0 || !GetZoomPictureSize(m_iPlayHandle, pictureWidth, pictureHeight)) {
    return;
  }
  // A plain click, or a drag that does not go both right and down, returns to the whole picture.
  // From (200, 50) to (100, 150), for instance, x shrinks and the zoom is undone.
  if (end.x <= start.x || end.y <= start.y) {
    ShowPictureRegion(nullptr, pictureWidth, pictureHeight);
    m_bZoomed = false;
    return;
  }
  _MX_RECT region{};
  if (m_bZoomed) {
    const float windowWidth = static_cast<float>(width);
    const float windowHeight = static_cast<float>(height);
    region = MakeRect(ZoomWithinShown({m_rectLast.left, m_rectLast.right}, start.x, end.x, windowWidth,
                                      static_cast<float>(pictureWidth)),
                      ZoomWithinShown({m_rectLast.top, m_rectLast.bottom}, start.y, end.y, windowHeight,
                                      static_cast<float>(pictureHeight)));
  } else {
    ConvertToPicRect({start.x, start.y, end.x, end.y}, region, width, height, static_cast<unsigned>(pictureWidth),
                     static_cast<unsigned>(pictureHeight));
  }
  // The region is remembered only once it is shown; after a failure the next drag still starts
  // from the previous one.
  if (ShowPictureRegion(&region, pictureWidth, pictureHeight)) {
    m_bZoomed = true;
    m_rectLast = region;
  }
}

void CZoomManager::Process3DZoom(DrawPoint const& start, DrawPoint const& end, unsigned width, unsigned height) {
  if (width == 0 || height == 0) {
    return;
  }
  // Declared outside the locked block, because the message points into this text until the
  // callback returns.
  std::string text;
  ZoomMsgCallback callback = nullptr;
  void* userData = nullptr;
  {
    CThreadLockGuard guard(m_Lock);
    text = Make3DZoomText(start, end, width, height);
    // Callback and user data are copied under one lock, so they belong to the same EnableZoom
    // call.
    callback = m_pfnZoomMsgCallback;
    userData = m_pUserData;
  }
  if (callback == nullptr) {
    return;
  }
  _ZOOM_MSG_INFO message{};
  message.iMsgType = ZOOM_MSG_3D_TEXT;
  message.uMsgInfo.pszXml = text.c_str();
  callback(&message, userData);
}
