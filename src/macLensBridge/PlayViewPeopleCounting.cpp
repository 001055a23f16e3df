// The engine's people-counting lines of a view's play, which its snap manager draws.

#include <algorithm>
#include <string>

#include "MainThread.h"
#include "MediaLinkDso.h"
#include "PlayView.h"
#include "PluginManager.h"
#include "RunLoop.h"

namespace {

// The most the snap manager reads of the people-counting data: its 16 values of 4 bytes.
constexpr int kPeopleCountingBytes = 64;

}  // namespace

int PlayView::EnablePDC(int value) {
  if (playID < 0) {
    return -1;
  }
  if (value == 1) {
    const int answer = MediaLinkEngine().RegAdditionFun(playID, MX_ADDITION_PEOPLE_COUNTING_LINES, &AdditionFunc, this);
    if (answer == -1) {
      return -1;
    }
    // Set only once the engine has accepted the callback, so a refused registration leaves the
    // flag as it was.
    _enablePDC = true;
    return answer;
  }
  // Cleared before the callback is removed, so data that arrives in between is dropped by
  // AdditionFunc.
  _enablePDC = false;
  MediaLinkEngine().RegAdditionFun(playID, MX_ADDITION_PEOPLE_COUNTING_LINES, nullptr, nullptr);
  return -1;
}

void PlayView::AdditionFunc(int /*play*/, _MX_ADDITION_DATA_INFO* info, void* user) {
  if (user == nullptr || info == nullptr) {
    return;
  }
  PlayView* view = static_cast<PlayView*>(user);
  if (!view->_enablePDC || view->_playModeType != PLAY_MODE_SNAP_DRAW ||
      static_cast<unsigned>(info->iDataType) != MX_ADDITION_PEOPLE_COUNTING_LINES || info->pData == nullptr ||
      info->iDataLength <= 0) {
    return;
  }
  const char* data = static_cast<const char*>(info->pData);
  // The data is copied because the main loop reads it after this callback has returned. The length
  // is capped, so 100 bytes become 64, while 20 stay 20.
  std::string copy(data, static_cast<std::size_t>(std::min(info->iDataLength, kPeopleCountingBytes)));
  // SetPDCParallelLine has to run on the main thread. The captured reference holds the view until
  // the task has run.
  appkit::RunLoop::main().perform([hold = appkit::Ref<PlayView>(view), lines = std::move(copy)] {
    LB_ASSERT_MAIN_THREAD();
    hold->SetPDCParallelLine(lines.data(), static_cast<int>(lines.size()));
  });
}
