#pragma once

#include "XMLDocument.h"

// The children of the view and key texts that the plug-in hands the page: elements that hold only
// text, under a root element of a document made with CreateXmlDocument and written with XmlText.
namespace ViewText {

// A child holding the number in signed decimal.
void AddInteger(XMLNode parent, const char* name, int value);
// A child holding the number with six decimals ("0.500000"), whatever the process's locale says.
void AddFraction(XMLNode parent, const char* name, float value);

}  // namespace ViewText
