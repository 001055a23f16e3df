#pragma once

// The PTZ boxes of a fisheye window: box n (1 to 9) marks the part of the fisheye picture that
// PTZ sub-window n shows. A box is 32 × 32 pixels of the client rectangle around its centre, which
// is kept in normalised coordinates (0 to 1 across and down the window).

#include <list>

#include "IndexedList.h"

// A box centre, normalised.
struct _FishBoxPos {
  float x = 0;
  float y = 0;
  friend bool operator==(_FishBoxPos const&, _FishBoxPos const&) = default;
};

// Copied along with a box; 704 × 576 everywhere.
struct _FishEyeBaseResolution {
  unsigned width = 704;
  unsigned height = 576;
};

// A normalised centre with a size in pixels of the client rectangle.
struct _FishBoxRect {
  float x = 0;
  float y = 0;
  unsigned width = 0;
  unsigned height = 0;
};

// One box, a plain value.
class CFishEyeBox {
 public:
  static constexpr int kBoxSide = 32;
  // The client size the keeping rule assumes when it is given none.
  static constexpr int kDefaultClientWidth = 352;
  static constexpr int kDefaultClientHeight = 288;

  unsigned GetFishBoxId() const { return m_uBoxId; }
  void SetFishBoxId(unsigned id) { m_uBoxId = id; }
  bool GetFishBoxShow() const { return m_bShow; }
  void SetFishBoxShow(bool show) { m_bShow = show; }
  _FishBoxPos const& GetFishBoxPos() const { return m_BoxPos; }
  // A non-finite coordinate becomes 0. With `check` the box is kept inside the picture of a
  // width × height client rectangle (352 × 288 when a side is not above 0).
  void SetFishBoxPos(_FishBoxPos const& pos, int width, int height, bool check);
  float GetZoom() const { return m_fZoom; }
  void SetFishBoxZoom(float zoom) { m_fZoom = zoom; }
  void SetBaseResolution(_FishEyeBaseResolution const& base) { m_BaseResolution = base; }
  // Strictly inside the box on a width × height client rectangle; never for a side below 1.
  bool IsInFishBoxRect(float x, float y, int width, int height) const;

 private:
  unsigned m_uBoxId = 0;
  bool m_bShow = false;
  _FishBoxPos m_BoxPos;
  float m_fZoom = 0.5f;
  _FishEyeBaseResolution m_BaseResolution;
};

inline std::uint64_t FishBoxIdentity(CFishEyeBox const& box) {
  return IdentityKey(static_cast<int>(box.GetFishBoxId()), 0);
}

// The boxes of one window in the order of their first insertion; ids are unique. The last box is
// the topmost for picking. No lock of its own: the text-overlay manager guards it.
class CFishEyeBoxList {
 public:
  // Overwrites the box with the same id in place, else appends.
  void ADDFishBox(CFishEyeBox const& box);
  void RemoveAllFishBox() { m_listFishBox.Clear(); }
  std::list<CFishEyeBox> const& GetFishBoxList() const { return m_listFishBox.Items(); }
  _FishEyeBaseResolution const& GetBaseResolution() const { return m_BaseResolution; }

 private:
  IndexedList<CFishEyeBox, FishBoxIdentity> m_listFishBox;
  _FishEyeBaseResolution m_BaseResolution;
};
