#pragma once

// The camera edition's settings: the defaults of EditionConfig.h, which alone includes this file.
// The recorder and generic editions replace it by their own, editions/recorder/EditionSettings.h
// and editions/generic/EditionSettings.h, which give their values where they differ.

namespace EditionConfig {
inline constexpr Settings kSettings{};
}  // namespace EditionConfig
