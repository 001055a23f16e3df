#pragma once

// The windows that the page places itself in an instance's area (the custom layout), read from the
// page's CustomWindowList text. The instance lays its views out from it and writes dragged positions
// back; the full-screen window reads and moves the same list.
//
// Window index k shows the window with id k + 1. Positions and sizes are fractions of the area with
// y counted from the bottom; the page writes the distance of the top edge from the top, which is
// turned around on reading. Fractions read from a text are brought into [0, 1] (no number, NaN and
// infinities give 0), so that no pixel conversion overflows.
//
// Every operation that walks or changes the windows holds the list's lock for the walk; every
// caller runs on the main thread.

#include <list>
#include <string>

#include "DrawCoordinates.h"
#include "IndexedList.h"
#include "ThreadLock.h"

struct CustomWindow {
  static constexpr int kMovable = 1;
  static constexpr int kFixed = 2;
  static constexpr int kDefaultZIndex = 1;

  int id = 0;          // window index + 1; below 1 never stored
  int windowType = 0;  // tells windows with the same id apart
  int r = 0;
  int g = 0;
  int b = 0;
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
  int editType = kFixed;        // kMovable: the user may drag the window
  int zIndex = kDefaultZIndex;  // the layout takes 0 as 100

  // Moves the window by a delta in fractions when it is movable and stays within the area: the new
  // corner is clamped to [0, 1], and a window that would then reach past the right or top edge does
  // not move at all. A delta that is not finite moves nothing.
  bool UpdatePolygonPos(_MX_SnapPoint const& delta);
};

inline std::uint64_t WindowIdentity(CustomWindow const& window) { return IdentityKey(window.id, window.windowType); }

class CustomWindowList {
 public:
  CustomWindowList();
  ~CustomWindowList();
  CustomWindowList(const CustomWindowList&) = delete;
  CustomWindowList& operator=(const CustomWindowList&) = delete;

  // Replaces the windows with those of a CustomWindowList text. 0; -1 with last error
  // PLUGIN_ERROR_XML_PARSE (22) or PLUGIN_ERROR_XML_ELEMENT (23, no CustomWindowList), the list
  // unchanged. A null text gives 0 and changes nothing.
  int SetWindowListInfo(char const* text);
  // Stores the window, or overwrites the first one with its id and type, which keeps its z index.
  void AddPolygon(CustomWindow const& window);
  int GetWindowNum();
  // A copy of the first window with this id (of any type), the defaults when there is none; its z
  // index is always the default, the stored one comes from GetZIndex.
  CustomWindow GetWindowById(int id);
  // The first window with this id's z index; the default when there is none.
  int GetZIndex(int id);
  // Drags the first window with this id by the delta (see CustomWindow::UpdatePolygonPos).
  void UpdateWindowPos(int id, float dx, float dy);
  // The CustomWindowList text of the windows (ids, types, colours and edit types only), owned by the
  // list and valid until the next call.
  char const* GetPolygonListInfo();
  // Removes every window with this id and type.
  void DelOnePolygon(int id, int type);

  // Negative values are stored as 0.
  static void SetId(int id, CustomWindow& window);
  static void SetType(int type, CustomWindow& window);

 private:
  // The first window with this id, or null; the caller holds the lock.
  CustomWindow* FindWindow(int id);

  CThreadLock m_lock;
  std::string m_strXml;
  IndexedList<CustomWindow, WindowIdentity> m_windowList;
};
