#pragma once

// One text overlay (on-screen display) of a play window: the date and time line, the channel name
// or a numbered free text that the device burns into its video. Positions and sizes are in
// base-resolution units (the device's overlay coordinate space), never in window pixels: the text
// box is 16 units wide per byte of its text and 32 units high, and it moves on a grid of 16 units.
//
// A plain value: copying copies every field.

#include <atomic>
#include <cstddef>
#include <ctime>
#include <string>

#include "BaseResolution.h"

// The format of a date overlay.
struct _DateTimeFormat {
  unsigned uDateType = 0;   // 1 and 3 month-day-year, 4 and 5 day-month-year, else year-month-day
  unsigned uClockType = 0;  // 0 a 12-hour clock with AM/PM, else a 24-hour clock
  bool bDisplayWeek = false;
};

// The top-left corner of a text box, y growing downwards.
struct _OverlayPos {
  int x = 0;
  int y = 0;
  friend bool operator==(_OverlayPos const&, _OverlayPos const&) = default;
};

struct _OverlayRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(_OverlayRect const&, _OverlayRect const&) = default;
};

// How the box is placed across. Other values can come from a text; they keep the box where it is.
enum ALIGN_TYPE : int {
  ALIGN_CUSTOM = 0,  // the position is free
  ALIGN_LEFT = 1,    // x is 0
  ALIGN_RIGHT = 2,   // the box ends at the right edge of the base resolution
};

enum OSDOverlayType : unsigned {
  OSD_TYPE_DATE_TIME = 0,
  OSD_TYPE_CHANNEL_NAME = 1,
  OSD_TYPE_TEXT = 2,
};

class COSDOverlay {
 public:
  static constexpr int kGridUnits = 16;        // the placement grid and the width of one byte
  static constexpr int kTextHeightUnits = 32;  // the height of every text box
  static constexpr std::size_t kTimeTextSize = 256;

  // The clock of the time strings: seconds since 1970. Tests set their own; null restores time().
  using Clock = std::time_t (*)();
  static void SetClock(Clock clock);

  void SetOSDType(unsigned type) { m_uOSDType = type; }
  unsigned GetOSDType() const { return m_uOSDType; }
  void SetOSDId(unsigned id) { m_uOSDId = id; }
  unsigned GetOSDId() const { return m_uOSDId; }
  void SetOSDEnable(bool enable) { m_bOSDEnable = enable; }
  bool GetOSDEnable() const { return m_bOSDEnable; }
  void SetDateFormat(_DateTimeFormat const& format) { m_DateFormat = format; }
  _DateTimeFormat GetDateFormat() const { return m_DateFormat; }
  _OverlayPos const& GetOSDPos() const { return m_OSDPos; }
  void SetBaseResolution(_BaseResolution const& base) { m_BaseResolution = base; }
  void SetAlignType(ALIGN_TYPE align) { m_AlignType = align; }
  ALIGN_TYPE GetAlignType() const { return m_AlignType; }
  std::string const& GetOSDText() const { return m_strOSDText; }
  // Null stores the empty text.
  void SetOSDText(char const* text) { m_strOSDText = text != nullptr ? text : ""; }

  // Places the box by the alignment, snapped to the grid (truncating toward zero). With `check`
  // a coordinate that would leave the base resolution is not taken (across only the left edge is
  // tested, down the whole box). 0, or -1 (nothing changed) when the check refuses both.
  int SetOSDPos(_OverlayPos const& pos, bool check);

  // The text box; its width saturates at the int range.
  _OverlayRect GetOSDRect() const;
  // x in [left, right), y in (top, bottom): the left edge belongs to the box, the top edge not.
  bool IsInOSDRect(int x, int y) const;

  // The current local time in the format, kept in this overlay's buffer until its next call.
  char const* GetCurTimeString(_DateTimeFormat const& format);
  // What the overlay shows now: a date overlay its current time, the others their text.
  char const* GetShownText();

 private:
  // 16 units a byte of the text, in 64 bits.
  long long TextWidthUnits() const;

  static std::atomic<Clock> s_clock;

  unsigned m_uOSDType = OSD_TYPE_DATE_TIME;
  unsigned m_uOSDId = 0;
  _DateTimeFormat m_DateFormat;
  bool m_bOSDEnable = false;
  _OverlayPos m_OSDPos;
  std::string m_strOSDText;
  char m_szTimeText[kTimeTextSize] = {};
  _BaseResolution m_BaseResolution{kDefaultBaseWidth, kDefaultBaseHeightPAL};
  ALIGN_TYPE m_AlignType = ALIGN_CUSTOM;
};
