#pragma once

// The rectangles and polygons of one play window and their SnapPolygonList text, which the page
// sets and reads and also uses as a list of identities to delete.
//
// A shape's identity is its id with its type (0 rectangle, 1 polygon). A shape that arrives under
// a stored identity replaces that shape and moves to the end of the list, which is the drawing
// order. Shapes with an id below 1 are never stored. Reading a text merges its shapes into the list.
//
// Points read from a text are brought into [0, 1].
//
// The generic edition stores every id (and types other than 0 and 1, never drawn or edited),
// replaces a shape in its place, and reads and writes its older text, whose points go through the
// self-crossing rule and whose null text empties the list (SnapPolygonListAdd.cpp,
// SnapPolygonElement.cpp).
//
// Every caller runs on the main thread: the lock guards nothing that another thread reaches.

#include <list>
#include <string>

#include "SnapPolygon.h"

#include "IndexedList.h"
#include "ThreadLock.h"

inline std::uint64_t PolygonIdentity(CSnapPolygon const& shape) {
  return IdentityKey(shape.GetPolygonID(), shape.GetPolygonType());
}

class CSnapPolygonList {
 public:
  CSnapPolygonList();
  virtual ~CSnapPolygonList();
  CSnapPolygonList(const CSnapPolygonList&) = delete;
  CSnapPolygonList& operator=(const CSnapPolygonList&) = delete;

  // Reads a SnapPolygonList text and adds its shapes. 0, also when no shape was stored (a shape
  // without a point list is stored empty and sets last error PLUGIN_ERROR_XML_ELEMENT (23)); -1 with
  // last error PLUGIN_ERROR_XML_PARSE (22) or PLUGIN_ERROR_XML_ELEMENT (23, no SnapPolygonList),
  // nothing changed; -1 with last error PLUGIN_ERROR_BAD_ARGUMENT (5) when a shape's points do not
  // fit its limit or closing minimum: that shape is not stored, the others are. A null text gives 0.
  int SetPolygonListInfo(char const* text);
  // The SnapPolygonList text of the stored shapes, owned by the list and valid until the next call.
  char const* GetPolygonListInfo();

  // Stores a copy under its identity; where a replaced shape goes is the edition's
  // (SnapPolygonListAdd.cpp).
  void AddPolygon(CSnapPolygon const& shape);
  // A copy of the stored shapes.
  std::list<CSnapPolygon> GetPolygonList();
  // A copy of the first selected shape of that type with an id above 0. A default shape of that
  // type when there is none; of type 0 for a type other than 0 and 1.
  CSnapPolygon GetSelectedPolygon(int type);
  // The same for the first open shape: the one being drawn (SnapPolygonListCurrent.cpp; in the
  // generic edition the first shape of that type whatever its state, a default one of any type).
  CSnapPolygon GetCurPolygon(int type);
  // Deselects every shape of the other type for mode 0 or 1, every shape for any other mode.
  void RestPolygonState(int mode);
  // Removes the rectangles (mode 0), the polygons (1) or all shapes (2); other modes do nothing.
  void RemovePolygonByMode(int mode);
  // Removes the shapes whose id and polygonType a SnapPolygonList text lists. 0; -1 with last error
  // PLUGIN_ERROR_XML_PARSE (22) or PLUGIN_ERROR_XML_ELEMENT (23) as the reader. Entries without both
  // are skipped. A null text gives 0.
  int RemovePolygonByParm(char const* text);
  void DelOnePolygon(int id, int type);

 private:
  static bool IsShapeType(int type) { return type == SNAP_POLYGON_RECTANGLE || type == SNAP_POLYGON_POLYGON; }
  // A copy of the first stored shape of that type that matches, under the lock; a default shape of
  // that type when none does.
  CSnapPolygon FindPolygon(int type, bool (*matches)(CSnapPolygon const&));
  CThreadLock m_lock;
  std::string m_strXml;
  IndexedList<CSnapPolygon, PolygonIdentity> m_polygonList;
};
