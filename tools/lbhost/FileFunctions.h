// The page's look at local files that the plug-in or the engine wrote: the
// global `fileSize`.
#pragma once

namespace lbhost {

class ScriptPage;

// Defines the global fileSize(path) (see the usage text in main.cpp).
void installFileFunctions(ScriptPage& page);

}  // namespace lbhost
