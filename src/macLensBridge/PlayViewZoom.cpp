// Drag zoom of a view: switching the zoom manager on and off for the running play, and the
// manager's messages, which come back while it handles a release.

#include "EditionConfig.h"

#include <cstdint>

#include "PlayView.h"
#include "PluginDelegate.h"

namespace {

int ZoomModeOfType(int type) { return type == ZOOM_MODE_3D ? ZOOM_MODE_3D : ZOOM_MODE_ELECTRONIC; }

std::uint16_t Cut16(int value) { return static_cast<std::uint16_t>(value); }

}  // namespace

int PlayView::EnableZoom(int type) {
  if (type < 0 || type > EditionConfig::kLastZoomType || !isPlaying() || !_zoomMgr) {
    return -1;
  }
  const int mode = ZoomModeOfType(type);
  m_iZoomType = static_cast<unsigned>(mode);
  if (_zoomMgr->EnableZoom(mode, &PlayView::ZoomInfoCallback, this) != 0) {
    return -1;
  }
  if (mode == ZOOM_MODE_ELECTRONIC) {
    _zoomMgr->SetPlayID(playID);
    curPlayLayer()->setEnableZoom(true);
  }
  m_bZoomEnable = true;
  return 0;
}

void PlayView::DisableZoom() {
  if (!m_bZoomEnable) {
    return;
  }
  if (_zoomMgr) {
    _zoomMgr->DisableZoom();
  }
  m_bZoomEnable = false;
  curPlayLayer()->setEnableZoom(false);
  // The wheel zoom holds no play, so this asks the engine nothing.
  m_EZoomManager.SetEnable(false);
}

void PlayView::ZoomInfoCallback(_ZOOM_MSG_INFO const* message, void* user) {
  if (message == nullptr || user == nullptr) {
    return;
  }
  PlayView& view = *static_cast<PlayView*>(user);
  switch (message->iMsgType) {
    case ZOOM_MSG_3D_TEXT:
      view.setSz3dZoomInfo(message->uMsgInfo.pszXml != nullptr ? message->uMsgInfo.pszXml : "");
      view.postNotification(PluginDelegate::kSend3dZoomInfo);
      break;
    case ZOOM_MSG_PICTURE_RECT: {
      const _MX_RECT& rect = message->uMsgInfo.Rect;
      view.curPlayLayer()->setZoomRect(
          tagPXRect{Cut16(rect.top), Cut16(rect.left), Cut16(rect.bottom), Cut16(rect.right)});
      break;
    }
    default:
      break;
  }
}
