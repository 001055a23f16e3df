// Keys of the plug-in area in the editions that report no key to the page: the Esc character is
// offered to the views in order until one takes it; nothing reaches the page.

#include <cstdint>

#include "LensBridge.h"
#include "PlayView.h"

namespace {

constexpr std::uint16_t kEscapeCharacter = 27;

}  // namespace

void CLensBridge::ProcessKeyDownEvent(const NPCocoaEvent& event) {
  if (event.data.key.keyCode != kEscapeCharacter) {
    return;
  }
  for (const appkit::Ref<PlayView>& view : m_pPlayViewArray) {
    if (view->keyDown(kEscapeCharacter)) {
      return;
    }
  }
}
