// The page's hold on the stand-in media engine: the global `engine`, whose
// functions reach the control interface (MXSim_) of the very copy of
// libMediaLink.so that the default bundle loads from its folder, so that
// injected events come back through the callbacks the plug-in registered.
#pragma once

namespace lbhost {

class ScriptPage;

// Defines the global `engine` (see the usage text in main.cpp).
void installEngineFunctions(ScriptPage& page);

}  // namespace lbhost
