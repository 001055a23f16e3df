#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "DatedPath.h"
#include "JpegReader.h"
#include "FishEyeController.h"
#include "LensBridge.h"
#include "LocalConfig.h"
#include "MediaLinkSim.h"
#include "NotificationCenter.h"
#include "Number.h"
#include "PluginDelegate.h"
#include "PageCallRecorder.h"
#include "PlayView.h"
#include "PlayViewFishEye.h"
#include "PluginError.h"
#include "PluginManager.h"
#include "RunLoop.h"
#include "ShowViews.h"
#include "base/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

// Set before a call that must not report an error; finding it unchanged afterwards shows that the
// call wrote no code of its own.
constexpr unsigned kEarlierCode = 4242;
// Differs from the plug-in's own codes used here, so reading it back shows that the engine's
// failure was passed on unchanged.
constexpr unsigned kEngineError = 4711;
constexpr const char* kStream = "sim://pattern?w=320&h=240";
// The correction type of a steerable window. Mode 11 plays its single view with the same value, so
// the value alone does not make a window a PTZ window.
constexpr int kPtz = 0x100;
// Four different edges, so that two swapped edges would show: the plan test looks for 0.2 as the
// left and 0.9 as the bottom.
constexpr const char* kRegion =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?><FishParams><CoreParams><top>0.1</top><right>0.8</right>"
    "<bottom>0.9</bottom><left>0.2</left></CoreParams></FishParams>";

// This moment appears in the expected paths: the folder 2024-03-05 and the generated picture name
// with 20240305_070809.
LocalDateTime FifthOfMarch2024() { return {{2024, 3, 5}, 7, 8, 9}; }
LocalDate FifthOfMarch2024Date() { return FifthOfMarch2024().date; }
uint64_t PlentyOfSpace(const char* /*path*/) { return uint64_t{1} << 40; }

// A handle the engine does not know fails the test here and returns a zeroed record, so a failure
// reported by a later comparison may only be a consequence of this one.
MXSim_PlayInfo PlayInfo(int play) {
  MXSim_PlayInfo info{};
  EXPECT_EQ(MXSim_GetPlayInfo(play, &info), 0) << "play " << play;
  return info;
}

// Every play the engine holds.
std::vector<int> OpenPlays() {
  // Handles 0 to 63 are probed in rising order, so results can be compared as vectors; a play with
  // a higher handle would go unnoticed.
  std::vector<int> plays;
  MXSim_PlayInfo info{};
  for (int handle = 0; handle < 64; ++handle) {
    if (MXSim_GetPlayInfo(handle, &info) == 0) plays.push_back(handle);
  }
  return plays;
}

// The values are text, not numbers, so that a test can also send "nan" or an empty element.
std::string Preset(const std::string& x, const std::string& y, const std::string& zoom) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><FishEyePreset><xPoint>" + x + "</xPoint><yPoint>" + y +
         "</yPoint><zPoint>" + zoom + "</zPoint></FishEyePreset>";
}

struct CruiseStop {
  float x;
  float y;
  float zoom;
  int seconds;
};
// std::to_string writes six decimals, so 0.2f goes out as 0.200000. No stops give a well-formed
// list without presets, which the cruise has to refuse by itself.
std::string PresetList(const std::vector<CruiseStop>& stops) {
  std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?><FishEyePresetList>";
  for (const CruiseStop& stop : stops) {
    text += "<Preset><xPoint>" + std::to_string(stop.x) + "</xPoint><yPoint>" + std::to_string(stop.y) +
            "</yPoint><zPoint>" + std::to_string(stop.zoom) + "</zPoint><time>" + std::to_string(stop.seconds) +
            "</time></Preset>";
  }
  return text + "</FishEyePresetList>";
}

// An instance in an 800 × 600 area in the fisheye play mode and the plug-in layout, with the
// stand-in engine, its pictures in a scratch folder on a fixed clock.
class LensBridgeFishEyePlayTest : public ::testing::Test {
 protected:
  // The settings are saved before UseCaptureFormat changes them. The layout steps come after the
  // views exist, and the error code is set last so that nothing done here can overwrite it.
  void SetUp() override {
    ASSERT_TRUE(m_engine.started());
    m_savedSettings = Settings().GetLocalConfig();
    m_savedDate = SetLocalDateSource(FifthOfMarch2024Date);
    m_savedDateTime = SetLocalDateTimeSource(FifthOfMarch2024);
    m_savedSpace = SetFreeSpaceSource(PlentyOfSpace);
    UseCaptureFormat(0);
    appkit::RunLoop::main().setClockMode(appkit::ClockMode::Virtual);
    ShowViews(m_bridge, 800, 600);
    m_bridge.SetPlayModeType(7);
    m_bridge.FishEye()->SetCorrectionType(1);
    SetPluginLastError(kEarlierCode);
  }
  // The shutdown comes first, while the engine and the virtual clock are still in place, and must
  // end every play by itself. The clock, the sources and the settings are shared by the whole
  // process, so leaving one changed would affect the tests that follow.
  void TearDown() override {
    m_bridge.Shutdown();
    EXPECT_TRUE(OpenPlays().empty()) << "the shutdown leaves no engine play";
    appkit::RunLoop::main().setClockMode(appkit::ClockMode::Real);
    SetLocalDateSource(m_savedDate);
    SetLocalDateTimeSource(m_savedDateTime);
    SetFreeSpaceSource(m_savedSpace);
    Settings().SetLocalConfig(m_savedSettings.c_str());
  }
  static CLocalConfig& Settings() { return *CPluginManager::GetInstance()->GetLocalConfig(); }
  // Also called between captures to switch the format: 0 writes JPEG and 1 writes BMP when the
  // name does not decide. The assertion ends this helper but not the calling test.
  void UseCaptureFormat(int format) {
    // A sim: address is neither live nor playback: its pictures go to the playback picture folder.
    const std::string xml = "<LocalConfigInfo><PlaybackPicPath>" + m_scratch.path() +
                            "/capture</PlaybackPicPath><CaptureFileFormat>" + std::to_string(format) +
                            "</CaptureFileFormat></LocalConfigInfo>";
    ASSERT_EQ(Settings().SetLocalConfig(xml.c_str()), 0);
  }
  std::string PictureFolder() const { return m_scratch.path() + "/capture/2024-03-05"; }
  PlayView& View(unsigned index) { return *m_bridge.GetPlayView(index); }
  // The layout has to be arranged before Play, because the mode decides which views get sub plays
  // and which view gets the main play. The result is Play's own, so a caller can also expect a
  // refusal.
  int PlayMode(int mode) {
    m_bridge.FishEye()->ArrangeFECWindow(mode, nullptr);
    return m_bridge.Play(kStream, "user:secret", 0, "", "");
  }
  // The plays of mode `mode` started, the PTZ window `window` selected.
  void SteerIn(int mode, unsigned window) {
    // A failed play returns before the selection, but the calling test goes on; its later failures
    // then follow from this one.
    ASSERT_EQ(PlayMode(mode), 0);
    m_bridge.WindowSelected(window);
  }
  // Asks the engine and not the controller, so a value seen here has really been sent. The view
  // must be playing.
  _MX_FISHEYEPARAM ParamOf(unsigned view) { return PlayInfo(View(view).GetPlayID()).fisheye; }

  // The order of these members matters: they are destroyed from the last to the first, so the
  // bridge goes before the instance it was given the address of, the engine session and the
  // scratch folder.
  ScratchFolder m_scratch;
  EngineSession m_engine;
  PageCallRecorder m_page;
  NPP_t m_npp{};
  CLensBridge m_bridge{&m_npp};
  std::string m_savedSettings;
  LocalDateSource m_savedDate = nullptr;
  LocalDateTimeSource m_savedDateTime = nullptr;
  FreeSpaceSource m_savedSpace = nullptr;
};

