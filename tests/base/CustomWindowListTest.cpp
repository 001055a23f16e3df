/*
 * Drives a window list through its text and record interfaces and compares what it stores and
 * writes. Small builders put together XML for SetWindowListInfo; Stored then joins GetWindowById
 * and GetZIndex into one record, and ExpectWindow compares that with an expected record whose
 * unnamed fields stand for the defaults. The table tests over texts make a new list for each row,
 * while others work on the fixture's list, where the order of additions and deletions decides
 * which window a lookup finds. Texts name a window's corner from the top, records from the bottom.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "CustomWindowList.h"
#include "PluginError.h"
#include "base/SnapFixtures.h"

// The page's custom windows: reading each element, identities and duplicates, refused texts that
// keep the list, the written text byte for byte, lookups of missing ids, and the drag rule.

namespace {

using snap_fixtures::kDeclaration;
using snap_fixtures::kEarlierCode;

class CustomWindowListTest : public snap_fixtures::SnapTextTest {
 protected:
  CustomWindowList list;
};

// The declaration has to come first: without it SetWindowListInfo refuses even a well-formed list,
// as the refusal cases show.
std::string Document(std::string const& element) {
  std::string text = kDeclaration;
  text += element;
  return text;
}

std::string ListText(std::string const& windows) {
  std::string list = "<CustomWindowList>";
  list += windows;
  list += "</CustomWindowList>";
  return Document(list);
}

std::string WindowText(std::string const& elements) {
  std::string text = "<CustomWindow>";
  text += elements;
  text += "</CustomWindow>";
  return text;
}

// A window's size and its top-left corner as the page gives them.
std::string Size(char const* width, char const* height) {
  return std::string("<WHLength><width>") + width + "</width><height>" + height + "</height></WHLength>";
}
// This y is measured down from the top edge, whereas the stored y is the window's bottom edge
// measured up, 1 - y - height. A y of 0.1 with a height of 0.3 is stored as 1 - 0.1 - 0.3 = 0.6.
std::string Corner(char const* x, char const* y) {
  return std::string("<StartPos><x>") + x + "</x><y>" + y + "</y></StartPos>";
}

// The list's text as the plug-in writes it, declaration and all, around the given window elements.
std::string WrittenText(std::initializer_list<char const*> windows) {
  std::string text = R"(<?xml version="1.0" encoding="utf-8"?><CustomWindowList>)";
  for (char const* window : windows) {
    text += window;
  }
  text += "</CustomWindowList>";
  return text;
}

// The record as stored: the lookup with the z index that GetZIndex gives.
CustomWindow Stored(CustomWindowList& list, int id) {
  // GetWindowById leaves the default in zIndex whatever was stored, so the value is fetched apart
  // and put in. Both calls pick the first window with the id, so the two halves belong to the same
  // record.
  CustomWindow window = list.GetWindowById(id);
  window.zIndex = list.GetZIndex(id);
  return window;
}

// Positions and sizes are compared with googletest's float tolerance because y comes from
// subtractions, and 1 - 0.1 - 0.3 need not be the exact float 0.6. The checks do not stop at the
// first difference, so a failing case reports all the fields that differ.
void ExpectWindow(CustomWindow const& actual, CustomWindow const& expected) {
  EXPECT_EQ(actual.id, expected.id);
  EXPECT_EQ(actual.windowType, expected.windowType);
  EXPECT_EQ(actual.r, expected.r);
  EXPECT_EQ(actual.g, expected.g);
  EXPECT_EQ(actual.b, expected.b);
  EXPECT_FLOAT_EQ(actual.x, expected.x);
  EXPECT_FLOAT_EQ(actual.y, expected.y);
  EXPECT_FLOAT_EQ(actual.width, expected.width);
  EXPECT_FLOAT_EQ(actual.height, expected.height);
  EXPECT_EQ(actual.editType, expected.editType);
  EXPECT_EQ(actual.zIndex, expected.zIndex);
}

// One CustomWindow element read into a fresh list; the window with the probed id as stored.
struct ElementCase {
  char const* name;
  std::string elements;
  int windowCount;
  int probeId;
  CustomWindow stored;
};

// A window without an id of at least 1 is dropped, yet the call still returns 0. Size and corner
// are taken as pairs: if one half is missing, neither is stored, and if one half has no text, both
// become 0.
TEST_F(CustomWindowListTest, EachElementIsReadOverTheDefaults) {
  const std::string every =
      "<id>3</id><zIndex>7</zIndex><color><r>10</r><g>20</g><b>30</b></color><windowType>2</windowType>" +
      Size("0.5", "0.3") + Corner("0.25", "0.1") + "<EditType>1</EditType>";
  // A corner whose y has no text.
  const std::string emptyY = "<StartPos><x>0.3</x><y/></StartPos>";
  // clang-format off
  const std::vector<ElementCase> cases = {
      {"every element", every, 1, 3, {.id = 3, .windowType = 2, .r = 10, .g = 20, .b = 30, .x = 0.25f, .y = 0.6f, .width = 0.5f, .height = 0.3f, .editType = 1, .zIndex = 7}},
      {"only an id: the defaults", "<id>1</id>", 1, 1, {.id = 1}},
      {"no id", "<zIndex>4</zIndex><EditType>1</EditType>", 0, 0, {}},
      {"id 0", "<id>0</id>", 0, 0, {}},
      {"id -3", "<id>-3</id>", 0, -3, {}},
      {"an id that is no number", "<id>one</id>", 0, 0, {}},
      {"numbers as strtol reads them", "<id> 2.9</id><zIndex>12abc</zIndex><EditType>+1</EditType>", 1, 2, {.id = 2, .editType = 1, .zIndex = 12}},
      {"colour above 255, below 0, a part missing", "<id>1</id><color><r>300</r><b>-1</b></color>", 1, 1, {.id = 1, .r = 255, .g = 0, .b = 255}},
      {"a colour part without text", "<id>1</id><color><r/><g>7</g><b>256</b></color>", 1, 1, {.id = 1, .g = 7, .b = 255}},
      {"StartPos y 0.1 with height 0.3", "<id>1</id>" + Size("0.2", "0.3") + Corner("0.4", "0.1"), 1, 1, {.id = 1, .x = 0.4f, .y = 0.6f, .width = 0.2f, .height = 0.3f}},
      {"StartPos without WHLength", "<id>1</id>" + Corner("0.5", "0.2"), 1, 1, {.id = 1, .x = 0.5f, .y = 0.8f}},
      {"StartPos read after WHLength whatever the order", "<id>1</id>" + Corner("0", "0.25") + Size("1", "0.5"), 1, 1, {.id = 1, .x = 0.0f, .y = 0.25f, .width = 1.0f, .height = 0.5f}},
      {"WHLength with a size without text: both 0", "<id>1</id><WHLength><width/><height>0.3</height></WHLength>" + Corner("0.1", "0.1"), 1, 1, {.id = 1, .x = 0.1f, .y = 0.9f}},
      {"WHLength lacking height: the size stays", "<id>1</id><WHLength><width>0.5</width></WHLength>" + Corner("0.1", "0.1"), 1, 1, {.id = 1, .x = 0.1f, .y = 0.9f}},
      {"StartPos with a corner without text: x and y 0", "<id>1</id>" + Size("0.5", "0.4") + emptyY, 1, 1, {.id = 1, .x = 0.0f, .y = 0.6f, .width = 0.5f, .height = 0.4f}},
      {"StartPos lacking y: the corner stays", "<id>1</id>" + Size("0.5", "0.4") + "<StartPos><x>0.3</x></StartPos>", 1, 1, {.id = 1, .width = 0.5f, .height = 0.4f}},
      {"fractions beyond 0..1 are clamped", "<id>1</id>" + Size("7", "-0.5") + Corner("-2", "1.5"), 1, 1, {.id = 1, .x = 0.0f, .y = 0.0f, .width = 1.0f, .height = 0.0f}},
      {"fractions that are no finite number give 0", "<id>1</id>" + Size("nan", "1e300") + Corner("inf", "abc"), 1, 1, {.id = 1, .x = 0.0f, .y = 1.0f}},
      {"a top edge below the bottom of a tall window", "<id>1</id>" + Size("0.5", "0.75") + Corner("0", "0.5"), 1, 1, {.id = 1, .y = -0.25f, .width = 0.5f, .height = 0.75f}},
      {"z index 0 is kept as 0", "<id>1</id><zIndex>0</zIndex>", 1, 1, {.id = 1, .zIndex = 0}},
      {"other elements are ignored", "<id>4</id><polygonType>3</polygonType><Tips>x</Tips>", 1, 4, {.id = 4}},
      {"element names in any case", "<ID>5</ID><windowtype>1</windowtype><edittype>1</edittype>", 1, 5, {.id = 5, .windowType = 1, .editType = 1}},
  };
  // clang-format on
  for (ElementCase const& c : cases) {
    SCOPED_TRACE(c.name);
    CustomWindowList fresh;
    ASSERT_EQ(fresh.SetWindowListInfo(ListText(WindowText(c.elements)).c_str()), 0);
    EXPECT_EQ(fresh.GetWindowNum(), c.windowCount);
    // Clamping comes before the conversion of y, not after it. A height of -0.5 and a y of 1.5
    // become 0 and 1, so the stored y is 1 - 1 - 0 = 0; but y 0.5 with height 0.75 gives -0.25,
    // which is kept.
    ExpectWindow(Stored(fresh, c.probeId), c.stored);
  }
  EXPECT_EQ(GetPluginLastError(), static_cast<int>(kEarlierCode));
}

// Identity is the pair of id and type. The third element matches the first, so it takes over that
// record in its place: EditType falls back to 2, colour and corner are new, and z index 5 wins
// over 9. The fourth shares just the id with the second and is appended, so four elements make
// three windows.
TEST_F(CustomWindowListTest, SameIdAndTypeReplacesButKeepsTheFirstZIndexAndOtherTypesAreKept) {
  const std::string text = ListText(
      WindowText("<id>2</id><zIndex>5</zIndex><windowType>0</windowType><EditType>1</EditType>"
                 "<color><r>1</r><g>1</g><b>1</b></color>") +
      WindowText("<id>1</id><windowType>4</windowType>") +
      WindowText("<id>2</id><zIndex>9</zIndex><windowType>0</windowType><StartPos><x>0.5</x><y>0</y></StartPos>"
                 "<color><r>2</r><g>3</g><b>4</b></color>") +
      WindowText("<id>1</id><windowType>6</windowType><zIndex>8</zIndex><color><r>9</r><g>9</g><b>9</b></color>"));
  ASSERT_EQ(list.SetWindowListInfo(text.c_str()), 0);
  EXPECT_EQ(list.GetWindowNum(), 3);
  ExpectWindow(Stored(list, 2), {.id = 2, .r = 2, .g = 3, .b = 4, .x = 0.5f, .y = 1.0f, .zIndex = 5});
  SCOPED_TRACE("a lookup by id finds the first of its types");
  ExpectWindow(Stored(list, 1), {.id = 1, .windowType = 4});
  // The type goes out as polygonType, and z index, size and corner are not written. The replaced
  // window 2 keeps its first position in the order.
  EXPECT_EQ(
      list.GetPolygonListInfo(),
      WrittenText({
          R"(<CustomWindow><id>2</id><polygonType>0</polygonType><color><r>2</r><g>3</g><b>4</b></color><EditType>2</EditType></CustomWindow>)",
          R"(<CustomWindow><id>1</id><polygonType>4</polygonType><color><r>0</r><g>0</g><b>0</b></color><EditType>2</EditType></CustomWindow>)",
          R"(<CustomWindow><id>1</id><polygonType>6</polygonType><color><r>9</r><g>9</g><b>9</b></color><EditType>2</EditType></CustomWindow>)",
      }));
}

// The second addition replaces the record, so x becomes 0.2, yet the z index stays 3 although the
// new record carries 0. The last two additions are dropped.
TEST_F(CustomWindowListTest, AddingKeepsTheStoredZIndexAndDropsIdsBelowOne) {
  list.AddPolygon({.id = 1, .x = 0.1f, .zIndex = 3});
  list.AddPolygon({.id = 1, .x = 0.2f, .zIndex = 0});
  list.AddPolygon({.id = 0, .zIndex = 4});
  list.AddPolygon({.id = -1});
  EXPECT_EQ(list.GetWindowNum(), 1);
  ExpectWindow(Stored(list, 1), {.id = 1, .x = 0.2f, .zIndex = 3});
}

// A text that is refused or not read, over a list that holds window 1.
struct RefusalCase {
  char const* name;
  std::string text;
  bool nullText;
  int result;
  unsigned code;
  int windowCount;
};

// A result of -1 leaves window 1 in place, while an accepted list replaces the whole content, even
// with nothing. Null is the exception: it returns 0 but changes neither the list nor the error
// code. Text that breaks off inside an element gives the parse code; text without the list element
// where it is expected gives the element code.
TEST_F(CustomWindowListTest, RefusedTextsKeepTheListAndAnEmptyListEmptiesIt) {
  // clang-format off
  const std::vector<RefusalCase> cases = {
      {"null text", "", true, 0, kEarlierCode, 1},
      {"does not parse", "<CustomWindowList><CustomWindow>", false, -1, PLUGIN_ERROR_XML_PARSE, 1},
      {"not XML", "custom", false, -1, PLUGIN_ERROR_XML_ELEMENT, 1},
      {"another document element", Document("<RegionList/>"), false, -1, PLUGIN_ERROR_XML_ELEMENT, 1},
      {"no declaration: the list is the result itself, not below it", "<CustomWindowList><CustomWindow><id>2</id></CustomWindow></CustomWindowList>", false, -1, PLUGIN_ERROR_XML_ELEMENT, 1},
      {"the list one level down", Document("<Layout><CustomWindowList/></Layout>"), false, -1, PLUGIN_ERROR_XML_ELEMENT, 1},
      {"an empty list", ListText(""), false, 0, kEarlierCode, 0},
      {"only windows without an id", ListText(WindowText("<zIndex>2</zIndex>")), false, 0, kEarlierCode, 0},
  };
  // clang-format on
  for (RefusalCase const& c : cases) {
    SCOPED_TRACE(c.name);
    // Set anew for each row, since a refused text in an earlier row has overwritten it.
    SetPluginLastError(kEarlierCode);
    CustomWindowList fresh;
    fresh.AddPolygon({.id = 1, .x = 0.5f});
    EXPECT_EQ(fresh.SetWindowListInfo(c.nullText ? nullptr : c.text.c_str()), c.result);
    EXPECT_EQ(GetPluginLastError(), static_cast<int>(c.code));
    EXPECT_EQ(fresh.GetWindowNum(), c.windowCount);
  }
}

// A missing id gives a default record, not an error. Stored windows have ids of at least 1, and an
// element without an id is dropped, so the returned id tells a hit from a miss.
TEST_F(CustomWindowListTest, MissingIdsGiveTheDefaults) {
  ASSERT_EQ(list.SetWindowListInfo(ListText(WindowText("<id>1</id><zIndex>6</zIndex><EditType>1</EditType>") +
                                            WindowText("<id>5</id><zIndex>0</zIndex>"))
                                       .c_str()),
            0);
  ExpectWindow(list.GetWindowById(1), {.id = 1, .editType = 1});  // the lookup's z index is the default
  EXPECT_EQ(list.GetZIndex(1), 6);
  EXPECT_EQ(list.GetZIndex(5), 0);
  for (int missing : {2, 0, -1, 64}) {
    SCOPED_TRACE(missing);
    ExpectWindow(list.GetWindowById(missing), {});
    EXPECT_EQ(list.GetZIndex(missing), CustomWindow::kDefaultZIndex);
  }
}

// Deletion needs both id and type to match: (1, 0) removes the first window, while (3, 1) and (7,
// 0) match nothing and change nothing. The remaining three keep their order of insertion.
TEST_F(CustomWindowListTest, WrittenTextOfAnEmptyListAndAfterDeletions) {
  EXPECT_STREQ(list.GetPolygonListInfo(), R"(<?xml version="1.0" encoding="utf-8"?><CustomWindowList/>)");
  list.AddPolygon({.id = 1, .windowType = 0});
  list.AddPolygon({.id = 2, .windowType = 1, .r = 255, .editType = 1});
  list.AddPolygon({.id = 1, .windowType = 1});
  list.AddPolygon({.id = 3, .windowType = 0});
  list.DelOnePolygon(1, 0);
  list.DelOnePolygon(3, 1);
  list.DelOnePolygon(7, 0);
  EXPECT_EQ(
      list.GetPolygonListInfo(),
      WrittenText({
          R"(<CustomWindow><id>2</id><polygonType>1</polygonType><color><r>255</r><g>0</g><b>0</b></color><EditType>1</EditType></CustomWindow>)",
          R"(<CustomWindow><id>1</id><polygonType>1</polygonType><color><r>0</r><g>0</g><b>0</b></color><EditType>2</EditType></CustomWindow>)",
          R"(<CustomWindow><id>3</id><polygonType>0</polygonType><color><r>0</r><g>0</g><b>0</b></color><EditType>2</EditType></CustomWindow>)",
      }));
  ExpectWindow(Stored(list, 1), {.id = 1, .windowType = 1});
}

// Both windows have type 0 because the type is written as polygonType, which the reader ignores;
// another type would come back as the default 0. Comparing the two written texts covers the fields
// the text carries, not z index, size or corner.
TEST_F(CustomWindowListTest, WrittenTextReadsBackAsTheSameIdentitiesAndColours) {
  list.AddPolygon({.id = 4, .windowType = 0, .r = 1, .g = 2, .b = 3, .editType = 1});
  list.AddPolygon({.id = 9, .windowType = 0, .editType = 0});
  const std::string written = list.GetPolygonListInfo();
  CustomWindowList again;
  ASSERT_EQ(again.SetWindowListInfo(written.c_str()), 0);
  EXPECT_EQ(again.GetPolygonListInfo(), written);
}

// Both setters are static and change the record passed in, so no list is needed. A negative id
// becomes 0, which AddPolygon then drops.
TEST(CustomWindowRecordTest, SetIdAndSetTypeStoreNegativeValuesAsZero) {
  CustomWindow window;
  for (auto [value, stored] : std::initializer_list<std::pair<int, int>>{{5, 5}, {0, 0}, {-1, 0}, {-100, 0}}) {
    CustomWindowList::SetId(value, window);
    CustomWindowList::SetType(value, window);
    EXPECT_EQ(window.id, stored) << value;
    EXPECT_EQ(window.windowType, stored) << value;
  }
}

// One drag step of a window.
struct DragCase {
  char const* name;
  CustomWindow window;
  _MX_SnapPoint delta;
  bool moved;
  float x;
  float y;
};

TEST(CustomWindowRecordTest, DragsAreClampedToTheAreaAndRefusedPastTheFarEdge) {
  constexpr float kNaN = NAN;
  constexpr float kInfinity = INFINITY;
  // Its right edge is already at 0.7 + 0.3 = 1, so even a small step to the right fails; its top
  // edge at 0.2 + 0.5 = 0.7 leaves 0.3 of room above.
  const CustomWindow movable{.x = 0.7f, .y = 0.2f, .width = 0.3f, .height = 0.5f, .editType = 1};
  // clang-format off
  const std::vector<DragCase> cases = {
      {"a step inside", movable, {-0.1f, 0.1f}, true, 0.6f, 0.3f},
      {"past the right edge: no move at all", movable, {0.05f, 0.1f}, false, 0.7f, 0.2f},
      {"past the left edge: clamped to 0", movable, {-0.9f, 0.0f}, true, 0.0f, 0.2f},
      {"past the top edge", movable, {-0.1f, 0.31f}, false, 0.7f, 0.2f},
      {"past the bottom edge: clamped to 0", movable, {0.0f, -0.5f}, true, 0.7f, 0.0f},
      {"exactly at the far edges", {.x = 0.25f, .y = 0.25f, .width = 0.5f, .height = 0.5f, .editType = 1}, {0.25f, 0.25f}, true, 0.5f, 0.5f},
      {"a window of no width clamped at the right edge", {.x = 0.9f, .editType = 1}, {0.5f, 0.0f}, true, 1.0f, 0.0f},
      {"edit type 2 is fixed", {.x = 0.1f, .editType = 2}, {0.1f, 0.0f}, false, 0.1f, 0.0f},
      {"edit type 0 is fixed", {.x = 0.1f, .editType = 0}, {0.1f, 0.0f}, false, 0.1f, 0.0f},
      {"a delta of NaN", movable, {kNaN, 0.0f}, false, 0.7f, 0.2f},
      {"an infinite delta", {.x = 0.1f, .editType = 1}, {0.0f, kInfinity}, false, 0.1f, 0.0f},
      {"a negative infinite delta", movable, {-kInfinity, 0.0f}, false, 0.7f, 0.2f},
  };
  // clang-format on
  for (DragCase const& c : cases) {
    SCOPED_TRACE(c.name);
    CustomWindow window = c.window;
    EXPECT_EQ(window.UpdatePolygonPos(c.delta), c.moved);
    EXPECT_FLOAT_EQ(window.x, c.x);
    EXPECT_FLOAT_EQ(window.y, c.y);
    EXPECT_FLOAT_EQ(window.width, c.window.width);
    EXPECT_FLOAT_EQ(window.height, c.window.height);
  }
}

TEST_F(CustomWindowListTest, UpdateWindowPosMovesTheFirstWindowWithTheIdOnly) {
  list.AddPolygon({.id = 1, .windowType = 0, .x = 0.1f, .width = 0.2f, .height = 0.2f, .editType = 1});
  list.AddPolygon({.id = 1, .windowType = 1, .x = 0.1f, .width = 0.2f, .height = 0.2f, .editType = 1});
  list.AddPolygon({.id = 2, .x = 0.1f, .width = 0.2f, .height = 0.2f});
  list.UpdateWindowPos(1, 0.2f, 0.4f);
  list.UpdateWindowPos(2, 0.2f, 0.4f);
  list.UpdateWindowPos(3, 0.2f, 0.4f);
  // The moved window is removed so that a lookup of id 1 can reach the one behind it.
  list.DelOnePolygon(1, 0);
  // The second window of id 1 stayed.
  ExpectWindow(Stored(list, 1), {.id = 1, .windowType = 1, .x = 0.1f, .width = 0.2f, .height = 0.2f, .editType = 1});
  // Put back, the type 0 window goes to the end, so type 1 is now the first with id 1 and takes
  // the next step: x 0.1 + 0.2 = 0.3, y 0 + 0.4 = 0.4.
  list.AddPolygon({.id = 1, .windowType = 0, .x = 0.1f, .width = 0.2f, .height = 0.2f, .editType = 1});
  list.UpdateWindowPos(1, 0.2f, 0.4f);
  ExpectWindow(Stored(list, 1),
               {.id = 1, .windowType = 1, .x = 0.3f, .y = 0.4f, .width = 0.2f, .height = 0.2f, .editType = 1});
  ExpectWindow(Stored(list, 2), {.id = 2, .x = 0.1f, .width = 0.2f, .height = 0.2f});  // fixed
  EXPECT_EQ(list.GetWindowNum(), 3);
}

}  // namespace
