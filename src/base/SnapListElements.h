#pragma once

// How one line or shape is read from and written to its element of the SnapLineList and
// SnapPolygonList texts (SnapLineElement.cpp, SnapPolygonElement.cpp). The generic edition
// replaces both files with its older elements; the lists' readers and writers around them are
// common (SnapLineListText.cpp, SnapPolygonListText.cpp).

#include "SnapLine.h"
#include "SnapPolygon.h"
#include "SnapShapeText.h"

namespace SnapListElements {

// Fills a default line from its SnapLine element; false when the line cannot be stored as written.
bool ReadSnapLine(XMLNode const& element, CSnapLine& line);
// Adds the line's SnapLine element to `list`; the line stays as it is.
void AddSnapLineElement(XMLNode& list, CSnapLine& line);

// Fills a default shape from its SnapPolygon element; what its point list gave.
SnapShapeText::PointsRead ReadSnapPolygon(XMLNode const& element, CSnapPolygon& shape);
void AddSnapPolygonElement(XMLNode& list, CSnapPolygon const& shape);

}  // namespace SnapListElements
