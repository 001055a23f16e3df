#include <gtest/gtest.h>

#include "PluginProperty.h"

// The camera edition's colour record: seventeen colours, the one the page cannot set among them.

TEST(PluginPropertyColors, CameraBuiltInColours) {
  const CPluginProperty property;
  const _COLOR_PROPERTY& colors = *property.GetColorProperty();
  EXPECT_EQ(colors.PluginBkColor, 0x201C17u);
  EXPECT_EQ(colors.SubBorderSelectColor, 0x00CCFFu);
  EXPECT_EQ(colors.BarSelectedBorderColor, 0x00FFFFu);
  EXPECT_EQ(colors.BarCommandRecordColor, 0x9BB851u);
  EXPECT_EQ(sizeof(_COLOR_PROPERTY), 17 * sizeof(unsigned));
}
