// The older SnapPolygon element: limits and points (under the self-crossing rule) are read, no
// looks or edit permission; the label is written as "tips", with no limits.

#include "SnapListElements.h"

#include "SnapShapeText.h"
#include "XMLText.h"

using namespace SnapShapeText;

namespace {

// Closing minimums of 3 or less, taken as unsigned numbers, are taken as the default.
constexpr unsigned kSmallestCloseMin = 3;

void ReadShapeLimits(XMLNode const& element, CSnapPolygon& shape) {
  shape.SetPolygonNCheckGon(ChildFlag(element, "CheckGon").value_or(false));
  const unsigned closeMin = static_cast<unsigned>(ChildInteger(element, "MinClosed").value_or(0));
  shape.SetPolygonCloseMin(closeMin > kSmallestCloseMin ? closeMin : CSnapPolygon::kDefaultCloseMin);
  shape.SetPolygonPointMax(ChildInteger(element, "PointNumMax").value_or(CSnapPolygon::kPointCapacity));
  shape.SetPolygonIsClosed(ChildFlag(element, "isClosed").value_or(false));
  shape.SetPolygonState(false);
}

void ReadShapeIdentity(XMLNode const& element, CSnapPolygon& shape) {
  if (auto id = ChildInteger(element, "id")) {
    shape.SetPolygonId(*id);
  }
  if (auto type = ChildInteger(element, "polygonType")) {
    shape.SetPolygonType(*type);
  }
  XMLNode color = element.getChildNode("color");
  if (!color.isEmpty()) {
    const MX_SnapColor parts = ReadColorParts(color);
    shape.SetPolygonColor(parts.r, parts.g, parts.b);
  }
  shape.SetPolygonTips(ChildLabel(element, "Tips"));
}

// A closed shape (by its flag or by a closing vertex) gets its first vertex added once more after
// the list; a list without points leaves the shape empty and open.
PointsRead ReadShapePoints(XMLNode const& pointList, CSnapPolygon& shape) {
  if (pointList.isEmpty() || pointList.nChildNode("point") == 0) {
    shape.ClearAllPoints();
    return pointList.isEmpty() ? PointsRead::kNoPointList : PointsRead::kTaken;
  }
  const bool taken = ReadPoints(pointList, 0.0f, 1.0f,
                                [&shape](_MX_SnapPoint const& pos) { return shape.AddPosToPolygon(pos, false) == 0; });
  if (!taken || (shape.GetPolygonIsClosed() && shape.AddPosToPolygon(shape.GetPolygonFirstPos(), false) != 0)) {
    return PointsRead::kRefused;
  }
  return PointsRead::kTaken;
}

// Every point but a closed shape's closing copy, as stored.
void AddPointList(XMLNode& element, CSnapPolygon const& shape) {
  XMLNode pointList = element.addChild("pointList");
  const int written = shape.GetPolygPointNum() - (shape.GetPolygonIsClosed() ? 1 : 0);
  for (int index = 0; index < written; ++index) {
    XMLNode point = pointList.addChild("point");
    AddPointChildren(point, "x", "y", shape.GetPolygonPoint(index));
  }
}

}  // namespace

namespace SnapListElements {

PointsRead ReadSnapPolygon(XMLNode const& element, CSnapPolygon& shape) {
  ReadShapeLimits(element, shape);
  ReadShapeIdentity(element, shape);
  return ReadShapePoints(element.getChildNode("pointList"), shape);
}

void AddSnapPolygonElement(XMLNode& list, CSnapPolygon const& shape) {
  XMLNode element = list.addChild("SnapPolygon");
  AddIntegerChild(element, "id", shape.GetPolygonID());
  AddIntegerChild(element, "polygonType", shape.GetPolygonType());
  AddColorChild(element, shape.GetPolygonColor());
  AddTextChild(element, "tips", shape.GetPolygonTips().c_str());
  AddFlagChild(element, "isClosed", shape.GetPolygonIsClosed());
  AddPointList(element, shape);
}

}  // namespace SnapListElements