// Each mode's plan: the views given sub plays in order with their correction types, the main
// view, and how many views from 0 learn the main handle.
struct PlanCase {
  int mode;
  std::vector<int> corrections;  // by view, from view 0; -1 for a view without a sub play
  int main;
  // Mode 4 has its main view at 3 and a count of 4, so the main view learns the handle too. Modes
  // 8, 9, 14 and 16 stop just short of their main view. In mode 16 view 2 learns the handle
  // without having a sub play.
  int handleViews;
};

// The region is set once and has to survive every mode in the table. For each mode the main play
// is found through its planned view, then each sub play has to name that handle as its main and
// carry the planned correction type.
TEST_F(LensBridgeFishEyePlayTest, EachModePlaysItsPlanOfSubPlays) {
  const int p = kPtz;
  const PlanCase cases[] = {
      {0, {0}, 1, 2},
      {1, {0x300}, 1, 2},
      {2, {p}, 1, 2},
      {3, {0x200}, 1, 2},
      {4, {0x300, p, p}, 3, 4},
      {5, {0, p, p, p}, 4, 5},
      {6, {p, 0x300, p, p}, 4, 5},
      {7, {p, p, p, p}, 4, 5},
      {8, {p, p, p, p, 0, p, p, p, p}, 9, 9},
      {9, {p, p, p, p, 0x300, p, p, p, p}, 9, 9},
      {10, {p, p, p, p, p, p, p, p, p}, 9, 10},
      {11, {0x100}, 1, 2},
      {12, {0x400}, 1, 2},
      {13, {p, 0x400, p, p}, 4, 5},
      {14, {p, p, p, p, 0x400, p, p, p, p}, 9, 9},
      {15, {p, p}, 2, 3},
      {16, {p, 0x300}, 3, 3},
      {17, {p, p, p, p, p, p, 0x300}, 7, 8},
  };
  ASSERT_EQ(m_bridge.FishEye()->SetFishParams(kRegion), 0);
  for (const PlanCase& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode));
    MXSim_ClearCalls();
    ASSERT_EQ(PlayMode(c.mode), 0);
    const int main = View(static_cast<unsigned>(c.main)).GetPlayID();
    ASSERT_GE(main, 0);
    EXPECT_EQ(m_bridge.FishEye()->GetFishMainPlayID(), main);
    EXPECT_EQ(PlayInfo(main).fisheyeMain, -1);
    // The number of calls is compared as well, so a sub play started on a view outside the plan
    // would fail here although the loop below looks at planned views.
    const std::vector<std::string> subPlays = EngineSession::CallsOf("MX_FEC_Play");
    ASSERT_EQ(subPlays.size(), c.corrections.size());
    for (unsigned view = 0; view < c.corrections.size(); ++view) {
      const MXSim_PlayInfo sub = PlayInfo(View(view).GetPlayID());
      EXPECT_EQ(sub.fisheyeMain, main) << "view " << view;
      EXPECT_EQ(sub.fisheyeCorrectType, c.corrections[view]) << "view " << view;
      // Bit 16 says that a frame colour is present. Coloured windows add it, which has no bearing
      // on the choice between position and region, so it is masked out.
      const unsigned flags = sub.fisheye.uValidFlags & ~16u;
      // Mode 11 shares the PTZ correction type but is a single view: it gets the circle region,
      // not a box position.
      if (c.corrections[view] == kPtz && c.mode != 11) {
        EXPECT_EQ(flags, 8u) << "a PTZ window: its box position, without the circle region";
        const int id = View(view).fishEye()->GetFishEyeWndID();
        const _FishBoxPos box = m_bridge.FishEye()->GetFishBoxPosById(id);
        EXPECT_FLOAT_EQ(sub.fisheye.stPTZParam.fPTZPositionX, box.x);
        EXPECT_FLOAT_EQ(sub.fisheye.stPTZParam.fPTZPositionY, box.y);
      } else {
        EXPECT_EQ(flags, 1u) << "the single and overview views get the circle region";
        EXPECT_FLOAT_EQ(sub.fisheye.stCycleParam.fLeft, 0.2f);
        EXPECT_FLOAT_EQ(sub.fisheye.stCycleParam.fBottom, 0.9f);
      }
    }
    // The largest count in the table is 10, so view 10 must stay at -1 in every mode. A handle
    // left over from a wider mode would show here too.
    for (int view = 0; view < 11; ++view) {
      EXPECT_EQ(View(static_cast<unsigned>(view)).fishEye()->fecMainPlayID(), view < c.handleViews ? main : -1) << view;
    }
    ASSERT_EQ(m_bridge.Stop(0), 0);
    EXPECT_TRUE(OpenPlays().empty());
    EXPECT_EQ(m_bridge.FishEye()->GetFishMainPlayID(), -1);
  }
}

// The log shows the credentials as *** and the protocol type 2 as the third argument; rfind with
// position 0 tests for that beginning. The buffer setting 3 reaches the engine as 15.
TEST_F(LensBridgeFishEyePlayTest, TheMainPlayTakesTheProtocolTypeAndTheDisplayBuffersOfTheSettings) {
  ASSERT_EQ(Settings().SetLocalConfig("<LocalConfigInfo><ProtocolType>2</ProtocolType><BuffNumberType>3"
                                      "</BuffNumberType></LocalConfigInfo>"),
            0);
  MXSim_ClearCalls();
  ASSERT_EQ(PlayMode(9), 0);
  const std::vector<std::string> plays = EngineSession::CallsOf("MX_Play");
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].rfind("MX_Play(\"" + std::string(kStream) + "\", ***, 2, ", 0), 0u) << plays[0];
  EXPECT_EQ(EngineSession::CallsOf("MX_SetDisplayBuf"), std::vector<std::string>{"MX_SetDisplayBuf(15)"});
}

// The page layout's main view takes no sub play, even while it is idle.
TEST_F(LensBridgeFishEyePlayTest, APageMainViewRefusesASubPlay) {
  // View 0 plays first so that the sub play is asked for with a real main handle. The refusal then
  // rests on view 1's window type 3 and not on a bad handle.
  ASSERT_EQ(View(0).playWithURL(kStream, "user:secret", 0, "", "", -1), 0);
  View(1).fishEye()->SetFishEyeWndType(3);
  const _MX_FISHEYEPARAM param{};
  MXSim_ClearCalls();
  EXPECT_EQ(View(1).fishEye()->FishEyeSubPlay(View(0).GetPlayID(), &param, 0, 0), -1);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_WRONG_STATE);
  EXPECT_TRUE(EngineSession::CallsOf("MX_FEC_Play").empty());
  EXPECT_FALSE(View(1).isPlaying());
}

// Both ends of the range are tried. The code is set back after each index, so the second refusal
// has to report its own error, and no MX_Play call may have gone out for either.
TEST_F(LensBridgeFishEyePlayTest, AWindowIndexOutsideTheViewsIsRefusedBeforeTheLayoutPlays) {
  m_bridge.FishEye()->ArrangeFECWindow(4, nullptr);
  MXSim_ClearCalls();
  for (int index : {64, -1}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(m_bridge.Play(kStream, "user:secret", index, "", ""), -1);
    EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT);
    SetPluginLastError(kEarlierCode);
  }
  EXPECT_EQ(m_bridge.FishEye()->GetFishMainPlayID(), -1);
  EXPECT_TRUE(EngineSession::CallsOf("MX_Play").empty());
}

// Box 1 belongs to view 0, which therefore gets position and zoom, 8 + 2 = 10. View 1 has no zoom
// of its own: its flags stay at 8, while the value 0.5 from the window before is still in the
// record. The flag tells the engine whether the zoom counts, so the flags must be right even when
// the fields hold old values.
TEST_F(LensBridgeFishEyePlayTest, APtzWindowWithoutAZoomKeepsTheZoomOfTheWindowBefore) {
  m_bridge.FishEye()->ArrangeFECWindow(7, nullptr);
  m_bridge.FishEye()->SetFishEyeBoxZoomById(1, 0.5f);
  ASSERT_EQ(m_bridge.Play(kStream, "user:secret", 0, "", ""), 0);
  EXPECT_EQ(ParamOf(0).uValidFlags, 10u);
  EXPECT_FLOAT_EQ(ParamOf(0).fZoom, 0.5f);
  EXPECT_EQ(ParamOf(1).uValidFlags, 8u);
  EXPECT_FLOAT_EQ(ParamOf(1).fZoom, 0.5f) << "the record is not cleared between PTZ windows";
}

