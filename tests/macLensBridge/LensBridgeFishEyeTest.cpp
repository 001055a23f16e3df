/*
 * Exercises the fisheye controls of a bridge that holds 64 play views, against a simulated media
 * engine and a recorder of the calls made to the page. Two layouts are driven: correction type 1,
 * where a mode number arranges the views, and type 0, where a page assigns roles to windows and
 * supplies the boxes. Boxes enter as XML text, through setters or in camera messages, and are read
 * back through the view that is currently the master. Results are checked on the views, the
 * plug-in's last error, the engine's call log and the page's URLs. Label timers run on a virtual
 * clock, so those tests move time on themselves.
 */
#include <gtest/gtest.h>

#include <functional>

#include <chrono>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "Compositor.h"
#include "DrawOSDManager_mac.h"
#include "FishEyeController.h"
#include "LensBridge.h"
#include "MediaLinkSim.h"
#include "MediaLinkTypes.h"
#include "PageCallRecorder.h"
#include "PlayView.h"
#include "PlayViewFishEye.h"
#include "PlayViewDraw.h"
#include "PluginError.h"
#include "RunLoop.h"
#include "ShowViews.h"

namespace {

// Planted as the last error before a call; reading it back afterwards shows that the call reported
// nothing.
constexpr unsigned kEarlierCode = 4242;
constexpr const char* kStream = "sim://pattern?w=320&h=240";
// Indexed by view, not by box ID: in mode 8 view 0 has ID 1 and takes entry 0, while view 5 has ID
// 5 and takes entry 5.
const _FEC_COLOR kColours[9] = {{0x0000FF, 255}, {0x00FF00, 255}, {0xFF0000, 255}, {0x00FFFF, 255}, {0xFF0080, 255},
                                {0xFFFF00, 255}, {0x0080FF, 255}, {0x808000, 255}, {0x3A6190, 255}};

// A box list of `PointPos` elements from (id, x, y, zoom) texts.
struct BoxText {
  // The fields are text rather than numbers so that a test can write values a parser has to
  // refuse, such as "nan", "-1" or an empty element.
  std::string id;
  std::string x;
  std::string y;
  std::string zoom;
};
// Values go in unescaped and in the given order, and an empty vector gives a list element without
// boxes.
std::string BoxList(const std::vector<BoxText>& boxes) {
  std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?><FishBoxList>";
  for (const BoxText& box : boxes) {
    text += "<PointPos><id>" + box.id + "</id><xPoint>" + box.x + "</xPoint><yPoint>" + box.y + "</yPoint><zPoint>" +
            box.zoom + "</zPoint></PointPos>";
  }
  return text + "</FishBoxList>";
}
// Boxes 1 to `count` at (0.1 × id, 0.05 × id) with zoom 0.5.
std::vector<BoxText> NumberedBoxes(int count) {
  std::vector<BoxText> boxes;
  for (int id = 1; id <= count; ++id) {
    // std::to_string writes six decimals, so box 3 becomes 0.300000 and 0.150000. Counts up to 10
    // keep both coordinates at or below 1.
    boxes.push_back({std::to_string(id), std::to_string(0.1 * id), std::to_string(0.05 * id), "0.5"});
  }
  return boxes;
}

// A fish-information record as the manager hands it over, with its payload.
struct FishRecord {
  _MX_FISH_INFO info{};
  std::vector<unsigned char> payload;
  // pPayload points into this object's own vector, so a record has to outlive the call it is
  // passed to. A copy would still point at the buffer of the record it was copied from.
  FishRecord(int source, int kind, std::vector<unsigned char> bytes) : payload(std::move(bytes)) {
    info.iSource = source;
    info.iKind = kind;
    info.uPayloadLength = static_cast<unsigned>(payload.size());
    info.pPayload = payload.data();
  }
};
// The layout of a box position payload: x in bytes 0 to 3 and y in bytes 4 to 7, both in the byte
// order of the host.
std::vector<unsigned char> PositionBytes(float x, float y) {
  std::vector<unsigned char> bytes(8);
  std::memcpy(bytes.data(), &x, 4);
  std::memcpy(bytes.data() + 4, &y, 4);
  return bytes;
}

// An instance with its 64 views in an 800 × 600 area, in the fisheye play mode, with the stand-in engine.
class LensBridgeFishEyeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here makes GoogleTest skip the test body, so no test runs without the
    // engine; TearDown still runs.
    ASSERT_TRUE(m_engine.started());
    appkit::RunLoop::main().setClockMode(appkit::ClockMode::Virtual);
    ShowViews(m_bridge, 800, 600);
    m_bridge.SetPlayModeType(7);
    // Set last, so that it replaces whatever error the setup calls above may have left.
    SetPluginLastError(kEarlierCode);
  }
  // Two tests have already shut the bridge down themselves, so for them this is a second Shutdown.
  void TearDown() override { m_bridge.Shutdown(); }
  // The pointer is dereferenced unchecked, so the index has to be one of the 64 views, 0 to 63.
  PlayView& View(unsigned index) { return *m_bridge.GetPlayView(index); }
  void Arrange(int mode, const char* boxes = nullptr) {
    // The type comes first because ArrangeFECWindow has no effect under correction type 0. Without
    // a box text the mode's default boxes apply and the last error becomes a bad argument.
    m_bridge.FishEye()->SetCorrectionType(1);
    m_bridge.FishEye()->ArrangeFECWindow(mode, boxes);
  }
  // The page layout: view 0 the main view holding boxes 1 to `boxes` at (0.1 × id, 0.05 × id), zoom 0.
  void PageLayout(int boxes = 8) {
    m_bridge.FishEye()->SetCorrectionType(0);
    // Role 3 makes view 0 the main view. This has to come before the box list, which is refused
    // with -1 while there is no main view.
    m_bridge.FishEye()->SetFishWndPty(0, 3, 0);
    ASSERT_EQ(m_bridge.FishEye()->SetFishBoxListInfo(BoxList(NumberedBoxes(boxes)).c_str()), 0);
  }
  // A failed ASSERT leaves only this helper, so the calling test goes on after it.
  void Play(unsigned index) { ASSERT_EQ(View(index).playWithURL(kStream, "user:secret", 0, "", "", -1), 0); }
  void Deliver(FishRecord& record) {
    // The last argument is the record's size; a message with a smaller size is ignored.
    m_bridge.FishEye()->ProcessMXMessageCallBack(0, 0, &record.info, sizeof record.info);
  }
  // The fish mode is a single payload byte. It decides how later box messages number their boxes,
  // so it has to be delivered before them.
  void SetFishMode(unsigned char mode) {
    FishRecord record(0, MX_FISH_INFO_FISH_MODE, {mode});
    Deliver(record);
  }

  // Members are destroyed in reverse order: the bridge goes first, while the engine, the recorder
  // and the NPP_t whose address it was given still exist.
  EngineSession m_engine;
  PageCallRecorder m_page;
  NPP_t m_npp{};
  CLensBridge m_bridge{&m_npp};
};

