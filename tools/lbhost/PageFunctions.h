// The host's functions offered to the page (see the usage text in main.cpp
// and PagePrelude.cpp for the whole page interface).
#pragma once

#include <string>
#include <vector>

namespace lbhost {

class ScriptPage;

struct PageSetup {
  std::vector<std::string> scriptArgs;
  std::string defaultBundle;  // empty when none was chosen
};

// Installs the host functions and the page prelude; throws std::runtime_error
// when the prelude does not run.
void installPageFunctions(ScriptPage& page, const PageSetup& setup);

}  // namespace lbhost
