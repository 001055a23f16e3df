/*
 * Defines the named cursors and one atomic pointer to the cursor last set, which any thread may
 * swap or read.
 */
#include "Cursor.h"

#include <atomic>

namespace appkit {

namespace {

std::atomic<const Cursor*>& shown() {
  static std::atomic<const Cursor*> cursor{&Cursor::arrowCursor()};
  return cursor;
}

}  // namespace

// Each cursor is built on first use and named after its accessor. Being static, it keeps its
// address, which lets the shown cursor be a plain pointer.
#define APPKIT_NAMED_CURSOR(accessor)      \
  const Cursor& Cursor::accessor() {       \
    static const Cursor cursor(#accessor); \
    return cursor;                         \
  }

APPKIT_NAMED_CURSOR(arrowCursor)
APPKIT_NAMED_CURSOR(resizeLeftRightCursor)
APPKIT_NAMED_CURSOR(resizeUpDownCursor)
APPKIT_NAMED_CURSOR(crosshairCursor)
APPKIT_NAMED_CURSOR(openHandCursor)
APPKIT_NAMED_CURSOR(closedHandCursor)
APPKIT_NAMED_CURSOR(pointingHandCursor)

#undef APPKIT_NAMED_CURSOR

const Cursor& Cursor::currentCursor() { return *shown().load(std::memory_order_acquire); }

void Cursor::set() const { shown().store(this, std::memory_order_release); }

}  // namespace appkit
