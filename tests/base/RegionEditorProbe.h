/*
 * Lets tests run the region editor without output: Draw does nothing, and the accessors read the
 * base's members, of which list() hands out the region model for changes.
 */
#pragma once

#include <vector>

#include "DrawRegionManager.h"

// The region editor without drawing, its model and state open to the tests.
class RegionEditorProbe : public CDrawRegionManager {
 public:
  void Draw(void*, unsigned, unsigned) override {}

  CDetectionRegionList& list() { return m_DetectionRegionList; }
  std::vector<CDetectionRegion> regions() const {
    return {m_DetectionRegionList.GetRegionList().begin(), m_DetectionRegionList.GetRegionList().end()};
  }
  unsigned current() const { return m_DetectionRegionList.GetCurrentIndex(); }
  DrawRect drawRect() const { return m_stDrawRect; }
  CDetectionRegion const& newRegion() const { return m_stNewRegion; }
  bool showsNewRegion() const { return m_bShowNewRegion; }
  bool drawing() const { return m_bDrawing; }
  bool selected() const { return m_bSelected; }
  // TryLock answers 0 when it has taken the lock, so it is released again before reporting true.
  bool lockIsFree() {
    if (m_RegionLock.TryLock() != 0) {
      return false;
    }
    m_RegionLock.Unlock();
    return true;
  }
};
