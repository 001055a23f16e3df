/*
 * Drives the plug-in's entry points the way a browser does: it loads the plug-in, makes an
 * instance, asks it for values, gives it windows and events, and destroys it. The fixture keeps
 * one NPP record, whose pdata holds the instance between New and NPP_Destroy, so the same calls
 * can be made with a null record, an empty record or a live instance. FakeBrowser supplies the
 * answers and records what the plug-in sets, and the MXSim functions record the calls that reach
 * the engine. The last error and the plug-in manager are shared state, so tests reset them before
 * a check that depends on them.
 */
#include "EditionConfig.h"
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "FakeBrowser.h"
#include "Layer.h"
#include "LensBridge.h"
#include "MainThread.h"
#include "MediaLinkSim.h"
#include "PluginError.h"
#include "PluginManager.h"
#include "base/ScratchFolder.h"
#include "npfunctions.h"
#include "npp_gate.h"

namespace {

// A browser that loaded the plug-in, and one embedded object.
class NppGateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(NP_Initialize(&m_browser.table()), NPERR_NO_ERROR);
    // Clears a code left by an earlier test, because the last error is not part of the fixture.
    SetPluginLastError(0);
  }
  void TearDown() override {
    // Runs even when the test made no instance or destroyed it already; NPP_Destroy accepts a
    // record without an instance. It comes before the shutdown so that no instance outlives the
    // loaded plug-in.
    NPP_Destroy(&m_npp, nullptr);
    NP_Shutdown();
  }

  // The attribute count comes from `names` alone, so `values` must hold as many entries. The NPAPI
  // signature takes non-const strings, hence the casts. The result is returned unchecked because
  // some tests expect a refusal.
  NPError New(std::vector<const char*> names = {}, std::vector<const char*> values = {}) {
    return NPP_New(const_cast<char*>("application/x-test"), &m_npp, NP_EMBED, static_cast<int16_t>(names.size()),
                   const_cast<char**>(names.data()), const_cast<char**>(values.data()), nullptr);
  }
  // Null before New succeeds and again after NPP_Destroy, which clears pdata.
  CLensBridge* Instance() { return static_cast<CLensBridge*>(m_npp.pdata); }
  // The browser loads the plug-in again, with the engine looked for in `folder`.
  void InitialiseFrom(const std::string& folder) {
    // SetUp has already loaded the plug-in with its usual path, so it has to be shut down before
    // another folder can take effect.
    NP_Shutdown();
    CPluginManager& manager = *CPluginManager::GetInstance();
    const std::string pluginFolder = manager.GetPluginPath();
    manager.SetPluginPath(folder.c_str());
    // Shows that the first engine run has ended, so a count of 1 afterwards can only come from the
    // initialisation below.
    ASSERT_EQ(MXSim_GetInitCount(), 0);
    // Drops the calls of the first load and shutdown; from here the record holds just what the new
    // initialisation and later calls do.
    MXSim_ClearCalls();
    ASSERT_EQ(NP_Initialize(&m_browser.table()), NPERR_NO_ERROR);
    // The manager outlives the test, so the usual folder is put back once the initialisation has
    // used the other one.
    manager.SetPluginPath(pluginFolder.c_str());
  }

  FakeBrowser m_browser;
  NPP_t m_npp{};
};

}  // namespace

