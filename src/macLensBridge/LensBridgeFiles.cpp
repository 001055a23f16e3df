// Device files of an instance: exports of the device's log, configuration,
// reports and files into a local file the user chooses in a save dialog, the
// configuration import from a local file, and the file and folder choosers.
// A dialog runs out of process when the browser is Safari, in process
// otherwise; a cancelled dialog is no error.

#include <string>
#include <vector>

#include "AutoreleasePool.h"
#include "DatedPath.h"
#include "ExportDialogs.h"
#include "LensBridge.h"
#include "MyOpenPanel.h"
#include "PluginError.h"
#include "PluginManager.h"
#include "TextHelpers.h"

namespace {

// An export needs more than 0xFFFFFF bytes free in the chosen folder, that is at least 16 MiB.
constexpr uint64_t kExportFreeBytes = 0x1000000;
// What an export's dialog gives when the user cancels it.
constexpr int kCancelled = 1;

// The folder that will hold the file at `path`.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    return ".";
  }
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string OrEmpty(const char* text) { return text != nullptr ? text : ""; }

// The place in `types` of the type that the file name at `path` ends in ("." and the type, in any
// letter case); -1 when none.
int TypeBySuffix(std::string path, const std::vector<std::string>& types) {
  UpperToLower(path.data());
  for (std::size_t index = 0; index < types.size(); ++index) {
    const std::string suffix = "." + types[index];
    if (path.size() >= suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0) {
      return static_cast<int>(index);
    }
  }
  return -1;
}

// The common steps of an export: the address, the dialog, the free space and the type; then
// `write(path, type)` has the engine write the chosen file, and its result is the result.
template <typename Write>
int RunExport(const char* url, const ExportDialog& dialog, Write write) {
  appkit::AutoreleasePool pool;
  if (IsEmpty(url)) {
    SetPluginLastError(PLUGIN_ERROR_BAD_ARGUMENT);
    return -1;
  }
  appkit::Ref<MySavePanel> panel = MySavePanel::initWithMode(dialog.mode);
  panel->setAllowedFileTypes(dialog.allowedTypes);
  panel->setFilename(dialog.suggestedName);
  // A path that is not absolute would be written in the browser's working folder: no choice.
  const std::string path = panel->runModal() == 1 ? panel->filename() : std::string();
  if (path.empty() || path.front() != '/') {
    return kCancelled;
  }
  if (FreeSpaceAt(FolderOf(path).c_str()) < kExportFreeBytes) {
    SetPluginLastError(PLUGIN_ERROR_NO_SPACE);
    return -1;
  }
  const int type = dialog.typeFromSuffix ? TypeBySuffix(path, dialog.allowedTypes) : 0;
  if (type < 0) {
    return -1;
  }
  return write(path.c_str(), type);
}

}  // namespace

unsigned DialogModeByBrowser() { return CPluginManager::GetInstance()->IsSafari() ? 1 : 0; }

int CLensBridge::ExportDeviceLog(const char* url, const char* /*unused*/, int /*unused*/) {
  return RunExport(url, DeviceLogDialog(),
                   [&](const char* file, int type) { return MediaLinkEngine().ExportDeviceLog(url, file, type); });
}

int CLensBridge::ExportDeviceConfig(const char* url, const char* text, const char* name, int type) {
  return RunExport(url, DeviceConfigDialog(OrEmpty(name), type), [&](const char* file, int /*type*/) {
    return MediaLinkEngine().ExportDeviceConfig(url, text, file);
  });
}

#if LB_FEATURE_REPORT_EXPORT
int CLensBridge::ExportReport(const char* url, const char* name, int /*unused*/) {
  return RunExport(url, ReportDialog(OrEmpty(name)),
                   [&](const char* file, int type) { return MediaLinkEngine().ExportReoprt(url, file, type); });
}
#endif

#if LB_FEATURE_FILE_EXPORT
int CLensBridge::ExportFile(const char* url, const char* text1, const char* text2, int value1, int value2) {
  return RunExport(url, ExportDialog{DialogModeByBrowser(), {}, {}}, [&](const char* file, int /*type*/) {
    return MediaLinkEngine().ExportFile(url, text1, file, text2, value1, value2);
  });
}
#endif

int CLensBridge::ImportDeviceConfig(const char* url, const char* text, const char* path, int /*unused*/) {
  appkit::AutoreleasePool pool;
  if (IsEmpty(url)) {
    SetPluginLastError(PLUGIN_ERROR_BAD_ARGUMENT);
    return -1;
  }
  const std::string file = IsEmpty(path) ? OpenFileBrowser(1, path) : std::string(path);
  if (file.empty()) {
    return kCancelled;
  }
  return MediaLinkEngine().ImportDeviceConfig(url, text, file.c_str());
}

std::string CLensBridge::OpenFileBrowser(int type, const char* folder) {
  appkit::AutoreleasePool pool;
  appkit::Ref<MyOpenPanel> panel = MyOpenPanel::initWithModeAndType(DialogModeByBrowser(), static_cast<unsigned>(type));
  if (!IsEmpty(folder)) {
    panel->setDirectory(folder);
  }
  return panel->runModal() == 1 ? panel->filename() : std::string();
}
