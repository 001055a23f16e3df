#pragma once

// The recorder edition's settings where they differ from the defaults of EditionConfig.h, which
// alone includes this file (in the place of src/base/EditionSettings.h).

namespace EditionConfig {
inline constexpr Settings kSettings{
    .socketDebugPrints = true,
    .layoutSelectsFirstWindow = false,
    .downloadFreeBytes = 0,
    // Electronic zoom (0) and 3D positioning (1) only.
    .lastZoomType = 1,
    // So that its layers return before the play ends.
    .stopLeavesFullScreen = true,
    .snapLabelCellWidth = 7,
    .breakLineClosesWhenFull = false,
    .countTicksNeedMark = false,
    .pageMouseEvents = false,
};
}  // namespace EditionConfig

#define LB_VOICE_TALK_NUMBERS 3

#define LB_COLOR_TABLE(X)                                    \
  X(PluginBkColor, "plugin-background", 0x6D3E00)            \
  X(SubBkColor, "sub-background", 0x6D3E00)                  \
  X(SubBorderColor, "sub-border", 0x6D3E00)                  \
  X(SubBorderSelectColor, "sub-border-select", 0x2019D7)     \
  X(BarBkColor, "bar-background", 0xFFFFFF)                  \
  X(BarTitleBkColor, "bar-title-background", 0xFFFFFF)       \
  X(BarRecordBkColor, "bar-record-background", 0xFFFFFF)     \
  X(BarCurTimeColor, "bar-cur-time", 0x1D26E7)               \
  X(BarScaleTimeColor, "bar-scale-time", 0x808080)           \
  X(BarMouseTimeColor, "bar-mouse-time", 0x1D26E7)           \
  X(BarMidLineColor, "bar-midline", 0x808080)                \
  X(BarScaleLineColor, "bar-scaleline", 0x4E4E4E)            \
  X(BarScheduleRecordColor, "bar-schedule-record", 0xEC7D63) \
  X(BarManualRecordColor, "bar-manual-record", 0x05C7F7)     \
  X(BarAlarmRecordColor, "bar-alarm-record", 0x7E47F8)       \
  X(BarCommandRecordColor, "bar-command-record", 0x9BB851)
