/*
 * Loads a play window's detection regions from XML, holds them for editing and writes them back as
 * XML. SetRegionInfo parses a text and hands it to the reader whose document name matches; the
 * reader sets units, display mode, count limit and kind. Units and display mode must be set before
 * the corners are read, because they decide how each corner is clamped and whether a region is
 * stored as its bounding box. GetRegionInfo later picks the writer by the stored kind. The general
 * and move-detection writers build a new document from the fields, while the device writer edits
 * the document kept at loading.
 */
#include "DetectionRegionList.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <span>

#include "PluginError.h"
#include "RegionDocument.h"
#include "XMLText.h"

using namespace RegionDocument;

namespace {

// Grid sizes from a text end up within the cell map.
unsigned ClampGridSize(long long value, unsigned largest) {
  // With a largest of 18, a value of 30 gives 18, and 0 or -4 gives 1. A grid therefore has at
  // least one row and one column.
  return static_cast<unsigned>(std::clamp<long long>(value, 1, largest));
}

// A size of 0 is not known yet (no units loaded): the value stays as read.
int ClampCoordinate(int value, unsigned largest) {
  // Both ends are allowed: with 22 columns, 25 becomes 22, 22 stays and -3 becomes 0. The clamp
  // runs in long long so that an int and an unsigned compare by value.
  return largest == 0 ? value : static_cast<int>(std::clamp<long long>(value, 0, largest));
}

// Tests a size where ClampGridSize would change it. The caller picks the lower bound: the motion
// reader passes 1, the move-detection reader 0.
bool IsGridSize(int value, unsigned largest, int smallest) {
  return value >= smallest && value <= static_cast<int>(largest);
}

}  // namespace

// SetRegionInfo walks this table in order and calls the first entry whose name equals the document
// element exactly. A new kind of document needs a row here and a matching writer in GetRegionInfo.
const CDetectionRegionList::ReaderEntry CDetectionRegionList::kReaders[] = {
    {"DetectionRegionInfo", &CDetectionRegionList::SetGeneralRegionInfo},
    {"MotionDetection", &CDetectionRegionList::SetMotionDetectionRegionInfo},
    {"TamperDetectionChannel", &CDetectionRegionList::SetTamperDetectionRegionInfo},
    {"PrivacyMask", &CDetectionRegionList::SetPrivacyMaskRegionInfo},
    {"MoveDetection", &CDetectionRegionList::SetMoveDetectionInfo},
};

// Starts with a base resolution of 0 × 0, the size ClampCoordinate takes as unknown. Corners
// loaded before any units are set, as from a motion document without a usable grid, thus stay as
// read.
CDetectionRegionList::CDetectionRegionList()
    : m_uiGridMap{}, m_stRegionTypeInfo{REGION_TYPE_BASE_RESOLUTION, {{0, 0}}} {}

CDetectionRegionList::~CDetectionRegionList() = default;

void CDetectionRegionList::AddRegion(CDetectionRegion const& region) {
  // Only this method applies the limit. Loading a text appends without it, so the list may already
  // hold more, and then nothing is added.
  if (m_RegionList.size() < m_iRegionCountLimit) {
    m_RegionList.push_back(region);
  }
}

void CDetectionRegionList::ModifyRegion(CDetectionRegion const& region, int index) {
  // Index 0 and index 1 both give position 1, and index 3 gives the third element, two steps from
  // the start. On an empty list even index 0 fails the size test below.
  const std::size_t position = index == 0 ? 1 : static_cast<std::size_t>(index);
  if (index >= 0 && m_RegionList.size() >= position) {
    *std::next(m_RegionList.begin(), static_cast<long>(position - 1)) = region;
  }
}

void CDetectionRegionList::RemoveAllRegions() {
  m_RegionList.clear();
  // The map is a true array member, so sizeof covers every cell and not just the rows and columns
  // of the present grid.
  std::memset(m_uiGridMap, 0, sizeof m_uiGridMap);
  m_uiCurPosIn = 0;
}

