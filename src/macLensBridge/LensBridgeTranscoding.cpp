// The page's compression settings for the transcoded playbacks of a window.

#include <cstdlib>

#include "LensBridge.h"
#include "PlayView.h"
#include "PluginError.h"
#include "XMLDocument.h"

namespace {

// The decimal text of an element (the C library's reading); 0 without text.
long ElementNumber(const XMLNode& element) {
  const char* text = element.getText();
  // Reading stops at the first character that is no digit: "25fps" gives 25, and "abc" gives 0.
  return text == nullptr ? 0 : std::strtol(text, nullptr, 10);
}

}  // namespace

int CLensBridge::SetTrsPlayBackParam(int index, const char* xml) {
  PlayView* view = ViewOfWindow(index);
  if (view == nullptr) {
    return -1;
  }
  if (xml == nullptr) {
    SetPluginLastError(PLUGIN_ERROR_BAD_ARGUMENT);
    return -1;
  }
  XMLResults results{};
  // This first parse serves only to collect the error code; its node is dropped. Codes up to
  // eXMLWarningUnmatchedEndTag are let through, higher ones are refused.
  XMLNode::parseString(xml, nullptr, &results);
  if (results.error > eXMLWarningUnmatchedEndTag) {
    SetPluginLastError(PLUGIN_ERROR_XML_PARSE);
    return -1;
  }
  const XMLNode info = XMLNode::parseString(xml, "CompressionInfo");
  const XMLNode bitrate = info.getChildNode("TransBitrate");
  const XMLNode frameRate = info.getChildNode("TransFrameRate");
  const XMLNode resolution = info.getChildNode("TransResolution");
  // All four elements must be there. An element that is present but has no text passes this test
  // and counts as 0.
  if (info.isEmpty() || bitrate.isEmpty() || frameRate.isEmpty() || resolution.isEmpty()) {
    return -1;
  }
  MX_COMPRESSION_INFO_V30 record{};
  record.dwVideoBitrate = static_cast<unsigned>(ElementNumber(bitrate));
  record.dwVideoFrameRate = static_cast<unsigned>(ElementNumber(frameRate));
  // The field is one byte, so only the low eight bits are kept: 300 is stored as 44.
  record.byResolution = static_cast<unsigned char>(ElementNumber(resolution) & 0xFF);
  return view->SetTrsPlayBackParam(&record);
}