// What each mode makes of the views: N, the main and the master view, each visible view's type and
// ID, the overview that shows and works the boxes (-1 none), and whether PTZ windows get labels and
// colours.
struct ModeCase {
  int mode;
  unsigned count;
  // Usually the first view after the visible ones, and so a hidden one: mode 4 shows views 0 to 2
  // and its main view is 3. Mode 16 differs, with two visible views and main view 3.
  int main;
  // Either a visible view or, where the mode names none, the main view: mode 6 gives 1, mode 7
  // falls back to its main view 4.
  int master;
  // One entry for each visible view, as in ids. Type 0 is a PTZ window and the only type with an
  // ID; the others carry -1.
  std::vector<int> types;
  std::vector<int> ids;
  int boxView;
  bool labels;
  bool colours;
};

TEST_F(LensBridgeFishEyeTest, EachModeGivesItsViewsTheirRoles) {
  // View 4 is the overview and has no ID, so the views before it have their index plus one and
  // those after it their index: view 3 has ID 4 and view 5 has ID 5.
  const std::vector<int> ring = {1, 2, 3, 4, -1, 5, 6, 7, 8};
  const ModeCase cases[] = {
      {0, 1, 1, 0, {5}, {-1}, -1, false, false},
      {1, 1, 1, 0, {2}, {-1}, -1, false, false},
      {2, 1, 1, 1, {0}, {1}, -1, false, false},
      {3, 1, 1, 0, {1}, {-1}, -1, false, false},
      {4, 3, 3, 0, {2, 0, 0}, {-1, 1, 2}, 0, true, true},
      {5, 4, 4, 4, {5, 0, 0, 0}, {-1, 1, 2, 3}, -1, true, true},
      {6, 4, 4, 1, {0, 2, 0, 0}, {1, -1, 2, 3}, 1, true, true},
      {7, 4, 4, 4, {0, 0, 0, 0}, {1, 2, 3, 4}, -1, false, false},
      {8, 9, 9, 4, {0, 0, 0, 0, 5, 0, 0, 0, 0}, ring, -1, true, true},
      {9, 9, 9, 4, {0, 0, 0, 0, 2, 0, 0, 0, 0}, ring, 4, true, true},
      {10, 9, 9, 9, {0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 2, 3, 4, 5, 6, 7, 8, 9}, -1, false, false},
      {11, 1, 1, 1, {5}, {-1}, -1, false, false},
      {12, 1, 1, 0, {4}, {-1}, -1, false, false},
      {13, 4, 4, 1, {0, 4, 0, 0}, {1, -1, 2, 3}, 1, true, true},
      {14, 9, 9, 4, {0, 0, 0, 0, 4, 0, 0, 0, 0}, ring, 4, true, true},
      {15, 2, 2, 2, {0, 0}, {1, 2}, -1, false, true},
      {16, 2, 3, 1, {0, 2}, {1, -1}, -1, false, true},
      {17, 7, 7, 7, {0, 0, 0, 0, 0, 0, 2}, {1, 2, 3, 4, 5, 6, -1}, -1, false, true},
  };
  // The page's value 2 is stored as 3, which is the place type expected on each view below.
  m_bridge.FishEye()->SetPlaceType(2);
  for (const ModeCase& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode));
    Arrange(c.mode);
    EXPECT_EQ(m_bridge.FishEye()->GetFECWndMode(), static_cast<unsigned>(c.mode));
    EXPECT_EQ(m_bridge.GetWindowNum(), c.count);
    EXPECT_EQ(m_bridge.FishEye()->GetMasterWndIndex(), c.main);
    EXPECT_EQ(m_bridge.FishEye()->GetFishEyeMasterIndex(), c.master);
    EXPECT_EQ(m_bridge.GetSelectedWndIndex(), 0);
    // A missing box list does not stop the arrangement; it is reported, and the mode has already
    // been applied with its defaults.
    EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT) << "no box list";
    // The modes run one after another on the same views, so what an earlier mode left behind would
    // show up here: going from mode 10 to mode 11 has to reset views 1 to 8.
    for (unsigned index = 0; index < 64; ++index) {
      SCOPED_TRACE("view " + std::to_string(index));
      PlayView& view = View(index);
      EXPECT_EQ(view.fishEye()->fecPlaceType(), 3);
      EXPECT_EQ(view.fishEye()->fecArrangeMode(), static_cast<unsigned>(c.mode));
      EXPECT_EQ(view.hidden(), index >= c.count);
      // The bound is tested first because types holds entries for the visible views alone.
      const bool ptz = index < c.count && c.types[index] == 0;
      EXPECT_EQ(view.fishEye()->GetFishEyeWndType(), index < c.count ? c.types[index] : -1);
      EXPECT_EQ(view.fishEye()->GetFishEyeWndID(), index < c.count ? c.ids[index] : -1);
      EXPECT_EQ(view.fishEye()->ShowFishEyeBoxList(), static_cast<int>(index) == c.boxView);
      EXPECT_EQ(view.fishEye()->GetAllowFishEyeBoxList(), static_cast<int>(index) == c.boxView);
      EXPECT_EQ(view.fishEye()->ShowFishEyeWndID(), ptz && c.labels);
      if (ptz && c.colours) {
        EXPECT_EQ(view.fishEye()->fishPtzColor(), kColours[index]);
      }
      if (index >= c.count) {
        // A hidden view's colour is fully transparent, even if an earlier mode had given that view
        // a colour.
        EXPECT_EQ(view.fishEye()->fishPtzColor().nAlpha, 0u);
      }
    }
  }
}

TEST_F(LensBridgeFishEyeTest, TheMasterFallsBackToTheMainViewAndThePageLayoutAlwaysUsesIt) {
  // The answer is 4 three times for different reasons: modes 14 and 8 name their overview, view 4,
  // while mode 7 names no view and falls back to its main view, also 4.
  Arrange(14);
  EXPECT_EQ(m_bridge.FishEye()->GetFishEyeMasterIndex(), 4);
  Arrange(7);
  EXPECT_EQ(m_bridge.FishEye()->GetFishEyeMasterIndex(), 4) << "no slot: the main view 4";
  Arrange(8);
  EXPECT_EQ(m_bridge.FishEye()->GetFishEyeMasterIndex(), 4) << "mode 8's overview";

  // Mode 4 makes view 0 the master. If that choice survived the switch to the page layout, the
  // result would be 0 instead of the page's main view 6.
  Arrange(4);
  m_bridge.FishEye()->SetCorrectionType(0);
  m_bridge.FishEye()->SetFishWndPty(6, 3, 0);
  EXPECT_EQ(m_bridge.FishEye()->GetFishEyeMasterIndex(), 6) << "the slots of the plug-in layout are skipped";
}

TEST_F(LensBridgeFishEyeTest, ModeFourPlacesItsCellsAndModeSevenItsHiddenMainView) {
  Arrange(4);
  // The overview takes the full width of 800 and half the height, from y 300 up; the two PTZ
  // windows share the other half at 400 each.
  EXPECT_EQ(View(0).layer()->frame(), appkit::makeRect(0, 300, 800, 300));
  EXPECT_EQ(View(1).layer()->frame(), appkit::makeRect(0, 0, 400, 300));
  EXPECT_EQ(View(2).layer()->frame(), appkit::makeRect(400, 0, 400, 300));
  Arrange(7);
  // View 4 would be a fifth cell in a 2 × 2 grid of 400 × 300 cells. It falls in a third row at
  // 600 - 3 × 300 = -300, outside the visible area.
  EXPECT_EQ(View(4).layer()->frame(), appkit::makeRect(0, -300, 400, 300));
  EXPECT_TRUE(View(4).hidden());
}

