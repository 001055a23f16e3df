#pragma once

// Fisheye values the instance, its views and the text-overlay manager share.
namespace FishEye {

// Correction types: the page places the windows and boxes, or the plug-in lays out a mode.
inline constexpr int kPageLayout = 0;
inline constexpr int kPluginLayout = 1;

// A view's fisheye window type.
inline constexpr int kPtzWindowType = 0;
inline constexpr int kWideScanType = 1;
inline constexpr int kBoxOverviewType = 2;
inline constexpr int kPageMainType = 3;
inline constexpr int kOverview0x400Type = 4;
inline constexpr int kOverviewCorrection0Type = 5;

inline constexpr int kCeilingMount = 1;

// Box IDs run from 1 to 9; the plug-in layout's sub plays are in views 0 to 8.
inline constexpr int kFirstBoxId = 1;
inline constexpr int kLastBoxId = 9;
inline constexpr int kSubPlayViews = 9;

// The view timers of the scan and of the cruise.
inline constexpr int kScanTimer = 6;
inline constexpr int kCruiseTimer = 7;

}  // namespace FishEye
