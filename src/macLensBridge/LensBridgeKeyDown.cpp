// Keys of the plug-in area: the Esc key, by either of its codes, goes to the page.

#include <cstdint>

#include "LensBridge.h"

namespace {

// The key codes of the Esc key: the keyboard's and the character's.
constexpr std::uint16_t kEscapeKeyCode = 53;
constexpr std::uint16_t kEscapeCharacter = 27;

}  // namespace

void CLensBridge::ProcessKeyDownEvent(const NPCocoaEvent& event) {
  const std::uint16_t keyCode = event.data.key.keyCode;
  if (keyCode == kEscapeKeyCode || keyCode == kEscapeCharacter) {
    KeyDownEvent(kEscapeCharacter);
  }
}
