/*
 * Turns a SnapPointList text into stored points and back, and adds points from clicks and direct
 * calls. Reading collects the text's points in a separate vector before it takes the lock, then
 * appends them to the list. In click mode the front point then becomes a template, and each click
 * builds the single held point from it. Clicks and direct additions share one helper, which
 * numbers the new point and relies on its caller holding the lock.
 */
#include "SnapPointManager.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "SnapShapeText.h"
#include "XMLText.h"

using namespace SnapShapeText;

namespace {

// The mode in which a click places the single point.
constexpr int kClickMode = 1;

_MX_SnapPoint ReadPosition(XMLNode const& position) {
  if (position.isEmpty()) {
    return {0.0f, 0.0f};
  }
  const _MX_SnapPoint pos{ChildFloat(position, "positionX").value_or(0.0f),
                          ChildFloat(position, "positionY").value_or(0.0f)};
  // A missing coordinate counts as 0, so positionX 1.5 without positionY gives (1, 0).
  return ClampPoint(pos, 0.0f, 1.0f);
}

CSnapPoint ReadSnapPoint(XMLNode const& element) {
  XMLNode color = element.getChildNode("color");
  return CSnapPoint(ChildInteger(element, "id").value_or(0), ReadPosition(element.getChildNode("position")),
                    ChildInteger(element, "type").value_or(SNAP_POINT_CIRCLE),
                    color.isEmpty() ? CSnapPoint::kDefaultColor : ReadColorParts(color));
}

void AddSnapPointElement(XMLNode& list, CSnapPoint const& point) {
  XMLNode element = list.addChild("SnapPoint");
  AddIntegerChild(element, "id", point.GetID());
  AddColorChild(element, point.GetColor());
  AddIntegerChild(element, "type", point.GetType());
  XMLNode position = element.addChild("position");
  AddPointChildren(position, "positionX", "positionY", point.GetPos());
}

}  // namespace

CSnapPointManager::CSnapPointManager() = default;

CSnapPointManager::~CSnapPointManager() = default;

char const* CSnapPointManager::GetPointInfo() {
  XMLNode document = CreateXmlDocument();
  XMLNode list = document.addChild("SnapPointList");
  {
    CThreadLockGuard hold(m_lock);
    AddIntegerChild(list, "mode", m_iPointMode);
    AddIntegerChild(list, "maxPointNum", m_iMaxPointNum);
    for (CSnapPoint const& point : m_pointList) {
      AddSnapPointElement(list, point);
    }
  }
  return StoreDocumentText(document, m_strXml);
}

int CSnapPointManager::SetPointInfo(char const* text) {
  if (text == nullptr) {
    return 0;
  }
  unsigned failure = 0;
  XMLNode root = FindDocumentElement(text, "SnapPointList", failure);
  // Only the presence of mode is checked: one whose text yields no integer passes and leaves the
  // current mode in place below.
  if (root.isEmpty() || root.getChildNode("mode").isEmpty()) {
    return -1;
  }
  std::vector<CSnapPoint> points;
  ForEachChild(root, "SnapPoint", [&points](XMLNode const& element) {
    points.push_back(ReadSnapPoint(element));
    return true;
  });
  CThreadLockGuard hold(m_lock);
  m_iPointMode = ChildInteger(root, "mode").value_or(m_iPointMode);
  // A missing maxPointNum resets the kept limit to 0, while one that yields no integer leaves it
  // unchanged.
  m_iMaxPointNum =
      root.getChildNode("maxPointNum").isEmpty() ? 0 : ChildInteger(root, "maxPointNum").value_or(m_iMaxPointNum);
  m_pointList.insert(m_pointList.end(), points.begin(), points.end());
  if (m_iPointMode == kClickMode && !m_pointList.empty()) {
    // New points stand behind those already held, so the front may come from before this text:
    // with point 4 held, a text bringing point 9 makes 4 the template.
    m_clickPoint = m_pointList.front();
    m_pointList.clear();
  }
  return 0;
}

int CSnapPointManager::MouseDownPoint(_MX_SnapPoint const& pos) {
  if (m_iPointMode != kClickMode) {
    return 0;
  }
  CThreadLockGuard hold(m_lock);
  // Emptying the list first means the clicked point gets id 1, whatever id the template carries.
  m_pointList.clear();
  AppendPoint(m_clickPoint.GetType(), pos, m_clickPoint.GetColor());
  return 0;
}

int CSnapPointManager::AddPoint(int type, _MX_SnapPoint const& pos, MX_SnapColor const& color) {
  CThreadLockGuard hold(m_lock);
  AppendPoint(type, pos, color);
  return 0;
}

void CSnapPointManager::AppendPoint(int type, _MX_SnapPoint const& pos, MX_SnapColor const& color) {
  // Gaps are not reused: ids 2 and 7 give 8.
  int largest = 0;
  for (CSnapPoint const& point : m_pointList) {
    largest = std::max(largest, point.GetID());
  }
  // The largest id stays the largest: the next one cannot go past it.
  const int id = largest == INT_MAX ? INT_MAX : largest + 1;
  m_pointList.emplace_back(id, pos, type, color);
}

std::list<CSnapPoint> CSnapPointManager::GetPointList() {
  CThreadLockGuard hold(m_lock);
  return m_pointList;
}

void CSnapPointManager::Clear() {
  CThreadLockGuard hold(m_lock);
  m_pointList.clear();
}
