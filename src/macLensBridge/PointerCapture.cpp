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
  const bool captured = m_window != kNone;
  const bool ownButton = captured && button == m_button;
  // A press of the holding button again: its release was lost, and the press starts anew.
  const bool held = captured && (step == Step::Drag || (step == Step::Release && ownButton));
  if (!held) {
    PlayView* view = ViewUnderPoint(views, point);
    if (step == Step::Press && (!captured || ownButton)) {
      clear();
      if (view != nullptr) {
        take(*view, button);
        remember(area, point);
      }
    }
    return {view, false};
  }
  PlayView* view = m_ended ? nullptr : heldView(views);
  if (step == Step::Release) {
    clear();
  }
  if (view == nullptr) {
    return {};
  }
  remember(area, point);
  return {view, true};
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
  endGesture(views, area);
}

void PointerCapture::keepCell(const std::vector<appkit::Ref<PlayView>>& views) {
  if (PlayView* view = m_ended ? nullptr : heldView(views)) {
    take(*view, m_button);
  }
}

PlayView* PointerCapture::heldView(const std::vector<appkit::Ref<PlayView>>& views) const {
  const auto found = std::find_if(views.begin(), views.end(),
                                  [this](const appkit::Ref<PlayView>& view) { return view->index() == m_window; });
  return found != views.end() ? found->get() : nullptr;
}

void PointerCapture::take(PlayView& view, int button) {
  m_window = view.index();
  m_button = button;
  m_ended = false;
  m_cell = view.layer();
  m_cellFrame = m_cell->frame();
  m_cellHidden = view.hidden();
}

void PointerCapture::remember(const appkit::Layer& area, appkit::Point point) {
  m_lastFromTop = {point.x, area.frame().height() - point.y};
}

bool PointerCapture::cellMoved(const PlayView& view) const {
  return view.layer() != m_cell || view.layer()->frame() != m_cellFrame || view.hidden() != m_cellHidden;
}

void PointerCapture::endGesture(const std::vector<appkit::Ref<PlayView>>& views, const appkit::Layer& area) {
  PlayView* found = m_ended ? nullptr : heldView(views);
  if (found == nullptr || !cellMoved(*found)) {
    return;
  }
  // Ended before the view hears of it: the page's callback of the release may lay out again.
  m_ended = true;
  const appkit::Ref<PlayView> view(found);
  const appkit::Point last{m_lastFromTop.x, area.frame().height() - m_lastFromTop.y};
  view->mouseUp(m_button, kSingleClick, pointInCell({view.get(), true}, area, last));
}

PointerCapture::Dispatch::Dispatch(PointerCapture& capture, const std::vector<appkit::Ref<PlayView>>& views,
                                   const appkit::Layer& area)
    : m_capture(capture), m_views(views), m_area(area) {
  ++m_capture.m_dispatching;
}

PointerCapture::Dispatch::~Dispatch() {
  if (--m_capture.m_dispatching == 0 && m_capture.m_layoutChangedInDispatch) {
    m_capture.m_layoutChangedInDispatch = false;
    m_capture.endGesture(m_views, m_area);
  }
}
