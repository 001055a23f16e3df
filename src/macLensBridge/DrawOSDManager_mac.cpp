#include "DrawOSDManager_mac.h"

#include <algorithm>
#include <climits>
#include <cstring>

using DrawCoordinates::TruncateToInt;

namespace {

constexpr OpenGLUtility::CColor kFrameColor{255, 0, 0};
constexpr OpenGLUtility::CColor kTextColor{255, 0, 0};
constexpr int kFrameLineWidth = 0;

// What the overlay shows now. A date overlay's time of drawing is made in the scratch copy, so that
// a frame copies no other overlay's text, however long.
char const* ShownText(COSDOverlay const& overlay, COSDOverlay& scratch) {
  if (overlay.GetOSDType() != OSD_TYPE_DATE_TIME) {
    return overlay.GetOSDText().c_str();
  }
  scratch = overlay;
  return scratch.GetShownText();
}

}  // namespace

CDrawOSDManager_mac::CDrawOSDManager_mac() = default;

CDrawOSDManager_mac::~CDrawOSDManager_mac() = default;

void CDrawOSDManager_mac::Draw(void* /*context*/, unsigned width, unsigned height) {
  CThreadLockGuard guard(m_Lock);
  if (m_OSDOverlayList.GetOSDOverlayList().empty() || !CanConvert(width, height)) {
    return;
  }
  m_OpenGLDraw.InitDrawText();
  COSDOverlay scratch;
  for (COSDOverlay const& overlay : m_OSDOverlayList.GetOSDOverlayList()) {
    if (!overlay.GetOSDEnable() || overlay.GetOSDText().empty()) {
      continue;
    }
    const DrawRect box = OverlayToWindowRect(overlay.GetOSDRect(), width, height);
    // A date overlay's time string may come out empty; nothing spreads over no characters.
    char const* shown = ShownText(overlay, scratch);
    const std::size_t length = std::strlen(shown);
    if (length == 0) {
      continue;
    }
    m_OpenGLDraw.DrawRectangle(LabelFrameLeft(box, length), box.top, box.right, box.bottom, kFrameColor.red,
                               kFrameColor.green, kFrameColor.blue, kFrameLineWidth, false, width, height);
    m_OpenGLDraw.DrawText(box.left, box.top, box.right, box.bottom, kTextColor.red, kTextColor.green, kTextColor.blue,
                          shown, width, height);
  }
  m_OpenGLDraw.ReleaseDrawText();
}

int CDrawOSDManager_mac::LabelFrameLeft(DrawRect const& box, std::size_t length) {
  const double characterWidth = (static_cast<double>(box.right) - box.left) / static_cast<double>(length);
  const long long left =
      box.left - (static_cast<long long>(TruncateToInt(characterWidth)) - OpenGLUtility::c_iFontWidth) / 2;
  return static_cast<int>(std::clamp<long long>(left, INT_MIN, INT_MAX));
}
