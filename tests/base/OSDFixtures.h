#pragma once

// Text-overlay texts as devices send them and as the plug-in writes them, and a clock the tests
// set, shared by the model, manager, pixel and view tests. The tests run with TZ=UTC0.

#include <gtest/gtest.h>

#include <ctime>
#include <span>
#include <string>
#include <vector>

#include "DrawOSDManager.h"
#include "OSDOverlay.h"
#include "OSDOverlayList.h"

namespace osd_fixtures {

// Thursday 2026-03-05 14:07:09 UTC.
constexpr std::time_t kThursdayAfternoon = 1772719629;

// Sets the overlays' clock for the life of the object; the system clock comes back after it.
class FixedClock {
 public:
  explicit FixedClock(std::time_t now) {
    s_now = now;
    COSDOverlay::SetClock([] { return s_now; });
  }
  ~FixedClock() { COSDOverlay::SetClock(nullptr); }
  FixedClock(const FixedClock&) = delete;
  FixedClock& operator=(const FixedClock&) = delete;
  static void Set(std::time_t now) { s_now = now; }

 private:
  static inline std::time_t s_now = 0;
};

inline const std::string kDeclaration = R"(<?xml version="1.0" encoding="utf-8"?>)";

inline std::string OsdText(std::string const& content) { return kDeclaration + "<OSD>" + content + "</OSD>"; }
inline std::string BaseSize(std::string const& width, std::string const& height) {
  return "<videoResolutionWidth>" + width + "</videoResolutionWidth><videoResolutionHeight>" + height +
         "</videoResolutionHeight>";
}

// A text a fresh list reads, and what it then writes below OSD after the base sizes 704 × 576.
struct ReadBackCase {
  const char* name;
  std::string text;
  std::string written;
};

inline void ExpectReadBack(std::span<const ReadBackCase> cases) {
  for (ReadBackCase const& c : cases) {
    COSDOverlayList list;
    EXPECT_EQ(list.SetOSDOverlayInfo(c.text.c_str()), 0) << c.name;
    EXPECT_EQ(std::string(list.GetOSDOverlayInfo()), OsdText(BaseSize("704", "576") + c.written)) << c.name;
  }
}

// A device's text, its elements in the device's order: the channel name (9 bytes) at (512, 512),
// a 24-hour year-month-day date at (16, 32), free text 1 "Gate" at (100, 200) and the disabled,
// right-aligned free text 2 "Hidden".
inline const std::string kDeviceText =
    R"(<?xml version="1.0" encoding="UTF-8"?><OSD version="2.0" xmlns="urn:lensbridge:device">)"
    "<videoResolutionWidth>704</videoResolutionWidth><videoResolutionHeight>576</videoResolutionHeight>"
    R"(<channelNameOverlay version="2.0"><enabled>true</enabled><ChannelName>Camera 01</ChannelName>)"
    "<positionX>512</positionX><positionY>512</positionY></channelNameOverlay>"
    "<DateTimeOverlay><enabled>true</enabled><Type>2</Type><clockType>24hour</clockType>"
    "<displayWeek>false</displayWeek><positionX>16</positionX><positionY>32</positionY></DateTimeOverlay>"
    "<TextOverlayList><TextOverlay><id>1</id><enabled>true</enabled><displayText>Gate</displayText>"
    "<positionX>100</positionX><positionY>200</positionY><alignment>0</alignment></TextOverlay>"
    "<TextOverlay><id>2</id><enabled>false</enabled><displayText>Hidden</displayText>"
    "<positionX>300</positionX><positionY>400</positionY><alignment>2</alignment></TextOverlay>"
    "</TextOverlayList></OSD>";

// The device's text as the plug-in writes it back: date, channel name, free texts; positions
// snapped, the right-aligned text at 704 - 6 × 16.
inline const std::string kDeviceTextWritten =
    OsdText(BaseSize("704", "576") +
            "<DateTimeOverlay><Type>2</Type><clockType>24hour</clockType><displayWeek>false</displayWeek>"
            "<enabled>true</enabled><positionX>16</positionX><positionY>32</positionY></DateTimeOverlay>"
            "<channelNameOverlay><enabled>true</enabled><ChannelName>Camera 01</ChannelName>"
            "<positionX>512</positionX><positionY>512</positionY></channelNameOverlay>"
            "<TextOverlayList><TextOverlay><id>1</id><enabled>true</enabled><displayText>Gate</displayText>"
            "<positionX>96</positionX><positionY>192</positionY></TextOverlay>"
            "<TextOverlay><id>2</id><enabled>false</enabled><displayText>Hidden</displayText>"
            "<positionX>608</positionX><positionY>400</positionY><alignment>2</alignment></TextOverlay>"
            "</TextOverlayList>");

// One free text with the given children.
inline std::string FreeText(std::string const& children) {
  return OsdText("<TextOverlayList><TextOverlay>" + children + "</TextOverlay></TextOverlayList>");
}

// The text-overlay manager without drawing, its state open to the tests.
class OSDManagerProbe : public CDrawOSDManager {
 public:
  void Draw(void*, unsigned, unsigned) override {}
  void DrawFishEyeBox(void*, unsigned, unsigned, unsigned, unsigned) override {}

  std::vector<COSDOverlay> overlays() const {
    CThreadLockGuard guard(m_Lock);
    return {m_OSDOverlayList.GetOSDOverlayList().begin(), m_OSDOverlayList.GetOSDOverlayList().end()};
  }
  std::vector<CFishEyeBox> boxes() const {
    CThreadLockGuard guard(m_Lock);
    return {m_FishEyeBoxList.GetFishBoxList().begin(), m_FishEyeBoxList.GetFishBoxList().end()};
  }
  bool dragging() const { return m_bOSDDrag; }
  bool draggingBox() const { return m_bFishBoxDrag; }
  CFishEyeBox const& currentBox() const { return m_CurFishEyeBox; }
  DrawPoint origin() const { return m_dOriginPoint; }
};

}  // namespace osd_fixtures
