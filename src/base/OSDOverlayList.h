#pragma once

// The text overlays of one play window with their base resolution, and the `OSD` text through
// which the page sets and reads them. At most one date overlay and one channel name; free texts
// are unique by id; an overlay that replaces another keeps its place. The base width and height
// are always above 0: a text that names a size of 0 or less keeps the previous one.
//
// No lock of its own: its owner, the text-overlay manager, guards every call.

#include <list>
#include <string>

#include "IndexedList.h"
#include "OSDOverlay.h"
#include "XMLDocument.h"

// A date overlay and a channel name are one of their type; free texts are told apart by id.
inline std::uint64_t OverlayIdentity(COSDOverlay const& overlay) {
  const bool single = overlay.GetOSDType() < OSD_TYPE_TEXT;
  return IdentityKey(single ? 0 : static_cast<int>(overlay.GetOSDId()), static_cast<int>(overlay.GetOSDType()));
}

class COSDOverlayList {
 public:
  COSDOverlayList();
  virtual ~COSDOverlayList();
  COSDOverlayList(const COSDOverlayList&) = delete;
  COSDOverlayList& operator=(const COSDOverlayList&) = delete;

  // Takes the overlays of an `OSD` text: 0, or -1 with last error PLUGIN_ERROR_XML_PARSE (22) or
  // PLUGIN_ERROR_XML_ELEMENT (23, no `OSD` element). A null text empties the list, 0. Whether a
  // text replaces the list or is merged into it is the edition's (ClearBeforeReading).
  int SetOSDOverlayInfo(char const* xml);
  // The overlays as an `OSD` text, owned by the list and valid until the next call.
  char const* GetOSDOverlayInfo();

  // Empties the list; the base resolution stays.
  void RemoveAllOverlays();
  // Overwrites the first overlay of the same type (date and channel name) or of the same type and
  // id (free texts) in place; appends the overlay when there is none.
  void AddOSDOverlay(COSDOverlay const& overlay);
  std::list<COSDOverlay> const& GetOSDOverlayList() const { return m_listOSDOverlay.Items(); }
  _BaseResolution const& GetBaseResolution() const { return m_BaseResolution; }

  // The readers of one overlay element's children. A missing child, or one without text, leaves
  // the overlay as it was.
  void SetOverlayEnable(XMLNode& element, COSDOverlay& overlay) const;
  void SetOverlayDateFormatType(XMLNode& element, COSDOverlay& overlay) const;
  void SetOverlayAlign(XMLNode& element, COSDOverlay& overlay) const;
  // Both positions are needed; they are snapped and aligned but not checked against the base.
  void SetOverlayPos(XMLNode& element, COSDOverlay& overlay) const;
  void SetOverlayChannelName(XMLNode& element, COSDOverlay& overlay) const;
  void SetOverlayId(XMLNode& element, COSDOverlay& overlay) const;
  void SetOverlayText(XMLNode& element, COSDOverlay& overlay) const;

  // The writers of one overlay element's children, appended to `parent`.
  void GetOverlayEnable(COSDOverlay const& overlay, XMLNode& parent) const;
  void GetOverlayPos(COSDOverlay const& overlay, XMLNode& parent) const;
  // Only an alignment other than 0 is written.
  void GetOverlayAlign(COSDOverlay const& overlay, XMLNode& parent) const;
  // The shown text (GetShownText): a date overlay would write its current time.
  void GetOverlayChannelName(COSDOverlay& overlay, XMLNode& parent) const;
  void GetOverlayId(COSDOverlay const& overlay, XMLNode& parent) const;
  void GetOverlayText(COSDOverlay& overlay, XMLNode& parent) const;
  // The date format's children: Type, clockType and displayWeek.
  void GetOverlayDateFormat(COSDOverlay const& overlay, XMLNode& parent) const;

 private:
  // The edition's reading form: what the list drops before a text is read, and the placement
  // elements of one overlay read and written.
  void ClearBeforeReading(char const* xml);
  void SetOverlayPlacement(XMLNode& element, COSDOverlay& overlay) const;
  void GetOverlayPlacement(COSDOverlay const& overlay, XMLNode& parent) const;
  // A new overlay of the type with the list's base resolution.
  COSDOverlay NewOverlay(unsigned type) const;
  // The base resolution from both sizes of the `OSD` element, when both are above 0.
  void ReadBaseResolution(XMLNode const& root);
  void ReadDateTimeOverlay(XMLNode element);
  void ReadChannelNameOverlay(XMLNode element);
  void ReadTextOverlays(XMLNode const& list);

  std::string m_strXml;
  IndexedList<COSDOverlay, OverlayIdentity> m_listOSDOverlay;
  _BaseResolution m_BaseResolution{kDefaultBaseWidth, kDefaultBaseHeightPAL};
};