bool CDetectionRegionList::GetCurrentRegion(CDetectionRegion& region) const {
  // The index is stored unchecked by its setter and can outlive the regions it counted, so it is
  // tested against the list here. On false the caller's region is left untouched.
  if (m_uiCurPosIn == 0 || m_uiCurPosIn > m_RegionList.size()) {
    return false;
  }
  region = *std::next(m_RegionList.begin(), static_cast<long>(m_uiCurPosIn - 1));
  return true;
}

unsigned CDetectionRegionList::GetGridCell(unsigned row, unsigned column) const {
  // The bounds are those of the whole map, not of the present grid, so a cell beyond the grid's
  // rows but inside the map can still be read.
  return row < kMaxGridRows && column < kMaxGridColumns ? m_uiGridMap[row][column] : 0;
}

void CDetectionRegionList::SetGridCells(int firstRow, int lastRow, int firstColumn, int lastColumn) {
  const _Granularity grid = m_stRegionTypeInfo.para.granularity;
  // The array size caps the grid as well, so no index can leave the map. Rows -2 to 3, for
  // example, set rows 0 to 3.
  const int rowEnd = static_cast<int>(std::min(grid.rows, kMaxGridRows));
  const int columnEnd = static_cast<int>(std::min(grid.columns, kMaxGridColumns));
  for (int row = std::max(firstRow, 0); row <= lastRow && row < rowEnd; ++row) {
    for (int column = std::max(firstColumn, 0); column <= lastColumn && column < columnEnd; ++column) {
      m_uiGridMap[row][column] = 1;
    }
  }
}

// Runs the reader for the text's document element. The old regions go before parsing, so a text
// that fails leaves an empty list, while units, kind, display mode and cell map keep their former
// values.
int CDetectionRegionList::SetRegionInfo(char const* text) {
  if (text == nullptr) {
    RemoveAllRegions();
    return 0;
  }
  m_RegionList.clear();
  XMLNode document;
  if (!ParsePageXml(text, document)) {
    return -1;
  }
  XMLNode root = document.getChildNode(0);
  char const* name = root.getName();
  for (ReaderEntry const& entry : kReaders) {
    // A document without an element has no name; the null test keeps strcmp away from it, and the
    // loop then ends in the element error.
    if (name != nullptr && std::strcmp(name, entry.documentName) == 0) {
      return (this->*entry.reader)(document, root);
    }
  }
  SetPluginLastError(PLUGIN_ERROR_XML_ELEMENT);
  return -1;
}

char const* CDetectionRegionList::GetRegionInfo() {
  if (m_uiRegionType == REGION_KIND_GENERAL) {
    return GetGeneralRegionInfo();
  }
  if (m_uiRegionType == REGION_KIND_MOVE_DETECTION) {
    return GetMoveDetectionInfo();
  }
  // The motion, tamper and privacy kinds share one writer and differ only in their layout record.
  // A kind without a layout gives null, not the empty text of a failed device document.
  if (DeviceRegionLayout const* layout = FindDeviceLayout(m_uiRegionType)) {
    return GetDeviceRegionInfo(*layout);
  }
  SetPluginLastError(PLUGIN_ERROR_BAD_ARGUMENT);
  return nullptr;
}

