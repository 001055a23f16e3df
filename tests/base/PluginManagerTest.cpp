/*
 * Drives a plug-in manager without a browser: user-agent tests, the instance list, the plug-in
 * folder, and the special-information XML it reads and reports. Each test gets its own manager,
 * but calls inside a test build on one another, since the manager keeps what earlier texts set.
 * The last error code belongs to no manager, so it is reset before each test.
 */
#include "PluginManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "EditionConfig.h"

#include "PluginError.h"
#include "ScratchFolder.h"

namespace {

const char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";

// A manager of its own, so that the process-wide one stays untouched.
class TestManager : public CPluginManager {
 public:
#if LB_FEATURE_FISH_INFO
  void ProcessMXMessageCallBack(int, int, void*, int) override {}
#endif
};

// The member order matters: the scratch home is built before the manager and destroyed after it,
// and FixedAnswers expects the manager's settings path to lie in that home. SetUp runs after both
// are built, so a code set during construction is cleared too.
class PluginManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { SetPluginLastError(0); }

  ScratchHome m_home;
  TestManager m_manager;
};

std::string Information(const std::string& content) {
  return std::string(kDeclaration) + "<Information>" + content + "</Information>";
}

}  // namespace

// Chrome's user agent also contains "Safari", so that word counts as Safari only when "Chrome" is
// missing. The match is case-sensitive, which is why the lower-case agent is no browser at all.
TEST_F(PluginManagerTest, BrowserTestsByUserAgent) {
  struct Case {
    const char* userAgent;
    bool safari, chrome, firefox;
  };
  const Case cases[] = {
      {"Mozilla/5.0 (Macintosh) AppleWebKit/534 Version/5.1 Safari/534.57", true, false, false},
      {"Mozilla/5.0 (Macintosh) AppleWebKit/537 Chrome/40.0 Safari/537.36", false, true, false},
      {"Mozilla/5.0 (Macintosh; rv:40.0) Gecko/20100101 Firefox/40.0", false, false, true},
      {"mozilla safari chrome", false, false, false},
      {"", false, false, false},
  };
  for (const Case& c : cases) {
    m_manager.SetUserAgent(c.userAgent);
    EXPECT_EQ(m_manager.IsSafari(), c.safari) << c.userAgent;
    EXPECT_EQ(m_manager.IsChrome(), c.chrome) << c.userAgent;
    EXPECT_EQ(m_manager.IsFirefox(), c.firefox) << c.userAgent;
    EXPECT_FALSE(m_manager.IsIE());
  }
}

// The instances are addresses of local ints, which must not be deleted; removing or destroying one
// may only take its pointer off the list. A second removal of the same pointer and a null pointer
// both give false.
TEST_F(PluginManagerTest, InstanceListNeverDeletes) {
  int first = 0;
  int second = 0;
  EXPECT_FALSE(m_manager.AddPluginInstance(nullptr));
  EXPECT_TRUE(m_manager.AddPluginInstance(&first));
  EXPECT_TRUE(m_manager.AddPluginInstance(&second));
  EXPECT_TRUE(m_manager.RemovePluginInstance(&first));
  EXPECT_FALSE(m_manager.RemovePluginInstance(&first));
  EXPECT_TRUE(m_manager.DestroyPluginInstance(&second));
  EXPECT_FALSE(m_manager.DestroyPluginInstance(nullptr));
  EXPECT_EQ(m_manager.CreatePluginInstance(nullptr), nullptr);
}

// The null path is passed while the default is still in place, so this shows that the default
// survives it, not what null does to a folder set earlier.
TEST_F(PluginManagerTest, PortableManagerAssumesTheInstalledFolder) {
  EXPECT_EQ(m_manager.GetPluginPath(), EditionConfig::kDefaultPluginPath);
  m_manager.SetPluginPath(nullptr);
  EXPECT_EQ(m_manager.GetPluginPath(), EditionConfig::kDefaultPluginPath);
  m_manager.SetPluginPath("/opt/plugin");
  EXPECT_EQ(m_manager.GetPluginPath(), "/opt/plugin");
}

