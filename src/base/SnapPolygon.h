#pragma once

// One rectangle or polygon over a play window's video, as the page sets and reads it and as the
// snap editor draws and drags it. A closed shape ends with a copy of its first vertex: a closed
// polygon of k vertices holds k + 1 points (at most 20 vertices), a rectangle five.
//
// Positions are normalised play-layer coordinates; distances are Euclidean in those units, in
// single precision.
//
// A plain value: lists and editors keep copies. No lock of its own; its holder guards it.

#include <string>

#include <EditionFeatures.h>

#include "DrawCoordinates.h"

enum SnapPolygonType : int {
  SNAP_POLYGON_RECTANGLE = 0,
  SNAP_POLYGON_POLYGON = 1,
};

class CSnapPolygon {
 public:
  static constexpr unsigned kPointCapacity = 21;
  static constexpr unsigned kDefaultCloseMin = 4;

  CSnapPolygon();

  int GetPolygonID() const { return m_iPolygonId; }
  void SetPolygonId(int id) { m_iPolygonId = id; }
  int GetPolygonType() const { return m_iPolygonType; }
  void SetPolygonType(int type) { m_iPolygonType = type; }
  bool GetPolygonState() const { return m_bPolygonState; }
  void SetPolygonState(bool selected) { m_bPolygonState = selected; }
  bool GetPolygonIsClosed() const { return m_bPolygonIsClosed; }
  void SetPolygonIsClosed(bool closed) { m_bPolygonIsClosed = closed; }
  int GetPolygPointNum() const { return m_iPointNum; }
  _MX_SnapPoint GetPolygonFirstPos() const { return m_stFirstPos; }
  _MX_SnapPoint GetPolygonLastPos() const { return m_stLastPos; }
  std::string const& GetPolygonTips() const { return m_strPolygonTips; }
  // A null text leaves the label unchanged.
  void SetPolygonTips(char const* text);
  MX_SnapColor GetPolygonColor() const { return m_stPolygonColor; }
  // Each part outside 0..255 becomes 255.
  void SetPolygonColor(int r, int g, int b);
  bool GetPolygonDrawFull() const { return m_bDrawFull; }
  void setPolygonDrawFull(bool fill) { m_bDrawFull = fill; }
  bool GetPolygonDrawWH() const { return m_bDrawWH; }
  void setPolygonShowWH(bool show) { m_bDrawWH = show; }
  // Above 0.000001: the height a rectangle keeps as a multiple of its width.
  float GetPolygonDrawSquare() const { return m_fDrawSquare; }
  void setPolygonShowSquare(float ratio) { m_fDrawSquare = ratio; }
  bool GetPolygonCheckGon() const { return m_bCheckGon; }
  void SetPolygonNCheckGon(bool check) { m_bCheckGon = check; }
  unsigned GetPolygonCloseMin() const { return m_uCloseMin; }
  void SetPolygonCloseMin(unsigned minimum) { m_uCloseMin = minimum; }
  unsigned GetPolygonPointMax() const { return m_uPointMax; }
  // A limit above 21 or below 0 is taken as 21.
  void SetPolygonPointMax(int maximum);
  int GetPolygonEditType() const { return m_iEditType; }
  void SetPolygonEditType(int type) { m_iEditType = type; }

  // Empties and opens the shape.
  void ClearAllPoints();
  // Point i; (0.000001, 0.000001) outside the points held.
  _MX_SnapPoint GetPolygonPoint(int index) const;
  // Stores the point when index lies below the point limit; otherwise nothing.
  void SetPolygonPoint(int index, _MX_SnapPoint const& pos);

  static float GetLengthFromPos(_MX_SnapPoint const& a, _MX_SnapPoint const& b);
  // Within 0.012 (wide) or 0.005 of the first vertex.
  bool IsOnFirstPos(_MX_SnapPoint const& pos, bool wide) const;
  // Adds a rectangle corner; the fourth closes the shape. A full shape ignores it. Always 0.
  int AddPosToRect(_MX_SnapPoint const& pos);
#if LB_FEATURE_NEWER_SNAP
  // Adds a vertex, or closes the shape with a copy of the first vertex when pos lies near it after
  // at least three vertices. -1, the shape unchanged, for a full shape, a point other than the
  // closing one in the last free slot, and a closing point before the closing minimum.
  int AddPosToPolygonEx(_MX_SnapPoint const& pos, bool wide);
#else
  // The same, as long as the new segment from the last point crosses or touches no earlier
  // segment; a crossing is refused with -1 too.
  int AddPosToPolygon(_MX_SnapPoint const& pos, bool wide);
  // Whether the segments a-b and c-d cross or touch (also when they lie on one straight line).
  static bool CheckTwoLineCrose(_MX_SnapPoint a, _MX_SnapPoint b, _MX_SnapPoint c, _MX_SnapPoint d);
  // Whether c and d do not lie strictly on the same side of the straight line through a and b.
  static bool CheckCrose(_MX_SnapPoint a, _MX_SnapPoint b, _MX_SnapPoint c, _MX_SnapPoint d);
  static float CrossMul(_MX_SnapPoint u, _MX_SnapPoint v);
#endif
  // Moves this shape to origin's points + delta, on each axis where every moved point stays within
  // [EditionConfig::kSnapShapeMoveMin, 1.0000001] (0.000001; -0.000001 in the generic edition).
  // False, nothing moved, when origin is open, holds another number of points, or neither axis can
  // move. The first and last positions stay.
  bool UpdatePolygonPos(CSnapPolygon const& origin, _MX_SnapPoint const& delta);

 private:
  // Adds the closing copy of the first vertex; 0.
  int ClosePolygon();
#if !LB_FEATURE_NEWER_SNAP
  // Whether the segment from the last point to pos crosses one of the segments first to last + 1.
  bool CrossesSegments(_MX_SnapPoint const& pos, int first, int last) const;
#endif

  bool m_bPolygonState = false;
  bool m_bPolygonIsClosed = false;
  bool m_bCheckGon = false;
  bool m_bDrawFull = false;
  bool m_bDrawWH = false;
  float m_fDrawSquare = -1.0f;
  int m_iPolygonId = 0;
  int m_iPolygonType = SNAP_POLYGON_RECTANGLE;
  int m_iPointNum = 0;
  unsigned m_uCloseMin = kDefaultCloseMin;
  unsigned m_uPointMax = kPointCapacity;
  MX_SnapColor m_stPolygonColor{0, 0, 0};
  std::string m_strPolygonTips;
  _MX_SnapPoint m_stFirstPos{0.0f, 0.0f};
  _MX_SnapPoint m_stLastPos{0.0f, 0.0f};
  _MX_SnapPoint m_stPoints[kPointCapacity];
  int m_iEditType = 0;
};
