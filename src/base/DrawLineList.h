#pragma once

// The search line of one play window: the points the user clicks over recorded video to mark a
// search region, and their SearchRegionInfo text. The point limit picks the region kind: 2 points
// a line ("traversePlaneDetection"), 4 a field ("FieldDetection"), any other number a motion area
// ("motionDetection"). The limit is applied by whoever adds the points; the list holds what it is
// given.
//
// Every caller runs on the main thread: the lock guards nothing that another thread reaches.

#include <list>
#include <string>

#include "DrawLine.h"
#include "ThreadLock.h"

class CDrawLineList {
 public:
  CDrawLineList();
  virtual ~CDrawLineList();
  CDrawLineList(const CDrawLineList&) = delete;
  CDrawLineList& operator=(const CDrawLineList&) = delete;

  // The limit is stored as given.
  void SetPointNum(int count) { m_iLinePointNum = count; }
  int GetPointNum() const { return m_iLinePointNum; }
  void AddPointInfo(CDrawLine const& point);
  void RemoveAllPoint();
  int GetDrawnPointNum();
  // A copy of the points in click order.
  std::list<CDrawLine> GetDrawLineList();
  // The SearchRegionInfo text of the region kind and the points, each coordinate within [0, 1];
  // owned by the list and valid until the next call.
  char const* GetDrawLineListInfo();

 private:
  CThreadLock m_lock;
  int m_iLinePointNum = 2;
  std::string m_strXml;
  std::list<CDrawLine> m_pointList;
};
