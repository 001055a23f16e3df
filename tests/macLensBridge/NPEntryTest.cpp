/*
 * Tests the two function tables exchanged with the browser and the wrappers that call through
 * them. NP_GetEntryPoints writes the plug-in's functions into a table the browser provides, and
 * must stay within the size it claims. NP_Initialize checks the browser's table and copies it into
 * NPNFuncs, so a change to the fake table counts only after another NP_Initialize. The NPN_
 * wrappers read that copy and answer with an error when the version is too low or an entry is
 * empty.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "FakeBrowser.h"
#include "PluginError.h"
#include "npfunctions.h"
#include "npn_gate.h"
#include "npp_gate.h"

namespace {

// A plug-in table as a browser allocates it: `size` bytes claimed, the rest of
// the record filled with a pattern that must stay as it was.
struct PluginTable {
  explicit PluginTable(uint16_t size) {
    memset(&funcs, 0xAB, sizeof(funcs));
    funcs.size = size;
    funcs.version = 0x1B;
  }
  // Compares raw bytes up to the end of the record, so a single stray write behind the offset is
  // noticed.
  bool untouchedFrom(size_t offset) const {
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&funcs);
    for (size_t i = offset; i < sizeof(funcs); ++i) {
      if (bytes[i] != 0xAB) return false;
    }
    return true;
  }
  NPPluginFuncs funcs;
};

}  // namespace

TEST(NPGetEntryPoints, RefusesAMissingOrShortTable) {
  EXPECT_EQ(NP_GetEntryPoints(nullptr), NPERR_INVALID_FUNCTABLE_ERROR);
  // One byte short of the accepted 120. The pattern is then checked from the first function field
  // on, so a refused table is not filled even in part.
  PluginTable shortTable(119);
  EXPECT_EQ(NP_GetEntryPoints(&shortTable.funcs), NPERR_INVALID_FUNCTABLE_ERROR);
  EXPECT_TRUE(shortTable.untouchedFrom(offsetof(NPPluginFuncs, newp)));
}

TEST(NPGetEntryPoints, FillsTheThirteenFunctionsOnly) {
  PluginTable table(120);
  ASSERT_EQ(NP_GetEntryPoints(&table.funcs), NPERR_NO_ERROR);
  EXPECT_EQ(table.funcs.size, 120);
  EXPECT_EQ(table.funcs.version, 0x1B);
  EXPECT_EQ(table.funcs.newp, NPP_New);
  EXPECT_EQ(table.funcs.event, NPP_HandleEvent);
  EXPECT_EQ(table.funcs.urlnotify, NPP_URLNotify);
  EXPECT_EQ(table.funcs.getvalue, NPP_GetValue);
  EXPECT_EQ(table.funcs.setvalue, NPP_SetValue);
  // javaClass lies between the filled functions and is skipped. It is looked at as bytes because
  // the pattern is not a valid pointer.
  const unsigned char* javaClass = reinterpret_cast<const unsigned char*>(&table.funcs.javaClass);
  EXPECT_EQ(javaClass[0], 0xAB);
  // With 8-byte pointers gotfocus starts at 120: 8 bytes for size and version with padding, then
  // 13 functions and javaClass, 14 * 8 = 112.
  EXPECT_TRUE(table.untouchedFrom(offsetof(NPPluginFuncs, gotfocus)));
}

TEST(NPInitialize, ChecksTableVersionAndSize) {
  FakeBrowser browser;
  EXPECT_EQ(NP_Initialize(nullptr), NPERR_INVALID_FUNCTABLE_ERROR);
  // The high byte is the major version, so this is 1.0, while 0x001B is 0.27. The size is still
  // good here, which leaves the version as the cause.
  browser.table().version = 0x0100;
  EXPECT_EQ(NP_Initialize(&browser.table()), NPERR_INCOMPATIBLE_VERSION_ERROR);
  browser.table().version = 0x001B;
  // One byte below the smallest size accepted, 424.
  browser.table().size = 423;
  EXPECT_EQ(NP_Initialize(&browser.table()), NPERR_INVALID_FUNCTABLE_ERROR);
  browser.table().size = 424;
  EXPECT_EQ(NP_Initialize(&browser.table()), NPERR_NO_ERROR);
  NP_Shutdown();
}

TEST(NPInitialize, CopiesTheFirstFortyEntriesOnly) {
  FakeBrowser browser;
  // Two neighbouring entries are filled: setexception is the last one copied and
  // pushpopupsenabledstate the first one left out. Were the latter empty, its null check would
  // prove nothing.
  browser.table().pushpopupsenabledstate = [](NPP, NPBool) {};
  browser.table().setexception = [](NPObject*, const NPUTF8*) {};
  ASSERT_EQ(NP_Initialize(&browser.table()), NPERR_NO_ERROR);
  // The size in the copy is that of the plug-in's own record, while the version is the browser's.
  EXPECT_EQ(NPNFuncs.size, sizeof(NPNetscapeFuncs));
  EXPECT_EQ(NPNFuncs.version, browser.table().version);
  EXPECT_EQ(NPNFuncs.getvalue, browser.table().getvalue);
  EXPECT_EQ(NPNFuncs.setexception, browser.table().setexception);
  EXPECT_EQ(NPNFuncs.pushpopupsenabledstate, nullptr);
  NP_Shutdown();
}

TEST(NPNGate, VersionGatedServices) {
  FakeBrowser browser;
  // Version 8 is too low for GetURLNotify but enough for NewStream, whose generic error differs
  // from the version error it gives at 7.
  browser.table().version = 8;
  ASSERT_EQ(NP_Initialize(&browser.table()), NPERR_NO_ERROR);
  EXPECT_EQ(NPN_GetURLNotify(nullptr, "javascript:1", "_self", nullptr), NPERR_INCOMPATIBLE_VERSION_ERROR);
  EXPECT_EQ(browser.callsOf("geturlnotify"), 0);
  EXPECT_EQ(NPN_NewStream(nullptr, nullptr, nullptr, nullptr), NPERR_GENERIC_ERROR);
  browser.table().version = 7;
  ASSERT_EQ(NP_Initialize(&browser.table()), NPERR_NO_ERROR);
  EXPECT_EQ(NPN_NewStream(nullptr, nullptr, nullptr, nullptr), NPERR_INCOMPATIBLE_VERSION_ERROR);
  // Write reports a byte count, not an error code, so its refusal is -1.
  EXPECT_EQ(NPN_Write(nullptr, nullptr, 0, nullptr), -1);
  browser.table().version = 9;
  ASSERT_EQ(NP_Initialize(&browser.table()), NPERR_NO_ERROR);
  EXPECT_EQ(NPN_GetURLNotify(nullptr, "javascript:1", "_self", nullptr), NPERR_NO_ERROR);
  EXPECT_EQ(browser.callsOf("geturlnotify"), 1);
  // One shutdown for each of the three initializations above.
  for (int i = 0; i < 3; ++i) NP_Shutdown();
}

TEST(NPNGate, VersionAndIntegerIdentifiers) {
  FakeBrowser browser;
  browser.table().version = 0x0013;
  ASSERT_EQ(NP_Initialize(&browser.table()), NPERR_NO_ERROR);
  int pluginMajor = -1, pluginMinor = -1, browserMajor = -1, browserMinor = -1;
  NPN_Version(&pluginMajor, &pluginMinor, &browserMajor, &browserMinor);
  EXPECT_EQ(pluginMajor, 0);
  // The plug-in reports 0.27, which is 0x1B, whatever lower version the browser has.
  EXPECT_EQ(pluginMinor, 27);
  EXPECT_EQ(browserMajor, 0);
  EXPECT_EQ(browserMinor, 0x13);
  // An identifier made from text has no number, and 0 is the answer.
  EXPECT_EQ(NPN_IntFromIdentifier(NPN_GetStringIdentifier("x")), 0);
  NP_Shutdown();
}

TEST(NPNGate, EntriesTheBrowserLeftEmptyAnswerAsFailures) {
  FakeBrowser browser;
  // Emptied before NP_Initialize, because the wrappers look at the copy made there.
  browser.table().geturl = nullptr;
  browser.table().invoke = nullptr;
  ASSERT_EQ(NP_Initialize(&browser.table()), NPERR_NO_ERROR);
  EXPECT_EQ(NPN_GetURL(nullptr, "javascript:1", "_self"), NPERR_GENERIC_ERROR);
  EXPECT_FALSE(NPN_Invoke(nullptr, nullptr, nullptr, nullptr, 0, nullptr));
  // Status returns nothing, so the call only has to come back.
  NPN_Status(nullptr, "ignored");
  NP_Shutdown();
}
