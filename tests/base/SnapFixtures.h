#pragma once

// Snap-shape texts as a page sends them and as the plug-in writes them, shared by the model tests.
// A page text loaded and written gives its canonical text; a canonical text loaded and written gives
// itself, byte for byte.

#include <EditionFeatures.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "PluginError.h"

namespace snap_fixtures {

// The edition's snap lists: the older ones (without the newer snap model) read and write fewer
// elements and store every id; the recorder's and the older ones replace a shape in its place.
constexpr bool kNewer = LB_FEATURE_NEWER_SNAP;
#if defined(LB_EDITION_Recorder)
constexpr bool kRecorder = true;
#else
constexpr bool kRecorder = false;
#endif

// A code no reader sets: a reader that sets none leaves it.
constexpr unsigned kEarlierCode = 4242;

class SnapTextTest : public ::testing::Test {
 protected:
  void SetUp() override { SetPluginLastError(kEarlierCode); }
};

// A float as the texts write it.
inline std::string FloatText(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
  return text;
}

// Texts read in order into a fresh list; the last one's result and last-error code, and the stored
// shapes in list order as the test summarises them.
struct StoreCase {
  char const* name;
  std::vector<std::string> texts;
  int result;
  unsigned code;
  std::vector<std::string> stored;
};

template <typename List>
void CheckStoreCase(StoreCase const& c, int (List::*reader)(char const*),
                    std::vector<std::string> (*summaries)(List&)) {
  SCOPED_TRACE(c.name);
  SetPluginLastError(kEarlierCode);
  List fresh;
  int result = 0;
  for (std::string const& text : c.texts) {
    result = (fresh.*reader)(text.c_str());
  }
  EXPECT_EQ(result, c.result);
  EXPECT_EQ(GetPluginLastError(), static_cast<int>(c.code));
  EXPECT_EQ(summaries(fresh), c.stored);
}

inline const std::string kDeclaration = R"(<?xml version="1.0" encoding="utf-8"?>)";

inline std::string LineListText(std::string const& lines) {
  return kDeclaration + "<SnapLineList>" + lines + "</SnapLineList>";
}
inline std::string PolygonListText(std::string const& shapes) {
  return kDeclaration + "<SnapPolygonList>" + shapes + "</SnapPolygonList>";
}
inline std::string PointListText(std::string const& content) {
  return kDeclaration + "<SnapPointList>" + content + "</SnapPointList>";
}
inline std::string LineText(std::string const& elements) {
  return LineListText("<SnapLine>" + elements + "</SnapLine>");
}
inline std::string PolygonText(std::string const& elements) {
  return PolygonListText("<SnapPolygon>" + elements + "</SnapPolygon>");
}
// A line's ends, as the page writes them.
inline std::string Ends(char const* sx, char const* sy, char const* ex, char const* ey) {
  return std::string("<StartPos><x>") + sx + "</x><y>" + sy + "</y></StartPos><EndPos><x>" + ex + "</x><y>" + ey +
         "</y></EndPos>";
}
// A point list of (x, y) pairs in the given element names.
inline std::string PointList(std::initializer_list<std::pair<char const*, char const*>> points) {
  std::string text = "<pointList>";
  for (auto [x, y] : points) {
    text += std::string("<point><x>") + x + "</x><y>" + y + "</y></point>";
  }
  return text + "</pointList>";
}

// One line of each kind: normal, arrow, break (closed, with arrows), cross and separate count.
inline const std::string kPageLineText = LineListText(
    "<SnapLine><id>1</id><LineTypeEx>0</LineTypeEx><CustomType>3</CustomType><MoveChange>1</MoveChange>"
    "<color><r>255</r><g>0</g><b>0</b></color><Tips>door</Tips>"
    "<StartPos><x>0.1</x><y>0.2</y></StartPos><EndPos><x>0.3</x><y>0.4</y></EndPos></SnapLine>"
    "<SnapLine><id>2</id><LineTypeEx>1</LineTypeEx><ArrowType>1</ArrowType><LineSelected>true</LineSelected>"
    "<color><r>0</r><g>255</g><b>0</b></color>"
    "<StartPos><x>0.6</x><y>0.1</y></StartPos><EndPos><x>0.9</x><y>0.1</y></EndPos></SnapLine>"
    "<SnapLine><id>3</id><LineTypeEx>2</LineTypeEx><color><r>0</r><g>0</g><b>255</b></color>"
    "<StartPos><x>0.1</x><y>0.6</y></StartPos><EndPos><x>0.5</x><y>0.9</y></EndPos>"
    "<BreakLine><isClosed>true</isClosed><MinClosed>2</MinClosed><PointNumMax>10</PointNumMax>" +
    PointList({{"0.1", "0.6"}, {"0.3", "0.6"}, {"0.5", "0.9"}}) +
    "<isShowArrow>true</isShowArrow></BreakLine></SnapLine>"
    "<SnapLine><id>4</id><LineTypeEx>3</LineTypeEx><color><r>10</r><g>20</g><b>30</b></color>"
    "<StartPos><x>0.7</x><y>0.3</y></StartPos><EndPos><x>0.7</x><y>0.7</y></EndPos></SnapLine>"
    "<SnapLine><id>5</id><LineTypeEx>4</LineTypeEx><color><r>255</r><g>255</g><b>0</b></color><Tips>entrance</Tips>"
    "<StartPos><x>0.2</x><y>0.5</y></StartPos><EndPos><x>0.6</x><y>0.5</y></EndPos><CountWidth>0.25</CountWidth>"
    "<PDCArrowPos><Ep_x>0.4</Ep_x><Ep_y>0.3</Ep_y></PDCArrowPos><PDCShowMark>true</PDCShowMark></SnapLine>");

// The break line's arrows as the canonical text writes them: the recorder's lines have none.
#if defined(LB_EDITION_Recorder)
inline const std::string kCanonicalArrowFlag;
inline const std::string kCanonicalArrowList;
#else
inline const std::string kCanonicalArrowFlag = "<isShowArrow>true</isShowArrow>";
inline const std::string kCanonicalArrowList =
    "<BLArrowList><BLArrow><Sp_x>0.200000</Sp_x><Sp_y>0.600000</Sp_y><Ep_x>0.200000</Ep_x><Ep_y>0.550000</Ep_y>"
    "</BLArrow><BLArrow><Sp_x>0.400000</Sp_x><Sp_y>0.750000</Sp_y><Ep_x>0.441603</Ep_x><Ep_y>0.722265</Ep_y>"
    "</BLArrow></BLArrowList>";
#endif

inline const std::string kCanonicalLineText =
    R"(<?xml version="1.0" encoding="utf-8"?><SnapLineList>)"
    R"(<SnapLine><id>1</id><LineTypeEx>0</LineTypeEx><CustomType>3</CustomType><MoveChange>1</MoveChange>)"
    R"(<ArrowType>0</ArrowType><Tips>door</Tips><StartPos><x>0.100000</x><y>0.200000</y></StartPos>)"
    R"(<EndPos><x>0.300000</x><y>0.400000</y></EndPos><LineSelected>false</LineSelected><color><r>255</r><g>0</g>)"
    R"(<b>0</b></color></SnapLine>)"
    R"(<SnapLine><id>2</id><LineTypeEx>1</LineTypeEx><CustomType>0</CustomType><MoveChange>0</MoveChange>)"
    R"(<ArrowType>1</ArrowType><Tips/><StartPos><x>0.600000</x><y>0.100000</y></StartPos><EndPos><x>0.900000</x>)"
    R"(<y>0.100000</y></EndPos><LineSelected>true</LineSelected><color><r>0</r><g>255</g><b>0</b></color></SnapLine>)"
    R"(<SnapLine><id>3</id><LineTypeEx>2</LineTypeEx><CustomType>0</CustomType><MoveChange>0</MoveChange>)"
    R"(<ArrowType>0</ArrowType><Tips/><StartPos><x>0.100000</x><y>0.600000</y></StartPos><EndPos><x>0.500000</x>)"
    R"(<y>0.900000</y></EndPos><LineSelected>false</LineSelected><color><r>0</r><g>0</g><b>255</b></color>)"
    R"(<BreakLine><isClosed>true</isClosed>)" +
    kCanonicalArrowFlag +
    R"(<pointList><point><x>0.100000</x><y>0.600000</y></point><point><x>0.300000</x><y>0.600000</y></point>)"
    R"(<point><x>0.500000</x><y>0.900000</y></point></pointList>)" +
    kCanonicalArrowList +
    R"(</BreakLine></SnapLine>)"
    R"(<SnapLine><id>4</id><LineTypeEx>3</LineTypeEx><CustomType>0</CustomType><MoveChange>0</MoveChange>)"
    R"(<ArrowType>0</ArrowType><Tips/><StartPos><x>0.700000</x><y>0.300000</y></StartPos><EndPos><x>0.700000</x>)"
    R"(<y>0.700000</y></EndPos><LineSelected>false</LineSelected><color><r>10</r><g>20</g><b>30</b></color></SnapLine>)"
    R"(<SnapLine><id>5</id><LineTypeEx>4</LineTypeEx><CustomType>0</CustomType><MoveChange>0</MoveChange>)"
    R"(<ArrowType>1</ArrowType><Tips>entrance</Tips><StartPos><x>0.200000</x><y>0.500000</y></StartPos>)"
    R"(<EndPos><x>0.600000</x><y>0.500000</y></EndPos><LineSelected>false</LineSelected>)"
    R"(<CountWidth>0.250000</CountWidth><Demarcation><Sp_x>0.200000</Sp_x><Sp_y>0.500000</Sp_y><Ep_x>0.450000</Ep_x>)"
    R"(<Ep_y>0.500000</Ep_y></Demarcation><PDCArrow><Sp_x>0.400000</Sp_x><Sp_y>0.500000</Sp_y><Ep_x>0.400000</Ep_x>)"
    R"(<Ep_y>0.550000</Ep_y></PDCArrow><PDCShowMark>true</PDCShowMark><color><r>255</r><g>255</g><b>0</b></color>)"
    R"(</SnapLine></SnapLineList>)";

// A closed rectangle, a closed polygon of five vertices and an open polygon, as the page lists them:
// closed shapes without their closing copy.
inline const std::string kPagePolygonText = PolygonListText(
    "<SnapPolygon><id>1</id><polygonType>0</polygonType><color><r>255</r><g>0</g><b>0</b></color><Tips>zone A</Tips>"
    "<isClosed>true</isClosed><fill>true</fill><showWH>true</showWH><showSquare>0.5</showSquare>" +
    PointList({{"0.1", "0.1"}, {"0.4", "0.1"}, {"0.4", "0.3"}, {"0.1", "0.3"}}) +
    "<EditType>1</EditType></SnapPolygon>"
    "<SnapPolygon><id>2</id><polygonType>1</polygonType><color><r>0</r><g>128</g><b>255</b></color>"
    "<isClosed>true</isClosed>" +
    PointList({{"0.5", "0.5"}, {"0.7", "0.45"}, {"0.9", "0.6"}, {"0.8", "0.9"}, {"0.55", "0.8"}}) +
    "</SnapPolygon>"
    "<SnapPolygon><id>3</id><polygonType>1</polygonType><color><r>0</r><g>255</g><b>0</b></color><Tips>open</Tips>"
    "<isClosed>false</isClosed>" +
    PointList({{"0.2", "0.6"}, {"0.3", "0.7"}, {"0.2", "0.8"}}) + "<EditType>2</EditType></SnapPolygon>");

inline const std::string kCanonicalPolygonText =
    R"(<?xml version="1.0" encoding="utf-8"?><SnapPolygonList>)"
    R"(<SnapPolygon><id>1</id><polygonType>0</polygonType><color><r>255</r><g>0</g><b>0</b></color><Tips>zone A</Tips>)"
    R"(<isClosed>true</isClosed><pointList><point><x>0.100000</x><y>0.100000</y></point><point><x>0.400000</x>)"
    R"(<y>0.100000</y></point><point><x>0.400000</x><y>0.300000</y></point><point><x>0.100000</x><y>0.300000</y>)"
    R"(</point></pointList><EditType>1</EditType></SnapPolygon>)"
    R"(<SnapPolygon><id>2</id><polygonType>1</polygonType><color><r>0</r><g>128</g><b>255</b></color><Tips/>)"
    R"(<isClosed>true</isClosed><pointList><point><x>0.500000</x><y>0.500000</y></point><point><x>0.700000</x>)"
    R"(<y>0.450000</y></point><point><x>0.900000</x><y>0.600000</y></point><point><x>0.800000</x><y>0.900000</y>)"
    R"(</point><point><x>0.550000</x><y>0.800000</y></point></pointList><EditType>0</EditType></SnapPolygon>)"
    R"(<SnapPolygon><id>3</id><polygonType>1</polygonType><color><r>0</r><g>255</g><b>0</b></color><Tips>open</Tips>)"
    R"(<isClosed>false</isClosed><pointList><point><x>0.200000</x><y>0.600000</y></point><point><x>0.300000</x>)"
    R"(<y>0.700000</y></point><point><x>0.200000</x><y>0.800000</y></point></pointList><EditType>2</EditType>)"
    R"(</SnapPolygon></SnapPolygonList>)";

// Points of mode 0: a red cross and a point with the default look; the limit 3 is only kept.
inline const std::string kPagePointText = PointListText(
    "<mode>0</mode><maxPointNum>3</maxPointNum>"
    "<SnapPoint><id>1</id><type>1</type><position><positionX>0.25</positionX><positionY>0.75</positionY></position>"
    "<color><r>255</r><g>0</g><b>0</b></color></SnapPoint>"
    "<SnapPoint><id>7</id><position><positionX>0.5</positionX><positionY>0.5</positionY></position></SnapPoint>");

inline const std::string kCanonicalPointText =
    R"(<?xml version="1.0" encoding="utf-8"?><SnapPointList><mode>0</mode><maxPointNum>3</maxPointNum>)"
    R"(<SnapPoint><id>1</id><color><r>255</r><g>0</g><b>0</b></color><type>1</type>)"
    R"(<position><positionX>0.250000</positionX><positionY>0.750000</positionY></position></SnapPoint>)"
    R"(<SnapPoint><id>7</id><color><r>0</r><g>0</g><b>255</b></color><type>2</type>)"
    R"(<position><positionX>0.500000</positionX><positionY>0.500000</positionY></position></SnapPoint>)"
    R"(</SnapPointList>)";

// Mode 1: the one point is the look of a clicked point (a red cross).
inline const std::string kClickPointText = PointListText(
    "<mode>1</mode><maxPointNum>1</maxPointNum><SnapPoint><id>9</id><type>1</type>"
    "<position><positionX>0.9</positionX><positionY>0.9</positionY></position>"
    "<color><r>255</r><g>0</g><b>0</b></color></SnapPoint>");

// The deletion text: entries are identities.
inline const std::string kDeletionText = PolygonListText(
    "<SnapPolygon><id>2</id><polygonType>1</polygonType></SnapPolygon><SnapPolygon><id>1</id></SnapPolygon>");

}  // namespace snap_fixtures
