/*
 * Computes an overlay's text box, tests points against it and builds the date and time string. The
 * box is measured from the stored text, so a date overlay needs a time string stored as its text
 * to get a width; GetCurTimeString fills a separate buffer and leaves the box alone. The clock is
 * shared by the whole process and swapped atomically.
 */
#include "OSDOverlay.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

// The twelve formats: by date order, then 24-hour without and with the weekday, then 12-hour.
struct TimeFormats {
  char const* clock24;
  char const* clock24Week;
  char const* clock12;
  char const* clock12Week;
};
constexpr TimeFormats kDayMonthYear{"%d-%m-%Y %H:%M:%S", "%d-%m-%Y %A %H:%M:%S", "%d-%m-%Y %I:%M:%S %p",
                                    "%d-%m-%Y %A %I:%M:%S %p"};
constexpr TimeFormats kMonthDayYear{"%m-%d-%Y %H:%M:%S", "%m-%d-%Y %A %H:%M:%S", "%m-%d-%Y %I:%M:%S %p",
                                    "%m-%d-%Y %A %I:%M:%S %p"};
constexpr TimeFormats kYearMonthDay{"%Y-%m-%d %H:%M:%S", "%Y-%m-%d %A %H:%M:%S", "%Y-%m-%d %I:%M:%S %p",
                                    "%Y-%m-%d %A %I:%M:%S %p"};

// Date type 4 with clock type 0 and the weekday on gives "%d-%m-%Y %A %I:%M:%S %p".
char const* TimeFormatOf(_DateTimeFormat const& format) {
  TimeFormats const* formats = &kYearMonthDay;
  if (format.uDateType == 4 || format.uDateType == 5) {
    formats = &kDayMonthYear;
  } else if (format.uDateType == 1 || format.uDateType == 3) {
    formats = &kMonthDayYear;
  }
  if (format.uClockType != 0) {
    return format.bDisplayWeek ? formats->clock24Week : formats->clock24;
  }
  return format.bDisplayWeek ? formats->clock12Week : formats->clock12;
}

std::time_t SystemClock() { return std::time(nullptr); }

}  // namespace

std::atomic<COSDOverlay::Clock> COSDOverlay::s_clock{&SystemClock};

void COSDOverlay::SetClock(Clock clock) { s_clock = clock != nullptr ? clock : &SystemClock; }

_OverlayRect COSDOverlay::GetOSDRect() const {
  return {m_OSDPos.x, m_OSDPos.y, static_cast<int>(std::min<long long>(TextWidthUnits(), INT_MAX)), kTextHeightUnits};
}

bool COSDOverlay::IsInOSDRect(int x, int y) const {
  // 64-bit sums keep a box near the int limit from overflowing. A four-byte text at (32, 64)
  // covers x 32 to 95 and y 65 to 95.
  const long long left = m_OSDPos.x;
  const long long top = m_OSDPos.y;
  return x >= left && x < left + TextWidthUnits() && y > top && y < top + kTextHeightUnits;
}

char const* COSDOverlay::GetCurTimeString(_DateTimeFormat const& format) {
  // Zeroed first, so a failed time conversion yields the empty string; strftime gets one byte
  // less, so the last byte stays a terminator.
  std::memset(m_szTimeText, 0, sizeof m_szTimeText);
  const std::time_t now = s_clock.load()();
  std::tm local{};
  if (localtime_r(&now, &local) != nullptr) {
    std::strftime(m_szTimeText, sizeof m_szTimeText - 1, TimeFormatOf(format), &local);
  }
  return m_szTimeText;
}

char const* COSDOverlay::GetShownText() {
  return m_uOSDType == OSD_TYPE_DATE_TIME ? GetCurTimeString(m_DateFormat) : m_strOSDText.c_str();
}

// Bytes count, not characters: a three-byte UTF-8 character takes 48 units.
long long COSDOverlay::TextWidthUnits() const { return static_cast<long long>(m_strOSDText.size()) * kGridUnits; }
