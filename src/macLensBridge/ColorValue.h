#pragma once

#include "Color.h"

// A colour value of the tag colour table, 0x00BBGGRR (red in the lowest byte), as an opaque
// colour: each byte divided by 255.
appkit::Ref<appkit::Color> ColorFromValue(unsigned value);