// The web version is null until a text brings a WebVersion element. Later texts change only the
// elements they contain: the DVR text sets type 0 and keeps "V5.3", and a text about something
// else leaves the build as it was.
TEST_F(PluginManagerTest, SpecialInfoSetsTheWebVersion) {
  EXPECT_EQ(m_manager.GetWebVersion(), nullptr);
  ASSERT_EQ(
      m_manager.SetSpecialInfo(
          Information("<WebVersion><Type>ipc</Type><Version>V5.3</Version><Build>170101</Build></WebVersion>").c_str(),
          0),
      0);
  ASSERT_NE(m_manager.GetWebVersion(), nullptr);
  EXPECT_EQ(m_manager.GetWebVersion()->type, 2);
  EXPECT_EQ(m_manager.GetWebVersion()->version, "V5.3");
  EXPECT_EQ(m_manager.GetWebVersion()->build, "170101");

  ASSERT_EQ(m_manager.SetSpecialInfo(Information("<WebVersion><Type>DVR</Type></WebVersion>").c_str(), 0), 0);
  EXPECT_EQ(m_manager.GetWebVersion()->type, 0);
  EXPECT_EQ(m_manager.GetWebVersion()->version, "V5.3");

  ASSERT_EQ(m_manager.SetSpecialInfo(Information("<PlayWndType>1</PlayWndType>").c_str(), 0), 0);
  EXPECT_EQ(m_manager.GetWebVersion()->build, "170101");
}

// Values from 0 to 3 are accepted. "x" reads as 0 and so enables type 0, while 4, -1 and a number
// too large for an int are ignored, yet the call still returns 0. Each case has a new manager, so
// that none sees a type set by an earlier one.
TEST_F(PluginManagerTest, PlayWindowTypeTable) {
  struct Case {
    const char* text;
    bool enabled;
    unsigned type;
  };
  const Case cases[] = {{"4", false, 0}, {"-1", false, 0}, {"x", true, 0}, {"3", true, 3}, {"99999999999", false, 0}};
  for (const Case& c : cases) {
    TestManager manager;
    EXPECT_EQ(manager.SetSpecialInfo(Information(std::string("<PlayWndType>") + c.text + "</PlayWndType>").c_str(), 0),
              0);
    EXPECT_EQ(manager.PlayWndTypeEnable(), c.enabled) << c.text;
    EXPECT_EQ(manager.GetPlayWndType(), c.type) << c.text;
  }
}

// Null and unparsable texts set a code. An information type other than 0, a missing XML
// declaration and a wrong root only return -1.
TEST_F(PluginManagerTest, RefusedSpecialInfo) {
  EXPECT_EQ(m_manager.SetSpecialInfo(nullptr, 0), -1);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT);
  EXPECT_EQ(m_manager.SetSpecialInfo("<Information><PlayWndType>1</Play", 0), -1);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_XML_PARSE);
  // Clears the parse code, so that the 0 expected below proves that the next three refusals set
  // none.
  SetPluginLastError(0);
  EXPECT_EQ(m_manager.SetSpecialInfo(Information("<PlayWndType>1</PlayWndType>").c_str(), 1), -1);
  EXPECT_EQ(m_manager.SetSpecialInfo("<Information><PlayWndType>1</PlayWndType></Information>", 0), -1);
  EXPECT_EQ(m_manager.SetSpecialInfo((std::string(kDeclaration) + "<Other/>").c_str(), 0), -1);
  EXPECT_EQ(GetPluginLastError(), 0);
  EXPECT_FALSE(m_manager.PlayWndTypeEnable());
}

TEST_F(PluginManagerTest, GeneralInfoReportsTheVersionFile) {
  ScratchFolder folder;
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before the manager reads it.
  std::ofstream(folder.path() + "/version.xml")
      << kDeclaration << "<FileVersion><Platform name=\"macosx\"><" << EditionConfig::kPluginFileName << ">1, 0, 0, 5</"
      << EditionConfig::kPluginFileName << "></Platform></FileVersion>";
  m_manager.SetPluginPath(folder.path().c_str());
  EXPECT_EQ(m_manager.GetSpecialInfo(0),
            std::string(kDeclaration) +
                "<Information><PluginVersion><Version>1.0.0.5</Version></PluginVersion></Information>");
  EXPECT_EQ(m_manager.GetSpecialInfo(1), "");
  m_manager.SetPluginPath((folder.path() + "/none").c_str());
  EXPECT_EQ(m_manager.GetGeneralInfo(),
            std::string(kDeclaration) +
                "<Information><PluginVersion><Version>0.0.0.0</Version></PluginVersion></Information>");
}

TEST_F(PluginManagerTest, ImportErrorInfoWithoutEngineIsEmpty) {
  EXPECT_EQ(m_manager.GetIpcImportErInfo(), "");
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_NO_ENGINE_FUNCTION);
}

TEST_F(PluginManagerTest, FixedAnswers) {
  EXPECT_EQ(m_manager.GetFullScreenMode(), 0u);
  EXPECT_EQ(m_manager.GetDrawingModel(), DrawingModelCoreAnimation);
  EXPECT_EQ(m_manager.GetLocalConfig()->GetConfigFilePath(), m_home.settingsFile());
  // A non-null pointer does not mean that the engine's functions can be called: the same kind of
  // manager reports PLUGIN_ERROR_NO_ENGINE_FUNCTION in the test above.
  EXPECT_NE(m_manager.GetMediaLinkDso(), nullptr);
}
