// Engine functions of plays: playback, display, recording state, sound and fisheye sub plays.

#include <time.h>

#include <chrono>
#include <cmath>

#include "MediaLink.h"
#include "SimCapture.h"
#include "SimCalls.h"
#include "SimForms.h"

namespace {

// Carries out the MX_ calls that start, steer, display, record and capture plays, whose state sits
// in SimPlay records in the world's plays. An MX_ function hands its name, its arguments and a
// lambda to a call wrapper; the lambda checks its input, changes the play and returns 0, or
// returns call.Fail with an MX_SIM_ code. A new play is built as a local SimPlay, moved into
// plays.Start and then tied to its window by AttachPicture. Fisheye sub plays are plays too,
// linked to their main play by fisheyeMain. Callbacks are swapped through ReplaceCallback, which
// waits for running calls to end.
std::string TextOrEmpty(const char* text) { return text != nullptr ? text : ""; }

// The handle of a play just started, now showing its picture in its window; MX_SIM_TOO_MANY_HANDLES
// when it could not start.
int AttachPicture(SimCall& call, int handle) {
  if (handle < 0) {
    return call.Fail(MX_SIM_TOO_MANY_HANDLES);
  }
  // The handle must still be in the table here, as the result of Find is dereferenced directly.
  SimPlay& play = *call.world.plays.Find(handle);
  // A fisheyeMain of 0 or more marks a sub play, whose attachment gets the main play's handle and
  // the fisheye parameters. Other plays are attached by their own handle.
  play.render = play.fisheyeMain >= 0 ? SimRenderAttachment(play.window, play.fisheyeMain, play.fisheye)
                                      : SimRenderAttachment(play.window, handle);
  return handle;
}

// Moves the play's speed one step; refused beyond the fastest or slowest.
int StepSpeed(SimCall& call, SimPlay& play, int step) {
  // The sum is built in a local, so a refused step leaves the play's speed as it was. Both limits
  // are inclusive: a step that lands exactly on kMinSpeed or kMaxSpeed is still accepted.
  int speed = play.speed + step;
  if (speed < SimPlay::kMinSpeed || speed > SimPlay::kMaxSpeed) {
    return call.Fail(MX_SIM_WRONG_STATE);
  }
  play.speed = speed;
  return 0;
}

// Starts or restarts frame delivery at once.
int SetPlayState(SimPlay& play, SimPlayState state) {
  play.state = state;
  // A due time of now replaces the one left from earlier. The steady clock keeps it independent of
  // changes to the wall clock.
  play.nextFrame = std::chrono::steady_clock::now();
  return 0;
}

// Replaces one of a play's callbacks; returns once no call of the old one is running.
template <typename Proc>
int ReplaceCallback(SimCall& call, int play, Proc& callback, void*& callbackUser, Proc replacement, void* user) {
  // The new pair is in place before the wait, so nothing that reads the fields from then on can
  // pick up the old callback or its user pointer.
  callback = replacement;
  callbackUser = user;
  call.AwaitCallbacks(play);
  return 0;
}

// Sets one field of a play; the value is logged as the call's second argument.
template <typename Field, typename Value>
int SetPlayField(const char* function, int play, Field SimPlay::*field, Value value) {
  // The member pointer picks the field, and the value is stored without a range check. Callers
  // pass their own __func__, because used here it would name this helper in the log.
  return SimPlayCall(
      function, play,
      [&](SimCall&, SimPlay& p) {
        p.*field = value;
        return 0;
      },
      value);
}

// The right and bottom edges may equal the picture's size, while an empty or reversed rectangle
// fails. In a picture 640 wide, left 0 with right 640 passes, but left 640 with right 640 does
// not.
bool IsInsidePicture(const _MX_RECT& rect, const SimAddress& address) {
  return rect.left >= 0 && rect.top >= 0 && rect.left < rect.right && rect.top < rect.bottom &&
         rect.right <= static_cast<int>(address.width) && rect.bottom <= static_cast<int>(address.height);
}

// Fisheye parameters: how near a point a sub play's PTZ position counts as hit.
constexpr float kFisheyeHitDistance = 0.05f;

// For example 1.2 becomes 1 and -0.3 becomes 0. A NaN fails both comparisons and comes back
// unchanged.
float ClampUnit(float value) { return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }

// Subtracting the floor wraps in both directions: 1.25 gives 0.25, and -0.25 gives 0.75 because
// its floor is -1. An infinite or NaN input makes the difference NaN, which is turned into 0.
float WrapUnit(float value) {
  const float wrapped = value - std::floor(value);
  return std::isfinite(wrapped) ? wrapped : 0.0f;
}

// The fields of `update` that its flag word names go into `param`, whose flag word gains them.
void MergeFisheyeParam(_MX_FISHEYEPARAM& param, const _MX_FISHEYEPARAM& update) {
  const unsigned int flags = update.uValidFlags;
  if ((flags & MX_FISHEYE_CYCLE_VALID) != 0) {
    param.stCycleParam = update.stCycleParam;
  }
  if ((flags & MX_FISHEYE_ZOOM_VALID) != 0) {
    param.fZoom = update.fZoom;
  }
  if ((flags & MX_FISHEYE_WIDE_SCAN_VALID) != 0) {
    param.fWideScanAngle = update.fWideScanAngle;
  }
  if ((flags & MX_FISHEYE_PTZ_VALID) != 0) {
    param.stPTZParam = update.stPTZParam;
  }
  if ((flags & MX_FISHEYE_COLOR_VALID) != 0) {
    param.stFrameColor = update.stFrameColor;
  }
  // The flags are added rather than assigned, so fields set by earlier updates stay marked: a PTZ
  // update followed by a zoom update leaves both flags set.
  param.uValidFlags |= flags;
}

// Writes nothing and fails in each case. A null or empty path is told apart as a bad argument; a
// usable one gives MX_SIM_NOT_SIMULATED.
int NotSimulatedCapture(SimCall& call, const char* path) {
  return call.Fail(path == nullptr || *path == '\0' ? MX_SIM_BAD_ARGUMENT : MX_SIM_NOT_SIMULATED);
}

using SimPictureEncoder = std::vector<unsigned char> (*)(const std::vector<unsigned char>&, unsigned int, unsigned int);

// Writes the play's current pattern frame at its picture size as a new file.
int CapturePicture(SimCall& call, int handle, const SimPlay& play, const char* path, SimPictureEncoder encode) {
  if (path == nullptr || *path == '\0') {
    return call.Fail(MX_SIM_BAD_ARGUMENT);
  }
  const unsigned int width = play.address.width;
  const unsigned int height = play.address.height;
  // The picture is generated from the handle and the play's frame count, not read back from the
  // window, so it needs no window. The encoder passed in is the one difference between JPEG and
  // BMP capture.
  const std::vector<unsigned char> rgb = SimPatternPicture(handle, play.frames, width, height);
  if (!SimWriteNewFile(path, encode(rgb, width, height))) {
    return call.Fail(MX_SIM_FILE_ERROR);
  }
  return 0;
}

}  // namespace

