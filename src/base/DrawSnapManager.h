#pragma once

// The snap-drawing manager of one play window. It owns the window's rule lines, rectangles and
// polygons and, in the editions with them, snap points and the search line; runs the mouse gestures that edit them,
// passes the page's texts to and from the shape lists and keeps the people-counting values of the window.
//
// Two modes: in add mode (0) the mouse builds the open shape the page handed over (a break line,
// rectangle or polygon); in select mode (1) it picks finished shapes and drags them, one of their
// ends, corners or vertices, or the count tick of a people-counting line. Shapes themselves come
// from the page's texts: the mouse only fills in and moves their points.
//
// The view calls the shape-specific operations; Draw, MouseDown, MouseUp and MouseDrag do nothing,
// and drawing belongs to the _mac class. A layer with a side of 0 makes every mouse operation do
// nothing and answer false or 0.
//
// Without the newer snap model (the generic edition) there are no modes, picks or break lines:
// its own files of the texts and gestures (DrawSnapManagerTexts.cpp, DrawSnapManagerLine*.cpp,
// DrawSnapManagerRectangle*.cpp, DrawSnapManagerPolygon*.cpp, DrawSnapManagerPick.cpp) replace the
// common ones of those names, and the contracts below say where its rules differ. Its manager
// keeps the mode, click, break-line, count and people-counting state declared here unused.
//
// Threads and locks: every caller runs on the main thread, SetPDCParallelLine included (the engine's
// additional-data callback copies the lines and hands them to the main thread). m_lock guards the
// gesture state, the current line and shape, the rubber-band point and the people-counting values;
// every operation that touches them holds it once for its whole run, and steps reached from another
// operation run inside the caller's hold (the lock is not recursive). Operations that only hand a
// text or a count to a shape list take the list's own lock alone; the texts that set shapes, which
// may end a building, and in the generic edition all of them hold m_lock as well, so that a page's
// text never meets a drawing pass. The list locks always come after m_lock.

#include <cstdint>

#include <EditionFeatures.h>
#include "SnapLineList.h"
#include "SnapPolygonList.h"

#include "DrawManager.h"
#include "ThreadLock.h"
#if LB_FEATURE_SEARCH_LINES
#include "DrawLineList.h"
#endif
#if LB_FEATURE_SNAP_POINTS
#include "SnapPointManager.h"
#endif

enum SnapOperationMode : std::uint32_t {
  SNAP_MODE_ADD = 0,
  SNAP_MODE_SELECT = 1,
};

// What the last rectangle or polygon press hit.
enum SnapClickType : std::uint32_t {
  SNAP_CLICK_NONE = 0,
  SNAP_CLICK_VERTEX = 1,
  SNAP_CLICK_INSIDE = 2,
};

class CDrawSnapManager : public CDrawManager {
 public:
  static constexpr unsigned kParallelLineCount = 16;

  CDrawSnapManager();
  ~CDrawSnapManager() override;

  void Draw(void* context, unsigned width, unsigned height) override;
  void MouseDown(DrawPoint const& point, unsigned width, unsigned height) override;
  void MouseUp(DrawPoint const& point, unsigned width, unsigned height) override;
  void MouseDrag(DrawPoint const& point, unsigned width, unsigned height) override;

  // Lines. A press adds a point to the open break line, or picks the first line hit (in list
  // order) and starts its drag: true when a line was picked. A drag moves what the press hit; in
  // add mode it only records the rubber-band point. A release ends the drag; the release of a press
  // on nothing deselects every line, unless the first selected line is an open break line.
  // Generic: a press first deselects every line, any line may be picked by its start, end or
  // segment, and the release keeps the selection.
  virtual bool MouseDown_Line(DrawPoint const& point, unsigned width, unsigned height);
  virtual void MouseUp_Line(DrawPoint const& point, unsigned width, unsigned height);
  virtual void MouseDrag_Line(DrawPoint const& point, unsigned width, unsigned height);
#if LB_FEATURE_SNAP_POINTS
  // In point mode 1 the click replaces the snap points with one at the pointer. Always false.
  virtual bool MouseDown_Point(DrawPoint const& point, unsigned width, unsigned height);
#endif

