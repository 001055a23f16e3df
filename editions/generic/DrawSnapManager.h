#pragma once

// The snap-drawing manager of one play window in this edition. It owns the window's rule lines,
// rectangles and polygons, runs the mouse gestures that edit them and passes the page's texts to
// and from the two lists. The view calls the gesture of its snap draw mode: lines are picked and
// dragged, whole or by one end; the first rectangle is drawn by a drag or moved whole; the first
// polygon is built click by click under the self-crossing rule, closed by a click near its first
// vertex or a right click, moved whole, or restarted by a press outside it.
//
// MouseDown, MouseUp, MouseDrag and Draw do nothing; drawing belongs to the _mac class.
//
// Threads and locks: page calls and mouse events come on the main thread, drawing on the layer's
// drawing thread. m_lock guards both lists, copies and reads included; the lists have no lock of
// their own. It is not recursive: an operation that asks for the editor's shape takes that copy
// before it locks, and releases the lock between a copy and the store that follows.

#include <list>

#include "DrawManager.h"
#include "SnapLineList.h"
#include "SnapPolygonList.h"
#include "ThreadLock.h"

class CDrawSnapManager : public CDrawManager {
 public:
  CDrawSnapManager() = default;
  ~CDrawSnapManager() override;

  void Draw(void* context, unsigned width, unsigned height) override;
  void MouseDown(DrawPoint const& point, unsigned width, unsigned height) override;
  void MouseUp(DrawPoint const& point, unsigned width, unsigned height) override;
  void MouseDrag(DrawPoint const& point, unsigned width, unsigned height) override;

  // Lines. A press deselects every line, then picks the first line hit in list order, stores it
  // selected and starts its drag: true when a line was hit. A drag moves what the press hit (the
  // start, the end or the whole line); the release ends the drag and keeps the selection.
  virtual bool MouseDown_Line(DrawPoint const& point, unsigned width, unsigned height);
  virtual void MouseUp_Line(DrawPoint const& point, unsigned width, unsigned height);
  virtual void MouseDrag_Line(DrawPoint const& point, unsigned width, unsigned height);
  // The SnapLineList text, owned by the line list and valid until its next call.
  virtual char const* GetDrawLineInfo();
  virtual CSnapLine GetCurLine();
  // The line reader's result; nothing else changes.
  virtual int SetDrawLineInfo(char const* text);
  // Removes every line; 0.
  virtual int ClearLineInfo();
  // Moves the current line from where the press found it by (dx, dy): its end (hit 2), its start
  // (1) or both (any other hit), when all four coordinates stay within [0.00001, 0.99999]. 0 when
  // moved and stored; -1 when refused or no line is selected.
  virtual int UpDateLinePos(int hit, float dx, float dy);
  // Deselects the current line and every stored line.
  virtual void SetAllLineNoEdit();

  // The SnapPolygonList text, owned by the polygon list and valid until its next call.
  virtual char const* GetDrawPolygonInfo();
  virtual int SetDrawPolygonInfo(char const* text);
  // The first shape of that type in the list, or a default shape of that type.
  virtual CSnapPolygon GetCurPolygon(int type);
  // Removes the rectangles (0), the polygons (1) or all (2); 0. Other modes: -1, nothing removed.
  virtual int ClearPolygonInfo(int mode);

  // Rectangles. A press inside the first rectangle, when closed, starts its move (true); any other
  // press fixes the corner a drag spans the rectangle from (false). The release ends the gesture;
  // its result carries nothing.
  virtual bool MouseDown_Rectangle(DrawPoint const& point, unsigned width, unsigned height);
  virtual void MouseDrag_Rectangle(DrawPoint const& point, unsigned width, unsigned height);
  virtual bool MouseUp_Rectangle(DrawPoint const& point, unsigned width, unsigned height);
  // Polygons. A press inside the first polygon, when closed, starts its move (true); outside it
  // the outline starts anew at the press; while open the press adds a vertex. A drag or move
  // moves the closed polygon (0) or, while open, tracks the rubber band: 1 while the pointer is on
  // the first vertex, else 0.
  virtual bool MouseDown_Polygon(DrawPoint const& point, unsigned width, unsigned height);
  virtual void MouseUp_Polygon();
  virtual int MouseDrag_Polygon(DrawPoint const& point, unsigned width, unsigned height);

  virtual _MX_SnapPoint WindowToSnapPoint(DrawPoint const& point, unsigned width, unsigned height);
  virtual DrawPoint SnapPointToWindowPos(_MX_SnapPoint const& point, unsigned width, unsigned height);

  // Closes the open first polygon with an id of 1 or more and 3 points or more: true. When its
  // closing segment crosses an earlier one or its closing minimum is not reached, the unfinished
  // outline is discarded: false. Otherwise nothing changes: false.
  bool MouseRightDown_Polygon();
  // Whether the point lies inside the closed shape of more than 3 points.
  static bool CheckPointInPolygon(CSnapPolygon const& shape, DrawPoint const& point, unsigned width, unsigned height);
  // Whether every value lies within [0.00001, 0.99999].
  static bool CheckVaildPos(float const& x1, float const& y1, float const& x2, float const& y2);

 protected:
  CSnapLineList m_snapLineList;
  CSnapLine m_curSnapLine;  // the line as copied at the last press on a line, being dragged
  int m_iMode = 0;          // what the line press hit: 0 segment, 1 start, 2 end, -1 none
  _MX_SnapPoint m_stDownPos{0.0f, 0.0f};
  _MX_SnapLinePos m_stDownLinePos{{0.0f, 0.0f}, {0.0f, 0.0f}};
  CSnapPolygonList m_snapPolygonList;
  CSnapPolygon m_curSnapPolygon;  // the shape as it was at the press that starts its move
  DrawPoint m_movePoint;          // the rubber-band end of the open polygon
  DrawPoint m_rectStartPoint;     // the press that started drawing the rectangle
  bool m_bMouseDown = false;      // a line drag or a rectangle gesture is under way
  bool m_bMoveShape = false;      // a whole rectangle or polygon is being moved
  CThreadLock m_lock;

 private:
  // Stores a copy under the lock.
  void StoreLine(CSnapLine const& line);
  void StorePolygon(CSnapPolygon const& polygon);
  // A copy of the line list, taken under the lock.
  std::list<CSnapLine> CopyLines();
  // Starts a whole-shape move of the closed shape when the press lies inside it.
  bool StartMoveInside(CSnapPolygon const& shape, DrawPoint const& point, unsigned width, unsigned height);
  // Moves the shape from its press copy by the pointer's offset from the press and stores it.
  void MoveShape(CSnapPolygon shape, DrawPoint const& point, unsigned width, unsigned height);
  // Adds the vertex to the shape and stores it; a refused vertex changes nothing.
  void AddVertex(CSnapPolygon& shape, _MX_SnapPoint const& pos, bool wide);
  void SpanRectangle(CSnapPolygon& shape, DrawPoint const& point, unsigned width, unsigned height);
};
