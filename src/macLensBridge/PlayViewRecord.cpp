// Recording and picture capture of a view's play. The engine writes the files; the view picks the
// folder and names, checks the free space, and watches a running recording once a second.

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "EditionConfig.h"

#include "DatedPath.h"
#include "LocalConfig.h"
#include "MainThread.h"
#include "MediaLinkDso.h"
#include "PlayView.h"
#include "PluginError.h"
#include "PluginManager.h"
#include "SocketDebug.h"

namespace {

constexpr uint64_t kRecordFreeBytes = 1073741824;
constexpr uint64_t kPictureFreeBytes = 16777216;
constexpr appkit::TimeInterval kRecordTimerInterval = 1.0;
// The engine message that tells the page a recording ended on a nearly full disk.
constexpr unsigned kDiskFullMessage = 21;
// The engine answers this when it cannot read the size: unknown, not a size.
constexpr unsigned kUnknownRecordSize = UINT32_MAX;
// One try at the switch and one on each of the following ticks.
constexpr unsigned kFirstPartRenameTries = 5;

const CLocalConfig& Settings() { return *CPluginManager::GetInstance()->GetLocalConfig(); }

int Refuse(unsigned code) {
  SetPluginLastError(code);
  return -1;
}

// Part numbers beyond this are not searched for a free name.
constexpr unsigned kMostRecordParts = 100000;

bool PathIsTaken(const std::string& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0;
}

// Renames without ever replacing a file of the new name: 0, or the errno of the failure
// (EEXIST when the name is taken).
int RenameNoReplace(const std::string& from, const std::string& to) {
  return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0 ? 0 : errno;
}

}  // namespace

std::string PlayView::saveBasePath(SavePurpose purpose) const {
  const CLocalConfig& settings = Settings();
  const bool live = streamType == 0;
  if (purpose == SavePurpose::Recording) {
    return live ? settings.GetRecordPath() : settings.GetPlaybackRecordPath();
  }
  return live ? settings.GetPicturePath() : settings.GetPlaybackPicturePath();
}

std::string PlayView::pictureBasePath() const { return saveBasePath(SavePurpose::Picture); }

int PlayView::startSaveWithFileName(const char* name) {
  LB_ASSERT_MAIN_THREAD();
  if (playID < 0 || _isRecording) {
    return Refuse(PLUGIN_ERROR_WRONG_STATE);
  }
  const DatedFile file = PrepareDatedFile(saveBasePath(SavePurpose::Recording), name, kRecordFreeBytes);
  if (file.error != 0) {
    return DatedFileRefusal(file.error);
  }
  curDayRecordPath = file.folder;
  recordFileName = name;
  if (MediaLinkEngine().StartSave(playID, recordPartPath(0).c_str(), static_cast<unsigned>(m_iPackageType)) != 0) {
    curDayRecordPath.clear();
    recordFileName.clear();
    return -1;
  }
  recordTimer = appkit::Timer::scheduled(kRecordTimerInterval, true,
                                         appkit::Timer::targetAction(this, &PlayView::recordTimerFireMethod));
  curRecordPartNumber = 1;
  _isRecording = true;
  return 0;
}

int PlayView::stopSave() {
  LB_ASSERT_MAIN_THREAD();
  if (!_isRecording) {
    return EditionConfig::kStopSaveWhenNotRecording;
  }
  const int result = MediaLinkEngine().StopSave(playID);
  // The engine has closed the parts: a pending rename of the first one gets its last try.
  if (m_firstPartRenameTries > 0) {
    renameFirstRecordPart();
  }
  endRecording();
  return result;
}

void PlayView::endRecording() {
  if (recordTimer) {
    recordTimer->invalidate();
    recordTimer.reset();
  }
  curDayRecordPath.clear();
  recordFileName.clear();
  curRecordPartNumber = 0;
  m_firstPartRenameTries = 0;
  _isRecording = false;
}

unsigned PlayView::recordPartNumber() const {
  LB_ASSERT_MAIN_THREAD();
  return curRecordPartNumber;
}

void PlayView::recordTimerFireMethod(appkit::Timer& /*timer*/) {
  LB_ASSERT_MAIN_THREAD();
  if (!_isRecording) {
    return;
  }
  if (FreeSpaceAt(curDayRecordPath.c_str()) < kRecordFreeBytes) {
    // Delivered to the page later, on the main thread, while the play still runs.
    CPluginManager::GetInstance()->ProcessMXMessage(playID, kDiskFullMessage);
    stopSave();
    return;
  }
  if (m_firstPartRenameTries > 0) {
    renameFirstRecordPart();
  }
  const unsigned size = MediaLinkEngine().GetRecordFileSize(playID);
  if (size != kUnknownRecordSize && size > static_cast<unsigned>(Settings().GetSaveFileSize())) {
    switchRecordFile();
  }
}

std::string PlayView::recordPartPath(unsigned part) const {
  std::string path = curDayRecordPath + "/" + recordFileName;
  if (part > 0) {
    // Appended piece by piece: g++ 12 at -O3 misreads "literal" + string as an overlapping copy.
    path += '_';
    path += std::to_string(part);
  }
  return path + ".mp4";
}

int PlayView::switchRecordFile() {
  if (!_isRecording) {
    return 0;
  }
  // Parts of an earlier recording of the same name stay: the next part takes the next free number.
  unsigned next = curRecordPartNumber + 1;
  while (PathIsTaken(recordPartPath(next)) && next < kMostRecordParts) {
    ++next;
  }
  if (MediaLinkEngine().SwitchFile(playID, recordPartPath(next).c_str()) != 0) {
    return -1;
  }
  if (curRecordPartNumber == 1) {
    m_firstPartRenameTries = kFirstPartRenameTries;
    renameFirstRecordPart();
  }
  curRecordPartNumber = next;
  return 0;
}

void PlayView::renameFirstRecordPart() {
  const int failure = RenameNoReplace(recordPartPath(0), recordPartPath(1));
  if (failure == 0 || failure == EEXIST) {
    if (failure == EEXIST) {
      // Another file has the first part's numbered name: the part keeps its own name.
      SocketDebug::print("PlayView: first record part not renamed, %s is taken", recordPartPath(1).c_str());
    }
    m_firstPartRenameTries = 0;
    return;
  }
  --m_firstPartRenameTries;
}

int PlayView::capturePictureWithFileName(const char* name) {
  if (playID < 0) {
    return Refuse(PLUGIN_ERROR_WRONG_STATE);
  }
  if (int fishEyeResult = 0; FishEyeHooks::Capture(*this, name, fishEyeResult)) {
    return fishEyeResult;
  }
  const DatedFile file = PrepareDatedFile(saveBasePath(SavePurpose::Picture), name, kPictureFreeBytes);
  if (file.error != 0) {
    return DatedFileRefusal(file.error);
  }
  const bool bmp = std::strstr(name, ".bmp") != nullptr;
  const int result = bmp ? MediaLinkEngine().BMPCapture(playID, file.path.c_str())
                         : MediaLinkEngine().JPEGCapture(playID, (file.path + ".jpg").c_str());
  return result != 0 ? -1 : 0;
}
