#include "EditionConfig.h"

#include <gtest/gtest.h>

// Each edition's test binary is built against that edition's settings header.
TEST(EditionConfig, EachEditionSeesItsOwnSettings) {
#if defined(LB_EDITION_Camera)
  EXPECT_STREQ(EditionConfig::kPluginName, "CameraPlugin");
  EXPECT_FALSE(EditionConfig::kSocketDebugPrints);
#elif defined(LB_EDITION_Recorder)
  EXPECT_STREQ(EditionConfig::kPluginName, "RecorderPlugin");
  EXPECT_TRUE(EditionConfig::kSocketDebugPrints);
  EXPECT_FALSE(EditionConfig::kDebugStringPrints);
#elif defined(LB_EDITION_Generic)
  EXPECT_STREQ(EditionConfig::kPluginName, "StandardPlugin");
  EXPECT_TRUE(EditionConfig::kDebugStringPrints);
#else
  FAIL() << "no edition defined";
#endif
}
