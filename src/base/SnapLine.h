#pragma once

// One rule line over a play window's video, as the page sets and reads it and as the snap editor
// draws it: a plain line, a line with an arrowhead, a break line (an open or closed polyline of up
// to 20 points), a cross line or a separate-count (people-counting) line with its count tick,
// demarcation segment and direction arrow.
//
// Positions are normalised play-layer coordinates (x to the right, y downwards, 0 to 1); lengths
// and tolerances are in the same units on both axes, without aspect correction. All arithmetic is
// in single precision: the values the page reads back depend on it.
//
// A plain value: lists and editors keep copies. No lock of its own; its holder guards it.

#include <string>

#include <EditionFeatures.h>

#include "DrawCoordinates.h"

// Line kinds; any other value is drawn as a normal line.
enum SnapLineType : int {
  SNAP_LINE_NONE = -1,
  SNAP_LINE_NORMAL = 0,
  SNAP_LINE_ARROW = 1,
  SNAP_LINE_BREAK = 2,
  SNAP_LINE_CROSS = 3,
  SNAP_LINE_SEPARATE_COUNT = 4,
};

// Hit codes of the line hit tests.
enum SnapLineHit : int {
  SNAP_HIT_NONE = -1,
  SNAP_HIT_SEGMENT = 0,
  SNAP_HIT_START = 1,
  SNAP_HIT_END = 2,
  SNAP_HIT_BREAK_POINT = 3,
};

class CSnapLine {
 public:
  static constexpr unsigned kBreakPointCapacity = 20;
  // The range that stored line ends keep to.
  static constexpr float kPosMin = 0.000001f;
  static constexpr float kPosMax = 0.999999f;

  CSnapLine();

  int GetSnapLineID() const { return m_iLineId; }
  void SetLineId(int id) { m_iLineId = id; }
  int GetSnapLineType() const { return m_iLineType; }
  void SetLineTypeEx(int type) { m_iLineType = type; }
#if !LB_FEATURE_NEWER_SNAP
  // The older lines' name for it.
  void SetLineType(int type) { m_iLineType = type; }
#endif
  bool GetSnapLineState() const { return m_bLineState; }
  void SetLineState(bool selected) { m_bLineState = selected; }
  bool GetSpShoulder() const { return m_bSpShoulder; }
  void SetSpShoulder(bool shoulder) { m_bSpShoulder = shoulder; }
  float GetCountWidth() const { return m_fCountWidth; }
  // Stores the width, at least 0.000001, then recomputes the count ticks (which may lower it to the
  // line's length).
  void SetCountWidth(float width);
  int GetSelVertical() const { return m_iSelVertical; }
  void SetSelVertical(int selected) { m_iSelVertical = selected; }
  bool GetPDCShowMark() const { return m_bShowPDCMark; }
  void SetShowPDCMark(bool show) { m_bShowPDCMark = show; }
  MX_SnapColor GetLineColor() const { return m_stLineColor; }
  // Each part outside 0..255 becomes 255.
  void SetLineColor(int r, int g, int b);
  std::string const& GetSnapLineTips() const { return m_strLineTips; }
  // A null text leaves the label unchanged.
  void SetLineTips(char const* text);

  _MX_SnapPoint GetSnapLineStartPos() const { return m_stStartPos; }
  _MX_SnapPoint GetSnapLineEndPos() const { return m_stEndPos; }
  _MX_SnapLinePos GetSnapLinePos() const { return {m_stStartPos, m_stEndPos}; }
  // The edition's rule (SnapLineEnds.cpp). Commonly each coordinate within [kPosMin, kPosMax] is
  // stored unchanged, one below as kPosMin and one above as kPosMax; a coordinate that is not a
  // number is stored as kPosMin by the start and leaves the stored coordinate unchanged in the
  // end. The generic edition stores a point out of range (or not a number) as (kPosMin, kPosMin).
  void SetLineStartPos(_MX_SnapPoint const& pos);
  void SetLineEndPos(_MX_SnapPoint const& pos);

  int GetBreakLinePointNum() const { return m_iBreakPointNum; }
  bool GetBreakLineIsClosed() const { return m_bBreakLineClosed; }
  bool GetSnapLineClosed() const { return m_bBreakLineClosed; }
  void SetBreakLineIsClosed(bool closed) { m_bBreakLineClosed = closed; }
  bool GetBreakShowArrow() const { return m_bBreakShowArrow; }
  void SetBreakShowArrow(bool show) { m_bBreakShowArrow = show; }
  unsigned GetBreakLineCloseMin() const { return m_uBreakCloseMin; }
  void SetBreakLineCloseMin(unsigned minimum) { m_uBreakCloseMin = minimum; }
  unsigned GetBreakLinePointMax() const { return m_uBreakPointMax; }
  // A limit above 20 or below 0 is taken as 20.
  void SetBreakLinePointMax(int maximum);
  // Empties and reopens the break line.
  void ClearAllPoints();
  // Break point i; (kPosMin, kPosMin) outside the points held.
  _MX_SnapPoint GetBreakLinePoint(int index) const;
  // Stores the point when index lies below the point limit; otherwise nothing.
  void SetBreakLinePoint(int index, _MX_SnapPoint const& pos);