TEST_F(LensBridgeFishEyeTest, ARefusedModeOrAnotherCorrectionTypeChangesNothing) {
  Arrange(4);
  // Moves box 1 away from its default (0.25, 0.5), so that a refused call which still reset the
  // boxes would change the text saved below.
  m_bridge.FishEye()->SetFishEyeBoxInfoById(1, 0.4f, 0.4f, 0.2f);
  const std::string boxes = m_bridge.FishEye()->FEC_GetBoxPosList();
  // The two values next to the valid range of 0 to 17.
  for (int mode : {18, -1}) {
    SCOPED_TRACE(mode);
    m_bridge.FishEye()->ArrangeFECWindow(mode, nullptr);
    EXPECT_EQ(m_bridge.FishEye()->GetFECWndMode(), 4u);
    EXPECT_EQ(m_bridge.GetWindowNum(), 3u);
    EXPECT_EQ(m_bridge.FishEye()->FEC_GetBoxPosList(), boxes);
    EXPECT_EQ(View(1).layer()->frame(), appkit::makeRect(0, 0, 400, 300));
  }
  m_bridge.FishEye()->SetCorrectionType(0);
  // Mode 9 would be valid under correction type 1; here the type alone makes the call do nothing.
  m_bridge.FishEye()->ArrangeFECWindow(9, nullptr);
  EXPECT_EQ(m_bridge.FishEye()->GetFECWndMode(), 4u) << "only the plug-in layout arranges";
}

TEST_F(LensBridgeFishEyeTest, BoxListsAreTakenWholeOrTheModesDefaultsApply) {
  // Replaces one of nine valid boxes, so that this box alone decides whether the list is accepted.
  auto withSeventh = [](BoxText seventh) {
    std::vector<BoxText> boxes = NumberedBoxes(9);
    boxes[6] = seventh;
    return BoxList(boxes);
  };
  // More boxes than the list holds, each of them valid (ID 0 is).
  std::vector<BoxText> ten = NumberedBoxes(9);
  ten.push_back({"0", "0.7", "0.35", "0.5"});
  struct Case {
    std::string name;
    std::string text;
    bool accepted;
  };
  // Nine boxes are needed even though mode 4 shows two PTZ windows. IDs 0 to 9 pass and may
  // repeat. A zoom of -0.05 stands for none chosen and passes, while the nearby -0.04 is refused.
  const Case cases[] = {
      {"nine boxes", BoxList(NumberedBoxes(9)), true},
      {"eight", BoxList(NumberedBoxes(8)), false},
      {"ten", BoxList(ten), false},
      {"ID 0", withSeventh({"0", "0.7", "0.35", "0.5"}), true},
      {"ID 9 twice", withSeventh({"9", "0.7", "0.35", "0.5"}), true},
      {"ID 10", withSeventh({"10", "0.7", "0.35", "0.5"}), false},
      {"ID -1", withSeventh({"-1", "0.7", "0.35", "0.5"}), false},
      {"zoom none chosen", withSeventh({"7", "0.7", "0.35", "-0.05"}), true},
      {"zoom -0.04", withSeventh({"7", "0.7", "0.35", "-0.04"}), false},
      {"zoom 1.2", withSeventh({"7", "0.7", "0.35", "1.2"}), false},
      {"zoom nan", withSeventh({"7", "0.7", "0.35", "nan"}), false},
      {"x 1.5", withSeventh({"7", "1.5", "0.35", "0.5"}), false},
      {"no zPoint", withSeventh({"7", "0.7", "0.35", ""}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Fills all nine boxes first, so that remnants of the earlier mode can be seen. It also sets a
    // last error, which is why the marker is planted again afterwards.
    Arrange(10);
    SetPluginLastError(kEarlierCode);
    m_bridge.FishEye()->ArrangeFECWindow(4, c.text.c_str());
    // A well-formed list with an unacceptable box is dropped without an error; only the defaults
    // show that it was refused.
    EXPECT_EQ(GetPluginLastError(), kEarlierCode);
    const _FishBoxPos first = m_bridge.FishEye()->GetFishBoxPosById(1);
    // Box 1 tells the two outcomes apart: (0.1, 0.05) with zoom 0.5 comes from the list, (0.25,
    // 0.5) with zoom -0.05 from mode 4's defaults.
    const _FishBoxPos expected = c.accepted ? _FishBoxPos{0.1f, 0.05f} : _FishBoxPos{0.25f, 0.5f};
    EXPECT_FLOAT_EQ(first.x, expected.x);
    EXPECT_FLOAT_EQ(first.y, expected.y);
    EXPECT_FLOAT_EQ(m_bridge.FishEye()->GetFishBoxZoomById(1), c.accepted ? 0.5f : -0.05f);
    // Mode 10's earlier boxes 3 to 9 are gone either way.
    if (!c.accepted) {
      EXPECT_EQ(m_bridge.FishEye()->GetFishBoxPosById(3), (_FishBoxPos{0, 0}));
    }
  }
  // Text that does not parse is reported, unlike a list with bad values, but falls back to the
  // same defaults.
  Arrange(4, "<FishBoxList><PointPos>");
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_XML_PARSE);
  EXPECT_FLOAT_EQ(m_bridge.FishEye()->GetFishBoxPosById(2).x, 0.75f) << "the defaults";
}

TEST_F(LensBridgeFishEyeTest, TheBoxListReadsBackExactly) {
  // The text is compared whole, so the order of the IDs, the six decimals and the entries for
  // absent boxes are all fixed by this test.
  const std::string declaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
  auto point = [](int id, const char* x, const char* y, const char* zoom) {
    return "<PointPos><id>" + std::to_string(id) + "</id><xPoint>" + x + "</xPoint><yPoint>" + y + "</yPoint><zPoint>" +
           zoom + "</zPoint></PointPos>";
  };
  std::string noMaster = declaration + "<FishBoxList>";
  // Before any arrangement the nine IDs are still listed, at position 0 and with a zoom of
  // 0.000010.
  for (int id = 1; id <= 9; ++id) noMaster += point(id, "0.000000", "0.000000", "0.000010");
  EXPECT_EQ(m_bridge.FishEye()->FEC_GetBoxPosList(), noMaster + "</FishBoxList>");

  Arrange(4);
  std::string modeFour = declaration + "<FishBoxList>" + point(1, "0.250000", "0.500000", "-0.050000") +
                         point(2, "0.750000", "0.500000", "-0.050000");
  // Once mode 4 has a master with boxes, the IDs it does not hold read back with zoom 0.500000
  // instead of 0.000010.
  for (int id = 3; id <= 9; ++id) modeFour += point(id, "0.000000", "0.000000", "0.500000");
  EXPECT_EQ(m_bridge.FishEye()->FEC_GetBoxPosList(), modeFour + "</FishBoxList>");
}

TEST_F(LensBridgeFishEyeTest, DefaultBoxesOfTheModes) {
  struct Case {
    int mode;
    int id;
    _FishBoxPos position;
  };
  // A mode may have more default boxes than windows: mode 0 shows one view and still has a box 9.
  const Case cases[] = {
      {0, 9, {0.6f, 0.6f}},  {6, 2, {1.0f / 3, 2.0f / 3}}, {7, 4, {2.0f / 3, 2.0f / 3}}, {9, 8, {0.6625f, 0.6875f}},
      {10, 5, {0.6f, 0.6f}}, {15, 2, {0.75f, 0.5f}},       {16, 1, {0.5f, 0.2f}},        {17, 6, {0.75f, 0.75f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    Arrange(c.mode);
    EXPECT_EQ(m_bridge.FishEye()->GetFishBoxPosById(c.id), c.position);
    // The defaults carry the zoom value that stands for none chosen.
    EXPECT_FLOAT_EQ(m_bridge.FishEye()->GetFishBoxZoomById(c.id), -0.05f);
  }
}

TEST_F(LensBridgeFishEyeTest, CorrectionTypesReachEveryViewAndResetTheColours) {
  struct Case {
    int type;
    int stored;
  };
  // Types 0 and 1 are kept; the other values tried are stored as -1 rather than ignored, so they
  // replace the type set before.
  for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, -1}, Case{-5, -1}}) {
    SCOPED_TRACE(c.type);
    m_bridge.FishEye()->SetCorrectionType(c.type);
    EXPECT_EQ(m_bridge.FishEye()->GetCorrectionType(), c.stored);
    // The first, an inner and the last of the 64 views, since the type has to reach hidden views
    // too.
    for (unsigned index : {0u, 17u, 63u}) EXPECT_EQ(View(index).fishEye()->expandMode(), c.stored);
    for (unsigned position = 0; position < 9; ++position) {
      EXPECT_EQ(m_bridge.FishEye()->GetFECColors()[position], kColours[position]);
    }
  }
}

