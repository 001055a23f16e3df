/*
 * Checks how the engine calls back: on which thread, in which order, and how stopping or pausing a
 * play behaves while one of its frame callbacks runs. The callbacks turn their arguments into
 * lines of text in a Recorder, which they reach through the user pointer or, where the callback
 * type has none, through g_recorder. The test thread waits until enough lines have arrived, or
 * until the engine is idle, and then compares them. A second fixture holds the first frame
 * callback at a gate, so that calls made by the test are sure to meet it running.
 */
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Layer.h"
#include "SimFixture.h"

namespace {

using namespace std::chrono_literals;

// What the callbacks received and on which threads; the test waits on it.
class Recorder {
 public:
  // Called on whatever thread the callback runs on. The thread check accumulates: one note from
  // the main thread turns m_offMainThread false for the rest of the test.
  void Note(const std::string& what) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_notes.push_back(what);
    m_offMainThread = m_offMainThread && std::this_thread::get_id() != m_mainThread;
    m_changed.notify_all();
  }

  // Whether `count` notes arrived (the bound only keeps a broken engine from hanging the test).
  bool WaitFor(std::size_t count) {
    std::unique_lock<std::mutex> lock(m_mutex);
    // Gives the condition's own result, so a timeout returns false and fails the caller's
    // assertion.
    return m_changed.wait_for(lock, 30s, [&] { return m_notes.size() >= count; });
  }

  // Returns a copy made under the lock, so the caller can index it while further frames still add
  // notes.
  std::vector<std::string> Notes() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_notes;
  }

  // Also true while no note has arrived, so a test must first make sure that there are notes.
  bool AllOffMainThread() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_offMainThread;
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::vector<std::string> m_notes;
  // Taken when the recorder is constructed, which happens with the fixture on the thread that runs
  // the test.
  std::thread::id m_mainThread = std::this_thread::get_id();
  bool m_offMainThread = true;
};

// The HTTP and fish callbacks have no user pointer and find the recorder here.
Recorder* g_recorder = nullptr;

Recorder& RecorderOf(void* user) { return *static_cast<Recorder*>(user); }

// The window of the plays whose frames are noted.
appkit::Layer* g_window = nullptr;

void NoteFrame(int play, void* context, void* user) {
  // The null check matters because g_window is null outside the test that sets it; without it a
  // play without a window would be noted as having the right context.
  const bool windowGiven = context != nullptr && context == g_window;
  RecorderOf(user).Note("frame " + std::to_string(play) + (windowGiven ? " context" : ""));
}

void NoteMessage(int handle, unsigned int type, void* user) {
  RecorderOf(user).Note("message " + std::to_string(handle) + " " + std::to_string(type));
}

// The length decides where the text ends, not a terminator: "<ok/>trailing" injected with length 5
// is noted as "<ok/>".
void NoteHttpAnswer(int request, char* answer, unsigned int length, int reverse) {
  g_recorder->Note("http " + std::to_string(request) + " " + std::string(answer, length) + " " +
                   std::to_string(reverse));
}

void NoteFishMessage(int msgType, int listener, void* data, unsigned int length) {
  std::string note = "fish " + std::to_string(msgType) + " " + std::to_string(listener) + " ";
  // The length alone tells a structure from plain text, so an injected text must not be exactly as
  // long as _MX_FISH_INFO.
  if (length == sizeof(_MX_FISH_INFO)) {
    const auto* info = static_cast<const _MX_FISH_INFO*>(data);
    float position[2];
    // Copied out, because reading floats through a cast pointer would need suitable alignment. The
    // injected payload must hold at least two floats.
    std::memcpy(position, info->pPayload, sizeof position);
    note += "info " + std::to_string(info->iSource) + " " + std::to_string(info->iKind) + " " +
            std::to_string(info->uPayloadLength) + " " + std::to_string(position[0]) + " " +
            std::to_string(position[1]);
  } else {
    note += std::string(static_cast<const char*>(data), length);
  }
  g_recorder->Note(note);
}

void NoteAdditionData(int play, _MX_ADDITION_DATA_INFO* info, void* user) {
  int first = 0;
  std::memcpy(&first, info->pData, sizeof first);
  RecorderOf(user).Note("addition " + std::to_string(play) + " " + std::to_string(info->iDataType) + " " +
                        std::to_string(info->iDataLength) + " " + std::to_string(first));
}

class SimEventTest : public SimEngineTest {
 protected:
  void SetUp() override {
    SimEngineTest::SetUp();
    g_recorder = &m_recorder;
  }
  void TearDown() override {
    SimEngineTest::TearDown();
    // Cleared after the base teardown, so a callback that still runs during it finds a recorder
    // instead of null.
    g_recorder = nullptr;
  }

