/*
 * Decides which view gets a pointer event, and makes up the release for gestures that a layout, a
 * close or a repeated press cuts short. Events enter through route, which picks the view, or
 * through handed, which records a choice already made; both keep m_holds, with at most one entry
 * for a button and window pair. A layout change compares the saved cells with the current ones.
 * While a Dispatch lives, that check and the releases queued in m_closed wait for the outermost
 * one to end, so an owner builds it before calling the view.
 */
#include "PointerCapture.h"

#include <algorithm>
#include <utility>

#include "PlayView.h"
#include "ViewHitTest.h"

namespace {

constexpr int kSingleClick = 1;

appkit::Point InsideBounds(appkit::Point point, const appkit::Rect& bounds) {
  // With bounds from 0 to 100, an x of 130 becomes 100 and a y of -5 becomes 0; the far edges
  // themselves are allowed.
  return {std::clamp(point.x, bounds.minX(), bounds.maxX()), std::clamp(point.y, bounds.minY(), bounds.maxY())};
}

// How far along a side of that length an offset lies, 0 for an empty side.
appkit::Float Fraction(appkit::Float offset, appkit::Float length) { return length > 0 ? offset / length : 0; }

}  // namespace

PointerCapture::Target PointerCapture::route(const std::vector<appkit::Ref<PlayView>>& views, const appkit::Layer& area,
                                             Step step, int button, appkit::Point point) {
  if (step == Step::Press) {
    return press(views, area, button, point);
  }
  Hold* hold = step == Step::Other ? nullptr : holdOf(button);
  // A move, or a drag or release whose button has no hold, goes to the view under the point, and
  // its point is not clamped.
  if (hold == nullptr) {
    return {ViewUnderPoint(views, point), false};
  }
  // An ended hold stays listed until the button's release or next press. Were it erased at once,
  // the remaining drags would fall through to whichever view lies under the pointer.
  PlayView* view = hold->ended ? nullptr : heldView(views, *hold);
  // The view is looked up before this, because forget erases the entry that hold points to.
  if (step == Step::Release) {
    forget(button);
  } else if (view != nullptr) {
    hold->remember(area, point);
  }
  return {view, view != nullptr};
}

void PointerCapture::handed(PlayView& view, Step step, int button, const appkit::Layer& area, appkit::Point point) {
  switch (step) {
    case Step::Press:
      forget(button, view.index());
      take(view, button, area, point);
      break;
    case Step::Drag:
      if (Hold* hold = holdOf(button, view.index()); hold != nullptr && !hold->ended) {
        hold->remember(area, point);
      }
      break;
    case Step::Release:
      forget(button, view.index());
      break;
    case Step::Other:
      break;
  }
}

appkit::Point PointerCapture::pointInCell(const Target& target, const appkit::Layer& area, appkit::Point point) {
  const appkit::Point inCell = area.convertPoint(point, target.view->layer());
  return target.held ? InsideBounds(inCell, target.view->layer()->bounds()) : inCell;
}

void PointerCapture::layoutChanged(const std::vector<appkit::Ref<PlayView>>& views, const appkit::Layer& area) {
  if (m_dispatching > 0) {
    // Only a flag, so several layouts within one dispatch lead to a single check against the final
    // cells.
    m_layoutChangedInDispatch = true;
    return;
  }
  endMovedGestures(views, area);
}

void PointerCapture::keepCell(const std::vector<appkit::Ref<PlayView>>& views) {
  for (Hold& hold : m_holds) {
    if (const PlayView* view = hold.ended ? nullptr : heldView(views, hold)) {
      hold.keep(*view);
    }
  }
}

PointerCapture::Target PointerCapture::press(const std::vector<appkit::Ref<PlayView>>& views, const appkit::Layer& area,
                                             int button, appkit::Point point) {
  if (const Hold* open = holdOf(button)) {
    // A copy, since forget destroys the entry. The hold goes before the view is told, so that the
    // page's callback finds none left from the lost press.
    const Hold lost = *open;
    forget(button);
    if (!lost.ended) {
      endGesture(views, area, lost);
    }
  }
  // Looked up after the old gesture has ended, as its callback may have changed the layout.
  PlayView* view = ViewUnderPoint(views, point);
  if (view != nullptr) {
    // The page's callback of an ended gesture may have pressed this button again.
    forget(button);
    take(*view, button, area, point);
  }
  return {view, false};
}

// Gives the first match, though handed can leave holds of one button on several windows. The
// pointer is good only until m_holds next grows or shrinks.
PointerCapture::Hold* PointerCapture::holdOf(int button) {
  const auto found =
      std::find_if(m_holds.begin(), m_holds.end(), [button](const Hold& hold) { return hold.button == button; });
  return found != m_holds.end() ? &*found : nullptr;
}

PointerCapture::Hold* PointerCapture::holdOf(int button, int window) {
  const auto found = std::find_if(m_holds.begin(), m_holds.end(), [button, window](const Hold& hold) {
    return hold.button == button && hold.window == window;
  });
  return found != m_holds.end() ? &*found : nullptr;
}

void PointerCapture::forget(int button) {
  std::erase_if(m_holds, [button](const Hold& hold) { return hold.button == button; });
}

void PointerCapture::forget(int button, int window) {
  std::erase_if(m_holds, [button, window](const Hold& hold) { return hold.button == button && hold.window == window; });
}

void PointerCapture::take(PlayView& view, int button, const appkit::Layer& area, appkit::Point point) {
  Hold& hold = m_holds.emplace_back();
  hold.button = button;
  hold.window = view.index();
  hold.keep(view);
  hold.remember(area, point);
}