TEST_F(LensBridgeFishEyeTest, PlaceTypesAndPageRoles) {
  // The page's 0, 1 and 2 become 1, 2 and 3. The values outside that range, 3 and -1, fall back to
  // 1.
  for (auto [page, mount] : {std::pair{0, 1}, {1, 2}, {2, 3}, {3, 1}, {-1, 1}}) {
    m_bridge.FishEye()->SetPlaceType(page);
    EXPECT_EQ(m_bridge.FishEye()->GetPlaceType(), mount) << page;
  }

  m_bridge.FishEye()->SetCorrectionType(0);
  m_bridge.FishEye()->SetFishWndPty(3, 0, 0);
  EXPECT_EQ(View(3).fishEye()->GetFishEyeWndType(), -1) << "a PTZ window needs an ID";
  // Switched on by hand so that the role assignment that follows can be seen to switch it off
  // again.
  View(3).fishEye()->ShowFishEyeWndID(true);
  m_bridge.FishEye()->SetFishWndPty(3, 0, 4);
  EXPECT_EQ(View(3).fishEye()->GetFishEyeWndType(), 0);
  EXPECT_EQ(View(3).fishEye()->GetFishEyeWndID(), 4);
  EXPECT_FALSE(View(3).fishEye()->ShowFishEyeWndID());
  // Only a PTZ window keeps the ID it is given: the 7 passed with role 2 is dropped and the view
  // reads back -1.
  m_bridge.FishEye()->SetFishWndPty(2, 2, 7);
  EXPECT_EQ(View(2).fishEye()->GetFishEyeWndType(), 2);
  EXPECT_EQ(View(2).fishEye()->GetFishEyeWndID(), -1);
  m_bridge.FishEye()->SetFishWndPty(5, 3, 0);
  EXPECT_EQ(View(5).fishEye()->GetFishEyeWndType(), 3);
  EXPECT_EQ(m_bridge.FishEye()->GetMasterWndIndex(), 5);
  m_bridge.FishEye()->SetFishWndPty(5, 1, 0);
  EXPECT_EQ(View(5).fishEye()->GetFishEyeWndType(), 3) << "role 1 is not the page's";
  // Still the marker from SetUp, so neither the PTZ role without an ID nor the unknown role was
  // reported as an error.
  EXPECT_EQ(GetPluginLastError(), kEarlierCode);
  // One past the last view and one before the first. Unlike an unknown role, a bad window index is
  // reported.
  for (int window : {64, -1}) {
    m_bridge.FishEye()->SetFishWndPty(window, 2, 1);
    EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT);
  }
}

TEST_F(LensBridgeFishEyeTest, PageBoxListsReplaceTheMainViewsBoxesOnlyWhenEveryBoxPasses) {
  m_bridge.FishEye()->SetCorrectionType(0);
  // Without a main view there is nowhere to store the boxes; the call returns -1 but leaves the
  // last error alone.
  EXPECT_EQ(m_bridge.FishEye()->SetFishBoxListInfo(BoxList(NumberedBoxes(2)).c_str()), -1);
  EXPECT_EQ(GetPluginLastError(), kEarlierCode) << "no main view";
  m_bridge.FishEye()->SetFishWndPty(0, 3, 0);
  EXPECT_EQ(m_bridge.FishEye()->SetFishBoxListInfo(nullptr), -1);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT);
  EXPECT_EQ(m_bridge.FishEye()->SetFishBoxListInfo("<FishBoxList>"), -1);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_XML_PARSE);

  // These rules are looser than those for a mode's list: two boxes are enough, the ID may be 12,
  // and the zoom text is not used, so box 2 reads back zoom 0.
  ASSERT_EQ(
      m_bridge.FishEye()->SetFishBoxListInfo(BoxList({{"12", "0.2", "0.3", "7"}, {"2", "0.4", "0.5", ""}}).c_str()), 0)
      << "IDs above 9 and any zoom text pass";
  EXPECT_TRUE(View(0).fishEye()->GetAllowFishEyeBoxList());
  // An accepted list also switches on the window labels of views 1 to 4, but not that of the main
  // view 0.
  for (unsigned index : {1u, 2u, 3u, 4u}) EXPECT_TRUE(View(index).fishEye()->ShowFishEyeWndID()) << index;
  EXPECT_FALSE(View(0).fishEye()->ShowFishEyeWndID());
  EXPECT_EQ(View(0).fishEye()->GetFishBoxPosById(2), (_FishBoxPos{0.4f, 0.5f}));
  EXPECT_FLOAT_EQ(View(0).fishEye()->GetFishBoxZoomById(2), 0.0f);

  // The first two lists start with a valid box 1 and fail on their second box, by x 1.5 and by ID
  // -1; the third has no boxes at all.
  for (const std::string& refused :
       {BoxList({{"1", "0.1", "0.1", ""}, {"3", "1.5", "0.1", ""}}),
        BoxList({{"1", "0.1", "0.1", ""}, {"-1", "0.1", "0.1", ""}}), std::string("<FishBoxList/>")}) {
    EXPECT_EQ(m_bridge.FishEye()->SetFishBoxListInfo(refused.c_str()), -1) << refused;
    EXPECT_EQ(View(0).fishEye()->GetFishBoxPosById(2), (_FishBoxPos{0.4f, 0.5f})) << "the old list stays";
    // Box 1 was valid in the refused lists, so finding it here would mean that boxes are stored
    // before the whole list has been checked.
    EXPECT_EQ(View(0).fishEye()->GetFishBoxPosById(1), (_FishBoxPos{0, 0}));
  }

  // Moves the main role to view 6, so that clearing has to reach both the new main view and the
  // former one, view 0.
  m_bridge.FishEye()->SetFishWndPty(6, 3, 0);
  ASSERT_EQ(m_bridge.FishEye()->SetFishBoxListInfo(BoxList(NumberedBoxes(3)).c_str()), 0);
  m_bridge.FishEye()->ClearAllWndFishBoxInfo();
  EXPECT_FALSE(View(6).fishEye()->HasFishEyeBoxes()) << "a main view beyond the first five";
  EXPECT_FALSE(View(0).fishEye()->HasFishEyeBoxes());
}

