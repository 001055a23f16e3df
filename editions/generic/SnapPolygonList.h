#pragma once

// The rectangles and polygons of one play window in this edition and their SnapPolygonList text,
// which the page sets and reads.
//
// A shape's identity is its id with its type (0 rectangle, 1 polygon; other types are kept but
// never drawn or edited); every id is stored. A shape that arrives under a stored identity
// replaces that shape where it stands; a new one goes to the end, which is the drawing order.
// Reading a text merges its shapes into the list; only a null text empties it. Points read from a
// text are brought into [0, 1] (not a number: 0) and go through the self-crossing rule. Numbers are
// read and written in the C locale's form.
//
// No lock of its own: the snap manager's lock guards every call, and GetPolygonList hands out the
// stored list itself.

#include <list>
#include <string>

#include "IndexedList.h"
#include "SnapPolygon.h"

inline std::uint64_t PolygonIdentity(CSnapPolygon const& shape) {
  return IdentityKey(shape.GetPolygonID(), shape.GetPolygonType());
}

class CSnapPolygonList {
 public:
  CSnapPolygonList() = default;
  CSnapPolygonList(const CSnapPolygonList&) = delete;
  CSnapPolygonList& operator=(const CSnapPolygonList&) = delete;

  // Reads a SnapPolygonList text and adds its shapes: 0 (a shape without a point list is stored
  // empty and sets last error 23); -1 with last error 22 (does not parse) or 23 (no
  // SnapPolygonList), nothing changed; -1 with last error 5 when a shape's points break its rules:
  // that shape is not stored, the others are. A null text empties the list and gives 0.
  int SetPolygonListInfo(char const* text);
  // The SnapPolygonList text of the stored shapes (id, type, colour, label, closed flag and points
  // without the closing copy; no limits), owned by the list and valid until the next call.
  char const* GetPolygonListInfo();

  // Stores a copy in place of the first shape of its identity, or at the end.
  void AddPolygon(CSnapPolygon const& polygon);
  // A copy of the first shape of that type whatever its state, or a default shape of that type:
  // the one the editor works on.
  CSnapPolygon GetCurPolygon(int type);
  // Removes the rectangles (mode 0), the polygons (1) or all shapes (2); other modes do nothing.
  void RemovePolygonByMode(int mode);
  // The stored shapes themselves.
  std::list<CSnapPolygon> const& GetPolygonList() const { return m_polygonList.Items(); }

 private:
  std::string m_strXml;
  IndexedList<CSnapPolygon, PolygonIdentity> m_polygonList;
};
