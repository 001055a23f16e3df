/*
 * Loads region texts into an editor, reads the resulting model and compares the text written back.
 * SetDrawContent fills the region list that the fixture also reaches through its list reference,
 * and GetDrawContent writes it out. An editor can keep units, kind and cells from one load to the
 * next, so several tests depend on what was loaded before, while the tests over all kinds make a
 * new probe per row. Positions are checked in region units, either base resolution or grid cells,
 * and then as window pixels. An error code stored beforehand shows whether a call touched the last
 * error.
 */
#include "DetectionRegionList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PluginError.h"
#include "RegionDocument.h"
#include "base/RegionEditorProbe.h"
#include "base/RegionFixtures.h"

// The region model and its five texts: each kind read from a device-like text, converted to window
// pixels and back, and written; exact bytes of round trips; the error codes.

namespace {

using namespace region_fixtures;

constexpr unsigned kEarlierCode = 4242;

std::vector<CDetectionRegion> RegionsOf(CDetectionRegionList const& list) {
  return {list.GetRegionList().begin(), list.GetRegionList().end()};
}

std::string OneRegionList(char const* listName, char const* regionName, std::initializer_list<Corner> corners) {
  return std::string("<") + listName + "><" + regionName + ">" + CoordinatesXml(corners) + "</" + regionName + "></" +
         listName + ">";
}

class RegionTextTest : public ::testing::Test {
 protected:
  void SetUp() override { SetPluginLastError(kEarlierCode); }

