#pragma once

// The detection regions of one play window: the region list with its kind, units, display mode
// and count limit, the cell map of the move-detection grid, and the XML texts through which the
// page sets and reads them.
//
// Five documents load it, picked by their document element: the general `DetectionRegionInfo`
// and the device documents `MotionDetection`, `TamperDetectionChannel`, `PrivacyMask` and
// `MoveDetection`. The motion, tamper and privacy documents are kept whole and written back with
// only their region list replaced, so that the page can send the device's own document and get it
// back edited.
//
// Sizes read from a text are kept usable: a grid has 1 to 18 rows and 1 to 22 columns, a base
// size of 0 or less keeps the default, and corners are clamped to the units' range.
//
// No lock of its own: its owner, the region editor, guards it.

#include <list>
#include <string>

#include "DetectionRegion.h"
#include "XMLDocument.h"

struct DeviceRegionLayout;

class CDetectionRegionList {
 public:
  CDetectionRegionList();
  virtual ~CDetectionRegionList();
  CDetectionRegionList(const CDetectionRegionList&) = delete;
  CDetectionRegionList& operator=(const CDetectionRegionList&) = delete;

  // Appends the region while the list holds fewer than the count limit; otherwise nothing.
  void AddRegion(CDetectionRegion const& region);
  // Overwrites the region at the 1-based position (0 also names the first) when the list holds
  // that many; otherwise nothing.
  void ModifyRegion(CDetectionRegion const& region, int index);
  // Empties the list and the cell map and forgets the current region; the kind, units, display
  // mode, limit, video format and kept document stay.
  void RemoveAllRegions();

  unsigned GetRegionCount() const { return static_cast<unsigned>(m_RegionList.size()); }
  std::list<CDetectionRegion> const& GetRegionList() const { return m_RegionList; }
  _RegionTypeInfo const& GetRegionTypeInfo() const { return m_stRegionTypeInfo; }
  unsigned GetDisplayMode() const { return m_uiDisplayMode; }
  unsigned GetRegionCountLimit() const { return m_iRegionCountLimit; }
  unsigned GetRegionType() const { return m_uiRegionType; }
  bool IsNTSC() const { return m_uiNTSC == 1; }

  // The current region: its 1-based position, 0 none. A value past the list names no region.
  unsigned GetCurrentIndex() const { return m_uiCurPosIn; }
  void SetCurrentIndex(unsigned index) { m_uiCurPosIn = index; }
  // The current region when the current index names one.
  bool GetCurrentRegion(CDetectionRegion& region) const;

  // Move-detection cells, row 0 at the top: 1 set, 0 clear; 0 outside the map.
  unsigned GetGridCell(unsigned row, unsigned column) const;
  // Sets the cells of the rows first..last and columns first..last (inclusive) that lie inside
  // the grid's rows × columns; the rest of the range is ignored.
  void SetGridCells(int firstRow, int lastRow, int firstColumn, int lastColumn);

  // Loads a region text: 0, or -1 with last error PLUGIN_ERROR_XML_PARSE (22) or
  // PLUGIN_ERROR_XML_ELEMENT (23, no known document element). A null text removes every region and
  // cell and gives 0.
  int SetRegionInfo(char const* text);
  // The text of the kind last loaded, owned by the list and valid until the next call; the empty
  // text (last error PLUGIN_ERROR_XML_ELEMENT (23)) when a kept document lacks its document
  // element.
  char const* GetRegionInfo();

 private:
  using Reader = int (CDetectionRegionList::*)(XMLNode const& document, XMLNode const& root);
  struct ReaderEntry {
    char const* documentName;
    Reader reader;
  };
  static const ReaderEntry kReaders[];

  int SetGeneralRegionInfo(XMLNode const& document, XMLNode const& root);
  int SetMotionDetectionRegionInfo(XMLNode const& document, XMLNode const& root);
  int SetTamperDetectionRegionInfo(XMLNode const& document, XMLNode const& root);
  int SetPrivacyMaskRegionInfo(XMLNode const& document, XMLNode const& root);
  int SetMoveDetectionInfo(XMLNode const& document, XMLNode const& root);
  // The part the three device readers share, after each has set the units.
  int LoadDeviceDocument(DeviceRegionLayout const& layout, XMLNode const& document, XMLNode const& root);

  char const* GetGeneralRegionInfo();
  char const* GetDeviceRegionInfo(DeviceRegionLayout const& layout);
  char const* GetMoveDetectionInfo();
  char const* StoreRegionXml(XMLNode const& document);

  // Appends every complete region element of that name under parent.
  void GetRegionCoordinates(XMLNode const& parent, char const* name);
  // Base resolution from a device document's video format.
  void GetRegionBaseResolution(XMLNode const& root);
  void GetMoveDetectionList(char const* gridMap);
  // videoFormat, RegionType and Grid or ROI, as the general and move-detection texts write them.
  void AddFormatAndUnits(XMLNode& root) const;

  void SetBaseResolution(unsigned width, unsigned height);
  void SetGrid(unsigned rows, unsigned columns);
  unsigned DefaultBaseHeight() const;
  _RegionCoordinates ClampToUnits(_RegionCoordinates const& corner) const;

  unsigned m_uiGridMap[kMaxGridRows][kMaxGridColumns];
  unsigned m_uiCurPosIn = 0;
  std::string m_strRegionXml;
  std::list<CDetectionRegion> m_RegionList;
  unsigned m_iRegionCountLimit = kNoRegionLimit;
  _RegionTypeInfo m_stRegionTypeInfo;
  unsigned m_uiDisplayMode = REGION_DISPLAY_TRANSPARENT;
  unsigned m_uiNTSC = 0;
  unsigned m_uiRegionType = REGION_KIND_GENERAL;
  XMLNode m_xmlRegionDoc;
};
