#include "DrawSnapManager_mac.h"

void CDrawSnapManager_mac::DrawDetectLine(void* /*context*/, unsigned /*width*/, unsigned /*height*/) {}

void CDrawSnapManager_mac::DrawArrLine(void* /*context*/, st_WEB_LINE& /*line*/, int /*width*/, int /*height*/,
                                       int /*lineType*/) {}
