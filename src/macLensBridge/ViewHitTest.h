#pragma once

#include <vector>

#include "Geometry.h"
#include "Object.h"

class PlayView;

// The view that takes a mouse event at the point (in the coordinates of the views' cells' superlayer):
// of the shown views whose cell holds the point, the first at the default z position of a custom
// window, else the one raised highest (the later one on equal values), else the first. Null when no
// shown view holds the point.
PlayView* ViewUnderPoint(const std::vector<appkit::Ref<PlayView>>& views, appkit::Point point);
