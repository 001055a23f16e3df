#pragma once

// One marker over a play window's video: a cross (type 1) or a circle (type 2) at a normalised
// position. Other types are kept and not drawn.

#include "DrawCoordinates.h"

enum SnapPointType : int {
  SNAP_POINT_CROSS = 1,
  SNAP_POINT_CIRCLE = 2,
};

class CSnapPoint {
 public:
  static constexpr MX_SnapColor kDefaultColor{0, 0, 255};

  CSnapPoint() = default;
  CSnapPoint(int id, _MX_SnapPoint const& pos, int type, MX_SnapColor const& color);
  virtual ~CSnapPoint();
  CSnapPoint(CSnapPoint const&) = default;
  CSnapPoint& operator=(CSnapPoint const&) = default;

  _MX_SnapPoint GetPos() const { return m_stPos; }
  MX_SnapColor GetColor() const { return m_stColor; }
  int GetID() const { return m_iId; }
  int GetType() const { return m_iType; }

 private:
  int m_iId = 0;
  _MX_SnapPoint m_stPos{0.0f, 0.0f};
  int m_iType = SNAP_POINT_CIRCLE;
  MX_SnapColor m_stColor = kDefaultColor;
};
