// Engine jobs of an instance: device upgrade, voice talk, downloads into local
// files and uploads of local files. The page's texts (addresses,
// authentication, names) pass through to the engine unchanged and are never
// printed.

#include <exception>

#include "DatedPath.h"
#include "EngineJobHandle.h"
#include "LensBridge.h"
#include "LocalConfig.h"
#include "PluginError.h"
#include "PluginManager.h"
#include "TextHelpers.h"

namespace {

// Records the error code and hands back the result, so that a check can refuse in a single return.
int Refuse(unsigned code, int result = -1) {
  SetPluginLastError(code);
  return result;
}

// The progress or the state that `query(&state, &progress)` reads from the
// engine, the state preset to `presetState` and the progress to 0; -1 when
// the engine refuses.
template <typename Query>
int JobStatus(unsigned presetState, bool progress, Query query) {
  // The presets are what the caller gets if the engine succeeds without writing a value.
  unsigned state = presetState;
  unsigned percent = 0;
  if (query(&state, &percent) != 0) {
    return -1;
  }
  return static_cast<int>(progress ? percent : state);
}

}  // namespace

// `text2` alone may be empty. An instance runs one upgrade at a time: a stored id of 0 or more
// refuses another until StopUpgrade clears it.
int CLensBridge::StartUpgrade(const char* url, const char* text1, const char* text2, const char* text3) {
  if (IsEmpty(url) || IsEmpty(text1) || IsEmpty(text3)) {
    return Refuse(PLUGIN_ERROR_BAD_ARGUMENT);
  }
  if (m_iUpgradeID >= 0) {
    return Refuse(PLUGIN_ERROR_WRONG_STATE);
  }
  // An exception from the engine call ends here as an error code. The assignment is then never
  // reached, so the id stays negative and a later start is still accepted.
  try {
#if LB_UPGRADE_TEXTS == 4
    m_iUpgradeID = StoredHandle(MediaLinkEngine().StartUpgrade(url, text1, text2, text3));
#else
    m_iUpgradeID = StoredHandle(MediaLinkEngine().StartUpgrade(url, text1, text2, text3, nullptr, nullptr));
#endif
  } catch (...) {
    return Refuse(PLUGIN_ERROR_NO_OBJECT);
  }
  return StartResult(m_iUpgradeID);
}

// The id is cleared only once the engine has stopped the job; after a failure it stays, so the
// stop can be tried again.
int CLensBridge::StopUpgrade() {
  if (m_iUpgradeID < 0) {
    return Refuse(PLUGIN_ERROR_WRONG_STATE);
  }
  if (MediaLinkEngine().StopUpgrade(m_iUpgradeID) != 0) {
    return -1;
  }
  m_iUpgradeID = -1;
  return 0;
}

int CLensBridge::UpgradeStatus() { return QueryUpgrade(false); }

int CLensBridge::UpgradeProgress() { return QueryUpgrade(true); }

// One engine query reads both values, and `progress` picks which is returned. The state is preset
// to 1 here, while downloads preset it to 0.
int CLensBridge::QueryUpgrade(bool progress) {
  if (m_iUpgradeID < 0) {
    return Refuse(PLUGIN_ERROR_WRONG_STATE);
  }
  return JobStatus(1, progress, [this](unsigned* state, unsigned* percent) {
    return MediaLinkEngine().UpgradeStatus(m_iUpgradeID, state, percent);
  });
}

// `start` makes the engine call and runs only after the texts and the idle state are checked, so a
// refused request never reaches the engine. An id of -1 means that no talk is running.
int CLensBridge::KeepVoiceTalk(const char* url, const char* text1, const char* text2,
                               const std::function<int()>& start) {
  if (IsEmpty(url) || IsEmpty(text1) || IsEmpty(text2)) {
    return Refuse(PLUGIN_ERROR_BAD_ARGUMENT);
  }
  if (m_iVoiceTalkID != -1) {
    return Refuse(PLUGIN_ERROR_WRONG_STATE);
  }
  m_iVoiceTalkID = StoredHandle(start());
  return StartResult(m_iVoiceTalkID);
}

