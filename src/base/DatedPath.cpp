/*
 * Builds the path of a file in a folder named after today's date and checks that it may be written
 * there. PrepareDatedFile does the work, and DatedFileRefusal turns its error into the page's
 * result. Date, time and free space are read through replaceable function pointers.
 */
#include "DatedPath.h"

#include <cstdio>
#include <ctime>

#include "FileHelpers.h"
#include "PluginError.h"

namespace {

// tm counts years from 1900 and months from 0, so 116 and 2 become 2016 and 3.
LocalDateTime SystemLocalDateTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return LocalDateTime{
      {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday}, local.tm_hour, local.tm_min, local.tm_sec};
}

// Reads the system clock directly: replacing the date-time source does not change what
// CurrentLocalDate gives.
LocalDate SystemLocalDate() { return SystemLocalDateTime().date; }

LocalDateSource g_dateSource = SystemLocalDate;
LocalDateTimeSource g_dateTimeSource = SystemLocalDateTime;
FreeSpaceSource g_freeSpaceSource = GetLocalDiskFreeSpace;

}  // namespace

LocalDateSource SetLocalDateSource(LocalDateSource source) {
  const LocalDateSource previous = g_dateSource;
  // Null never reaches the pointer, so readers call it without a test.
  g_dateSource = source != nullptr ? source : SystemLocalDate;
  return previous;
}

FreeSpaceSource SetFreeSpaceSource(FreeSpaceSource source) {
  const FreeSpaceSource previous = g_freeSpaceSource;
  g_freeSpaceSource = source != nullptr ? source : GetLocalDiskFreeSpace;
  return previous;
}

LocalDate CurrentLocalDate() { return g_dateSource(); }

LocalDateTimeSource SetLocalDateTimeSource(LocalDateTimeSource source) {
  const LocalDateTimeSource previous = g_dateTimeSource;
  g_dateTimeSource = source != nullptr ? source : SystemLocalDateTime;
  return previous;
}

LocalDateTime CurrentLocalDateTime() { return g_dateTimeSource(); }

uint64_t FreeSpaceAt(const char* path) { return g_freeSpaceSource(path); }

std::string DatedFolderName(const LocalDate& date) {
  // Room for any three ints: at most 11 characters each, two dashes and the terminator make 36.
  char name[48];
  std::snprintf(name, sizeof name, "%04d-%02d-%02d", date.year, date.month, date.day);
  return name;
}

std::string DatedFolder(const std::string& base) { return base + "/" + DatedFolderName(CurrentLocalDate()); }

DatedFile PrepareDatedFile(const std::string& base, const char* name, uint64_t requiredFreeBytes) {
  DatedFile file;
  // Tested before anything is created, so a bad name leaves no folder behind.
  if (name == nullptr || !IsPlainFileName(name)) {
    file.error = PLUGIN_ERROR_BAD_ARGUMENT;
    return file;
  }
  file.folder = DatedFolder(base);
  if (CreateDirectorys(file.folder.c_str()) != 0) {
    file.error = PLUGIN_ERROR_FOLDER;
    return file;
  }
  file.path = file.folder + "/" + name;
  // Asked after the folder exists, since its path is what gets measured. The path is already
  // filled in here, so callers must test error, not an empty path.
  if (FreeSpaceAt(file.folder.c_str()) < requiredFreeBytes) {
    file.error = PLUGIN_ERROR_NO_SPACE;
  }
  return file;
}

// Meant for a nonzero error: 0 would also give -1.
int DatedFileRefusal(unsigned error) {
  SetPluginLastError(error);
  switch (error) {
    case PLUGIN_ERROR_FOLDER:
      return -3;
    case PLUGIN_ERROR_NO_SPACE:
      return -2;
    default:
      return -1;
  }
}
