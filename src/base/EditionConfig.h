#pragma once

// Replaced in the generic edition by editions/generic/EditionConfig.h and in the recorder edition
// by editions/recorder/EditionConfig.h.

#include <EditionFeatures.h>

// Build-time settings of the camera edition. The recorder and generic editions
// have their own copy of this header in their edition folder.

namespace EditionConfig {
// The debug print facility writes its lines to standard output.
inline constexpr bool kSocketDebugPrints = false;
// A grid layout resets the window mode and selects window 0 (which tells the page).
inline constexpr bool kLayoutSelectsFirstWindow = true;
// Free bytes a download needs in its folder (0: no test).
inline constexpr unsigned long long kDownloadFreeBytes = 0x40000000;
// What a recording stop answers when the view is not recording.
inline constexpr int kStopSaveWhenNotRecording = -1;
// DebugString writes its lines to standard output.
inline constexpr bool kDebugStringPrints = false;
// IVS mode of the settings before the file sets it: the analysis overlay shown.
inline constexpr int kDefaultIVSMode = 0;
// The last zoom type a view takes; type 2 is electronic zoom as well.
inline constexpr int kLastZoomType = 2;
// A view's stop first leaves the view's own full screen.
inline constexpr bool kStopLeavesFullScreen = false;
// Character cell of the small labels of snap shapes, width and height in pixels.
inline constexpr int kSnapLabelCellWidth = 10;
inline constexpr int kSnapLabelCellHeight = 15;
// A break line closes when an added point fills its last place (else it stays open at its limit
// until a click is refused or the user closes it).
inline constexpr bool kBreakLineClosesWhenFull = true;
// A null SnapLineList or SnapPolygonList text empties the list (otherwise it changes nothing).
inline constexpr bool kNullSnapTextEmptiesList = false;
// The lowest coordinate of a moved rectangle or polygon.
inline constexpr float kSnapShapeMoveMin = 0.000001f;
// A near-level detection line's right end is moved down when it lies this far or more below its
// left end, else up.
inline constexpr float kDetectLineLowerFrom = 0.000001f;
// The count ticks of a line are hit only while its mark shows.
inline constexpr bool kCountTicksNeedMark = true;
// The views' mouse events reach the page (MouseEvent).
inline constexpr bool kPageMouseEvents = true;
}  // namespace EditionConfig

// Forms of operations that differ between editions, preprocessor values as they change
// declarations. The feature switches LB_FEATURE_* come from EditionFeatures.h, which the build
// writes from the edition's feature list.
// The numbers after the four texts of a voice talk start.
#define LB_VOICE_TALK_NUMBERS 5
// The texts of the engine's upgrade start.
#define LB_UPGRADE_TEXTS 6

// The colour table of an instance, in record order: field, key of the `colors`
// tag parameter (nullptr: the page cannot set it) and built-in value, 0x00BBGGRR.
#define LB_COLOR_TABLE(X) \
  X(PluginBkColor, "plugin-background", 0x201C17)            \
  X(SubBkColor, "sub-background", 0x343434)                  \
  X(SubBorderColor, "sub-border", 0x201C17)                  \
  X(SubBorderSelectColor, "sub-border-select", 0x00CCFF)     \
  X(BarBkColor, "bar-background", 0x303030)                  \
  X(BarTitleBkColor, "bar-title-background", 0x000000)       \
  X(BarRecordBkColor, "bar-record-background", 0x000000)     \
  X(BarCurTimeColor, "bar-cur-time", 0xFFFFFF)               \
  X(BarScaleTimeColor, "bar-scale-time", 0x808080)           \
  X(BarMouseTimeColor, "bar-mouse-time", 0xE8E8E8)           \
  X(BarMidLineColor, "bar-midline", 0x00CCFF)                \
  X(BarSelectedBorderColor, nullptr, 0x00FFFF)               \
  X(BarScaleLineColor, "bar-scaleline", 0x4E4E4E)            \
  X(BarScheduleRecordColor, "bar-schedule-record", 0xEC7D63) \
  X(BarManualRecordColor, "bar-manual-record", 0x05C7F7)     \
  X(BarAlarmRecordColor, "bar-alarm-record", 0x7E47F8)       \
  X(BarCommandRecordColor, "bar-command-record", 0x9BB851)
