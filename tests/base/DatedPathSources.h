#pragma once

#include <cstdint>

#include "DatedPath.h"

// For the life of the object, dated folders are named after 7 March 2016 and
// every volume has `freeBytes` free (1 TiB unless set); the sources found are
// restored afterwards.
class DatedPathSources {
 public:
  DatedPathSources()
      : m_savedDate(SetLocalDateSource(SeventhOfMarch2016)), m_savedSpace(SetFreeSpaceSource(FreeBytes)) {
    freeBytes = uint64_t{1} << 40;
  }
  ~DatedPathSources() {
    SetLocalDateSource(m_savedDate);
    SetFreeSpaceSource(m_savedSpace);
  }
  DatedPathSources(const DatedPathSources&) = delete;
  DatedPathSources& operator=(const DatedPathSources&) = delete;

  static constexpr const char* kDateName = "2016-03-07";
  static inline uint64_t freeBytes = 0;

 private:
  static LocalDate SeventhOfMarch2016() { return {2016, 3, 7}; }
  static uint64_t FreeBytes(const char* /*path*/) { return freeBytes; }

  LocalDateSource m_savedDate;
  FreeSpaceSource m_savedSpace;
};
