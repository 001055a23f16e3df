// Replaced in the generic edition by editions/generic/OSDOverlayReadForm.cpp.
// Every `OSD` text replaces the list; a box is placed by its alignment, which is read before the
// position and written after it.

#include "OSDOverlayList.h"

void COSDOverlayList::ClearBeforeReading(char const* /*xml*/) { RemoveAllOverlays(); }

void COSDOverlayList::SetOverlayPlacement(XMLNode& element, COSDOverlay& overlay) const {
  SetOverlayAlign(element, overlay);
  SetOverlayPos(element, overlay);
}

void COSDOverlayList::GetOverlayPlacement(COSDOverlay const& overlay, XMLNode& parent) const {
  GetOverlayPos(overlay, parent);
  GetOverlayAlign(overlay, parent);
}
