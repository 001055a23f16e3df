// This edition's overlays have no alignment: every box stands at its own position, and an
// `alignment` element is neither read nor written. A text is merged into the list (each overlay
// replaces the one of its type, or of its type and id), so overlays it does not name stay; only a
// null text empties the list.

#include "OSDOverlayList.h"

void COSDOverlayList::ClearBeforeReading(char const* xml) {
  if (xml == nullptr) {
    RemoveAllOverlays();
  }
}

void COSDOverlayList::SetOverlayPlacement(XMLNode& element, COSDOverlay& overlay) const {
  SetOverlayPos(element, overlay);
}

void COSDOverlayList::GetOverlayPlacement(COSDOverlay const& overlay, XMLNode& parent) const {
  GetOverlayPos(overlay, parent);
}
