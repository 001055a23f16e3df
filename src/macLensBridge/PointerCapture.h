#pragma once

#include <vector>

#include "Geometry.h"
#include "Layer.h"
#include "Object.h"

class PlayView;

// The pointer taken by a press, as desktop toolkits take it, for each button on its own: the view a
// button pressed gets the drags that carry that button and its release, wherever the pointer is, at
// the nearest point of its cell, until that release. No button's capture takes another button's
// press, drag or release, which go by their own capture or else to the view under the pointer; so a
// release lost for one button holds no other button's gestures. A press outside every view takes
// nothing. A press of a button whose release was lost first ends the open gesture, as a release
// at its last point would, then takes the pointer where it is pressed.
// A layout that moves, resizes or hides a held view's cell ends that gesture there, as a release of
// its last point clamped to the new cell would; that button's later drags and release then reach
// no view. A layout made while an event is being handed to a view (by the page's callback of that
// event) ends them once the view has taken the event.
// A full screen that closes ends every gesture open there (Closing): each view hears a release of
// its button at the place of its cell where the gesture last was, once the close is done; so the
// next full screen starts with no hold.
//
// Each owner gives its capture every event it hands a view, a Dispatch around the handing, its
// layout changes and its close:
// - the plug-in area (CLensBridge): every mouse event through route, keepCell after a custom
//   window's drag, layoutChanged after each layout;
// - the instance's full screen (PluginDelegate): where it routes the left button, those events
//   through route; where it hands only presses to the view it picks, each press through handed; in
//   both, layoutChanged after a view is maximised or shown normal there (its custom layout has no
//   other layout change), and a Closing over the leave;
// - a view's own full screen (PlayView): each event its monitor hands it through handed, and a
//   Closing over the exit.
// Main thread only.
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
  // For an owner that picks the view itself: the event of `button` at `point` it hands `view`. A
  // press holds that view for the button (another view's hold of it stays, no gesture ends), a drag
  // moves its last point, a release ends the hold.
  void handed(PlayView& view, Step step, int button, const appkit::Layer& area, appkit::Point point);
  // The point of an event in the target's cell layer, for the view holding the pointer the nearest
  // point of its cell.
  static appkit::Point pointInCell(const Target& target, const appkit::Layer& area, appkit::Point point);
  // After the layout of the views changed.
  void layoutChanged(const std::vector<appkit::Ref<PlayView>>& views, const appkit::Layer& area);
  // The held views' cells as they now stand become the ones their gestures keep (a drag moved one).
  void keepCell(const std::vector<appkit::Ref<PlayView>>& views);
  // Forgets every hold, ending no gesture (a new full screen, or the views go).
  void clear() { m_holds.clear(); }

  // While it lives, a full screen closes: made before the views leave the area, it forgets every
  // hold; when it ends (or, within a Dispatch, when that ends) each view whose gesture was open
  // hears its release.
  class Closing {
   public:
    Closing(PointerCapture& capture, const std::vector<appkit::Ref<PlayView>>& views, const appkit::Layer& area);
    ~Closing();
    Closing(const Closing&) = delete;
    Closing& operator=(const Closing&) = delete;

   private:
    PointerCapture& m_capture;
  };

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
  // One button's capture.
  struct Hold {
    // The view's cell as it now stands becomes the one the gesture keeps.
    void keep(const PlayView& view);
    void remember(const appkit::Layer& area, appkit::Point point);
    // The last point, in the area's coordinates as the area now stands.
    appkit::Point last(const appkit::Layer& area) const;
    bool cellMoved(const PlayView& view) const;

    int button = 0;
    // The window index of the held view, and whether a layout ended its gesture.
    int window = 0;
    bool ended = false;
    // The cell layer the gesture began in, its frame and whether it was hidden.
    const appkit::Layer* cell = nullptr;
    appkit::Rect cellFrame{};
    bool cellHidden = false;
    // The last point from the area's top left, where the browser measures it, so that a resize
    // keeps the pointer where it is.
    appkit::Point lastFromTop{};
  };

  // The release that ends a gesture a close forgot: the view, the button, and where in the cell the
  // gesture last was, as fractions of the cell's width and height.
  struct ClosedGesture {
    appkit::Ref<PlayView> view;
    int button = 0;
    appkit::Point place{};
  };

  Target press(const std::vector<appkit::Ref<PlayView>>& views, const appkit::Layer& area, int button,
               appkit::Point point);
  Hold* holdOf(int button);
  Hold* holdOf(int button, int window);
  void forget(int button);
  void forget(int button, int window);
  void take(PlayView& view, int button, const appkit::Layer& area, appkit::Point point);
  static PlayView* heldView(const std::vector<appkit::Ref<PlayView>>& views, const Hold& hold);
  Hold* movedHold(const std::vector<appkit::Ref<PlayView>>& views);
  void endMovedGestures(const std::vector<appkit::Ref<PlayView>>& views, const appkit::Layer& area);
  static void endGesture(const std::vector<appkit::Ref<PlayView>>& views, const appkit::Layer& area, Hold hold);
  void close(const std::vector<appkit::Ref<PlayView>>& views, const appkit::Layer& area);
  void endClosedGestures();

  std::vector<Hold> m_holds;
  std::vector<ClosedGesture> m_closed;
  int m_dispatching = 0;
  bool m_layoutChangedInDispatch = false;
};