// Runs inside a call that its caller has already opened, as MX_ReversePlay does, and returns the
// new handle or the result of call.Fail. The address is parsed first, so a bad one adds no play.
// Null times are kept as empty strings.
int SimStartPlay(SimCall& call, const char* url, void* window, const char* startTime, const char* stopTime,
                 bool reverse) {
  std::optional<SimAddress> address = SimAddress::Parse(url);
  if (!address) {
    return call.Fail(MX_SIM_BAD_ADDRESS);
  }
  SimPlay play;
  play.address = *address;
  play.window = window;
  play.reverse = reverse;
  play.rangeStart = TextOrEmpty(startTime);
  play.rangeStop = TextOrEmpty(stopTime);
  // The local play is moved into the table and must not be used after this; AttachPicture looks
  // the stored one up again by its handle.
  return AttachPicture(call, call.world.plays.Start(std::move(play)));
}

// Neither auth nor protocolType reaches SimStartPlay; they are only passed on as arguments of the
// call. Keep auth wrapped in SimSecret there, so that it is not handed over as plain text.
int MX_ReversePlay(const char* url, const char* auth, unsigned int protocolType, void* window, const char* startTime,
                   const char* stopTime) {
  return SimStatusCall(
      __func__, [&](SimCall& call) { return SimStartPlay(call, url, window, startTime, stopTime, true); }, url,
      SimSecret{auth}, protocolType, window, startTime, stopTime);
}