// Each row gives the browser's three answers and the outcome. The invalidating model is preferred,
// plain Core Animation is second, and an unanswered question counts like a no. The last row shows
// the order: the drawing model is set and recorded before the missing Cocoa events make New fail,
// so the refusal does not undo it.
TEST_F(NppGateTest, ModelNegotiation) {
  struct Case {
    std::optional<bool> invalidating, coreAnimation, cocoa;
    NPError result;
    intptr_t drawingModel;  // chosen for the browser; -1 none
    DrawingModel recorded;
  };
  // clang-format off
  const Case cases[] = {
      {true, true, true, NPERR_NO_ERROR, NPDrawingModelInvalidatingCoreAnimation, DrawingModelInvalidatingCoreAnimation},
      {false, true, true, NPERR_NO_ERROR, NPDrawingModelCoreAnimation, DrawingModelCoreAnimation},
      {std::nullopt, true, true, NPERR_NO_ERROR, NPDrawingModelCoreAnimation, DrawingModelCoreAnimation},
      {false, false, true, NPERR_INCOMPATIBLE_VERSION_ERROR, -1, DrawingModelCoreAnimation},
      {false, std::nullopt, true, NPERR_INCOMPATIBLE_VERSION_ERROR, -1, DrawingModelCoreAnimation},
      {true, true, false, NPERR_INCOMPATIBLE_VERSION_ERROR, NPDrawingModelInvalidatingCoreAnimation, DrawingModelInvalidatingCoreAnimation},
  };
  // clang-format on
  int caseIndex = 0;
  for (const Case& c : cases) {
    FakeBrowser::current().answer(NPNVsupportsInvalidatingCoreAnimationBool, c.invalidating);
    FakeBrowser::current().answer(NPNVsupportsCoreAnimationBool, c.coreAnimation);
    FakeBrowser::current().answer(NPNVsupportsCocoaBool, c.cocoa);
    // The recorded model survives from row to row. The rows without a usable model expect Core
    // Animation only because it is put there here and the refusal leaves it alone.
    CPluginManager::GetInstance()->SetDrawingModel(DrawingModelCoreAnimation);
    // The browser's list grows over all rows, so this row's first call is the one at index
    // callsBefore.
    const size_t callsBefore = m_browser.setValueCalls().size();
    EXPECT_EQ(New(), c.result) << "case " << caseIndex;
    EXPECT_EQ(Instance() != nullptr, c.result == NPERR_NO_ERROR) << "case " << caseIndex;
    EXPECT_EQ(CPluginManager::GetInstance()->GetDrawingModel(), c.recorded) << "case " << caseIndex;
    const auto& calls = m_browser.setValueCalls();
    if (c.drawingModel < 0) {
      EXPECT_EQ(calls.size(), callsBefore) << "case " << caseIndex;
    } else {
      // Has to be an ASSERT, since the next lines index the list at callsBefore.
      ASSERT_GT(calls.size(), callsBefore) << "case " << caseIndex;
      EXPECT_EQ(calls[callsBefore].variable, NPPVpluginDrawingModel);
      EXPECT_EQ(calls[callsBefore].value, c.drawingModel) << "case " << caseIndex;
    }
    // On success the event model is the last value set, after the drawing model.
    if (c.result == NPERR_NO_ERROR) {
      EXPECT_EQ(calls.back().variable, NPPVpluginEventModel);
      EXPECT_EQ(calls.back().value, NPEventModelCocoa);
    }
    // Empties the record for the next row, which would otherwise start with this row's instance.
    NPP_Destroy(&m_npp, nullptr);
    ++caseIndex;
  }
  // A failed negotiation is told through the NPError alone and leaves the last error untouched.
  EXPECT_EQ(GetPluginLastError(), 0);
}

TEST_F(NppGateTest, RefusedElementObjectGivesNoInstance) {
  // Here New fails after a successful negotiation and, unlike a refused model, also sets the last
  // error.
  m_browser.answer(NPNVPluginElementNPObject, false);
  EXPECT_EQ(New(), NPERR_MODULE_LOAD_FAILED_ERROR);
  EXPECT_EQ(Instance(), nullptr);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_NO_INSTANCE);
}

TEST_F(NppGateTest, NewReadsTheTagAndTheUserAgent) {
  // The string names both Chrome and Safari, as Chrome's own does; Chrome must win and Safari must
  // not be reported as well.
  m_browser.setUserAgent("AppleWebKit Chrome/40 Safari/537");
  ASSERT_EQ(New({"wndtype", "playmode"}, {"3", "fisheye"}), NPERR_NO_ERROR);
  EXPECT_EQ(Instance()->GetWindowNumType(), 3u);
  EXPECT_EQ(Instance()->GetPlayModeType(), 7u);
  EXPECT_TRUE(CPluginManager::GetInstance()->IsChrome());
  EXPECT_FALSE(CPluginManager::GetInstance()->IsSafari());
  // Whatever references New took on the page's element while reading the tag have been given back
  // by the time it returns.
  EXPECT_EQ(m_browser.elementReferences(), 0u);
}

TEST_F(NppGateTest, NamesAreAnsweredWithoutAnInstance) {
  const char* name = nullptr;
  EXPECT_EQ(NPP_GetValue(nullptr, NPPVpluginNameString, &name), NPERR_NO_ERROR);
  EXPECT_STREQ(name, g_szPluginName);
  EXPECT_EQ(NPP_GetValue(nullptr, NPPVpluginDescriptionString, &name), NPERR_NO_ERROR);
  EXPECT_STREQ(name, "LensBridge for Mac OS X");
}