TEST_F(LensBridgeFishEyePlayTest, AColouredPtzWindowAddsItsColourToItsSubPlay) {
  ASSERT_EQ(PlayMode(4), 0);
  const _MX_FISHEYEPARAM param = ParamOf(2);
  EXPECT_EQ(param.uValidFlags, 8u | 16u);
  // Window position 2's colour 0xFF0000 is blue.
  EXPECT_EQ(param.stFrameColor.byRed, 0);
  // The colour's third byte ends up in blue and its lowest byte in red, the reverse of the usual
  // web notation.
  EXPECT_EQ(param.stFrameColor.byBlue, 255);
  EXPECT_EQ(param.stFrameColor.byAlpha, 255);
}

// Sub plays start in view order. View 4 refuses after the main play on view 9 and the sub plays of
// views 0 to 3 have begun, so these five have to be ended again, while the stream that view 4 had
// before keeps its handle. The views must forget the main handle as well.
TEST_F(LensBridgeFishEyePlayTest, ARefusedSubPlayTakesDownOnlyWhatThePlayStarted) {
  m_bridge.FishEye()->ArrangeFECWindow(8, nullptr);
  // View 4, the overview, plays a stream of its own and refuses its sub play.
  ASSERT_EQ(View(4).playWithURL(kStream, "user:secret", 0, "", "", -1), 0);
  const int own = View(4).GetPlayID();
  EXPECT_EQ(m_bridge.Play(kStream, "user:secret", 0, "", ""), -1);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_WRONG_STATE);
  for (unsigned view : {0u, 1u, 2u, 3u, 5u, 9u}) {
    EXPECT_FALSE(View(view).isPlaying()) << view;
  }
  EXPECT_EQ(OpenPlays(), std::vector<int>{own}) << "the main play and its four sub plays ended";
  EXPECT_EQ(View(4).GetPlayID(), own);
  EXPECT_EQ(m_bridge.FishEye()->GetFishMainPlayID(), -1);
  EXPECT_EQ(View(0).fishEye()->fecMainPlayID(), -1);
  View(4).stop();

  // Now the engine refuses the very first sub play. Its code has to survive the clean-up that ends
  // the main play.
  ASSERT_EQ(MXSim_SetNextResult("MX_FEC_Play", -1, kEngineError), 0);
  EXPECT_EQ(m_bridge.Play(kStream, "user:secret", 0, "", ""), -1);
  EXPECT_EQ(GetPluginLastError(), kEngineError);
  EXPECT_TRUE(OpenPlays().empty());

  // The main view is busy here, so the play fails before a sub play is tried, and no MX_FEC_Play
  // call may appear.
  ASSERT_EQ(View(9).playWithURL(kStream, "user:secret", 0, "", "", -1), 0);
  SetPluginLastError(kEarlierCode);
  MXSim_ClearCalls();
  EXPECT_EQ(m_bridge.Play(kStream, "user:secret", 0, "", ""), -1) << "the main view plays already";
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_WRONG_STATE);
  EXPECT_TRUE(EngineSession::CallsOf("MX_FEC_Play").empty());
}

// Mode 4 plays its main stream on view 3, while mode 7 plans it on view 4. After the change the
// stop has to end the plays that were really started, not the ones the new layout would name.
TEST_F(LensBridgeFishEyePlayTest, StopAfterAModeChangeEndsTheWholePlay) {
  SteerIn(4, 1);
  ASSERT_EQ(m_bridge.FishEye()->FEC_StartScan(3), 0);
  ASSERT_TRUE(View(0).fishEye()->IsFECScanRunning());
  m_bridge.FishEye()->ArrangeFECWindow(7, nullptr);
  EXPECT_FALSE(View(0).fishEye()->IsFECScanRunning()) << "a new layout stops the scan";
  EXPECT_FALSE(View(1).fishEye()->IsFECScan());
  EXPECT_TRUE(View(3).isPlaying()) << "a mode change leaves the plays running";

  EXPECT_EQ(m_bridge.Stop(0), 0);
  EXPECT_TRUE(OpenPlays().empty());
  for (unsigned view = 0; view < 10; ++view) {
    EXPECT_FALSE(View(view).isPlaying()) << view;
  }
  // Without a play there is no window to steer, so the move is refused.
  EXPECT_EQ(m_bridge.FishEye()->FEC_PTZ(3, 4), -1);
}

// In the plug-in layout a stop without a main view stops nothing; otherwise the engine's boxes are
// hidden while the main play still runs, every play ends and the named view loses its boxes and
// label. In the page layout stopping the main view forgets it.
TEST_F(LensBridgeFishEyePlayTest, StopEndsTheFisheyePlayByLayout) {
  ASSERT_EQ(m_bridge.FishEye()->GetMasterWndIndex(), -1);
  // This stream is started on the view directly, so no main view gets registered and the stop has
  // nothing to go by.
  ASSERT_EQ(View(5).playWithURL(kStream, "user:secret", 0, "", "", -1), 0);
  EXPECT_EQ(m_bridge.Stop(5), 0);
  EXPECT_TRUE(View(5).isPlaying()) << "no main view: nothing stops";
  View(5).stop();

  ASSERT_EQ(PlayMode(4), 0);
  // The handle is read now because the view gives it up in the stop, and the expected engine call
  // has to name it.
  const std::string main = std::to_string(View(3).GetPlayID());
  // View 5 is outside mode 4's views 0 to 3. Its boxes and label can therefore be cleared only
  // because the stop names it.
  View(5).fishEye()->SetAllowFishEyeBoxList(true);
  View(5).fishEye()->ShowFishEyeBoxList(true);
  View(5).fishEye()->ShowFishEyeWndID(true);
  MXSim_ClearCalls();
  EXPECT_EQ(m_bridge.Stop(5), 0);
  EXPECT_EQ(EngineSession::CallsOf("MX_FEC_SetDrawType"),
            std::vector<std::string>{"MX_FEC_SetDrawType(" + main + ", 0)"})
      << "the boxes hidden while the main play runs";
  EXPECT_TRUE(OpenPlays().empty());
  EXPECT_FALSE(View(5).fishEye()->GetAllowFishEyeBoxList());
  EXPECT_FALSE(View(5).fishEye()->ShowFishEyeBoxList());
  EXPECT_FALSE(View(5).fishEye()->ShowFishEyeWndID());

  // Correction type 0 switches to the page layout, where the page gives each window its role; type
  // 3 makes view 2 the main view.
  m_bridge.FishEye()->SetCorrectionType(0);
  m_bridge.FishEye()->SetFishWndPty(2, 3, 0);
  ASSERT_EQ(m_bridge.Play(kStream, "user:secret", 2, "", ""), 0);
  m_bridge.Stop(3);
  EXPECT_EQ(m_bridge.FishEye()->GetMasterWndIndex(), 2) << "another window keeps the main view";
  EXPECT_EQ(m_bridge.Stop(2), 0);
  EXPECT_EQ(m_bridge.FishEye()->GetMasterWndIndex(), -1);
  EXPECT_FALSE(View(2).isPlaying());
}

