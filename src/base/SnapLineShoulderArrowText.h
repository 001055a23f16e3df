#pragma once

#include "SnapLine.h"

#include "XMLDocument.h"

// The parts of the SnapLineList text that only some editions have: the shoulder flag of a count
// line (bSpShoulder) and a break line's direction arrows (isShowArrow, BLArrowList).

// From a SnapLine element.
void ReadShoulderFlag(XMLNode const& element, CSnapLine& line);
// From a BreakLine element.
void ReadBreakArrowFlag(XMLNode const& breakLine, CSnapLine& line);
// Into a BreakLine element: the flag after isClosed, the arrow list after the points.
void AddBreakArrowFlag(XMLNode& breakLine, CSnapLine const& line);
void AddBreakArrowList(XMLNode& breakLine, CSnapLine const& line);
