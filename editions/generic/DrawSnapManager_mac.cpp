// The snap manager's drawer; its passes are in DrawSnapPolygon_mac.cpp, DrawSnapLine_mac.cpp and
// DrawDetectLine_mac.cpp.

#include "DrawSnapManager_mac.h"

CDrawSnapManager_mac::CDrawSnapManager_mac() = default;

CDrawSnapManager_mac::~CDrawSnapManager_mac() = default;

void CDrawSnapManager_mac::Draw(void* /*context*/, unsigned /*width*/, unsigned /*height*/) {}