  RegionEditorProbe editor;
  // Must stay below editor: members are initialised in the order declared, and this reference is
  // taken from it.
  CDetectionRegionList& list = editor.list();
};

// A refused index returns -1 and leaves the corners alone, as the last comparison shows; reading a
// corner out of range gives a default corner instead of failing.
TEST(DetectionRegionTest, CornersOutsideZeroToThreeAreRefused) {
  CDetectionRegion region;
  EXPECT_EQ(region.SetCoordinate(3, 7, 8), 0);
  EXPECT_EQ(region.SetCoordinate(-1, 1, 1), -1);
  EXPECT_EQ(region.SetCoordinate(4, _RegionCoordinates{1, 1}), -1);
  EXPECT_EQ(region.GetCoordinate(3), (_RegionCoordinates{7, 8}));
  EXPECT_EQ(region.GetCoordinate(4), _RegionCoordinates{});
  EXPECT_EQ(region.GetCoordinate(-1), _RegionCoordinates{});
  EXPECT_EQ(region, Region({0, 0}, {0, 0}, {0, 0}, {7, 8}));
}

// Positions count from 1, and 0 is taken as the first too. With four regions, 5 and -1 name none
// and are ignored, while 4 changes the last.
TEST(DetectionRegionListModelTest, AddsUpToTheLimitAndModifiesOnlyExistingPositions) {
  CDetectionRegionList list;
  EXPECT_EQ(list.GetRegionCountLimit(), kNoRegionLimit);
  for (int i = 0; i < 5; ++i) list.AddRegion(Rectangle(i, 0, i + 1, 1));
  EXPECT_EQ(list.GetRegionCount(), 5u) << "no limit always appends";

  // Loading replaces the five regions with the document's two. Of the three additions that follow,
  // two reach the limit of 4 and the third is dropped.
  ASSERT_EQ(list.SetRegionInfo(kPrivacyMaskDevice), 0);  // limit 4, two regions
  for (int i = 0; i < 3; ++i) list.AddRegion(Rectangle(i, 0, i + 1, 1));
  EXPECT_EQ(list.GetRegionCount(), 4u);

  const std::vector<CDetectionRegion> before = RegionsOf(list);
  list.ModifyRegion(Rectangle(1, 1, 2, 2), 5);
  list.ModifyRegion(Rectangle(1, 1, 2, 2), -1);
  EXPECT_EQ(RegionsOf(list), before);
  list.ModifyRegion(Rectangle(1, 1, 2, 2), 0);
  list.ModifyRegion(Rectangle(3, 3, 4, 4), 4);
  EXPECT_EQ(RegionsOf(list).front(), Rectangle(1, 1, 2, 2)) << "0 names the first";
  EXPECT_EQ(RegionsOf(list).back(), Rectangle(3, 3, 4, 4));
}

// The text brings cells but no regions, so one is added and made current first; otherwise those
// two checks would pass on values that were never set.
TEST(DetectionRegionListModelTest, RemoveAllClearsRegionsCellsAndCurrentButKeepsTheKind) {
  CDetectionRegionList list;
  ASSERT_EQ(list.SetRegionInfo(kMoveDetectionText.c_str()), 0);
  list.AddRegion(Rectangle(0, 0, 2, 2));
  list.SetCurrentIndex(1);
  list.RemoveAllRegions();
  EXPECT_EQ(list.GetRegionCount(), 0u);
  EXPECT_EQ(list.GetCurrentIndex(), 0u);
  EXPECT_EQ(list.GetGridCell(0, 0), 0u);
  EXPECT_EQ(list.GetRegionType(), REGION_KIND_MOVE_DETECTION);
  EXPECT_EQ(list.GetRegionCountLimit(), kNoRegionLimit);
}

// What loading a text gives, and a window on which the region units map to whole pixels.
struct KindCase {
  const char* name;
  std::string text;
  unsigned kind;
  unsigned type;
  unsigned sizeA;  // base width or grid rows
  unsigned sizeB;  // base height or grid columns
  unsigned displayMode;
  unsigned limit;
  bool ntsc;
  std::vector<CDetectionRegion> regions;
  // 1 after loading regions in base resolution, 0 after a grid kind, even where regions were
  // loaded.
  unsigned current;
  unsigned windowWidth;
  unsigned windowHeight;
};

// A device text with its video format replaced.
std::string WithVideoFormat(std::string text, std::string const& from, std::string const& to) {
  // The element with the old format must be in the text: if find fails, replace throws
  // std::out_of_range for the position it is given.
  const std::string element = "<videoFormat>";
  return text.replace(text.find(element + from), element.size() + from.size(), element + to);
}

// The window sizes keep the conversion exact: 704 / 22 and 576 / 18 are both 32 pixels per cell,
// and 352 x 288 halves 704 x 576, which suits the even corners of those regions. The ntsc format
// lowers the base height of tamper and privacy texts to 480, yet IsNTSC is expected true just for
// the general grid text.
std::vector<KindCase> KindCases() {
  // The regions of the texts, and short names of the units and modes.
  const std::vector<CDetectionRegion> roi = {Rectangle(100, 76, 300, 276), Rectangle(400, 300, 600, 500)};
  const std::vector<CDetectionRegion> motion = {Rectangle(2, 4, 10, 12), Rectangle(12, 0, 22, 6)};
  const std::vector<CDetectionRegion> tamper = {Rectangle(120, 80, 360, 300)};
  const std::vector<CDetectionRegion> privacy = {Rectangle(150, 100, 300, 250), Rectangle(400, 300, 500, 400)};
  constexpr unsigned kBase = REGION_TYPE_BASE_RESOLUTION;
  constexpr unsigned kGrid = REGION_TYPE_GRID;
  constexpr unsigned kShelter = REGION_DISPLAY_SHELTER;
  constexpr unsigned kTransparent = REGION_DISPLAY_TRANSPARENT;
  // clang-format off
  return {
      {"general roi", GeneralRoiText(), REGION_KIND_GENERAL, kBase, 704, 576, kShelter, 4, false, roi, 1, 352, 288},
      {"general grid", kGeneralGridText, REGION_KIND_GENERAL, kGrid, 15, 22, kTransparent, kNoRegionLimit, true, {Rectangle(0, 0, 11, 15)}, 0, 704, 480},
      {"motion detection", kMotionDetectionDevice, REGION_KIND_MOTION_DETECTION, kGrid, 18, 22, kTransparent, 8, false, motion, 0, 704, 576},
      {"tamper detection (NTSC)", kTamperDetectionDevice, REGION_KIND_TAMPER_DETECTION, kBase, 704, 480, kShelter, 1, false, tamper, 1, 352, 240},
      {"tamper detection (ntsc)", WithVideoFormat(kTamperDetectionDevice, "NTSC", "ntsc"), REGION_KIND_TAMPER_DETECTION, kBase, 704, 480, kShelter, 1, false, tamper, 1, 352, 240},
      {"privacy mask (ntsc)", WithVideoFormat(kPrivacyMaskDevice, "PAL", "ntsc"), REGION_KIND_PRIVACY_MASK, kBase, 704, 480, kShelter, 4, false, privacy, 1, 352, 240},
      {"privacy mask (rotated square read as its box)", kPrivacyMaskDevice, REGION_KIND_PRIVACY_MASK, kBase, 704, 576, kShelter, 4, false, privacy, 1, 352, 288},
      {"move detection", kMoveDetectionText, REGION_KIND_MOVE_DETECTION, kGrid, 18, 22, kTransparent, kNoRegionLimit, false, {}, 0, 704, 576},
  };
  // clang-format on
}

TEST_F(RegionTextTest, EachKindLoadsItsUnitsModeLimitAndRegions) {
  for (KindCase const& c : KindCases()) {
    SCOPED_TRACE(c.name);
    RegionEditorProbe fresh;
    ASSERT_EQ(fresh.SetDrawContent(c.text.c_str()), 0);
    CDetectionRegionList& loaded = fresh.list();
    const _RegionTypeInfo info = loaded.GetRegionTypeInfo();
    EXPECT_EQ(loaded.GetRegionType(), c.kind);
    EXPECT_EQ(info.type, c.type);
    // The grid kinds are read through the same two fields, so rows appear as the base width and
    // columns as the base height.
    EXPECT_EQ(info.para.baseResolution.width, c.sizeA);
    EXPECT_EQ(info.para.baseResolution.height, c.sizeB);
    EXPECT_EQ(loaded.GetDisplayMode(), c.displayMode);
    EXPECT_EQ(loaded.GetRegionCountLimit(), c.limit);
    EXPECT_EQ(loaded.IsNTSC(), c.ntsc);
    EXPECT_EQ(RegionsOf(loaded), c.regions);
    EXPECT_EQ(loaded.GetCurrentIndex(), c.current);
  }
  EXPECT_EQ(GetPluginLastError(), static_cast<int>(kEarlierCode));
}

// Corners 1 and 3 lie opposite each other, so they are enough to give the box.
// DrawRectToRegionCoordinates gets no type and has to use the units of the loaded text, hence the
// load before it. Move detection brings no regions and passes without a conversion.
TEST_F(RegionTextTest, EachKindsRegionsGoToWindowPixelsAndBack) {
  for (KindCase const& c : KindCases()) {
    SCOPED_TRACE(c.name);
    RegionEditorProbe fresh;
    ASSERT_EQ(fresh.SetDrawContent(c.text.c_str()), 0);
    for (CDetectionRegion const& region : c.regions) {
      DrawRect window{};
      fresh.RegionRectToDrawRect(c.type, region.GetCoordinate(1), region.GetCoordinate(3),
                                 static_cast<int>(c.windowWidth), static_cast<int>(c.windowHeight), window);
      EXPECT_GE(window.left, 0);
      // The right side is stricter than the bottom. A region up to column 22 in a window 704 wide
      // would end at 22 * 32 = 704, but must stay at 703 or less and still convert back to column
      // 22.
      EXPECT_LT(window.right, static_cast<int>(c.windowWidth));
      EXPECT_GE(window.top, 0);
      EXPECT_LE(window.bottom, static_cast<int>(c.windowHeight));
      CDetectionRegion back;
      fresh.DrawRectToRegionCoordinates(window, c.windowWidth, c.windowHeight, back);
      EXPECT_EQ(back, region);
    }
  }
}

TEST_F(RegionTextTest, GeneralAndMoveDetectionTextsRoundTripByteForByte) {
  const std::string texts[] = {GeneralRoiText(), GeneralRoiText("transparent"), kGeneralGridText,
                               kGeneralQuadrilateralText, kMoveDetectionText};
  for (std::string const& text : texts) {
    ASSERT_EQ(editor.SetDrawContent(text.c_str()), 0) << text;
    // Building a std::string from a null pointer is undefined, so a null result has to stop the
    // test here.
    ASSERT_NE(editor.GetDrawContent(), nullptr);
    EXPECT_EQ(std::string(editor.GetDrawContent()), text);
  }
}

// The region list is written as the last child, with ids 1 and 2 in list order. Loading the
// written text again must give the same bytes, so a page can pass it back and forth without it
// changing.
TEST_F(RegionTextTest, MotionDetectionComesBackWithItsSettingsAndTheNewRegionListLast) {
  ASSERT_EQ(editor.SetDrawContent(kMotionDetectionDevice), 0);
  const std::string expected =
      R"(<?xml version="1.0" encoding="UTF-8"?><MotionDetection version="2.0" xmlns="urn:lensbridge:device">)"
      "<id>1</id><enabled>true</enabled><samplingInterval>2</samplingInterval><regionType>grid</regionType>"
      "<Grid><rowGranularity>18</rowGranularity><columnGranularity>22</columnGranularity></Grid>"
      "<normalizedScreenSize><normalizedScreenWidth>1000</normalizedScreenWidth>"
      "<normalizedScreenHeight>1000</normalizedScreenHeight></normalizedScreenSize>"
      R"(<MotionDetectionRegionList version="1.0"><MotionDetectionRegion version="1.0"><id>1</id>)"
      "<enabled>true</enabled><maskEnabled>false</maskEnabled><sensitivityLevel>50</sensitivityLevel>"
      "<detectionThreshold>50</detectionThreshold>" +
      CoordinatesXml({{2, 4}, {10, 4}, {10, 12}, {2, 12}}) +
      R"(</MotionDetectionRegion><MotionDetectionRegion version="1.0"><id>2</id>)"
      "<enabled>true</enabled><maskEnabled>false</maskEnabled><sensitivityLevel>50</sensitivityLevel>"
      "<detectionThreshold>50</detectionThreshold>" +
      CoordinatesXml({{12, 0}, {22, 0}, {22, 6}, {12, 6}}) +
      "</MotionDetectionRegion></MotionDetectionRegionList></MotionDetection>";
  EXPECT_EQ(std::string(editor.GetDrawContent()), expected);

  ASSERT_EQ(editor.SetDrawContent(expected.c_str()), 0);
  EXPECT_EQ(std::string(editor.GetDrawContent()), expected) << "a written text loads and writes the same";
}

// Elements outside the regions, such as enabled and videoFormat, survive the load and are written
// again, and the regions get ids counting from 1.
TEST_F(RegionTextTest, TamperAndPrivacyTextsKeepTheDeviceElementsAndNumberTheRegions) {
  ASSERT_EQ(editor.SetDrawContent(kTamperDetectionDevice), 0);
  EXPECT_EQ(std::string(editor.GetDrawContent()),
            R"(<?xml version="1.0" encoding="UTF-8"?><TamperDetectionChannel version="2.0" )"
            R"(xmlns="urn:lensbridge:device"><enabled>true</enabled><videoFormat>NTSC</videoFormat>)"
            R"(<TamperDetectionRegionList version="1.0"><TamperDetectionRegion version="1.0"><id>1</id>)"
            "<enabled>true</enabled><sensitivityLevel>50</sensitivityLevel>" +
                CoordinatesXml({{120, 80}, {360, 80}, {360, 300}, {120, 300}}) +
                "</TamperDetectionRegion></TamperDetectionRegionList></TamperDetectionChannel>");

  ASSERT_EQ(editor.SetDrawContent(kPrivacyMaskDevice), 0);
  const std::string privacy = editor.GetDrawContent();
  EXPECT_NE(privacy.find(R"(<PrivacyMaskRegion version="1.0"><id>1</id><enabled>true</enabled>)" +
                         CoordinatesXml({{150, 100}, {300, 100}, {300, 250}, {150, 250}})),
            std::string::npos)
      << privacy;
  EXPECT_NE(privacy.find(R"(<PrivacyMaskRegion version="1.0"><id>2</id>)"), std::string::npos);
  EXPECT_EQ(GetPluginLastError(), static_cast<int>(kEarlierCode));
}

// The region is added to the model after the load, as a user's drawing would be; the writer has to
// create the list element for it, with version 1.0, behind the existing children.
TEST_F(RegionTextTest, ADeviceTextWithoutARegionListGetsOneSoTheUsersRegionsAreKept) {
  const std::string text = kDeclaration + "<PrivacyMask><enabled>true</enabled></PrivacyMask>";
  ASSERT_EQ(editor.SetDrawContent(text.c_str()), 0);
  EXPECT_EQ(list.GetRegionType(), REGION_KIND_PRIVACY_MASK);
  list.AddRegion(Rectangle(10, 20, 30, 40));
  EXPECT_EQ(std::string(editor.GetDrawContent()),
            kDeclaration +
                R"(<PrivacyMask><enabled>true</enabled><PrivacyMaskRegionList version="1.0">)"
                R"(<PrivacyMaskRegion version="1.0"><id>1</id><enabled>true</enabled>)" +
                CoordinatesXml({{10, 20}, {30, 20}, {30, 40}, {10, 40}}) +
                "</PrivacyMaskRegion></PrivacyMaskRegionList></PrivacyMask>");
  EXPECT_EQ(GetPluginLastError(), static_cast<int>(kEarlierCode));
}

// The written limit 4294967295 is kNoRegionLimit, and the base sizes are 0 because no text has set
// units yet. The 704 x 576 base comes with loading a general text, even one without settings.
TEST_F(RegionTextTest, BeforeAnyLoadTheGeneralDefaultsAreWritten) {
  EXPECT_EQ(std::string(editor.GetDrawContent()),
            kDeclaration +
                "<DetectionRegionInfo><videoFormat>PAL</videoFormat><RegionType>roi</RegionType><ROI>"
                "<HorizontalResolution>0</HorizontalResolution><VerticalResolution>0</VerticalResolution></ROI>"
                "<DisplayMode>transparent</DisplayMode><MaxRegionNum>4294967295</MaxRegionNum>"
                "<DetectionRegionList/></DetectionRegionInfo>");
}

// A failed load is not without effect: the regions go, while kind and cells stay from the text
// before. Broken markup gives the parse code; a text that lacks the declaration or a known
// document element gives the element code. The name of the document element is matched in exact
// letter case.
TEST_F(RegionTextTest, TextsThatDoNotLoadSetTheirCodeAndEmptyTheRegionList) {
  struct Case {
    const char* name;
    std::string text;
    unsigned code;
  };
  const Case cases[] = {
      {"mismatched end tag", kDeclaration + "<MotionDetection><Grid></grid2></MotionDetection>",
       PLUGIN_ERROR_XML_PARSE},
      {"unclosed document element", kDeclaration + "<MotionDetection><Grid/>", PLUGIN_ERROR_XML_PARSE},
      {"no declaration", "<MotionDetection><Grid/></MotionDetection>", PLUGIN_ERROR_XML_ELEMENT},
      {"declaration only", kDeclaration, PLUGIN_ERROR_XML_ELEMENT},
      {"empty text", "", PLUGIN_ERROR_XML_ELEMENT},
      {"unknown document element", kDeclaration + "<RegionInfo/>", PLUGIN_ERROR_XML_ELEMENT},
      {"document element in other letter case", kDeclaration + "<motiondetection/>", PLUGIN_ERROR_XML_ELEMENT},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(editor.SetDrawContent(kMoveDetectionText.c_str()), 0);
    // The text loads no regions, so one is added to have something the failed load must remove.
    list.AddRegion(Rectangle(0, 0, 3, 3));
    SetPluginLastError(kEarlierCode);
    EXPECT_EQ(editor.SetDrawContent(c.text.c_str()), -1);
    EXPECT_EQ(GetPluginLastError(), static_cast<int>(c.code));
    EXPECT_EQ(list.GetRegionCount(), 0u);
    EXPECT_EQ(list.GetRegionType(), REGION_KIND_MOVE_DETECTION) << "the kind stays";
    EXPECT_EQ(list.GetGridCell(0, 0), 1u) << "the cells stay";
  }
}

// Null counts as a request to clear, not as an error. Unlike a text that fails to load, it also
// clears the cells, with the kind still kept.
TEST_F(RegionTextTest, ANullTextRemovesRegionsAndCellsWithoutACode) {
  ASSERT_EQ(editor.SetDrawContent(kMoveDetectionText.c_str()), 0);
  EXPECT_EQ(editor.SetDrawContent(nullptr), 0);
  EXPECT_EQ(list.GetGridCell(0, 0), 0u);
  EXPECT_EQ(list.GetRegionType(), REGION_KIND_MOVE_DETECTION);
  EXPECT_EQ(GetPluginLastError(), static_cast<int>(kEarlierCode));
}

// Ranges differ by field. Grid rows are held to 1..18 and columns to 1..22, so 99999999999 columns
// end at 22 and -4 rows at 1; a base size of 0 or less gives way to the default. A limit that is
// negative or too large means none, but one without digits is 0. The format is matched exactly, so
// ntsc leaves a height of 576 where tamper and privacy texts take 480.
TEST_F(RegionTextTest, GeneralSizesAndLimitsAreReadWithinTheirRanges) {
  struct Case {
    const char* name;
    std::string content;
    unsigned type;
    unsigned sizeA;
    unsigned sizeB;
    unsigned limit;
  };
  const std::string grid = "<RegionType>grid</RegionType>";
  auto gridOf = [&](char const* rows, char const* columns) {
    return grid + "<Grid><rowGranularity>" + rows + "</rowGranularity><columnGranularity>" + columns +
           "</columnGranularity></Grid>";
  };
  auto roiOf = [](char const* width, char const* height) {
    return std::string("<ROI><HorizontalResolution>") + width + "</HorizontalResolution><VerticalResolution>" + height +
           "</VerticalResolution></ROI>";
  };
  // clang-format off
  const Case cases[] = {
      {"nothing: PAL base", "", REGION_TYPE_BASE_RESOLUTION, 704, 576, kNoRegionLimit},
      {"NTSC base", "<videoFormat>NTSC</videoFormat>", REGION_TYPE_BASE_RESOLUTION, 704, 480, kNoRegionLimit},
      {"ntsc is not NTSC here", "<videoFormat>ntsc</videoFormat>", REGION_TYPE_BASE_RESOLUTION, 704, 576, kNoRegionLimit},
      {"own base", roiOf("1920", " +1080x"), REGION_TYPE_BASE_RESOLUTION, 1920, 1080, kNoRegionLimit},
      {"base of 0 or less keeps the default", roiOf("0", "-576"), REGION_TYPE_BASE_RESOLUTION, 704, 576, kNoRegionLimit},
      {"ROI needs both sizes", "<ROI><HorizontalResolution>100</HorizontalResolution></ROI>", REGION_TYPE_BASE_RESOLUTION, 704, 576, kNoRegionLimit},
      {"grid defaults", grid, REGION_TYPE_GRID, 18, 22, kNoRegionLimit},
      {"own grid", gridOf("9", "11"), REGION_TYPE_GRID, 9, 11, kNoRegionLimit},
      {"grid sizes are clamped", gridOf("0", "99999999999"), REGION_TYPE_GRID, 1, 22, kNoRegionLimit},
      {"negative grid sizes", gridOf("-4", "30"), REGION_TYPE_GRID, 1, 22, kNoRegionLimit},
      {"limit", "<MaxRegionNum>7abc</MaxRegionNum>", REGION_TYPE_BASE_RESOLUTION, 704, 576, 7},
      {"limit -1 is none", "<MaxRegionNum>-1</MaxRegionNum>", REGION_TYPE_BASE_RESOLUTION, 704, 576, kNoRegionLimit},
      {"limit 4294967295 is none", "<MaxRegionNum>4294967295</MaxRegionNum>", REGION_TYPE_BASE_RESOLUTION, 704, 576, kNoRegionLimit},
      {"a limit beyond the range saturates", "<MaxRegionNum>99999999999999999999</MaxRegionNum>", REGION_TYPE_BASE_RESOLUTION, 704, 576, kNoRegionLimit},
      {"every negative limit is none", "<MaxRegionNum>-2</MaxRegionNum>", REGION_TYPE_BASE_RESOLUTION, 704, 576, kNoRegionLimit},
      {"no digits give 0", "<MaxRegionNum>many</MaxRegionNum>", REGION_TYPE_BASE_RESOLUTION, 704, 576, 0},
  };
  // clang-format on
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    // One editor serves all the rows, so a text without a usable size must return to the defaults:
    // after 1920 x 1080 the next row expects 704 x 576 again.
    ASSERT_EQ(editor.SetDrawContent(GeneralText(c.content).c_str()), 0);
    const _RegionTypeInfo info = list.GetRegionTypeInfo();
    EXPECT_EQ(info.type, c.type);
    EXPECT_EQ(info.para.baseResolution.width, c.sizeA);
    EXPECT_EQ(info.para.baseResolution.height, c.sizeB);
    EXPECT_EQ(list.GetRegionCountLimit(), c.limit);
  }
}

