// Replaced in the editions without NEWER_SNAP by src/features/older_snap/SnapPolygonElement.cpp.
// A shape's SnapPolygon element: its options, limits, identity and points, and its edit type.

#include "SnapListElements.h"

#include "SnapShapeText.h"
#include "TextHelpers.h"
#include "XMLText.h"

using namespace SnapShapeText;

namespace {

// Closing minimums of 3 or less are taken as the default.
constexpr unsigned kSmallestCloseMin = 3;

void ReadShapeOptions(XMLNode const& element, CSnapPolygon& shape) {
  shape.SetPolygonNCheckGon(ChildFlag(element, "CheckGon").value_or(false));
  const int closeMin = ChildInteger(element, "MinClosed").value_or(0);
  shape.SetPolygonCloseMin(static_cast<unsigned>(closeMin) > kSmallestCloseMin ? static_cast<unsigned>(closeMin)
                                                                               : CSnapPolygon::kDefaultCloseMin);
  shape.SetPolygonPointMax(ChildInteger(element, "PointNumMax").value_or(CSnapPolygon::kPointCapacity));
  if (auto closed = ChildFlag(element, "isClosed")) {
    shape.SetPolygonIsClosed(*closed);
  }
  if (auto show = ChildFlag(element, "showWH")) {
    shape.setPolygonShowWH(*show);
  }
  if (auto fill = ChildFlag(element, "fill")) {
    shape.setPolygonDrawFull(*fill);
  }
  if (auto ratio = ChildFloat(element, "showSquare")) {
    shape.setPolygonShowSquare(*ratio);
  }
}

void ReadShapeIdentity(XMLNode const& element, CSnapPolygon& shape) {
  if (auto id = ChildInteger(element, "id")) {
    shape.SetPolygonId(*id);
  }
  XMLNode color = element.getChildNode("color");
  if (!color.isEmpty()) {
    const MX_SnapColor parts = ReadColorParts(color);
    shape.SetPolygonColor(parts.r, parts.g, parts.b);
  }
  if (auto type = ChildInteger(element, "polygonType")) {
    shape.SetPolygonType(*type);
  }
  shape.SetPolygonTips(ChildLabel(element, "Tips"));
}

// A text lists a closed shape's vertices without the closing copy, as the writer writes them: the
// first vertex is added once more into a free slot.
bool AddClosingCopy(CSnapPolygon& shape) {
  if (!shape.GetPolygonIsClosed() || static_cast<unsigned>(shape.GetPolygPointNum()) >= shape.GetPolygonPointMax()) {
    return true;
  }
  return shape.AddPosToPolygonEx(shape.GetPolygonFirstPos(), false) == 0;
}

PointsRead ReadShapePoints(XMLNode const& pointList, CSnapPolygon& shape) {
  if (pointList.isEmpty() || pointList.nChildNode("point") == 0) {
    shape.ClearAllPoints();
    return pointList.isEmpty() ? PointsRead::kNoPointList : PointsRead::kTaken;
  }
  const bool taken = ReadPoints(
      pointList, 0.0f, 1.0f, [&shape](_MX_SnapPoint const& pos) { return shape.AddPosToPolygonEx(pos, false) == 0; });
  return taken && AddClosingCopy(shape) ? PointsRead::kTaken : PointsRead::kRefused;
}

// Every point but a closed shape's closing copy, each coordinate within [0, 1].
void AddPointList(XMLNode& element, CSnapPolygon const& shape) {
  XMLNode pointList = element.addChild("pointList");
  const int written = shape.GetPolygPointNum() - (shape.GetPolygonIsClosed() ? 1 : 0);
  for (int index = 0; index < written; ++index) {
    const _MX_SnapPoint pos = shape.GetPolygonPoint(index);
    XMLNode point = pointList.addChild("point");
    AddPointChildren(point, "x", "y", {VerifyNormalize(pos.x), VerifyNormalize(pos.y)});
  }
}

}  // namespace

namespace SnapListElements {

// Fills a default shape from its SnapPolygon element.
PointsRead ReadSnapPolygon(XMLNode const& element, CSnapPolygon& shape) {
  ReadShapeOptions(element, shape);
  ReadShapeIdentity(element, shape);
  const PointsRead points = ReadShapePoints(element.getChildNode("pointList"), shape);
  if (auto edit = ChildInteger(element, "EditType")) {
    shape.SetPolygonEditType(*edit);
  }
  return points;
}

void AddSnapPolygonElement(XMLNode& list, CSnapPolygon const& shape) {
  XMLNode element = list.addChild("SnapPolygon");
  AddIntegerChild(element, "id", shape.GetPolygonID());
  AddIntegerChild(element, "polygonType", shape.GetPolygonType());
  AddColorChild(element, shape.GetPolygonColor());
  AddTextChild(element, "Tips", shape.GetPolygonTips().c_str());
  AddFlagChild(element, "isClosed", shape.GetPolygonIsClosed());
  AddPointList(element, shape);
  AddIntegerChild(element, "EditType", shape.GetPolygonEditType());
}

}  // namespace SnapListElements
