/*
 * Checks that the settings header a test binary was built with belongs to the edition its macro
 * names. The preprocessor keeps one branch, which checks the plugin name and debug switches
 * directly and fills kKeyed; the expectations after the branches then compare those values with
 * the header. Without an edition macro the build stops.
 */
#include "EditionConfig.h"

#include <gtest/gtest.h>

namespace {

// The settings whose rules the common tests read from EditionConfig.h, with each edition's values.
struct KeyedSettings {
  // The branches fill these by position, so a new field belongs at the end and needs a value in
  // every branch; one left out silently becomes false or 0.
  bool pageMouseEvents;
  bool breakLineClosesWhenFull;
  bool countTicksNeedMark;
  int lastZoomType;
  int snapLabelCellWidth;
  int snapLabelCellHeight;
};

}  // namespace

// Each edition's test binary is built against that edition's settings header.
TEST(EditionConfig, EachEditionSeesItsOwnSettings) {
#if defined(LB_EDITION_Camera)
  EXPECT_STREQ(EditionConfig::kPluginName, "CameraPlugin");
  EXPECT_FALSE(EditionConfig::kSocketDebugPrints);
  constexpr KeyedSettings kKeyed{true, true, true, 2, 10, 15};
#elif defined(LB_EDITION_Recorder)
  EXPECT_STREQ(EditionConfig::kPluginName, "RecorderPlugin");
  EXPECT_TRUE(EditionConfig::kSocketDebugPrints);
  EXPECT_FALSE(EditionConfig::kDebugStringPrints);
  constexpr KeyedSettings kKeyed{false, false, false, 1, 7, 15};
#elif defined(LB_EDITION_Generic)
  EXPECT_STREQ(EditionConfig::kPluginName, "StandardPlugin");
  EXPECT_TRUE(EditionConfig::kDebugStringPrints);
  constexpr KeyedSettings kKeyed{false, true, true, 1, 7, 14};
#else
#error "no edition defined"
#endif
  EXPECT_EQ(EditionConfig::kPageMouseEvents, kKeyed.pageMouseEvents);
  EXPECT_EQ(EditionConfig::kBreakLineClosesWhenFull, kKeyed.breakLineClosesWhenFull);
  EXPECT_EQ(EditionConfig::kCountTicksNeedMark, kKeyed.countTicksNeedMark);
  EXPECT_EQ(EditionConfig::kLastZoomType, kKeyed.lastZoomType);
  EXPECT_EQ(EditionConfig::kSnapLabelCellWidth, kKeyed.snapLabelCellWidth);
  EXPECT_EQ(EditionConfig::kSnapLabelCellHeight, kKeyed.snapLabelCellHeight);
}
