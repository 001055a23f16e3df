/*
 * Keeps a process-wide list of window pointers, which it does not own, and one key-window pointer.
 * A window enters the list when constructed, moves to its end when ordered front, and leaves both
 * places when destroyed.
 */
#include "Window.h"

#include <algorithm>

namespace appkit {
namespace {

// Core Graphics' levels of the normal and the main-menu windows.
constexpr int kNormalWindowLevel = 0;
constexpr int kMainMenuWindowLevel = 24;

// Never destroyed: windows may go at process exit, after the library's own statics.
std::vector<Window*>& allWindows() {
  static auto* list = new std::vector<Window*>;
  return *list;
}

Window*& currentKeyWindow() {
  static Window* key = nullptr;
  return key;
}

}  // namespace

int windowLevelForKey(int key) { return key == kMainMenuWindowLevelKey ? kMainMenuWindowLevel : kNormalWindowLevel; }

Window::Window(const Rect& contentRect) : m_frame(contentRect) { allWindows().push_back(this); }

Window::~Window() {
  auto& list = allWindows();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  if (currentKeyWindow() == this) {
    currentKeyWindow() = nullptr;
  }
}

void Window::setFrame(const Rect& frame) {
  m_frame = frame;
  if (m_contentLayer) {
    // The layer's origin stays at zero: a frame at (100, 200) sized 300 by 50 gives the layer (0,
    // 0) and 300 by 50.
    m_contentLayer->setFrame(Rect{{0, 0}, frame.size});
  }
}

void Window::setContentLayer(Layer* layer) {
  m_contentLayer = Ref<Layer>(layer);
  if (m_contentLayer) {
    m_contentLayer->setFrame(Rect{{0, 0}, m_frame.size});
  }
}

void Window::makeKeyAndOrderFront() {
  m_visible = true;
  // In front: last in the list.
  auto& list = allWindows();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  list.push_back(this);
  // A window that cannot become key still comes to the front, and the previous key window stays
  // key.
  if (canBecomeKeyWindow()) {
    currentKeyWindow() = this;
  }
}

void Window::orderOut() {
  m_visible = false;
  // No other window is made key in its place.
  if (currentKeyWindow() == this) {
    currentKeyWindow() = nullptr;
  }
}

void Window::sendEvent(const Event& event) {
  if (event.type == EventType::LeftMouseDown) {
    mouseDown(event);
  }
}

void Window::mouseDown(const Event& /*event*/) {}

Window* Window::keyWindow() { return currentKeyWindow(); }

// A copy, so the caller's loop survives windows coming and going, though a destroyed window's
// pointer stays in it.
std::vector<Window*> Window::windows() { return allWindows(); }

}  // namespace appkit
