// Event: a window-server event as an application's event monitors and windows
// receive it (AppKit's NSEvent): its type, where it happened in the window
// (origin bottom left, y upwards), the mouse button and click count, the
// modifier flags and, for keys, the hardware key code.
#pragma once

#include <cstdint>

#include "Geometry.h"

namespace appkit {

enum class EventType : unsigned {
  LeftMouseDown = 1,
  LeftMouseUp = 2,
  RightMouseDown = 3,
  RightMouseUp = 4,
  MouseMoved = 5,
  LeftMouseDragged = 6,
  RightMouseDragged = 7,
  KeyDown = 10,
  KeyUp = 11,
};

// The bit of an event type in a monitor's mask.
constexpr std::uint64_t eventMaskOf(EventType type) { return std::uint64_t{1} << static_cast<unsigned>(type); }

struct Event {
  EventType type = EventType::LeftMouseDown;
  Point locationInWindow;
  int buttonNumber = 0;
  int clickCount = 0;
  std::uint64_t modifierFlags = 0;
  std::uint16_t keyCode = 0;
};

}  // namespace appkit