TEST_F(LensBridgeFishEyeTest, ModeTenThenFourHoldsOnlyModeFoursBoxes) {
  // Mode 10 fills boxes 1 to 9 and mode 4 only 1 and 2, so leftovers would appear from ID 3 on.
  Arrange(10);
  Arrange(4);
  for (int id = 3; id <= 9; ++id) EXPECT_EQ(m_bridge.FishEye()->GetFishBoxPosById(id), (_FishBoxPos{0, 0})) << id;
}

TEST_F(LensBridgeFishEyeTest, AResizeMovesTheCellsAndKeepsTheBoxesAndTheLastError) {
  Arrange(4);
  // Values unlike the defaults, so that a resize which set the boxes up again would be noticed.
  m_bridge.FishEye()->SetFishEyeBoxInfoById(1, 0.4f, 0.3f, 0.2f);
  SetPluginLastError(kEarlierCode);
  // Half the size in both directions halves the cells: the overview becomes 400 × 150 and each PTZ
  // window 200 × 150.
  ShowViews(m_bridge, 400, 300);
  EXPECT_EQ(View(0).layer()->frame(), appkit::makeRect(0, 150, 400, 150));
  EXPECT_EQ(View(2).layer()->frame(), appkit::makeRect(200, 0, 200, 150));
  EXPECT_EQ(m_bridge.FishEye()->GetFishBoxPosById(1), (_FishBoxPos{0.4f, 0.3f}));
  EXPECT_FLOAT_EQ(m_bridge.FishEye()->GetFishBoxZoomById(1), 0.2f);
  // Arranging without a box list reports a bad argument, but a resize has to lay the views out
  // again without doing so.
  EXPECT_EQ(GetPluginLastError(), kEarlierCode);

  // View 0 is mode 4's master. With its boxes cleared, the next resize has nothing to keep and
  // fills in the defaults.
  View(0).fishEye()->ClearFishDrawInfo();
  ShowViews(m_bridge, 800, 600);
  EXPECT_EQ(m_bridge.FishEye()->GetFishBoxPosById(2), (_FishBoxPos{0.75f, 0.5f}))
      << "a master without boxes gets the defaults";
}

TEST_F(LensBridgeFishEyeTest, OneListenerAtATime) {
  EXPECT_EQ(m_bridge.FishEye()->StopFishListener(), -1);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_WRONG_STATE);
  EXPECT_EQ(m_bridge.FishEye()->StartFishListener("", "", ""), -1);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT);

  ASSERT_EQ(m_bridge.FishEye()->StartFishListener("sim://fish", "user", "secret"), 0);
  const int listener = m_bridge.FishEye()->GetFishInfoID();
  EXPECT_EQ(MXSim_IsJobOpen(MX_SIM_JOB_FISH_LISTENER, listener), 1);
  // The user name and the password appear in the call log only as asterisks.
  EXPECT_EQ(EngineSession::CallsOf("MX_StartFishListener").back(), "MX_StartFishListener(\"sim://fish\", ***, ***)");
  EXPECT_EQ(m_bridge.FishEye()->StartFishListener("sim://fish", "", ""), -1);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_WRONG_STATE);
  // The refused second start must not replace the ID, or the first listener could no longer be
  // stopped.
  EXPECT_EQ(m_bridge.FishEye()->GetFishInfoID(), listener);
  EXPECT_EQ(m_bridge.FishEye()->StopFishListener(), 0);
  EXPECT_EQ(MXSim_IsJobOpen(MX_SIM_JOB_FISH_LISTENER, listener), 0);

  // Whichever negative value the engine returns, the stored ID becomes -1 and the engine's own
  // error code, 77 here, becomes the last error.
  for (int failure : {-1, -2}) {
    SCOPED_TRACE(failure);
    MXSim_SetNextResult("MX_StartFishListener", failure, 77);
    EXPECT_EQ(m_bridge.FishEye()->StartFishListener("sim://fish", "", ""), -1);
    EXPECT_EQ(m_bridge.FishEye()->GetFishInfoID(), -1);
    EXPECT_EQ(GetPluginLastError(), 77u);
  }

  Arrange(4);
  ASSERT_EQ(m_bridge.FishEye()->StartFishListener("sim://fish", "", ""), 0);
  SetPluginLastError(kEarlierCode);
  // Shutting down while a listener runs has to drop its ID without disturbing the last error.
  m_bridge.Shutdown();
  EXPECT_EQ(MXSim_IsJobOpen(MX_SIM_JOB_FISH_LISTENER, m_bridge.FishEye()->GetFishInfoID()), 0);
  EXPECT_EQ(m_bridge.FishEye()->GetFishInfoID(), -1);
  EXPECT_EQ(GetPluginLastError(), kEarlierCode);
}

TEST_F(LensBridgeFishEyeTest, CameraMessagesMoveTheMastersBoxes) {
  PageLayout();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    std::string name;
    // Decides the offset from source to box: source - 1 in modes 1 and 2, source - 2 in mode 0,
    // and no box in mode 3. Source 4 is therefore box 3 in mode 1 but box 2 in mode 0. The row
    // with INT_MIN covers a source from which the offset cannot be subtracted without signed
    // overflow.
    unsigned char fishMode;
    FishRecord record;
    // 0 marks a message that must leave the whole list as it was.
    int box;
    _FishBoxPos position;
  };
  // clang-format off
  Case cases[] = {
      {"fish mode 1: source 2 is box 1", 1, FishRecord(2, MX_FISH_INFO_BOX_POSITION, PositionBytes(0.7f, 0.8f)), 1, {0.7f, 0.8f}},
      {"fish mode 2: source 9 is box 8", 2, FishRecord(9, MX_FISH_INFO_BOX_POSITION, PositionBytes(0.6f, 0.6f)), 8, {0.6f, 0.6f}},
      {"fish mode 0: source 4 is box 2", 0, FishRecord(4, MX_FISH_INFO_BOX_POSITION, PositionBytes(0.3f, 0.3f)), 2, {0.3f, 0.3f}},
      {"fish mode 0: source 2 is box 0", 0, FishRecord(2, MX_FISH_INFO_BOX_POSITION, PositionBytes(0.3f, 0.3f)), 0, {}},
      // Box 9 lies beyond the camera's eight.
      {"mode 1: source 10 is box 9", 1, FishRecord(10, MX_FISH_INFO_BOX_POSITION, PositionBytes(0.3f, 0.3f)), 0, {}},
      {"mode 0: source 11 is box 9", 0, FishRecord(11, MX_FISH_INFO_BOX_POSITION, PositionBytes(0.3f, 0.3f)), 0, {}},
      {"fish mode 0: the lowest source is none", 0, FishRecord(INT_MIN, MX_FISH_INFO_BOX_POSITION, PositionBytes(0.3f, 0.3f)), 0, {}},
      {"fish mode 3", 3, FishRecord(3, MX_FISH_INFO_BOX_POSITION, PositionBytes(0.3f, 0.3f)), 0, {}},
      {"a payload of 7 bytes", 1, FishRecord(3, MX_FISH_INFO_BOX_POSITION, std::vector<unsigned char>(7)), 0, {}},
      {"another kind", 1, FishRecord(3, 4, PositionBytes(0.3f, 0.3f)), 0, {}},
      {"a position that is not finite", 1, FishRecord(4, MX_FISH_INFO_BOX_POSITION, PositionBytes(nan, 0.9f)), 3, {16.0f / 704, 0.9f}},
  };
  // clang-format on
  View(0).setFrame(appkit::makeRect(0, 0, 704, 576));
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The page's list holds a box 9 too, which no camera message may move.
    PageLayout(9);
    // The list is set afresh for each case, so a box moved by one case cannot hide a failure in
    // the next. Comparing the full text catches a change to any box, not just the one named.
    const std::string before = m_bridge.FishEye()->FEC_GetBoxPosList();
    SetFishMode(c.fishMode);
    EXPECT_EQ(m_bridge.FishEye()->GetFishMode(), c.fishMode);
    Deliver(c.record);
    if (c.box == 0) {
      EXPECT_EQ(m_bridge.FishEye()->FEC_GetBoxPosList(), before);
      continue;
    }
    const _FishBoxPos moved = m_bridge.FishEye()->GetFishBoxPosById(c.box);
    // Where x is not a number the result is 16 / 704, about 0.023. It depends on the view's width,
    // hence the fixed 704 × 576 frame; the finite y of 0.9 is kept.
    EXPECT_FLOAT_EQ(moved.x, c.position.x);
    EXPECT_FLOAT_EQ(moved.y, c.position.y);
    EXPECT_FLOAT_EQ(m_bridge.FishEye()->GetFishBoxZoomById(c.box), 0.0f);
  }

  // The record itself is valid: fish mode 1 is still set from the last case, so source 2 would
  // move box 1 to (0.9, 0.9). Only the size of 80, and then the null pointer, keep it out.
  FishRecord tooShort(2, MX_FISH_INFO_BOX_POSITION, PositionBytes(0.9f, 0.9f));
  const std::string before = m_bridge.FishEye()->FEC_GetBoxPosList();
  m_bridge.FishEye()->ProcessMXMessageCallBack(0, 0, &tooShort.info, 80);
  m_bridge.FishEye()->ProcessMXMessageCallBack(0, 0, nullptr, sizeof tooShort.info);
  EXPECT_EQ(m_bridge.FishEye()->FEC_GetBoxPosList(), before);
}

