/*
 * Keeps plays and fisheye sub plays in one map and decides which frames are due. CollectDueFrames
 * advances the due plays, updates picture and recording, and queues callbacks as SimFrameCall
 * values that carry copies of the pointers and numbers they need, so Run() works without the map.
 * NextFrameTime tells when to collect again. Nothing here locks, so callers must keep accesses to
 * the map apart.
 */
#include "SimPlays.h"

#include <cmath>

#include "SimCapture.h"
#include "SimHandles.h"

namespace {

bool ShowsFrames(const SimPlay& play) {
  return (play.draw != nullptr || play.decodedFrame != nullptr) && play.state != SimPlayState::Paused;
}

// The frame period at the play's rate, doubled or halved per speed step.
std::chrono::steady_clock::duration FramePeriod(const SimPlay& play) {
  // At 25 fps the period is 40 ms; speed 1 makes it 20 ms, speed -2 makes it 160 ms. The fps must
  // not be 0, here or in DecodedFrame.
  std::chrono::nanoseconds period = std::chrono::nanoseconds(std::chrono::seconds(1)) / play.address.fps;
  return play.speed >= 0 ? period / (1 << play.speed) : period * (1 << -play.speed);
}

// The engine decodes no picture: the overlay callback's picture points here.
unsigned char g_picture;

// The frame type a display callback is told: every frame is a whole decoded picture.
constexpr int kDecodedPictureType = 0;

SimDecodedFrame DecodedFrame(const SimPlay& play) {
  // Widened first, as frames * 1000 passes 32 bits after some 4.29 million frames. Frame 50 at 25
  // fps gives 2000 ms, whatever the play's speed.
  const auto timeStamp = static_cast<int>(static_cast<unsigned long long>(play.frames) * 1000 / play.address.fps);
  return {play.frames, play.address.width, play.address.height, timeStamp};
}

}  // namespace

void SimFrameCall::Run() const {
  if (fisheyeDraw != nullptr) {
    fisheyeDraw(user, 0, 0, &g_picture, 0, 0);
  } else if (decoded != nullptr) {
    // The bytes live only until the callback returns.
    std::vector<unsigned char> bytes = SimPatternYuvFrame(play, frame.number, frame.width, frame.height);
    decoded(play, reinterpret_cast<char*>(bytes.data()), static_cast<int>(bytes.size()), static_cast<int>(frame.width),
            static_cast<int>(frame.height), frame.timeStamp, kDecodedPictureType, user);
  } else {
    draw(play, context, user);
  }
}

int SimPlays::Start(SimPlay play) {
  int handle = LowestFreeHandle(m_plays);
  if (handle >= 0) {
    m_plays.emplace(handle, std::move(play));
  }
  return handle;
}

// Erasing a play also destroys its recorder and render attachment, which closes the record file
// and takes the layer out of the window.
std::vector<int> SimPlays::Stop(int handle) {
  std::vector<int> stopped;
  for (auto play = m_plays.begin(); play != m_plays.end();) {
    if (play->first == handle || play->second.fisheyeMain == handle) {
      stopped.push_back(play->first);
      play = m_plays.erase(play);
    } else {
      ++play;
    }
  }
  return stopped;
}

SimPlay* SimPlays::Find(int handle) {
  auto play = m_plays.find(handle);
  return play != m_plays.end() ? &play->second : nullptr;
}

SimPlay* SimPlays::FindSub(int mainPlay, int subPlay) {
  SimPlay* sub = Find(subPlay);
  // The test of mainPlay matters since ordinary plays carry fisheyeMain -1, which a mainPlay of -1
  // would match.
  return sub != nullptr && sub->fisheyeMain == mainPlay && mainPlay >= 0 ? sub : nullptr;
}

int SimPlays::SubPlayNear(int mainPlay, float x, float y, float distance) const {
  for (const auto& [handle, play] : m_plays) {
    if (play.fisheyeMain == mainPlay && std::fabs(play.fisheye.stPTZParam.fPTZPositionX - x) <= distance &&
        std::fabs(play.fisheye.stPTZParam.fPTZPositionY - y) <= distance) {
      return handle;
    }
  }
  return -1;
}

void SimPlays::SelectSub(int mainPlay, int subPlay) {
  for (auto& [handle, play] : m_plays) {
    if (play.fisheyeMain == mainPlay) {
      play.fisheyeFinishDraw = handle == subPlay;
    }
  }
}

void SimPlays::SetSound(int handle) {
  for (auto& [playHandle, play] : m_plays) {
    play.soundOn = playHandle == handle;
  }
}

void SimPlays::Clear() { m_plays.clear(); }

void SimPlays::CollectDueFrames(std::chrono::steady_clock::time_point now, std::vector<SimFrameCall>& due) {
  for (auto& [handle, play] : m_plays) {
    if (!ShowsFrames(play) || play.nextFrame > now) {
      continue;
    }
    if (play.draw != nullptr) {
      due.push_back({handle, play.draw, play.window, play.drawUser});
    }
    // Counted up before use, so that picture, decoded frame and record share one number, starting
    // with 1.
    ++play.frames;
    play.render.ShowFrame(play.frames);
    // A sub play's picture is its main play's frame, corrected.
    for (auto& [subHandle, sub] : m_plays) {
      if (sub.fisheyeMain != handle) {
        continue;
      }
      sub.render.ShowFrame(play.frames);
      if (sub.fisheyeDraw != nullptr) {
        due.push_back({subHandle, nullptr, nullptr, sub.fisheyeDrawUser, sub.fisheyeDraw});
      }
    }
    if (play.decodedFrame != nullptr) {
      due.push_back({handle, nullptr, nullptr, play.decodedFrameUser, nullptr, play.decodedFrame, DecodedFrame(play)});
    }
    if (play.recording) {
      play.recorder.AppendFrame(handle, play.frames);
    }
    play.nextFrame += FramePeriod(play);
    // Missed frames are dropped, not caught up in a burst: due at 100 ms with a 40 ms period but
    // collected at 190, 140 is past already and the next comes at 230.
    if (play.nextFrame < now) {
      play.nextFrame = now + FramePeriod(play);
    }
    // A single step passes ShowsFrames once and then pauses again.
    if (play.state == SimPlayState::SingleFrame) {
      play.state = SimPlayState::Paused;
    }
  }
}

std::optional<std::chrono::steady_clock::time_point> SimPlays::NextFrameTime() const {
  std::optional<std::chrono::steady_clock::time_point> next;
  for (const auto& [handle, play] : m_plays) {
    if (ShowsFrames(play) && (!next || play.nextFrame < *next)) {
      next = play.nextFrame;
    }
  }
  return next;
}
