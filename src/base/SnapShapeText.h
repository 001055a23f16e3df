#pragma once

// The reading and writing rules that the snap-shape texts share (lines, rectangles and polygons,
// points, the search line): element texts, numbers, flags, colours and points.
//
// Integers are read with ReadDecimal and floats with ReadFloat; integers are written as "%d",
// floats as "%f" (six decimals) and flags as "true" or "false". Element names compare without
// regard to case, as the XML model looks them up.

#include <functional>
#include <optional>
#include <string>

#include "DrawCoordinates.h"
#include "XMLDocument.h"

namespace SnapShapeText {

// The document element of that name under a parsed text's declaration. The null handle with the
// last-error code that fits in failure when the text does not parse cleanly
// (PLUGIN_ERROR_XML_PARSE (22); a null text too) or lacks the element
// (PLUGIN_ERROR_XML_ELEMENT (23)); the code is not set here.
XMLNode FindDocumentElement(char const* text, char const* name, unsigned& failure);

// Calls visit for each child element of that name in document order while it answers true; false
// when it stopped early.
bool ForEachChild(XMLNode const& parent, char const* name, std::function<bool(XMLNode const&)> const& visit);
// Reads each shape element of a page text with read, in document order. 0; -1 with last error
// PLUGIN_ERROR_XML_PARSE (22) or PLUGIN_ERROR_XML_ELEMENT (23) when the text does not parse or lacks
// the document element (nothing read), and -1 with last error PLUGIN_ERROR_BAD_ARGUMENT (5) when
// read refused an element (the others are still read). A null text gives 0.
int ReadShapeElements(char const* text, char const* documentName, char const* elementName,
                      std::function<bool(XMLNode const&)> const& read);
// What reading a shape's point list gave.
enum class PointsRead { kTaken, kRefused, kNoPointList };
// Whether the shape is stored: not when its points were refused (ReadShapeElements then ends with
// last error PLUGIN_ERROR_BAD_ARGUMENT (5)); a shape without a point list is, after last error
// PLUGIN_ERROR_XML_ELEMENT (23) is set.
bool KeepsShape(PointsRead points);

// The text of the child element of that name; nullptr when the element or its text is missing.
char const* ChildText(XMLNode const& parent, char const* name);
// A label: the child's text, the empty text for a child without text, nullptr without the child.
char const* ChildLabel(XMLNode const& parent, char const* name);
// The child's text as a number; nothing when the child or its text is missing.
std::optional<int> ChildInteger(XMLNode const& parent, char const* name);
std::optional<float> ChildFloat(XMLNode const& parent, char const* name);
// A flag: a text that is a prefix of "true" (t, tr, tru, true) is true, any other text false;
// nothing for a child without text.
std::optional<bool> ChildFlag(XMLNode const& parent, char const* name);
// Both coordinates from the children xName and yName; nothing unless both hold text.
std::optional<_MX_SnapPoint> ChildPoint(XMLNode const& parent, char const* xName, char const* yName);
// The parts r, g and b of a colour element; a part that is missing or has no text is 0.
MX_SnapColor ReadColorParts(XMLNode const& color);

// Each coordinate brought into [low, high].
_MX_SnapPoint ClampPoint(_MX_SnapPoint const& point, float low, float high);
// Hands the point children of a point list to `add` in order, each brought into [low, high]; a
// point without both coordinates repeats the one before it ((0, 0) for the first). Stops at the
// first point that `add` refuses: false then.
bool ReadPoints(XMLNode const& pointList, float low, float high, std::function<bool(_MX_SnapPoint const&)> const& add);
// The ends of a line from its StartPos and EndPos children, both or neither: an end without both
// coordinates is (0, 0), and so are both ends when one child is missing; the others are brought
// into [low, high].
_MX_SnapLinePos ChildLineEnds(XMLNode const& parent, float low, float high);

// An empty text gives an empty element.
void AddTextChild(XMLNode& parent, char const* name, char const* text);
void AddIntegerChild(XMLNode& parent, char const* name, int value);
void AddFloatChild(XMLNode& parent, char const* name, float value);
void AddFlagChild(XMLNode& parent, char const* name, bool flag);
void AddPointChildren(XMLNode& parent, char const* xName, char const* yName, _MX_SnapPoint const& point);
// A child element with the segment's start as Sp_x, Sp_y and its end as Ep_x, Ep_y.
void AddSegmentChild(XMLNode& parent, char const* name, _MX_SnapLinePos const& segment);
void AddColorChild(XMLNode& parent, MX_SnapColor const& color);

// Replaces stored with the document's text; a document that yields no text leaves stored as it was.
char const* StoreDocumentText(XMLNode const& document, std::string& stored);

}  // namespace SnapShapeText
