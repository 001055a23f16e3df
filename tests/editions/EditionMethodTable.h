#pragma once

// The fixture of the editions' method-table tests: their rows by name and the checks every
// edition's table makes.

#include "EditionConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "PluginId.h"
#include "ScriptBrowser.h"
#include "ScriptMethodTable.h"

// Whether the edition's feature list (EditionConfig::kFeatures) names the feature.
inline bool EditionHasFeature(const char* feature) {
  return std::any_of(EditionConfig::kFeatures.begin(), EditionConfig::kFeatures.end(),
                     [&](const char* name) { return std::strcmp(name, feature) == 0; });
}

// The names an edition with its feature list registers: the common rows of every edition and of
// its features, in the common order.
inline std::vector<std::string> FeatureTableNames() {
  std::vector<std::string> names;
  for (const CommonScriptRow& row : CommonScriptRows()) {
    if (row.feature == nullptr || EditionHasFeature(row.feature)) {
      names.push_back(row.name);
    }
  }
  return names;
}

class EditionMethodTableTest : public ::testing::Test {
 protected:
  void SetUp() override { script_browser::Install(); }

  static const ScriptMethod* Row(const char* name) { return CPluginId::Instance().Find(NPN_GetStringIdentifier(name)); }

  static std::vector<std::string> RegisteredNames() {
    std::vector<std::string> names;
    for (const ScriptMethod& method : ScriptMethodTable()) {
      names.push_back(method.name);
    }
    return names;
  }

  static void ExpectNoMethods(const std::vector<const char*>& names) {
    for (const char* name : names) {
      EXPECT_FALSE(CPluginId::Instance().Check(NPN_GetStringIdentifier(name))) << name;
    }
  }

  // The edition registers the common rows of its features in order; the rows of the features it
  // lacks are no methods.
  static void ExpectTheRowsOfItsFeatures() {
    EXPECT_EQ(RegisteredNames(), FeatureTableNames());
    std::vector<const char*> absent;
    for (const CommonScriptRow& row : CommonScriptRows()) {
      if (row.feature != nullptr && !EditionHasFeature(row.feature)) {
        absent.push_back(row.name);
      }
    }
    ExpectNoMethods(absent);
  }

  // The names are rows without an operation; LBR_Pause and its misspelt twin share one.
  static void ExpectRowsWithoutOperation(const std::vector<const char*>& names) {
    for (const char* name : names) {
      const ScriptMethod* row = Row(name);
      ASSERT_NE(row, nullptr) << name;
      EXPECT_EQ(row->operation, nullptr) << name;
    }
    ASSERT_NE(Row("LBR_Pause"), nullptr);
    ASSERT_NE(Row("LBR_Pause")->operation, nullptr);
    EXPECT_EQ(Row("LBR_Pasue")->operation, Row("LBR_Pause")->operation) << "one branch for both names";
  }
};
