// The full-screen window's custom layout: the instance's custom list, by which it places the views
// and moves the movable windows that the user drags.

#include "CustomWindowList.h"
#include "DrawCoordinates.h"
#include "FullScreenWindow.h"
#include "PlayView.h"
#include "WindowArrangementCustom.h"

bool FullScreenWindow::addCusWindowList(CustomWindowList* list) {
  if (list == nullptr || !_playViewArray.empty()) {
    return false;
  }
  _customWindowList = list;
  return true;
}

void FullScreenWindow::forgetCustomWindowList(const CustomWindowList* list) {
  if (list == _customWindowList && _playViewArray.empty()) {
    _customWindowList = nullptr;
  }
}

int FullScreenWindow::areaWidth() const { return DrawCoordinates::TruncateToInt(_backgroundLayer->frame().width()); }

int FullScreenWindow::areaHeight() const { return DrawCoordinates::TruncateToInt(_backgroundLayer->frame().height()); }

// Window ids start at 1 while cells start at 0, so cell 0 shows window 1. Without a list, each
// view gets a default CustomWindow and the default z index. The z position is set on the view's
// own layer, which decides which of two overlapping windows is in front.
void FullScreenWindow::arrangeSubCusViewPos() {
  for (std::size_t i = 0; i < _playViewArray.size(); ++i) {
    const int id = static_cast<int>(i) + 1;
    const CustomWindow window = _customWindowList ? _customWindowList->GetWindowById(id) : CustomWindow{};
    const int zIndex = _customWindowList ? _customWindowList->GetZIndex(id) : CustomWindow::kDefaultZIndex;
    const WindowFrame frame = WindowArrangement::CustomWindowFrame(window, areaWidth(), areaHeight());
    PlayView& view = *_playViewArray[i];
    view.layer()->setZPosition(WindowArrangement::CustomWindowZPosition(zIndex));
    view.Move(frame.x, frame.y, frame.width, frame.height, true);
  }
}

// The position counts from 0 as the cells do, so position 2 moves window 3.
void FullScreenWindow::updateCustomWindowPos(int position) {
  if (position < 0 || static_cast<std::size_t>(position) >= _playViewArray.size() || _customWindowList == nullptr) {
    return;
  }
  const int id = position + 1;
  if (_customWindowList->GetWindowById(id).editType != CustomWindow::kMovable) {
    return;
  }
  const int width = areaWidth();
  const int height = areaHeight();
  // The sizes are divisors below, so an area without width or height ends the move here.
  if (width <= 0 || height <= 0) {
    return;
  }
  const appkit::Point delta = _playViewArray[static_cast<std::size_t>(position)]->getDragDelta();
  // The list takes the move as a fraction of the area, not in points: a drag of 192 points across
  // a width of 1920 is passed as 0.1. All views are then placed again from the updated list.
  _customWindowList->UpdateWindowPos(id, static_cast<float>(delta.x / width), static_cast<float>(delta.y / height));
  arrangeSubCusViewPos();
}
