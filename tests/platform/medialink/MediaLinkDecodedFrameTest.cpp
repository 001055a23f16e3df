#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "SimFixture.h"

namespace {

constexpr unsigned int kWidth = 64;
constexpr unsigned int kHeight = 16;
constexpr const char* kSmallPicture = "sim://pattern?fps=100&w=64&h=16";

struct DecodedFrame {
  std::vector<unsigned char> bytes;
  int width;
  int height;
  std::thread::id thread;
};

// Keeps copies of the frames that reach the display callback.
struct FrameSink {
  std::mutex mutex;
  std::condition_variable arrived;
  std::vector<DecodedFrame> frames;

  static void Keep(int, char* buffer, int size, int width, int height, int, int, void* user) {
    auto& sink = *static_cast<FrameSink*>(user);
    std::lock_guard<std::mutex> lock(sink.mutex);
    sink.frames.push_back(
        {std::vector<unsigned char>(buffer, buffer + size), width, height, std::this_thread::get_id()});
    sink.arrived.notify_all();
  }
  // The bound only keeps a broken engine from hanging the test.
  std::vector<DecodedFrame> WaitFor(std::size_t count) {
    std::unique_lock<std::mutex> lock(mutex);
    arrived.wait_for(lock, std::chrono::seconds(30), [&] { return frames.size() >= count; });
    return frames;
  }
};

// The luma of pixel `x` of row `row` of a packed YUV 4:2:2 frame.
unsigned char Luma(const DecodedFrame& frame, unsigned int x, unsigned int row = 0) {
  return frame.bytes[(row * kWidth + x) * 2];
}

constexpr unsigned int kBarWidth = kWidth / 8;

class MediaLinkDecodedFrameTest : public SimEngineTest {};

TEST_F(MediaLinkDecodedFrameTest, APlayWithoutAWindowHandsEachFrameDecodedToItsDisplayCallback) {
  FrameSink sink;
  const int play = StartPlay(kSmallPicture);
  ASSERT_GE(play, 0);
  EXPECT_EQ(Info(play).window, nullptr);
  ASSERT_EQ(MX_SetDisplayCallBack(play, &FrameSink::Keep, &sink), 0);
  const std::vector<DecodedFrame> frames = sink.WaitFor(3);
  ASSERT_EQ(MX_Stop(play), 0);
  ASSERT_GE(frames.size(), 3u);

  for (const DecodedFrame& frame : frames) {
    EXPECT_EQ(frame.bytes.size(), kWidth * kHeight * 2);
    EXPECT_EQ(frame.width, static_cast<int>(kWidth));
    EXPECT_EQ(frame.height, static_cast<int>(kHeight));
    EXPECT_NE(frame.thread, std::this_thread::get_id());
    // Bars from top to bottom: every row is the first one; video-range luma.
    for (unsigned int row = 1; row < kHeight; ++row) {
      EXPECT_TRUE(
          std::equal(frame.bytes.begin(), frame.bytes.begin() + kWidth * 2, frame.bytes.begin() + row * kWidth * 2));
    }
    for (unsigned int x = 0; x < kWidth; ++x) {
      EXPECT_GE(Luma(frame, x), 16);
      EXPECT_LE(Luma(frame, x), 235);
    }
  }
  // Each frame moves the bars one to the left.
  for (std::size_t next = 1; next < frames.size(); ++next) {
    for (unsigned int bar = 0; bar + 1 < 8; ++bar) {
      EXPECT_EQ(Luma(frames[next], bar * kBarWidth), Luma(frames[next - 1], (bar + 1) * kBarWidth))
          << "frame " << next << " bar " << bar;
    }
  }
}

TEST_F(MediaLinkDecodedFrameTest, ThePictureSizeIsTheFrameSize) {
  const int play = StartPlay(kSmallPicture);
  int width = 0;
  int height = 0;
  ASSERT_EQ(MX_GetPictureSize(play, &width, &height), 0);
  EXPECT_EQ(width, static_cast<int>(kWidth));
  EXPECT_EQ(height, static_cast<int>(kHeight));
}

// Stays inside its first call for a while, so that a clearing call meets it running.
struct SlowCallback {
  std::atomic<bool> entered{false};
  std::atomic<bool> running{false};
  std::atomic<bool> cleared{false};
  std::atomic<int> callsAfterClear{0};

  static void Run(int, char*, int, int, int, int, int, void* user) {
    auto& callback = *static_cast<SlowCallback*>(user);
    if (callback.cleared) {
      ++callback.callsAfterClear;
    }
    callback.running = true;
    callback.entered = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    callback.running = false;
  }
};

TEST_F(MediaLinkDecodedFrameTest, ClearingTheDisplayCallbackReturnsOnlyWhenNoCallOfItRuns) {
  SlowCallback callback;
  const int play = StartPlay(kSmallPicture);
  ASSERT_EQ(MX_SetDisplayCallBack(play, &SlowCallback::Run, &callback), 0);
  while (!callback.entered) {
    std::this_thread::yield();
  }
  ASSERT_EQ(MX_SetDisplayCallBack(play, nullptr, nullptr), 0);
  EXPECT_FALSE(callback.running);
  callback.cleared = true;
  // A few frame periods: no call of the cleared callback comes.
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  EXPECT_EQ(callback.callsAfterClear, 0);
  EXPECT_EQ(MX_Stop(play), 0);
}

}  // namespace