  // The SnapLineList text, owned by the line list and valid until its next call.
  virtual char const* GetDrawLineInfo();
  virtual CSnapLine GetCurLine();
  // Reads a SnapLineList text and goes to select mode, or to add mode with the first selected line
  // as the current line when that is an open break line with an id: the clicks then continue it.
  // Otherwise the current line is dropped, so no click continues a line the text did not select.
  // A break line being built that the text leaves other than the current line is no longer being
  // built. The reader's result. Generic: the reader's result; nothing else changes.
  virtual int SetDrawLineInfo(char const* text);
  // Removes every line, the current one included, and ends the building of a break line; 0.
  // Generic: the current line stays.
  virtual int ClearLineInfo();
  // Moves the current line by the offset (dx, dy) from the press: the whole line (hit 0), its
  // start (1), end (2) or the picked break point (3), within the line's permission and the range
  // [0.00001, 0.99999]. 0 when moved and stored, -1 when refused. Generic: its end (hit 2), its
  // start (1) or both (any other hit), of a line of any id, when all four coordinates stay in range.
  virtual int UpDateLinePos(int hit, float dx, float dy);
  // Deselects the current line, its count tick and every stored line.
  virtual void SetAllLineNoEdit();

  // The SnapPolygonList text, owned by the polygon list and valid until its next call.
  virtual char const* GetDrawPolygonInfo();
  // The reader's result. A polygon being built that the text closes, or puts behind another open
  // one, is no longer being built (generic: nothing else changes).
  virtual int SetDrawPolygonInfo(char const* text);
  // The first open shape of that type with an id: the one being drawn. A default shape otherwise.
  // Generic: the first shape of that type (SnapPolygonListCurrent.cpp).
  virtual CSnapPolygon GetCurPolygon(int type);
  // Removes the rectangles (0), the polygons (1) or all (2) and ends any building; 0. Other modes:
  // -1, nothing changed.
  virtual int ClearPolygonInfo(int mode);
#if LB_FEATURE_NEWER_SNAP
  // Removes the shapes a SnapPolygonList text lists by id and type and ends any building; the
  // remover's result (0, or -1 for a text that does not parse).
  virtual int ClearTargetPolygon(char const* text);
#endif

  // Rectangles. Add mode: a press fixes one corner of the open rectangle, a drag spans it (with its
  // square ratio when it has one), the release goes to select mode and answers true. Select mode: a
  // press picks a finished rectangle by a corner or its inside (true), a drag moves the corner or
  // the whole rectangle. Generic: a press inside the first rectangle, when closed, starts its move
  // (true); any other press fixes the corner a drag spans the first rectangle from (false); the
  // release answers false.
  virtual bool MouseDown_Rectangle(DrawPoint const& point, unsigned width, unsigned height);
  virtual void MouseDrag_Rectangle(DrawPoint const& point, unsigned width, unsigned height);
  virtual bool MouseUp_Rectangle(DrawPoint const& point, unsigned width, unsigned height);
  // Polygons. Add mode: a press adds a vertex to the open polygon (false); a click near its first
  // vertex adds nothing, a right click closes it. Select mode: a press picks a finished polygon by
  // a vertex or its inside (true), a drag moves the vertex or the whole polygon and answers the
  // click type while a closed polygon is selected, else 0. Generic: a press inside the first
  // polygon, when closed, starts its move (true); outside it the outline starts anew at the press;
  // while open the press adds a vertex under the self-crossing rule, a click near the first vertex
  // closing it. A drag moves the closed polygon (0) or, while open, tracks the rubber band: 1 while
  // the pointer is on the first vertex, else 0.
  virtual bool MouseDown_Polygon(DrawPoint const& point, unsigned width, unsigned height);
  virtual void MouseUp_Polygon();
  virtual int MouseDrag_Polygon(DrawPoint const& point, unsigned width, unsigned height);

#if LB_FEATURE_SEARCH_LINES
  // The search line: a press adds a point, a press on a full line starts a new one.
  virtual void MouseDown_DrawLine(DrawPoint const& point, unsigned width, unsigned height);
  virtual void MouseUp_DrawLine(DrawPoint const& point, unsigned width, unsigned height);
  virtual int ClearDrawLineInfo();
  virtual int GetDrawnLinePoint();
  // The SearchRegionInfo text, owned by the search line and valid until its next call.
  virtual char const* GetDrawLinePointInfo();
#endif

#if LB_FEATURE_SNAP_POINTS
  // Snap points: the SnapPointList reader's result; an empty list, 0; the text.
  virtual int SetDrawPointInfo(char const* text);
  virtual int ClearDrawPointInfo();
  virtual char const* GetDrawPointInfo();
#endif

