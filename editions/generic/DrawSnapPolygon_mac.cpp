#include "DrawSnapManager_mac.h"

void CDrawSnapManager_mac::DrawPolygon(void* /*context*/, unsigned /*width*/, unsigned /*height*/) {}
