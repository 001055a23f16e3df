// The fisheye side of the text-overlay manager: the PTZ boxes of a fisheye window, their
// conversions, and picking and dragging them.

#include <algorithm>
#include <climits>
#include <list>

#include "DrawOSDManager.h"
#include "FishEyeWindow.h"

using DrawCoordinates::TruncateToInt;

namespace {

using FishEye::kFirstBoxId;
using FishEye::kLastBoxId;
// Zoom reported for an id that FindFishEyeBox does not find.
constexpr float kDefaultZoom = 0.5f;

// The parameter is wider than both int and unsigned, so an id of either type keeps its value here:
// an unsigned 4294967295 is refused as a large number, and a cast to int after this test loses
// nothing.
bool IsBoxId(long long id) { return id >= kFirstBoxId && id <= kLastBoxId; }

// A client side as the box record takes it.
int ClientSide(unsigned side) { return static_cast<int>(std::min<unsigned>(side, INT_MAX)); }

}  // namespace

int CDrawOSDManager::ClearFishEyeDrawContent() {
  CThreadLockGuard guard(m_Lock);
  m_FishEyeBoxList.RemoveAllFishBox();
  return 0;
}

bool CDrawOSDManager::HasFishEyeBoxes() const {
  CThreadLockGuard guard(m_Lock);
  return !m_FishEyeBoxList.GetFishBoxList().empty();
}

void CDrawOSDManager::AddOneFishEyeBox(int id, float x, float y, float zoom, bool show, int width, int height,
                                       bool check) {
  CFishEyeBox box;
  box.SetFishBoxId(id > 0 ? static_cast<unsigned>(id) : 0);
  box.SetFishBoxShow(show);
  box.SetFishBoxPos({x, y}, width, height, check);
  box.SetFishBoxZoom(zoom);
  CThreadLockGuard guard(m_Lock);
  m_FishEyeBoxList.ADDFishBox(box);
}

void CDrawOSDManager::ShowOneFishEyeBox(unsigned id, unsigned width, unsigned height) {
  if (!IsBoxId(id)) {
    return;
  }
  // The loop works on a copy, because StoreFishEyeBox takes m_Lock itself and changes the list
  // that would otherwise be walked.
  std::list<CFishEyeBox> boxes;
  {
    CThreadLockGuard guard(m_Lock);
    boxes = m_FishEyeBoxList.GetFishBoxList();
  }
  for (CFishEyeBox const& box : boxes) {
    if (box.GetFishBoxId() == id) {
      // The current box is the listed one as it was before it was shown.
      m_CurFishEyeBox = box;
    }
    // Each box is written back with its own position and zoom; the flag alone is decided here.
    // With boxes 1, 2 and 3 listed and id 2 asked for, 2 is stored visible, 1 and 3 hidden.
    StoreFishEyeBox(box, box.GetFishBoxPos(), box.GetZoom(), box.GetFishBoxId() == id, width, height);
  }
}

void CDrawOSDManager::ShowAssignFishEyeBox(unsigned id, unsigned width, unsigned height) {
  CFishEyeBox box;
  if (IsBoxId(id) && FindFishEyeBox(static_cast<int>(id), box)) {
    StoreFishEyeBox(box, box.GetFishBoxPos(), box.GetZoom(), true, width, height);
  }
}

void CDrawOSDManager::SetFishEyeBoxZoomById(int id, float zoom) {
  CFishEyeBox box;
  if (!FindFishEyeBox(id, box)) {
    return;
  }
  // The copy goes back with nothing but its zoom changed; no client size is at hand here, so the
  // position is not checked again.
  box.SetFishBoxZoom(zoom);
  CThreadLockGuard guard(m_Lock);
  m_FishEyeBoxList.ADDFishBox(box);
}

