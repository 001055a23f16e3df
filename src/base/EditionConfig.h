#pragma once

// Build-time settings of the camera edition. The recorder and generic editions
// have their own copy of this header in their edition folder.

namespace EditionConfig {
inline constexpr char kPluginName[] = "CameraPlugin";
inline constexpr char kPluginDescription[] = "LensBridge for Mac OS X";
// File name of the plug-in executable: its entry in version.xml.
inline constexpr char kPluginFileName[] = "CameraPlugin";
// Identifier of the bundle, as its property list gives it; the plug-in finds its own folder by it.
inline constexpr char kBundleIdentifier[] = "com.lensbridge.CameraPlugin";
// MIME type that the page's embed or object tag names.
inline constexpr char kMimeType[] = "application/x-lensbridge-camera";
// Folder of the plug-in executable where the portable manager assumes it.
inline constexpr char kDefaultPluginPath[] = "/Library/Internet Plug-Ins/CameraPlugin.plugin/Contents/MacOS";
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
// The count ticks of a line are hit only while its mark shows.
inline constexpr bool kCountTicksNeedMark = true;
// The views' mouse events reach the page (MouseEvent).
inline constexpr bool kPageMouseEvents = true;
// Snap points: their list, mouse handling, drawing and draw mode 5.
inline constexpr bool kSnapPoints = true;
}  // namespace EditionConfig

// Features of the edition (1) or left out of its build (0), and the forms of its operations that
// differ between editions. Preprocessor switches, as some of them remove declarations.
// The engine's fisheye information messages and the manager's operation that takes them.
#define LB_FEATURE_FISH_INFO 1
// Fisheye views: their layouts, roles, boxes, labels and the camera's listener.
#define LB_FEATURE_FISHEYE 1
// The page's file export, HTTP error text and decryption.
#define LB_FEATURE_FILE_EXPORT 1
#define LB_FEATURE_HTTP_ERROR_INFO 1
#define LB_FEATURE_DECRYPT 1
// The page's choice of the playback source group.
#define LB_FEATURE_PLAYBACK_SOURCE 1
// The temperature overlay settings (point, line, box) and the private-data capture flag.
#define LB_FEATURE_TEMPERATURE_OVERLAY 1
// The recording package type that the page may choose, which downloads pass to the engine.
#define LB_FEATURE_PACKAGE_TYPE 1
// The upgrade start that searches a folder for the device image by its header name.
#define LB_FEATURE_UPGRADE_FILE_FINDER 0
// Keys of the plug-in area go to the page (else they are offered to the views).
#define LB_FEATURE_PAGE_KEYS 1
// The instance's full screen takes custom and fisheye layouts and forwards left releases and
// drags (else only the N x N grid and left presses).
#define LB_FEATURE_FULL_SCREEN_LAYOUTS 1
// The numbers after the four texts of a voice talk start.
#define LB_VOICE_TALK_NUMBERS 5
// The engine's HTTP requests with the hand-off of their answers, the asynchronous upload, the report
// export, the people-counting lines and the analysis switch by kind (the page's and the play's).
#define LB_FEATURE_HTTP_REQUESTS 1
#define LB_FEATURE_ASYNC_UPLOAD 1
#define LB_FEATURE_REPORT_EXPORT 1
#define LB_FEATURE_PEOPLE_COUNTING 1
#define LB_FEATURE_IVS_KINDS 1
// The texts of the engine's upgrade start.
#define LB_UPGRADE_TEXTS 6
// Plays without a window whose decoded frames the play layer draws through the render library.
#define LB_FEATURE_DECODED_FRAMES 0
// The camera manager's snap model with its search line, snap points, target-polygon clearing, pick
// mode and the page's reports of picked lines and shapes (else this edition's older lines and shapes).
#define LB_FEATURE_NEWER_SNAP 1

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
