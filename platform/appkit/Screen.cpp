/*
 * Holds one process-wide optional frame, empty until the setter stores one, and hands out copies.
 */
#include "Screen.h"

namespace appkit {
namespace {

std::optional<Rect>& mainFrame() {
  static std::optional<Rect> frame;
  return frame;
}

}  // namespace

std::optional<Rect> Screen::mainScreenFrame() { return mainFrame(); }

void Screen::setMainScreenFrame(std::optional<Rect> frame) { mainFrame() = frame; }

}  // namespace appkit
