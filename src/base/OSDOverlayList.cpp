/*
 * Converts the parts of an overlay to and from child elements of its XML, and stores finished
 * overlays in the list. The Set functions read a child into an overlay, the Get functions append
 * children to the parent. Text and alignment have to be set before the position, because a
 * right-aligned box is placed from its text width and the base width. AddOSDOverlay comes last,
 * since type and id decide which entry is replaced.
 */
#include "OSDOverlayList.h"

#include <algorithm>
#include <cstring>

#include "DecimalText.h"
#include "RegionDocument.h"

using RegionDocument::AddNumberChild;
using RegionDocument::AddTextChild;
using RegionDocument::ChildNumber;
using RegionDocument::ChildText;
using RegionDocument::ChildTextIs;

namespace {

char const* BoolText(bool value) { return value ? "true" : "false"; }

// The text of a child that is there: its text, or the empty text when it has none; null when the
// child is missing.
char const* PresentChildText(XMLNode const& element, char const* name) {
  XMLNode child = element.getChildNode(name);
  if (child.isEmpty()) {
    return nullptr;
  }
  char const* text = child.getText(0);
  return text != nullptr ? text : "";
}

// Ids and date types are written as the signed numbers they were read as.
long long SignedText(unsigned value) { return static_cast<int>(value); }

}  // namespace

COSDOverlayList::COSDOverlayList() = default;

COSDOverlayList::~COSDOverlayList() = default;

void COSDOverlayList::RemoveAllOverlays() { m_listOSDOverlay.Clear(); }

void COSDOverlayList::AddOSDOverlay(COSDOverlay const& overlay) { m_listOSDOverlay.Store(overlay); }

COSDOverlay COSDOverlayList::NewOverlay(unsigned type) const {
  COSDOverlay overlay;
  overlay.SetOSDType(type);
  // SetOSDPos right-aligns against this size, so it has to be in place before a position is read.
  overlay.SetBaseResolution(m_BaseResolution);
  return overlay;
}

void COSDOverlayList::SetOverlayEnable(XMLNode& element, COSDOverlay& overlay) const {
  if (char const* text = ChildText(element, "enabled")) {
    // The match is exact: "true", "1" and "False" alike turn the overlay on.
    overlay.SetOSDEnable(std::strcmp(text, "false") != 0);
  }
}

void COSDOverlayList::SetOverlayDateFormatType(XMLNode& element, COSDOverlay& overlay) const {
  _DateTimeFormat format = overlay.GetDateFormat();
  format.uDateType = static_cast<unsigned>(ReadDecimal(ChildText(element, "Type")));
  char const* clock = ChildText(element, "clockType");
  // A null clock text counts as the 12-hour clock, like "12hour"; other texts give the 24-hour
  // clock.
  format.uClockType = clock != nullptr && std::strcmp(clock, "12hour") != 0 ? 1 : 0;
  format.bDisplayWeek = ChildTextIs(element, "displayWeek", "true");
  overlay.SetDateFormat(format);
}

void COSDOverlayList::SetOverlayAlign(XMLNode& element, COSDOverlay& overlay) const {
  int align = 0;
  if (ChildNumber(element, "alignment", align)) {
    // Values outside the enum are kept as read; SetOSDPos then leaves the box where it is.
    overlay.SetAlignType(static_cast<ALIGN_TYPE>(align));
  }
}

// A position below 0 would reach the window conversions as a huge unsigned coordinate: it reads as 0.
void COSDOverlayList::SetOverlayPos(XMLNode& element, COSDOverlay& overlay) const {
  _OverlayPos pos;
  if (ChildNumber(element, "positionX", pos.x) && ChildNumber(element, "positionY", pos.y)) {
    // Without the check SetOSDPos returns 0, so its result is not needed. With free alignment (37,
    // -5) is stored as (32, 0); right-aligned, ten bytes of text in a base width of 704 put x at
    // 704 - 160 = 544.
    overlay.SetOSDPos({std::max(pos.x, 0), std::max(pos.y, 0)}, false);
  }
}

void COSDOverlayList::SetOverlayChannelName(XMLNode& element, COSDOverlay& overlay) const {
  // A child that is there but empty clears the name; a missing one keeps it.
  if (char const* text = PresentChildText(element, "ChannelName")) {
    overlay.SetOSDText(text);
  }
}

void COSDOverlayList::SetOverlayId(XMLNode& element, COSDOverlay& overlay) const {
  int id = 0;
  if (ChildNumber(element, "id", id)) {
    // An id of -1 is held as 4294967295 and written back as -1. Free texts without an id keep 0,
    // so a later one replaces an earlier one.
    overlay.SetOSDId(static_cast<unsigned>(id));
  }
}

void COSDOverlayList::SetOverlayText(XMLNode& element, COSDOverlay& overlay) const {
  if (char const* text = PresentChildText(element, "displayText")) {
    overlay.SetOSDText(text);
  }
}

void COSDOverlayList::GetOverlayEnable(COSDOverlay const& overlay, XMLNode& parent) const {
  AddTextChild(parent, "enabled", BoolText(overlay.GetOSDEnable()));
}

void COSDOverlayList::GetOverlayPos(COSDOverlay const& overlay, XMLNode& parent) const {
  AddNumberChild(parent, "positionX", overlay.GetOSDPos().x);
  AddNumberChild(parent, "positionY", overlay.GetOSDPos().y);
}

void COSDOverlayList::GetOverlayAlign(COSDOverlay const& overlay, XMLNode& parent) const {
  // ALIGN_CUSTOM is what a new overlay starts with, so leaving it out still reads back as the same
  // alignment.
  if (overlay.GetAlignType() != ALIGN_CUSTOM) {
    AddNumberChild(parent, "alignment", overlay.GetAlignType());
  }
}

void COSDOverlayList::GetOverlayChannelName(COSDOverlay& overlay, XMLNode& parent) const {
  // GetShownText can rewrite the overlay's time buffer, hence the non-const overlay.
  AddTextChild(parent, "ChannelName", overlay.GetShownText());
}

void COSDOverlayList::GetOverlayId(COSDOverlay const& overlay, XMLNode& parent) const {
  AddNumberChild(parent, "id", SignedText(overlay.GetOSDId()));
}

void COSDOverlayList::GetOverlayText(COSDOverlay& overlay, XMLNode& parent) const {
  AddTextChild(parent, "displayText", overlay.GetShownText());
}

void COSDOverlayList::GetOverlayDateFormat(COSDOverlay const& overlay, XMLNode& parent) const {
  const _DateTimeFormat format = overlay.GetDateFormat();
  AddNumberChild(parent, "Type", SignedText(format.uDateType));
  // The clock type is reduced to two words: a 5 is written as "24hour" and reads back as 1.
  AddTextChild(parent, "clockType", format.uClockType != 0 ? "24hour" : "12hour");
  AddTextChild(parent, "displayWeek", BoolText(format.bDisplayWeek));
}