  Recorder m_recorder;
};

TEST_F(SimEventTest, FramesArriveOnAnEngineThread) {
  appkit::Ref<appkit::Layer> window = appkit::makeRef<appkit::Layer>();
  // Set before the callback is registered, since NoteFrame reads it on another thread; it is reset
  // only after MX_Stop, which waits for a running callback.
  g_window = window.get();
  int play = StartPlay("sim://pattern?fps=60", window.get());
  ASSERT_EQ(MX_RigisterDrawFun(play, &NoteFrame, &m_recorder), 0);
  ASSERT_TRUE(m_recorder.WaitFor(3));
  EXPECT_TRUE(m_recorder.AllOffMainThread());
  EXPECT_EQ(m_recorder.Notes()[2], "frame 0 context") << "the play's handle, its window and the user pointer";
  EXPECT_GE(Info(play).frames, 3u);
  EXPECT_EQ(MX_Stop(play), 0);
  g_window = nullptr;
}

TEST_F(SimEventTest, FrameForwardDeliversOneFrameAndPauses) {
  int play = StartPlay("sim://pattern?fps=60");
  ASSERT_EQ(MX_Pause(play), 0);
  ASSERT_EQ(MX_RigisterDrawFun(play, &NoteFrame, &m_recorder), 0);
  unsigned int before = Info(play).frames;
  ASSERT_EQ(MX_FrameForward(play), 0);
  ASSERT_TRUE(m_recorder.WaitFor(before + 1));
  MXSim_PlayInfo info = Info(play);
  // An exact count: at 60 frames a second, a play that had resumed would soon pass it.
  EXPECT_EQ(info.frames, before + 1);
  EXPECT_EQ(info.paused, 1);
}

// g_gateMutex guards the three flags: the first callback sets g_inCallback on entry and g_returned
// just before it leaves, and the test sets g_released.
std::mutex g_gateMutex;
std::condition_variable g_gate;
bool g_inCallback = false;
bool g_released = false;
bool g_returned = false;

void BlockingFrame(int, void*, void*) {
  std::unique_lock<std::mutex> lock(g_gateMutex);
  // Only the first call is held; g_inCallback stays set for the rest of the test, so later frames
  // pass straight through.
  if (g_inCallback) {
    return;
  }
  g_inCallback = true;
  g_gate.notify_all();
  // Waiting gives up the mutex, without which neither SetUp nor ReleaseBlockedFrame could take it.
  // A release that came earlier is seen in the flag and not lost.
  g_gate.wait(lock, [] { return g_released; });
  g_returned = true;
}

// May be called repeatedly; TearDown calls it again after a test has already released the frame.
void ReleaseBlockedFrame() {
  std::lock_guard<std::mutex> lock(g_gateMutex);
  g_released = true;
  g_gate.notify_all();
}

// A play whose first frame callback is held in BlockingFrame until ReleaseBlockedFrame.
class SimBlockedFrameTest : public SimEventTest {
 protected:
  void SetUp() override {
    SimEventTest::SetUp();
    // The flags outlive a test. A leftover g_released would let the callback through, and a
    // leftover g_inCallback would end the wait below before any frame came.
    g_inCallback = g_released = g_returned = false;
    m_play = StartPlay("sim://pattern?fps=60");
    ASSERT_EQ(MX_RigisterDrawFun(m_play, &BlockingFrame, nullptr), 0);
    std::unique_lock<std::mutex> lock(g_gateMutex);
    ASSERT_TRUE(g_gate.wait_for(lock, 30s, [] { return g_inCallback; }));
  }
  // Also after a failed check: the engine's threads end only once the callback has returned.
  void TearDown() override {
    ReleaseBlockedFrame();
    SimEventTest::TearDown();
  }

  int m_play = -1;
};

TEST_F(SimBlockedFrameTest, StopReturnsOnlyOnceARunningFrameCallbackHasReturned) {
  // The release must come from another thread, as MX_Stop blocks this one. The delay gives a stop
  // that does not wait time to return while g_returned is still false.
  std::thread release([] {
    std::this_thread::sleep_for(50ms);
    ReleaseBlockedFrame();
  });
  EXPECT_EQ(MX_Stop(m_play), 0);
  {
    std::lock_guard<std::mutex> lock(g_gateMutex);
    EXPECT_TRUE(g_returned) << "MX_Stop returned while the play's callback still ran";
  }
  release.join();
}

