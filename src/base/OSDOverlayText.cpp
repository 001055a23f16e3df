// The `OSD` text of a window's text overlays, read and written.
//
// Reading takes the base resolution, the first `DateTimeOverlay`, the first `channelNameOverlay` and
// every `TextOverlay` of the first `TextOverlayList` (whether it empties the list first, and how a
// box is placed, is the reading form's: OSDOverlayReadForm.cpp). Positions are snapped but not checked. A date overlay
// keeps the time string of the moment it was read as its text (its box is as wide as that).
// Writing puts the overlays in list order, the free texts in one `TextOverlayList` where the first
// of them stands.

#include "DecimalText.h"
#include "OSDOverlayList.h"
#include "PluginError.h"
#include "RegionDocument.h"
#include "SnapShapeText.h"
#include "XMLText.h"

using RegionDocument::AddNumberChild;
using RegionDocument::ChildText;

int COSDOverlayList::SetOSDOverlayInfo(char const* xml) {
  ClearBeforeReading(xml);
  if (xml == nullptr) {
    return 0;
  }
  XMLNode document;
  if (!ParsePageXml(xml, document)) {
    return -1;
  }
  XMLNode root = document.getChildNode("OSD");
  if (root.isEmpty()) {
    SetPluginLastError(PLUGIN_ERROR_XML_ELEMENT);
    return -1;
  }
  ReadBaseResolution(root);
  if (XMLNode element = root.getChildNode("DateTimeOverlay"); !element.isEmpty()) {
    ReadDateTimeOverlay(element);
  }
  if (XMLNode element = root.getChildNode("channelNameOverlay"); !element.isEmpty()) {
    ReadChannelNameOverlay(element);
  }
  if (XMLNode list = root.getChildNode("TextOverlayList"); !list.isEmpty()) {
    ReadTextOverlays(list);
  }
  return 0;
}

char const* COSDOverlayList::GetOSDOverlayInfo() {
  XMLNode document = CreateXmlDocument();
  XMLNode root = document.addChild("OSD");
  AddNumberChild(root, "videoResolutionWidth", m_BaseResolution.width);
  AddNumberChild(root, "videoResolutionHeight", m_BaseResolution.height);
  XMLNode textList;
  for (COSDOverlay& overlay : m_listOSDOverlay) {
    XMLNode element;
    if (overlay.GetOSDType() == OSD_TYPE_CHANNEL_NAME) {
      element = root.addChild("channelNameOverlay");
      GetOverlayEnable(overlay, element);
      GetOverlayChannelName(overlay, element);
    } else if (overlay.GetOSDType() == OSD_TYPE_DATE_TIME) {
      element = root.addChild("DateTimeOverlay");
      GetOverlayDateFormat(overlay, element);
      GetOverlayEnable(overlay, element);
    } else {
      if (textList.isEmpty()) {
        textList = root.addChild("TextOverlayList");
      }
      element = textList.addChild("TextOverlay");
      GetOverlayId(overlay, element);
      GetOverlayEnable(overlay, element);
      GetOverlayText(overlay, element);
    }
    GetOverlayPlacement(overlay, element);
  }
  if (std::string text = XmlText(document); !text.empty()) {
    m_strXml = std::move(text);
  }
  return m_strXml.c_str();
}

void COSDOverlayList::ReadBaseResolution(XMLNode const& root) {
  char const* width = ChildText(root, "videoResolutionWidth");
  char const* height = ChildText(root, "videoResolutionHeight");
  if (width == nullptr || height == nullptr) {
    return;
  }
  // Every window conversion divides by these sizes.
  const int baseWidth = ReadDecimal(width);
  const int baseHeight = ReadDecimal(height);
  if (baseWidth > 0 && baseHeight > 0) {
    m_BaseResolution = {static_cast<unsigned>(baseWidth), static_cast<unsigned>(baseHeight)};
  }
}

void COSDOverlayList::ReadDateTimeOverlay(XMLNode element) {
  COSDOverlay overlay = NewOverlay(OSD_TYPE_DATE_TIME);
  SetOverlayEnable(element, overlay);
  SetOverlayDateFormatType(element, overlay);
  overlay.SetOSDText(overlay.GetCurTimeString(overlay.GetDateFormat()));
  SetOverlayPlacement(element, overlay);
  AddOSDOverlay(overlay);
}

void COSDOverlayList::ReadChannelNameOverlay(XMLNode element) {
  COSDOverlay overlay = NewOverlay(OSD_TYPE_CHANNEL_NAME);
  SetOverlayEnable(element, overlay);
  SetOverlayChannelName(element, overlay);
  SetOverlayPlacement(element, overlay);
  AddOSDOverlay(overlay);
}

void COSDOverlayList::ReadTextOverlays(XMLNode const& list) {
  SnapShapeText::ForEachChild(list, "TextOverlay", [this](XMLNode const& child) {
    XMLNode element = child;
    COSDOverlay overlay = NewOverlay(OSD_TYPE_TEXT);
    SetOverlayId(element, overlay);
    SetOverlayEnable(element, overlay);
    SetOverlayText(element, overlay);
    SetOverlayPlacement(element, overlay);
    AddOSDOverlay(overlay);
    return true;
  });
}
