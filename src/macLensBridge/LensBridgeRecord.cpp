// Recording and picture capture: the instance checks the window index and hands the call to
// the view.

#include "LensBridge.h"
#include "PlayView.h"

int CLensBridge::StartSave(int index, const char* name) {
  PlayView* view = ViewOfWindow(index);
  return view != nullptr ? view->startSaveWithFileName(name) : -1;
}

int CLensBridge::StopSave(int index) {
  PlayView* view = ViewOfWindow(index);
  return view != nullptr ? view->stopSave() : -1;
}

int CLensBridge::CapturePicture(int index, const char* name) {
  PlayView* view = ViewOfWindow(index);
  return view != nullptr ? view->capturePictureWithFileName(name) : -1;
}

void CLensBridge::StopAllRecordings() {
  for (const appkit::Ref<PlayView>& view : m_pPlayViewArray) {
    if (view->isRecording()) {
      view->stopSave();
    }
  }
}
