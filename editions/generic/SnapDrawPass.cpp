/*
 * Places a snap shape's label in a box computed from its anchor and the edition's cell size, then
 * draws it in red. The overload without a cell count derives one from the text and passes on to
 * the other.
 */
#include "SnapDrawPass.h"

#include <EditionConfig.h>

#include <climits>

#include "SnapArrowDrawing.h"

namespace SnapDrawPass {

void DrawLabel(OpenGLUtility::COpenGLDraw& draw, std::string const& text, DrawPoint const& anchor, int cells,
               unsigned width, unsigned height) {
  if (text.empty()) {
    return;
  }
  const DrawRect box = SnapArrowDrawing::GetDrawTextRect(anchor, EditionConfig::kSnapLabelCellWidth,
                                                         EditionConfig::kSnapLabelCellHeight, cells);
  draw.DrawText(box.left, box.top, box.right, box.bottom, kRed.red, kRed.green, kRed.blue, text.c_str(), width,
                height);
}

void DrawLabel(OpenGLUtility::COpenGLDraw& draw, std::string const& text, DrawPoint const& anchor, unsigned width,
               unsigned height) {
  // Counts bytes, not characters, and is capped so that the conversion to int cannot overflow.
  const int length = text.size() > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(text.size());
  DrawLabel(draw, text, anchor, length, width, height);
}

}  // namespace SnapDrawPass