  unsigned GetSnapLineArrowType() const { return m_uArrowType; }
  unsigned GetNeedDrawTopArrow() const { return m_uArrowType; }
  void SetArrowType(unsigned type) { m_uArrowType = type; }
  int GetSnapCustomLineType() const { return m_iCustomType; }
  void SetCustomType(int type) { m_iCustomType = type; }
  int GetSnapMoveChange() const { return m_iMoveChange; }
  void SetMoveChange(int change) { m_iMoveChange = change; }
  int GetLineEditType() const { return m_iEditType; }
  void SetLineEditType(int type) { m_iEditType = type; }
  // Count tick 1 for index 1, count tick 0 for any other index.
  _MX_SnapLinePos GetVerticalLine(int index) const;

  // Whether (x, y) lies within 0.015 of p on each axis (a square, bounds excluded).
  bool IsOnPoint(float x, float y, _MX_SnapPoint p) const;
  static float GetLength(_MX_SnapPoint const& a, _MX_SnapPoint const& b);
  float GetLineLen() const;
  // Hit code of pt on this line (SnapLineEnds.cpp). Break lines test their points
  // (SNAP_HIT_BREAK_POINT) and segments; other kinds, and every line of the generic edition, their
  // start, end and segment, missing on a line whose ends coincide and on a window of no size.
  int IsOnLine(_MX_SnapPoint pt, int width, int height) const;
  // Hit code of pt on the segment a-b: SNAP_HIT_START on a, SNAP_HIT_END on b.
  int IsOnLineEx(_MX_SnapPoint pt, int width, int height, _MX_SnapPoint a, _MX_SnapPoint b) const;
  // Hit code on count tick 0 while the people-counting mark is shown, which also selects the tick
  // (0) or not (-1); -1 without the mark, selection unchanged.
  int isOnVertical(_MX_SnapPoint const& pt, int width, int height);
  // Index of the first break point hit, or -1.
  int OnBreakLinePoint(_MX_SnapPoint pt) const;
  // 0 when pt lies on a segment of the break line, else -1.
  int OnBreakLine(_MX_SnapPoint pt) const;
  // Appends a break point: the first also becomes the start point, each later one the end point.
  // Reaching the limit closes the line. A full line refuses the point with -1 and closes.
  int AddPosToBreakLine(_MX_SnapPoint const& pos);
  // Moves every break point by (dx, dy) when all of them stay within [kPosMin, kPosMax], else
  // none; the start and end points stay.
  void SetBreakLinePoints(float dx, float dy);

  // Recomputes both count ticks.
  void GetAllVerticalLines();
  // The count tick of the segment a-b: 0.15 to each side across the line, at the count width from
  // its left end (its upper end when vertical), whatever the order of a and b. A count width
  // beyond the segment's length is lowered to it.
  _MX_SnapLinePos GetVerticalLineByWidth(_MX_SnapPoint a, _MX_SnapPoint b);
  // From the left end of the line to the centre of its count tick, the count width taken at most as
  // the line's length.
  _MX_SnapLinePos GetDemarcationLine() const;
  // The people-counting arrow: 0.05 long from the line's midpoint, across the line to the side the
  // arrow type picks.
  _MX_SnapLinePos GetPDCCenterArrowPos() const;
  // Picks the arrow type from the side of the line on which p lies: the arrow points away from it.
  void JudgePDCArrowPointLineRelative(_MX_SnapPoint p);

 private:
  // Within the segment tolerance of a-b.
  static bool IsOnSegment(_MX_SnapPoint const& pt, _MX_SnapPoint const& a, _MX_SnapPoint const& b);

  bool m_bLineState = false;
  int m_iLineId = 0;
  bool m_bSpShoulder = false;
  int m_iLineType = SNAP_LINE_NONE;
  float m_fCountWidth = 0.000001f;
  int m_iSelVertical = -1;
  _MX_SnapLinePos m_stVerticalLine[2];
  bool m_bShowPDCMark = false;
  MX_SnapColor m_stLineColor{0, 0, 0};
  std::string m_strLineTips;
  _MX_SnapPoint m_stStartPos{0.0f, 0.0f};
  _MX_SnapPoint m_stEndPos{0.0f, 0.0f};
  int m_iBreakPointNum = 0;
  bool m_bBreakLineClosed = false;
  bool m_bBreakShowArrow = false;
  unsigned m_uBreakCloseMin = 2;
  unsigned m_uBreakPointMax = kBreakPointCapacity;
  _MX_SnapPoint m_stBreakPoints[kBreakPointCapacity];
  unsigned m_uArrowType = 0;
  int m_iCustomType = 0;
  int m_iMoveChange = 0;
  int m_iEditType = 0;
};