TEST_F(SimBlockedFrameTest, PlayInfoTellsWhileAFrameSentBeforeThePauseIsOnItsWay) {
  // Pausing returns although the callback is still held, unlike MX_Stop, which would wait for it
  // here.
  ASSERT_EQ(MX_Pause(m_play), 0);
  const MXSim_PlayInfo paused = Info(m_play);
  EXPECT_EQ(paused.paused, 1);
  EXPECT_EQ(paused.delivering, 1) << "the frame sent before the pause is still on its way";
  ReleaseBlockedFrame();
  // Returns once the old callback has returned.
  ASSERT_EQ(MX_RigisterDrawFun(m_play, nullptr, nullptr), 0);
  const MXSim_PlayInfo delivered = Info(m_play);
  EXPECT_EQ(delivered.delivering, 0);
  EXPECT_EQ(delivered.frames, paused.frames) << "no frame after the pause";
  EXPECT_EQ(MX_Stop(m_play), 0);
}

// Runs inside the play's own callback, where a stop that waited for that callback would wait for
// itself.
void StopFromFrame(int play, void*, void* user) { RecorderOf(user).Note("stop " + std::to_string(MX_Stop(play))); }

TEST_F(SimEventTest, ACallbackMayStopItsOwnPlay) {
  int play = StartPlay("sim://pattern?fps=60");
  ASSERT_EQ(MX_RigisterDrawFun(play, &StopFromFrame, &m_recorder), 0);
  ASSERT_TRUE(m_recorder.WaitFor(1));
  EXPECT_EQ(m_recorder.Notes()[0], "stop 0");
  MXSim_PlayInfo info{};
  // The note is written after MX_Stop has returned, so by now the handle must be unknown.
  EXPECT_EQ(MXSim_GetPlayInfo(play, &info), -1);
}

TEST_F(SimEventTest, InjectedEventsArriveInOrderOnAnEngineThread) {
  ASSERT_EQ(MX_SetMessageHandler(&NoteMessage, &m_recorder), 0);
  ASSERT_EQ(MX_SetHttpRequestCallBack(&NoteHttpAnswer), 0);
  ASSERT_EQ(MX_SetFishMsgCallBack(&NoteFishMessage), 0);
  int play = StartPlay();
  ASSERT_EQ(MX_RegAdditionFun(play, MX_ADDITION_PEOPLE_COUNTING_LINES, &NoteAdditionData, &m_recorder), 0);

  const char answer[] = "<ok/>trailing";
  const float position[2] = {0.5f, 0.25f};
  const int lines[2] = {42, 7};
  EXPECT_EQ(MXSim_InjectMessage(5, 7), 0);
  EXPECT_EQ(MXSim_InjectHttpAnswer(3, answer, 5, 9), 0);
  EXPECT_EQ(MXSim_InjectFishMessage(11, 2, "abc", 3), 0);
  EXPECT_EQ(MXSim_InjectFishInfo(12, 2, 4, MX_FISH_INFO_BOX_POSITION, position, sizeof position), 0);
  EXPECT_EQ(MXSim_InjectAdditionData(play, 1, lines, sizeof lines), 0) << "no callback for this data type";
  EXPECT_EQ(MXSim_InjectAdditionData(play, MX_ADDITION_PEOPLE_COUNTING_LINES, lines, sizeof lines), 0);
  // Injecting only queues an event; the notes are complete once the queue has been worked off.
  MXSim_WaitIdle();

  std::vector<std::string> expected = {
      "message 5 7",          "http 3 <ok/> 9", "fish 11 2 abc", "fish 12 2 info 4 2 8 0.500000 0.250000",
      "addition 0 2049 8 42",
  };
  // Comparing the whole list checks the order and also that the addition data of type 1 left no
  // note. The last entry is two ints, so 8 bytes, of which the first is 42.
  EXPECT_EQ(m_recorder.Notes(), expected);
  EXPECT_TRUE(m_recorder.AllOffMainThread());
}

TEST_F(SimEventTest, EventsNeedAnInitialisedEngineAndARegisteredCallback) {
  EXPECT_EQ(MXSim_InjectMessage(1, 1), 0) << "queued, then dropped: no handler";
  MXSim_WaitIdle();
  ASSERT_EQ(MX_FiniLib(), 0);
  // A finished engine refuses the event outright, whereas a running one without a handler accepts
  // and then drops it.
  EXPECT_EQ(MXSim_InjectMessage(1, 1), -1);
  MXSim_WaitIdle();
  EXPECT_TRUE(m_recorder.Notes().empty());
}

}  // namespace
