/*
 * Feeds people-counting records to a view through the engine's data callback and judges the result
 * by the cyan pixels on its play layer. The fixture loads a selected count line, sets play mode 6
 * and turns counting on; Send then wraps a buffer as the engine would, and CyanPixels draws the
 * layer and counts. The tests cover the records that must be ignored, a record longer than 64
 * bytes, and records arriving on another thread while the main one draws.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "EditionConfig.h"

#include "NotificationCenter.h"
#include "Number.h"
#include "PlayingLayer.h"
#include "PluginDelegate.h"
#include "PluginError.h"
#include "RunLoop.h"
#include "TestPlayView.h"
#include "PlayViewSnapFixture.h"

// The engine's people-counting lines in a view on a 400 × 300 play layer.

namespace {

// The people-counting line of the view: a selected count line whose parallels show the engine's values.
class PeopleCountingTest : public PlayViewSnapTest {
 protected:
  void SetUp() override {
    PlayViewSnapTest::SetUp();
    const std::string countLine =
        kDeclaration +
        "<SnapLineList><SnapLine><id>5</id><LineTypeEx>4</LineTypeEx><LineSelected>true</LineSelected>"
        "<StartPos><x>0.25</x><y>0.5</y></StartPos><EndPos><x>0.75</x><y>0.5</y></EndPos>"
        "<CountWidth>0.375</CountWidth><PDCShowMark>true</PDCShowMark></SnapLine></SnapLineList>";
    ASSERT_EQ(m_view->SetSnapLineInfo(countLine.c_str()), 0);
    m_view->setPlayModeType(6);
    m_view->setBEnablePDC(true);
  }
  // Engine data as the callback gets it: 16 values in thousandths, `value` for the first eight.
  static std::vector<std::uint32_t> Values(std::uint32_t value) {
    std::vector<std::uint32_t> values(16, 0);
    std::fill(values.begin(), values.begin() + 8, value);
    return values;
  }
  // The length is passed apart from the data, so a test can claim a size the buffer does not have.
  void Send(unsigned type, const void* data, int length) {
    _MX_ADDITION_DATA_INFO info{};
    info.iDataType = static_cast<int>(type);
    info.iDataLength = length;
    info.pData = const_cast<void*>(data);
    PlayView::AdditionFunc(3, &info, m_view.get());
  }
  int CyanPixels() {
    // Work queued for the main thread has to run before the layer is drawn, or the latest record
    // might not show yet.
    appkit::RunLoop::main().runUntilIdle();
    m_layer.display();
    int count = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) count += m_layer.pixel(x, y) == appkit::Pixel{0, 240, 240, 255} ? 1 : 0;
    return count;
  }

  PlayingLayer m_layer{*m_view};
};

TEST_F(PeopleCountingTest, OnlyCountingLinesOfASnapViewWithCountingOnAreTaken) {
  const std::vector<std::uint32_t> values = Values(200);
  const int bytes = static_cast<int>(values.size() * sizeof(std::uint32_t));
  EXPECT_EQ(CyanPixels(), 0) << "no parallels before data";
  Send(2050, values.data(), bytes);
  Send(MX_ADDITION_PEOPLE_COUNTING_LINES, nullptr, bytes);
  Send(MX_ADDITION_PEOPLE_COUNTING_LINES, values.data(), 0);
  m_view->setBEnablePDC(false);
  Send(MX_ADDITION_PEOPLE_COUNTING_LINES, values.data(), bytes);
  m_view->setBEnablePDC(true);
  m_view->setPlayModeType(8);
  Send(MX_ADDITION_PEOPLE_COUNTING_LINES, values.data(), bytes);
  // Counting and play mode are back to their working values here, so a record wrongly taken above
  // would now show as cyan pixels. The same values sent once more do draw.
  m_view->setPlayModeType(6);
  EXPECT_EQ(CyanPixels(), 0);
  Send(MX_ADDITION_PEOPLE_COUNTING_LINES, values.data(), bytes);
  EXPECT_GT(CyanPixels(), 0);
}

TEST_F(PeopleCountingTest, ALongerRecordIsReadForItsFirst64BytesOnly) {
  // A heap block of exactly 64 bytes: the checked build catches a read past it.
  std::vector<std::uint32_t> values = Values(200);
  values.shrink_to_fit();
  Send(MX_ADDITION_PEOPLE_COUNTING_LINES, values.data(), 100);
  EXPECT_GT(CyanPixels(), 0);
}

TEST_F(PeopleCountingTest, AnEngineThreadSendsWhileTheMainThreadDraws) {
  std::atomic<bool> sent = false;
  std::thread engine([&] {
    for (std::uint32_t record = 0; record < 400; ++record) {
      // The buffer dies at the end of each pass, so the view has to copy the values before the
      // callback returns.
      const std::vector<std::uint32_t> values = Values(record % 2 == 0 ? 100 : 200);
      Send(MX_ADDITION_PEOPLE_COUNTING_LINES, values.data(), 64);
    }
    sent = true;
  });
  while (!sent) {
    CyanPixels();
  }
  // The thread must be joined before its object is destroyed, otherwise the program terminates.
  engine.join();
  EXPECT_GT(CyanPixels(), 0);
}

}  // namespace