// Elements with fewer than four corners, here the first and the empty last one, are skipped
// without failing the load. A corner element that lacks y still counts towards the four. Clamping
// uses the default base of 704 x 576: 900 becomes 704, 99999999999 and 600 become 576, and -20
// becomes 0.
TEST_F(RegionTextTest, RegionElementsNeedFourCornersAndCornersAreClampedToTheUnits) {
  const std::string corner = "<RegionCoordinates><positionX>5</positionX><positionY>6</positionY></RegionCoordinates>";
  const std::string regions =
      "<DetectionRegionList>"
      "<DetectionRegion><RegionCoordinatesList>" +
      corner + corner + corner +
      "</RegionCoordinatesList></DetectionRegion>"
      "<DetectionRegion>" +
      CoordinatesXml({{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 9}}) +
      "</DetectionRegion>"
      "<DetectionRegion><RegionCoordinatesList>" +
      corner + corner + corner +
      "<RegionCoordinates><positionX>9</positionX></RegionCoordinates></RegionCoordinatesList></DetectionRegion>"
      "<DetectionRegion>" +
      CoordinatesXml({{-20, 0}, {900, 0}, {900, 99999999999}, {-20, 600}}) +
      "</DetectionRegion><DetectionRegion/></DetectionRegionList>";
  ASSERT_EQ(editor.SetDrawContent(GeneralText(regions).c_str()), 0);
  EXPECT_EQ(RegionsOf(list), (std::vector<CDetectionRegion>{
                                 Region({1, 2}, {3, 4}, {5, 6}, {7, 8}),  // a fifth corner is ignored
                                 Region({5, 6}, {5, 6}, {5, 6}, {0, 0}),  // a corner without y stays (0, 0)
                                 Region({0, 0}, {704, 0}, {704, 576}, {0, 576}),
                             }));
  EXPECT_EQ(list.GetCurrentIndex(), 1u);
}

