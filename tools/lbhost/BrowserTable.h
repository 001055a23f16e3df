// The browser function table handed to NP_Initialize: every entry, from
// geturl to the late additions, is filled. Calls from another thread than the
// main thread are refused (NPN_MemAlloc, NPN_MemFree, NPN_MemFlush and
// NPN_PluginThreadAsyncCall excepted, which NPAPI allows on any thread).
#pragma once

#include "npfunctions.h"

namespace lbhost {

NPNetscapeFuncs makeBrowserTable();

}  // namespace lbhost
