// The screen and the windows of the browser's process, played by the page: the
// main screen's size, the windows the plug-in shows (the full-screen window),
// the window-server events that reach them through the application's local
// monitors, pictures of the frontmost window and the application's
// presentation options. The globals setScreen, windows, sendWindowEvent,
// snapshotWindow, presentationOptions and monitorCount (see the usage text in
// main.cpp).
#pragma once

namespace lbhost {

class ScriptPage;

void installWindowFunctions(ScriptPage& page);

}  // namespace lbhost
