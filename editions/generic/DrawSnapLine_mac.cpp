#include "DrawSnapManager_mac.h"

void CDrawSnapManager_mac::DrawLine(void* /*context*/, unsigned /*width*/, unsigned /*height*/) {}