int MX_Stop(int play) {
  return SimStatusCall(
      __func__,
      [&](SimCall& call) {
        // Stop hands back the handles it ended, which can be more than one. An empty list means
        // the handle was unknown, a case handled here because SimStatusCall is given no play to
        // look up.
        std::vector<int> stopped = call.world.plays.Stop(play);
        if (stopped.empty()) {
          return call.Fail(MX_SIM_UNKNOWN_HANDLE);
        }
        // Waits for each ended play in turn, so that none of their callbacks is still running when
        // MX_Stop returns.
        for (int handle : stopped) {
          call.AwaitCallbacks(handle);
        }
        return 0;
      },
      play);
}

int MX_Pause(int play) {
  return SimPlayCall(__func__, play, [](SimCall&, SimPlay& p) {
    // The due time of the next frame is left alone, since MX_Resume sets it to now.
    p.state = SimPlayState::Paused;
    return 0;
  });
}

// The earlier state is not checked: on a play that is already playing this only makes its next
// frame due at once. The speed stays as MX_Fast and MX_Slow left it.
int MX_Resume(int play) {
  return SimPlayCall(__func__, play, [](SimCall&, SimPlay& p) { return SetPlayState(p, SimPlayState::Playing); });
}

int MX_Fast(int play) {
  return SimPlayCall(__func__, play, [](SimCall& call, SimPlay& p) { return StepSpeed(call, p, 1); });
}

int MX_Slow(int play) {
  return SimPlayCall(__func__, play, [](SimCall& call, SimPlay& p) { return StepSpeed(call, p, -1); });
}

int MX_FrameForward(int play) {
  return SimPlayCall(__func__, play, [](SimCall&, SimPlay& p) { return SetPlayState(p, SimPlayState::SingleFrame); });
}

// Both ends are replaced together, and a null one becomes empty instead of keeping its old text.
// State, speed and frame count do not change.
int MX_ChangeRange(int play, const char* startTime, const char* stopTime) {
  return SimPlayCall(
      __func__, play,
      [&](SimCall&, SimPlay& p) {
        p.rangeStart = TextOrEmpty(startTime);
        p.rangeStop = TextOrEmpty(stopTime);
        return 0;
      },
      startTime, stopTime);
}

int MX_RefreshPlay(int play) {
  return SimPlayCall(__func__, play, [](SimCall&, SimPlay&) { return 0; });
}

int MX_SetDisplayBuf(unsigned int count) {
  return SimStatusCall(
      __func__,
      [&](SimCall& call) {
        // A count of zero is refused and the old one stays. The count belongs to the world, not to
        // a single play, which is why this call takes no handle.
        if (count == 0) {
          return call.Fail(MX_SIM_BAD_ARGUMENT);
        }
        call.world.displayBuffers = count;
        return 0;
      },
      count);
}

int MX_RigisterDrawFun(int play, MXFrameDrawProc draw, void* user) {
  return SimPlayCall(
      __func__, play,
      [&](SimCall& call, SimPlay& p) {
        // Makes a frame due now, so that a new draw callback does not have to sit out the old due
        // time.
        p.nextFrame = std::chrono::steady_clock::now();
        return ReplaceCallback(call, play, p.draw, p.drawUser, draw, user);
      },
      draw, user);
}

// Unlike MX_RigisterDrawFun, this leaves the due time of the next frame alone.
int MX_SetDisplayCallBack(int play, MXDecodedFrameProc frame, void* user) {
  return SimPlayCall(
      __func__, play,
      [&](SimCall& call, SimPlay& p) {
        return ReplaceCallback(call, play, p.decodedFrame, p.decodedFrameUser, frame, user);
      },
      frame, user);
}

int MX_RegAdditionFun(int play, unsigned int dataType, MXAdditionDataProc addition, void* user) {
  return SimPlayCall(
      __func__, play,
      [&](SimCall& call, SimPlay& p) {
        // A play holds one addition callback with one data type, so a second registration replaces
        // the first even for another type. MXSim_InjectAdditionData drops data whose type differs
        // from the one stored here.
        p.additionType = dataType;
        return ReplaceCallback(call, play, p.addition, p.additionUser, addition, user);
      },
      dataType, addition, user);
}