// The engine's own result is returned, unlike in StopUpgrade, which turns every failure into -1.
// The id is kept unless the result is 0.
int CLensBridge::StopVoiceTalk() {
  if (m_iVoiceTalkID == -1) {
    return Refuse(PLUGIN_ERROR_WRONG_STATE);
  }
  const int result = MediaLinkEngine().StopVoiceTalk(m_iVoiceTalkID);
  if (result == 0) {
    m_iVoiceTalkID = -1;
  }
  return result;
}

// The name must be a plain file name because it becomes part of a local path. The name "cam1" is
// saved as "cam1.mp4".
int CLensBridge::StartDownload(const char* url, const char* auth, const char* name, const char* text) {
  if (name == nullptr || !IsPlainFileName(name)) {
    return Refuse(PLUGIN_ERROR_BAD_ARGUMENT);
  }
  const std::string file = std::string(name) + ".mp4";
  return StartDownloadEx(url, auth, file.c_str(), text, nullptr);
}

int CLensBridge::StartDownloadEx(const char* url, const char* auth, const char* name, const char* text,
                                 const char* /*unused*/) {
  if (IsEmpty(url) || IsEmpty(name)) {
    return Refuse(PLUGIN_ERROR_BAD_ARGUMENT);
  }
  const CLocalConfig& settings = *CPluginManager::GetInstance()->GetLocalConfig();
  // The local file is prepared before the engine is asked, so a path or space error starts no
  // download.
  const DatedFile file = PrepareDatedFile(settings.GetDownloadPath(), name, EditionConfig::kDownloadFreeBytes);
  if (file.error != 0) {
    return DatedFileRefusal(file.error);
  }
  // Only the plug-in's own checks give -2 and -3: any refusal of the engine is -1.
#if LB_FEATURE_PACKAGE_TYPE
  const int handle =
      StoredHandle(MediaLinkEngine().StartDownloadEx(url, auth, file.path.c_str(), m_iPackageType, text));
#else
  const int handle = StoredHandle(MediaLinkEngine().StartDownload(url, auth, file.path.c_str(), text));
#endif
  // Only handles in this set can be stopped or queried later, so a failed start must not enter it.
  if (handle >= 0) {
    m_pDownloadIDSet.insert(handle);
  }
  return handle;
}

// A handle that this instance did not start, or has already stopped, is refused without asking the
// engine.
int CLensBridge::StopDownload(int handle) {
  if (m_pDownloadIDSet.count(handle) == 0) {
    return Refuse(PLUGIN_ERROR_BAD_ARGUMENT);
  }
  const int result = MediaLinkEngine().StopDownload(handle);
  if (result == 0) {
    m_pDownloadIDSet.erase(handle);
  }
  return result;
}

int CLensBridge::GetDownloadProgress(int handle) { return QueryDownload(handle, true); }

int CLensBridge::GetDownloadStatus(int handle) { return QueryDownload(handle, false); }

int CLensBridge::QueryDownload(int handle, bool progress) {
  if (m_pDownloadIDSet.count(handle) == 0) {
    return Refuse(PLUGIN_ERROR_BAD_ARGUMENT);
  }
  return JobStatus(0, progress, [handle](unsigned* state, unsigned* percent) {
    return MediaLinkEngine().GetDownloadStatus(handle, state, percent);
  });
}

// The engine's result goes straight back and no id is kept, so StopEngineJobs has nothing to stop
// for these uploads.
int CLensBridge::UploadFile(const char* url, const char* text1, const char* path, const char* text2, int number) {
  if (IsEmpty(url) || IsEmpty(path)) {
    return Refuse(PLUGIN_ERROR_BAD_ARGUMENT);
  }
  return MediaLinkEngine().Upload(url, text1, path, text2, static_cast<unsigned>(number));
}

// The ids are tested first because stopping an idle job would record a wrong-state error.
void CLensBridge::StopEngineJobs() {
  if (m_iUpgradeID >= 0) {
    StopUpgrade();
  }
  if (m_iVoiceTalkID >= 0) {
    StopVoiceTalk();
  }
  // The engine is called directly: the StopDownload method erases the handle from this set, which
  // would invalidate the loop's iterator.
  for (int handle : m_pDownloadIDSet) {
    MediaLinkEngine().StopDownload(handle);
  }
}
