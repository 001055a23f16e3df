#pragma once

// Build-time settings of the camera edition. The recorder and generic editions
// have their own copy of this header in their edition folder.

namespace EditionConfig {
inline constexpr char kPluginName[] = "CameraPlugin";
inline constexpr char kPluginDescription[] = "LensBridge camera plug-in";
// The debug print facility writes its lines to standard output.
inline constexpr bool kSocketDebugPrints = false;
// DebugString writes its lines to standard output.
inline constexpr bool kDebugStringPrints = false;
}  // namespace EditionConfig
