#pragma once

// Detection-region texts as devices and pages send them, shared by the model, editor and pixel
// tests. The device texts are formatted as devices write them; the canonical texts are written the
// way the plug-in writes them, so that loading and writing one gives the same bytes.

#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>

#include "DetectionRegion.h"

// Corners as (x, y) (x, y) (x, y) (x, y) in test messages.
inline void PrintTo(CDetectionRegion const& region, std::ostream* out) {
  for (int index = 0; index < CDetectionRegion::kCornerCount; ++index) {
    *out << "(" << region.GetCoordinate(index).x << ", " << region.GetCoordinate(index).y << ") ";
  }
}

namespace region_fixtures {

using Corner = std::pair<int, int>;

inline CDetectionRegion Region(Corner p0, Corner p1, Corner p2, Corner p3) {
  CDetectionRegion region;
  region.SetCoordinates({p0.first, p0.second}, {p1.first, p1.second}, {p2.first, p2.second}, {p3.first, p3.second});
  return region;
}

// A rectangle from its bottom-left and top-right corners, counter-clockwise from the bottom left.
inline CDetectionRegion Rectangle(int left, int bottom, int right, int top) {
  return Region({left, bottom}, {right, bottom}, {right, top}, {left, top});
}

// A RegionCoordinatesList of the corners p0 to p3, unformatted.
inline std::string CoordinatesXml(std::initializer_list<Corner> corners) {
  std::string text = "<RegionCoordinatesList>";
  for (auto [x, y] : corners) {
    text += "<RegionCoordinates><positionX>" + std::to_string(x) + "</positionX><positionY>" + std::to_string(y) +
            "</positionY></RegionCoordinates>";
  }
  return text + "</RegionCoordinatesList>";
}

inline const std::string kDeclaration = R"(<?xml version="1.0" encoding="utf-8"?>)";

// A general document with the given elements between the document element's tags.
inline std::string GeneralText(std::string const& content) {
  return kDeclaration + "<DetectionRegionInfo>" + content + "</DetectionRegionInfo>";
}

// The page's own general document: base resolution, shelter regions, at most four.
inline std::string GeneralRoiText(char const* displayMode = "shelter") {
  return kDeclaration +
         "<DetectionRegionInfo><videoFormat>PAL</videoFormat><RegionType>roi</RegionType><ROI>"
         "<HorizontalResolution>704</HorizontalResolution><VerticalResolution>576</VerticalResolution></ROI>"
         "<DisplayMode>" +
         displayMode +
         "</DisplayMode><MaxRegionNum>4</MaxRegionNum><DetectionRegionList>"
         "<DetectionRegion>" +
         CoordinatesXml({{100, 76}, {300, 76}, {300, 276}, {100, 276}}) + "</DetectionRegion><DetectionRegion>" +
         CoordinatesXml({{400, 300}, {600, 300}, {600, 500}, {400, 500}}) +
         "</DetectionRegion></DetectionRegionList></DetectionRegionInfo>";
}

// A general document in grid units, NTSC, without a limit.
inline const std::string kGeneralGridText =
    kDeclaration +
    "<DetectionRegionInfo><videoFormat>NTSC</videoFormat><RegionType>grid</RegionType><Grid>"
    "<rowGranularity>15</rowGranularity><columnGranularity>22</columnGranularity></Grid>"
    "<DisplayMode>transparent</DisplayMode><MaxRegionNum>4294967295</MaxRegionNum><DetectionRegionList>"
    "<DetectionRegion>" +
    CoordinatesXml({{0, 0}, {11, 0}, {11, 15}, {0, 15}}) +
    "</DetectionRegion></DetectionRegionList></DetectionRegionInfo>";

// A general document of one quadrilateral (corners counter-clockwise, y up).
inline const std::string kGeneralQuadrilateralText =
    kDeclaration +
    "<DetectionRegionInfo><videoFormat>PAL</videoFormat><RegionType>roi</RegionType><ROI>"
    "<HorizontalResolution>704</HorizontalResolution><VerticalResolution>576</VerticalResolution></ROI>"
    "<DisplayMode>quadrilateral</DisplayMode><MaxRegionNum>4294967295</MaxRegionNum><DetectionRegionList>"
    "<DetectionRegion>" +
    CoordinatesXml({{200, 100}, {500, 150}, {450, 400}, {150, 350}}) +
    "</DetectionRegion></DetectionRegionList></DetectionRegionInfo>";

// A move-detection grid: row 0 all set, row 1 column 0 only, row 2 columns 20 and 21, row 17
// columns 4 to 7.
inline const std::string kMoveDetectionText =
    kDeclaration +
    "<MoveDetection><videoFormat>PAL</videoFormat><RegionType>grid</RegionType><Grid>"
    "<rowGranularity>18</rowGranularity><columnGranularity>22</columnGranularity></Grid>"
    "<DisplayMode>transparent</DisplayMode><gridMap>"
    "fffffc80000000000c" +
    std::string(6 * 14, '0') + "0f0000</gridMap></MoveDetection>";

// Motion detection as a device sends it: a 18 × 22 grid, two regions, more settings after the list.
inline const char* const kMotionDetectionDevice = R"(<?xml version="1.0" encoding="UTF-8"?>
<MotionDetection version="2.0" xmlns="urn:lensbridge:device">
  <id>1</id>
  <enabled>true</enabled>
  <samplingInterval>2</samplingInterval>
  <regionType>grid</regionType>
  <Grid>
    <rowGranularity>18</rowGranularity>
    <columnGranularity>22</columnGranularity>
  </Grid>
  <MotionDetectionRegionList version="2.0">
    <MotionDetectionRegion version="2.0">
      <id>1</id>
      <enabled>true</enabled>
      <maskEnabled>false</maskEnabled>
      <sensitivityLevel>60</sensitivityLevel>
      <detectionThreshold>20</detectionThreshold>
      <RegionCoordinatesList>
        <RegionCoordinates><positionX>2</positionX><positionY>4</positionY></RegionCoordinates>
        <RegionCoordinates><positionX>10</positionX><positionY>4</positionY></RegionCoordinates>
        <RegionCoordinates><positionX>10</positionX><positionY>12</positionY></RegionCoordinates>
        <RegionCoordinates><positionX>2</positionX><positionY>12</positionY></RegionCoordinates>
      </RegionCoordinatesList>
    </MotionDetectionRegion>
    <MotionDetectionRegion version="2.0">
      <id>2</id>
      <enabled>false</enabled>
      <maskEnabled>false</maskEnabled>
      <sensitivityLevel>40</sensitivityLevel>
      <detectionThreshold>10</detectionThreshold>
      <RegionCoordinatesList>
        <RegionCoordinates><positionX>12</positionX><positionY>0</positionY></RegionCoordinates>
        <RegionCoordinates><positionX>22</positionX><positionY>0</positionY></RegionCoordinates>
        <RegionCoordinates><positionX>22</positionX><positionY>6</positionY></RegionCoordinates>
        <RegionCoordinates><positionX>12</positionX><positionY>6</positionY></RegionCoordinates>
      </RegionCoordinatesList>
    </MotionDetectionRegion>
  </MotionDetectionRegionList>
  <normalizedScreenSize>
    <normalizedScreenWidth>1000</normalizedScreenWidth>
    <normalizedScreenHeight>1000</normalizedScreenHeight>
  </normalizedScreenSize>
</MotionDetection>
)";

