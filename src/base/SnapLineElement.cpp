// Replaced in the editions without NEWER_SNAP by src/features/older_snap/SnapLineElement.cpp.
// A line's SnapLine element: its kind, look, ends, count and break line, and its colour.

#include "SnapListElements.h"

#include <optional>

#include "SnapLineShoulderArrowText.h"
#include "SnapShapeText.h"
#include "XMLText.h"

using namespace SnapShapeText;

namespace {

// The range coordinates read from a text are brought into.
constexpr float kReadMin = 0.00001f;
constexpr float kReadMax = 0.99999f;
// A break-line closing minimum of 1 or less is taken as this.
constexpr unsigned kDefaultCloseMin = 2;

void ReadLineKind(XMLNode const& element, CSnapLine& line) {
  if (auto id = ChildInteger(element, "id")) {
    line.SetLineId(*id);
  }
  if (auto type = ChildInteger(element, "LineTypeEx")) {
    line.SetLineTypeEx(*type);
  }
  // A LineType element, even one without text, hides CustomType.
  char const* customName = element.getChildNode("LineType").isEmpty() ? "CustomType" : "LineType";
  if (auto custom = ChildInteger(element, customName)) {
    line.SetCustomType(*custom);
  }
  if (auto change = ChildInteger(element, "MoveChange")) {
    line.SetMoveChange(*change);
  }
  if (auto arrow = ChildInteger(element, "ArrowType")) {
    line.SetArrowType(static_cast<unsigned>(*arrow));
  }
}

void ReadLineLook(XMLNode const& element, CSnapLine& line) {
  XMLNode color = element.getChildNode("color");
  if (!color.isEmpty()) {
    const MX_SnapColor parts = ReadColorParts(color);
    line.SetLineColor(parts.r, parts.g, parts.b);
  }
  ReadShoulderFlag(element, line);
  line.SetLineTips(ChildLabel(element, "Tips"));
}

// A missing end is (0, 0), which the line stores as its lowest coordinate.
void ReadLineEnds(XMLNode const& element, CSnapLine& line) {
  const _MX_SnapLinePos ends = ChildLineEnds(element, kReadMin, kReadMax);
  line.SetLineStartPos(ends.start);
  line.SetLineEndPos(ends.end);
}

void ReadCountLine(XMLNode const& element, CSnapLine& line) {
  if (auto width = ChildFloat(element, "CountWidth")) {
    line.SetCountWidth(*width);
  }
  line.SetLineState(ChildFlag(element, "LineSelected").value_or(false));
  if (auto arrowPoint = ChildPoint(element.getChildNode("PDCArrowPos"), "Ep_x", "Ep_y")) {
    line.JudgePDCArrowPointLineRelative(*arrowPoint);
  }
  if (auto show = ChildFlag(element, "PDCShowMark")) {
    line.SetShowPDCMark(*show);
  }
}

// A line without a kind, or a break line, takes the BreakLine element when it has one.
bool ReadsBreakLine(XMLNode const& element) {
  return element.getChildNode("LineTypeEx").isEmpty() || ChildInteger(element, "LineTypeEx") == SNAP_LINE_BREAK;
}

// An empty break line is the one the user goes on to draw: open and selected.
void StartDrawnBreakLine(CSnapLine& line) {
  line.ClearAllPoints();
  line.SetLineState(true);
}

// False when the line refuses a point: it then holds more than its limit.
bool ReadBreakPoints(XMLNode const& pointList, CSnapLine& line) {
  if (pointList.nChildNode("point") == 0) {
    StartDrawnBreakLine(line);
    return true;
  }
  return ReadPoints(pointList, kReadMin, kReadMax,
                    [&line](_MX_SnapPoint const& pos) { return line.AddPosToBreakLine(pos) == 0; });
}

bool ReadBreakLine(XMLNode const& breakLine, CSnapLine& line) {
  if (auto closed = ChildFlag(breakLine, "isClosed")) {
    line.SetBreakLineIsClosed(*closed);
  }
  const int closeMin = ChildInteger(breakLine, "MinClosed").value_or(0);
  line.SetBreakLineCloseMin(static_cast<unsigned>(closeMin) > 1 ? static_cast<unsigned>(closeMin) : kDefaultCloseMin);
  line.SetBreakLinePointMax(ChildInteger(breakLine, "PointNumMax").value_or(CSnapLine::kBreakPointCapacity));
  const bool taken = ReadBreakPoints(breakLine.getChildNode("pointList"), line);
  ReadBreakArrowFlag(breakLine, line);
  return taken;
}

void AddPointElement(XMLNode& parent, char const* name, _MX_SnapPoint const& pos) {
  XMLNode element = parent.addChild(name);
  AddPointChildren(element, "x", "y", pos);
}

void AddCountLineElements(XMLNode& element, CSnapLine& line) {
  AddFloatChild(element, "CountWidth", line.GetCountWidth());
  AddSegmentChild(element, "Demarcation", line.GetDemarcationLine());
  AddSegmentChild(element, "PDCArrow", line.GetPDCCenterArrowPos());
  AddFlagChild(element, "PDCShowMark", line.GetPDCShowMark());
}

void AddBreakLineElement(XMLNode& element, CSnapLine const& line) {
  XMLNode breakLine = element.addChild("BreakLine");
  AddFlagChild(breakLine, "isClosed", line.GetBreakLineIsClosed());
  AddBreakArrowFlag(breakLine, line);
  XMLNode pointList = breakLine.addChild("pointList");
  for (int index = 0; index < line.GetBreakLinePointNum(); ++index) {
    AddPointElement(pointList, "point", line.GetBreakLinePoint(index));
  }
  AddBreakArrowList(breakLine, line);
}

}  // namespace

