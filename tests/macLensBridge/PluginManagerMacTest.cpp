/*
 * Runs the process-wide plug-in manager through creating, destroying and finding instances, and
 * asks it for the module's folder. The manager's list outlives a single test, so every instance
 * made here must be destroyed, or the finder tests that expect an empty list would fail.
 */
#include "EditionConfig.h"

#include "PluginManager_mac.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <string>

#include "LensBridge.h"

namespace {

// readlink adds no terminator and returns -1 on failure, so the length is checked and a failure
// gives an empty string. For "/a/b/test" the result is "/a/b".
std::string ExecutableFolder() {
  char path[PATH_MAX] = {};
  ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
  std::string executable(path, length > 0 ? static_cast<size_t>(length) : 0);
  return executable.substr(0, executable.rfind('/'));
}

// Instances made through the process-wide manager, destroyed at the end.
class PluginManagerMacTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (void* instance : m_instances) {
      g_PluginManager.DestroyPluginInstance(instance);
    }
  }
  // Records the instance for TearDown, so that it is destroyed even when an assertion ends the
  // test early.
  void* Create() {
    void* instance = g_PluginManager.CreatePluginInstance(&m_npp);
    m_instances.push_back(instance);
    return instance;
  }

  NPP_t m_npp{};
  std::vector<void*> m_instances;
};

}  // namespace

TEST_F(PluginManagerMacTest, TheOneManager) { EXPECT_EQ(CPluginManager::GetInstance(), &g_PluginManager); }

TEST_F(PluginManagerMacTest, CreatesInstancesForTheBrowserRecord) {
  void* instance = Create();
  ASSERT_NE(instance, nullptr);
  EXPECT_EQ(static_cast<CLensBridge*>(instance)->GetNPInstance(), &m_npp);
}

TEST_F(PluginManagerMacTest, DestroyingTwiceOrUnlistedDeletesNothing) {
  void* instance = g_PluginManager.CreatePluginInstance(&m_npp);
  EXPECT_TRUE(g_PluginManager.DestroyPluginInstance(instance));
  // Destroying reports success for an instance already gone and for null as well, so its result
  // does not tell whether anything was deleted. Removing does: it returns false for an unlisted
  // pointer.
  EXPECT_TRUE(g_PluginManager.DestroyPluginInstance(instance));
  EXPECT_TRUE(g_PluginManager.DestroyPluginInstance(nullptr));
  EXPECT_FALSE(g_PluginManager.RemovePluginInstance(instance));
}

TEST_F(PluginManagerMacTest, FindersOnAnEmptyListFindNothing) {
  // Starting values that no finder would produce here, so any write to the outputs would show.
  void* found = &m_npp;
  int window = 7;
  EXPECT_FALSE(g_PluginManager.FindPluginByPlayID(3, &found, &window));
  EXPECT_FALSE(g_PluginManager.FindPluginByVoiceTalkID(-1, &found));
#if LB_FEATURE_FISH_INFO
  EXPECT_FALSE(g_PluginManager.FindPluginByFishInfoID(-1, &found));
#endif
#if LB_FEATURE_HTTP_REQUESTS
  EXPECT_FALSE(g_PluginManager.FindPluginByHttpRequestID(0, &found));
#endif
  EXPECT_EQ(found, &m_npp);
  EXPECT_EQ(window, 7);
}

TEST_F(PluginManagerMacTest, FindersTakeTheFirstListedInstance) {
  void* first = Create();
  Create();
  void* found = nullptr;
  // Idle instances share the handle value -1.
  ASSERT_TRUE(g_PluginManager.FindPluginByVoiceTalkID(-1, &found));
  EXPECT_EQ(found, first);
#if LB_FEATURE_FISH_INFO
  ASSERT_TRUE(g_PluginManager.FindPluginByFishInfoID(-1, &found));
  EXPECT_EQ(found, first);
#endif
  // Unlike with an empty list, a failed search through listed instances overwrites the window with
  // -1, while the instance pointer stays as it was. The idle value -1 does not count as a match
  // for a play.
  int window = 7;
  found = nullptr;
  EXPECT_FALSE(g_PluginManager.FindPluginByPlayID(-1, &found, &window));
  EXPECT_EQ(window, -1);
  EXPECT_EQ(found, nullptr);
#if LB_FEATURE_HTTP_REQUESTS
  EXPECT_FALSE(g_PluginManager.FindPluginByHttpRequestID(-1, &found));
  EXPECT_FALSE(g_PluginManager.FindPluginByHttpRequestID(4, &found));
#endif
}

TEST_F(PluginManagerMacTest, PluginFolderIsTheFolderOfThisModule) {
  EXPECT_EQ(g_PluginManager.GetPluginPath(), ExecutableFolder());
  // Asked twice, because a repeated call must give the same folder.
  EXPECT_EQ(g_PluginManager.GetPluginPath(), ExecutableFolder());
}
