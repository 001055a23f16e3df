/*
 * Supplies the native functions behind the page's script interface: embedding and destroying
 * plug-in instances, sending them events, running the event loop and reading back what the browser
 * recorded. installPageFunctions compiles the prelude and passes it these functions in an object,
 * then installs the engine, file, server, desktop and window functions. Calls that concern one
 * plug-in take its script object first, and instanceAt turns that into the live instance. Failures
 * meant for the page are thrown as ScriptError.
 */
#include "PageFunctions.h"

#include <cstdio>
#include <stdexcept>
#include <utility>

#include "AppKitBinding.h"
#include "Browser.h"
#include "Cursor.h"
#include "DesktopFunctions.h"
#include "EngineFunctions.h"
#include "FileFunctions.h"
#include "HttpServerFunctions.h"
#include "Layer.h"
#include "PagePrelude.h"
#include "PluginInstance.h"
#include "ScriptPage.h"
#include "ScriptValues.h"
#include "SnapshotValue.h"
#include "TextCodec.h"
#include "WindowFunctions.h"

namespace lbhost {
namespace {

// Throws where there is no browser, so the callers below can use the reference unchecked.
Browser& browser() {
  Browser* current = Browser::current();
  if (!current) throw ScriptError("the browser is gone");
  return *current;
}

// The live instance that the plug-in object at idx belongs to.
PluginInstance& instanceAt(duk_context* ctx, duk_idx_t idx) {
  // The owner is asked whether it is live even after a destroy, so its memory must outlast the
  // destroyed plug-in instance for as long as a page can hold the object.
  auto* ref = ScriptPage::of(ctx).values().refOf(idx);
  if (!ref || !ref->owner) throw ScriptError("not the object of an embedded plug-in");
  if (!ref->owner->isLive()) throw ScriptError("the plug-in instance was destroyed");
  return *ref->owner;
}

std::vector<std::string> stringsOfArray(duk_context* ctx, duk_idx_t idx) {
  std::vector<std::string> strings(duk_get_length(ctx, idx));
  for (std::size_t i = 0; i < strings.size(); ++i) {
    duk_get_prop_index(ctx, idx, static_cast<duk_uarridx_t>(i));
    strings[i] = utf8At(ctx, -1);
    duk_pop(ctx);
  }
  return strings;
}

// embed(bundle, names, values, width, height, type, params)
duk_ret_t embed(duk_context* ctx) {
  const std::string bundle = utf8At(ctx, 0);
  const auto names = stringsOfArray(ctx, 1);
  const auto values = stringsOfArray(ctx, 2);
  std::vector<std::pair<std::string, std::string>> tags;
  // Names and values pair up by position, and the surplus of the longer list is dropped: three
  // names with two values give two tags.
  for (std::size_t i = 0; i < names.size() && i < values.size(); ++i) tags.emplace_back(names[i], values[i]);

  ScriptPage& page = ScriptPage::of(ctx);
  PluginInstance& instance = browser().newInstance(bundle, std::move(tags));
  // The element, argument 6, is tied to the instance before create, so it is already in place
  // while NPP_New runs.
  page.setElement(instance, 6);
  // The NPError travels in the exception beside the text. A failed instance gets no window, and
  // its object is not asked for.
  if (const NPError answer = instance.create(utf8At(ctx, 5)); answer != NPERR_NO_ERROR) {
    throw ScriptError(bundle + ": NPP_New failed with " + std::to_string(answer), answer);
  }
  // The window comes before the object is handed to the page, so script does not get hold of an
  // instance that has had no setWindow call.
  instance.setWindow(duk_get_uint(ctx, 3), duk_get_uint(ctx, 4));
  page.values().pushPluginObject(instance.scriptableObject(), &instance);
  return 1;
}

duk_ret_t destroy(duk_context* ctx) {
  PluginInstance& instance = instanceAt(ctx, 0);
  // A page function called by the plug-in could ask for this. Destroying the instance then would
  // let the call return into plug-in code whose instance is gone.
  if (instance.inPluginCall()) throw ScriptError("destroy: refused during a call into the same instance");
  duk_push_int(ctx, browser().destroyInstance(instance));
  return 1;
}

duk_ret_t setWindow(duk_context* ctx) {
  duk_push_int(ctx, instanceAt(ctx, 0).setWindow(duk_get_uint(ctx, 1), duk_get_uint(ctx, 2)));
  return 1;
}

// The numbers of an event as the prelude lists them.
enum EventField {
  // The order is a contract with the prelude: sendEvent reads element n of the page's array as
  // field n, so KeyCode is element 8. FieldCount must stay last, where its value is the number of
  // fields, 13.
  X,
  Y,
  Button,
  Clicks,
  Modifiers,
  DeltaX,
  DeltaY,
  DeltaZ,
  KeyCode,
  IsRepeat,
  HasFocus,
  Width,
  Height,
  FieldCount
};

// Fills only the union member that belongs to the type; whatever is not set stays zero from the
// initialiser.
NPCocoaEvent cocoaEvent(NPCocoaEventType type, const double (&field)[FieldCount]) {
  NPCocoaEvent event{};
  event.type = type;
  switch (type) {
    case NPCocoaEventDrawRect:
      // The drawing context is null, so the event carries just the rectangle.
      event.data.draw = {nullptr, field[X], field[Y], field[Width], field[Height]};
      break;
    case NPCocoaEventKeyDown:
    case NPCocoaEventKeyUp:
    case NPCocoaEventFlagsChanged:
      event.data.key.modifierFlags = static_cast<uint32_t>(field[Modifiers]);
      event.data.key.isARepeat = field[IsRepeat] != 0;
      event.data.key.keyCode = static_cast<uint16_t>(field[KeyCode]);
      break;
    case NPCocoaEventFocusChanged:
    case NPCocoaEventWindowFocusChanged:
      event.data.focus.hasFocus = field[HasFocus] != 0;
      break;
    // Text input goes out without a text, as the field list holds numbers only.
    case NPCocoaEventTextInput:
      break;
    // Every type not named above is filled in as a mouse event, so a new type with other data
    // needs its own case.
    default:
      event.data.mouse = {
          static_cast<uint32_t>(field[Modifiers]), field[X],      field[Y],      static_cast<int32_t>(field[Button]),
          static_cast<int32_t>(field[Clicks]),     field[DeltaX], field[DeltaY], field[DeltaZ]};
      break;
  }
  return event;
}

// sendEvent(object, type, fields)
duk_ret_t sendEvent(duk_context* ctx) {
  PluginInstance& instance = instanceAt(ctx, 0);
  double field[FieldCount] = {};
  for (int i = 0; i < FieldCount; ++i) {
    duk_get_prop_index(ctx, 2, i);
    // An element that is absent or not a number counts as 0, so a short array is accepted.
    field[i] = duk_get_number_default(ctx, -1, 0);
    duk_pop(ctx);
  }
  NPCocoaEvent event = cocoaEvent(static_cast<NPCocoaEventType>(duk_get_int(ctx, 1)), field);
  duk_push_int(ctx, instance.handleEvent(event));
  return 1;
}

duk_ret_t runLoop(duk_context* ctx) {
  duk_push_boolean(ctx, appkit_binding::runFor(duk_get_number(ctx, 0)));
  return 1;
}

duk_ret_t runUntilIdle(duk_context* ctx) {
  duk_push_boolean(ctx, appkit_binding::runUntilIdle());
  return 1;
}

// waitFor(condition, timeout): runs the loop in real time until the condition holds.
duk_ret_t waitFor(duk_context* ctx) {
  std::string failure;
  const bool met = appkit_binding::runUntil(
      [ctx, &failure] {
        // The condition is duplicated for each try because the call consumes it. The protected
        // call keeps a script error from unwinding through the running event loop.
        duk_dup(ctx, 0);
        const bool ran = duk_pcall(ctx, 0) == DUK_EXEC_SUCCESS;
        if (!ran) failure = scriptTextToUtf8(duk_safe_to_stacktrace(ctx, -1));
        // A throwing condition counts as done, which ends the loop at once instead of at the
        // timeout; the error is thrown again below.
        const bool done = !ran || duk_to_boolean(ctx, -1);
        // Takes off the result or the error, so that repeated tries do not fill the value stack.
        duk_pop(ctx);
        return done;
      },
      duk_get_number(ctx, 1));
  if (!failure.empty()) throw ScriptError("waitFor: the condition threw: " + failure);
  duk_push_boolean(ctx, met);
  return 1;
}

duk_ret_t setClock(duk_context* ctx) {
  appkit_binding::useVirtualClock(duk_get_boolean(ctx, 0));
  return 0;
}

duk_ret_t now(duk_context* ctx) {
  duk_push_number(ctx, appkit_binding::now());
  return 1;
}

// write(text, toStandardError)
duk_ret_t write(duk_context* ctx) {
  const std::string text = utf8At(ctx, 0);
  std::FILE* stream = duk_get_boolean(ctx, 1) ? stderr : stdout;
  std::fprintf(stream, "%s\n", text.c_str());
  // Flushed for each line, so that standard output and standard error keep their order when they
  // share a pipe, and a later crash loses nothing written here.
  std::fflush(stream);
  return 0;
}

duk_ret_t userAgent(duk_context* ctx) {
  // Only a text changes the user agent; with any other argument the call just reads the present
  // one.
  if (duk_is_string(ctx, 0)) browser().setUserAgent(utf8At(ctx, 0));
  pushUtf8(ctx, browser().userAgent());
  return 1;
}

// browserValue(variable, answer): answer true, false, or null for a failing query.
duk_ret_t browserValue(duk_context* ctx) {
  // Left empty for anything but a boolean, which makes the query fail; a number such as 1 does not
  // count as true.
  std::optional<bool> answer;
  if (duk_is_boolean(ctx, 1)) answer = duk_get_boolean(ctx, 1) != 0;
  browser().setAnswer(duk_get_int(ctx, 0), answer);
  return 0;
}

duk_ret_t setValues(duk_context* ctx) {
  const auto& records = instanceAt(ctx, 0).setValues();
  duk_push_array(ctx);
  for (std::size_t i = 0; i < records.size(); ++i) {
    duk_push_object(ctx);
    pushNumberField(ctx, "variable", records[i].variable);
    pushNumberField(ctx, "value", static_cast<double>(records[i].value));
    pushNumberField(ctx, "answer", records[i].answer);
    defineIndex(ctx, static_cast<duk_uarridx_t>(i));
  }
  return 1;
}

duk_ret_t invalidations(duk_context* ctx) {
  const PluginInstance& instance = instanceAt(ctx, 0);
  const NPRect& rect = instance.lastInvalidRect();
  duk_push_object(ctx);
  // The count stands beside the latest rectangle alone, so a page that wants each rectangle must
  // look after each invalidation.
  pushNumberField(ctx, "count", instance.invalidationCount());
  pushNumberField(ctx, "top", rect.top);
  pushNumberField(ctx, "left", rect.left);
  pushNumberField(ctx, "bottom", rect.bottom);
  pushNumberField(ctx, "right", rect.right);
  return 1;
}

duk_ret_t hasLayer(duk_context* ctx) {
  // A page can ask this first, as snapshot throws when there is no layer.
  duk_push_boolean(ctx, instanceAt(ctx, 0).layer() != nullptr);
  return 1;
}

// snapshot(object, path): what the window shows of the instance's layer tree,
// written to the PNG file at path, as {width, height, pixels} with 4 bytes a
// pixel (red, green, blue, alpha), rows top first.
duk_ret_t snapshot(duk_context* ctx) {
  appkit::Layer* root = instanceAt(ctx, 0).layer();
  if (!root) throw ScriptError("snapshot: the plug-in handed over no layer");
  pushSnapshot(ctx, appkit_binding::snapshot(*root), utf8At(ctx, 1), "snapshot");
  return 1;
}

duk_ret_t urlRequests(duk_context* ctx) {
  const auto& requests = browser().urlRequests();
  duk_push_array(ctx);
  for (std::size_t i = 0; i < requests.size(); ++i) {
    duk_push_object(ctx);
    pushUtf8Field(ctx, "function", requests[i].function);
    pushUtf8Field(ctx, "url", requests[i].url);
    pushUtf8Field(ctx, "target", requests[i].target);
    pushUtf8Field(ctx, "script", requests[i].script);
    pushNumberField(ctx, "answer", requests[i].answer);
    defineIndex(ctx, static_cast<duk_uarridx_t>(i));
  }
  return 1;
}

duk_ret_t cursor(duk_context* ctx) {
  duk_push_string(ctx, appkit::Cursor::currentCursor().name());
  return 1;
}

duk_ret_t statusTexts(duk_context* ctx) {
  const auto& texts = browser().statusTexts();
  duk_push_array(ctx);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    pushUtf8(ctx, texts[i]);
    defineIndex(ctx, static_cast<duk_uarridx_t>(i));
  }
  return 1;
}

// The number is how many arguments the function takes. It must cover the highest index read: embed
// reads argument 6 and so needs 7.
constexpr HostFunctionEntry nativeFunctions[] = {
    {"embed", hostFunction<embed>, 7},
    {"destroy", hostFunction<destroy>, 1},
    {"setWindow", hostFunction<setWindow>, 3},
    {"sendEvent", hostFunction<sendEvent>, 3},
    {"runLoop", hostFunction<runLoop>, 1},
    {"runUntilIdle", hostFunction<runUntilIdle>, 0},
    {"waitFor", hostFunction<waitFor>, 2},
    {"setClock", hostFunction<setClock>, 1},
    {"now", hostFunction<now>, 0},
    {"write", hostFunction<write>, 2},
    {"userAgent", hostFunction<userAgent>, 1},
    {"browserValue", hostFunction<browserValue>, 2},
    {"setValues", hostFunction<setValues>, 1},
    {"invalidations", hostFunction<invalidations>, 1},
    {"hasLayer", hostFunction<hasLayer>, 1},
    {"snapshot", hostFunction<snapshot>, 2},
    {"urlRequests", hostFunction<urlRequests>, 0},
    {"statusTexts", hostFunction<statusTexts>, 0},
    {"cursor", hostFunction<cursor>, 0},
};

}  // namespace