namespace SnapListElements {

// Fills a default line from its SnapLine element; false when the line cannot be stored as written.
bool ReadSnapLine(XMLNode const& element, CSnapLine& line) {
  ReadLineKind(element, line);
  ReadLineLook(element, line);
  ReadLineEnds(element, line);
  ReadCountLine(element, line);
  XMLNode breakLine = element.getChildNode("BreakLine");
  // A break line given by its kind alone has no points either.
  if (breakLine.isEmpty() && line.GetSnapLineType() == SNAP_LINE_BREAK) {
    StartDrawnBreakLine(line);
  }
  const bool taken = breakLine.isEmpty() || !ReadsBreakLine(element) || ReadBreakLine(breakLine, line);
  if (auto edit = ChildInteger(element, "EditType")) {
    line.SetLineEditType(*edit);
  }
  return taken;
}

// Computing the demarcation of a separate-count line may lower its stored count width, after the
// width has been written.
void AddSnapLineElement(XMLNode& list, CSnapLine& line) {
  XMLNode element = list.addChild("SnapLine");
  AddIntegerChild(element, "id", line.GetSnapLineID());
  AddIntegerChild(element, "LineTypeEx", line.GetSnapLineType());
  AddIntegerChild(element, "CustomType", line.GetSnapCustomLineType());
  AddIntegerChild(element, "MoveChange", line.GetSnapMoveChange());
  AddIntegerChild(element, "ArrowType", static_cast<int>(line.GetSnapLineArrowType()));
  AddTextChild(element, "Tips", line.GetSnapLineTips().c_str());
  AddPointElement(element, "StartPos", line.GetSnapLineStartPos());
  AddPointElement(element, "EndPos", line.GetSnapLineEndPos());
  AddFlagChild(element, "LineSelected", line.GetSnapLineState());
  if (line.GetSnapLineType() == SNAP_LINE_SEPARATE_COUNT) {
    AddCountLineElements(element, line);
  }
  AddColorChild(element, line.GetLineColor());
  if (line.GetSnapLineType() == SNAP_LINE_BREAK) {
    AddBreakLineElement(element, line);
  }
}

}  // namespace SnapListElements
