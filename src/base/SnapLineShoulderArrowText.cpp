// Replaced in the recorder edition by editions/recorder/SnapLineShoulderArrowText.cpp.

#include "SnapLineShoulderArrowText.h"

#include <string_view>

#include "SnapShapeText.h"

using namespace SnapShapeText;

// Exactly "true", unlike the other flags of the text.
void ReadShoulderFlag(XMLNode const& element, CSnapLine& line) {
  char const* shoulder = ChildText(element, "bSpShoulder");
  line.SetSpShoulder(shoulder != nullptr && std::string_view(shoulder) == "true");
}

void ReadBreakArrowFlag(XMLNode const& breakLine, CSnapLine& line) {
  if (auto show = ChildFlag(breakLine, "isShowArrow")) {
    line.SetBreakShowArrow(*show);
  }
}

void AddBreakArrowFlag(XMLNode& breakLine, CSnapLine const& line) {
  AddFlagChild(breakLine, "isShowArrow", line.GetBreakShowArrow());
}

// The direction arrow of each segment, as a line from its two points with the break line's arrow
// type; only while the arrows show.
void AddBreakArrowList(XMLNode& breakLine, CSnapLine const& line) {
  if (!line.GetBreakShowArrow()) {
    return;
  }
  XMLNode arrows = breakLine.addChild("BLArrowList");
  for (int index = 0; index + 1 < line.GetBreakLinePointNum(); ++index) {
    CSnapLine segment;
    segment.SetArrowType(line.GetSnapLineArrowType());
    segment.SetLineStartPos(line.GetBreakLinePoint(index));
    segment.SetLineEndPos(line.GetBreakLinePoint(index + 1));
    AddSegmentChild(arrows, "BLArrow", segment.GetPDCCenterArrowPos());
  }
}