// The limit of 4 holds back AddRegion but not the loader, so code that sizes anything by
// GetRegionCountLimit can meet more regions than that.
TEST_F(RegionTextTest, ADocumentMayHoldMoreRegionsThanItsKindsLimit) {
  std::string regions;
  for (int i = 0; i < 6; ++i) {
    regions +=
        "<PrivacyMaskRegion>" + CoordinatesXml({{i, 0}, {i + 1, 0}, {i + 1, 1}, {i, 1}}) + "</PrivacyMaskRegion>";
  }
  const std::string text =
      kDeclaration + "<PrivacyMask><PrivacyMaskRegionList>" + regions + "</PrivacyMaskRegionList></PrivacyMask>";
  ASSERT_EQ(editor.SetDrawContent(text.c_str()), 0);
  EXPECT_EQ(list.GetRegionCount(), 6u);
  EXPECT_EQ(list.GetRegionCountLimit(), 4u);
}

// An out-of-range grid is neither clamped nor replaced by defaults, in contrast to general texts:
// the units of the last good load, 12 x 16, stay. One bad size is enough, as 12 x 23 shows with
// good rows.
TEST_F(RegionTextTest, MotionDetectionKeepsTheUnitsWhenItsGridIsOutOfRange) {
  auto motion = [](char const* rows, char const* columns) {
    return kDeclaration + "<MotionDetection><Grid><rowGranularity>" + rows + "</rowGranularity><columnGranularity>" +
           columns + "</columnGranularity></Grid></MotionDetection>";
  };
  ASSERT_EQ(editor.SetDrawContent(motion("12", "16").c_str()), 0);
  const Corner outOfRange[] = {{0, 16}, {19, 16}, {12, 23}, {-1, 16}};
  for (auto [rows, columns] : outOfRange) {
    ASSERT_EQ(editor.SetDrawContent(motion(std::to_string(rows).c_str(), std::to_string(columns).c_str()).c_str()), 0);
    EXPECT_EQ(list.GetRegionTypeInfo().para.granularity.rows, 12u) << rows << " x " << columns;
    EXPECT_EQ(list.GetRegionTypeInfo().para.granularity.columns, 16u);
  }
  // The same corners that a privacy mask reads as its box stay as they are here.
  const std::string rotated =
      kDeclaration + "<MotionDetection>" +
      OneRegionList("MotionDetectionRegionList", "MotionDetectionRegion", {{6, 2}, {10, 4}, {8, 8}, {4, 6}}) +
      "</MotionDetection>";
  ASSERT_EQ(editor.SetDrawContent(kPrivacyMaskDevice), 0);
  ASSERT_EQ(editor.SetDrawContent(motion("12", "16").c_str()), 0);
  // The text has no grid, so it is read with the 12 x 16 grid just loaded. All four corners lie
  // within that, so clamping cannot hide whether they were turned into a box.
  ASSERT_EQ(editor.SetDrawContent(rotated.c_str()), 0);
  EXPECT_EQ(RegionsOf(list), (std::vector<CDetectionRegion>{Region({6, 2}, {10, 4}, {8, 8}, {4, 6})}));
}

