#pragma once

#include <vector>

#include "Geometry.h"
#include "Layer.h"
#include "Object.h"

class PlayView;

// The pointer taken by a press, as desktop toolkits take it: the view pressed gets every drag and
// the release of the button that pressed, wherever the pointer is, at the nearest point of its
// cell. The capture belongs to that button until it is released: presses and releases of other
// buttons meanwhile go to the view under the pointer and leave the capture as it is.
// A layout that moves, resizes or hides the held view's cell ends the gesture there, as a release
// of its last point clamped to the new cell would; the button's later drags and release then reach
// no view. A layout made while an event is being handed to a view (by the page's callback of that
// event) ends it once the view has taken the event. Main thread only.
class PointerCapture {
 public:
  enum class Step { Press, Release, Drag, Other };

  // The view an event goes to (none: the event is dropped), and whether it holds the pointer.
  struct Target {
    PlayView* view = nullptr;
    bool held = false;
  };

  // The target of an event of `button` at `point`, in the coordinates of `area`, the layer the
  // views' cells stand in; the views are those that take events there.
  Target route(const std::vector<appkit::Ref<PlayView>>& views, const appkit::Layer& area, Step step, int button,
               appkit::Point point);
  // The point of an event in the target's cell layer, for the view holding the pointer the nearest
  // point of its cell.
  static appkit::Point pointInCell(const Target& target, const appkit::Layer& area, appkit::Point point);
  // After the layout of the views changed.
  void layoutChanged(const std::vector<appkit::Ref<PlayView>>& views, const appkit::Layer& area);
  // The held view's cell as it now stands becomes the one its gesture keeps (a drag moved it).
  void keepCell(const std::vector<appkit::Ref<PlayView>>& views);
  // Forgets the capture (the views go).
  void clear() { m_window = kNone; }

  // While it lives, an event is being handed to a view: layout changes wait until it ends.
  class Dispatch {
   public:
    Dispatch(PointerCapture& capture, const std::vector<appkit::Ref<PlayView>>& views, const appkit::Layer& area);
    ~Dispatch();
    Dispatch(const Dispatch&) = delete;
    Dispatch& operator=(const Dispatch&) = delete;

   private:
    PointerCapture& m_capture;
    const std::vector<appkit::Ref<PlayView>>& m_views;
    const appkit::Layer& m_area;
  };

 private:
  static constexpr int kNone = -1;

  PlayView* heldView(const std::vector<appkit::Ref<PlayView>>& views) const;
  void take(PlayView& view, int button);
  void remember(const appkit::Layer& area, appkit::Point point);
  bool cellMoved(const PlayView& view) const;
  void endGesture(const std::vector<appkit::Ref<PlayView>>& views, const appkit::Layer& area);

  // The window index of the held view (kNone: no capture), the button that took it, and whether
  // a layout ended its gesture.
  int m_window = kNone;
  int m_button = 0;
  bool m_ended = false;
  // The cell layer the gesture began in, its frame and whether it was hidden.
  const appkit::Layer* m_cell = nullptr;
  appkit::Rect m_cellFrame{};
  bool m_cellHidden = false;
  // The last point from the area's top left, where the browser measures it, so that a resize
  // keeps the pointer where it is.
  appkit::Point m_lastFromTop{};
  int m_dispatching = 0;
  bool m_layoutChangedInDispatch = false;
};
