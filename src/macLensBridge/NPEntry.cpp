// The three entry points through which the browser loads, starts and stops the bundle.

#include <cstring>

#include "SocketDebug.h"
#include "npfunctions.h"
#include "npn_gate.h"
#include "npp_gate.h"

namespace {

// The browser's tables must hold at least these entries, sized in our layout:
// the plug-in table through setvalue, the browser table through convertpoint.
constexpr size_t kPluginFuncsMinimumSize = NP_TABLE_SIZE_THROUGH(NPPluginFuncs, setvalue);
constexpr size_t kNetscapeFuncsMinimumSize = NP_TABLE_SIZE_THROUGH(NPNetscapeFuncs, convertpoint);

// The browser functions the plug-in copies and calls: geturl to setexception.
constexpr size_t kCopiedEntriesBegin = offsetof(NPNetscapeFuncs, geturl);
constexpr size_t kCopiedEntriesEnd = NP_TABLE_SIZE_THROUGH(NPNetscapeFuncs, setexception);
// NP_Initialize checks only the minimum size, so the copied range has to end within it or the
// memcpy could read past the browser's table.
static_assert(kCopiedEntriesEnd <= kNetscapeFuncsMinimumSize);

}  // namespace

NPError NP_GetEntryPoints(NPPluginFuncs* pluginFuncs) {
  SocketDebug::print("NP_GetEntryPoints");
  // The size is checked before the first write, so a table that is refused stays untouched.
  if (pluginFuncs == nullptr || pluginFuncs->size < kPluginFuncsMinimumSize) {
    SocketDebug::print("NP_GetEntryPoints---plug-in function table missing or too small");
    return NPERR_INVALID_FUNCTABLE_ERROR;
  }
  pluginFuncs->newp = NPP_New;
  pluginFuncs->destroy = NPP_Destroy;
  pluginFuncs->setwindow = NPP_SetWindow;
  pluginFuncs->newstream = NPP_NewStream;
  pluginFuncs->destroystream = NPP_DestroyStream;
  pluginFuncs->asfile = NPP_StreamAsFile;
  pluginFuncs->writeready = NPP_WriteReady;
  pluginFuncs->write = NPP_Write;
  pluginFuncs->print = NPP_Print;
  pluginFuncs->event = NPP_HandleEvent;
  pluginFuncs->urlnotify = NPP_URLNotify;
  pluginFuncs->getvalue = NPP_GetValue;
  pluginFuncs->setvalue = NPP_SetValue;
  return NPERR_NO_ERROR;
}

// Refuses a missing table, then a foreign major version, then a short table, and changes NPNFuncs
// only after all three checks have passed.
NPError NP_Initialize(NPNetscapeFuncs* browserFuncs) {
  SocketDebug::print("NP_Initialize");
  if (browserFuncs == nullptr) {
    SocketDebug::print("NP_Initialize---browser function table missing");
    return NPERR_INVALID_FUNCTABLE_ERROR;
  }
  // The high byte is the major version: 0x0113 has major 1 and minor 19, and the minor number is
  // not compared.
  if ((browserFuncs->version >> 8) != NP_VERSION_MAJOR) {
    SocketDebug::print("NP_Initialize---browser major version %d", browserFuncs->version >> 8);
    return NPERR_INCOMPATIBLE_VERSION_ERROR;
  }
  if (browserFuncs->size < kNetscapeFuncsMinimumSize) {
    SocketDebug::print("NP_Initialize---browser function table too small: %d", browserFuncs->size);
    return NPERR_INVALID_FUNCTABLE_ERROR;
  }
  // Clearing first leaves null in each entry outside the copied range. The size is still the
  // browser's own, so it can cover entries that are null here; test the pointer, not the size,
  // before using one of those.
  NPNFuncs = NPNetscapeFuncs{};
  NPNFuncs.size = browserFuncs->size;
  NPNFuncs.version = browserFuncs->version;
  memcpy(reinterpret_cast<char*>(&NPNFuncs) + kCopiedEntriesBegin,
         reinterpret_cast<const char*>(browserFuncs) + kCopiedEntriesBegin, kCopiedEntriesEnd - kCopiedEntriesBegin);
  // Runs last, so that the browser's functions are already in NPNFuncs when the plug-in starts up.
  // Its result decides whether loading succeeds.
  return NPP_Initialize();
}

// The browser is told of success whatever happens during the shutdown.
NPError NP_Shutdown() {
  SocketDebug::print("NP_Shutdown");
  NPP_Shutdown();
  return NPERR_NO_ERROR;
}
