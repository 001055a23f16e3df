/*
 * Lets the page script play the window server: it sets the screen, sends events and reads back
 * what the windows show. Each function takes its arguments from the Duktape stack, works on the
 * static state of appkit's Screen, Window and Application, and returns 1 when the value on top of
 * the stack is its result, 0 for undefined. Bad arguments end in a ScriptError before that state
 * is touched. The table at the end binds the functions to their global names.
 */
#include "WindowFunctions.h"

#include <cmath>
#include <cstring>
#include <map>
#include <string>

#include "AppKitBinding.h"
#include "Application.h"
#include "Screen.h"
#include "ScriptPage.h"
#include "ScriptValues.h"
#include "SnapshotValue.h"
#include "Window.h"

namespace lbhost {
namespace {

// A finite number in the range, else a script error naming what it is.
double numberIn(duk_context* ctx, duk_idx_t idx, double low, double high, const std::string& what) {
  // Anything but a number reads as NaN, so a missing argument or the text "5" is refused, not
  // converted. NaN needs the isfinite test, as it would pass both comparisons. The bounds
  // themselves are allowed.
  const double value = duk_get_number_default(ctx, idx, NAN);
  if (!std::isfinite(value) || value < low || value > high) throw ScriptError(what + " out of range");
  return value;
}

// setScreen(width, height): the main screen's size; setScreen() takes the screen away.
duk_ret_t setScreen(duk_context* ctx) {
  // Only the first argument decides, so null works like no argument. setScreen(800) throws
  // instead, because its height is undefined.
  if (duk_is_null_or_undefined(ctx, 0)) {
    appkit::Screen::setMainScreenFrame(std::nullopt);
    return 0;
  }
  // Both sizes are checked before the screen is set, so a bad height leaves the old size in place.
  const double width = numberIn(ctx, 0, 0, 65535, "setScreen: the width");
  const double height = numberIn(ctx, 1, 0, 65535, "setScreen: the height");
  appkit::Screen::setMainScreenFrame(appkit::makeRect(0, 0, width, height));
  return 0;
}

// windows(): [{frame: {x, y, width, height}, level, shown, key}] in the order of creation.
duk_ret_t windows(duk_context* ctx) {
  duk_push_array(ctx);
  duk_uarridx_t index = 0;
  for (const appkit::Window* window : appkit::Window::windows()) {
    duk_push_object(ctx);
    // The stack now holds the array, the window's entry and its frame. The four numbers go into
    // the frame, defineField() then hangs the frame on the entry, and the later fields land on the
    // entry itself.
    duk_push_object(ctx);
    const appkit::Rect frame = window->frame();
    pushNumberField(ctx, "x", frame.minX());
    pushNumberField(ctx, "y", frame.minY());
    pushNumberField(ctx, "width", frame.width());
    pushNumberField(ctx, "height", frame.height());
    defineField(ctx, "frame");
    pushNumberField(ctx, "level", window->level());
    pushBooleanField(ctx, "shown", window->isVisible());
    pushBooleanField(ctx, "key", window->isKeyWindow());
    defineIndex(ctx, index++);
  }
  return 1;
}

const std::map<std::string, appkit::EventType>& eventTypes() {
  static const std::map<std::string, appkit::EventType> types = {
      {"leftMouseDown", appkit::EventType::LeftMouseDown},
      {"leftMouseUp", appkit::EventType::LeftMouseUp},
      {"rightMouseDown", appkit::EventType::RightMouseDown},
      {"rightMouseUp", appkit::EventType::RightMouseUp},
      {"mouseMoved", appkit::EventType::MouseMoved},
      {"leftMouseDragged", appkit::EventType::LeftMouseDragged},
      {"rightMouseDragged", appkit::EventType::RightMouseDragged},
      {"keyDown", appkit::EventType::KeyDown},
      {"keyUp", appkit::EventType::KeyUp},
  };
  return types;
}

// Expects the event at index 0 and leaves the stack as it found it. Only undefined selects the
// fallback; null goes on to numberIn() and throws.
double fieldOf(duk_context* ctx, const char* name, double fallback, double low, double high) {
  duk_get_prop_string(ctx, 0, name);
  const double value =
      duk_is_undefined(ctx, -1) ? fallback : numberIn(ctx, -1, low, high, std::string("sendWindowEvent: ") + name);
  duk_pop(ctx);
  return value;
}

// sendWindowEvent({type, x, y, button, clicks, modifiers, keyCode}): through the monitors to the key window.
duk_ret_t sendWindowEvent(duk_context* ctx) {
  if (!duk_is_object(ctx, 0)) throw ScriptError("sendWindowEvent: the event must be an object");
  duk_get_prop_string(ctx, 0, "type");
  // A type that is not a string becomes an empty name, which the table does not hold, so it fails
  // in the lookup below.
  const std::string typeName = duk_is_string(ctx, -1) ? utf8At(ctx, -1) : "";
  duk_pop(ctx);
  const auto type = eventTypes().find(typeName);
  if (type == eventTypes().end()) throw ScriptError("sendWindowEvent: unknown event type " + typeName);
  appkit::Event event;
  event.type = type->second;
  // Found by exclusion: a type added to eventTypes() counts as a press or release, with one click
  // by default, unless it is listed here.
  const bool pressOrRelease = event.type != appkit::EventType::MouseMoved && event.type != appkit::EventType::KeyDown &&
                              event.type != appkit::EventType::KeyUp &&
                              event.type != appkit::EventType::LeftMouseDragged &&
                              event.type != appkit::EventType::RightMouseDragged;
  event.locationInWindow = {fieldOf(ctx, "x", 0, -1e9, 1e9), fieldOf(ctx, "y", 0, -1e9, 1e9)};
  // The casts drop fractions after the range check: 1.9 becomes button 1, while 31.5 is refused.
  event.buttonNumber = static_cast<int>(fieldOf(
      ctx, "button",
      event.type == appkit::EventType::RightMouseDown || event.type == appkit::EventType::RightMouseUp ? 1 : 0, 0, 31));
  event.clickCount = static_cast<int>(fieldOf(ctx, "clicks", pressOrRelease ? 1 : 0, 0, 100));
  // The upper bound is 2^32 - 1, which a double holds exactly.
  event.modifierFlags = static_cast<std::uint64_t>(fieldOf(ctx, "modifiers", 0, 0, 4294967295.0));
  event.keyCode = static_cast<std::uint16_t>(fieldOf(ctx, "keyCode", 0, 0, 65535));
  appkit::Application::sendEvent(event);
  return 0;
}

// The key window, else the frontmost shown one.
appkit::Window* frontWindow() {
  if (appkit::Window* key = appkit::Window::keyWindow()) return key;
  const auto all = appkit::Window::windows();
  // The list runs in order of creation, so walking it backwards finds the newest shown window
  // first.
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    if ((*it)->isVisible()) return *it;
  }
  return nullptr;
}

// snapshotWindow(path): what the frontmost window shows, as snapshot() of an instance.
duk_ret_t snapshotWindow(duk_context* ctx) {
  appkit::Window* window = frontWindow();
  // A window without a content layer has nothing to draw and gives the same error as no window.
  if (!window || !window->contentLayer()) throw ScriptError("snapshotWindow: no window is shown");
  pushSnapshot(ctx, appkit_binding::snapshot(*window->contentLayer()), utf8At(ctx, 0), "snapshotWindow");
  return 1;
}

duk_ret_t presentationOptions(duk_context* ctx) {
  duk_push_uint(ctx, appkit::Application::presentationOptions());
  return 1;
}

duk_ret_t monitorCount(duk_context* ctx) {
  duk_push_number(ctx, static_cast<double>(appkit::Application::monitorCount()));
  return 1;
}

// The number is the count of arguments the function reads from the stack. A name here must match
// the one in the usage text of main.cpp.
constexpr HostFunctionEntry windowFunctions[] = {
    {"setScreen", hostFunction<setScreen>, 2},
    {"windows", hostFunction<windows>, 0},
    {"sendWindowEvent", hostFunction<sendWindowEvent>, 1},
    {"snapshotWindow", hostFunction<snapshotWindow>, 1},
    {"presentationOptions", hostFunction<presentationOptions>, 0},
    {"monitorCount", hostFunction<monitorCount>, 0},
};

}  // namespace

void installWindowFunctions(ScriptPage& page) { defineGlobalFunctions(page.context(), windowFunctions); }

}  // namespace lbhost
