#include "EditionConfig.h"

#include "ScriptMethodTable.h"

#include <fnmatch.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "EditionForms.h"
#include "FishEyeController.h"
#include "LensBridge.h"
#include "LocalConfig.h"
#include "PageCallRecorder.h"
#include "PlayView.h"
#include "PlayViewFishEye.h"
#include "PluginId.h"
#include "SettingsScope.h"
#include "PluginError.h"
#include "SavePanel.h"
#include "ShowViews.h"
#include "base/DatedPathSources.h"
#include "base/ScratchFolder.h"
#include "editions/EditionMethodTable.h"
#include "ScriptRowCall.h"

namespace {

using namespace script_browser;

// The addresses are also pasted into the expected patterns. There the `?` is a wildcard for one
// character, so it matches itself.
constexpr const char* kStream = "sim://pattern?w=160&h=120";
constexpr const char* kDevice = "sim://device";
// A download that stays at its start: its first part waits an hour.
constexpr const char* kHeldDownload = "sim://clip?size=1000&pause=3600000";

// Gives false both for a row whose operation is null and for a name with no row at all. The long
// test therefore handles the two alike, as calls that must be refused.
bool HasOperation(const char* name) {
  for (const ScriptMethod& row : ScriptMethodTable()) {
    if (std::strcmp(row.name, name) == 0) {
      return row.operation != nullptr;
    }
  }
  return false;
}

// The call log entries made since the last clear.
std::vector<std::string> EngineCalls() {
  // The entries are copied into strings, so a list taken here can still be compared or printed
  // after the log is cleared for the next call.
  std::vector<std::string> calls;
  for (int i = 0; i < MXSim_GetCallCount(); ++i) {
    char entry[1024];
    MXSim_GetCall(i, entry, sizeof entry);
    calls.push_back(entry);
  }
  return calls;
}

// Every path under the folder.
std::set<std::string> FilesUnder(const std::string& folder) {
  // Folders are listed as well as files, so even a newly created empty folder shows up in a
  // comparison. Only paths are kept: a file rewritten in place would go unnoticed.
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    files.insert(entry.path().string());
  }
  return files;
}

// An instance with its 64 views and its scriptable object as the browser
// holds it, against the stand-in engine, with every folder of the settings in
// a scratch folder, a fixed date and plenty of free space.
class ScriptMethodTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_engine.started());
    ASSERT_TRUE(m_settings.applied());
    ASSERT_TRUE(m_bridge.Setup());
    m_object = m_bridge.GetScriptableObject();
    ASSERT_NE(m_object, nullptr);
    ShowViews(m_bridge);
    m_upload = m_scratch.path() + "/upload.bin";
    // The stream is a temporary that closes at the end of this statement, so the three bytes are
    // on disk before a row uploads the file.
    std::ofstream(m_upload, std::ios::binary) << "abc";
    // Every dialog chooses the same file of the scratch folder.
    appkit::SavePanel::setAnswerer(
        [this](const appkit::PanelRequest&) { return std::optional<std::string>(ChosenFile()); });
    // Setting up the bridge and its views may log engine calls of its own. Clearing comes last so
    // that a test starts from an empty log.
    MXSim_ClearCalls();
    VOID_TO_NPVARIANT(m_result);
  }
  void TearDown() override {
    // The answerer captures `this`, so it has to be removed before the fixture is destroyed.
    // Otherwise a later dialog would call into a dead object.
    appkit::SavePanel::setAnswerer(nullptr);
    ReleaseVariantValue(&m_result);
    m_bridge.Shutdown();
    // The fixture holds a reference of its own, as a page would, and gives it up after the
    // shutdown. The object therefore still exists while the bridge lets go of it.
    ReleaseObject(m_object);
  }

  std::string ChosenFile() const { return m_scratch.path() + "/chosen.txt"; }
  // A protocol type other than the default, so that a play that passes a fixed one shows.
  std::string Settings() const {
    // Runs while `m_settings` is being initialized, so it may use `m_scratch` but no member
    // declared after `m_settings`.
    std::string xml = "<LocalConfigInfo><ProtocolType>2</ProtocolType>";
    // Each folder setting gets a subfolder named after its own tag, for example `RecordPath`
    // becomes the scratch path plus `/RecordPath`. A file stored under the wrong setting therefore
    // lands in a visibly different place.
    for (const char* folder : {"RecordPath", "CapturePath", "PlaybackFilePath", "PlaybackPicPath", "DownloadPath"}) {
      xml += std::string("<") + folder + ">" + m_scratch.path() + "/" + folder + "</" + folder + ">";
    }
    return xml + "</LocalConfigInfo>";
  }
  bool Invoke(const char* name, const std::vector<NPVariant>& args) {
    // A string result owns counted memory, so the previous one is given back before the call
    // overwrites it. A result can thus be read until the next Invoke, and not after it.
    ReleaseVariantValue(&m_result);
    return m_object->_class->invoke(m_object, NPN_GetStringIdentifier(name), args.data(),
                                    static_cast<uint32_t>(args.size()), &m_result);
  }

  // The declaration order matters. Members are built from top to bottom, and the settings text
  // needs the scratch folder's path. They are destroyed in reverse, so the bridge goes before the
  // engine session, the settings and the folder it works with.
  DatedPathSources m_sources;
  ScratchFolder m_scratch;
  SettingsScope m_settings{Settings()};
  PageCallRecorder m_page;
  EngineSession m_engine;
  NPP_t m_npp{};
  // The bridge is given the address of `m_npp`, which is declared before it and so outlives it.
  CLensBridge m_bridge{&m_npp};
  NPObject* m_object = nullptr;
  NPVariant m_result{};
  std::string m_upload;
};

}  // namespace

