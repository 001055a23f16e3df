// The snap points of a view: the page's texts and the press of snap draw mode 5.

#include "PlayView.h"
#include "PlayViewDraw.h"

const char* PlayView::GetSnapPointInfo() { return _drawSnapMgr ? _drawSnapMgr->GetDrawPointInfo() : nullptr; }

int PlayView::SetSnapPointInfo(const char* text) { return _drawSnapMgr ? _drawSnapMgr->SetDrawPointInfo(text) : 0; }

bool PlayView::SnapPoint_MouseDown(DrawPoint const* point) {
  return AtOverlayPoint(*this, *_drawSnapMgr, &CDrawSnapManager::MouseDown_Point, *point);
}