TEST_F(NppGateTest, ObjectAndLayerNeedAnInstance) {
  for (NPPVariable variable : {NPPVpluginScriptableNPObject, NPPVpluginCoreAnimationLayer}) {
    // The address of m_npp serves as a marker: if a refused request wrote to the out parameter,
    // the comparison below would notice.
    void* value = &m_npp;
    SetPluginLastError(0);
    EXPECT_EQ(NPP_GetValue(nullptr, variable, &value), NPERR_INVALID_INSTANCE_ERROR);
    EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_NO_INSTANCE);
    SetPluginLastError(0);
    // A record that exists but has no instance gives the generic error, whereas a null record
    // gives the invalid-instance error. The last error is the same for both.
    EXPECT_EQ(NPP_GetValue(&m_npp, variable, &value), NPERR_GENERIC_ERROR);
    EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_NO_INSTANCE);
    EXPECT_EQ(value, &m_npp);
  }
  void* value = &m_npp;
  SetPluginLastError(0);
  // A variable the plug-in does not answer fails with the same generic error, but the last error
  // stays 0 although m_npp has no instance here either.
  EXPECT_EQ(NPP_GetValue(&m_npp, NPPVpluginWindowBool, &value), NPERR_GENERIC_ERROR);
  EXPECT_EQ(value, &m_npp);
  EXPECT_EQ(GetPluginLastError(), 0);
}

TEST_F(NppGateTest, ObjectAndLayerAreHandedWithAReferenceForTheBrowser) {
  ASSERT_EQ(New(), NPERR_NO_ERROR);
  NPObject* object = nullptr;
  ASSERT_EQ(NPP_GetValue(&m_npp, NPPVpluginScriptableNPObject, &object), NPERR_NO_ERROR);
  ASSERT_NE(object, nullptr);
  // One reference belongs to the instance and one to the browser, which must release its own.
  EXPECT_EQ(object->referenceCount, 2u);
  appkit::Layer* layer = nullptr;
  ASSERT_EQ(NPP_GetValue(&m_npp, NPPVpluginCoreAnimationLayer, &layer), NPERR_NO_ERROR);
  ASSERT_EQ(layer, Instance()->GetPluginLayer());
  EXPECT_EQ(layer->retainCount(), 2u);
  // The layer outlives the instance while the browser holds it.
  NPP_Destroy(&m_npp, nullptr);
  EXPECT_EQ(layer->retainCount(), 1u);
  // Gives back the browser's reference, the last one after the destroy, so the layer must not be
  // used past this line.
  layer->release();
  m_browser.table().releaseobject(object);
}

TEST_F(NppGateTest, RootLayerTakesTheTagBackgroundAndTheWindowSize) {
  // The six hex digits are red, green and blue: 33 is 51, and 51 / 255 gives 0.2. The tag names no
  // alpha, and the colour comes out opaque.
  ASSERT_EQ(New({"colors"}, {"plugin-background:336699"}), NPERR_NO_ERROR);
  appkit::Layer* layer = Instance()->GetPluginLayer();
  ASSERT_NE(layer->backgroundColor(), nullptr);
  EXPECT_DOUBLE_EQ(layer->backgroundColor()->red(), 0x33 / 255.0);
  EXPECT_DOUBLE_EQ(layer->backgroundColor()->green(), 0x66 / 255.0);
  EXPECT_DOUBLE_EQ(layer->backgroundColor()->blue(), 0x99 / 255.0);
  EXPECT_DOUBLE_EQ(layer->backgroundColor()->alpha(), 1.0);
  NPWindow window{};
  window.width = 640;
  window.height = 480;
  ASSERT_EQ(NPP_SetWindow(&m_npp, &window), NPERR_NO_ERROR);
  EXPECT_EQ(layer->frame(), appkit::makeRect(0, 0, 640, 480));
}