void CDrawOSDManager::SetFishEyeBoxPosById(int id, _FishBoxPos const& pos, unsigned width, unsigned height) {
  CFishEyeBox box;
  if (FindFishEyeBox(id, box)) {
    StoreFishEyeBox(box, pos, box.GetZoom(), box.GetFishBoxShow(), width, height);
  }
}

void CDrawOSDManager::SetFishEyeBoxInfoById(int id, _FishBoxPos const& pos, float zoom, unsigned width,
                                            unsigned height) {
  CFishEyeBox box;
  if (FindFishEyeBox(id, box)) {
    StoreFishEyeBox(box, pos, zoom, box.GetFishBoxShow(), width, height);
  }
}

float CDrawOSDManager::GetFishEyeBoxZoomById(int id) const {
  CFishEyeBox box;
  return FindFishEyeBox(id, box) ? box.GetZoom() : kDefaultZoom;
}

_FishBoxPos CDrawOSDManager::GetFishEyeBoxPosById(int id) const {
  CFishEyeBox box;
  return FindFishEyeBox(id, box) ? box.GetFishBoxPos() : _FishBoxPos{};
}

void CDrawOSDManager::SetCurrentFishEyeBoxOriginPoint(unsigned width, unsigned height) {
  m_dOriginPoint = FishBoxToWindowPos(m_CurFishEyeBox.GetFishBoxPos(), width, height);
}

void CDrawOSDManager::SetCurrentFishEyeBoxPos(_FishBoxPos const& pos, unsigned width, unsigned height) {
  // The current box is moved first and then stored, so that it and its list entry hold the same
  // position, kept inside the picture.
  m_CurFishEyeBox.SetFishBoxPos(pos, ClientSide(width), ClientSide(height), true);
  CThreadLockGuard guard(m_Lock);
  m_FishEyeBoxList.ADDFishBox(m_CurFishEyeBox);
}

// Hit testing runs in normalised coordinates on a copy of the list. The drag flag drops first, so
// a press that hits no box also ends an earlier drag.
int CDrawOSDManager::FishEyeMouseDown(DrawPoint const& point, unsigned width, unsigned height) {
  m_bFishBoxDrag = false;
  std::list<CFishEyeBox> boxes;
  {
    CThreadLockGuard guard(m_Lock);
    boxes = m_FishEyeBoxList.GetFishBoxList();
  }
  const _FishBoxPos pressed = WindowToFishBoxPos(point, width, height);
  const auto picked = std::find_if(boxes.rbegin(), boxes.rend(), [&](CFishEyeBox const& box) {
    return box.GetFishBoxShow() && box.IsInFishBoxRect(pressed.x, pressed.y, ClientSide(width), ClientSide(height));
  });
  if (picked == boxes.rend()) {
    return 0;
  }
  m_CurFishEyeBox = *picked;
  m_bFishBoxDrag = true;
  m_dMouseDownPoint = point;
  // The centre in pixels and the press together preserve the pointer's grip. In a 640 × 360 client
  // a box at (0.5, 0.5) has its origin at (320, 180); pressed at (330, 190) and dragged to (350,
  // 200), it moves by (20, 10) to the centre (340, 190).
  m_dOriginPoint = FishBoxToWindowPos(picked->GetFishBoxPos(), width, height);
  return 1;
}

// The result can lie outside 0 to 1 once the pointer leaves the client; it is kept inside only
// when SetCurrentFishEyeBoxPos stores it.
_FishBoxPos CDrawOSDManager::GetUpdatePos(DrawPoint const& point, unsigned width, unsigned height) {
  if (!m_bFishBoxDrag) {
    return {};
  }
  return WindowToFishBoxPos(FollowPointer(point), width, height);
}

void CDrawOSDManager::FishEyeMouseDrag(_FishBoxPos const& pos, unsigned width, unsigned height) {
  if (m_bFishBoxDrag) {
    SetCurrentFishEyeBoxPos(pos, width, height);
  }
}

