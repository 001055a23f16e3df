/*
 * Checks that an address within loaded code leads back to the real file that holds it and to the
 * folder that file lies in. The addresses come from the test executable, a linked library and a
 * module opened at run time, while a stack address and null must give no bundle. The executable's
 * and the module's expected paths are made canonical first, so the results are held against real
 * paths and not the spelling used for loading.
 */
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "Bundle.h"
#include "RunLoop.h"

namespace appkit {
namespace {

// Internal linkage ties this address to the test executable, so no library can supply it instead.
int functionOfThisExecutable() { return 0; }

std::string realPath(const std::string& path) { return std::filesystem::canonical(path).string(); }

TEST(BundleTest, FindsTheExecutableThatHoldsAnAddress) {
  Ref<Bundle> bundle = Bundle::containingAddress(reinterpret_cast<const void*>(&functionOfThisExecutable));
  ASSERT_TRUE(bundle);
  const std::string self = realPath("/proc/self/exe");
  EXPECT_EQ(bundle->executablePath(), self);
  EXPECT_EQ(bundle->bundlePath(), std::filesystem::path(self).parent_path().string());
}

TEST(BundleTest, FindsTheSharedLibraryThatHoldsAnAddress) {
  Ref<Bundle> bundle = Bundle::containingAddress(reinterpret_cast<const void*>(&RunLoop::main));
  ASSERT_TRUE(bundle);
  EXPECT_EQ(std::filesystem::path(bundle->executablePath()).filename(), "libLBAppKit.so");
  EXPECT_EQ(std::filesystem::path(bundle->bundlePath()).filename(), "lib");
}

// A module loaded the way a browser loads a plug-in: through a link and a
// relative path; its bundle is the real folder it lies in.
TEST(BundleTest, LoadedModuleFindsItsOwnBundleFolder) {
  const std::filesystem::path module = realPath(LB_TEST_BUNDLE_MODULE);
  // The process id in the name keeps test processes running at the same time out of each other's
  // folder.
  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / ("appkit-bundle-" + std::to_string(getpid()));
  std::filesystem::create_directories(scratch);
  std::filesystem::create_directory_symlink(module.parent_path(), scratch / "Linked.plugin");
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(scratch);
  void* handle = dlopen("./Linked.plugin/TestBundle.so", RTLD_NOW | RTLD_LOCAL);
  // Set back before the assertion, so a failed load does not leave later tests in the scratch
  // folder. From here the relative load path no longer resolves, yet the lookup must still give
  // the real one.
  std::filesystem::current_path(before);
  ASSERT_NE(handle, nullptr) << dlerror();
  Ref<Bundle> bundle = Bundle::containingAddress(dlsym(handle, "appkit_test_bundle_anchor"));
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->executablePath(), module.string());
  EXPECT_EQ(bundle->bundlePath(), module.parent_path().string());
  EXPECT_EQ(module.parent_path().filename(), "TestBundle.plugin");
  dlclose(handle);
  std::filesystem::remove_all(scratch);
}

TEST(BundleTest, AddressOutsideEveryModuleHasNoBundle) {
  int onTheStack = 0;
  EXPECT_FALSE(Bundle::containingAddress(&onTheStack));
  EXPECT_FALSE(Bundle::containingAddress(nullptr));
}

}  // namespace
}  // namespace appkit
