// The grid layout of the instance's windows and the selection of one window.

#include "LensBridge.h"
#include "PageCall.h"
#include "PlayView.h"
#include "WindowArrangement.h"

namespace {

constexpr int kMaxGridSide = 8;

}  // namespace

// `n` is the side of the grid, not the number of windows: 2 shows views 0 to 3 and hides the rest.
// A side outside 1 to 8 leaves the present layout as it is.
void CLensBridge::ArrangeWindow(int n) {
  if (n < 1 || n > kMaxGridSide) {
    return;
  }
  if constexpr (EditionConfig::kLayoutSelectsFirstWindow) {
    m_iWndModeType = 0;
  }
  m_iWindowNumType = static_cast<unsigned>(n);
  // Without a plug-in layer the area is empty, and the cells are computed from a zero size.
  const appkit::Rect area = m_pPluginLayer ? m_pPluginLayer->frame() : appkit::Rect{};
  const unsigned shown = static_cast<unsigned>(n * n);
  for (unsigned index = 0; index < m_pPlayViewArray.size(); ++index) {
    PlayView& view = *m_pPlayViewArray[index];
    // Grid cells stand at z 0, whatever a custom layout gave them.
    view.pageLayer()->setZPosition(0);
    if (index >= shown) {
      view.setPageHidden(true);
      continue;
    }
    const WindowFrame frame =
        WindowArrangement::SquareGridFrame(area.width(), area.height(), n, static_cast<int>(index));
    view.setPageFrame(appkit::makeRect(frame.x, frame.y, frame.width, frame.height));
    view.setPageHidden(false);
  }
  PointerLayoutChanged();
  if constexpr (EditionConfig::kLayoutSelectsFirstWindow) {
    WindowSelected(0);
  }
}

// An index without a view keeps the old selection. Otherwise all views are deselected first, so
// just one ends up selected, and the page is told even when the same window is chosen again.
void CLensBridge::WindowSelected(unsigned index) {
  PlayView* selected = GetPlayView(index);
  if (selected == nullptr) {
    return;
  }
  for (const appkit::Ref<PlayView>& view : m_pPlayViewArray) {
    view->setSelected(false);
  }
  selected->setSelected(true);
  m_iSelectedWndIndex = static_cast<int>(index);
  DeliverJSEvent(PageCall::WithText("GetSelectWndInfo", selected->getPlayViewInfo()).c_str());
}
