// Window: a window of the window server (AppKit's NSWindow), as far as the
// plug-in uses one: a frame in screen coordinates (origin bottom left), a
// content layer that fills it, a level, whether it is shown, and which
// window is the key window, to which the application hands the events that
// its monitors let through.
//
// Every window that exists is listed, in the order of creation, so that the
// host can show what is on the screen. Main thread only.
#pragma once

#include <vector>

#include "AppKitExport.h"
#include "Event.h"
#include "Geometry.h"
#include "Layer.h"
#include "Object.h"

namespace appkit {

// Core Graphics' window levels by key; only the keys below are known, any other gives the normal level.
enum WindowLevelKey : int {
  kNormalWindowLevelKey = 4,
  kMainMenuWindowLevelKey = 8,
};
APPKIT_API int windowLevelForKey(int key);

class APPKIT_API Window : public Object {
 public:
  // A hidden window with the frame as its content rectangle and no content layer.
  explicit Window(const Rect& contentRect);

  Rect frame() const noexcept { return m_frame; }
  // The content layer follows the frame's size.
  void setFrame(const Rect& frame);
  Layer* contentLayer() const noexcept { return m_contentLayer.get(); }
  void setContentLayer(Layer* layer);
  int level() const noexcept { return m_level; }
  void setLevel(int level) noexcept { m_level = level; }
  bool isOpaque() const noexcept { return m_opaque; }
  void setOpaque(bool opaque) noexcept { m_opaque = opaque; }
  bool hidesOnDeactivate() const noexcept { return m_hidesOnDeactivate; }
  void setHidesOnDeactivate(bool hides) noexcept { m_hidesOnDeactivate = hides; }

  bool isVisible() const noexcept { return m_visible; }
  // Shows the window in front of the others and makes it the key window when it can become one.
  void makeKeyAndOrderFront();
  // Hides it; the key window gives up being key.
  void orderOut();
  bool isKeyWindow() const noexcept { return keyWindow() == this; }
  virtual bool canBecomeKeyWindow() const { return false; }

  // The events that reach the window; mouseDown has no effect of its own.
  void sendEvent(const Event& event);
  virtual void mouseDown(const Event& event);

  // The shown window that is key; null when none.
  static Window* keyWindow();
  // Every window, in the order of creation (not retained).
  static std::vector<Window*> windows();

 protected:
  ~Window() override;

 private:
  Rect m_frame;
  Ref<Layer> m_contentLayer;
  int m_level = 0;
  bool m_opaque = false;
  bool m_hidesOnDeactivate = false;
  bool m_visible = false;
};

}  // namespace appkit