// Matches by window index, not by address; null when the given list has no such view, and the
// callers then skip the gesture.
PlayView* PointerCapture::heldView(const std::vector<appkit::Ref<PlayView>>& views, const Hold& hold) {
  const auto found = std::find_if(views.begin(), views.end(),
                                  [&hold](const appkit::Ref<PlayView>& view) { return view->index() == hold.window; });
  return found != views.end() ? found->get() : nullptr;
}

void PointerCapture::Hold::keep(const PlayView& view) {
  cell = view.layer();
  cellFrame = cell->frame();
  cellHidden = view.hidden();
}

// In an area 600 high, a y of 500 is kept as 100 from the top; once the area is 800 high, last
// gives 700.
void PointerCapture::Hold::remember(const appkit::Layer& area, appkit::Point point) {
  lastFromTop = {point.x, area.frame().height() - point.y};
}

appkit::Point PointerCapture::Hold::last(const appkit::Layer& area) const {
  return {lastFromTop.x, area.frame().height() - lastFromTop.y};
}

bool PointerCapture::Hold::cellMoved(const PlayView& view) const {
  return view.layer() != cell || view.layer()->frame() != cellFrame || view.hidden() != cellHidden;
}

PointerCapture::Hold* PointerCapture::movedHold(const std::vector<appkit::Ref<PlayView>>& views) {
  for (Hold& hold : m_holds) {
    const PlayView* view = hold.ended ? nullptr : heldView(views, hold);
    if (view != nullptr && hold.cellMoved(*view)) {
      return &hold;
    }
  }
  return nullptr;
}

void PointerCapture::endMovedGestures(const std::vector<appkit::Ref<PlayView>>& views, const appkit::Layer& area) {
  // Searches from the start each round, because the callback may add or erase holds and so
  // invalidate pointers and iterators. Marking the hold ended is what keeps it from being found
  // again.
  while (Hold* moved = movedHold(views)) {
    // Ended before the view hears of it: the page's callback of the release may lay out again.
    moved->ended = true;
    endGesture(views, area, *moved);
  }
}

// The hold is taken by value, and the view kept by a reference of its own, because mouseUp can
// reach code that changes m_holds or drops the view.
void PointerCapture::endGesture(const std::vector<appkit::Ref<PlayView>>& views, const appkit::Layer& area, Hold hold) {
  PlayView* found = heldView(views, hold);
  if (found == nullptr) {
    return;
  }
  const appkit::Ref<PlayView> view(found);
  view->mouseUp(hold.button, kSingleClick, pointInCell({view.get(), true}, area, hold.last(area)));
}

void PointerCapture::close(const std::vector<appkit::Ref<PlayView>>& views, const appkit::Layer& area) {
  // Calls no mouseUp, so m_holds cannot change under this loop; gestures already ended by a layout
  // had their release and are left out.
  for (const Hold& hold : m_holds) {
    PlayView* view = hold.ended ? nullptr : heldView(views, hold);
    if (view == nullptr) {
      continue;
    }
    const appkit::Rect bounds = view->layer()->bounds();
    const appkit::Point inCell = pointInCell({view, true}, area, hold.last(area));
    m_closed.push_back(
        {appkit::Ref<PlayView>(view),
         hold.button,
         {Fraction(inCell.x - bounds.minX(), bounds.width()), Fraction(inCell.y - bounds.minY(), bounds.height())}});
  }
  m_holds.clear();
}

void PointerCapture::endClosedGestures() {
  // A release's page callback may close another full screen, whose gestures it ends itself.
  const std::vector<ClosedGesture> closed = std::exchange(m_closed, {});
  for (const ClosedGesture& gesture : closed) {
    // The view's cell as it now stands: the one it went back to.
    const appkit::Rect bounds = gesture.view->layer()->bounds();
    // A gesture last at x 100 in a cell 400 wide was stored as 0.25, so in a cell now 200 wide its
    // release lands at 50 from the left edge.
    gesture.view->mouseUp(
        gesture.button, kSingleClick,
        {bounds.minX() + gesture.place.x * bounds.width(), bounds.minY() + gesture.place.y * bounds.height()});
  }
}

PointerCapture::Closing::Closing(PointerCapture& capture, const std::vector<appkit::Ref<PlayView>>& views,
                                 const appkit::Layer& area)
    : m_capture(capture) {
  m_capture.close(views, area);
}

PointerCapture::Closing::~Closing() {
  if (m_capture.m_dispatching == 0) {
    m_capture.endClosedGestures();
  }
}

// The views and area are kept by reference, so both must outlive this object, and its end sees the
// list as it then stands, even if a close emptied it meanwhile.
PointerCapture::Dispatch::Dispatch(PointerCapture& capture, const std::vector<appkit::Ref<PlayView>>& views,
                                   const appkit::Layer& area)
    : m_capture(capture), m_views(views), m_area(area) {
  ++m_capture.m_dispatching;
}

PointerCapture::Dispatch::~Dispatch() {
  if (--m_capture.m_dispatching > 0) {
    return;
  }
  if (m_capture.m_layoutChangedInDispatch) {
    // Cleared before the releases go out. The count is zero by now, so a layout made by their
    // callbacks is checked at once unless a new Dispatch is open.
    m_capture.m_layoutChangedInDispatch = false;
    m_capture.endMovedGestures(m_views, m_area);
  }
  // Comes last and also covers a close made during the event: that close had emptied m_holds, so
  // the check above did not release the same gestures a second time.
  m_capture.endClosedGestures();
}
