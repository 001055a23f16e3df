// The search line of a view: the page's playback draw type, its text and drawing, and the clicks
// in the normal mode that draw it. A completed line is posted after the manager's call returned.

#include "PlayView.h"
#include "PlayViewDraw.h"

int PlayView::SetPlaybackDrawType(int type) {
  if (!isPlaying()) {
    return -1;
  }
  m_iPlaybackDrawType = static_cast<unsigned>(type);
  if (type == 0 && _drawSnapMgr) {
    _drawSnapMgr->ClearDrawLineInfo();
  }
  return 0;
}

const char* PlayView::GetDrawLineInfo() { return _drawSnapMgr ? _drawSnapMgr->GetDrawLinePointInfo() : nullptr; }

int PlayView::ClearDrawLineInfo() {
  if (_drawSnapMgr) {
    _drawSnapMgr->ClearDrawLineInfo();
  }
  m_iPlaybackDrawType = 0;
  return 0;
}

void PlayView::DrawGeneralLine(void* context) {
  if (_drawSnapMgr) {
    const OverlaySize size = PlayLayerOverlaySize(*this);
    _drawSnapMgr->DrawGeneralLine_GDI(context, size.width, size.height);
  }
}

void PlayView::searchLinePress(DrawPoint point) {
  if (m_iPlaybackDrawType == 0 || !_drawSnapMgr) {
    return;
  }
  _drawSnapMgr->SetDrawLinePointNum(static_cast<int>(m_iPlaybackDrawType));
  AtOverlayPoint(*this, *_drawSnapMgr, &CDrawSnapManager::MouseDown_DrawLine, point);
}

void PlayView::searchLineRelease(DrawPoint point) {
  if (m_iPlaybackDrawType == 0 || !_drawSnapMgr) {
    return;
  }
  AtOverlayPoint(*this, *_drawSnapMgr, &CDrawSnapManager::MouseUp_DrawLine, point);
  if (static_cast<unsigned>(_drawSnapMgr->GetDrawnLinePoint()) == m_iPlaybackDrawType) {
    PostMessage(nullptr, kSubWindowEvent, kSubWndSearchLineDrawn, 0);
  }
}
