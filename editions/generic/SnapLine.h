#pragma once

// One rule line of this edition over a play window's video, as the page sets and reads it and as
// the snap editor drags and draws it: a straight line from its start to its end with an id, a line
// type that only the detection-line drawing reads, a colour and a label.
//
// Positions are normalised play-layer coordinates (x to the right, y downwards, 0 to 1); lengths
// and tolerances are in the same units on both axes. All arithmetic is in single precision.
//
// A plain value: lists and editors keep copies. No lock of its own; its holder guards it.

#include <string>

#include "DrawCoordinates.h"

// Hit codes of the line hit test.
enum SnapLineHit : int {
  SNAP_HIT_NONE = -1,
  SNAP_HIT_SEGMENT = 0,
  SNAP_HIT_START = 1,
  SNAP_HIT_END = 2,
};

class CSnapLine {
 public:
  // The range that stored line ends keep to.
  static constexpr float kPosMin = 0.000001f;
  static constexpr float kPosMax = 0.999999f;

  CSnapLine() = default;

  int GetSnapLineID() const { return m_iLineId; }
  void SetLineId(int id) { m_iLineId = id; }
  int GetSnapLineType() const { return m_iLineType; }
  void SetLineType(int type) { m_iLineType = type; }
  bool GetSnapLineState() const { return m_bLineState; }
  void SetLineState(bool selected) { m_bLineState = selected; }
  MX_SnapColor GetLineColor() const { return m_stLineColor; }
  // Each part outside 0..255 becomes 255.
  void SetLineColor(int r, int g, int b);
  std::string GetSnapLineTips() const { return m_strLineTips; }
  // A null text leaves the label unchanged.
  void SetLineTips(char const* text);

  _MX_SnapPoint GetSnapLineStartPos() const { return m_stStartPos; }
  _MX_SnapPoint GetSnapLineEndPos() const { return m_stEndPos; }
  _MX_SnapLinePos GetSnapLinePos() const { return {m_stStartPos, m_stEndPos}; }
  // A point with both coordinates within [kPosMin, kPosMax] is stored; any other point (one
  // coordinate outside, or not a number) is stored as (kPosMin, kPosMin).
  void SetLineStartPos(_MX_SnapPoint const& pos);
  void SetLineEndPos(_MX_SnapPoint const& pos);

  // Whether (x, y) lies within 0.015 of p on each axis (a square, bounds excluded).
  bool IsOnPoint(float x, float y, _MX_SnapPoint p) const;
  static float GetLength(_MX_SnapPoint& a, _MX_SnapPoint& b);
  // Hit code of pt on the straight line: its start, its end, its segment or nothing; nothing on a
  // layer of no size and on a line whose ends coincide.
  int IsOnLine(_MX_SnapPoint pt, int width, int height) const;

 private:
  bool m_bLineState = false;
  int m_iLineId = 0;
  int m_iLineType = 0;
  MX_SnapColor m_stLineColor{0, 0, 0};
  std::string m_strLineTips;
  _MX_SnapPoint m_stStartPos{0.0f, 0.0f};
  _MX_SnapPoint m_stEndPos{0.0f, 0.0f};
};
