// This edition draws the decoded frames itself: electronic zoom hands the picture rectangle to the
// zoom callback (the view's, which passes it to its layer's frame drawing) instead of the engine.
// The message is made under the manager's lock; the callback is called after it is released.

#include "ZoomManager.h"

bool CZoomManager::ShowPictureRegion(_MX_RECT const* region, int pictureWidth, int pictureHeight) {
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