int MX_SetDisplayRegion(int play, unsigned int region, const _MX_RECT* source, void* window, int enable) {
  return SimPlayCall(
      __func__, play,
      [&](SimCall& call, SimPlay& p) {
        // A null source is valid and skips the check. A rectangle that reaches outside the picture
        // is refused before anything changes, so the earlier region stays in force.
        if (source != nullptr && !IsInsidePicture(*source, p.address)) {
          return call.Fail(MX_SIM_BAD_ARGUMENT);
        }
        // A null source clears the region: regionSet turns false and the stored rectangle is
        // zeroed. The renderer is told as well, because it draws from its own copy of this choice.
        p.regionSet = source != nullptr;
        p.region = source != nullptr ? *source : _MX_RECT{};
        p.render.ShowRegion(source, p.address.width, p.address.height);
        return 0;
      },
      region, source, window, enable);
}

int MX_GetPictureSize(int play, int* width, int* height) {
  return SimPlayCall(
      __func__, play,
      [&](SimCall& call, SimPlay& p) {
        // Both pointers are checked before either is written, so a failed call leaves the caller's
        // values alone.
        if (width == nullptr || height == nullptr) {
          return call.Fail(MX_SIM_BAD_ARGUMENT);
        }
        *width = static_cast<int>(p.address.width);
        *height = static_cast<int>(p.address.height);
        return 0;
      },
      width, height);
}

int MX_GetOSDTime(int play, _MEDIA_LINK_TIME* time) {
  return SimPlayCall(
      __func__, play,
      [&](SimCall& call, SimPlay&) {
        // The time given is the current wall clock in UTC, not a position within the play's range.
        std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
        std::tm utc{};
        // gmtime_r fills the local `utc` instead of a buffer shared between threads. tm_year
        // counts from 1900 and tm_mon from 0, so 124 and 0 are returned as year 2024 and month 1.
        if (time == nullptr || gmtime_r(&now, &utc) == nullptr) {
          return call.Fail(MX_SIM_BAD_ARGUMENT);
        }
        *time = _MEDIA_LINK_TIME{utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec};
        return 0;
      },
      time);
}

// The seconds follow from the frame count, not from a clock: 50 frames at 25 per second give 2.
// The address must have a frame rate other than zero.
unsigned int MX_GetPlayedTime(int play) {
  return SimPlayValueCall(__func__, play, [](SimPlay& p) { return p.frames / p.address.fps; });
}

int MX_EnableIVS(int play, int kind, int enable) {
  return SimPlayCall(
      __func__, play,
      [&](SimCall& call, SimPlay& p) {
        // `kind` is used as a bit mask and may name several bits at once. With 7 stored, switching
        // off 2 leaves 5. Zero would name no bit and a negative value would set the top bit, so
        // both are refused.
        if (kind <= 0) {
          return call.Fail(MX_SIM_BAD_ARGUMENT);
        }
        unsigned int bits = static_cast<unsigned int>(kind);
        p.analysisKinds = enable != 0 ? p.analysisKinds | bits : p.analysisKinds & ~bits;
        return 0;
      },
      kind, enable);
}

int MX_SR_Rotate(int play, _MX_SRTRANSFERPARAM* param) {
  return SimPlayCall(
      __func__, play, [](SimCall&, SimPlay&) { return 0; }, param);
}

int MX_StartSave(int play, const char* path, unsigned int packageType) {
  return SimPlayCall(
      __func__, play,
      [&](SimCall& call, SimPlay& p) {
        if (path == nullptr || *path == '\0') {
          return call.Fail(MX_SIM_BAD_ARGUMENT);
        }
        // A play records to one file at a time; MX_SwitchFile changes the file without a stop.
        if (p.recording) {
          return call.Fail(MX_SIM_WRONG_STATE);
        }
        // The recording fields are set only after the file is open, so a failed Open leaves the
        // play not recording.
        if (!p.recorder.Open(path, p.address.width, p.address.height, packageType)) {
          return call.Fail(MX_SIM_FILE_ERROR);
        }
        p.recording = true;
        p.recordPath = path;
        p.packageType = packageType;
        // Drops a size set for an earlier recording, so that MX_GetRecordFileSize goes back to the
        // recorder's own figure.
        p.reportedRecordSize.reset();
        return 0;
      },
      path, packageType);
}