// The calls run in order, as a page would make them: a play on window 3
// before its controls, a job before its queries and its stop. Distinct values
// show a row that reads the wrong index or stores the wrong kind.
TEST_F(ScriptMethodTableTest, EveryRowReachesItsOperationWithThePagesArguments) {
  // A text variant keeps just a pointer and a length. Every text built at run time therefore needs
  // a named string that lives until the last call; a temporary would leave a dangling pointer in
  // the list.
  const std::string upload = m_upload;
  // The bitrate of 2048 is looked up again in the view after the call, which shows that the text
  // was parsed and stored and not merely accepted.
  const std::string trsParam =
      "<CompressionInfo><TransBitrate>2048</TransBitrate><TransFrameRate>25</TransFrameRate>"
      "<TransResolution>3</TransResolution></CompressionInfo>";
  const std::string settings = Settings();
  const std::string information =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?><Information><WebVersion><Type>ipc</Type></WebVersion>"
      "</Information>";
  const std::string regions =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?><DetectionRegionInfo><RegionType>roi</RegionType>"
      "</DetectionRegionInfo>";
  const std::string textOverlays =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?><OSD><channelNameOverlay><ChannelName>Gate</ChannelName>"
      "</channelNameOverlay></OSD>";
  const std::string customWindows =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?><CustomWindowList><CustomWindow><id>1</id></CustomWindow>"
      "</CustomWindowList>";
  const std::string snapPoints =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
      "<SnapPointList><mode>0</mode><maxPointNum>1</maxPointNum><SnapPoint><id>6</id><type>1</type><position>"
      "<positionX>0.5</positionX><positionY>0.5</positionY></position></SnapPoint></SnapPointList>";
  const std::string snapLines =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
      "<SnapLineList><SnapLine><id>8</id><StartPos><x>0.1</x><y>0.1</y></StartPos><EndPos><x>0.2</x><y>0.2</y>"
      "</EndPos></SnapLine></SnapLineList>";
  const std::string snapPolygons =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
      "<SnapPolygonList><SnapPolygon><id>9</id><polygonType>1</polygonType></SnapPolygon></SnapPolygonList>";
  // Accepts a null text and answers false for it, so a getter that gives nothing fails its
  // positive check and does not crash the test.
  const auto Contains = [](const char* text, const char* part) {
    return text != nullptr && std::string(text).find(part) != std::string::npos;
  };
  // Start of the path expected for a download: the folder from the settings, then the name of the
  // fixed date. The rows append the file name, as in `/clip.mp4`.
  const std::string downloaded = m_scratch.path() + "/DownloadPath/" + DatedPathSources::kDateName;
  const NPVariant device = Text(kDevice);
  const NPVariant api = Text("sim://device/api");
  const NPVariant login = Text("admin:secret");
  const NPVariant uploadPath = Text(upload.c_str());
  const NPVariant heldDownload = Text(kHeldDownload);
  // Page calls name a window, while engine calls name the engine's own number for the play. That
  // is why window 3 appears as 0 in patterns such as `MX_Pause(0)`. Looking at view 3 afterwards
  // tells whether the right window was changed.
  auto view = [this](int index) { return m_bridge.GetPlayView(index); };
  // Parts of the engine's calls: the held download's address, the played stream and its start,
  // the download's folder, the voice talk's device, codec and text.
  const std::string held = std::string("\"") + kHeldDownload + "\"";
  // The 2 is the protocol type from Settings(). A run of asterisks matches any text, so the
  // login's position is not compared. The rows append what follows the start time, since the
  // forward and reverse plays end differently.
  const std::string played = R"("sim://pattern?w=160&h=120", ***, 2, *, "20160307T100000Z", )";
  const std::string download = "MX_StartDownloadEx(" + held + R"(, ***, ")" + downloaded;
  // Left open at the end because the three kinds of voice talk share these arguments and differ in
  // the numbers that follow. The rows add those numbers and the closing parenthesis.
  const std::string talk = R"(MX_StartVoiceTalk("sim://device", ***, "g711", "x", )";
  // clang-format off
  std::vector<RowCall> calls = {
      {"LBR_ArrangeWindow", {Int(2)}, "", NPVariantType_Void, std::nullopt, [&] { return m_bridge.GetWindowNumType() == 2; }},
      {"LBR_SetPlayBackType", {Int(1)}, "", NPVariantType_Int32, 0},
      {"LBR_Play", {Text(kStream), login, Int(3), Text("20160307T100000Z"), Text("")}, "MX_Play(" + played + R"("", )" + kPlayLogEnd, NPVariantType_Int32, 0},
      {"LBR_Pause", {Int(3)}, "MX_Pause(0)", NPVariantType_Int32, 0},
      {"LBR_Resume", {Number(3.5)}, "MX_Resume(0)", NPVariantType_Int32, 0},
      {"LBR_Pasue", {Int(3)}, "MX_Pause(0)", NPVariantType_Int32, 0},
      {"LBR_Fast", {Int(3)}, "MX_Fast(0)", NPVariantType_Int32, 0},
      {"LBR_Slow", {Int(3)}, "MX_Slow(0)", NPVariantType_Int32, 0},
      {"LBR_FrameForward", {Int(3)}, "MX_FrameForward(0)", NPVariantType_Int32, 0},
      {"LBR_GetOSDTime", {Int(3)}, "MX_GetOSDTime(0, *)", NPVariantType_Int32},
      {"LBR_ChangeRange", {Int(3), Text("20160307T110000Z"), Text("20160307T120000Z")}, R"(MX_ChangeRange(0, "20160307T110000Z", "20160307T120000Z"))", NPVariantType_Int32, 0},
      {"LBR_OpenSound", {Int(3)}, "MX_OpenSound(0)", NPVariantType_Int32, 0},
      {"LBR_SetVolume", {Int(3), Int(37)}, "MX_SetVolume(0, 24247)", NPVariantType_Int32, 0},
      {"LBR_GetVolume", {Int(3)}, "MX_GetVolume(0)", NPVariantType_Int32, 37},
      {"LBR_EnableIVS", {Int(3), Int(64), Boolean(true)}, "MX_EnableIVS(0, 64, 1)", NPVariantType_Int32, 0},
      {"LBR_SetSnapDrawMode", {Int(3), Int(2)}, "", NPVariantType_Int32, 0, [&] { return view(3)->snapDrawMode() == 2; }},
      {"LBR_EnablePDC", {Int(3), Int(1)}, "MX_RegAdditionFun(0, 2049, *)", NPVariantType_Int32, 0},
#if LB_FEATURE_SEARCH_LINES
      {"LBR_SetPlaybackDrawType", {Int(3), Int(4)}, "", NPVariantType_Int32, 0, [&] { return view(3)->playbackDrawType() == 4; }},
      {"LBR_GetDrawLineInfo", {Int(3)}, "", NPVariantType_String},
      {"LBR_ClearDrawLineInfo", {Int(3)}, "", NPVariantType_Int32, 0, [&] { return view(3)->playbackDrawType() == 0; }},
#endif
#if LB_FEATURE_SNAP_POINTS
      {"LBR_SetSnapPointInfo", {Int(3), Text(snapPoints.c_str())}, "", NPVariantType_Int32, 0},
      {"LBR_GetSnapPointInfo", {Int(3)}, "", NPVariantType_String, std::nullopt, [&] { return Contains(view(3)->GetSnapPointInfo(), "<SnapPoint><id>6</id>"); }},
#endif
      {"LBR_SetSnapLineInfo", {Text(snapLines.c_str())}, "", NPVariantType_Int32, 0},
      {"LBR_GetSnapLineInfo", {}, "", NPVariantType_String, std::nullopt, [&] { return Contains(view(0)->GetSnapLineInfo(), "<id>8</id>"); }},
      {"LBR_SetSnapPolygonInfo", {Text(snapPolygons.c_str())}, "", NPVariantType_Int32, 0},
      {"LBR_GetSnapPolygonInfo", {}, "", NPVariantType_String, std::nullopt, [&] { return Contains(view(0)->getSnapPolygonInfo(), "<id>9</id>"); }},
      {"LBR_ClearTargetPolygon", {Text(snapPolygons.c_str())}, "", NPVariantType_Int32, 0, [&] { return !Contains(view(0)->getSnapPolygonInfo(), "<id>9</id>"); }},
      {"LBR_ClearSnapInfo", {Int(2)}, "", NPVariantType_Int32, 0, [&] { return !Contains(view(0)->GetSnapLineInfo(), "<id>8</id>"); }},
      {"LBR_EnableZoom", {Int(3), Int(0)}, "", NPVariantType_Int32, 0, [&] { return view(3)->zoomEnable(); }},
      {"LBR_DisableZoom", {Int(3)}, "MX_SetDisplayRegion(0, 0, NULL, NULL, 1)", NPVariantType_Void, std::nullopt, [&] { return !view(3)->zoomEnable(); }},
      {"LBR_CloseSound", {Int(5)}, "MX_CloseSound()", NPVariantType_Int32, 0},
      {"LBR_CapturePicture", {Int(3), Text("snap")}, "MX_JPEGCapture(0, \"*/2016-03-07/snap.jpg\")", NPVariantType_Int32, 0},
      {"LBR_SetPackageType", {Int(3)}, "", NPVariantType_Int32, 0},
      {"LBR_StartSave", {Int(3), Text("door")}, "MX_StartSave(0, \"*/2016-03-07/door.mp4\", 3)", NPVariantType_Int32, 0},
      {"LBR_StopSave", {Int(3)}, "MX_StopSave(0)", NPVariantType_Int32, 0},
#if LB_FEATURE_PLAYBACK_TRANSCODING
      {"LBR_SetTrsPlayBackParam", {Int(3), Text(trsParam.c_str())}, "", NPVariantType_Int32, 0, [&] { return view(3)->trsPlayBackParam().dwVideoBitrate == 2048; }},
#endif
      {"LBR_SetPlayModeType", {Int(2)}, "", NPVariantType_Int32, 0, [&] { return m_bridge.GetPlayModeType() == 2; }},
      {"LBR_SetCanFullScreen", {Int(1)}, "", NPVariantType_Int32, 0, [&] { return view(63)->canFullScreen() == 1; }},
      {"LBR_SetZeroChanInfo", {Int(1), Int(0), Int(3)}, "", NPVariantType_Void, std::nullopt, [&] { return view(3)->zeroChanPlaying(); }},
      {"LBR_Stop", {Int(3)}, "MX_Stop(0)", NPVariantType_Int32, 0},
      {"LBR_ReversePlay", {Text(kStream), login, Int(4), Text("20160307T100000Z"), Text("b")}, "MX_ReversePlay(" + played + R"("b"))", NPVariantType_Int32, 0},
      {"StopRealPlayAll", {}, "MX_Stop(0)", NPVariantType_Void},

      {"LBR_StartUpgrade", {device, login, Text(""), Text("/firmware.bin")}, R"(MX_StartUpgrade("sim://device", ***, "", "/firmware.bin", NULL, NULL))", NPVariantType_Int32, 0},
      {"LBR_StopUpgrade", {}, "MX_StopUpgrade(0)", NPVariantType_Int32, 0},
      {"LBR_StartUpgradeEx", {device, Text("a:b"), Text("c"), Text("d"), Text("e"), Text("f")}, R"(MX_StartUpgrade("sim://device", ***, "c", "d", "e", "f"))", NPVariantType_Int32, 0},
      // A state and a progress that differ, so that each row shows which one it answers.
      {"LBR_UpgradeStatus", {}, "MX_UpgradeStatus(0, *, *)", NPVariantType_Int32, MX_SIM_JOB_DONE, nullptr, [] { MXSim_SetJobStatus(MX_SIM_JOB_UPGRADE, 0, MX_SIM_JOB_DONE, 60); }},
      {"LBR_UpgradeProgress", {}, "MX_UpgradeStatus(0, *, *)", NPVariantType_Int32, 60},
      {"LBR_StartVoiceTalk", {device, Text("a:b"), Text("g711"), Text("x"), Int(1)}, talk + kShortVoiceTalkNumbers + ")", NPVariantType_Int32, 0},
      {"LBR_StopVoiceTalk", {}, "MX_StopVoiceTalk(0)", NPVariantType_Int32, 0},
      {"LBR_StartVoiceTalkEx", {device, Text("a:b"), Text("g711"), Text("x"), Int(1), Int(2), Int(3)}, talk + kLongVoiceTalkNumbers + ")", NPVariantType_Int32, 0},
      {"LBR_StopVoiceTalk", {}, "MX_StopVoiceTalk(0)", NPVariantType_Int32, 0},
      {"LBR_StartVoiceTalk_V20", {device, Text("a:b"), Text("g711"), Text("x"), Int(1), Int(2), Int(3), Int(4), Int(5)}, talk + "1, 2, 3, 4, 5)", NPVariantType_Int32, 0},
      {"LBR_StartDownload", {heldDownload, login, Text("clip"), Text("x")}, download + R"(/clip.mp4", 3, "x"))", NPVariantType_Int32, 0},
      {"LBR_GetDownloadProgress", {Int(0)}, "MX_GetDownloadStatus(0, *, *)", NPVariantType_Int32, 0},
      {"LBR_GetDownloadStatus", {Int(0)}, "MX_GetDownloadStatus(0, *, *)", NPVariantType_Int32, 0},
      {"LBR_StopDownload", {Int(0)}, "MX_StopDownload(0)", NPVariantType_Int32, 0},
      {"LBR_StartDownloadEx", {heldDownload, login, Text("clip.avi"), Text("x"), Text("y")}, download + R"(/clip.avi", 3, "x"))", NPVariantType_Int32, 0},
      {"LBR_UploadFile", {device, login, uploadPath, Text("x"), Int(7)}, R"(MX_Upload("sim://device", ***, ")" + upload + R"(", "x", 7))", NPVariantType_Int32, 0},
      {"LBR_StartAsynUpload", {heldDownload, login, Text("x"), uploadPath, Int(7)}, "MX_StartAsynUpload(" + held + R"(, ***, "x", ")" + upload + R"(", NULL, 0))", NPVariantType_Int32, 0},
      {"LBR_GetUploadErrorInfo", {}, "MX_GetUploadErrorInfo(0, *)", NPVariantType_String},
      {"LBR_StopAsynUpload", {}, "MX_StopAsynUpload(0)", NPVariantType_Int32, 0},
      {"LBR_SubmitHttpRequest", {Int(1), api, login, Text("body"), Int(-1)}, R"(MX_SubmitHttpRequest(1, "sim://device/api", ***, "body", -1))", NPVariantType_Int32, 0},
      {"LBR_SendHttpSynRequest", {Int(2), api, login, Text("body"), Int(30)}, R"(MX_SendHttpSynRequest(2, "sim://device/api", ***, "body", 30, *))", NPVariantType_String},
      {"LBR_GetHttpErrorInfo", {}, "MX_GetHTTPErrorInfo(*, *)", NPVariantType_String},

      {"LBR_ExportDeviceLog", {device}, "MX_ExportDeviceLog(\"sim://device\", \"*/chosen.txt\", 0)", NPVariantType_Int32, 0},
      {"LBR_ExportDeviceConfig", {device, Text("cfg"), Text("")}, R"(MX_ExportDeviceConfig("sim://device", "cfg", "*/chosen.txt"))", NPVariantType_Int32, 0},
      {"LBR_ExportReport", {device, Text("r.txt"), Int(3)}, "MX_ExportReport(\"sim://device\", \"*/chosen.txt\", 0)", NPVariantType_Int32, 0},
      {"LBR_ExportFile", {device, Text("a"), Text("b"), Int(5), Int(6)}, R"(MX_ExportFile("sim://device", "a", "*/chosen.txt", "b", 5, 6))", NPVariantType_Int32, 0},
      {"LBR_ImportDeviceConfig", {device, Text("s"), uploadPath}, R"(MX_ImportDeviceConfig("sim://device", "s", ")" + upload + R"("))", NPVariantType_Int32, 0},
      {"LBR_GetIpcImportErrorInfo", {}, "MX_GetIpcImportErrorInfo(*)", NPVariantType_String},
      {"LBR_OpenFileBrowser", {Int(2), Text("/start")}, "", NPVariantType_String},
      {"LBR_OpenDirectory", {Text("/no/such/folder")}, "", NPVariantType_Int32, 0},
      {"LBR_GetInfo", {Int(0)}, "MX_GetNetworkInfo(*)", NPVariantType_String},
      {"LBR_SetSecretKey", {Int(1), Text("key")}, "MX_SetSecretKey(1, ***)", NPVariantType_Int32, 0},
      {"LBR_SetOriginalString", {Text("text"), Boolean(true), Text("x")}, "", NPVariantType_Int32, 0},
      {"LBR_GetEncryptString", {Int(2)}, "MX_Encrypt(2, ***, *, *, NULL, 1)", NPVariantType_String},
      {"LBR_GetDecryptString", {Int(3), Boolean(false), Text("00")}, "MX_Decrypt(3, \"00\", *, *, NULL, 1)", NPVariantType_String},

      {"LBR_GetLocalConfig", {}, "", NPVariantType_String},
      {"LBR_SetLocalConfig", {Text(settings.c_str())}, "", NPVariantType_Bool, true},
      {"LBR_CheckPluginUpdate", {Text("")}, "", NPVariantType_Bool, false},
      {"LBR_SetSpecialInfo", {Text(information.c_str()), Int(0)}, "", NPVariantType_Int32, 0},
      {"LBR_GetSpecialInfo", {Int(1)}, "", NPVariantType_String},
      {"LBR_SetRegionInfo", {Text(regions.c_str())}, "", NPVariantType_Int32, 0},
      {"LBR_GetRegionInfo", {}, "", NPVariantType_String},
      {"LBR_SetDrawStatus", {Boolean(true)}, "", NPVariantType_Int32, 0},
      {"LBR_ClearRegion", {}, "", NPVariantType_Int32, 0},
      {"LBR_SetTextOverlay", {Text(textOverlays.c_str())}, "", NPVariantType_Int32, 0},
      {"LBR_GetTextOverlay", {}, "", NPVariantType_String, std::nullopt, [&] { return Contains(m_bridge.GetTextOverlay(), "<ChannelName>Gate</ChannelName>"); }},
  };
  // clang-format on
  const std::vector<RowCall> fishEye = FishEyeRows(m_bridge, kStream);
  // The fisheye rows play in window 0 and follow the row that stops all plays. The custom
  // arrangement comes after them because it switches the window mode that earlier rows rely on.
  calls.insert(calls.end(), fishEye.begin(), fishEye.end());
  // clang-format off
  calls.insert(calls.end(), {
#if LB_FEATURE_CUSTOM_WINDOWS
      {"LBR_ArrangeCustomWindow", {Text(customWindows.c_str())}, "", NPVariantType_Void, std::nullopt, [&] { return m_bridge.GetWndModeType() == 1 && m_bridge.GetCusWindowNum() == 1; }},
#endif
      {"LBR_FullScreenDisplay", {Boolean(false)}, "", NPVariantType_Int32, -1},
      {"LBR_GetLastError", {}, "", NPVariantType_Int32, 4242},
  });
  // clang-format on

  std::set<std::string> called;
  // The order of the list is part of the test. For example, the row for the upgrade status sets
  // the job to 60 percent in its `before` step, and the progress row after it expects that 60
  // without setting anything. The volume row likewise stores the 37 that the next row reads back.
  // Moving or removing one row can break those behind it.
  for (const RowCall& c : calls) {
    SCOPED_TRACE(c.name);
    // A skipped name is not added to `called`. If the table has an operation for a name that is
    // not registered, the check after the loop reports it.
    if (CPluginId::Instance().Find(NPN_GetStringIdentifier(c.name)) == nullptr) {
      continue;  // a name this edition does not register
    }
    if (!HasOperation(c.name)) {
      // A name this edition registers without an operation: refused, no engine call, the code kept.
      MXSim_ClearCalls();
      // An arbitrary code that the refused call must leave standing. A refusal for bad arguments
      // would replace it.
      SetPluginLastError(4242);
      EXPECT_FALSE(Invoke(c.name, c.args));
      EXPECT_EQ(GetPluginLastError(), 4242);
      EXPECT_TRUE(EngineCalls().empty());
      continue;
    }
    // Runs before the log is cleared, so engine calls made while preparing are not counted as
    // calls of the row.
    if (c.before) {
      c.before();
    }
    MXSim_ClearCalls();
    // The code is set anew for each row, which is also why the final row, LBR_GetLastError, can
    // expect 4242 whatever the rows before it left behind.
    SetPluginLastError(4242);
    // Stops the whole test on a refusal, since later rows build on this one and would fail for
    // unrelated reasons.
    ASSERT_TRUE(Invoke(c.name, c.args)) << "the row has no operation or refused its arguments";
    const std::vector<std::string> engine = EngineCalls();
    // An empty pattern forbids engine calls altogether. A row with a pattern may cause calls to
    // other engine functions too; those are ignored.
    if (c.engineCall.empty()) {
      EXPECT_TRUE(engine.empty()) << ::testing::PrintToString(engine);
    } else {
      // The parenthesis belongs to the prefix, so `MX_Play(` does not pick up a longer function
      // name that starts the same way. A pattern must contain one: without it `npos + 1` wraps to
      // 0, the prefix is empty and every entry matches.
      const std::string function = c.engineCall.substr(0, c.engineCall.find('(') + 1);
      std::vector<std::string> matching;
      for (const std::string& entry : engine) {
        if (entry.starts_with(function)) matching.push_back(entry);
      }
      // Exactly one call is required, so a row that reaches its engine function twice fails as
      // well. The assertion also guards the access to `matching[0]` below.
      ASSERT_EQ(matching.size(), 1u) << ::testing::PrintToString(engine);
      EXPECT_EQ(fnmatch(c.engineCall.c_str(), matching[0].c_str(), 0), 0) << matching[0];
    }
    // The value is a union, so its kind has to be settled before one of its members is read.
    ASSERT_EQ(m_result.type, c.resultType);
    // Rows without an answer, such as LBR_GetOSDTime, are checked for the kind of their result
    // alone.
    if (c.answer && c.resultType == NPVariantType_Int32) {
      EXPECT_EQ(m_result.value.intValue, *c.answer);
    } else if (c.answer && c.resultType == NPVariantType_Bool) {
      // A Bool answer is stored as an int: `true` in the list becomes 1 and is turned back here.
      EXPECT_EQ(m_result.value.boolValue, *c.answer != 0);
    }
    // Has to be asked right after the call, because a later row may undo the change. The draw type
    // set to 4, for instance, is back at 0 two rows further on.
    if (c.changed) {
      EXPECT_TRUE(c.changed());
    }
    // Reached only when no assertion has stopped the test. Being a set, it takes names that are
    // called more than once, such as LBR_StopVoiceTalk.
    called.insert(c.name);
  }

  // The loop above goes from the cases to the table; this one goes back. A new row with an
  // operation fails here until a case calls it, while rows without an operation are exempt.
  for (const ScriptMethod& row : ScriptMethodTable()) {
    if (row.operation != nullptr) {
      EXPECT_TRUE(called.contains(row.name)) << row.name << " is called by no case";
    }
  }
}

// A text the operation would see cut at its zero byte never reaches it:
// no engine call, no file, no settings written.
TEST_F(ScriptMethodTableTest, ATextWithAZeroByteReachesNoOperation) {
  // Window 3 is playing so that saving and capturing have something to work on. Without a play, a
  // missing engine call would prove little about the zero byte.
  ASSERT_EQ(m_bridge.Play(kStream, "admin:secret", 3, "", ""), 0);
  // The part before the zero byte is a complete settings document, so an operation given the cut
  // text would accept it. The byte is added as a one-character string because appending the
  // literal "\0" would add nothing.
  const std::string settings = Settings() + std::string(1, '\0') + "<LocalConfigInfo/>";
  const std::string upload = m_upload + std::string(1, '\0') + "x";
  // Passes the full size, zero byte included. The variant points into the string, so `settings`
  // and `upload` have to outlive the cases.
  const auto bytes = [](const std::string& text) { return TextBytes(text.data(), static_cast<uint32_t>(text.size())); };
  // The literal lengths are counted by hand and cover the text up to its last visible character:
  // `door`, the zero byte and `.txt` make 4 + 1 + 4 = 9. Text() would measure up to the zero byte
  // and hide the rest. A digit from 0 to 7 right after `\0` would be read as part of the escape,
  // so the tails start with other characters.
  const struct {
    const char* name;
    std::vector<NPVariant> args;
  } cases[] = {
      {"LBR_StartSave", {Int(3), TextBytes("door\0.txt", 9)}},
      {"LBR_CapturePicture", {Int(3), TextBytes("snap\0x", 6)}},
      {"LBR_StartDownload", {Text(kHeldDownload), Text(""), TextBytes("clip\0x", 6), Text("")}},
      {"LBR_UploadFile", {Text(kDevice), Text(""), bytes(upload), Text(""), Int(0)}},
      {"LBR_SetLocalConfig", {bytes(settings)}},
      {"LBR_SetSpecialInfo", {TextBytes("<Information/>\0<x>", 18), Int(0)}},
      {"LBR_Play", {TextBytes("sim://pattern\0x", 15), Text("admin:secret"), Int(4), Text(""), Text("")}},
      {"LBR_SubmitHttpRequest", {Int(0), TextBytes("sim://device\0/x", 15), Text(""), Text(""), Int(0)}},
  };
  // The settings as held, not read again from the file: test processes of one executable share its
  // home and write it.
  const CLocalConfig& config = *CPluginManager::GetInstance()->GetLocalConfig();
  // Returns copies, so the list taken before the calls does not follow later changes. It covers
  // three folders and two types; the two playback folders are not compared.
  const auto heldSettings = [&config] {
    return std::vector<std::string>{config.GetRecordPath(), config.GetPicturePath(), config.GetDownloadPath(),
                                    std::to_string(config.GetProtocolType()), std::to_string(config.GetStreamType())};
  };
  // Both snapshots are taken after the play on window 3, so anything that play created or changed
  // is part of the starting state.
  const std::vector<std::string> savedSettings = heldSettings();
  const std::set<std::string> savedFiles = FilesUnder(m_scratch.path());
  MXSim_ClearCalls();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetPluginLastError(4242);
    EXPECT_FALSE(Invoke(c.name, c.args));
    // Unlike a name without an operation, which keeps the old code, a refused argument replaces
    // 4242 with its own code.
    EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT);
  }
  // The log was cleared once before the loop, so this covers all cases together. A failure here
  // does not name the case behind it.
  EXPECT_EQ(EngineCalls(), std::vector<std::string>());
  EXPECT_EQ(FilesUnder(m_scratch.path()), savedFiles);
  EXPECT_EQ(heldSettings(), savedSettings);
}

// The edition's own rows stand where the common rows of their names stand, and no name is
// registered twice.
TEST(ScriptEditionRowsTest, OwnRowsReplaceTheCommonRowsOfTheirNames) {
  const std::span<const ScriptMethod> table = ScriptMethodTable();
  // Compares the characters, since equal names in two tables may be different pointers. Answers
  // with the end of the table when no row has the name.
  const auto rowNamed = [&](const char* name) {
    return std::find_if(table.begin(), table.end(),
                        [&](const ScriptMethod& row) { return std::strcmp(row.name, name) == 0; });
  };
  for (const ScriptMethod& own : EditionScriptRows()) {
    const auto row = rowNamed(own.name);
    // Must stop the test, as the next line would otherwise read through the end iterator. An
    // edition without rows of its own passes this loop with nothing to check.
    ASSERT_NE(row, table.end()) << own.name << " replaces no common row";
    EXPECT_EQ(row->operation, own.operation) << own.name;
  }
  std::set<std::string> names;
  for (const ScriptMethod& row : table) {
    // Inserting a name that is already in the set gives false, which marks the second of two equal
    // rows.
    EXPECT_TRUE(names.insert(row.name).second) << row.name;
  }
}

// The table holds the common rows of the edition's features (its feature list), in order.
TEST(ScriptEditionRowsTest, TheTableHoldsTheRowsOfTheEditionsFeatures) {
  // Names are held as strings so that the comparison is by text and not by address. It goes
  // position by position: a missing, additional or swapped row fails.
  std::vector<std::string> names;
  for (const ScriptMethod& row : ScriptMethodTable()) {
    names.push_back(row.name);
  }
  EXPECT_EQ(names, FeatureTableNames());
}
