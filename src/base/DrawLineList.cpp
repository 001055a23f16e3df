/*
 * Collects the points of a search line and writes them out as XML. Points are kept in the order
 * they were added, and each access to the list takes the lock. The region kind in the text comes
 * from the point limit, not from how many points are held.
 */
#include "DrawLineList.h"

#include "SnapShapeText.h"
#include "TextHelpers.h"
#include "XMLText.h"

using namespace SnapShapeText;

namespace {

constexpr int kLinePoints = 2;
constexpr int kFieldPoints = 4;

char const* RegionTypeText(int pointCount) {
  // With a limit of 4 the text says FieldDetection even when only one point has been added.
  if (pointCount == kFieldPoints) {
    return "FieldDetection";
  }
  return pointCount == kLinePoints ? "traversePlaneDetection" : "motionDetection";
}

}  // namespace

CDrawLineList::CDrawLineList() = default;

CDrawLineList::~CDrawLineList() = default;

void CDrawLineList::AddPointInfo(CDrawLine const& point) {
  CThreadLockGuard hold(m_lock);
  m_pointList.push_back(point);
}

void CDrawLineList::RemoveAllPoint() {
  CThreadLockGuard hold(m_lock);
  m_pointList.clear();
}

int CDrawLineList::GetDrawnPointNum() {
  CThreadLockGuard hold(m_lock);
  return static_cast<int>(m_pointList.size());
}

std::list<CDrawLine> CDrawLineList::GetDrawLineList() {
  CThreadLockGuard hold(m_lock);
  // The copy is made while the lock is held, so the caller can walk it without the lock.
  return m_pointList;
}

char const* CDrawLineList::GetDrawLineListInfo() {
  XMLNode document = CreateXmlDocument();
  XMLNode region = document.addChild("SearchRegionInfo");
  AddTextChild(region, "RegionType", RegionTypeText(m_iLinePointNum));
  XMLNode list = region.addChild("RegionCoordinatesList");
  {
    CThreadLockGuard hold(m_lock);
    for (CDrawLine const& point : m_pointList) {
      XMLNode coordinates = list.addChild("RegionCoordinates");
      // VerifyNormalize is applied to the written values only; the stored points keep their own.
      AddPointChildren(coordinates, "positionX", "positionY",
                       {VerifyNormalize(point.m_stPos.x), VerifyNormalize(point.m_stPos.y)});
    }
  }
  return StoreDocumentText(document, m_strXml);
}