void installPageFunctions(ScriptPage& page, const PageSetup& setup) {
  duk_context* ctx = page.context();
  duk_push_string(ctx, pagePrelude);
  duk_push_string(ctx, "lbhost prelude");
  // Evaluating the prelude leaves a function on the stack, which the call further down runs with
  // the three values pushed after it: the native functions, the script arguments and the default
  // bundle.
  if (duk_pcompile(ctx, DUK_COMPILE_EVAL) != 0 || duk_pcall(ctx, 0) != DUK_EXEC_SUCCESS) {
    throw std::runtime_error(std::string("the page prelude does not compile: ") + duk_safe_to_string(ctx, -1));
  }
  duk_push_bare_object(ctx);
  defineFunctions(ctx, nativeFunctions);
  duk_push_array(ctx);
  for (std::size_t i = 0; i < setup.scriptArgs.size(); ++i) {
    pushUtf8(ctx, setup.scriptArgs[i]);
    defineIndex(ctx, static_cast<duk_uarridx_t>(i));
  }
  pushUtf8(ctx, setup.defaultBundle);
  // The 3 must match the values pushed since the prelude's function. A failure is a runtime_error,
  // not a ScriptError, since no page script is running yet that could catch it.
  if (duk_pcall(ctx, 3) != DUK_EXEC_SUCCESS) {
    throw std::runtime_error(std::string("the page prelude failed: ") + duk_safe_to_string(ctx, -1));
  }
  duk_pop(ctx);
  installEngineFunctions(page);
  installFileFunctions(page);
  installHttpServerFunctions(page);
  installDesktopFunctions(page);
  installWindowFunctions(page);
}

}  // namespace lbhost