TEST_F(LensBridgeFishEyeTest, TheLockFlagFollowsByteFour) {
  struct Case {
    unsigned char byte;
    bool before;
    bool after;
  };
  // Byte 1 sets the flag, 2 clears it and 0 leaves it as it is. The rows build on each other: each
  // one starts with the flag the row before has left.
  for (const Case& c : {Case{1, false, true}, Case{0, true, true}, Case{2, true, false}, Case{0, false, false}}) {
    FishRecord record(0, MX_FISH_INFO_LOCK, {0, 0, 0, 0, c.byte});
    EXPECT_EQ(m_bridge.FishEye()->GetFishInfoLock(), c.before);
    Deliver(record);
    EXPECT_EQ(m_bridge.FishEye()->GetFishInfoLock(), c.after) << int{c.byte};
  }
  // Four bytes end at index 3, so there is no byte four to read; the 1 in the last place must not
  // be taken for it.
  FishRecord shortLock(0, MX_FISH_INFO_LOCK, {0, 0, 0, 1});
  Deliver(shortLock);
  EXPECT_FALSE(m_bridge.FishEye()->GetFishInfoLock());
}

// While the lock flag is set the camera steers its own window 4 in fish mode 1 and window 3 in fish
// mode 0: reports of that window are withheld, every other report passes.
TEST_F(LensBridgeFishEyeTest, PtzReportsOfTheCamerasLockedWindowAreWithheld) {
  struct Case {
    bool locked;
    unsigned char fishMode;
    int id;
    bool delivered;
  };
  // Modes 0 and 1 each withhold one window and let the other's through; mode 2 withholds neither,
  // even while locked.
  const Case cases[] = {
      {true, 1, 4, false}, {true, 0, 3, false}, {true, 1, 3, true},  {true, 0, 4, true},
      {true, 2, 4, true},  {true, 2, 3, true},  {false, 1, 4, true}, {false, 0, 3, true},
  };
  const _FishPtzInof report{0, 0.1f, 0.2f, 0.3f, 0.4f, 0};
  for (const Case& c : cases) {
    // Unlocking has to send 2, since a 0 would leave the flag from the previous case in place.
    FishRecord lock(0, MX_FISH_INFO_LOCK, {0, 0, 0, 0, static_cast<unsigned char>(c.locked ? 1 : 2)});
    Deliver(lock);
    SetFishMode(c.fishMode);
    const std::size_t before = m_page.urlsOf(&m_npp).size();
    m_bridge.FishEye()->SendFishPtzInfo(c.id, 2, report);
    const std::vector<std::string> urls = m_page.urlsOf(&m_npp);
    // The recorder keeps the URLs of earlier cases, so the count has to have grown before the last
    // one is looked at. The same test keeps back() off an empty vector.
    const bool delivered = urls.size() > before && urls.back().starts_with("javascript:GetFishPTZInfo(");
    EXPECT_EQ(delivered, c.delivered) << (c.locked ? "locked" : "free") << ", fish mode " << int{c.fishMode}
                                      << ", window " << c.id;
  }
}

// The sub-window events of the fisheye views, by correction type.
TEST_F(LensBridgeFishEyeTest, BoxEventsInThePluginLayout) {
  Arrange(4);
  // View 3 is mode 4's hidden main view; its play is the one the box events act on, not those of
  // the visible views.
  Play(3);
  Play(1);
  Play(2);
  const int mainPlay = View(3).GetPlayID();
  MXSim_ClearCalls();
  // Events 7 and 8 both give the main play draw type 0 in this layout, hence two identical calls
  // in the log.
  m_bridge.OnSubWndEvent(7, 0);
  m_bridge.OnSubWndEvent(8, 0);
  const std::string play = std::to_string(mainPlay);
  EXPECT_EQ(EngineSession::CallsOf("MX_FEC_SetDrawType"),
            (std::vector<std::string>{"MX_FEC_SetDrawType(" + play + ", 0)", "MX_FEC_SetDrawType(" + play + ", 0)"}));

  m_bridge.WindowSelected(1);
  // Event 12 turns on the label of the selected window alone; event 14 further down does so for
  // the other PTZ window as well.
  m_bridge.OnSubWndEvent(12, 1);
  EXPECT_TRUE(View(1).fishEye()->AllowDrawFishEyeWndID());
  EXPECT_FALSE(View(2).fishEye()->AllowDrawFishEyeWndID());
  m_bridge.OnSubWndEvent(14, 0);
  EXPECT_TRUE(View(2).fishEye()->AllowDrawFishEyeWndID());
  EXPECT_FALSE(View(0).fishEye()->AllowDrawFishEyeWndID()) << "an overview has no label";
}

