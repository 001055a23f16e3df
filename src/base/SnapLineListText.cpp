// The SnapLineList text: reading merges the lines of its SnapLine elements into the list;
// writing gives every stored line (SnapLineElement.cpp reads and writes one).

#include "EditionConfig.h"
#include "SnapLineList.h"

#include "SnapListElements.h"
#include "SnapShapeText.h"
#include "XMLText.h"

using namespace SnapShapeText;
using namespace SnapListElements;

int CSnapLineList::SetSnapLineListInfo(char const* text) {
  if (text == nullptr && EditionConfig::kNullSnapTextEmptiesList) {
    RemoveAllLine();
    return 0;
  }
  return ReadShapeElements(text, "SnapLineList", "SnapLine", [this](XMLNode const& element) {
    CSnapLine line;
    if (!ReadSnapLine(element, line)) {
      return false;
    }
    AddLine(line);
    return true;
  });
}

char const* CSnapLineList::GetSnapLineListInfo() {
  XMLNode document = CreateXmlDocument();
  XMLNode list = document.addChild("SnapLineList");
  {
    CThreadLockGuard hold(m_lock);
    for (CSnapLine& line : m_lineList) {
      AddSnapLineElement(list, line);
    }
  }
  return StoreDocumentText(document, m_strXml);
}