// Speeds 1 to 7 give a step. Below and above that range, and for the unknown kind 4, the step is 0
// and not an error. INT_MIN is included because it has no positive counterpart. Kind 2 is kind 0's
// step divided by 3.17, so speed 1 gives 0.003 / 3.17, about 0.00095.
TEST_F(LensBridgeFishEyePlayTest, StepsFollowTheirKindAndSpeed) {
  const struct {
    int kind;
    int speed;
    float step;
  } cases[] = {
      {0, 0, 0.0f},  {0, 1, 0.003f},     {0, 7, 0.009f}, {0, 8, 0.0f},
      {0, -1, 0.0f}, {0, INT_MIN, 0.0f}, {1, 3, 0.025f}, {2, 1, static_cast<float>(0.003f / 3.17)},
      {3, 1, 0.25f}, {3, 7, 1.45f},      {4, 1, 0.0f},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(m_bridge.FishEye()->FishEyeValueToSetp(c.kind, c.speed), c.step) << c.kind << ", " << c.speed;
  }
}

// View 1 is steered and its box has ID 2, so each move is checked in both places. The mount type
// that counts is the one on view 4, the overview: the test changes it there between the moves, and
// both ways have to end one step from the start. Direction 2 lowers x, direction 1 raises y.
TEST_F(LensBridgeFishEyePlayTest, PtzMovesTheSelectedWindowAndItsBox) {
  SteerIn(9, 1);
  const _FishBoxPos before = m_bridge.FishEye()->GetFishBoxPosById(2);
  const float step = m_bridge.FishEye()->FishEyeValueToSetp(2, 1);
  m_bridge.FishEye()->SetPlaceType(0);
  View(4).fishEye()->SetFECPlaceType(1);
  ASSERT_EQ(m_bridge.FishEye()->FEC_PTZ(2, 1), 0);
  EXPECT_FLOAT_EQ(ParamOf(1).stPTZParam.fPTZPositionX, before.x - step) << "mount type 1 moves directly";
  EXPECT_FLOAT_EQ(m_bridge.FishEye()->GetFishBoxPosById(2).x, before.x - step);

  View(4).fishEye()->SetFECPlaceType(2);
  ASSERT_EQ(m_bridge.FishEye()->FEC_PTZ(1, 1), 0);
  EXPECT_FLOAT_EQ(ParamOf(1).stPTZParam.fPTZPositionY, before.y + step) << "the engine's drag from the centre";
  EXPECT_FLOAT_EQ(m_bridge.FishEye()->GetFishBoxPosById(2).y, before.y + step);

  // The call still succeeds at a speed without a step; the position just stays where it was.
  ASSERT_EQ(m_bridge.FishEye()->FEC_PTZ(1, 8), 0);
  EXPECT_FLOAT_EQ(ParamOf(1).stPTZParam.fPTZPositionY, before.y + step) << "speed 8 moves by 0";

  m_bridge.WindowSelected(4);
  EXPECT_EQ(m_bridge.FishEye()->FEC_PTZ(1, 1), -1) << "the overview is no PTZ window";
}

// In mode 3 left and right turn an angle and up is refused. Direction 2 adds 0.25 and direction 3
// takes off 0.25, so one turn and two turns back end at 0.25 - 0.25 - 0.25 = -0.25. Flag 4 marks
// the angle as valid.
TEST_F(LensBridgeFishEyePlayTest, PtzInTheWideScanModeTurnsTheAngle) {
  SteerIn(3, 0);
  EXPECT_EQ(m_bridge.FishEye()->FEC_PTZ(0, 3), -1);
  ASSERT_EQ(m_bridge.FishEye()->FEC_PTZ(2, 1), 0);
  EXPECT_FLOAT_EQ(ParamOf(0).fWideScanAngle, 0.25f);
  ASSERT_EQ(m_bridge.FishEye()->FEC_PTZ(3, 1), 0);
  ASSERT_EQ(m_bridge.FishEye()->FEC_PTZ(3, 1), 0);
  EXPECT_FLOAT_EQ(ParamOf(0).fWideScanAngle, -0.25f);
  EXPECT_EQ(ParamOf(0).uValidFlags & 4u, 4u);
}

// Mount type 1 moves the position directly by the step; the box follows.
TEST_F(LensBridgeFishEyePlayTest, AMountType1MoveStepsThePositionByDirection) {
  ASSERT_EQ(PlayMode(9), 0);
  PlayView& master = View(4);
  master.fishEye()->SetFECPlaceType(1);
  const int sub = View(1).GetPlayID();
  // Each case starts from this position and not from where the case before ended, so the expected
  // values do not add up. Direction 7 is unknown: it succeeds and leaves the position alone.
  const _FishBoxPos from{0.30f, 0.40f};
  const struct {
    int direction;
    float x, y;
  } cases[] = {{0, 0.30f, 0.39f}, {1, 0.30f, 0.41f}, {2, 0.29f, 0.40f}, {3, 0.31f, 0.40f}, {7, 0.30f, 0.40f}};
  for (const auto& c : cases) {
    ASSERT_EQ(master.fishEye()->FECPTZ(2, sub, c.direction, 0.01f, &from), 0) << "direction " << c.direction;
    EXPECT_FLOAT_EQ(ParamOf(1).stPTZParam.fPTZPositionX, c.x) << "direction " << c.direction;
    EXPECT_FLOAT_EQ(ParamOf(1).stPTZParam.fPTZPositionY, c.y) << "direction " << c.direction;
    EXPECT_FLOAT_EQ(m_bridge.FishEye()->GetFishBoxPosById(2).x, c.x) << "direction " << c.direction;
    EXPECT_FLOAT_EQ(m_bridge.FishEye()->GetFishBoxPosById(2).y, c.y) << "direction " << c.direction;
  }
  EXPECT_EQ(master.fishEye()->FECPTZ(10, sub, 2, 0.01f, &from), -1) << "box IDs end at 9";
  EXPECT_EQ(master.fishEye()->FECPTZ(2, -1, 2, 0.01f, &from), -1) << "no sub play";
}

// Speed 3 steps the zoom by 0.025: one step in and two out end at -0.025. Speeds outside the
// range, INT_MIN among them, succeed with a step of 0. The position is compared at the end, after
// all the zoom calls.
TEST_F(LensBridgeFishEyePlayTest, ZoomStepsKeepThePosition) {
  SteerIn(7, 2);
  const _MX_PTZPARAM position = ParamOf(2).stPTZParam;
  ASSERT_EQ(m_bridge.FishEye()->FEC_ZoomIn(3), 0);
  EXPECT_FLOAT_EQ(ParamOf(2).fZoom, 0.025f);
  ASSERT_EQ(m_bridge.FishEye()->FEC_ZoomOut(3), 0);
  ASSERT_EQ(m_bridge.FishEye()->FEC_ZoomOut(3), 0);
  EXPECT_FLOAT_EQ(ParamOf(2).fZoom, -0.025f);
  ASSERT_EQ(m_bridge.FishEye()->FEC_ZoomIn(9), 0);
  EXPECT_FLOAT_EQ(ParamOf(2).fZoom, -0.025f) << "speed 9 zooms by 0";
  ASSERT_EQ(m_bridge.FishEye()->FEC_ZoomOut(INT_MIN), 0);
  EXPECT_FLOAT_EQ(ParamOf(2).stPTZParam.fPTZPositionX, position.fPTZPositionX);
  EXPECT_FLOAT_EQ(ParamOf(2).stPTZParam.fPTZPositionY, position.fPTZPositionY);
  m_bridge.FishEye()->ArrangeFECWindow(7, nullptr);
  m_bridge.FishEye()->SetFishEyeBoxZoomById(3, 0.5f);
  ASSERT_EQ(m_bridge.FishEye()->FEC_ZoomIn(1), 0);
  EXPECT_FLOAT_EQ(m_bridge.FishEye()->GetFishBoxZoomById(1), 0.025f) << "the zoom reaches the window's box";
}

