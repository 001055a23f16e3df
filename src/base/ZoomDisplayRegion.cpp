/*
 * Passes zoom requests for one play on to the media engine and turns away negative handles before
 * the engine is reached.
 */
#include "ZoomDisplayRegion.h"

#include "PluginManager.h"

int SetZoomDisplayRegion(int playHandle, _MX_RECT const* region) {
  if (playHandle < 0) {
    return -1;
  }
  constexpr unsigned kRegionIndex = 0;
  constexpr int kEnable = 1;
  return MediaLinkEngine().SetDisplayRegion(playHandle, kRegionIndex, region, nullptr, kEnable);
}

bool GetZoomPictureSize(int playHandle, int& width, int& height) {
  if (playHandle < 0) {
    return false;
  }
  // Filled locally first, so the caller's width and height keep their values whenever the result
  // is false.
  int pictureWidth = 0;
  int pictureHeight = 0;
  if (MediaLinkEngine().GetPictureSize(playHandle, &pictureWidth, &pictureHeight) != 0 || pictureWidth <= 0 ||
      pictureHeight <= 0) {
    return false;
  }
  width = pictureWidth;
  height = pictureHeight;
  return true;
}