int MX_SwitchFile(int play, const char* path) {
  return SimPlayCall(
      __func__, play,
      [&](SimCall& call, SimPlay& p) {
        if (path == nullptr || *path == '\0') {
          return call.Fail(MX_SIM_BAD_ARGUMENT);
        }
        if (!p.recording) {
          return call.Fail(MX_SIM_WRONG_STATE);
        }
        // On failure the play still counts as recording and keeps its old path. The package type
        // given to MX_StartSave is not changed by a switch.
        if (!p.recorder.Switch(path)) {
          return call.Fail(MX_SIM_FILE_ERROR);
        }
        p.recordPath = path;
        p.reportedRecordSize.reset();
        return 0;
      },
      path);
}

// The path and package type outlive the stop, so MXSim_GetPlayInfo can still show them for the
// last recording.
int MX_StopSave(int play) {
  return SimPlayCall(__func__, play, [](SimCall& call, SimPlay& p) {
    if (!p.recording) {
      return call.Fail(MX_SIM_WRONG_STATE);
    }
    p.recorder.Close();
    p.recording = false;
    p.reportedRecordSize.reset();
    return 0;
  });
}

unsigned int MX_GetRecordFileSize(int play) {
  // A size set through MXSim_SetRecordFileSize wins over the recorder's. The recorder is asked in
  // both cases, because the argument of value_or is evaluated first.
  return SimPlayValueCall(__func__, play, [](SimPlay& p) { return p.reportedRecordSize.value_or(p.recorder.Size()); });
}

int MX_JPEGCapture(int play, const char* path) {
  return SimPlayCall(
      __func__, play, [&](SimCall& call, SimPlay& p) { return CapturePicture(call, play, p, path, SimEncodeJpeg); },
      path);
}

int MX_BMPCapture(int play, const char* path) {
  return SimPlayCall(
      __func__, play, [&](SimCall& call, SimPlay& p) { return CapturePicture(call, play, p, path, SimEncodeBmp); },
      path);
}

int MX_OpenSound(int play) {
  return SimPlayCall(__func__, play, [&](SimCall& call, SimPlay&) {
    call.world.plays.SetSound(play);
    return 0;
  });
}

int MX_CloseSound() {
  return SimStatusCall(__func__, [](SimCall& call) {
    // Started plays have handles of 0 or more, so -1 names none of them.
    call.world.plays.SetSound(-1);
    return 0;
  });
}

unsigned int MX_GetVolume(int play) {
  return SimPlayValueCall(__func__, play, [](SimPlay& p) { return p.volume; });
}

// The whole range of unsigned short is accepted, and MX_GetVolume gives the same number back.
int MX_SetVolume(int play, unsigned short volume) { return SetPlayField(__func__, play, &SimPlay::volume, volume); }

int MX_FEC_Play(int mainPlay, void* window, const _MX_FISHEYEPARAM* param, MX_FECPLACETYPE placeType,
                MX_FECCORRECTTYPE correctType) {
  return SimPlayCall(
      __func__, mainPlay,
      [&](SimCall& call, SimPlay& main) {
        // A sub play cannot serve as a main play, which keeps fisheye plays one level deep.
        if (main.fisheyeMain >= 0) {
          return call.Fail(MX_SIM_WRONG_STATE);
        }
        // The sub play takes over only the main play's address. Its speed, range, volume and
        // recording state start at the defaults of SimPlay, and null parameters become a zeroed
        // set with no valid flags.
        SimPlay sub;
        sub.address = main.address;
        sub.window = window;
        sub.fisheyeMain = mainPlay;
        sub.fisheye = param != nullptr ? *param : _MX_FISHEYEPARAM{};
        sub.fisheyePlaceType = placeType;
        sub.fisheyeCorrectType = correctType;
        return AttachPicture(call, call.world.plays.Start(std::move(sub)));
      },
      window, param, placeType, correctType);
}

// Only the fields that the flag word names change: a zoom step keeps the position.
int MX_FEC_UpDateParam(int mainPlay, int subPlay, const _MX_FISHEYEPARAM* param) {
  return SimSubPlayCall(
      __func__, mainPlay, subPlay,
      [&](SimCall& call, SimPlay& sub) {
        if (param == nullptr) {
          return call.Fail(MX_SIM_BAD_ARGUMENT);
        }
        MergeFisheyeParam(sub.fisheye, *param);
        // The renderer gets the merged set, not the caller's update, which may hold only one
        // meaningful field.
        sub.render.ShowCorrection(sub.fisheye);
        return 0;
      },
      param);
}