TEST_F(LensBridgeFishEyePlayTest, PresetsAreSetAndReadInTheUnitRange) {
  SteerIn(9, 5);
  const struct {
    std::string text;
    int result;
  } cases[] = {
      {Preset("0.3", "0.4", "-0.05"), -1}, {Preset("0.3", "0.4", "1.5"), -1}, {Preset("nan", "0.4", "0.5"), -1},
      {Preset("0.3", "0.4", ""), -1},      {"<FishEyePreset>", -1},           {Preset("0.3", "0.4", "0"), 0},
      {Preset("0.25", "0.75", "0.5"), 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(m_bridge.FishEye()->FEC_SetPreset(c.text.c_str()), c.result) << c.text;
  }
  EXPECT_EQ(m_bridge.FishEye()->FEC_GetPreset(),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><FishEyePreset><xPoint>0.250000</xPoint><yPoint>0.750000"
            "</yPoint><zPoint>0.500000</zPoint></FishEyePreset>");
  // View 5 has box 5, although view 1 has box 2: the overview on view 4 takes no PTZ box number,
  // so the windows after it lie one closer.
  EXPECT_EQ(m_bridge.FishEye()->GetFishBoxPosById(5), (_FishBoxPos{0.25f, 0.75f}));
  SetPluginLastError(kEarlierCode);
  EXPECT_EQ(m_bridge.FishEye()->FEC_SetPreset(nullptr), -1);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT);
  m_bridge.WindowSelected(4);
  EXPECT_EQ(m_bridge.FishEye()->FEC_GetPreset(), "") << "the overview has no preset";
}

// A scan or cruise is recorded twice: view 4, the master, runs the timer and view 1 is marked as
// the window being moved. Both records have to be cleared, or the next start on this window would
// be refused or a timer would move it away from the preset.
TEST_F(LensBridgeFishEyePlayTest, APresetStopsTheWindowsScanOrCruiseFirst) {
  SteerIn(9, 1);
  ASSERT_EQ(m_bridge.FishEye()->FEC_StartScan(3), 0);
  EXPECT_EQ(m_bridge.FishEye()->FEC_SetPreset(Preset("0.3", "0.4", "0.5").c_str()), 0);
  EXPECT_FALSE(View(4).fishEye()->IsFECScanRunning());
  EXPECT_FALSE(View(1).fishEye()->IsFECScan());
  ASSERT_EQ(m_bridge.FishEye()->FEC_StartCruise(PresetList({{0.2f, 0.2f, 0.5f, 1}}).c_str()), 0);
  EXPECT_EQ(m_bridge.FishEye()->FEC_SetPreset("<FishEyePreset"), -1);
  EXPECT_FALSE(View(4).fishEye()->IsFECCruiseRunning()) << "also before a preset that does not parse";
  EXPECT_FALSE(View(1).fishEye()->IsFECCruise());
}

// One timer of either kind runs at a time on the master view. Starting the other kind, or a cruise
// for another window, ends the one before and clears the mark on its window; a second scan on the
// same window is refused.
TEST_F(LensBridgeFishEyePlayTest, ScanAndCruiseExcludeEachOther) {
  SteerIn(9, 1);
  const std::string list = PresetList({{0.2f, 0.2f, 0.5f, 1}});
  ASSERT_EQ(m_bridge.FishEye()->FEC_StartScan(3), 0);
  EXPECT_EQ(m_bridge.FishEye()->FEC_StartScan(3), -1) << "a second start on the same window";
  EXPECT_TRUE(View(4).fishEye()->IsFECScanRunning()) << "the master view runs it";
  ASSERT_EQ(m_bridge.FishEye()->FEC_StartCruise(list.c_str()), 0);
  EXPECT_FALSE(View(4).fishEye()->IsFECScanRunning());
  EXPECT_FALSE(View(1).fishEye()->IsFECScan());
  EXPECT_TRUE(View(1).fishEye()->IsFECCruise());
  m_bridge.WindowSelected(2);
  ASSERT_EQ(m_bridge.FishEye()->FEC_StartCruise(list.c_str()), 0) << "another window's cruise replaces it";
  EXPECT_FALSE(View(1).fishEye()->IsFECCruise());
  EXPECT_TRUE(View(2).fishEye()->IsFECCruise());
  ASSERT_EQ(m_bridge.FishEye()->FEC_StartScan(1), 0);
  EXPECT_FALSE(View(4).fishEye()->IsFECCruiseRunning());
  EXPECT_EQ(m_bridge.FishEye()->FEC_StopScan(), 0);
  EXPECT_FALSE(View(2).fishEye()->IsFECScan());
  // The scan had already ended this cruise, so the call also succeeds when there is nothing left
  // to stop.
  EXPECT_EQ(m_bridge.FishEye()->FEC_StopCruise(), 0);
}

// No scan or cruise is started here, so a 0 means that the mode allows the stop, not that
// something stopped. Mode 11 refuses the scan's stop alone, mode 1 refuses both and mode 2
// neither.
TEST_F(LensBridgeFishEyePlayTest, StopScanAndStopCruiseRefuseInTheSingleViewModes) {
  const struct {
    int mode;
    int scan;
    int cruise;
  } cases[] = {{11, -1, 0}, {1, -1, -1}, {2, 0, 0}};
  for (const auto& c : cases) {
    SteerIn(c.mode, 0);
    EXPECT_EQ(m_bridge.FishEye()->FEC_StopScan(), c.scan) << "mode " << c.mode;
    EXPECT_EQ(m_bridge.FishEye()->FEC_StopCruise(), c.cruise) << "mode " << c.mode;
    m_bridge.Stop(0);
  }
}

// A circle region that is refused leaves none: the next play's views get no region.
TEST_F(LensBridgeFishEyePlayTest, ARefusedCircleRegionLeavesNone) {
  // The first text does not parse; the second does but has no edges. A good region is set before
  // each, so keeping the old one after a refusal would show as flag 1 on mode 1's single view.
  for (const char* refused : {"<FishParams", "<?xml version=\"1.0\"?><FishParams><CoreParams/></FishParams>"}) {
    ASSERT_EQ(m_bridge.FishEye()->SetFishParams(kRegion), 0);
    EXPECT_EQ(m_bridge.FishEye()->SetFishParams(refused), -1);
    ASSERT_EQ(PlayMode(1), 0);
    EXPECT_EQ(ParamOf(0).uValidFlags & 1u, 0u) << refused;
    m_bridge.Stop(0);
  }
}

TEST_F(LensBridgeFishEyePlayTest, ACruiseWaitsThePresetsTimes) {
  SteerIn(9, 1);
  // The first preset is due after one second. Measured from the start, the checks fall at 0.99,
  // 1.01, 4.91, 5.02, 6.92 and 7.03 s: preset 0 at 1 s, presets 1 and 2 together at 1 + 4 = 5 s,
  // and preset 0 again at 5 + 2 = 7 s.
  const std::string list = PresetList({{0.2f, 0.3f, 0.5f, 4}, {0.4f, 0.5f, 0.6f, 0}, {0.6f, 0.7f, 0.7f, 2}});
  ASSERT_EQ(m_bridge.FishEye()->FEC_StartCruise(list.c_str()), 0);
  appkit::RunLoop& loop = appkit::RunLoop::main();
  loop.runFor(0.99);
  EXPECT_FLOAT_EQ(ParamOf(1).fZoom, 0.0f) << "nothing before the first second";
  loop.runFor(0.02);
  EXPECT_FLOAT_EQ(ParamOf(1).stPTZParam.fPTZPositionX, 0.2f);
  EXPECT_FLOAT_EQ(ParamOf(1).fZoom, 0.5f);
  EXPECT_EQ(m_bridge.FishEye()->GetFishBoxPosById(2), (_FishBoxPos{0.2f, 0.3f}));
  loop.runFor(3.9);
  EXPECT_FLOAT_EQ(ParamOf(1).fZoom, 0.5f);
  loop.runFor(0.11);
  EXPECT_FLOAT_EQ(ParamOf(1).fZoom, 0.7f) << "preset 1 waits 0 s, so preset 2 follows at once";
  loop.runFor(1.9);
  EXPECT_FLOAT_EQ(ParamOf(1).fZoom, 0.7f);
  loop.runFor(0.11);
  EXPECT_FLOAT_EQ(ParamOf(1).fZoom, 0.5f) << "then preset 0 again";
  EXPECT_EQ(m_bridge.FishEye()->FEC_StopCruise(), 0);
}