// Before a grid is known there is nothing to clamp to, and clamping to sizes of 0 would push the
// corners to (0, 0). So even -3 and 900 are kept and written back.
TEST_F(RegionTextTest, MotionDetectionWithoutAGridInAFreshWindowKeepsItsCornersAsRead) {
  const std::string text =
      kDeclaration + "<MotionDetection>" +
      OneRegionList("MotionDetectionRegionList", "MotionDetectionRegion", {{6, 2}, {900, 4}, {8, 700}, {-3, 6}}) +
      "</MotionDetection>";
  ASSERT_EQ(editor.SetDrawContent(text.c_str()), 0);
  EXPECT_EQ(RegionsOf(list), (std::vector<CDetectionRegion>{Region({6, 2}, {900, 4}, {8, 700}, {-3, 6})}));
  EXPECT_NE(std::string(editor.GetDrawContent()).find(CoordinatesXml({{6, 2}, {900, 4}, {8, 700}, {-3, 6}})),
            std::string::npos)
      << editor.GetDrawContent();

  // Once a grid is known, the same corners are clamped to it.
  ASSERT_EQ(editor.SetDrawContent(kMotionDetectionDevice), 0);
  // The text itself brings no grid; the 18 x 22 one from the load before applies, so 900 becomes
  // 22, 700 becomes 18 and -3 becomes 0.
  ASSERT_EQ(editor.SetDrawContent(text.c_str()), 0);
  EXPECT_EQ(RegionsOf(list), (std::vector<CDetectionRegion>{Region({6, 2}, {22, 4}, {8, 18}, {0, 6})}));
}

