#include "PointerCapture.h"

#include <algorithm>

#include "PlayView.h"
#include "ViewHitTest.h"

namespace {

constexpr int kSingleClick = 1;

appkit::Point InsideBounds(appkit::Point point, const appkit::Rect& bounds) {
  return {std::clamp(point.x, bounds.minX(), bounds.maxX()), std::clamp(point.y, bounds.minY(), bounds.maxY())};
}

}  // namespace

PointerCapture::Target PointerCapture::route(const std::vector<appkit::Ref<PlayView>>& views, const appkit::Layer& area,
                                             Step step, int button, appkit::Point point) {
  if (step == Step::Press) {
    return press(views, area, button, point);
  }
  Hold* hold = step == Step::Other ? nullptr : holdOf(button);
  if (hold == nullptr) {
    return {ViewUnderPoint(views, point), false};
  }
  PlayView* view = hold->ended ? nullptr : heldView(views, *hold);
  if (step == Step::Release) {
    forget(button);
  } else if (view != nullptr) {
    hold->remember(area, point);
  }
  return {view, view != nullptr};
}

appkit::Point PointerCapture::pointInCell(const Target& target, const appkit::Layer& area, appkit::Point point) {
  const appkit::Point inCell = area.convertPoint(point, target.view->layer());
  return target.held ? InsideBounds(inCell, target.view->layer()->bounds()) : inCell;
}

void PointerCapture::layoutChanged(const std::vector<appkit::Ref<PlayView>>& views, const appkit::Layer& area) {
  if (m_dispatching > 0) {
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
    const Hold lost = *open;
    forget(button);
    if (!lost.ended) {
      endGesture(views, area, lost);
    }
  }
  PlayView* view = ViewUnderPoint(views, point);
  if (view != nullptr) {
    take(*view, button, area, point);
  }
  return {view, false};
}

PointerCapture::Hold* PointerCapture::holdOf(int button) {
  const auto found =
      std::find_if(m_holds.begin(), m_holds.end(), [button](const Hold& hold) { return hold.button == button; });
  return found != m_holds.end() ? &*found : nullptr;
}

void PointerCapture::forget(int button) {
  std::erase_if(m_holds, [button](const Hold& hold) { return hold.button == button; });
}

void PointerCapture::take(PlayView& view, int button, const appkit::Layer& area, appkit::Point point) {
  // The page's callback of an ended gesture may have pressed this button again.
  forget(button);
  Hold& hold = m_holds.emplace_back();
  hold.button = button;
  hold.window = view.index();
  hold.keep(view);
  hold.remember(area, point);
}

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

void PointerCapture::Hold::remember(const appkit::Layer& area, appkit::Point point) {
  lastFromTop = {point.x, area.frame().height() - point.y};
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
  while (Hold* moved = movedHold(views)) {
    // Ended before the view hears of it: the page's callback of the release may lay out again.
    moved->ended = true;
    endGesture(views, area, *moved);
  }
}

void PointerCapture::endGesture(const std::vector<appkit::Ref<PlayView>>& views, const appkit::Layer& area, Hold hold) {
  PlayView* found = heldView(views, hold);
  if (found == nullptr) {
    return;
  }
  const appkit::Ref<PlayView> view(found);
  const appkit::Point last{hold.lastFromTop.x, area.frame().height() - hold.lastFromTop.y};
  view->mouseUp(hold.button, kSingleClick, pointInCell({view.get(), true}, area, last));
}

PointerCapture::Dispatch::Dispatch(PointerCapture& capture, const std::vector<appkit::Ref<PlayView>>& views,
                                   const appkit::Layer& area)
    : m_capture(capture), m_views(views), m_area(area) {
  ++m_capture.m_dispatching;
}

PointerCapture::Dispatch::~Dispatch() {
  if (--m_capture.m_dispatching == 0 && m_capture.m_layoutChangedInDispatch) {
    m_capture.m_layoutChangedInDispatch = false;
    m_capture.endMovedGestures(m_views, m_area);
  }
}
