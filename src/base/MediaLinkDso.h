#pragma once

// The plug-in's only way to the media engine: one process-wide table of engine functions, filled
// from the engine library at InitLib and emptied at the last FiniLib, and one operation per engine
// function. An operation is a member object named like its engine function without the MX_ prefix
// (`dso->Stop(play)`), taking that function's arguments in the same order (see
// <MediaLinkSlots.def>), and turning the result into the plug-in's conventions
// (MediaLinkConventions.h). While its slot is empty an operation calls nothing and fails with
// PLUGIN_ERROR_NO_ENGINE_FUNCTION (600) (its convention says how).
//
// InitLib, FiniLib and the operations run on the main thread; the binding holds no lock.

#include <utility>

#include "MediaLinkSlots.h"
#include "PluginError.h"

// Looks an engine function up in the opened library, as dlsym does.
using MediaLinkSymbolResolver = void* (*)(void* library, const char* name);

template <MediaLinkSlot S, typename Function = MediaLinkFunction<S>>
class MediaLinkOperation;

template <MediaLinkSlot S, typename R, typename... Args>
class MediaLinkOperation<S, R(Args...)> {
  using Convention = typename MediaLinkSlotTraits<S>::Convention;

 public:
  using Result = decltype(Convention::Result(std::declval<R>()));
  Result operator()(Args... args) const;
};

class CMediaLinkDso {
 public:
  // The engine library's file name inside the folder given to InitLib.
  static constexpr const char* kLibraryName = "libMediaLink.so";

  CMediaLinkDso() = default;
  virtual ~CMediaLinkDso() = default;

  // Opens the library at `path` and fills every slot that names an engine function with what
  // `resolve` (dlsym when null) finds for it; slots it finds nothing for stay empty. 0, or -1 when
  // the library does not open (the table is empty then) or the engine is initialised (nothing changes).
  static int LoadDso(const char* path, MediaLinkSymbolResolver resolve = nullptr);

  // Initialises the engine once per process from the library in `folder`; later calls only count.
  // 0, or -1 with the last-error code set (PLUGIN_ERROR_NO_ENGINE_FUNCTION (600) when the library
  // or MX_InitLib is missing, else the engine's error); a failure leaves the table empty, so the
  // next call tries again.
  static int InitLib(const char* folder, MediaLinkSymbolResolver resolve = nullptr);

  // Releases one initialisation; the last one finalises the engine and empties the table. 0, or -1
  // when there is none to release.
  static int FiniLib();

  // The engine's last error; PLUGIN_ERROR_NO_ENGINE_FUNCTION (600) (also stored as the last-error
  // code) without the engine function.
  static unsigned int GetLastError();

#define MEDIALINK_CORE_SLOT(slot, function, type)
#define MEDIALINK_SLOT(operation, function, convention, type) \
  static constexpr MediaLinkOperation<MediaLinkSlot::operation> operation{};
#include "MediaLinkSlots.def"

 private:
  template <MediaLinkSlot, typename>
  friend class MediaLinkOperation;

  using Entry = void (*)();

  template <MediaLinkSlot S>
  static MediaLinkFunction<S>* Function() {
    return reinterpret_cast<MediaLinkFunction<S>*>(m_MediaLinkAPI[static_cast<int>(S)]);
  }
  static void EmptyTable();

  static Entry m_MediaLinkAPI[kMediaLinkSlotCount];
  static int m_iInitCount;
  static void* m_pLibrary;
};

template <MediaLinkSlot S, typename R, typename... Args>
auto MediaLinkOperation<S, R(Args...)>::operator()(Args... args) const -> Result {
  MediaLinkFunction<S>* engine = CMediaLinkDso::Function<S>();
  if (engine == nullptr) {
    if constexpr (Convention::kEmptySetsCode) {
      SetPluginLastError(PLUGIN_ERROR_NO_ENGINE_FUNCTION);
    }
    return static_cast<Result>(Convention::kEmptyResult);
  }
  return Convention::Result(engine(args...));
}