int CDetectionRegionList::SetGeneralRegionInfo(XMLNode const& /*document*/, XMLNode const& root) {
  // Must come before the units, since DefaultBaseHeight reads m_uiNTSC to choose the height.
  m_uiNTSC = ChildTextIs(root, "videoFormat", "NTSC") ? 1 : 0;
  if (ChildTextIs(root, "RegionType", "grid")) {
    int rows = kMaxGridRows;
    int columns = kMaxGridColumns;
    XMLNode grid = root.getChildNode("Grid");
    if (HasChildren(grid, "rowGranularity", "columnGranularity")) {
      ChildNumber(grid, "rowGranularity", rows);
      ChildNumber(grid, "columnGranularity", columns);
    }
    // Sizes out of range are pulled to the nearest end here instead of being refused, so 40 rows
    // become 18.
    SetGrid(ClampGridSize(rows, kMaxGridRows), ClampGridSize(columns, kMaxGridColumns));
  } else {
    int width = kDefaultBaseWidth;
    int height = static_cast<int>(DefaultBaseHeight());
    XMLNode roi = root.getChildNode("ROI");
    if (HasChildren(roi, "HorizontalResolution", "VerticalResolution")) {
      ChildNumber(roi, "HorizontalResolution", width);
      ChildNumber(roi, "VerticalResolution", height);
    }
    // Tested before the cast, because a negative number would turn into a huge unsigned size. Each
    // side falls back on its own.
    SetBaseResolution(width > 0 ? static_cast<unsigned>(width) : kDefaultBaseWidth,
                      height > 0 ? static_cast<unsigned>(height) : DefaultBaseHeight());
  }
  m_uiDisplayMode = DisplayModeFromText(ChildText(root, "DisplayMode"));
  m_iRegionCountLimit = CountLimitFromText(ChildText(root, "MaxRegionNum"));
  // Reset before the regions are read: GetRegionCoordinates may set it to 1, and a later reset
  // would lose that.
  m_uiCurPosIn = 0;
  GetRegionCoordinates(root.getChildNode("DetectionRegionList"), "DetectionRegion");
  m_uiRegionType = REGION_KIND_GENERAL;
  return 0;
}

int CDetectionRegionList::SetMotionDetectionRegionInfo(XMLNode const& document, XMLNode const& root) {
  // A grid the cell map cannot hold leaves the units as they were.
  XMLNode grid = root.getChildNode("Grid");
  int rows = 0;
  int columns = 0;
  // Both sizes must pass together: 18 rows with 30 columns changes neither. The corners are then
  // clamped to the units already in force.
  if (ChildNumber(grid, "rowGranularity", rows) && ChildNumber(grid, "columnGranularity", columns) &&
      IsGridSize(rows, kMaxGridRows, 1) && IsGridSize(columns, kMaxGridColumns, 1)) {
    SetGrid(static_cast<unsigned>(rows), static_cast<unsigned>(columns));
  }
  return LoadDeviceDocument(kMotionDetectionLayout, document, root);
}

int CDetectionRegionList::SetTamperDetectionRegionInfo(XMLNode const& document, XMLNode const& root) {
  // The units must be in place before LoadDeviceDocument reads and clamps the corners.
  GetRegionBaseResolution(root);
  return LoadDeviceDocument(kTamperDetectionLayout, document, root);
}

int CDetectionRegionList::SetPrivacyMaskRegionInfo(XMLNode const& document, XMLNode const& root) {
  GetRegionBaseResolution(root);
  return LoadDeviceDocument(kPrivacyMaskLayout, document, root);
}

int CDetectionRegionList::LoadDeviceDocument(DeviceRegionLayout const& layout, XMLNode const& document,
                                             XMLNode const& root) {
  // GetDeviceRegionInfo later replaces the region list inside this document and writes the rest
  // back with it.
  m_xmlRegionDoc = document;
  // Set ahead of the regions, because the shelter mode makes GetRegionCoordinates store bounding
  // boxes.
  m_uiDisplayMode = layout.displayMode;
  GetRegionCoordinates(root.getChildNode(layout.listName), layout.regionName);
  m_iRegionCountLimit = layout.countLimit;
  m_uiRegionType = layout.kind;
  return 0;
}

int CDetectionRegionList::SetMoveDetectionInfo(XMLNode const& /*document*/, XMLNode const& root) {
  m_uiNTSC = ChildTextIs(root, "videoFormat", "NTSC") ? 1 : 0;
  m_uiRegionType = REGION_KIND_MOVE_DETECTION;
  int rows = kMaxGridRows;
  int columns = kMaxGridColumns;
  XMLNode grid = root.getChildNode("Grid");
  if (HasChildren(grid, "rowGranularity", "columnGranularity")) {
    // Each size on its own: one the cell map cannot hold keeps the default.
    int value = 0;
    // Zero passes this test and becomes 1 in ClampGridSize below, whereas 19 or -1 fails it and
    // leaves the default of 18 rows.
    if (ChildNumber(grid, "rowGranularity", value) && IsGridSize(value, kMaxGridRows, 0)) {
      rows = value;
    }
    if (ChildNumber(grid, "columnGranularity", value) && IsGridSize(value, kMaxGridColumns, 0)) {
      columns = value;
    }
  }
  // Must precede the decoding of gridMap, which takes its rows and columns from these units.
  SetGrid(ClampGridSize(rows, kMaxGridRows), ClampGridSize(columns, kMaxGridColumns));
  m_uiDisplayMode = REGION_DISPLAY_TRANSPARENT;
  m_iRegionCountLimit = kNoRegionLimit;
  m_RegionList.clear();
  if (char const* gridMap = ChildText(root, "gridMap")) {
    GetMoveDetectionList(gridMap);
  }
  return 0;
}

