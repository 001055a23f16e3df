#include "PluginId.h"

#include <gtest/gtest.h>

#include <string>

#include "ScriptBrowser.h"

namespace {

class PluginIdTest : public ::testing::Test {
 protected:
  void SetUp() override { script_browser::Install(); }
};

}  // namespace

TEST_F(PluginIdTest, FindsEveryRegisteredName) {
  const CPluginId& identifiers = CPluginId::Instance();
  for (const ScriptMethod& method : ScriptMethodTable()) {
    NPIdentifier name = NPN_GetStringIdentifier(method.name);
    EXPECT_TRUE(identifiers.Check(name)) << method.name;
    // Compares addresses: the lookup returns the table's own entry, not a copy.
    EXPECT_EQ(identifiers.Find(name), &method) << method.name;
  }
}

TEST_F(PluginIdTest, RefusesOtherIdentifiers) {
  const CPluginId& identifiers = CPluginId::Instance();
  // Near misses of a real name, differing only in case or by a trailing space, show that the match
  // is exact.
  for (const char* name : {"LBR_Unknown", "lbr_getlasterror", "LBR_GETLASTERROR", "LBR_GetLastError ", ""}) {
    EXPECT_FALSE(identifiers.Check(NPN_GetStringIdentifier(name))) << name;
    EXPECT_EQ(identifiers.Find(NPN_GetStringIdentifier(name)), nullptr) << name;
  }
  EXPECT_FALSE(identifiers.Check(nullptr));
}

TEST_F(PluginIdTest, OlderNamesAreRegisteredWithoutAnOperation) {
  const CPluginId& identifiers = CPluginId::Instance();
  for (const char* name : {"ArrangeWindow", "GetLocalConfig", "SetLocalConfig", "SetServerInfo", "StartRealPlay",
                           "StopRealPlay", "StartRealPlayAll", "StartRecord", "StopRecord", "StartRecordAll",
                           "StopRecordAll", "JPEGCapturePicture", "OpenSound", "CloseSound", "SetVolume", "GetVolume",
                           "GetFileVersion", "LBR_JPEGCapture", "LBR_ChangeSaveFilePath"}) {
    const ScriptMethod* method = identifiers.Find(NPN_GetStringIdentifier(name));
    // Stops the test if the name is absent, since the next line reads through the pointer.
    ASSERT_NE(method, nullptr) << name;
    EXPECT_EQ(method->operation, nullptr) << name;
  }
}

TEST_F(PluginIdTest, NameOfReadsTheBrowsersText) {
  // An equal count before and after shows that memory the browser handed out for the name was
  // given back.
  const int allocationsBefore = script_browser::g_liveAllocations;
  EXPECT_EQ(CPluginId::NameOf(NPN_GetStringIdentifier("LBR_Play")), "LBR_Play");
  EXPECT_EQ(script_browser::g_liveAllocations, allocationsBefore);
}