// One bad stop refuses the whole list: a zoom of 1, an x of 0 or a negative time. These leave the
// error code alone, as do an empty list and one of 257 stops; text that does not parse sets its
// own code. Taking one stop away gives the longest list that is accepted.
TEST_F(LensBridgeFishEyePlayTest, CruiseListsAreReadWholeOrNotAtAll) {
  SteerIn(9, 1);
  std::vector<CruiseStop> many(257, {0.5f, 0.5f, 0.5f, 1});
  const struct {
    std::string text;
    unsigned code;
  } cases[] = {
      {PresetList(many), kEarlierCode},
      {PresetList({{0.5f, 0.5f, 1.0f, 1}}), kEarlierCode},
      {PresetList({{0.0f, 0.5f, 0.5f, 1}}), kEarlierCode},
      {PresetList({{0.5f, 0.5f, 0.5f, -1}}), kEarlierCode},
      {PresetList({}), kEarlierCode},
      {"<FishEyePresetList", PLUGIN_ERROR_XML_PARSE},
  };
  for (const auto& c : cases) {
    SetPluginLastError(kEarlierCode);
    EXPECT_EQ(m_bridge.FishEye()->FEC_StartCruise(c.text.c_str()), -1) << c.text.substr(0, 200);
    EXPECT_EQ(GetPluginLastError(), c.code);
    EXPECT_FALSE(View(4).fishEye()->IsFECCruiseRunning());
  }
  many.pop_back();
  EXPECT_EQ(m_bridge.FishEye()->FEC_StartCruise(PresetList(many).c_str()), 0) << "256 presets";
}

// One firing moves the window by twenty steps of 0.009, about 0.18 in x. The second firing has to
// end at the same place and not at 0.36, because each sweep begins at the position the scan
// started from.
TEST_F(LensBridgeFishEyePlayTest, EachScanFiringSweepsTwentyStepsFromTheStart) {
  SteerIn(9, 1);
  const float start = ParamOf(1).stPTZParam.fPTZPositionX;
  const float step = m_bridge.FishEye()->FishEyeValueToSetp(0, 7);
  ASSERT_EQ(m_bridge.FishEye()->FEC_StartScan(7), 0);
  appkit::RunLoop::main().runFor(1.01);
  // The steps are added one at a time in float, which rounds in a way a single multiplication by
  // 20 would not; the tolerance takes up what is left.
  float expected = start;
  for (int round = 0; round < 20; ++round) {
    expected += step;
  }
  EXPECT_NEAR(ParamOf(1).stPTZParam.fPTZPositionX, expected, 1e-5);
  EXPECT_NEAR(m_bridge.FishEye()->GetFishBoxPosById(2).x, expected, 1e-5);
  appkit::RunLoop::main().runFor(1.0);
  EXPECT_NEAR(ParamOf(1).stPTZParam.fPTZPositionX, expected, 1e-5) << "the next firing starts over";
}

// Three more seconds would give the one-second scan timer three chances to fire on views that have
// been shut down. The fixture shuts the bridge down once more afterwards, so a second shutdown has
// to be harmless.
TEST_F(LensBridgeFishEyePlayTest, NoFisheyeTimerFiresAfterShutdown) {
  SteerIn(9, 1);
  ASSERT_EQ(m_bridge.FishEye()->FEC_StartScan(7), 0);
  m_bridge.Shutdown();
  EXPECT_FALSE(View(4).fishEye()->IsFECScanRunning());
  EXPECT_FALSE(View(4).fishEye()->IsFECCruiseRunning());
  appkit::RunLoop::main().runFor(3);
}

// An ending in the name wins over the setting: a.jpg is JPEG under format 1, and x.bmp.txt is
// written as BMP under format 0 although .bmp is not its last ending. A name without one gets the
// setting's ending, and an empty name is built from the fixed clock. The first two bytes, "BM" or
// not, show what was really written.
TEST_F(LensBridgeFishEyePlayTest, CapturesTakeTheMainPlaysPictureByName) {
  SteerIn(9, 1);
  const struct {
    const char* name;
    int format;
    const char* file;
    bool bmp;
  } cases[] = {
      {"", 1, "_-1_20240305_070809.bmp", true},
      {"a.jpg", 1, "a.jpg", false},
      {"b", 0, "b.jpg", false},
      {"c", 1, "c.bmp", true},
      {"x.bmp.txt", 0, "x.bmp.txt", true},
  };
  for (const auto& c : cases) {
    UseCaptureFormat(c.format);
    ASSERT_EQ(m_bridge.CapturePicture(1, c.name), 0) << c.name;
    std::ifstream in(PictureFolder() + "/" + c.file, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_GE(bytes.size(), 2u) << c.file;
    EXPECT_EQ(bytes[0] == 'B' && bytes[1] == 'M', c.bmp) << c.file;
  }
  // The file a.jpg is left from the table above, so this call meets an existing name.
  EXPECT_EQ(m_bridge.CapturePicture(1, "a.jpg"), -1) << "nothing is overwritten";
  SetPluginLastError(kEarlierCode);
  EXPECT_EQ(m_bridge.CapturePicture(1, "../a"), -1);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT);
  // The folder, a slash, this name and ".jpg" come to 1024 + 1 + 4 = 1029 bytes however long the
  // scratch folder's path is, as long as that is under 1024.
  const std::string longName(1024 - PictureFolder().size(), 'n');
  EXPECT_EQ(m_bridge.CapturePicture(1, (longName + ".jpg").c_str()), -1);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT) << "a path over 1023 bytes";
}