// Walks the elements of one name, with the iterator carrying the place from call to call until an
// empty node ends the loop. Regions are appended without regard to the count limit.
void CDetectionRegionList::GetRegionCoordinates(XMLNode const& parent, char const* name) {
  int iterator = 0;
  for (XMLNode element = parent.getChildNode(name, &iterator); !element.isEmpty();
       element = parent.getChildNode(name, &iterator)) {
    CDetectionRegion region;
    // An incomplete region is skipped and the rest still load.
    if (!ReadRegionCorners(element, region)) {
      continue;
    }
    // With a base resolution the first region becomes the current one once any region is complete.
    // With a grid the index stays as the reader left it.
    if (m_stRegionTypeInfo.type == REGION_TYPE_BASE_RESOLUTION) {
      m_uiCurPosIn = 1;
    }
    for (int index = 0; index < CDetectionRegion::kCornerCount; ++index) {
      region.SetCoordinate(index, ClampToUnits(region.GetCoordinate(index)));
    }
    // The box is taken from corners already clamped, so it is built from points inside the units.
    m_RegionList.push_back(m_uiDisplayMode == REGION_DISPLAY_SHELTER ? BoundingBox(region) : region);
  }
}

void CDetectionRegionList::GetRegionBaseResolution(XMLNode const& root) {
  // Either spelling selects the NTSC height, and other texts the PAL height. The answer goes into
  // the units only; m_uiNTSC is not changed.
  const bool ntsc = ChildTextIs(root, "videoFormat", "NTSC") || ChildTextIs(root, "videoFormat", "ntsc");
  SetBaseResolution(kDefaultBaseWidth, ntsc ? kDefaultBaseHeightNTSC : kDefaultBaseHeightPAL);
}

void CDetectionRegionList::GetMoveDetectionList(char const* gridMap) {
  const _Granularity grid = m_stRegionTypeInfo.para.granularity;
  DecodeGridMap(gridMap, grid.rows, grid.columns, m_uiGridMap);
}

char const* CDetectionRegionList::GetGeneralRegionInfo() {
  XMLNode document = CreateXmlDocument();
  XMLNode root = document.addChild("DetectionRegionInfo");
  AddFormatAndUnits(root);
  AddTextChild(root, "DisplayMode", DisplayModeText(m_uiDisplayMode));
  AddNumberChild(root, "MaxRegionNum", m_iRegionCountLimit);
  XMLNode list = root.addChild("DetectionRegionList");
  for (CDetectionRegion const& region : m_RegionList) {
    XMLNode element = list.addChild("DetectionRegion");
    AddRegionCoordinatesList(element, region);
  }
  return StoreRegionXml(document);
}

char const* CDetectionRegionList::GetDeviceRegionInfo(DeviceRegionLayout const& layout) {
  XMLNode root = m_xmlRegionDoc.getChildNode(layout.documentName);
  // The kind may name a layout whose element the kept document does not have. The stored text is
  // cleared so that the caller gets an empty string and not the text of an earlier call.
  if (root.isEmpty()) {
    SetPluginLastError(PLUGIN_ERROR_XML_ELEMENT);
    m_strRegionXml.clear();
    return m_strRegionXml.c_str();
  }
  // A document that came without a region list gets one, so the user's regions are kept.
  root.getChildNode(layout.listName).deleteNodeContent(1);
  // The list is built afresh on every call. Were the old one still there, each call would add
  // another list of the same name.
  XMLNode list = root.addChild(layout.listName);
  list.addAttribute("version", "1.0");
  long long id = 1;
  for (CDetectionRegion const& region : m_RegionList) {
    XMLNode element = list.addChild(layout.regionName);
    element.addAttribute("version", "1.0");
    // Ids are numbered from 1 in list order; those of the loaded document are not kept.
    AddNumberChild(element, "id", id++);
    for (RegionField const& field : std::span(layout.fields, layout.fieldCount)) {
      AddTextChild(element, field.name, field.value);
    }
    AddRegionCoordinatesList(element, region);
  }
  return StoreRegionXml(m_xmlRegionDoc);
}

