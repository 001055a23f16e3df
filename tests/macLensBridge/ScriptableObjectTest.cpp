/*
 * Checks how the scriptable object answers a browser: which names it reports, what a call returns,
 * and what a refused call leaves behind. The fixture holds a reference to the object and calls the
 * functions of its class directly. A marker result and a chosen error code are set beforehand, so
 * the tests can tell whether a call wrote to either. Refusals come in two kinds: a bad argument
 * sets a code and a Void result, while a missing operation or a detached object changes nothing.
 */
#include "ScriptableObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "LensBridge.h"
#include "PluginError.h"
#include "ScriptBrowser.h"
#include "ScriptMethodTable.h"

namespace {

using namespace script_browser;

constexpr int32_t kMarker = 4242;

// An instance set up as NPP_New does it, and the scriptable object as the
// browser holds it (one reference of its own).
class ScriptableObjectTest : public ::testing::Test {
 protected:
  // Comes first because the identifiers, and whatever the bridge asks of the browser, go through
  // the function table filled here.
  void SetUp() override {
    Install();
    m_bridge = std::make_unique<CLensBridge>(&m_npp);
    ASSERT_TRUE(m_bridge->Setup());
    m_object = m_bridge->GetScriptableObject();
    ASSERT_NE(m_object, nullptr);
    ResetResult();
  }
  void TearDown() override {
    ReleaseVariantValue(&m_result);
    // A test may already have destroyed the bridge. The object is released afterwards in either
    // case, since this reference is independent of the bridge.
    if (m_bridge) {
      m_bridge->Shutdown();
      m_bridge.reset();
    }
    ReleaseObject(m_object);
  }

  // Does not release the previous result, so a test calls ResetResult() between calls that may
  // return a string.
  bool Invoke(const char* name, std::vector<NPVariant> args = {}) {
    return m_object->_class->invoke(m_object, NPN_GetStringIdentifier(name), args.data(),
                                    static_cast<uint32_t>(args.size()), &m_result);
  }
  // A result the call must either replace or leave as it is.
  void ResetResult() {
    // Releases before overwriting, or the memory of a string result would be lost.
    ReleaseVariantValue(&m_result);
    INT32_TO_NPVARIANT(kMarker, m_result);
  }
  bool ResultUnchanged() const { return m_result.type == NPVariantType_Int32 && m_result.value.intValue == kMarker; }

  NPP_t m_npp{};
  std::unique_ptr<CLensBridge> m_bridge;
  NPObject* m_object = nullptr;
  NPVariant m_result{};
};

}  // namespace

TEST_F(ScriptableObjectTest, ReportsEveryRegisteredNameAsAMethod) {
  for (const ScriptMethod& method : ScriptMethodTable()) {
    EXPECT_TRUE(m_object->_class->hasMethod(m_object, NPN_GetStringIdentifier(method.name))) << method.name;
  }
  // The second name differs from a registered one in case alone, so the lookup must be
  // case-sensitive.
  EXPECT_FALSE(m_object->_class->hasMethod(m_object, NPN_GetStringIdentifier("LBR_NoSuchMethod")));
  EXPECT_FALSE(m_object->_class->hasMethod(m_object, NPN_GetStringIdentifier("lbr_play")));
}

TEST_F(ScriptableObjectTest, HasMethodsOnly) {
  const NPClass& npClass = *m_object->_class;
  // Browsers look at `enumerate` from class version 2 and at `construct` from version 3, so a
  // lower number would hide these entries.
  EXPECT_EQ(npClass.structVersion, 3u);
  NPIdentifier name = NPN_GetStringIdentifier("LBR_GetLastError");
  EXPECT_FALSE(npClass.invokeDefault(m_object, nullptr, 0, &m_result));
  EXPECT_FALSE(npClass.hasProperty(m_object, name));
  EXPECT_FALSE(npClass.getProperty(m_object, name, &m_result));
  // The marker was an Int32, so a Void here shows that the refused calls replaced it.
  EXPECT_EQ(m_result.type, NPVariantType_Void);
  EXPECT_FALSE(npClass.setProperty(m_object, name, &m_result));
  EXPECT_FALSE(npClass.removeProperty(m_object, name));
  NPIdentifier* identifiers = nullptr;
  // The 7 and the null pointer are start values that show whether a refused `enumerate` writes to
  // its outputs.
  uint32_t count = 7;
  EXPECT_FALSE(npClass.enumerate(m_object, &identifiers, &count));
  EXPECT_EQ(identifiers, nullptr);
  EXPECT_EQ(count, 7u);
  EXPECT_FALSE(npClass.construct(m_object, nullptr, 0, &m_result));
}

TEST_F(ScriptableObjectTest, LastErrorIsReadWithoutBeingChanged) {
  SetPluginLastError(611);
  ASSERT_TRUE(Invoke("LBR_GetLastError"));
  EXPECT_EQ(m_result.type, NPVariantType_Int32);
  EXPECT_EQ(m_result.value.intValue, 611);
  ResetResult();
  // Surplus arguments are ignored if they are of a usable kind. A Null in the same place is
  // refused, as the conversion test shows.
  ASSERT_TRUE(Invoke("LBR_GetLastError", {Text("ignored"), Number(2.5)}));
  EXPECT_EQ(m_result.value.intValue, 611);
  EXPECT_EQ(GetPluginLastError(), 611);
}

