#pragma once

#include <EditionFeatures.h>

#include <array>

// Build-time settings of the editions. Each is declared here once, with its default (the camera
// edition's value); an edition's EditionSettings.h gives only the values where it differs.

namespace EditionConfig {
struct Settings {
  // The debug print facility writes its lines to standard output.
  bool socketDebugPrints = false;
  // A grid layout resets the window mode and selects window 0 (which tells the page).
  bool layoutSelectsFirstWindow = true;
  // Free bytes a download needs in its folder (0: no test).
  unsigned long long downloadFreeBytes = 0x40000000;
  // What a recording stop answers when the view is not recording.
  int stopSaveWhenNotRecording = -1;
  // DebugString writes its lines to standard output.
  bool debugStringPrints = false;
  // IVS mode of the settings before the file sets it: the analysis overlay shown.
  int defaultIVSMode = 0;
  // The last zoom type a view takes: electronic zoom (0), 3D positioning (1), type 2 electronic
  // zoom as well.
  int lastZoomType = 2;
  // A view's stop first leaves the view's own full screen.
  bool stopLeavesFullScreen = false;
  // Character cell of the small labels of snap shapes, width and height in pixels.
  int snapLabelCellWidth = 10;
  int snapLabelCellHeight = 15;
  // A break line closes when an added point fills its last place (else it stays open at its limit
  // until a click is refused or the user closes it).
  bool breakLineClosesWhenFull = true;
  // A null SnapLineList or SnapPolygonList text empties the list (otherwise it changes nothing).
  bool nullSnapTextEmptiesList = false;
  // The lowest coordinate of a moved rectangle or polygon.
  float snapShapeMoveMin = 0.000001f;
  // A near-level detection line's right end is moved down when it lies this far or more below its
  // left end, else up.
  float detectLineLowerFrom = 0.000001f;
  // The count ticks of a line are hit only while its mark shows.
  bool countTicksNeedMark = true;
  // The views' mouse events reach the page (MouseEvent).
  bool pageMouseEvents = true;
  // Key of the upgrade files' scrambled header (UPGRADE_FILE_FINDER) when the keychain holds none (a
  // setting there under the bundle identifier, 32 hex digits, replaces it); all zero bytes read the
  // header as it stands.
  std::array<unsigned char, 16> upgradeHeaderKey = {};
};
}  // namespace EditionConfig

// The edition's values (EditionConfig::kSettings) and the forms below where it differs; the
// edition's folder comes first on the include path.
#include <EditionSettings.h>

// The names the code uses: the edition's value of each setting.
namespace EditionConfig {
inline constexpr bool kSocketDebugPrints = kSettings.socketDebugPrints;
inline constexpr bool kLayoutSelectsFirstWindow = kSettings.layoutSelectsFirstWindow;
inline constexpr unsigned long long kDownloadFreeBytes = kSettings.downloadFreeBytes;
inline constexpr int kStopSaveWhenNotRecording = kSettings.stopSaveWhenNotRecording;
inline constexpr bool kDebugStringPrints = kSettings.debugStringPrints;
inline constexpr int kDefaultIVSMode = kSettings.defaultIVSMode;
inline constexpr int kLastZoomType = kSettings.lastZoomType;
inline constexpr bool kStopLeavesFullScreen = kSettings.stopLeavesFullScreen;
inline constexpr int kSnapLabelCellWidth = kSettings.snapLabelCellWidth;
inline constexpr int kSnapLabelCellHeight = kSettings.snapLabelCellHeight;
inline constexpr bool kBreakLineClosesWhenFull = kSettings.breakLineClosesWhenFull;
inline constexpr bool kNullSnapTextEmptiesList = kSettings.nullSnapTextEmptiesList;
inline constexpr float kSnapShapeMoveMin = kSettings.snapShapeMoveMin;
inline constexpr float kDetectLineLowerFrom = kSettings.detectLineLowerFrom;
inline constexpr bool kCountTicksNeedMark = kSettings.countTicksNeedMark;
inline constexpr bool kPageMouseEvents = kSettings.pageMouseEvents;
inline constexpr std::array<unsigned char, 16> kUpgradeHeaderKey = kSettings.upgradeHeaderKey;
}  // namespace EditionConfig

// Forms of operations that differ between editions, preprocessor values as they change
// declarations. The feature switches LB_FEATURE_* come from EditionFeatures.h, which the build
// writes from the edition's feature list.
// The numbers after the four texts of a voice talk start.
#ifndef LB_VOICE_TALK_NUMBERS
#define LB_VOICE_TALK_NUMBERS 5
#endif
// The texts of the engine's upgrade start.
#ifndef LB_UPGRADE_TEXTS
#define LB_UPGRADE_TEXTS 6
#endif

// The colour table of an instance, in record order: field, key of the `colors`
// tag parameter (nullptr: the page cannot set it) and built-in value, 0x00BBGGRR.
// An edition with other colours gives its own LB_COLOR_TABLE.
#ifndef LB_COLOR_TABLE
#define LB_COLOR_TABLE(X) LB_CAMERA_COLOR_TABLE(X, X)
#endif
// The camera edition's table; `Unsettable` takes the colour that the page cannot set
// (LB_NO_COLOR leaves it out).
// clang-format off
#define LB_CAMERA_COLOR_TABLE(X, Unsettable)                 \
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
  Unsettable(BarSelectedBorderColor, nullptr, 0x00FFFF)      \
  X(BarScaleLineColor, "bar-scaleline", 0x4E4E4E)            \
  X(BarScheduleRecordColor, "bar-schedule-record", 0xEC7D63) \
  X(BarManualRecordColor, "bar-manual-record", 0x05C7F7)     \
  X(BarAlarmRecordColor, "bar-alarm-record", 0x7E47F8)       \
  X(BarCommandRecordColor, "bar-command-record", 0x9BB851)
// clang-format on
#define LB_NO_COLOR(field, key, color)