// Writes the cell map and not the region list. Any display mode other than transparent is written
// as shelter.
char const* CDetectionRegionList::GetMoveDetectionInfo() {
  XMLNode document = CreateXmlDocument();
  XMLNode root = document.addChild("MoveDetection");
  AddFormatAndUnits(root);
  AddTextChild(root, "DisplayMode",
               DisplayModeText(m_uiDisplayMode != REGION_DISPLAY_TRANSPARENT ? REGION_DISPLAY_SHELTER
                                                                             : REGION_DISPLAY_TRANSPARENT));
  const _Granularity grid = m_stRegionTypeInfo.para.granularity;
  AddTextChild(root, "gridMap", EncodeGridMap(m_uiGridMap, grid.rows, grid.columns).c_str());
  return StoreRegionXml(document);
}

char const* CDetectionRegionList::StoreRegionXml(XMLNode const& document) {
  // The member keeps the text alive after the local document is gone. All writers share it, so a
  // second call replaces the first result.
  m_strRegionXml = XmlText(document);
  return m_strRegionXml.c_str();
}

void CDetectionRegionList::AddFormatAndUnits(XMLNode& root) const {
  AddTextChild(root, "videoFormat", m_uiNTSC == 1 ? "NTSC" : "PAL");
  // The type tells which part of para holds the units, so it is tested before either part is read.
  if (m_stRegionTypeInfo.type == REGION_TYPE_GRID) {
    AddTextChild(root, "RegionType", "grid");
    XMLNode grid = root.addChild("Grid");
    AddNumberChild(grid, "rowGranularity", m_stRegionTypeInfo.para.granularity.rows);
    AddNumberChild(grid, "columnGranularity", m_stRegionTypeInfo.para.granularity.columns);
  } else {
    AddTextChild(root, "RegionType", "roi");
    XMLNode roi = root.addChild("ROI");
    AddNumberChild(roi, "HorizontalResolution", m_stRegionTypeInfo.para.baseResolution.width);
    AddNumberChild(roi, "VerticalResolution", m_stRegionTypeInfo.para.baseResolution.height);
  }
}

// Type and sizes change together here and in SetGrid, because readers of para rely on the type to
// choose the part.
void CDetectionRegionList::SetBaseResolution(unsigned width, unsigned height) {
  m_stRegionTypeInfo.type = REGION_TYPE_BASE_RESOLUTION;
  m_stRegionTypeInfo.para.baseResolution = {width, height};
}

void CDetectionRegionList::SetGrid(unsigned rows, unsigned columns) {
  m_stRegionTypeInfo.type = REGION_TYPE_GRID;
  m_stRegionTypeInfo.para.granularity = {rows, columns};
}

unsigned CDetectionRegionList::DefaultBaseHeight() const {
  return m_uiNTSC == 1 ? kDefaultBaseHeightNTSC : kDefaultBaseHeightPAL;
}

// For a grid, x is limited by the columns and y by the rows; for a base resolution, by width and
// height. A corner (25, 20) on a grid of 18 rows and 22 columns becomes (22, 18).
_RegionCoordinates CDetectionRegionList::ClampToUnits(_RegionCoordinates const& corner) const {
  const _RegionPara para = m_stRegionTypeInfo.para;
  const bool grid = m_stRegionTypeInfo.type == REGION_TYPE_GRID;
  return {ClampCoordinate(corner.x, grid ? para.granularity.columns : para.baseResolution.width),
          ClampCoordinate(corner.y, grid ? para.granularity.rows : para.baseResolution.height)};
}
