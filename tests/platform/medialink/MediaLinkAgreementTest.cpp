#include <dlfcn.h>
#include <gtest/gtest.h>

#include <type_traits>

#include "MediaLink.h"
#include "MediaLinkSlots.h"

// The binding declares each engine function's type itself; the engine's own declarations must be
// the same function types, or a call through the table would pass its arguments wrongly.
#define MEDIALINK_EMPTY_SLOT(operation, convention, type)
#define MEDIALINK_SLOT(operation, function, convention, type)                                      \
  static_assert(std::is_same_v<MediaLinkFunction<MediaLinkSlot::operation>, decltype(function)>, \
                #function " is declared otherwise by the engine");
#include <MediaLinkSlots.def>

TEST(MediaLinkAgreement, EngineExportsEveryFunctionOfTheTable) {
  Dl_info engine{};
  ASSERT_NE(dladdr(reinterpret_cast<const void*>(&MX_InitLib), &engine), 0);
  void* library = dlopen(engine.dli_fname, RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(library, nullptr);
  int exported = 0;
  for (const char* name : kMediaLinkFunctionNames) {
    if (name != nullptr) {
      EXPECT_NE(dlsym(library, name), nullptr) << name;
      ++exported;
    }
  }
  EXPECT_EQ(exported, 79);
  EXPECT_EQ(dlsym(library, "_ZN9SimEngine8InstanceEv"), nullptr) << "the engine's own classes stay hidden";
  dlclose(library);
}
