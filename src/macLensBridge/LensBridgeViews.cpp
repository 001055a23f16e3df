// The instance's views: their creation at the first window and the lookups.

#include <algorithm>
#include <cstdint>

#include "EditionConfig.h"

#include "AutoreleasePool.h"
#include "FishEyeHooks.h"
#include "InstanceLimits.h"
#include "LensBridge.h"
#include "PlayView.h"
#include "PluginDelegate.h"
#include "PluginError.h"

namespace {

// In seconds: 0.04 gives 25 repaints a second.
constexpr appkit::TimeInterval kRepaintInterval = 0.04;

}  // namespace

void CLensBridge::SetNPWindow(NPWindow* window) {
  if (window == nullptr) {
    return;
  }
  // The views are made once, at the first window that is not null; later calls only resize the
  // plug-in layer and lay the windows out again.
  if (!m_bSubLayersCreated) {
    CreateSubLayers();
    m_bSubLayersCreated = true;
  }
  m_pPluginLayer->setFrame(appkit::makeRect(0, 0, window->width, window->height));
  // The layer has its new size before any layout runs. The fisheye layout has first say, then the
  // custom windows where they are built in, and the regular grid comes last.
  if (FishEyeHooks::LayOutWindows(*this)) {
    return;
  }
#if LB_FEATURE_CUSTOM_WINDOWS
  if (m_iWndModeType == kCustomWindowMode) {
    ResetCustomWindowPos(true, 0);
    return;
  }
#endif
  ArrangeWindow(static_cast<int>(m_iWindowNumType));
}

// Builds every view and links it to the delegate before the delegate gets the whole list.
// Selecting the first view and starting the repaint timer come last, when all views exist.
void CLensBridge::CreateSubLayers() {
  appkit::AutoreleasePool pool;
  m_pPlayViewArray.clear();
  m_pPlayViewArray.reserve(kViewCount);
  for (unsigned index = 0; index < kViewCount; ++index) {
    appkit::Ref<PlayView> view =
        appkit::makeRef<PlayView>(static_cast<int>(index), *m_PluginProperty.GetColorProperty());
    view->setPluginDelegate(m_pPluginDelegate.get());
    view->setPlayModeType(m_iPlayModeType);
    view->setPluginPointer(this);
    m_pPluginLayer->addSublayer(view->layer());
    if (m_pPluginDelegate) {
      m_pPluginDelegate->addViewSelectObserver(view.get());
      if (EditionConfig::kPageMouseEvents) {
        m_pPluginDelegate->addViewMouseObserver(view.get());
      }
      m_pPluginDelegate->addViewSendZeroEnLargeInfo(view.get());
      m_pPluginDelegate->addViewSubWndObserver(view.get());
    }
    m_pPlayViewArray.push_back(std::move(view));
  }
  if (m_pPluginDelegate) {
    m_pPluginDelegate->setPlayViews(m_pPlayViewArray);
  }
  // The selection observers are already registered at this point. Indexing element 0 relies on
  // kViewCount being at least 1.
  m_pPlayViewArray[0]->setSelected(true);
  if (m_pPluginDelegate) {
    m_pPluginDelegate->startUpdateTimer(kRepaintInterval);
  }
}

PlayView* CLensBridge::GetPlayView(unsigned index) const {
  // A negative page index arrives here as a huge unsigned number and fails this test, as does
  // every index while the array is still empty.
  return index < m_pPlayViewArray.size() ? m_pPlayViewArray[index].get() : nullptr;
}

PlayView* CLensBridge::ViewOfWindow(int index) const {
  PlayView* view = GetPlayView(static_cast<unsigned>(index));
  if (view == nullptr) {
    SetPluginLastError(PLUGIN_ERROR_BAD_ARGUMENT);
  }
  return view;
}

unsigned CLensBridge::GetWindowNum() const {
  if (unsigned count = 0; FishEyeHooks::LayoutWindowCount(*this, count)) {
    return count;
  }
  // Squared in 64 bits so that a large side cannot wrap: 65536 * 65536 would be 0 in 32 bits. A
  // side of 2 gives 4 windows, and kViewCount caps the result.
  const std::uint64_t side = m_iWindowNumType;
  return static_cast<unsigned>(std::min<std::uint64_t>(side * side, kViewCount));
}

int CLensBridge::FindPlayViewIndexByPlayID(int playId) const {
  int found = -1;
  for (const appkit::Ref<PlayView>& view : m_pPlayViewArray) {
    if (view->GetPlayID() != playId) {
      continue;
    }
    // A second view with the same play ID makes the answer ambiguous, so the result is -1, the
    // same as for no match.
    if (found >= 0) {
      return -1;
    }
    found = view->index();
  }
  return found;
}
