#pragma once

// The snap points of one play window and their SnapPointList text, which the page sets and reads.
//
// The text's mode decides what a click does: in mode 1 the page hands over the look of one point,
// and every click replaces the points with one of that look at the pointer; in any other mode the
// text's points stay and clicks do nothing. There is no limit on the number of points: the text's
// maxPointNum is kept and written back only. Positions read from a text are brought into [0, 1];
// colour parts and types are kept as given.
//
// Every caller runs on the main thread: the lock guards nothing that another thread reaches.

#include <list>
#include <string>

#include "SnapPoint.h"
#include "ThreadLock.h"

class CSnapPointManager {
 public:
  CSnapPointManager();
  virtual ~CSnapPointManager();
  CSnapPointManager(const CSnapPointManager&) = delete;
  CSnapPointManager& operator=(const CSnapPointManager&) = delete;

  // The SnapPointList text of the mode, the kept limit and the points, owned by the manager and
  // valid until the next call.
  virtual char const* GetPointInfo();
  // Reads a SnapPointList text and appends its points; in mode 1 the first point held becomes the
  // look of a clicked point and the list is emptied. 0; -1, nothing changed, when the text does not
  // parse or lacks SnapPointList or mode. Sets no last-error code. A null text gives 0.
  virtual int SetPointInfo(char const* text);

  // In mode 1, replaces the points with one point at pos of the clicked point's look; 0.
  int MouseDownPoint(_MX_SnapPoint const& pos);
  // Appends a point whose id is one above the largest held (1 for none or only negative ids); 0.
  int AddPoint(int type, _MX_SnapPoint const& pos, MX_SnapColor const& color);
  // A copy of the points in list order.
  std::list<CSnapPoint> GetPointList();
  void Clear();

 private:
  // Appends under a hold the caller already has.
  void AppendPoint(int type, _MX_SnapPoint const& pos, MX_SnapColor const& color);

  CThreadLock m_lock;
  std::list<CSnapPoint> m_pointList;
  int m_iPointMode = 0;
  CSnapPoint m_clickPoint;
  int m_iMaxPointNum = 0;
  std::string m_strXml;
};
