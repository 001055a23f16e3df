#pragma once

#include <string>

#include "XMLDocument.h"

// The XML texts the plug-in exchanges with the page.

// Parses a text from the page into `document`. A null text fails with last error
// PLUGIN_ERROR_BAD_ARGUMENT (5), a text that does not parse cleanly with last error
// PLUGIN_ERROR_XML_PARSE (22).
bool ParsePageXml(const char* xml, XMLNode& document);

// A new document: the declaration element xml with version 1.0 and encoding
// utf-8, which the document element is then added to.
XMLNode CreateXmlDocument();

// The node written out unformatted; the empty text when there is nothing to write.
std::string XmlText(const XMLNode& node);
