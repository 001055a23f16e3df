// The custom layout: the page places each window by fractions of the plug-in area, and the user
// drags the movable ones; the instance's full screen takes the page's list.

#include <algorithm>

#include "DrawCoordinates.h"
#include "FullScreenWindow.h"
#include "InstanceLimits.h"
#include "LensBridge.h"
#include "PluginError.h"
#include "PlayView.h"
#include "WindowArrangementCustom.h"

namespace {

// The click count of 1 leaves out the second press of a double click, which arrives with a count
// of 2, so a double click does not start a second drag.
bool IsSingleLeftPress(const NPCocoaEvent& event) {
  return event.type == NPCocoaEventMouseDown && event.data.mouse.buttonNumber == 0 && event.data.mouse.clickCount == 1;
}

}  // namespace

// The mode and the list are set before the layout, because placing reads the list, while later
// drags and full screen check the mode before they use it.
void CLensBridge::ArrangeCustomWindow(const char* xml) {
  m_iWindowNumType = 1;
  m_iWndModeType = kCustomWindowMode;
  // A text that does not parse leaves its code; the earlier windows are laid out.
  m_CustomWindowList.SetWindowListInfo(xml);
  ResetCustomWindowPos(true, 0);
}

// With `all`, every listed window that has a view is placed, the pointer side is told and `index`
// becomes the selected window. Without it only window `index` moves, so a drag step neither
// reselects the window nor sends the page a selection event.
void CLensBridge::ResetCustomWindowPos(bool all, int index) {
  const unsigned count = GetCusWindowNum();
  if (all) {
    // The page's list may name more windows than there are views, so the smaller number bounds the
    // loop.
    for (unsigned i = 0; i < std::min(count, kViewCount); ++i) {
      PlaceCustomWindow(i);
    }
  } else {
    PlaceCustomWindow(static_cast<unsigned>(index));
  }
  ShowCustomWindows(count);
  if (all) {
    PointerLayoutChanged();
    WindowSelected(static_cast<unsigned>(index));
  }
}

// Places the windows again as the list has them, but leaves the selection and the pointer gestures
// alone.
void CLensBridge::PlaceCustomWindows() {
  const unsigned count = GetCusWindowNum();
  for (unsigned i = 0; i < std::min(count, kViewCount); ++i) {
    PlaceCustomWindow(i);
  }
  ShowCustomWindows(count);
}

// View indexes start at 0 and the list's ids at 1, so view 0 takes its z order and frame from
// window 1.
void CLensBridge::PlaceCustomWindow(unsigned index) {
  PlayView* view = GetPlayView(index);
  if (view == nullptr) {
    return;
  }
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  GetCustomWindowPos(static_cast<int>(index), x, y, width, height);
  view->pageLayer()->setZPosition(
      WindowArrangement::CustomWindowZPosition(m_CustomWindowList.GetZIndex(static_cast<int>(index) + 1)));
  view->setPageFrame(appkit::makeRect(x, y, width, height));
}

// With a count of 3, views 0 to 2 show and the others hide; a count of 0 hides them all.
void CLensBridge::ShowCustomWindows(unsigned count) {
  for (const appkit::Ref<PlayView>& view : m_pPlayViewArray) {
    view->setPageHidden(static_cast<unsigned>(view->index()) >= count);
  }
}

void CLensBridge::GetCustomWindowPos(int index, int& x, int& y, int& width, int& height) {
  const appkit::Rect area = m_pPluginLayer->frame();
  const WindowFrame frame = WindowArrangement::CustomWindowFrame(m_CustomWindowList.GetWindowById(index + 1),
                                                                 DrawCoordinates::TruncateToInt(area.width()),
                                                                 DrawCoordinates::TruncateToInt(area.height()));
  x = frame.x;
  y = frame.y;
  width = frame.width;
  height = frame.height;
}

// The press starts the drag on the view it hit, but the drag events that follow move the selected
// window, whichever view they arrive through.
void CLensBridge::DragCustomWindow(PlayView& view, const NPCocoaEvent& event, appkit::Point point) {
  if (m_iWndModeType != kCustomWindowMode) {
    return;
  }
  if (event.type == NPCocoaEventMouseDragged) {
    MouseDragged(point);
  } else if (IsSingleLeftPress(event)) {
    view.startCustomWindowDrag(point);
  }
}

void CLensBridge::MouseDragged(appkit::Point point) {
  PlayView* view = GetPlayView(static_cast<unsigned>(m_iSelectedWndIndex));
  if (view != nullptr && view->dragCustomWindowTo(point)) {
    UpdateCustomWindowPos(static_cast<unsigned>(m_iSelectedWndIndex));
    // The window's gesture goes on where its drag put it; a layout the page made meanwhile still
    // ends the others'.
    m_PointerCapture.keepCell({appkit::Ref<PlayView>(view)});
  }
}

bool CLensBridge::LendCustomWindows() {
  return m_iWndModeType != kCustomWindowMode ||
         FullScreenWindow::sharedInstance()->addCusWindowList(&m_CustomWindowList);
}

// The drag's distance becomes a fraction of the area, the unit the list keeps: 50 points across an
// area 500 wide add 0.1 to x. The view is then placed again from the list.
void CLensBridge::UpdateCustomWindowPos(unsigned index) {
  if (index >= kViewCount) {
    SetPluginLastError(PLUGIN_ERROR_BAD_ARGUMENT);
    return;
  }
  const int id = static_cast<int>(index) + 1;
  PlayView* view = GetPlayView(index);
  if (view == nullptr || m_CustomWindowList.GetWindowById(id).editType != CustomWindow::kMovable) {
    return;
  }
  const int width = DrawCoordinates::TruncateToInt(m_pPluginLayer->frame().width());
  const int height = DrawCoordinates::TruncateToInt(m_pPluginLayer->frame().height());
  // A zero-size area moves nothing.
  if (width <= 0 || height <= 0) {
    return;
  }
  const appkit::Point delta = view->getDragDelta();
  m_CustomWindowList.UpdateWindowPos(id, static_cast<float>(delta.x / width), static_cast<float>(delta.y / height));
  ResetCustomWindowPos(false, static_cast<int>(index));
}

// A negative number counts as 0; cast directly to unsigned it would become huge and no view would
// be hidden.
unsigned CLensBridge::GetCusWindowNum() {
  return static_cast<unsigned>(std::max(0, m_CustomWindowList.GetWindowNum()));
}
