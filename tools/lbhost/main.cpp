// lbhost: the test browser. Loads plug-in bundles as a browser does and runs
// a page script in a JavaScript engine; see the usage text.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "AppKitBinding.h"
#include "Browser.h"
#include "DesktopFunctions.h"
#include "HostMemory.h"
#include "PageFunctions.h"
#include "ScriptPage.h"

namespace {

// Goes to standard error whenever parse() returns nothing. No option asks for it, so --help takes
// the same way as an unknown option and exits with 2. The raw string keeps quotes and line breaks
// as typed, but a closing parenthesis directly followed by a double quote would end it early. As
// the page interface is described here, a change to a global's name, arguments or result belongs
// in this text too.
constexpr const char usageText[] = R"(usage: lbhost [--bundle-dir DIR] [--bundle NAME] [--real-clock] PAGE.js [ARG...]

Runs PAGE.js as a page, then destroys the instances still there and shuts the
loaded modules down. Exits 0 when the page ran through; 1 when it threw, could
not be read, a javascript: URL from the plug-in threw, or the plug-in called
the browser from another thread than the main one; 2 on a usage error.

  --bundle-dir DIR  folder holding the bundles NAME.plugin/NAME.so
                    (else $LB_BUNDLE_DIR, else the build tree of lbhost)
  --bundle NAME     bundle used by embed() when the page names none
                    (else $LB_BUNDLE)
  --real-clock      run the loop on the real clock from the start
                    (the default is the virtual clock)

Page interface (globals):
  embed(params)        creates an instance with NPP_New and sets its window;
                       returns the plug-in's scriptable object, whose methods
                       call the plug-in (obj.LBR_Play(...)). params: the tag
                       parameters (every key but "bundle", values as text);
                       bundle: the module; width, height: the window (300x150);
                       type: the MIME type. The params object is the element
                       the plug-in gets for NPNVPluginElementNPObject. Throws
                       when loading fails, or when NPP_New fails (error.npError).
  destroy(obj)         NPP_Destroy; the object refuses every use afterwards
  setWindow(obj, w, h) NPP_SetWindow; returns the NPError
  sendEvent(obj, ev)   NPP_HandleEvent with a Cocoa event: ev.type one of
                       drawRect mouseDown mouseUp mouseMoved mouseEntered
                       mouseExited mouseDragged keyDown keyUp flagsChanged
                       focusChanged windowFocusChanged scrollWheel textInput;
                       x y button clicks modifiers deltaX deltaY deltaZ
                       keyCode isRepeat hasFocus width height (key events
                       carry no character texts)
  runLoop(s)           runs the shared run loop for s seconds on its clock
  runUntilIdle()       runs what is due now, without moving the clock
  waitFor(fn, s)       runs the loop in real time until fn() is true or s
                       seconds (default 5) passed; returns fn's last answer
  setClock(mode)       "virtual" or "real";  now(): the loop's clock
  waitForRepaint(obj, s)
                       waitFor the plug-in's next repaint tick (an
                       NPN_InvalidateRect), after which a snapshot draws
                       the layers that have a new picture
  waitForPausedFrames(handle, frames, s)
                       waitFor the engine's play to be paused with
                       `frames` frames sent (by default those sent so far)
                       and none of them still on its way to the plug-in
  print(...), printError(...)   a line to standard output / error
  userAgent([text])    the user agent (a Safari one by default); sets it
  browserValue(v, a)   the answer to NPN_GetValue(v): true, false, or null
                       for a failing query; NPNV holds the variable numbers
                       (Core Animation, invalidating Core Animation and Cocoa
                       are supported by default)
  setValues(obj)       [{variable, value, answer}] of the plug-in's NPN_SetValue
  invalidations(obj)   {count, top, left, bottom, right} of NPN_InvalidateRect
  hasLayer(obj)        whether the plug-in handed over a Core Animation layer
  snapshot(obj, path)  what the window shows of that layer (the layers that
                       asked for a display draw first), written as a PNG file;
                       returns {width, height, pixels}
  readPixel(img, x, y) {red, green, blue, alpha} of a snapshot, y from the top
  colourIn(img, left, right, top, bottom, [red, green, blue])
                       whether a pixel of that colour lies in the box (edges
                       included) of a snapshot
  urlRequests()        [{function, url, target, script, answer}] of every
                       URL request; a javascript: URL with target "_self" is
                       percent-decoded and evaluated at once in the page
                       (script holds the decoded text); the rest is refused
  statusTexts()        the texts of NPN_Status
  cursor()             the name of the mouse cursor shown ("arrowCursor",
                       "openHandCursor", ...)
  engine               the stand-in engine of the default bundle (the copy
                       the plug-in loaded): injectMessage(handle, type),
                       injectHttpAnswer(request, answer, length, reverse)
                       (answer: a text, an array of byte values, or null;
                       length: the answer's bytes by default),
                       injectFishInfo(listener, source, kind, bytes) (a
                       fish-information record with the bytes as payload),
                       fishListeners() (the open listeners' handles), waitIdle()
                       (until the engine has sent what was injected),
                       isHttpRequestOpen(handle), setText(function, text),
                       setUpgradeStatus(handle, state, progress),
                       calls() (its call log), clearCalls(), playInfo(handle)
                       ({region, analysisKinds} of a play, null when
                       unknown; region {left, top, right, bottom} in picture
                       pixels, null for the whole picture; frames (sent so
                       far), paused, delivering (a callback of the play
                       runs: a frame sent may not have arrived); its fisheye
                       fisheyeMain, placeType, correctType, drawType,
                       selected, flags, x, y, zoom, wideScan), openPlays()
                       (the open plays' handles)
                       injectAdditionData(play, dataType, bytes) (the
                       play's addition-data callback gets the bytes: a
                       text or an array of byte values)
  fileSize(path)       the size of the regular file at path, -1 when none
  fileBytes(path, n)   its first n bytes (at most 65536) as byte values, null
                       when it cannot be read
  serveHttp(status, body, mode)
                       starts the run's HTTP server on 127.0.0.1 (once) and
                       sets its answer to every request: the status and body,
                       or with mode 'close' none (the connection closes once
                       the request is in); returns "http://127.0.0.1:PORT"
  httpRequests()       [{method, target, authorization, body}] it received
  answerDialog(answer) the answer to every file dialog from now on, in the
                       browser's process and in the dialog client: a path
                       chooses it, null cancels (the default); {client: c}
                       has the dialog client misbehave (a dialog in the
                       browser's process is cancelled): c 'exit' (no reply),
                       'closePipe' (closes its reply end, waits to be ended),
                       'body' (replies with the text body as the reply's body),
                       'dataLength' (a header claiming dataLength bytes, then
                       body)
  dialogRequests()     the dialogs asked, oldest first: {form: 'panel', kind
                       ('save' or 'open'), directory, name, types,
                       canCreateDirectories, canChooseFiles,
                       canChooseDirectories} for a panel in the browser's
                       process, {form: 'client', pid, arguments (reply and
                       request descriptor, the dialog text), descriptors (the
                       ones it held)} for a dialog client started
  openedFolders()      the paths the plug-in opened in the file browser
                       (a recording opener stands in for xdg-open)
  setScreen(w, h)      the main screen's size (none at first; setScreen()
                       takes it away again)
  windows()            [{frame: {x, y, width, height}, level, shown, key}] of
                       the windows of the process, oldest first
  sendWindowEvent(ev)  a window-server event through the application's local
                       monitors, then to the key window: ev.type one of
                       leftMouseDown leftMouseUp rightMouseDown rightMouseUp
                       mouseMoved leftMouseDragged rightMouseDragged keyDown
                       keyUp; x y (in the window, from its bottom left) button
                       clicks modifiers keyCode
  snapshotWindow(path) as snapshot() for the key window (else the frontmost
                       shown one)
  presentationOptions() the application's presentation options
  monitorCount()       the number of local event monitors installed
  assert(c, m), assertEqual(a, e, m), assertThrows(fn, /re/, m)
  scriptArgs           the ARGs;  defaultBundle: --bundle or $LB_BUNDLE
)";

// What the command line and the environment settle before anything is loaded. parse() fills it
// once and run() only reads it. `page` has no default: parse() returns no Options without one.
struct Options {
  std::string bundleRoot;
  lbhost::PageSetup setup;
  bool realClock = false;
  std::string page;
};

// A variable that is set but empty counts as unset, so LB_BUNDLE_DIR= still gives the built-in
// folder. The result is a copy and does not depend on the environment afterwards.
std::string fromEnvironment(const char* name, const std::string& fallback) {
  const char* value = std::getenv(name);
  return value && *value ? value : fallback;
}

std::optional<Options> parse(int argc, char** argv) {
  Options options;
  // The environment is read before the options, so that an option given on the command line
  // overwrites it. LB_DEFAULT_BUNDLE_DIR must be defined as a string when this is compiled.
  options.bundleRoot = fromEnvironment("LB_BUNDLE_DIR", LB_DEFAULT_BUNDLE_DIR);
  options.setup.defaultBundle = fromEnvironment("LB_BUNDLE", "");
  int i = 1;
  // Stops at the first argument without a leading dash. A page whose name begins with a dash
  // therefore has to be given with a folder, as in ./-page.js.
  for (; i < argc && argv[i][0] == '-'; ++i) {
    // An option at the very end has no value, matches neither of the first two branches and ends
    // in the usage error. Whatever follows the option is taken as its value, even with a leading
    // dash, so "--bundle --real-clock page.js" names a bundle "--real-clock" and leaves the clock
    // virtual. When an option is repeated, the last value wins.
    const bool hasValue = i + 1 < argc;
    if (std::strcmp(argv[i], "--bundle-dir") == 0 && hasValue) {
      options.bundleRoot = argv[++i];
    } else if (std::strcmp(argv[i], "--bundle") == 0 && hasValue) {
      options.setup.defaultBundle = argv[++i];
    } else if (std::strcmp(argv[i], "--real-clock") == 0) {
      options.realClock = true;
    } else {
      return std::nullopt;
    }
  }
  // Also reached when an option has swallowed the page: "--bundle-dir page.js" leaves nothing to
  // run.
  if (i >= argc) return std::nullopt;
  options.page = argv[i++];
  // `i` is already past the page, so the range is empty when no arguments follow. They are not
  // looked at here, whatever they start with.
  options.setup.scriptArgs.assign(argv + i, argv + argc);
  return options;
}

// Sets up the host, runs the page, shuts the browser down and turns the outcome into the exit
// status. The steps depend on their order: the globals and the clock must be in place before the
// page's first line runs, and the failure counts are read only once shutdown is over.
int run(const Options& options) {
  // Not used by name again, but it lives as long as run() does. Locals are destroyed in reverse
  // order, so the browser goes first, then the page it was given, and the desktop last.
  lbhost::Desktop desktop;
  lbhost::ScriptPage page;
  lbhost::Browser browser(options.bundleRoot, page);
  lbhost::installPageFunctions(page, options.setup);
  // The option asks for the real clock and the call for the virtual one, hence the negation. This
  // is only the clock at the start, as the page can change it with setClock().
  lbhost::appkit_binding::useVirtualClock(!options.realClock);
  // The result is kept, not returned at once, because a page that failed may leave instances
  // behind which still have to be destroyed.
  const bool ran = page.runFile(options.page);
  // Called explicitly while the page still exists and before the counts are read, so that a
  // javascript: URL that throws or a call from another thread during shutdown still changes the
  // exit status.
  browser.shutdown();
  // From here on the status can only get worse: the checks below set it to 1 and never back to 0.
  // Both may apply, and then both messages are printed.
  int status = ran ? 0 : 1;
  // Counted apart from `ran`, because a page can run to its end although a script the plug-in sent
  // as a URL threw.
  if (page.urlScriptFailures() > 0) {
    std::fprintf(stderr, "lbhost: %d javascript: URL(s) threw\n", page.urlScriptFailures());
    status = 1;
  }
  if (browser.threadViolations() > 0) {
    std::fprintf(stderr, "lbhost: %d browser call(s) off the main thread\n", browser.threadViolations());
    status = 1;
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  // Comes before parse(), which already allocates strings for the options.
  lbhost::keepLargeBlocksMapped();
  const auto options = parse(argc, argv);
  // Status 2 is kept for usage errors; failures after this point give 1. A caller can thus tell a
  // wrong command line from a failed page.
  if (!options) {
    std::fputs(usageText, stderr);
    return 2;
  }
  // Covers setup as well as the page, so an exception while the browser is built is reported here
  // too. By the time the handler runs, the locals of run() have been destroyed, but the explicit
  // shutdown() call is skipped if the exception came before it.
  try {
    return run(*options);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "lbhost: %s\n", error.what());
    return 1;
  }
}
