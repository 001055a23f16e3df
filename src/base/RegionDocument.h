#pragma once

// The pieces of the detection-region texts that do not depend on a region list: element texts and
// keywords, the corners of one region element, the hexadecimal cell map of the move-detection grid,
// and the layouts of the three device documents that are written back with new regions.
//
// Numbers are read like strtol with saturation: leading white space and a sign, digits up to the
// first other character, no digits give 0.

#include <cstddef>
#include <string>

#include "DetectionRegion.h"
#include "XMLDocument.h"

// One fixed child of a device region element: its name and its text.
struct RegionField {
  char const* name;
  char const* value;
};

// How a device document holds its regions, and what loading it sets.
struct DeviceRegionLayout {
  RegionKind kind;
  char const* documentName;
  char const* listName;
  char const* regionName;
  RegionField const* fields;  // written before the corners, after the id
  std::size_t fieldCount;
  unsigned displayMode;
  unsigned countLimit;
};

namespace RegionDocument {

using GridMap = unsigned[kMaxGridRows][kMaxGridColumns];

// The cell map's text: 6 hexadecimal digits a row for 18 rows.
constexpr std::size_t kGridMapDigitsPerRow = 6;
constexpr std::size_t kGridMapLength = kGridMapDigitsPerRow * kMaxGridRows;

// The layout of a device kind (motion, tamper or privacy); nullptr for the other kinds.
DeviceRegionLayout const* FindDeviceLayout(unsigned kind);
extern const DeviceRegionLayout kMotionDetectionLayout;
extern const DeviceRegionLayout kTamperDetectionLayout;
extern const DeviceRegionLayout kPrivacyMaskLayout;

// The text of the child element of that name; nullptr when the element or its text is missing.
char const* ChildText(XMLNode const& parent, char const* name);
bool ChildTextIs(XMLNode const& parent, char const* name, char const* keyword);
// The child's text as a number; false, value unchanged, when the child or its text is missing.
bool ChildNumber(XMLNode const& parent, char const* name, int& value);
// Whether parent holds a child of each name.
bool HasChildren(XMLNode const& parent, char const* first, char const* second);
void AddTextChild(XMLNode& parent, char const* name, char const* text);
void AddNumberChild(XMLNode& parent, char const* name, long long value);

// "shelter" 1, "quadrilateral" 2, anything else (or no text) 0; and back.
unsigned DisplayModeFromText(char const* text);
char const* DisplayModeText(unsigned displayMode);
// A count limit: no text, negative values and values of 4294967295 or more mean no limit.
unsigned CountLimitFromText(char const* text);

// The first four corners of a region element's RegionCoordinatesList; false when it has no list
// or fewer than four corners. A corner without both positions stays (0, 0).
bool ReadRegionCorners(XMLNode const& region, CDetectionRegion& corners);
// A RegionCoordinatesList of the four corners, each with positionX and positionY.
void AddRegionCoordinatesList(XMLNode& region, CDetectionRegion const& corners);
// The corners' bounding box, counter-clockwise from the bottom left.
CDetectionRegion BoundingBox(CDetectionRegion const& corners);

// The cells within rows × columns from the text; characters other than 0-9 and a-f, and positions
// past the end, read as 0. Cells outside rows × columns keep their values.
void DecodeGridMap(char const* text, unsigned rows, unsigned columns, GridMap& cells);
// All 108 digits; cells outside rows × columns count as clear.
std::string EncodeGridMap(GridMap const& cells, unsigned rows, unsigned columns);

}  // namespace RegionDocument
