// The SnapPolygonList text: reading merges the shapes of its SnapPolygon elements into the list;
// writing gives every stored shape (SnapPolygonElement.cpp reads and writes one).

#include "EditionConfig.h"
#include "SnapPolygonList.h"

#include "SnapListElements.h"
#include "SnapShapeText.h"
#include "XMLText.h"

using namespace SnapShapeText;
using namespace SnapListElements;

int CSnapPolygonList::SetPolygonListInfo(char const* text) {
  if (text == nullptr && EditionConfig::kNullSnapTextEmptiesList) {
    constexpr int kAllShapes = 2;
    RemovePolygonByMode(kAllShapes);
    return 0;
  }
  return ReadShapeElements(text, "SnapPolygonList", "SnapPolygon", [this](XMLNode const& element) {
    CSnapPolygon shape;
    const PointsRead points = ReadSnapPolygon(element, shape);
    if (!KeepsShape(points)) {
      return false;
    }
    AddPolygon(shape);
    return true;
  });
}

char const* CSnapPolygonList::GetPolygonListInfo() {
  XMLNode document = CreateXmlDocument();
  XMLNode list = document.addChild("SnapPolygonList");
  {
    CThreadLockGuard hold(m_lock);
    for (CSnapPolygon const& shape : m_polygonList) {
      AddSnapPolygonElement(list, shape);
    }
  }
  return StoreDocumentText(document, m_strXml);
}