// Tamper detection as an NTSC device sends it: one region.
inline const char* const kTamperDetectionDevice = R"(<?xml version="1.0" encoding="UTF-8"?>
<TamperDetectionChannel version="2.0" xmlns="urn:lensbridge:device">
  <enabled>true</enabled>
  <videoFormat>NTSC</videoFormat>
  <TamperDetectionRegionList version="2.0">
    <TamperDetectionRegion version="2.0">
      <id>1</id>
      <enabled>true</enabled>
      <sensitivityLevel>80</sensitivityLevel>
      <RegionCoordinatesList>
        <RegionCoordinates><positionX>120</positionX><positionY>80</positionY></RegionCoordinates>
        <RegionCoordinates><positionX>360</positionX><positionY>80</positionY></RegionCoordinates>
        <RegionCoordinates><positionX>360</positionX><positionY>300</positionY></RegionCoordinates>
        <RegionCoordinates><positionX>120</positionX><positionY>300</positionY></RegionCoordinates>
      </RegionCoordinatesList>
    </TamperDetectionRegion>
  </TamperDetectionRegionList>
</TamperDetectionChannel>
)";

// Privacy masks as a PAL device sends them: the first given as a rotated square.
inline const char* const kPrivacyMaskDevice = R"(<?xml version="1.0" encoding="UTF-8"?>
<PrivacyMask version="2.0" xmlns="urn:lensbridge:device">
  <enabled>true</enabled>
  <videoFormat>PAL</videoFormat>
  <PrivacyMaskRegionList version="2.0">
    <PrivacyMaskRegion version="2.0">
      <id>1</id>
      <enabled>true</enabled>
      <RegionCoordinatesList>
        <RegionCoordinates><positionX>200</positionX><positionY>100</positionY></RegionCoordinates>
        <RegionCoordinates><positionX>300</positionX><positionY>150</positionY></RegionCoordinates>
        <RegionCoordinates><positionX>250</positionX><positionY>250</positionY></RegionCoordinates>
        <RegionCoordinates><positionX>150</positionX><positionY>200</positionY></RegionCoordinates>
      </RegionCoordinatesList>
    </PrivacyMaskRegion>
    <PrivacyMaskRegion version="2.0">
      <id>2</id>
      <enabled>true</enabled>
      <RegionCoordinatesList>
        <RegionCoordinates><positionX>400</positionX><positionY>300</positionY></RegionCoordinates>
        <RegionCoordinates><positionX>500</positionX><positionY>300</positionY></RegionCoordinates>
        <RegionCoordinates><positionX>500</positionX><positionY>400</positionY></RegionCoordinates>
        <RegionCoordinates><positionX>400</positionX><positionY>400</positionY></RegionCoordinates>
      </RegionCoordinatesList>
    </PrivacyMaskRegion>
  </PrivacyMaskRegionList>
</PrivacyMask>
)";

}  // namespace region_fixtures