// Window 1 is a PTZ window in a smaller cell, but the size has to be the 320 x 240 of the stream's
// address: the picture comes from the main play.
TEST_F(LensBridgeFishEyePlayTest, ACapturedJpegHasTheMainPlaysSize) {
  SteerIn(4, 1);
  ASSERT_EQ(m_bridge.CapturePicture(1, "main.jpg"), 0);
  std::ifstream in(PictureFolder() + "/main.jpg", std::ios::binary);
  std::vector<unsigned char> jpeg{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_FALSE(jpeg.empty());
  JpegReader reader(jpeg);
  ASSERT_TRUE(reader.headerRead());
  EXPECT_EQ(reader.info().image_width, 320u);
  EXPECT_EQ(reader.info().image_height, 240u);
}

// A point 0.04 beside window 2's position still counts as a hit and gives that window's sub play.
// Selecting window 3 afterwards has to clear window 2, as the engine marks one sub play at a time.
TEST_F(LensBridgeFishEyePlayTest, TheEngineHitsTheSubPlayNearAPoint) {
  ASSERT_EQ(PlayMode(9), 0);
  const _MX_PTZPARAM position = ParamOf(2).stPTZParam;
  EXPECT_EQ(View(4).fishEye()->FEC_IsInFishDraw(position.fPTZPositionX + 0.04f, position.fPTZPositionY),
            View(2).GetPlayID());
  EXPECT_EQ(View(4).fishEye()->FEC_IsInFishDraw(0.99f, 0.01f), -1) << "a miss";
  ASSERT_EQ(View(2).fishEye()->FEC_SetFishDraw(), 0);
  EXPECT_EQ(PlayInfo(View(2).GetPlayID()).fisheyeSelected, 1);
  ASSERT_EQ(View(3).fishEye()->FEC_SetFishDraw(), 0);
  EXPECT_EQ(PlayInfo(View(2).GetPlayID()).fisheyeSelected, 0);
  EXPECT_EQ(PlayInfo(View(9).GetPlayID()).fisheyeDrawType, 1) << "mode 9's main play: draw type 1";
}

// Two of the four reports are dropped, the one with window type 0 and the one with ID 0. In the
// record the first pair of numbers becomes pos2X and pos2Y and the second pair posX and posY, so
// 0.3 comes out before 0.1. The double quotes are escaped because the XML travels inside a script
// call.
TEST_F(LensBridgeFishEyePlayTest, PtzReportsReachThePageByWindowType) {
  const _FishPtzInof report{0, 0.1f, 0.2f, 0.3f, 0.4f, 0};
  m_bridge.FishEye()->SendFishPtzInfo(2, 0, report);
  m_bridge.FishEye()->SendFishPtzInfo(2, 1, report);
  m_bridge.FishEye()->SendFishPtzInfo(0, 3, report);
  m_bridge.FishEye()->SendFishPtzInfo(5, 3, report);
  std::vector<std::string> urls;
  for (const std::string& url : m_page.urlsOf(&m_npp)) {
    if (url.starts_with("javascript:GetFishPTZInfo(")) urls.push_back(url);
  }
  ASSERT_EQ(urls.size(), 2u);
  EXPECT_EQ(urls[0],
            "javascript:GetFishPTZInfo('<?xml version=\\\"1.0\\\" encoding=\\\"utf-8\\\"?><FishPtzInfo><infoType>0"
            "</infoType><WndType>1</WndType><id>2</id><posX>0.300000</posX><posY>0.400000</posY><pos2X>0.100000"
            "</pos2X><pos2Y>0.200000</pos2Y><zoomCmd>0</zoomCmd></FishPtzInfo>')");
  EXPECT_NE(urls[1].find("<WndType>3</WndType><id>5</id>"), std::string::npos);
}

// The sub-window events a view posts, and its selections, as "8" or "select".
class FishEventLog {
 public:
  // The empty name lets every notification of this one view through, and the handler keeps the two
  // kinds it needs. The handler holds a pointer to this object, which is why the destructor takes
  // it off the centre and copying is ruled out.
  explicit FishEventLog(const PlayView& view) {
    appkit::NotificationCenter::defaultCenter().addObserver(this, "", &view, [this](const appkit::Notification& n) {
      if (n.name() == PluginDelegate::kSelectView) {
        m_entries.push_back("select");
      } else if (n.name() == PluginDelegate::kSubWndEvent) {
        m_entries.push_back(std::to_string(n.userInfo()->number(PluginDelegate::kEventType)->unsignedIntValue()));
      }
    });
  }
  ~FishEventLog() { appkit::NotificationCenter::defaultCenter().removeObserver(this); }
  FishEventLog(const FishEventLog&) = delete;
  FishEventLog& operator=(const FishEventLog&) = delete;
  // Taking the entries empties the log, so a press and the release after it can be compared
  // separately.
  std::vector<std::string> Take() {
    std::vector<std::string> entries;
    entries.swap(m_entries);
    return entries;
  }

 private:
  std::vector<std::string> m_entries;
};

// A layer point (origin top left) as the cell point of a mouse event (origin bottom left).
appkit::Point CellPoint(PlayView& view, float x, float y) {
  // The layer's offset in its cell is added, and y is turned over. With a layer at 0, 0 and 200
  // high, the layer point 100, 30 becomes the cell point 100, 170.
  return {x + static_cast<float>(view.playLayerX()),
          static_cast<float>(view.playLayerY() + view.playLayerHeight()) - y};
}
void Press(PlayView& view, float x, float y) { view.mouseDown(0, 1, CellPoint(view, x, y)); }
void Drag(PlayView& view, float x, float y) { view.mouseDragged(CellPoint(view, x, y)); }
void Release(PlayView& view, float x, float y) { view.mouseUp(0, 1, CellPoint(view, x, y)); }

// The press selects its view (the delegate hears "select" first); `selectedAtRelease` false moves
// the selection away before the release.
TEST_F(LensBridgeFishEyePlayTest, FisheyeGesturesPostTheirEventsByRole) {
  // Mode 6 has its overview on view 1 and PTZ windows on views 0, 2 and 3. View 3 is selected
  // before each case, so the press really changes the selection, and the log is created after that
  // to leave the preparation out.
  ASSERT_EQ(PlayMode(6), 0);
  const struct {
    unsigned view;
    bool selectedAtRelease;
    std::vector<std::string> press;
    std::vector<std::string> release;
  } cases[] = {
      // The overview, pressed outside every box.
      {1, true, {"select", "8"}, {"8", "14", "9", "8", "14"}},
      {1, false, {"select", "8"}, {"8", "14", "9", "8", "14", "0"}},
      // A PTZ window with its label enabled.
      {0, true, {"select", "8"}, {"14"}},
      {0, false, {"select", "8"}, {"0", "8", "14", "10", "8"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("view " + std::to_string(c.view) + (c.selectedAtRelease ? " selected" : ""));
    PlayView& view = View(c.view);
    m_bridge.WindowSelected(3);
    FishEventLog log(view);
    Press(view, 2, 2);
    EXPECT_TRUE(view.selected());
    EXPECT_EQ(log.Take(), c.press);
    if (!c.selectedAtRelease) {
      m_bridge.WindowSelected(3);
    }
    Release(view, 2, 2);
    EXPECT_EQ(log.Take(), c.release);
  }
  // View 8 has no play in mode 6. Its release may ask for the selection but must not start or end
  // a play.
  const std::vector<int> plays = OpenPlays();
  FishEventLog log(View(8));
  View(8).mouseUp(0, 1, CellPoint(View(8), 1, 1));
  EXPECT_EQ(log.Take(), std::vector<std::string>{"select"}) << "a view without a play only asks to be selected";
  EXPECT_EQ(OpenPlays(), plays);
}

// Page layout: the main view, which works the boxes, and a selected PTZ window ask for boxes and
// labels at a press; the PTZ window also has the current box's origin remembered.
TEST_F(LensBridgeFishEyePlayTest, PageLayoutPressesPostTheirEventsByRole) {
  // View 0 becomes the main view, views 1 and 2 PTZ windows with the IDs 1 and 2, and view 3 keeps
  // no role. View 2's label is switched off, which is why its list lacks the "12" that view 1
  // posts. FEC_MouseDown is called directly, so no "select" appears.
  m_bridge.FishEye()->SetCorrectionType(0);
  m_bridge.FishEye()->SetFishWndPty(0, 3, 0);
  m_bridge.FishEye()->SetFishWndPty(1, 0, 1);
  m_bridge.FishEye()->SetFishWndPty(2, 0, 2);
  const std::string list =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?><FishBoxList><PointPos><id>1</id><xPoint>0.5</xPoint>"
      "<yPoint>0.5</yPoint></PointPos></FishBoxList>";
  ASSERT_EQ(m_bridge.FishEye()->SetFishBoxListInfo(list.c_str()), 0);
  View(2).fishEye()->ShowFishEyeWndID(false);
  for (unsigned view : {0u, 1u, 2u, 3u}) {
    ASSERT_EQ(View(view).playWithURL(kStream, "user:secret", 0, "", "", -1), 0);
  }
  const struct {
    unsigned view;
    bool selected;
    std::vector<std::string> events;
  } cases[] = {
      {0, true, {"9", "8", "14"}},
      {0, false, {"12", "13", "8"}},
      {1, true, {"12", "13", "8", "15"}},
      {2, true, {"13", "8", "15"}},
      {1, false, {}},
      {3, true, {}},
  };
  for (const auto& c : cases) {
    m_bridge.WindowSelected(c.selected ? c.view : 5);
    FishEventLog log(View(c.view));
    View(c.view).fishEye()->FEC_MouseDown();
    EXPECT_EQ(log.Take(), c.events) << "view " << c.view << (c.selected ? " selected" : "");
  }
}

TEST_F(LensBridgeFishEyePlayTest, APtzDragSteersFromThePressState) {
  SteerIn(7, 0);
  PlayView& view = View(0);
  const _MX_PTZPARAM start = ParamOf(0).stPTZParam;
  const float width = static_cast<float>(view.playLayerWidth());
  // The second drag repeats the first point. Counted from the press, both give 40 / width; adding
  // the distance to the position reached so far would give 80 / width.
  Press(view, 100, 100);
  Drag(view, 140, 100);
  Drag(view, 140, 100);
  EXPECT_FLOAT_EQ(ParamOf(0).stPTZParam.fPTZPositionX, start.fPTZPositionX + 40 / width)
      << "each drag from the press, not from the drag before";
  EXPECT_FLOAT_EQ(ParamOf(0).stPTZParam.fPTZPositionY, start.fPTZPositionY);
  Release(view, 140, 100);

  // The press comes while the window is still selected, so a drag is under way when the selection
  // moves on. The window has to look at the selection again at each drag.
  Press(view, 100, 100);
  m_bridge.WindowSelected(1);
  Drag(view, 200, 100);
  EXPECT_FLOAT_EQ(ParamOf(0).stPTZParam.fPTZPositionX, start.fPTZPositionX + 40 / width)
      << "a window that is not selected does not move";
}

// The box position is read before the press and compared after the drag. The check that it differs
// comes first, since a drag without effect would make the final comparison pass as well.
TEST_F(LensBridgeFishEyePlayTest, APtzDragMovesTheCurrentBoxWithIt) {
  SteerIn(7, 0);
  PlayView& view = View(0);
  const _FishBoxPos before = m_bridge.FishEye()->GetCurrentPTZToWndPos();
  Press(view, 100, 100);
  Drag(view, 140, 120);
  const _MX_PTZPARAM moved = ParamOf(0).stPTZParam;
  ASSERT_NE((_FishBoxPos{moved.fPTZPositionX, moved.fPTZPositionY}), before);
  EXPECT_EQ(m_bridge.FishEye()->GetCurrentPTZToWndPos(), (_FishBoxPos{moved.fPTZPositionX, moved.fPTZPositionY}))
      << "the master view's current box follows the dragged window";
}

// The full width stands for two pi. The press is in the middle and the second drag ends at the
// right edge, half a width away, so the angle grows by pi from the 0.25 set before. If each drag
// added to the last, a quarter and then a half width would give 1.5 pi. The move of 20 in y has no
// effect.
TEST_F(LensBridgeFishEyePlayTest, ADragAcrossHalfTheWideScanWindowTurnsItByPi) {
  SteerIn(3, 0);
  ASSERT_EQ(m_bridge.FishEye()->FEC_PTZ(2, 1), 0);
  const float start = ParamOf(0).fWideScanAngle;
  PlayView& view = View(0);
  const float width = static_cast<float>(view.playLayerWidth());
  Press(view, width / 2, 100);
  Drag(view, width * 3 / 4, 100);
  Drag(view, width, 100);
  EXPECT_NEAR(ParamOf(0).fWideScanAngle, start + 3.1416f, 1e-3) << "from the angle at the press";
  Drag(view, 0, 120);
  EXPECT_NEAR(ParamOf(0).fWideScanAngle, start - 3.1416f, 1e-3) << "the other way round";
}

// Both drags go to the same point: the one right after the second click leaves the position alone,
// and the next one moves it.
TEST_F(LensBridgeFishEyePlayTest, TheFirstDragAfterADoubleClickIsDropped) {
  SteerIn(7, 0);
  PlayView& view = View(0);
  const _MX_PTZPARAM start = ParamOf(0).stPTZParam;
  Press(view, 100, 100);
  view.mouseDown(0, 2, CellPoint(view, 100, 100));
  Drag(view, 140, 100);
  EXPECT_FLOAT_EQ(ParamOf(0).stPTZParam.fPTZPositionX, start.fPTZPositionX);
  Drag(view, 140, 100);
  EXPECT_GT(ParamOf(0).stPTZParam.fPTZPositionX, start.fPTZPositionX);
}

// The 0x300 overview of mode 9 drags through the engine; the 0x400 overviews of modes 13 and 14 by
// the drag itself.
TEST_F(LensBridgeFishEyePlayTest, DraggingABoxOnTheOverviewMovesItsWindow) {
  // The press lands exactly on the box of view 0, found by scaling its position to the overview's
  // size. A drag of 20 and 10 points then has to move that window by 20 / width and 10 / height,
  // through either way of dragging. Window 2 is compared with its own box to show that it did not
  // come along.
  const struct {
    int mode;
    unsigned overview;
  } cases[] = {{9, 4}, {13, 1}, {14, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode));
    SteerIn(c.mode, c.overview);
    PlayView& overview = View(c.overview);
    const _MX_PTZPARAM start = ParamOf(0).stPTZParam;
    const float width = static_cast<float>(overview.playLayerWidth());
    const float height = static_cast<float>(overview.playLayerHeight());
    Press(overview, start.fPTZPositionX * width, start.fPTZPositionY * height);
    Drag(overview, start.fPTZPositionX * width + 20, start.fPTZPositionY * height + 10);
    EXPECT_NEAR(ParamOf(0).stPTZParam.fPTZPositionX, start.fPTZPositionX + 20 / width, 1e-3);
    EXPECT_NEAR(ParamOf(0).stPTZParam.fPTZPositionY, start.fPTZPositionY + 10 / height, 1e-3);
    EXPECT_FLOAT_EQ(ParamOf(2).stPTZParam.fPTZPositionX,
                    m_bridge.FishEye()->GetFishBoxPosById(View(2).fishEye()->GetFishEyeWndID()).x)
        << "another window stays";
    m_bridge.Stop(0);
  }
}

// A drag divides by the layer's size. The reported height is kept at 1 for a layer of height 0, so
// the division gives a finite number and no NaN reaches the engine.
TEST_F(LensBridgeFishEyePlayTest, AZeroHeightLayerSendsNoNaN) {
  SteerIn(7, 0);
  PlayView& view = View(0);
  view.Move(0, 0, 200, 0, true);
  ASSERT_EQ(view.fishEye()->GetFECWndWH().y, 1);
  Press(view, 10, 0);
  Drag(view, 20, 0);
  EXPECT_TRUE(std::isfinite(ParamOf(0).stPTZParam.fPTZPositionY));
  EXPECT_TRUE(std::isfinite(ParamOf(0).stPTZParam.fPTZPositionX));
}

// The box list puts box 2 in the middle, where the press takes hold of it. One drag makes one
// report, from window type 3, the main view, with the box's ID. The pos2 pair still holds 0.5 and
// 0.5, the place at the press, although the drag went 10 points to the right.
TEST_F(LensBridgeFishEyePlayTest, APageLayoutBoxDragReportsThePosition) {
  m_bridge.FishEye()->SetCorrectionType(0);
  m_bridge.FishEye()->SetFishWndPty(0, 3, 0);
  const std::string list =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?><FishBoxList><PointPos><id>2</id><xPoint>0.5</xPoint>"
      "<yPoint>0.5</yPoint></PointPos></FishBoxList>";
  ASSERT_EQ(m_bridge.FishEye()->SetFishBoxListInfo(list.c_str()), 0);
  ASSERT_EQ(View(0).playWithURL(kStream, "user:secret", 0, "", "", -1), 0);
  m_bridge.WindowSelected(0);
  PlayView& view = View(0);
  const float width = static_cast<float>(view.playLayerWidth());
  const float height = static_cast<float>(view.playLayerHeight());
  // The boxes have to be enabled and shown before the press, as the drag works on a box that the
  // press finds on the view.
  view.fishEye()->ShowFishEyeBoxList(true);
  m_bridge.FishEye()->ShowAllFishBox();
  Press(view, width / 2, height / 2);
  Drag(view, width / 2 + 10, height / 2);
  std::vector<std::string> reports;
  for (const std::string& url : m_page.urlsOf(&m_npp)) {
    if (url.starts_with("javascript:GetFishPTZInfo(")) reports.push_back(url);
  }
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("<WndType>3</WndType><id>2</id>"), std::string::npos) << reports[0];
  EXPECT_NE(reports[0].find("<pos2X>0.500000</pos2X><pos2Y>0.500000</pos2Y>"), std::string::npos) << reports[0];
}

}  // namespace
