#pragma once

// Build-time settings of the generic edition, replacing the common header.

namespace EditionConfig {
inline constexpr char kPluginName[] = "StandardPlugin";
inline constexpr char kPluginDescription[] = "LensBridge standard plug-in";
// The debug print facility writes its lines to standard output.
inline constexpr bool kSocketDebugPrints = true;
// DebugString writes its lines to standard output.
inline constexpr bool kDebugStringPrints = true;
}  // namespace EditionConfig
