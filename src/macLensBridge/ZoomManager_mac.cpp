/*
 * Draws the drag rectangle held by the base class as a red outline over the video.
 */
#include "ZoomManager_mac.h"

namespace {

constexpr int kBandLineWidth = 1;
constexpr OpenGLUtility::CColor kBandColor{255, 0, 0};

}  // namespace

CZoomManager_mac::CZoomManager_mac() = default;

CZoomManager_mac::~CZoomManager_mac() = default;

void CZoomManager_mac::Draw(void* /*context*/, unsigned width, unsigned height) {
  const DrawRect band = m_dragRect;
  // Both sides must be zero to skip: a band with only width or only height is still drawn, as a
  // line.
  if (band.left == band.right && band.top == band.bottom) {
    return;
  }
  m_OpenGLDraw.DrawRectangle(band.left, band.top, band.right, band.bottom, kBandColor.red, kBandColor.green,
                             kBandColor.blue, kBandLineWidth, false, width, height);
}
