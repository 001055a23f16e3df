// Screen: the main screen's frame (NSScreen's mainScreen). The host sets it;
// until then, and after it takes it away, there is no main screen.
#pragma once

#include <optional>

#include "AppKitExport.h"
#include "Geometry.h"

namespace appkit {

class APPKIT_API Screen final {
 public:
  Screen() = delete;

  // The main screen's frame; none when there is no screen.
  static std::optional<Rect> mainScreenFrame();
  // Main thread; none takes the screen away.
  static void setMainScreenFrame(std::optional<Rect> frame);
};

}  // namespace appkit