TEST_F(LensBridgeFishEyeTest, BoxEventsInThePageLayout) {
  PageLayout();
  // Window 1 gets box 3, so a mix-up of window index and box ID would show in the checks below.
  m_bridge.FishEye()->SetFishWndPty(1, 0, 3);
  Play(0);
  Play(1);
  MXSim_ClearCalls();
  // In this layout events 8 and 7 show and hide the boxes on the main view itself, without a draw
  // type call to the engine.
  m_bridge.OnSubWndEvent(8, 0);
  EXPECT_TRUE(View(0).fishEye()->ShowFishEyeBoxList());
  m_bridge.OnSubWndEvent(7, 0);
  EXPECT_FALSE(View(0).fishEye()->ShowFishEyeBoxList());
  EXPECT_TRUE(EngineSession::CallsOf("MX_FEC_SetDrawType").empty());

  // Event 10 takes the box number from its argument, whereas event 13 below is passed 1 and picks
  // box 3, the one assigned to the selected window.
  m_bridge.OnSubWndEvent(10, 4);
  EXPECT_EQ(View(0).drawOSDMgr()->GetCurFishEyeBoxID(), 4);
  m_bridge.WindowSelected(1);
  m_bridge.OnSubWndEvent(13, 1);
  EXPECT_EQ(View(0).drawOSDMgr()->GetCurFishEyeBoxID(), 3) << "the selected window's box";
  m_bridge.OnSubWndEvent(9, 0);
  m_bridge.OnSubWndEvent(15, 0);

  m_bridge.OnSubWndEvent(14, 0);
  EXPECT_TRUE(View(1).fishEye()->AllowDrawFishEyeWndID());
  m_bridge.OnSubWndEvent(8, 0);
  // Stops just short of the label's 5 s; the 0.2 s that follow bring the total to 5.1 s and past
  // the end.
  appkit::RunLoop::main().runFor(4.9);
  EXPECT_TRUE(View(1).fishEye()->AllowDrawFishEyeWndID());
  EXPECT_TRUE(View(0).fishEye()->ShowFishEyeBoxList());
  appkit::RunLoop::main().runFor(0.2);
  EXPECT_FALSE(View(1).fishEye()->AllowDrawFishEyeWndID()) << "the label ends after 5 s";
  EXPECT_FALSE(View(0).fishEye()->ShowFishEyeBoxList()) << "and hides the boxes";
}

// A drag on the selected PTZ window of the page layout, and the release after it, each show the
// main view's boxes and the window's label where window labels are shown; the drag makes the
// window's own box the current one, the release the box numbered as the window.
TEST_F(LensBridgeFishEyeTest, ADragOrReleaseOnThePtzWindowOfThePageLayoutShowsTheBoxesAndItsLabel) {
  PageLayout();
  m_bridge.FishEye()->SetFishWndPty(1, 0, 3);
  Play(0);
  Play(1);
  m_bridge.WindowSelected(1);
  View(1).fishEye()->ShowFishEyeWndID(true);
  const DrawPoint point{40, 30};
  const struct {
    const char* what;
    std::function<void()> step;
    // Window 1 holds box 3: the drag selects that box, 3, and the release the box with the
    // window's own index, 1.
    int currentBox;
  } rows[] = {{"a drag", [&] { View(1).fishEye()->FEC_MouseMove(&point); }, 3},
              {"a release", [&] { View(1).fishEye()->FEC_MouseUp(); }, 1}};
  for (const auto& row : rows) {
    // Undoes what the previous step caused. Box 2 is expected from neither step, so a step that
    // selects nothing fails the check.
    m_bridge.OnSubWndEvent(10, 2);
    m_bridge.OnSubWndEvent(7, 0);
    View(1).fishEye()->DrawFishEyeWndID(false);
    ASSERT_FALSE(View(0).fishEye()->ShowFishEyeBoxList());
    row.step();
    EXPECT_TRUE(View(0).fishEye()->ShowFishEyeBoxList()) << row.what;
    EXPECT_EQ(View(0).drawOSDMgr()->GetCurFishEyeBoxID(), row.currentBox) << row.what;
    EXPECT_TRUE(View(1).fishEye()->AllowDrawFishEyeWndID()) << row.what;
  }
}

// A release after a drag inside a box of the page layout's overview while the overview is not the
// selected window (window 1, whose box is dragged, stays selected) shows the boxes and the selected
// window's label alone.
TEST_F(LensBridgeFishEyeTest, AReleaseAfterADragInABoxOfTheOverviewShowsTheBoxesAndTheSelectedWindowsLabel) {
  PageLayout();
  for (int index : {1, 2}) {
    // Windows 1 and 2 get boxes 3 and 4, so the box pressed below belongs to window 1.
    m_bridge.FishEye()->SetFishWndPty(index, 0, index + 2);
    Play(static_cast<unsigned>(index));
    View(static_cast<unsigned>(index)).fishEye()->ShowFishEyeWndID(true);
  }
  Play(0);
  m_bridge.WindowSelected(1);
  // Event 9 brings up the boxes, so that the press below can land in one.
  m_bridge.OnSubWndEvent(9, 0);
  // Box positions are fractions of the view, so its size is needed to find the point of box 3's
  // centre.
  const DrawPoint size = View(0).fishEye()->GetFECWndWH();
  const DrawPoint inBox3 = View(0).drawOSDMgr()->FishBoxToWindowPos(
      View(0).fishEye()->GetFishBoxPosById(3), static_cast<unsigned>(size.x), static_cast<unsigned>(size.y));
  View(0).fishEye()->fisheyePress(inBox3);
  View(0).fishEye()->fisheyeDrag({inBox3.x + 4, inBox3.y + 3});
  // Hides the boxes and clears both labels after the drag, so that what is visible at the end can
  // only come from the release.
  m_bridge.OnSubWndEvent(7, 0);
  for (unsigned index : {1u, 2u}) {
    View(index).fishEye()->DrawFishEyeWndID(false);
  }
  View(0).fishEye()->fisheyeRelease();
  EXPECT_TRUE(View(0).fishEye()->ShowFishEyeBoxList());
  EXPECT_TRUE(View(1).fishEye()->AllowDrawFishEyeWndID());
  EXPECT_FALSE(View(2).fishEye()->AllowDrawFishEyeWndID());
}

// A layout change, accepted or not, first stops the label timers of the windows laid out so far:
// their labels no longer expire. A view beyond them keeps its timer.
TEST_F(LensBridgeFishEyeTest, ArrangingStopsTheLabelTimersOfTheCurrentWindows) {
  Arrange(4);
  // Mode 4 lays out views 0 to 2. View 3, its hidden main view, lies beyond them and serves as the
  // counterexample.
  for (unsigned index : {1u, 2u, 3u}) Play(index);
  for (int mode : {18, 4}) {
    SCOPED_TRACE(mode);
    // Starts the 5 s timers again in each round, before the refused mode 18 and before the
    // accepted mode 4.
    for (unsigned index : {1u, 2u, 3u}) View(index).fishEye()->DrawFishEyeWndID(true);
    m_bridge.FishEye()->ArrangeFECWindow(mode, nullptr);
    // Runs past the 5 s: the labels of views 1 and 2 stay because their timers were stopped, while
    // view 3's expires as usual.
    appkit::RunLoop::main().runFor(5.1);
    EXPECT_TRUE(View(1).fishEye()->AllowDrawFishEyeWndID());
    EXPECT_TRUE(View(2).fishEye()->AllowDrawFishEyeWndID()) << "the last of the three current windows";
    EXPECT_FALSE(View(3).fishEye()->AllowDrawFishEyeWndID());
  }
}

