// The grid layout of the instance's windows and the selection of one window.

#include <algorithm>

#include "DrawCoordinates.h"
#include "LensBridge.h"
#include "PageCall.h"
#include "PlayView.h"

namespace {

constexpr int kMaxGridSide = 8;

// One axis of the grid: equal cells of at least one point, the remainder split between both sides
// (a grid wider than the area overflows on both sides).
struct GridAxis {
  int cell;
  int offset;
};

GridAxis LayOutAxis(double length, int n) {
  const int cell = std::max(1, DrawCoordinates::TruncateToInt(length / n));
  return {cell, DrawCoordinates::TruncateToInt((length - static_cast<double>(n) * cell) * 0.5)};
}

// Where cell `position` of the axis starts, worked out without int overflow for huge areas.
int CellStart(const GridAxis& axis, int position) {
  return DrawCoordinates::TruncateToInt(static_cast<double>(position) * axis.cell + axis.offset);
}

}  // namespace

void CLensBridge::ArrangeWindow(int n) {
  if (n < 1 || n > kMaxGridSide) {
    return;
  }
  if constexpr (EditionConfig::kLayoutSelectsFirstWindow) {
    m_iWndModeType = 0;
  }
  m_iWindowNumType = static_cast<unsigned>(n);
  const appkit::Rect area = m_pPluginLayer ? m_pPluginLayer->frame() : appkit::Rect{};
  const GridAxis columns = LayOutAxis(area.width(), n);
  const GridAxis rows = LayOutAxis(area.height(), n);
  for (unsigned index = 0; index < m_pPlayViewArray.size(); ++index) {
    PlayView& view = *m_pPlayViewArray[index];
    const int row = static_cast<int>(index) / n;
    const int column = static_cast<int>(index) % n;
    if (row >= n) {
      view.setHidden(true);
      continue;
    }
    // Row 0 is the top row; the root layer's y grows upwards.
    view.Move(CellStart(columns, column), CellStart(rows, n - 1 - row), columns.cell, rows.cell, true);
    view.setHidden(false);
  }
  if constexpr (EditionConfig::kLayoutSelectsFirstWindow) {
    WindowSelected(0);
  }
}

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
