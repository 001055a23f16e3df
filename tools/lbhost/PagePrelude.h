// The script that turns the host's raw functions into the page interface:
// argument checks and defaults in script, then one call of the raw function.
#pragma once

namespace lbhost {

// Evaluates to a function taking the raw functions, the script arguments
// and the default bundle name.
extern const char pagePrelude[];

}  // namespace lbhost
