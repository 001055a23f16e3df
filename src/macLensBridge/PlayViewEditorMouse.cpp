// The mouse of the editing play modes, the same in every edition: the region editor in modes 1 to
// 3 and the snap manager in modes 6, 8 and 9 take each press, release, move and drag that the
// edition's mouse file hands over, the text-overlay manager in modes 4 and 5 all but the move. What
// the other modes do is the mouse file's own.

#include <cstddef>

#include "PlayView.h"
#include "PlayViewDraw.h"

void PlayView::editorMouse(EditorStep step, DrawPoint point) {
  // What each manager does with a step, a row a step in the order of EditorStep.
  struct Operations {
    void (PlayView::*regions)(DrawPoint point);
    OverlayMouseOperation textOverlays;
    void (PlayView::*snapShapes)(DrawPoint point);
  };
  // clang-format off
  static constexpr Operations kSteps[] = {
      {&PlayView::regionMouseDown, &CDrawManager::MouseDown, &PlayView::snapLeftPress},
      {&PlayView::regionMouseUp,   &CDrawManager::MouseUp,   &PlayView::snapLeftRelease},
      {&PlayView::regionMouseMove, nullptr,                  &PlayView::snapMouseMove},
      {&PlayView::regionMouseDrag, &CDrawManager::MouseDrag, &PlayView::snapMouseDrag},
  };
  // clang-format on
  const Operations& operations = kSteps[static_cast<std::size_t>(step)];
  if (EditsRegions(_playModeType)) {
    (this->*operations.regions)(point);
  } else if (EditsTextOverlays(_playModeType)) {
    if (operations.textOverlays != nullptr) {
      ForwardOverlayMouse(*this, _drawOSDMgr.get(), operations.textOverlays, point);
    }
  } else if (EditsSnapShapes(_playModeType)) {
    (this->*operations.snapShapes)(point);
  }
}
