#pragma once

// One point of a play window's search line, in normalised play-layer coordinates.

#include "DrawCoordinates.h"

class CDrawLine {
 public:
  explicit CDrawLine(_MX_SnapPoint const& pos);
  virtual ~CDrawLine();
  CDrawLine(CDrawLine const&) = default;
  CDrawLine& operator=(CDrawLine const&) = default;

  int m_iReserved = 0;  // the plug-in neither sets nor reads it
  _MX_SnapPoint m_stPos;
};