// Each result kind of today's operations, as the page receives it.
TEST_F(ScriptableObjectTest, OperationsAnswerWithTheirResultKind) {
  const char* information =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?><Information><WebVersion><Type>ipc</Type></WebVersion>"
      "</Information>";
  struct Case {
    const char* name;
    std::vector<NPVariant> args;
    NPVariantType type;
    int32_t value;         // Int32 and Bool results
    const char* contains;  // String results
  };
  // 1.9 must answer as 1 does, so the fraction is cut off. The unfinished `<Information` gives -1
  // from a call that itself succeeds.
  const Case cases[] = {
      {"LBR_SetSpecialInfo", {Text(information), Int(0)}, NPVariantType_Int32, 0, nullptr},
      {"LBR_SetSpecialInfo", {Text("<Information"), Int(0)}, NPVariantType_Int32, -1, nullptr},
      {"LBR_GetSpecialInfo", {Int(1)}, NPVariantType_String, 0, ""},
      {"LBR_GetSpecialInfo", {Number(1.9)}, NPVariantType_String, 0, ""},
      {"LBR_GetSpecialInfo", {Int(0)}, NPVariantType_String, 0, "<Information><PluginVersion><Version>"},
      {"LBR_SetLocalConfig", {Text("")}, NPVariantType_Bool, false, nullptr},
      {"LBR_CheckPluginUpdate", {Text("")}, NPVariantType_Bool, false, nullptr},
      {"LBR_GetLocalConfig", {}, NPVariantType_String, 0, "<LocalConfigInfo>"},
      // No windows yet: the operation gives no text.
      {"LBR_GetRegionInfo", {}, NPVariantType_Null, 0, nullptr},
  };
  for (const Case& c : cases) {
    ResetResult();
    ASSERT_TRUE(Invoke(c.name, c.args)) << c.name;
    ASSERT_EQ(m_result.type, c.type) << c.name;
    if (c.type == NPVariantType_String) {
      const std::string text = TextOf(m_result);
      EXPECT_NE(text.find(c.contains), std::string::npos) << c.name << ": " << text;
      // Searching for an empty text succeeds in any string, so the line above proves nothing when
      // `contains` is "". This one then requires the result to be empty, and otherwise requires it
      // not to be.
      EXPECT_EQ(text.empty(), c.contains[0] == '\0') << c.name;
    } else if (c.type == NPVariantType_Bool) {
      EXPECT_EQ(m_result.value.boolValue, c.value != 0) << c.name;
    } else if (c.type == NPVariantType_Int32) {
      EXPECT_EQ(m_result.value.intValue, c.value) << c.name;
    }
  }
}

// Only a call that reached no operation answers false: the operation's own
// failures are its result.
TEST_F(ScriptableObjectTest, NamesWithoutAnOperationFailWithoutACode) {
  // The argument is valid, so the refusal is due to the name. StartRealPlay appears again in the
  // next test, where a Void argument does set a code: arguments are checked before the missing
  // operation matters.
  for (const char* name : {"LBR_NoSuchMethod", "StartRealPlay", "LBR_ChangeSaveFilePath", "ArrangeWindow"}) {
    SetPluginLastError(611);
    ResetResult();
    EXPECT_FALSE(Invoke(name, {Int(1)})) << name;
    EXPECT_TRUE(ResultUnchanged()) << name;
    EXPECT_EQ(GetPluginLastError(), 611) << name;
  }
}

TEST_F(ScriptableObjectTest, ConversionFailuresFailWithCode5AndAVoidResult) {
  struct Case {
    const char* name;
    std::vector<NPVariant> args;
  };
  // No conversion between kinds takes place: the text "0" and false are not numbers. 3e9 is
  // refused because it exceeds the largest int32, 2147483647.
  const Case cases[] = {
      {"LBR_GetSpecialInfo", {}},
      {"LBR_GetSpecialInfo", {Text("0")}},
      {"LBR_GetSpecialInfo", {Boolean(false)}},
      {"LBR_GetSpecialInfo", {Number(std::nan(""))}},
      {"LBR_GetSpecialInfo", {Number(3e9)}},
      {"LBR_SetSpecialInfo", {Text("<Information/>")}},
      {"LBR_SetSpecialInfo", {Int(0), Int(0)}},
      {"LBR_SetLocalConfig", {Int(1)}},
      {"LBR_GetLastError", {Null()}},
      {"StartRealPlay", {Void()}},
  };
  for (const Case& c : cases) {
    // Starting from 0 and the marker shows that both the code and the Void come from this call.
    SetPluginLastError(0);
    ResetResult();
    EXPECT_FALSE(Invoke(c.name, c.args)) << c.name;
    EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT) << c.name;
    EXPECT_EQ(m_result.type, NPVariantType_Void) << c.name;
  }
}

TEST_F(ScriptableObjectTest, CallsAfterShutdownFailCleanly) {
  m_bridge->Shutdown();
  SetPluginLastError(611);
  EXPECT_FALSE(Invoke("LBR_GetLastError"));
  EXPECT_TRUE(ResultUnchanged());
  EXPECT_EQ(GetPluginLastError(), 611);

  // The browser's reference outlives the instance.
  m_bridge.reset();
  // A count of 1 means the bridge has given up its reference and the test's own is the last.
  EXPECT_EQ(m_object->referenceCount, 1u);
  // On a live instance a Null argument sets a code. Here 611 stays, so the check for a missing
  // instance comes before the arguments are looked at.
  EXPECT_FALSE(Invoke("LBR_GetLastError", {Null()}));
  EXPECT_TRUE(ResultUnchanged());
  EXPECT_EQ(GetPluginLastError(), 611);
}

TEST_F(ScriptableObjectTest, InvalidatedObjectFailsCleanly) {
  // The bridge is still running, so the refusal comes from the object's own state. TearDown shuts
  // the bridge down afterwards, which must work with an object that is already invalidated.
  m_object->_class->invalidate(m_object);
  EXPECT_FALSE(Invoke("LBR_GetLastError"));
  EXPECT_TRUE(ResultUnchanged());
}
