/*
 * Opens the engine library, resolves its functions into a static table and counts initialisations
 * on top of it. InitLib loads the table and starts the engine through it; FiniLib undoes both when
 * the count returns to 0. The table, the count and the library handle are process-wide, and
 * EmptyTable resets the table and the handle together.
 */
#include "MediaLinkDso.h"

#include <dlfcn.h>

#include <string>

CMediaLinkDso::Entry CMediaLinkDso::m_MediaLinkAPI[kMediaLinkSlotCount] = {};
int CMediaLinkDso::m_iInitCount = 0;
void* CMediaLinkDso::m_pLibrary = nullptr;

int CMediaLinkDso::LoadDso(const char* path, MediaLinkSymbolResolver resolve) {
  if (m_iInitCount > 0) {
    // Reloading here would close the library while the initialised engine is still in use.
    return -1;
  }
  EmptyTable();
  m_pLibrary = dlopen(path, RTLD_NOW | RTLD_LOCAL);
  if (m_pLibrary == nullptr) {
    return -1;
  }
  if (resolve == nullptr) {
    resolve = &dlsym;
  }
  for (int slot = 0; slot < kMediaLinkSlotCount; ++slot) {
    const char* name = kMediaLinkFunctionNames[slot];
    m_MediaLinkAPI[slot] = name != nullptr ? reinterpret_cast<Entry>(resolve(m_pLibrary, name)) : nullptr;
  }
  return 0;
}

int CMediaLinkDso::InitLib(const char* folder, MediaLinkSymbolResolver resolve) {
  if (m_iInitCount > 0) {
    ++m_iInitCount;
    return 0;
  }
  if (folder != nullptr) {
    // The result can be ignored: a failed load leaves the table empty, which the null check below
    // reports. A null folder keeps whatever an earlier LoadDso filled.
    LoadDso((std::string(folder) + "/" + kLibraryName).c_str(), resolve);
  }
  MediaLinkFunction<MediaLinkSlot::InitLib>* init = Function<MediaLinkSlot::InitLib>();
  if (init == nullptr) {
    SetPluginLastError(PLUGIN_ERROR_NO_ENGINE_FUNCTION);
  } else if (init(folder) == 0) {
    ++m_iInitCount;
    return 0;
  } else {
    // The engine's error is read through the table, so this has to come before EmptyTable.
    MediaLinkConvention::CopyEngineError();
  }
  EmptyTable();
  return -1;
}

int CMediaLinkDso::FiniLib() {
  if (m_iInitCount <= 0) {
    return -1;
  }
  if (--m_iInitCount == 0) {
    if (MediaLinkFunction<MediaLinkSlot::FiniLib>* fini = Function<MediaLinkSlot::FiniLib>()) {
      fini();
    }
    EmptyTable();
  }
  return 0;
}

unsigned int CMediaLinkDso::GetLastError() {
  MediaLinkFunction<MediaLinkSlot::GetLastError>* engine = Function<MediaLinkSlot::GetLastError>();
  if (engine == nullptr) {
    SetPluginLastError(PLUGIN_ERROR_NO_ENGINE_FUNCTION);
    return PLUGIN_ERROR_NO_ENGINE_FUNCTION;
  }
  return engine();
}

void CMediaLinkDso::EmptyTable() {
  for (Entry& entry : m_MediaLinkAPI) {
    entry = nullptr;
  }
  if (m_pLibrary != nullptr) {
    dlclose(m_pLibrary);
    m_pLibrary = nullptr;
  }
}

void MediaLinkConvention::CopyEngineError() { ConvertMediaLinkError(CMediaLinkDso::GetLastError()); }
