// Reads any input as a snap line, shape, point and deletion text, edits what was stored, writes each
// list back and reads the written text again. Every line and shape must keep its point count within
// its limit and its limit within its fixed array (20 and 21 points): a slip there writes inside the
// record, where the address sanitizer cannot see it. Our own written text must read back without a
// refusal.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "SnapLineList.h"
#include "SnapPointManager.h"
#include "SnapPolygonList.h"

namespace {

void checkWritten(char const* text) {
  if (text == nullptr || *text == '\0') {
    std::abort();
  }
}

template <typename List>
void checkReadsBack(char const* written, int (List::*reader)(char const*)) {
  checkWritten(written);
  List again;
  if ((again.*reader)(written) != 0) {
    std::abort();
  }
}

void checkPoints(int count, unsigned limit, unsigned capacity) {
  if (count < 0 || static_cast<unsigned>(count) > limit || limit > capacity) {
    std::abort();
  }
}

void checkLine(CSnapLine const& line) {
  checkPoints(line.GetBreakLinePointNum(), line.GetBreakLinePointMax(), CSnapLine::kBreakPointCapacity);
}

void checkShape(CSnapPolygon const& shape) {
  checkPoints(shape.GetPolygPointNum(), shape.GetPolygonPointMax(), CSnapPolygon::kPointCapacity);
}

void fuzzLines(char const* input) {
  CSnapLineList lines;
  lines.SetSnapLineListInfo(input);
  // Walks the stored lines as the editor and the drawing do.
  for (CSnapLine line : lines.GetSnapLineList()) {
    checkLine(line);
    line.IsOnLine(line.GetSnapLineStartPos(), 704, 576);
    line.SetBreakLinePoints(0.01f, 0.01f);
    line.AddPosToBreakLine(line.GetSnapLineEndPos());
    checkLine(line);
    lines.AddLine(line);
  }
  checkReadsBack(lines.GetSnapLineListInfo(), &CSnapLineList::SetSnapLineListInfo);
}

void fuzzShapes(char const* input) {
  CSnapPolygonList shapes;
  shapes.SetPolygonListInfo(input);
  for (CSnapPolygon shape : shapes.GetPolygonList()) {
    checkShape(shape);
    shape.AddPosToPolygonEx(shape.GetPolygonFirstPos(), true);
    shape.AddPosToRect(shape.GetPolygonLastPos());
    shape.UpdatePolygonPos(shape, {0.01f, -0.01f});
    checkShape(shape);
    shapes.AddPolygon(shape);
  }
  checkReadsBack(shapes.GetPolygonListInfo(), &CSnapPolygonList::SetPolygonListInfo);
  shapes.RemovePolygonByParm(input);
  checkWritten(shapes.GetPolygonListInfo());
}

void fuzzPoints(char const* input) {
  CSnapPointManager points;
  points.SetPointInfo(input);
  points.MouseDownPoint({0.5f, 0.5f});
  checkReadsBack(points.GetPointInfo(), &CSnapPointManager::SetPointInfo);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size) {
  const std::string input(reinterpret_cast<char const*>(data), size);
  fuzzLines(input.c_str());
  fuzzShapes(input.c_str());
  fuzzPoints(input.c_str());
  return 0;
}