int MX_FEC_GetParam(int mainPlay, int subPlay, _MX_FISHEYEPARAM* param) {
  return SimSubPlayCall(
      __func__, mainPlay, subPlay,
      [&](SimCall& call, SimPlay& sub) {
        // The copy includes the flag word, which names the fields given at the start and in
        // updates since then.
        if (param == nullptr) {
          return call.Fail(MX_SIM_BAD_ARGUMENT);
        }
        *param = sub.fisheye;
        return 0;
      },
      param);
}

// The pan moves by the step and wraps within 0 to 1; the tilt stays.
int MX_FEC_TestScan(int mainPlay, int subPlay, float step, float* pan, float* tilt, MX_FECPLACETYPE placeType) {
  return SimSubPlayCall(
      __func__, mainPlay, subPlay,
      [&](SimCall& call, SimPlay&) {
        // Only the caller's `pan` is changed, not the sub play, so MX_FEC_UpDateParam is needed to
        // apply the result. A pan of 0.9 with a step of 0.2 wraps to about 0.1.
        if (pan == nullptr || tilt == nullptr) {
          return call.Fail(MX_SIM_BAD_ARGUMENT);
        }
        *pan = WrapUnit(*pan + step);
        return 0;
      },
      step, pan, tilt, placeType);
}

// The position `start` moved by the drag from `from` to `to`, clamped to 0 to 1.
int SimMovePTZ(SimCall& call, const _MX_PTZPARAM& start, const _MX_PTZPARAM& from, const _MX_PTZPARAM& to, float* x,
               float* y) {
  // A start of 0.5 dragged from 0.2 to 0.4 gives 0.7; a start of 0.9 with the same drag stops at
  // 1. No play is touched, as the result goes only to `x` and `y`.
  if (x == nullptr || y == nullptr) {
    return call.Fail(MX_SIM_BAD_ARGUMENT);
  }
  *x = ClampUnit(start.fPTZPositionX + to.fPTZPositionX - from.fPTZPositionX);
  *y = ClampUnit(start.fPTZPositionY + to.fPTZPositionY - from.fPTZPositionY);
  return 0;
}

int MX_FECRigisterDrawFun(int mainPlay, int subPlay, MXFECDrawProc draw, void* user) {
  return SimSubPlayCall(
      __func__, mainPlay, subPlay,
      [&](SimCall& call, SimPlay& sub) {
        // The renderer holds the callback separately from the play's fields, so both have to
        // change together. It is switched first, ahead of the wait in ReplaceCallback.
        sub.render.SetOverlay(draw, user);
        return ReplaceCallback(call, subPlay, sub.fisheyeDraw, sub.fisheyeDrawUser, draw, user);
      },
      draw, user);
}

// The sub play of the main play whose PTZ position lies within 0.05 of the point, else -1.
int MX_FEC_IsInFinshDraw(int play, float x, float y, int* hit) {
  return SimPlayCall(
      __func__, play,
      [&](SimCall& call, SimPlay&) {
        // Finding no sub play is not a failure: the call still returns 0, and the -1 arrives
        // through `hit`.
        if (hit == nullptr) {
          return call.Fail(MX_SIM_BAD_ARGUMENT);
        }
        *hit = call.world.plays.SubPlayNear(play, x, y, kFisheyeHitDistance);
        return 0;
      },
      x, y, hit);
}

int MX_FEC_SetFinshDraw(int mainPlay, int subPlay) {
  return SimSubPlayCall(__func__, mainPlay, subPlay, [&](SimCall& call, SimPlay&) {
    call.world.plays.SelectSub(mainPlay, subPlay);
    return 0;
  });
}

// Fails even for a valid sub play, with a code that depends on the path alone.
int MX_FEC_CapturePIC(int mainPlay, int subPlay, int type, const char* path) {
  return SimSubPlayCall(
      __func__, mainPlay, subPlay, [&](SimCall& call, SimPlay&) { return NotSimulatedCapture(call, path); }, type,
      path);
}

// The type is stored on the play whose handle is given, and is not copied to its sub plays.
int MX_FEC_SetDrawType(int mainPlay, int drawType) {
  return SetPlayField(__func__, mainPlay, &SimPlay::fisheyeDrawType, drawType);
}