// The page layout shows the labels and the assigned boxes of its first five windows.
TEST_F(LensBridgeFishEyeTest, ThePageLayoutShowsLabelsAndAssignedBoxesOfFiveWindows) {
  PageLayout();
  // The two windows on either side of the limit: view 4 is the fifth, view 5 the sixth.
  for (unsigned index : {4u, 5u}) {
    m_bridge.FishEye()->SetFishWndPty(static_cast<int>(index), 0, static_cast<int>(index));
    Play(index);
  }
  m_bridge.OnSubWndEvent(14, 0);
  EXPECT_TRUE(View(4).fishEye()->AllowDrawFishEyeWndID());
  EXPECT_FALSE(View(5).fishEye()->AllowDrawFishEyeWndID());

  m_bridge.OnSubWndEvent(9, 0);
  CDrawOSDManager_mac& boxes = *View(0).drawOSDMgr();
  const DrawPoint size = View(0).fishEye()->GetFECWndWH();
  const auto width = static_cast<unsigned>(size.x);
  const auto height = static_cast<unsigned>(size.y);
  for (int id = 1; id <= 8; ++id) {
    const DrawPoint centre = boxes.FishBoxToWindowPos(View(0).fishEye()->GetFishBoxPosById(id), width, height);
    // A press in the middle of a box returns 1 only if the box is shown, so the return value
    // stands in for looking at the drawing.
    EXPECT_EQ(boxes.FishEyeMouseDown(centre, width, height), id <= 5 ? 1 : 0) << "box " << id << " shown";
  }
}

TEST_F(LensBridgeFishEyeTest, NoLabelTimerFiresAfterShutdown) {
  PageLayout();
  m_bridge.FishEye()->SetFishWndPty(1, 0, 3);
  Play(1);
  m_bridge.OnSubWndEvent(14, 0);
  ASSERT_TRUE(View(1).fishEye()->AllowDrawFishEyeWndID());
  m_bridge.Shutdown();
  // Longer than the label's 5 s. The label is still on afterwards, which shows that its timer did
  // not run out.
  appkit::RunLoop::main().runFor(6);
  EXPECT_TRUE(View(1).fishEye()->AllowDrawFishEyeWndID());
}

TEST_F(LensBridgeFishEyeTest, BoxesFollowTheirWindowsAndPlays) {
  Arrange(8);
  EXPECT_EQ(m_bridge.FishEye()->GetBoxToWndPlayId(0), -1);
  EXPECT_EQ(m_bridge.FishEye()->GetBoxToWndPlayId(5), -1) << "view 5 does not play";
  Play(5);
  EXPECT_EQ(m_bridge.FishEye()->GetBoxToWndPlayId(5), View(5).GetPlayID());
  // In mode 8 view 7 has ID 7; giving it 5 makes two playing views claim the same box.
  View(7).fishEye()->SetFishEyeWndID(5);
  Play(7);
  EXPECT_EQ(m_bridge.FishEye()->GetBoxToWndPlayId(5), View(5).GetPlayID()) << "the lower view wins";

  m_bridge.FishEye()->SetFishEyeBoxPosById(3, 0.2f, 0.3f);
  // Just above the upper limit. The default zoom of -0.05 stays, whereas exactly 1.0 is taken
  // below.
  m_bridge.FishEye()->SetFishEyeBoxZoomById(3, 1.01f);
  EXPECT_EQ(m_bridge.FishEye()->GetFishBoxPosById(3), (_FishBoxPos{0.2f, 0.3f}));
  EXPECT_FLOAT_EQ(m_bridge.FishEye()->GetFishBoxZoomById(3), -0.05f) << "a zoom above 1 is ignored";
  m_bridge.FishEye()->SetFishEyeBoxZoomById(3, 1.0f);
  EXPECT_FLOAT_EQ(m_bridge.FishEye()->GetFishBoxZoomById(3), 1.0f);
  // The 9 reaches view 8, the ninth and last window of mode 8, but not view 9.
  m_bridge.FishEye()->SetWndMainPlayID(9, 12);
  EXPECT_EQ(View(8).fishEye()->fecMainPlayID(), 12);
  EXPECT_EQ(View(9).fishEye()->fecMainPlayID(), -1);
}

// A sub play started through the engine binding, as the fisheye play will start it.
TEST_F(LensBridgeFishEyeTest, ASubPlayDrawsABoxOverviewsBoxesThroughItsOverlayCallback) {
  Arrange(4);
  // The main play has to run first, because the sub play is opened on its ID.
  Play(3);
  const int mainPlay = View(3).GetPlayID();
  PlayView& overview = View(0);
  PlayLayer& layer = *overview.curPlayLayer();
  CMediaLinkDso& engine = *CPluginManager::GetInstance()->GetMediaLinkDso();
  const _MX_FISHEYEPARAM param{};
  const int sub = engine.FEC_Play(mainPlay, static_cast<appkit::Layer*>(&layer), &param, MX_FECPLACETYPE{1},
                                  MX_FECCORRECTTYPE{0x300});
  // The order matters: the sub play's ID is needed to register the draw function, which is handed
  // the overview view as its context.
  ASSERT_GE(sub, 0);
  ASSERT_EQ(layer.startPlay(), 0);
  ASSERT_EQ(engine.FECRigisterDrawFun(mainPlay, sub, &FECDrawFun, &overview), 0);

  layer.setNeedsDisplay();
  appkit::Compositor::display(layer);
  ASSERT_NE(layer.context(), nullptr);
  // This point turns yellow once the boxes are shown, so checking it beforehand proves that the
  // later match comes from the box.
  EXPECT_NE(layer.context()->pixel(175, 150), (appkit::Pixel{255, 255, 0, 255})) << "the default boxes are hidden";
  m_bridge.OnSubWndEvent(9, 0);
  layer.refreshPlay();
  layer.setNeedsDisplay();
  appkit::Compositor::display(layer);
  ASSERT_NE(layer.context(), nullptr);
  // The 800 × 300 overview shows boxes 1 and 2 around (200, 150) and (600, 150), each frame
  // widened to the left for its label.
  const appkit::Pixel yellow{255, 255, 0, 255};
  // Box 1 sits at 0.25 × 800 = 200 and 0.5 × 300 = 150, box 2 at 0.75 × 800 = 600. The points
  // tested lie 25 to the left of each centre, on the frames; x 400 is between the boxes and stays
  // clear.
  EXPECT_EQ(layer.context()->pixel(175, 150), yellow);
  EXPECT_EQ(layer.context()->pixel(575, 150), yellow);
  EXPECT_NE(layer.context()->pixel(400, 150), yellow);

  // A draw clears the mark and each frame of the main play sets it again. A frame may come
  // between a draw and the look at the mark, so a few draws are allowed to see it clear.
  bool cleared = !layer.needsUpdate();
  for (int draw = 0; draw < 50 && !cleared; ++draw) {
    layer.setNeedsDisplay();
    appkit::Compositor::display(layer);
    cleared = !layer.needsUpdate();
  }
  ASSERT_TRUE(cleared);
  // Frames come from the engine in real time, which the virtual clock does not move, so this
  // really sleeps: at most 500 × 10 ms, or 5 s.
  for (int wait = 0; wait < 500 && !layer.needsUpdate(); ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(layer.needsUpdate());
  // Ends the play on this layer before TearDown shuts the bridge down.
  layer.stopPlay();
}

}  // namespace
