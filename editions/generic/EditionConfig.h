#pragma once

// Build-time settings of the generic edition, replacing the common header.

namespace EditionConfig {
inline constexpr char kPluginName[] = "StandardPlugin";
inline constexpr char kPluginDescription[] = "LensBridge for Mac OS X";
// File name of the plug-in executable: its entry in version.xml.
inline constexpr char kPluginFileName[] = "StandardPlugin";
// Identifier of the bundle, as its property list gives it; the plug-in finds its own folder by it.
inline constexpr char kBundleIdentifier[] = "com.lensbridge.StandardPlugin";
// MIME type that the page's embed or object tag names.
inline constexpr char kMimeType[] = "application/x-lensbridge-generic";
// Folder of the plug-in executable where the portable manager assumes it.
inline constexpr char kDefaultPluginPath[] = "/Library/Internet Plug-Ins/StandardPlugin.plugin/Contents/MacOS";
// The debug print facility writes its lines to standard output.
inline constexpr bool kSocketDebugPrints = true;
// A grid layout resets the window mode and selects window 0 (which tells the page).
inline constexpr bool kLayoutSelectsFirstWindow = false;
// Free bytes a download needs in its folder (0: no test).
inline constexpr unsigned long long kDownloadFreeBytes = 0;
// What a recording stop answers when the view is not recording.
inline constexpr int kStopSaveWhenNotRecording = 0;
// DebugString writes its lines to standard output.
inline constexpr bool kDebugStringPrints = true;
// IVS mode of the settings before the file sets it: the analysis overlay shown.
inline constexpr int kDefaultIVSMode = 1;
// Key of the upgrade files' scrambled header when the keychain holds none (a setting there under
// the bundle identifier, 32 hex digits, replaces it).
inline constexpr unsigned char kUpgradeHeaderKey[16] = {0x4C, 0x42, 0x52, 0x1D, 0x93, 0x27, 0xE5, 0x6A,
                                                        0x0F, 0xB8, 0x71, 0xC4, 0x3E, 0x5D, 0xA9, 0x82};
// The last zoom type a view takes: electronic zoom (0) and 3D positioning (1) only.
inline constexpr int kLastZoomType = 1;
// A view's stop first leaves the view's own full screen.
inline constexpr bool kStopLeavesFullScreen = true;
// Character cell of the labels of snap shapes, width and height in pixels.
inline constexpr int kSnapLabelCellWidth = 7;
inline constexpr int kSnapLabelCellHeight = 14;
// A break line closes when an added point fills its last place (else it stays open at its limit
// until a click is refused or the user closes it).
inline constexpr bool kBreakLineClosesWhenFull = true;
// The count ticks of a line are hit only while its mark shows.
inline constexpr bool kCountTicksNeedMark = true;
// The views' mouse events reach the page (MouseEvent).
inline constexpr bool kPageMouseEvents = false;
// Snap points: their list, mouse handling, drawing and draw mode 5.
inline constexpr bool kSnapPoints = false;
}  // namespace EditionConfig

// Features of the edition (1) or left out of its build (0), and the forms of its operations that
// differ between editions. Preprocessor switches, as some of them remove declarations.
// The engine's fisheye information messages and the manager's operation that takes them.
#define LB_FEATURE_FISH_INFO 0
// Fisheye views: their layouts, roles, boxes, labels and the camera's listener.
#define LB_FEATURE_FISHEYE 0
// The page's file export, HTTP error text and decryption.
#define LB_FEATURE_FILE_EXPORT 0
#define LB_FEATURE_HTTP_ERROR_INFO 0
#define LB_FEATURE_DECRYPT 0
// The page's choice of the playback source group.
#define LB_FEATURE_PLAYBACK_SOURCE 0
// The temperature overlay settings (point, line, box) and the private-data capture flag.
#define LB_FEATURE_TEMPERATURE_OVERLAY 0
// The recording package type that the page may choose, which downloads pass to the engine.
#define LB_FEATURE_PACKAGE_TYPE 0
// The upgrade start that searches a folder for the device image by its header name.
#define LB_FEATURE_UPGRADE_FILE_FINDER 1
// Keys of the plug-in area go to the page (else they are offered to the views).
#define LB_FEATURE_PAGE_KEYS 0
// The instance's full screen takes custom and fisheye layouts and forwards left releases and
// drags (else only the N x N grid and left presses).
#define LB_FEATURE_FULL_SCREEN_LAYOUTS 0
// The numbers after the four texts of a voice talk start.
#define LB_VOICE_TALK_NUMBERS 1
// The engine's HTTP requests with the hand-off of their answers, the asynchronous upload, the report
// export, the people-counting lines and the analysis switch by kind (the page's and the play's).
#define LB_FEATURE_HTTP_REQUESTS 0
#define LB_FEATURE_ASYNC_UPLOAD 0
#define LB_FEATURE_REPORT_EXPORT 0
#define LB_FEATURE_PEOPLE_COUNTING 0
#define LB_FEATURE_IVS_KINDS 0
// The texts of the engine's upgrade start.
#define LB_UPGRADE_TEXTS 4
// Plays without a window whose decoded frames the play layer draws through the render library.
#define LB_FEATURE_DECODED_FRAMES 1
// The camera manager's snap model with its search line, snap points, target-polygon clearing, pick
// mode and the page's reports of picked lines and shapes (else this edition's older lines and shapes).
#define LB_FEATURE_NEWER_SNAP 0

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
  X(BarScaleLineColor, "bar-scaleline", 0x4E4E4E)            \
  X(BarScheduleRecordColor, "bar-schedule-record", 0xEC7D63) \
  X(BarManualRecordColor, "bar-manual-record", 0x05C7F7)     \
  X(BarAlarmRecordColor, "bar-alarm-record", 0x7E47F8)       \
  X(BarCommandRecordColor, "bar-command-record", 0x9BB851)
