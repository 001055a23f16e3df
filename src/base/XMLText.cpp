/*
 * Turns page text into XML node trees and back, reporting parse failures through the plug-in's
 * last error.
 */
#include "XMLText.h"

#include <cstdlib>

#include "PluginError.h"

bool ParsePageXml(const char* xml, XMLNode& document) {
  if (xml == nullptr) {
    SetPluginLastError(PLUGIN_ERROR_BAD_ARGUMENT);
    return false;
  }
  XMLResults results{};
  document = XMLNode::parseString(xml, nullptr, &results);
  // Warnings fail too: "<a><b></a>" gives only the unmatched end tag warning, yet by then document
  // already holds the parsed tree.
  if (results.error != eXMLErrorNone) {
    SetPluginLastError(PLUGIN_ERROR_XML_PARSE);
    return false;
  }
  return true;
}

XMLNode CreateXmlDocument() {
  XMLNode document = XMLNode::createXMLTopNode("xml", 1);
  document.addAttribute("version", "1.0");
  document.addAttribute("encoding", "utf-8");
  return document;
}

std::string XmlText(const XMLNode& node) {
  char* text = node.createXMLString(0, nullptr);
  std::string result = text == nullptr ? std::string() : std::string(text);
  // The result has its own copy by now, and free accepts null.
  free(text);
  return result;
}
