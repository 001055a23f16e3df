#include "EngineFunctions.h"

#include <dlfcn.h>

#include <map>
#include <string>
#include <vector>

#include "Browser.h"
#include "MediaLinkSim.h"
#include "PluginModule.h"
#include "ScriptPage.h"

namespace lbhost {
namespace {

// The engine library that the default bundle carries, opened once per bundle; the loader hands out
// the copy the plug-in already loaded from the same file.
void* engineLibrary(duk_context* ctx) {
  duk_get_global_string(ctx, "defaultBundle");
  const char* bundle = duk_get_string(ctx, -1);
  const std::string name = bundle ? bundle : "";
  duk_pop(ctx);
  if (!isPlainBundleName(name)) throw ScriptError("engine: no default bundle (--bundle NAME or LB_BUNDLE)");
  Browser* browser = Browser::current();
  if (!browser) throw ScriptError("engine: the browser is gone");
  static std::map<std::string, void*> libraries;
  void*& library = libraries[name];
  if (!library) {
    const std::string path = browser->bundleRoot() + "/" + name + ".plugin/libMediaLink.so";
    library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) throw ScriptError("engine: cannot load " + path + ": " + dlerror());
  }
  return library;
}

template <class Function>
Function* controlFunction(duk_context* ctx, const char* name) {
  void* found = dlsym(engineLibrary(ctx), name);
  if (!found) throw ScriptError(std::string("engine: the library lacks ") + name);
  return reinterpret_cast<Function*>(found);
}
#define ENGINE_FUNCTION(ctx, name) controlFunction<decltype(name)>(ctx, #name)

// An answer given as a text (its UTF-8 bytes) or as an array of byte values, so that a page can
// send bytes that are not UTF-8.
std::string bytesAt(duk_context* ctx, duk_idx_t idx) {
  if (!duk_is_array(ctx, idx)) return utf8At(ctx, idx);
  std::string bytes(duk_get_length(ctx, idx), '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    duk_get_prop_index(ctx, idx, static_cast<duk_uarridx_t>(i));
    bytes[i] = static_cast<char>(duk_get_uint(ctx, -1) & 0xFF);
    duk_pop(ctx);
  }
  return bytes;
}

// injectMessage(handle, type)
duk_ret_t injectMessage(duk_context* ctx) {
  duk_push_int(ctx, ENGINE_FUNCTION(ctx, MXSim_InjectMessage)(duk_get_int(ctx, 0), duk_get_uint(ctx, 1)));
  return 1;
}

// injectHttpAnswer(request, answer, length, reverse): answer null sends none; length defaults to the
// answer's byte count.
duk_ret_t injectHttpAnswer(duk_context* ctx) {
  const bool none = duk_is_null_or_undefined(ctx, 1);
  const std::string answer = none ? std::string() : bytesAt(ctx, 1);
  const unsigned length = duk_is_number(ctx, 2) ? duk_get_uint(ctx, 2) : static_cast<unsigned>(answer.size());
  duk_push_int(ctx, ENGINE_FUNCTION(ctx, MXSim_InjectHttpAnswer)(duk_get_int(ctx, 0), none ? nullptr : answer.data(),
                                                                 length, duk_get_int(ctx, 3)));
  return 1;
}

// injectFishInfo(listener, source, kind, bytes): a fish-information record of the listener whose
// payload is the bytes (a text or an array of byte values).
duk_ret_t injectFishInfo(duk_context* ctx) {
  const std::string payload = bytesAt(ctx, 3);
  duk_push_int(
      ctx, ENGINE_FUNCTION(ctx, MXSim_InjectFishInfo)(0, duk_get_int(ctx, 0), duk_get_int(ctx, 1), duk_get_int(ctx, 2),
                                                      payload.data(), static_cast<unsigned>(payload.size())));
  return 1;
}

// fishListeners(): the handles of the open fish listeners, lowest first.
duk_ret_t fishListeners(duk_context* ctx) {
  constexpr int kHandlesLooked = 64;
  auto* isOpen = ENGINE_FUNCTION(ctx, MXSim_IsJobOpen);
  duk_push_array(ctx);
  duk_uarridx_t count = 0;
  for (int handle = 0; handle < kHandlesLooked; ++handle) {
    if (isOpen(MX_SIM_JOB_FISH_LISTENER, handle) == 1) {
      duk_push_int(ctx, handle);
      defineIndex(ctx, count++);
    }
  }
  return 1;
}

// injectAdditionData(play, dataType, bytes): the play's addition-data callback for that type gets
// the bytes (a text or an array of byte values).
duk_ret_t injectAdditionData(duk_context* ctx) {
  const std::string bytes = bytesAt(ctx, 2);
  duk_push_int(ctx, ENGINE_FUNCTION(ctx, MXSim_InjectAdditionData)(duk_get_int(ctx, 0), duk_get_uint(ctx, 1),
                                                                   bytes.data(), static_cast<int>(bytes.size())));
  return 1;
}

duk_ret_t waitIdle(duk_context* ctx) {
  ENGINE_FUNCTION(ctx, MXSim_WaitIdle)();
  return 0;
}

duk_ret_t isHttpRequestOpen(duk_context* ctx) {
  duk_push_boolean(ctx, ENGINE_FUNCTION(ctx, MXSim_IsJobOpen)(MX_SIM_JOB_HTTP_REQUEST, duk_get_int(ctx, 0)) == 1);
  return 1;
}

// setUpgradeStatus(handle, state, progress): what the upgrade reports from now on; 0, or -1 for an
// unknown upgrade.
duk_ret_t setUpgradeStatus(duk_context* ctx) {
  duk_push_int(ctx, ENGINE_FUNCTION(ctx, MXSim_SetJobStatus)(MX_SIM_JOB_UPGRADE, duk_get_int(ctx, 0),
                                                             duk_get_uint(ctx, 1), duk_get_uint(ctx, 2)));
  return 1;
}

// setText(function, text): text null empties it.
duk_ret_t setText(duk_context* ctx) {
  const std::string function = utf8At(ctx, 0);
  const bool none = duk_is_null_or_undefined(ctx, 1);
  const std::string text = utf8At(ctx, 1);
  duk_push_int(ctx, ENGINE_FUNCTION(ctx, MXSim_SetText)(function.c_str(), none ? nullptr : text.c_str()));
  return 1;
}

// calls(): the engine's call log, oldest first.
duk_ret_t calls(duk_context* ctx) {
  auto* count = ENGINE_FUNCTION(ctx, MXSim_GetCallCount);
  auto* get = ENGINE_FUNCTION(ctx, MXSim_GetCall);
  duk_push_array(ctx);
  const int total = count();
  for (int i = 0; i < total; ++i) {
    std::vector<char> entry(1024);
    const int length = get(i, entry.data(), static_cast<unsigned>(entry.size()));
    if (length >= static_cast<int>(entry.size())) {
      entry.resize(static_cast<std::size_t>(length) + 1);
      get(i, entry.data(), static_cast<unsigned>(entry.size()));
    }
    pushUtf8(ctx, entry.data());
    defineIndex(ctx, static_cast<duk_uarridx_t>(i));
  }
  return 1;
}

duk_ret_t clearCalls(duk_context* ctx) {
  ENGINE_FUNCTION(ctx, MXSim_ClearCalls)();
  return 0;
}

void pushIntField(duk_context* ctx, const char* name, int value) {
  duk_push_int(ctx, value);
  defineField(ctx, name);
}

void pushFloatField(duk_context* ctx, const char* name, float value) {
  duk_push_number(ctx, value);
  defineField(ctx, name);
}

// The fisheye fields of a play: its main play (-1 for none), mount and correction type, draw type,
// selection, and the parameter's flag word, PTZ position, zoom and wide-scan angle.
void pushFisheyeInfo(duk_context* ctx, const MXSim_PlayInfo& info) {
  pushIntField(ctx, "fisheyeMain", info.fisheyeMain);
  pushIntField(ctx, "placeType", info.fisheyePlaceType);
  pushIntField(ctx, "correctType", info.fisheyeCorrectType);
  pushIntField(ctx, "drawType", info.fisheyeDrawType);
  pushIntField(ctx, "selected", info.fisheyeSelected);
  pushIntField(ctx, "flags", static_cast<int>(info.fisheye.uValidFlags));
  pushFloatField(ctx, "x", info.fisheye.stPTZParam.fPTZPositionX);
  pushFloatField(ctx, "y", info.fisheye.stPTZParam.fPTZPositionY);
  pushFloatField(ctx, "zoom", info.fisheye.fZoom);
  pushFloatField(ctx, "wideScan", info.fisheye.fWideScanAngle);
}

// playInfo(handle): {region, analysisKinds, frames, paused, delivering} of the play, null for an
// unknown one. region is {left, top, right, bottom} in picture pixels, null while the play shows its
// whole picture.
duk_ret_t playInfo(duk_context* ctx) {
  MXSim_PlayInfo info{};
  if (ENGINE_FUNCTION(ctx, MXSim_GetPlayInfo)(duk_get_int(ctx, 0), &info) != 0) {
    duk_push_null(ctx);
    return 1;
  }
  duk_push_object(ctx);
  if (info.regionSet != 0) {
    duk_push_object(ctx);
    pushIntField(ctx, "left", info.region.left);
    pushIntField(ctx, "top", info.region.top);
    pushIntField(ctx, "right", info.region.right);
    pushIntField(ctx, "bottom", info.region.bottom);
  } else {
    duk_push_null(ctx);
  }
  defineField(ctx, "region");
  duk_push_uint(ctx, info.analysisKinds);
  defineField(ctx, "analysisKinds");
  duk_push_uint(ctx, info.frames);
  defineField(ctx, "frames");
  duk_push_boolean(ctx, info.paused != 0);
  defineField(ctx, "paused");
  duk_push_boolean(ctx, info.delivering != 0);
  defineField(ctx, "delivering");
  pushFisheyeInfo(ctx, info);
  return 1;
}

// openPlays(): the handles of the engine's open plays and fisheye sub plays, in order.
duk_ret_t openPlays(duk_context* ctx) {
  duk_push_array(ctx);
  MXSim_PlayInfo info{};
  duk_uarridx_t count = 0;
  for (int handle = 0; handle < static_cast<int>(MX_SIM_HANDLES_PER_KIND); ++handle) {
    if (ENGINE_FUNCTION(ctx, MXSim_GetPlayInfo)(handle, &info) == 0) {
      duk_push_int(ctx, handle);
      defineIndex(ctx, count++);
    }
  }
  return 1;
}

constexpr HostFunctionEntry engineFunctions[] = {
    {"injectMessage", hostFunction<injectMessage>, 2},
    {"injectHttpAnswer", hostFunction<injectHttpAnswer>, 4},
    {"injectFishInfo", hostFunction<injectFishInfo>, 4},
    {"fishListeners", hostFunction<fishListeners>, 0},
    {"injectAdditionData", hostFunction<injectAdditionData>, 3},
    {"waitIdle", hostFunction<waitIdle>, 0},
    {"isHttpRequestOpen", hostFunction<isHttpRequestOpen>, 1},
    {"setUpgradeStatus", hostFunction<setUpgradeStatus>, 3},
    {"setText", hostFunction<setText>, 2},
    {"calls", hostFunction<calls>, 0},
    {"clearCalls", hostFunction<clearCalls>, 0},
    {"playInfo", hostFunction<playInfo>, 1},
    {"openPlays", hostFunction<openPlays>, 0},
};

}  // namespace

void installEngineFunctions(ScriptPage& page) {
  duk_context* ctx = page.context();
  duk_push_global_object(ctx);
  duk_push_object(ctx);
  defineFunctions(ctx, engineFunctions);
  duk_freeze(ctx, -1);
  defineField(ctx, "engine");
  duk_pop(ctx);
}

}  // namespace lbhost
