#include "ViewHitTest.h"

#include "PlayView.h"

namespace {

// The z position of a custom window without a z index of its own.
constexpr double kDefaultWindowZ = 100.0;
// Grid cells stay at 0; only custom windows above this stand in front of others.
constexpr double kRaisedWindowZ = 1.0;

}  // namespace

PlayView* ViewUnderPoint(const std::vector<appkit::Ref<PlayView>>& views, appkit::Point point) {
  PlayView* first = nullptr;
  PlayView* raised = nullptr;
  for (const appkit::Ref<PlayView>& view : views) {
    // A hidden cell keeps a stale frame and z position: it takes no event.
    if (view->hidden() || !view->pointInViewFrame(point)) {
      continue;
    }
    const double z = view->layer()->zPosition();
    if (z == kDefaultWindowZ) {
      return view.get();
    }
    if (first == nullptr) {
      first = view.get();
    }
    if (z > kRaisedWindowZ && (raised == nullptr || z >= raised->layer()->zPosition())) {
      raised = view.get();
    }
  }
  return raised != nullptr ? raised : first;
}
