// The older SnapLine element: an id, a type (0 when missing), a colour, a label and the ends are
// read; the id, type, label (as "tips") and ends are written, without colour.

#include "SnapListElements.h"

#include "SnapShapeText.h"
#include "XMLText.h"

using namespace SnapShapeText;

namespace {

// A missing end is (0, 0), which the line stores as its lowest point.
void ReadLineEnds(XMLNode const& element, CSnapLine& line) {
  const _MX_SnapLinePos ends = ChildLineEnds(element, 0.0f, 1.0f);
  line.SetLineStartPos(ends.start);
  line.SetLineEndPos(ends.end);
}

void AddPointElement(XMLNode& parent, char const* name, _MX_SnapPoint const& pos) {
  XMLNode element = parent.addChild(name);
  AddPointChildren(element, "x", "y", pos);
}

}  // namespace

namespace SnapListElements {

bool ReadSnapLine(XMLNode const& element, CSnapLine& line) {
  if (auto id = ChildInteger(element, "id")) {
    line.SetLineId(*id);
  }
  line.SetLineType(ChildInteger(element, "LineType").value_or(0));
  XMLNode color = element.getChildNode("color");
  if (!color.isEmpty()) {
    const MX_SnapColor parts = ReadColorParts(color);
    line.SetLineColor(parts.r, parts.g, parts.b);
  }
  line.SetLineTips(ChildLabel(element, "Tips"));
  ReadLineEnds(element, line);
  return true;
}

void AddSnapLineElement(XMLNode& list, CSnapLine& line) {
  XMLNode element = list.addChild("SnapLine");
  AddIntegerChild(element, "id", line.GetSnapLineID());
  AddIntegerChild(element, "LineType", line.GetSnapLineType());
  AddTextChild(element, "tips", line.GetSnapLineTips().c_str());
  AddPointElement(element, "StartPos", line.GetSnapLineStartPos());
  AddPointElement(element, "EndPos", line.GetSnapLineEndPos());
}

}  // namespace SnapListElements