  virtual _MX_SnapPoint WindowToSnapPoint(DrawPoint const& point, unsigned width, unsigned height);
  virtual DrawPoint SnapPointToWindowPos(_MX_SnapPoint const& point, unsigned width, unsigned height);

#if LB_FEATURE_NEWER_SNAP
  // The modes, picks, break lines and count ticks of the newer snap model (DrawSnapManagerModes.cpp,
  // DrawSnapManagerBreakLine.cpp, DrawSnapManagerCountTick.cpp, DrawSnapManagerPick.cpp).
  // Copies of the first selected line, rectangle and polygon (default records when none).
  CSnapLine GetSelectedLine();
  CSnapPolygon GetSelectedRectangle();
  CSnapPolygon GetSelectedPolygon();
  // 0 add, 1 select; any other value counts as 1.
  void SetOperationMode(int mode);
  // Deselects the rectangles or polygons of the other type (0, 1), all lines (2), or every shape
  // and line (3); other values do nothing.
  void RestStateByMode(int mode);
  // False while a polygon or a break line is being built.
  bool GetEditClosed();
  // Whether the shape being built is a polygon.
  bool IsBuildingPolygon();
  // Whether the first selected line is a break line with an id.
  bool isBreakLine();

  // Stores up to 16 people-counting line lengths from the engine's data (unsigned 32-bit values in
  // machine order, in thousandths); a shorter buffer leaves the rest 0.
  void SetPDCParallelLine(char const* data, int length);
  // Drags the count tick of the current separate-count line by the pointer's offset from the
  // press, measured along the line; the tick stays strictly inside it.
  void UpDateCountLen(float dx, float dy);

  // Building a break line: true when the press went to the open current break line, whether or
  // not the line took the point.
  bool MouseDown_BreakLine(_MX_SnapPoint point);
  // Closes and deselects the open break line when it has 2 points or more; true then. Ends the
  // building in any case.
  bool MouseRightDown_BreakLine();

  // Picks the closed shape of that type at the point, a vertex before the inside, within its
  // permission; the shape is stored selected and returned. A record with id 0 when none.
  CSnapPolygon GetClickOnPolygon(int type, DrawPoint const& point, unsigned width, unsigned height);
#endif
  // Closes the open polygon when it has 3 vertices or more and its closing minimum allows; true
  // then. Ends the building in any case. Generic: closes the first polygon, open, with an id of 1
  // or more and 3 points or more (true); when its closing segment crosses an earlier one or its
  // closing minimum is not reached, the unfinished outline is discarded (false).
  bool MouseRightDown_Polygon();

  // The index of the first vertex of the closed shape within the vertex tolerance of the point, or -1.
  static int IsClickOnPoint(CSnapPolygon const& shape, DrawPoint const& point, unsigned width, unsigned height);
  // Whether the point lies inside the closed shape (a crossing count to the left edge).
  static bool CheckPointInPolygon(CSnapPolygon const& shape, DrawPoint const& point, unsigned width, unsigned height);

#if LB_FEATURE_SEARCH_LINES
  // The point limit of the search line.
  void SetDrawLinePointNum(int count);
#endif

  // Whether every value lies within [0.00001, 0.99999].
  static bool CheckVaildPos(float const& x1, float const& y1, float const& x2, float const& y2);
  static bool CheckVaildPos(_MX_SnapPoint const* points, int count);
  // The cross product of a→c and a→b, in single precision.
  static double GetDirection(_MX_SnapPoint const& a, _MX_SnapPoint const& b, _MX_SnapPoint const& c);
  // Whether c lies in the box spanned by a and b.
  static bool OnSegment(_MX_SnapPoint const& a, _MX_SnapPoint const& b, _MX_SnapPoint const& c);
  // Whether segment p1-p2 meets segment p3-p4, touching included.
  static bool SegmentIntersect(_MX_SnapPoint const& p1, _MX_SnapPoint const& p2, _MX_SnapPoint const& p3,
                               _MX_SnapPoint const& p4);

