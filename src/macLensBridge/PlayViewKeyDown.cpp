// A key offered to a view by its instance: the views take none.

#include "PlayView.h"

bool PlayView::keyDown(std::uint16_t /*keyCode*/) { return false; }