_FishBoxPos CDrawOSDManager::WindowToFishBoxPos(DrawPoint const& point, unsigned width, unsigned height) {
  if (width == 0 || height == 0) {
    return {};
  }
  // Dividing in double rounds to float only once. A point left of or above the window gives a
  // negative position.
  return {static_cast<float>(static_cast<double>(point.x) / width),
          static_cast<float>(static_cast<double>(point.y) / height)};
}

DrawPoint CDrawOSDManager::FishBoxToWindowPos(_FishBoxPos const& pos, unsigned width, unsigned height) {
  if (width == 0 || height == 0) {
    return {};
  }
  return {TruncateToInt(static_cast<float>(width) * pos.x), TruncateToInt(static_cast<float>(height) * pos.y)};
}

DrawRect CDrawOSDManager::FishBoxToWindowRect(_FishBoxRect const& rect, unsigned surfaceWidth, unsigned surfaceHeight,
                                              unsigned width, unsigned height) {
  if (width == 0 || height == 0) {
    return {};
  }
  const float surfaceX = static_cast<float>(surfaceWidth);
  const float surfaceY = static_cast<float>(surfaceHeight);
  float boxWidth = static_cast<float>(rect.width);
  float boxHeight = static_cast<float>(rect.height);
  float centreX = static_cast<float>(width) * rect.x;
  float centreY = static_cast<float>(height) * rect.y;
  // With a 640 × 360 client, a 64 × 36 box at (0.5, 0.5) and a 1280 × 720 surface, the box becomes
  // 128 × 72 around (640, 360), so the rectangle runs from (576, 324) to (704, 396). On a 1 × 1
  // surface it stays 64 × 36 around (320, 180).
  if (surfaceX != 1 && surfaceY != 1) {
    boxWidth = surfaceX * boxWidth / static_cast<float>(width);
    boxHeight = surfaceY * boxHeight / static_cast<float>(height);
    centreX = surfaceX * rect.x;
    centreY = surfaceY * rect.y;
  }
  // Left and top are truncated straight from double, while right and bottom are rounded to float
  // first, so a right edge a hair below a whole pixel can still land on that pixel.
  return {TruncateToInt(static_cast<double>(centreX) - static_cast<double>(boxWidth) * 0.5),
          TruncateToInt(static_cast<double>(centreY) - static_cast<double>(boxHeight) * 0.5),
          TruncateToInt(static_cast<float>(centreX + boxWidth * 0.5)),
          TruncateToInt(static_cast<float>(centreY + boxHeight * 0.5))};
}

// Hands out a copy, so a change to it reaches the list only when it is stored again. On failure
// `box` keeps what the caller had in it.
bool CDrawOSDManager::FindFishEyeBox(int id, CFishEyeBox& box) const {
  if (!IsBoxId(id)) {
    return false;
  }
  CThreadLockGuard guard(m_Lock);
  for (CFishEyeBox const& listed : m_FishEyeBoxList.GetFishBoxList()) {
    if (listed.GetFishBoxId() == static_cast<unsigned>(id)) {
      box = listed;
      return true;
    }
  }
  return false;
}

// Takes only the id from `box`; position, zoom and visibility come from the other arguments. The
// record is built from scratch, so a property that is not set here falls back to its default.
void CDrawOSDManager::StoreFishEyeBox(CFishEyeBox const& box, _FishBoxPos const& pos, float zoom, bool show,
                                      unsigned width, unsigned height) {
  CFishEyeBox stored;
  stored.SetFishBoxId(box.GetFishBoxId());
  stored.SetFishBoxShow(show);
  stored.SetFishBoxPos(pos, ClientSide(width), ClientSide(height), true);
  stored.SetFishBoxZoom(zoom);
  CThreadLockGuard guard(m_Lock);
  // The list's base resolution is read in the same hold of the lock that stores the box.
  stored.SetBaseResolution(m_FishEyeBoxList.GetBaseResolution());
  m_FishEyeBoxList.ADDFishBox(stored);
}