TEST_F(NppGateTest, ScriptCallAfterDestroyFailsCleanly) {
  ASSERT_EQ(New(), NPERR_NO_ERROR);
  NPObject* object = nullptr;
  ASSERT_EQ(NPP_GetValue(&m_npp, NPPVpluginScriptableNPObject, &object), NPERR_NO_ERROR);
  NPIdentifier lastError = m_browser.table().getstringidentifier("LBR_GetLastError");
  NPVariant result;
  // The call succeeds first with a live instance, so the failure further down is due to the
  // destroy and not to an unknown method name.
  ASSERT_TRUE(object->_class->invoke(object, lastError, nullptr, 0, &result));
  EXPECT_EQ(result.type, NPVariantType_Int32);
  ASSERT_EQ(NPP_Destroy(&m_npp, nullptr), NPERR_NO_ERROR);
  EXPECT_EQ(m_npp.pdata, nullptr);
  // The browser's reference keeps the script object alive after its instance is gone.
  EXPECT_EQ(object->referenceCount, 1u);
  // Sets a known type again, so that a failed call writing a result would show.
  VOID_TO_NPVARIANT(result);
  EXPECT_FALSE(object->_class->invoke(object, lastError, nullptr, 0, &result));
  EXPECT_EQ(result.type, NPVariantType_Void);
  m_browser.table().releaseobject(object);
}

TEST_F(NppGateTest, InstanceFunctionsWithoutRecordOrWindow) {
  EXPECT_EQ(NPP_Destroy(nullptr, nullptr), NPERR_INVALID_INSTANCE_ERROR);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_NO_INSTANCE);
  EXPECT_EQ(NPP_SetWindow(nullptr, nullptr), NPERR_INVALID_INSTANCE_ERROR);
  EXPECT_EQ(NPP_SetValue(nullptr, NPNVisOfflineBool, nullptr), NPERR_INVALID_INSTANCE_ERROR);
  // The calls above set the same code, so without this reset the check after NPP_HandleEvent would
  // pass on a stale value.
  SetPluginLastError(0);
  // The return value only says whether the event was handled; 0 also comes back for the mouse
  // event sent to a live instance below. The missing instance shows in the last error alone.
  EXPECT_EQ(NPP_HandleEvent(nullptr, nullptr), 0);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_NO_INSTANCE);
  NPWindow window{};
  SetPluginLastError(0);
  EXPECT_EQ(NPP_SetWindow(&m_npp, &window), NPERR_GENERIC_ERROR);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_NO_INSTANCE);
  ASSERT_EQ(New(), NPERR_NO_ERROR);
  SetPluginLastError(0);
  // A null window on a live instance is answered exactly like a missing instance, down to the last
  // error.
  EXPECT_EQ(NPP_SetWindow(&m_npp, nullptr), NPERR_GENERIC_ERROR);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_NO_INSTANCE);
  window.width = 640;
  window.height = 480;
  EXPECT_EQ(NPP_SetWindow(&m_npp, &window), NPERR_NO_ERROR);
  EXPECT_EQ(NPP_SetValue(&m_npp, NPNVisOfflineBool, nullptr), NPERR_NO_ERROR);
  NPCocoaEvent event{};
  event.type = NPCocoaEventMouseDown;
  EXPECT_EQ(NPP_HandleEvent(&m_npp, &event), 0);
  EXPECT_EQ(NPP_Destroy(&m_npp, nullptr), NPERR_NO_ERROR);
  // A second destroy finds an empty record and succeeds; TearDown adds one more.
  EXPECT_EQ(NPP_Destroy(&m_npp, nullptr), NPERR_NO_ERROR);
}

TEST_F(NppGateTest, StreamsAreRefused) {
  uint16_t type = 0;
  // m_npp has no instance during these calls. NPP_WriteReady answers 0, so no bytes are asked for.
  EXPECT_EQ(NPP_NewStream(&m_npp, nullptr, nullptr, 0, &type), NPERR_INVALID_INSTANCE_ERROR);
  EXPECT_EQ(NPP_WriteReady(&m_npp, nullptr), 0);
  EXPECT_EQ(NPP_Write(&m_npp, nullptr, 0, 4, nullptr), NPERR_INVALID_INSTANCE_ERROR);
  EXPECT_EQ(NPP_DestroyStream(&m_npp, nullptr, NPRES_DONE), NPERR_INVALID_INSTANCE_ERROR);
}

