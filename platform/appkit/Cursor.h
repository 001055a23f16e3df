// Cursor: the system's named mouse cursors. set() makes one the cursor shown
// over the window; currentCursor() tells which one is shown (the arrow until a
// cursor is set), so that tests can read what the user would see.
#pragma once

#include "AppKitExport.h"

namespace appkit {

class APPKIT_API Cursor final {
 public:
  static const Cursor& arrowCursor();
  static const Cursor& resizeLeftRightCursor();
  static const Cursor& resizeUpDownCursor();
  static const Cursor& crosshairCursor();
  static const Cursor& openHandCursor();
  static const Cursor& closedHandCursor();
  static const Cursor& pointingHandCursor();

  static const Cursor& currentCursor();
  // Any thread; the last one set wins.
  void set() const;

  const char* name() const noexcept { return m_name; }

  Cursor(const Cursor&) = delete;
  Cursor& operator=(const Cursor&) = delete;

 private:
  explicit constexpr Cursor(const char* name) noexcept : m_name(name) {}

  const char* const m_name;
};

}  // namespace appkit
