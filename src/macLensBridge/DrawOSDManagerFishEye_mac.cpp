// The fisheye boxes and PTZ window numbers drawn over a fisheye picture, from the view's overlay
// pass (surface 1 × 1) and from the media engine's render thread (the engine's surface size).
// Both draw with the one drawer of the manager, so the font lives only inside m_Lock.

#include <cstdio>
#include <cstring>

#include "DrawOSDManager_mac.h"

namespace {

constexpr OpenGLUtility::CColor kBoxColor{255, 255, 0};
constexpr OpenGLUtility::CColor kNumberColor{255, 0, 0};
constexpr int kBoxLineWidth = 0;
constexpr int kFirstWindowId = 1;
constexpr int kLastWindowId = 9;

// "%d" of any 32-bit number, with its terminator.
struct NumberLabel {
  explicit NumberLabel(int value) { std::snprintf(text, sizeof text, "%d", value); }
  char text[16] = {};
};

}  // namespace

void CDrawOSDManager_mac::DrawFishEyeBox(void* /*context*/, unsigned surfaceWidth, unsigned surfaceHeight,
                                         unsigned width, unsigned height) {
  CThreadLockGuard guard(m_Lock);
  if (m_FishEyeBoxList.GetFishBoxList().empty() || width == 0 || height == 0) {
    return;
  }
  m_OpenGLDraw.InitDrawText();
  for (CFishEyeBox const& box : m_FishEyeBoxList.GetFishBoxList()) {
    if (!box.GetFishBoxShow()) {
      continue;
    }
    const _FishBoxPos centre = box.GetFishBoxPos();
    const DrawRect rect = FishBoxToWindowRect({centre.x, centre.y, CFishEyeBox::kBoxSide, CFishEyeBox::kBoxSide},
                                              surfaceWidth, surfaceHeight, width, height);
    const NumberLabel label(static_cast<int>(box.GetFishBoxId()));
    m_OpenGLDraw.DrawRectangle(LabelFrameLeft(rect, std::strlen(label.text)), rect.top, rect.right, rect.bottom,
                               kBoxColor.red, kBoxColor.green, kBoxColor.blue, kBoxLineWidth, true, width, height);
    m_OpenGLDraw.DrawText(rect.left, rect.top, rect.right, rect.bottom, kNumberColor.red, kNumberColor.green,
                          kNumberColor.blue, label.text, width, height);
  }
  m_OpenGLDraw.ReleaseDrawText();
}

void CDrawOSDManager_mac::DrawFishWndId(void* /*context*/, unsigned surfaceWidth, unsigned surfaceHeight,
                                        unsigned width, unsigned height, int id) {
  if (id < kFirstWindowId || id > kLastWindowId || width == 0 || height == 0) {
    return;
  }
  constexpr float kHalfSide = CFishEyeBox::kBoxSide / 2;
  const DrawRect rect =
      FishBoxToWindowRect({kHalfSide / static_cast<float>(width), kHalfSide / static_cast<float>(height),
                           CFishEyeBox::kBoxSide, CFishEyeBox::kBoxSide},
                          surfaceWidth, surfaceHeight, width, height);
  const NumberLabel label(id);
  CThreadLockGuard guard(m_Lock);
  m_OpenGLDraw.InitDrawText();
  m_OpenGLDraw.DrawText(rect.left, rect.top, rect.right, rect.bottom, kNumberColor.red, kNumberColor.green,
                        kNumberColor.blue, label.text, width, height);
  m_OpenGLDraw.ReleaseDrawText();
}
