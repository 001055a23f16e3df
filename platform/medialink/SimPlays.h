#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "MediaLinkTypes.h"
#include "SimAddress.h"
#include "SimRecorder.h"
#include "SimRenderLayer.h"

enum class SimPlayState { Playing, Paused, SingleFrame };

// A decoded frame as a display callback gets it: a picture of SimPatternYuvFrame.
struct SimDecodedFrame {
  // The play's frame number, whose pattern the bytes show: they are made when the frame is handed
  // over, outside the engine's lock, so that plays that cannot keep up never starve its callers.
  unsigned int number = 0;
  unsigned int width = 0;
  unsigned int height = 0;
  // Milliseconds of the play at this frame.
  int timeStamp = 0;
};

// The state that the stand-in keeps for one play or fisheye sub play.
struct SimPlay {
  static constexpr int kMinSpeed = -4, kMaxSpeed = 4;
  static constexpr unsigned int kDefaultVolume = 0x8000;

  SimAddress address;
  void* window = nullptr;
  bool reverse = false;
  int fisheyeMain = -1;
  SimPlayState state = SimPlayState::Playing;
  int speed = 0;
  std::string rangeStart;
  std::string rangeStop;
  bool recording = false;
  std::string recordPath;
  unsigned int packageType = 0;
  SimRecorder recorder;
  // The record file size reported instead of the real one (MXSim_SetRecordFileSize).
  std::optional<unsigned int> reportedRecordSize;
  bool soundOn = false;
  unsigned int volume = kDefaultVolume;
  bool regionSet = false;
  _MX_RECT region{};
  unsigned int analysisKinds = 0;
  MXFrameDrawProc draw = nullptr;
  void* drawUser = nullptr;
  MXDecodedFrameProc decodedFrame = nullptr;
  void* decodedFrameUser = nullptr;
  MXAdditionDataProc addition = nullptr;
  unsigned int additionType = 0;
  void* additionUser = nullptr;
  _MX_FISHEYEPARAM fisheye{};
  MXFECDrawProc fisheyeDraw = nullptr;
  void* fisheyeDrawUser = nullptr;
  int fisheyeDrawType = 0;
  bool fisheyeFinishDraw = false;
  int fisheyePlaceType = 0;
  int fisheyeCorrectType = 0;
  std::chrono::steady_clock::time_point nextFrame{};
  unsigned int frames = 0;
  // The picture in the window; it goes with the play.
  SimRenderAttachment render;
};

// One call at a frame: a play's per-frame draw callback, the fisheye overlay callback of a sub
// play of the play (`fisheyeDraw` set), which gets a picture, or the play's display callback
// (`decoded` set), which gets the decoded frame.
struct SimFrameCall {
  int play;
  MXFrameDrawProc draw;
  void* context;
  void* user;
  MXFECDrawProc fisheyeDraw = nullptr;
  MXDecodedFrameProc decoded = nullptr;
  SimDecodedFrame frame{};

  void Run() const;
};

// The plays and fisheye sub plays, one handle pool.
class SimPlays {
 public:
  // Adds a play; its handle, or -1 when no handle is free.
  int Start(SimPlay play);
  // Removes a play and its fisheye sub plays; their handles, none for an unknown play.
  std::vector<int> Stop(int handle);
  SimPlay* Find(int handle);
  // A fisheye sub play of `mainPlay`, or null.
  SimPlay* FindSub(int mainPlay, int subPlay);
  // The first sub play of `mainPlay` whose PTZ position lies within `distance` of (x, y), else -1.
  int SubPlayNear(int mainPlay, float x, float y, float distance) const;
  // Marks `subPlay` as the selected sub play of `mainPlay`, no other.
  void SelectSub(int mainPlay, int subPlay);
  // Sound on for `handle` only, or off for all with -1.
  void SetSound(int handle);
  void Clear();

  // Takes the frames due at `now` into `due` and schedules the next ones.
  void CollectDueFrames(std::chrono::steady_clock::time_point now, std::vector<SimFrameCall>& due);
  // When the next frame is due, nothing when no play shows frames.
  std::optional<std::chrono::steady_clock::time_point> NextFrameTime() const;

 private:
  std::map<int, SimPlay> m_plays;
};
