#pragma once

// The generic edition's settings where they differ from the defaults of EditionConfig.h, which
// alone includes this file (in the place of src/base/EditionSettings.h).

namespace EditionConfig {
inline constexpr Settings kSettings{
    .socketDebugPrints = true,
    .layoutSelectsFirstWindow = false,
    .downloadFreeBytes = 0,
    .stopSaveWhenNotRecording = 0,
    .debugStringPrints = true,
    .defaultIVSMode = 1,
    // Electronic zoom (0) and 3D positioning (1) only.
    .lastZoomType = 1,
    .stopLeavesFullScreen = true,
    .snapLabelCellWidth = 7,
    .snapLabelCellHeight = 14,
    .nullSnapTextEmptiesList = true,
    // A moved shape may touch the left and top edges.
    .snapShapeMoveMin = -0.000001f,
    // So a level line's right end goes down.
    .detectLineLowerFrom = 0.0f,
    .pageMouseEvents = false,
    // The key its devices' upgrade files are scrambled with, eight bytes a row.
    // clang-format off
    .upgradeHeaderKey = {0x4C, 0x42, 0x52, 0x1D, 0x93, 0x27, 0xE5, 0x6A,
                         0x0F, 0xB8, 0x71, 0xC4, 0x3E, 0x5D, 0xA9, 0x82},
    // clang-format on
};
}  // namespace EditionConfig

#define LB_VOICE_TALK_NUMBERS 1
#define LB_UPGRADE_TEXTS 4

// The camera edition's colours without the one the page cannot set.
#define LB_COLOR_TABLE(X) LB_CAMERA_COLOR_TABLE(X, LB_NO_COLOR)
