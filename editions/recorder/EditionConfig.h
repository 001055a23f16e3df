#pragma once

// Build-time settings of the recorder edition, replacing the common header.

namespace EditionConfig {
inline constexpr char kPluginName[] = "RecorderPlugin";
inline constexpr char kPluginDescription[] = "LensBridge recorder plug-in";
// The debug print facility writes its lines to standard output.
inline constexpr bool kSocketDebugPrints = true;
// DebugString writes its lines to standard output.
inline constexpr bool kDebugStringPrints = false;
}  // namespace EditionConfig