 protected:
  std::uint32_t m_uOperationMode = SNAP_MODE_ADD;
  std::uint32_t m_uClickType = SNAP_CLICK_NONE;
  int m_iSelPointIndex = -1;  // the vertex or break point hit; -1 none
  CSnapLineList m_snapLineList;
  CSnapLine m_curSnapLine;         // the line being built or dragged, as copied at the press
  int m_iMode = SNAP_HIT_SEGMENT;  // what the line press hit
  _MX_SnapPoint m_stDownPos{0.0f, 0.0f};
  _MX_SnapLinePos m_stDownLinePos{{0.0f, 0.0f}, {0.0f, 0.0f}};
  CSnapPolygonList m_snapPolygonList;
  CSnapPolygon m_curSnapPolygon;    // the rectangle being drawn, or the shape as it was at the press
  DrawPoint m_movePoint;            // the rubber-band end of an open polygon or break line
  DrawPoint m_rectStartPoint;       // the fixed corner of the rectangle being drawn
  float m_fCountHalfWidth = -1.0f;  // half the count width at the press on a count tick
  bool m_bMouseDown = false;        // a line drag or a rectangle gesture is under way
  bool m_bMoveShape = false;        // a polygon drag is under way (generic: a whole-shape move)
  CThreadLock m_lock;
  _MX_SnapPoint m_stLastDelta{0.0f, 0.0f};  // the offset applied at the previous line drag event
  bool m_bEditClosed = true;
  bool m_bBuildingPolygon = false;  // what m_bEditClosed false stands for: a polygon, else a break line
  float m_fPDCParallelLineList[kParallelLineCount] = {};
#if LB_FEATURE_SEARCH_LINES
  CDrawLineList m_searchLineList;
#endif
#if LB_FEATURE_SNAP_POINTS
  CSnapPointManager m_snapPointManager;
#endif

 private:
  // The steps below run under a hold of m_lock that the caller already has.
  int MoveCurrentLine(int hit, float dx, float dy) REQUIRES(m_lock);
  void DeselectAllLines() REQUIRES(m_lock);
  // Picks the shape of that type at the press for a drag, keeping the press and the shape as it was.
  bool PickForDrag(int type, DrawPoint const& point, unsigned width, unsigned height) REQUIRES(m_lock);
  void SpanRectangle(DrawPoint const& point, unsigned width, unsigned height) REQUIRES(m_lock);
  void DragRectangle(DrawPoint const& point, unsigned width, unsigned height) REQUIRES(m_lock);
  void AddPolygonVertex(DrawPoint const& point, unsigned width, unsigned height) REQUIRES(m_lock);
  void DragPolygon(DrawPoint const& point, unsigned width, unsigned height) REQUIRES(m_lock);
  // Moves the shape whole from its copy at the press by the offset and stores it, when the shape's
  // move rule allows it.
  void MoveShapeWhole(CSnapPolygon shape, _MX_SnapPoint const& offset) REQUIRES(m_lock);
#if LB_FEATURE_NEWER_SNAP
  void PickLine(CSnapLine const& line, _MX_SnapPoint const& press) REQUIRES(m_lock);
  bool PickLineAt(CSnapLine line, _MX_SnapPoint const& press, unsigned width, unsigned height) REQUIRES(m_lock);
  bool MoveBreakPoint(_MX_SnapPoint const& offset) REQUIRES(m_lock);
  bool MoveLineEnd(int hit, _MX_SnapPoint const& offset) REQUIRES(m_lock);
  bool MoveWholeLine(_MX_SnapPoint const& offset) REQUIRES(m_lock);
  // A break line moves all its points by the change since the last event, or none of them.
  bool MoveBreakLinePoints(_MX_SnapPoint const& offset) REQUIRES(m_lock);
  void MoveCountTick(float dx, float dy) REQUIRES(m_lock);
  bool AddBreakPoint(_MX_SnapPoint const& point) REQUIRES(m_lock);

  CSnapPolygon PickPolygon(int type, DrawPoint const& point, unsigned width, unsigned height) REQUIRES(m_lock);
  bool FindPickedShape(CSnapPolygon& shape) REQUIRES(m_lock);
  void DragRectangleCorner(CSnapPolygon& shape, _MX_SnapPoint offset) REQUIRES(m_lock);
#endif
};