// The edition's engine callbacks, registered once the engine runs: the message handler first, then
// the fisheye-message and the HTTP-answer callbacks.
TEST_F(NppGateTest, InitialisationRegistersTheEngineCallbacksInOrder) {
  InitialiseFrom(LB_MEDIALINK_DIR);
  ASSERT_EQ(MXSim_GetInitCount(), 1);
  std::vector<std::string> registered;
  for (int i = 0; i < MXSim_GetCallCount(); ++i) {
    char entry[256];
    MXSim_GetCall(i, entry, sizeof entry);
    const std::string call = entry;
    // An entry is the function's name followed by its arguments in brackets; the part before the
    // bracket is kept. Other engine calls are skipped, since only the registrations and their
    // order matter.
    if (call.starts_with("MX_Set")) registered.push_back(call.substr(0, call.find('(')));
  }
  std::vector<std::string> expected = {"MX_SetMessageHandler"};
#if LB_FEATURE_FISH_INFO
  expected.push_back("MX_SetFishMsgCallBack");
#endif
#if LB_FEATURE_HTTP_REQUESTS
  expected.push_back("MX_SetHttpRequestCallBack");
#endif
  // Comparing whole vectors also catches a missing, repeated or additional MX_Set call, not just a
  // wrong order.
  EXPECT_EQ(registered, expected);
}

// An engine that does not start leaves the plug-in working: instances come and lay out their
// windows, and every engine call fails with code 600.
TEST_F(NppGateTest, WithoutAnEngineInstancesWorkAndEngineCallsFailWith600) {
  // Nothing is put into this folder, so the engine cannot be found there.
  ScratchFolder noEngine;
  InitialiseFrom(noEngine.path());
  ASSERT_EQ(New(), NPERR_NO_ERROR);
  NPWindow window{};
  window.width = 640;
  window.height = 480;
  ASSERT_EQ(NPP_SetWindow(&m_npp, &window), NPERR_NO_ERROR);
  CLensBridge& bridge = *Instance();
  ASSERT_NE(bridge.GetPlayView(0), nullptr);
  const std::vector<std::pair<const char*, std::function<int()>>> calls = {
      {"play", [&] { return bridge.Play("sim://pattern", "user:secret", 0, "", ""); }},
      {"reverse play", [&] { return bridge.ReversePlay("sim://pattern", "user:secret", 1, "", ""); }},
      {"upgrade", [&] { return bridge.StartUpgrade("sim://device", "user:secret", "", "/firmware.bin"); }},
  };
  for (const auto& [name, call] : calls) {
    // Reset for every call, otherwise the code left by the first one would satisfy the checks of
    // the next two.
    SetPluginLastError(0);
    EXPECT_EQ(call(), -1) << name;
    EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_NO_ENGINE_FUNCTION) << name;
  }
  // The record was emptied before this initialisation, so 0 covers the start, the window layout
  // and the three calls.
  EXPECT_EQ(MXSim_GetCallCount(), 0);
}

// The main-thread checks belong in the builds that look for faults, Debug and every sanitizer
// build, and stay out of the optimised builds without a sanitizer, the form that ships; a switch
// set ON or OFF forces them (the build's configuration, tests/CMakeLists.txt).
constexpr bool kChecksExpected =
    LB_TEST_MAIN_THREAD_SWITCH >= 0 ? LB_TEST_MAIN_THREAD_SWITCH == 1 : (LB_TEST_DEBUG_BUILD || LB_TEST_SANITIZED);

// The browser's calls come on the main thread; a build with the main-thread checks stops a call
// from another one, naming the entry point, and a build without them lets it through.
TEST(NppGateThreadDeathTest, ACallFromAnotherThreadStopsExactlyTheBuildsWithTheChecks) {
  // A switch of 1 or 0 decides alone, so 0 expects no checks even in a Debug build. A negative
  // switch leaves it to the Debug and sanitizer settings.
  ASSERT_EQ(kMainThreadChecks, kChecksExpected) << "the main-thread checks are built into this build";
  if (!kMainThreadChecks) {
    NPError result = NPERR_NO_ERROR;
    std::thread([&result] { result = NPP_SetWindow(nullptr, nullptr); }).join();
    // This error comes from looking at the null record, so receiving it proves the call got beyond
    // the entry.
    EXPECT_EQ(result, NPERR_INVALID_INSTANCE_ERROR) << "the call went on";
    return;
  }
  // The statement under test starts a thread; this style runs the test binary afresh for the child
  // process instead of continuing from a bare fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(std::thread([] { NPP_SetWindow(nullptr, nullptr); }).join(),
               "NPP_SetWindow: called off the main thread");
}
