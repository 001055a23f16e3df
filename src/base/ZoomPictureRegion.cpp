// Replaced in the editions with DECODED_FRAMES by
// src/features/decoded_frames/ZoomPictureRegion.cpp.
// Electronic zoom shows its region through the media engine's display region of the play.

#include "ZoomDisplayRegion.h"
#include "ZoomManager.h"

bool CZoomManager::ShowPictureRegion(_MX_RECT const* region, int /*pictureWidth*/, int /*pictureHeight*/) {
  return SetZoomDisplayRegion(m_iPlayHandle, region) == 0;
}
