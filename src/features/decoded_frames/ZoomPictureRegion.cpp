// Electronic zoom where DECODED_FRAMES is built, whose play layers draw the decoded frames
// themselves: the picture rectangle goes to the zoom callback (the view's, which passes it to its
// layer's frame drawing) instead of the engine.
// The message is made under the manager's lock; the callback is called after it is released. An
// area without extent is refused, as the engine refuses it, so the area shown stays.

#include "ZoomManager.h"

bool CZoomManager::ShowPictureRegion(_MX_RECT const* region, int pictureWidth, int pictureHeight) {
  if (region != nullptr && (region->right <= region->left || region->bottom <= region->top)) {
    return false;
  }
  _ZOOM_MSG_INFO message{};
  ZoomMsgCallback callback = nullptr;
  void* userData = nullptr;
  {
    CThreadLockGuard guard(m_Lock);
    message.iMsgType = ZOOM_MSG_PICTURE_RECT;
    message.uMsgInfo.Rect = region != nullptr ? *region : _MX_RECT{0, 0, pictureWidth, pictureHeight};
    callback = m_pfnZoomMsgCallback;
    userData = m_pUserData;
  }
  if (callback != nullptr) {
    callback(&message, userData);
  }
  return true;
}
