#pragma once

// One detection region and the records that describe the units regions are held in.
//
// Regions are held either in base-resolution units (x from 0 to the base width, y from 0 to the
// base height) or in grid units (x and y are cell-boundary indices, 0 to the column or row count).
// In both the y axis points up: y 0 is the bottom edge of the picture. The editor creates regions
// with the corners p0 bottom-left, p1 bottom-right, p2 top-right, p3 top-left (counter-clockwise);
// its hit tests, drag rules and drawing rely on that order.

#include "BaseResolution.h"

// The units a region list is held in.
enum RegionCoordinateType : unsigned {
  REGION_TYPE_BASE_RESOLUTION = 0,
  REGION_TYPE_GRID = 1,
};

// How regions are shown and edited.
enum RegionDisplayMode : unsigned {
  REGION_DISPLAY_TRANSPARENT = 0,    // an outline; only moved as a whole
  REGION_DISPLAY_SHELTER = 1,        // a filled rectangle with edge and corner handles
  REGION_DISPLAY_QUADRILATERAL = 2,  // a filled quadrilateral whose corners move on their own
};

// The document a region list was last loaded from (4 and 5 are not used).
enum RegionKind : unsigned {
  REGION_KIND_GENERAL = 0,
  REGION_KIND_MOTION_DETECTION = 1,
  REGION_KIND_TAMPER_DETECTION = 2,
  REGION_KIND_PRIVACY_MASK = 3,
  REGION_KIND_MOVE_DETECTION = 6,
};

// The largest grid; the move-detection cell map has this many cells.
constexpr unsigned kMaxGridRows = 18;
constexpr unsigned kMaxGridColumns = 22;

// "No limit" for the number of regions the editor may hold.
constexpr unsigned kNoRegionLimit = 4294967295u;

struct _RegionCoordinates {
  int x = 0;
  int y = 0;
  friend bool operator==(_RegionCoordinates const&, _RegionCoordinates const&) = default;
};

struct _Granularity {
  unsigned rows;
  unsigned columns;
};

// Both members are two unsigned values: the width or the row count first, then the height or
// the column count.
union _RegionPara {
  _BaseResolution baseResolution;
  _Granularity granularity;
};

struct _RegionTypeInfo {
  unsigned type;  // a RegionCoordinateType
  _RegionPara para;
};

// Four corners; a new region is all zero. A plain value, copied whole.
class CDetectionRegion {
 public:
  static constexpr int kCornerCount = 4;

  // 0, or -1 with no change when index is outside 0 to 3.
  int SetCoordinate(int index, int x, int y);
  int SetCoordinate(int index, _RegionCoordinates const& corner);
  // (0, 0) when index is outside 0 to 3.
  _RegionCoordinates GetCoordinate(int index) const;
  void GetCoordinates(_RegionCoordinates& p0, _RegionCoordinates& p1, _RegionCoordinates& p2,
                      _RegionCoordinates& p3) const;
  void SetCoordinates(_RegionCoordinates const& p0, _RegionCoordinates const& p1, _RegionCoordinates const& p2,
                      _RegionCoordinates const& p3);

  friend bool operator==(CDetectionRegion const&, CDetectionRegion const&) = default;

 private:
  static bool IsCorner(int index) { return index >= 0 && index < kCornerCount; }

  _RegionCoordinates coordinates[kCornerCount];
};
