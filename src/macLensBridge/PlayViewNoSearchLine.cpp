// The search-line steps of the mouse in an edition without search lines: nothing to draw.

#include "PlayView.h"

void PlayView::searchLinePress(DrawPoint /*point*/) {}

void PlayView::searchLineRelease(DrawPoint /*point*/) {}
