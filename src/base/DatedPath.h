#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "FileHelpers.h"

// Where the plug-in has the engine write a file of its own (downloads,
// recordings, pictures): a base folder from the settings, a subfolder named
// after the local date, and a plain file name from the page.

// A local calendar date: month 1 to 12, day 1 to 31.
struct LocalDate {
  int year;
  int month;
  int day;
};

// What a dated file depends on outside the plug-in. Each can be replaced for
// tests; null restores the system's own. Each setter returns the source it replaced.
using LocalDateSource = LocalDate (*)();
using FreeSpaceSource = uint64_t (*)(const char* path);
LocalDateSource SetLocalDateSource(LocalDateSource source);
FreeSpaceSource SetFreeSpaceSource(FreeSpaceSource source);

// The local date of now, from the date source.
LocalDate CurrentLocalDate();

// A local date and time of day (hour 0 to 23), for time-stamped names; replaceable as above.
struct LocalDateTime {
  LocalDate date;
  int hour;
  int minute;
  int second;
};
using LocalDateTimeSource = LocalDateTime (*)();
LocalDateTimeSource SetLocalDateTimeSource(LocalDateTimeSource source);
LocalDateTime CurrentLocalDateTime();

// Bytes free on the volume holding the path, from the free-space source.
uint64_t FreeSpaceAt(const char* path);

// "YYYY-MM-DD" with a four-digit year and two-digit month and day (2016-03-07).
std::string DatedFolderName(const LocalDate& date);

// `base` + "/" + today's dated folder name.
std::string DatedFolder(const std::string& base);

// A file prepared in today's dated folder, or why it could not be.
struct DatedFile {
  // 0, or the last-error code of the refusal: PLUGIN_ERROR_BAD_ARGUMENT (the
  // name is not plain), PLUGIN_ERROR_FOLDER (the folder could not be created)
  // or PLUGIN_ERROR_NO_SPACE (too little free space on the folder's volume).
  unsigned error = 0;
  std::string folder;
  std::string path;
};

// Checks the name, creates today's dated folder under `base`, then requires at
// least `requiredFreeBytes` free on its volume, in this order; nothing is
// written to the folder.
DatedFile PrepareDatedFile(const std::string& base, const char* name, uint64_t requiredFreeBytes);

// Sets the last-error code of a refused dated file and gives the result the
// page gets for it: -3 for the folder, -2 for the free space, else -1.
int DatedFileRefusal(unsigned error);