// Each size is handled by itself, unlike in motion detection, so a bad one does not spoil the
// other: 0 x 22 gives 1 x 22. The negative sizes end at 18 and 22, where a general text gives 1
// for -4 rows.
TEST_F(RegionTextTest, MoveDetectionSizesEachStayWithinTheCellMap) {
  struct Case {
    const char* rows;
    const char* columns;
    unsigned expectedRows;
    unsigned expectedColumns;
  };
  const Case cases[] = {{"10", "10", 10, 10}, {"0", "22", 1, 22}, {"19", "23", 18, 22}, {"-2", "-1", 18, 22}};
  for (Case const& c : cases) {
    const std::string text = kDeclaration + "<MoveDetection><Grid><rowGranularity>" + c.rows +
                             "</rowGranularity><columnGranularity>" + c.columns +
                             "</columnGranularity></Grid></MoveDetection>";
    ASSERT_EQ(editor.SetDrawContent(text.c_str()), 0);
    EXPECT_EQ(list.GetRegionTypeInfo().para.granularity.rows, c.expectedRows) << c.rows;
    EXPECT_EQ(list.GetRegionTypeInfo().para.granularity.columns, c.expectedColumns) << c.columns;
  }
}

// A row takes six digits, which hold 24 bits for 22 columns, so the two lowest bits of the sixth
// digit are unused. A full row is therefore fffffc, and columns 20 and 21 alone are 00000c.
TEST_F(RegionTextTest, TheGridMapHoldsFourColumnsADigitLeftmostHighest) {
  ASSERT_EQ(editor.SetDrawContent(kMoveDetectionText.c_str()), 0);
  auto row = [&](unsigned r) {
    std::string cells;
    for (unsigned column = 0; column < kMaxGridColumns; ++column) cells += list.GetGridCell(r, column) ? '1' : '.';
    return cells;
  };
  EXPECT_EQ(row(0), "1111111111111111111111");
  EXPECT_EQ(row(1), "1.....................");
  EXPECT_EQ(row(2), "....................11");
  EXPECT_EQ(row(3), "......................");
  EXPECT_EQ(row(17), "....1111..............");

  // Ten columns: the third digit carries columns 8 and 9 in its high bits; the cells beyond keep
  // their values but are not written.
  const std::string tenColumns = kDeclaration +
                                 "<MoveDetection><Grid><rowGranularity>18</rowGranularity>"
                                 "<columnGranularity>10</columnGranularity></Grid><gridMap>ffc000</gridMap>"
                                 "</MoveDetection>";
  ASSERT_EQ(editor.SetDrawContent(tenColumns.c_str()), 0);
  // The digits ffc set columns 0 to 9; columns 10 to 21 still show 1 from the first load, being
  // outside the new grid.
  EXPECT_EQ(row(0), "1111111111111111111111");
  EXPECT_EQ(row(1), "......................") << "a short map reads as 0 within the grid";
  EXPECT_EQ(row(2), "....................11");
  const std::string written = editor.GetDrawContent();
  // Rows keep their six digits with ten columns too: 18 * 6 = 108 digits, six for the first row
  // and 102 zeros. The leftover cells in columns 10 to 21 are written as 0.
  EXPECT_NE(written.find("<gridMap>ffc000" + std::string(102, '0') + "</gridMap>"), std::string::npos) << written;
}

// The first six digits are row 0, where the capitals read as clear. Row 1 is 8g0z0!, in which the
// 8 sets column 0 and g, z and ! set nothing. The map ends there and the other rows stay clear, as
// the encoded text confirms: six zeros, 800000, and 96 zeros for the remaining 16 rows.
TEST(RegionDocumentTest, GridMapDigitsOtherThanLowercaseHexReadAsClear) {
  RegionDocument::GridMap cells = {};
  RegionDocument::DecodeGridMap("FFFFFC8g0z0!", kMaxGridRows, kMaxGridColumns, cells);
  for (unsigned column = 0; column < kMaxGridColumns; ++column) {
    EXPECT_EQ(cells[0][column], 0u) << column;
    EXPECT_EQ(cells[1][column], column == 0 ? 1u : 0u) << column;
  }
  EXPECT_EQ(RegionDocument::EncodeGridMap(cells, kMaxGridRows, kMaxGridColumns), "000000800000" + std::string(96, '0'));
}

}  // namespace
