/*
 * Converts between the XML texts of detection regions and plain values. The lower layer reads and
 * writes single child elements; on it stand the helpers for corners, display modes and count
 * limits. The grid functions translate between a cell array and its hexadecimal text and share
 * DigitPosition and ColumnBit, so reading and writing agree on where a cell lies. Three constant
 * layouts describe the device documents and are found by region kind. The functions keep no state
 * between calls.
 */
#include "RegionDocument.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "DecimalText.h"

namespace RegionDocument {

namespace {

// The texts are fixed values written into each region element of a motion document, in this order.
constexpr RegionField kMotionFields[] = {
    {"enabled", "true"}, {"maskEnabled", "false"}, {"sensitivityLevel", "50"}, {"detectionThreshold", "50"}};
constexpr RegionField kTamperFields[] = {{"enabled", "true"}, {"sensitivityLevel", "50"}};
constexpr RegionField kPrivacyFields[] = {{"enabled", "true"}};

constexpr unsigned kMotionRegionLimit = 8;
constexpr unsigned kTamperRegionLimit = 1;
constexpr unsigned kPrivacyRegionLimit = 4;

// The index is the display mode, so the order must match the REGION_DISPLAY values.
constexpr char const* kDisplayModeNames[] = {"transparent", "shelter", "quadrilateral"};

constexpr unsigned kBitsPerDigit = 4;
constexpr char kHexDigits[] = "0123456789abcdef";

// 0 to 15 for the digits 0-9 and a-f, 0 for anything else.
unsigned HexDigitValue(char digit) {
  // strchr also finds the terminating zero of kHexDigits, which would give 16; the test for '\0'
  // prevents that. Capital letters are not in the list and read as 0.
  char const* found = digit == '\0' ? nullptr : std::strchr(kHexDigits, digit);
  return found == nullptr ? 0 : static_cast<unsigned>(found - kHexDigits);
}

// Column j of a row belongs to digit j / 4, bit 3 - j mod 4 (8 is the leftmost column).
unsigned ColumnBit(unsigned column) { return 8u >> (column % kBitsPerDigit); }
// Each row starts at a fixed place, however many columns are in use: row 2, column 5 is digit 2 *
// 6 + 5 / 4 = 13, and ColumnBit gives 4 there.
std::size_t DigitPosition(unsigned row, unsigned column) { return row * kGridMapDigitsPerRow + column / kBitsPerDigit; }

}  // namespace

// The values are matched to the DeviceRegionLayout members by position: kind, the three element
// names, the fields and their count, display mode, count limit. A new member in the middle of the
// struct shifts all three layouts.
const DeviceRegionLayout kMotionDetectionLayout{
    REGION_KIND_MOTION_DETECTION, "MotionDetection", "MotionDetectionRegionList",
    "MotionDetectionRegion",      kMotionFields,     std::size(kMotionFields),
    REGION_DISPLAY_TRANSPARENT,   kMotionRegionLimit};
const DeviceRegionLayout kTamperDetectionLayout{REGION_KIND_TAMPER_DETECTION,
                                                "TamperDetectionChannel",
                                                "TamperDetectionRegionList",
                                                "TamperDetectionRegion",
                                                kTamperFields,
                                                std::size(kTamperFields),
                                                REGION_DISPLAY_SHELTER,
                                                kTamperRegionLimit};
const DeviceRegionLayout kPrivacyMaskLayout{REGION_KIND_PRIVACY_MASK, "PrivacyMask",      "PrivacyMaskRegionList",
                                            "PrivacyMaskRegion",      kPrivacyFields,     std::size(kPrivacyFields),
                                            REGION_DISPLAY_SHELTER,   kPrivacyRegionLimit};

DeviceRegionLayout const* FindDeviceLayout(unsigned kind) {
  for (DeviceRegionLayout const* layout : {&kMotionDetectionLayout, &kTamperDetectionLayout, &kPrivacyMaskLayout}) {
    if (layout->kind == kind) {
      return layout;
    }
  }
  return nullptr;
}

// The returned text belongs to the XML tree, so it must not be used after the tree is gone.
char const* ChildText(XMLNode const& parent, char const* name) { return parent.getChildNode(name).getText(0); }

bool ChildTextIs(XMLNode const& parent, char const* name, char const* keyword) {
  char const* text = ChildText(parent, name);
  return text != nullptr && std::strcmp(text, keyword) == 0;
}

bool ChildNumber(XMLNode const& parent, char const* name, int& value) {
  char const* text = ChildText(parent, name);
  if (text == nullptr) {
    return false;
  }
  // A text without digits still counts as present: value becomes 0 and the result is true.
  value = ReadDecimal(text);
  return true;
}

bool HasChildren(XMLNode const& parent, char const* first, char const* second) {
  return !parent.getChildNode(first).isEmpty() && !parent.getChildNode(second).isEmpty();
}

void AddTextChild(XMLNode& parent, char const* name, char const* text) { parent.addChild(name).addText(text); }

// long long takes both int coordinates and the full range of unsigned values without changing
// their sign.
void AddNumberChild(XMLNode& parent, char const* name, long long value) {
  AddTextChild(parent, name, std::to_string(value).c_str());
}

unsigned DisplayModeFromText(char const* text) {
  // "transparent" needs no comparison, because it is the same answer as for an unknown or missing
  // text.
  for (unsigned mode = REGION_DISPLAY_SHELTER; mode < std::size(kDisplayModeNames); ++mode) {
    if (text != nullptr && std::strcmp(text, kDisplayModeNames[mode]) == 0) {
      return mode;
    }
  }
  return REGION_DISPLAY_TRANSPARENT;
}

char const* DisplayModeText(unsigned displayMode) {
  // A mode past the end of the table is written as "transparent", which also keeps the index in
  // range.
  return kDisplayModeNames[displayMode < std::size(kDisplayModeNames) ? displayMode : REGION_DISPLAY_TRANSPARENT];
}

unsigned CountLimitFromText(char const* text) {
  if (text == nullptr) {
    return kNoRegionLimit;
  }
  // Limits may exceed the range of int, so the text is read as long long. "4294967294" is the
  // largest limit accepted, and "0" is a real limit of no regions. Numbers too large for long long
  // saturate and end up as no limit.
  const long long value = std::strtoll(text, nullptr, 10);
  if (value < 0 || value >= static_cast<long long>(kNoRegionLimit)) {
    return kNoRegionLimit;
  }
  return static_cast<unsigned>(value);
}

bool ReadRegionCorners(XMLNode const& region, CDetectionRegion& corners) {
  XMLNode list = region.getChildNode("RegionCoordinatesList");
  // A missing list counts as zero corners. This test comes before corners is touched, so the
  // caller's value survives a false result.
  if (list.nChildNode("RegionCoordinates") < CDetectionRegion::kCornerCount) {
    return false;
  }
  // Clearing first makes a corner with a missing position (0, 0) instead of leaving the caller's
  // old point there.
  corners = CDetectionRegion{};
  for (int index = 0; index < CDetectionRegion::kCornerCount; ++index) {
    XMLNode corner = list.getChildNode("RegionCoordinates", index);
    int x = 0;
    int y = 0;
    if (ChildNumber(corner, "positionX", x) && ChildNumber(corner, "positionY", y)) {
      corners.SetCoordinate(index, x, y);
    }
  }
  return true;
}

void AddRegionCoordinatesList(XMLNode& region, CDetectionRegion const& corners) {
  XMLNode list = region.addChild("RegionCoordinatesList");
  for (int index = 0; index < CDetectionRegion::kCornerCount; ++index) {
    // XMLNode is a handle to a shared tree node, so what is added to the local corner appears in
    // region.
    XMLNode corner = list.addChild("RegionCoordinates");
    AddNumberChild(corner, "positionX", corners.GetCoordinate(index).x);
    AddNumberChild(corner, "positionY", corners.GetCoordinate(index).y);
  }
}

CDetectionRegion BoundingBox(CDetectionRegion const& corners) {
  // The limits start reversed, so the first corner replaces all four of them.
  int left = INT_MAX, bottom = INT_MAX, right = INT_MIN, top = INT_MIN;
  for (int index = 0; index < CDetectionRegion::kCornerCount; ++index) {
    const _RegionCoordinates corner = corners.GetCoordinate(index);
    left = std::min(left, corner.x);
    right = std::max(right, corner.x);
    bottom = std::min(bottom, corner.y);
    top = std::max(top, corner.y);
  }
  CDetectionRegion box;
  // Bottom is the smaller y. Corners (3, 1), (1, 4), (5, 2) and (2, 0) give (1, 0), (5, 0), (5,
  // 4), (1, 4).
  box.SetCoordinates({left, bottom}, {right, bottom}, {right, top}, {left, top});
  return box;
}

// The text must not be null, as its length is taken at once.
void DecodeGridMap(char const* text, unsigned rows, unsigned columns, GridMap& cells) {
  const std::size_t length = std::strlen(text);
  // Rows and columns come from the caller; the clamp keeps the loops inside the fixed-size array.
  rows = std::min(rows, kMaxGridRows);
  columns = std::min(columns, kMaxGridColumns);
  for (unsigned row = 0; row < rows; ++row) {
    for (unsigned column = 0; column < columns; ++column) {
      const std::size_t position = DigitPosition(row, column);
      const unsigned digit = position < length ? HexDigitValue(text[position]) : 0;
      // Each cell becomes exactly 0 or 1. A digit "9" is binary 1001 and sets the first and fourth
      // of its four columns.
      cells[row][column] = (digit & ColumnBit(column)) != 0 ? 1 : 0;
    }
  }
}

std::string EncodeGridMap(GridMap const& cells, unsigned rows, unsigned columns) {
  // All digits start at 0 and the whole array is written out below, so the text has its full
  // length even for a small grid.
  unsigned digits[kGridMapLength] = {};
  rows = std::min(rows, kMaxGridRows);
  columns = std::min(columns, kMaxGridColumns);
  for (unsigned row = 0; row < rows; ++row) {
    for (unsigned column = 0; column < columns; ++column) {
      if (cells[row][column] != 0) {
        // Up to four cells share a digit, so their bits are collected: columns 0 and 3 give 8 | 1
        // = 9.
        digits[DigitPosition(row, column)] |= ColumnBit(column);
      }
    }
  }
  std::string text;
  for (unsigned digit : digits) {
    text += kHexDigits[digit];
  }
  return text;
}

}  // namespace RegionDocument
