// The stand-in engine's control interface.

#include "MediaLinkSim.h"

#include <cstring>
#include <memory>
#include <vector>

#include "SimEngine.h"

namespace {

// Lets a caller steer and inspect the one SimEngine instance: force results, read the call log,
// inject callbacks, and look at or change plays and jobs. State is read and changed in lambdas
// passed to WithWorld, which receive the SimWorld. Injected events take a longer path: payloads
// are copied at once, Post queues a function that finds the registered callback in the world, and
// the SimDelivery it returns makes the call. The copied buffers are overwritten as soon as the
// callback returns.
SimEngine& Sim() { return SimEngine::Instance(); }

using SimBytes = std::shared_ptr<std::vector<char>>;

// The engine's own copy of `length` bytes of `data`; null for null data.
SimBytes CopyBytes(const void* data, std::size_t length) {
  // Null and empty data stay distinct: a length of 0 with a valid pointer gives an empty vector,
  // not a null SimBytes. Copies of the returned pointer share one buffer.
  if (data == nullptr) {
    return nullptr;
  }
  const char* bytes = static_cast<const char*>(data);
  return std::make_shared<std::vector<char>>(bytes, bytes + length);
}

// The raw pointer is good only while some SimBytes still owns the buffer, so deliveries capture
// the SimBytes by value.
char* BytesOf(const SimBytes& bytes) { return bytes != nullptr ? bytes->data() : nullptr; }

// The engine reuses a buffer once a callback has returned: nothing may be read from it later.
void Scribble(const SimBytes& bytes) {
  // A pointer kept beyond the callback then shows 0xDD bytes instead of data that still looks
  // right.
  if (bytes != nullptr && !bytes->empty()) {
    std::memset(bytes->data(), 0xDD, bytes->size());
  }
}

// Clears the record first, so no old values of the caller's remain. The `delivering` field is left
// to MXSim_GetPlayInfo, because it comes from the world and not from the play.
void FillPlayInfo(const SimPlay& play, MXSim_PlayInfo& info) {
  info = MXSim_PlayInfo{};
  SimCopyTerminated(info.pattern, sizeof info.pattern, play.address.pattern);
  info.fps = play.address.fps;
  info.width = play.address.width;
  info.height = play.address.height;
  info.window = play.window;
  info.reverse = play.reverse;
  info.fisheyeMain = play.fisheyeMain;
  // True for Paused alone; a play in the SingleFrame state is reported as not paused.
  info.paused = play.state == SimPlayState::Paused;
  info.speed = play.speed;
  info.recording = play.recording;
  info.packageType = play.packageType;
  SimCopyTerminated(info.recordPath, sizeof info.recordPath, play.recordPath);
  info.soundOn = play.soundOn;
  info.volume = play.volume;
  info.regionSet = play.regionSet;
  info.region = play.region;
  info.analysisKinds = play.analysisKinds;
  info.hasDrawCallback = play.draw != nullptr;
  info.frames = play.frames;
  info.fisheye = play.fisheye;
  info.fisheyePlaceType = play.fisheyePlaceType;
  info.fisheyeCorrectType = play.fisheyeCorrectType;
  info.fisheyeDrawType = play.fisheyeDrawType;
  info.fisheyeSelected = play.fisheyeFinishDraw;
}

// Queues a call of the process-wide callback `Field` as registered at delivery; dropped without one.
template <auto Field, typename Deliver>
int PostToCallback(Deliver deliver) {
  return Sim().Post([=](SimWorld& world) -> SimDelivery {
    // Works on a copy of all callbacks, so the function and its user pointer stay a matching pair
    // even if another registration follows before the delivery runs.
    SimCallbacks callbacks = world.callbacks;
    if (callbacks.*Field == nullptr) {
      return {};
    }
    // The -1 stands where MXSim_InjectAdditionData puts a play handle, as these callbacks belong
    // to no play. `deliver` has to call the same member as `Field`, the one tested for null.
    return {-1, [=] { deliver(callbacks); }};
  });
}

// Has to pass before a number is cast to MXSimJobKind. MX_SIM_JOB_KIND_COUNT itself is already out
// of range.
bool IsJobKind(int kind) { return kind >= 0 && kind < MX_SIM_JOB_KIND_COUNT; }

}  // namespace

void MXSim_Reset() { Sim().Reset(); }

int MXSim_GetInitCount() { return Sim().InitCount(); }

unsigned int MXSim_GetDisplayBufferCount() {
  return Sim().WithWorld([](SimWorld& world) { return world.displayBuffers; });
}

int MXSim_SetNextResult(const char* function, int result, unsigned int lastError) {
  return Sim().SetNextResult(function, result, lastError);
}

int MXSim_GetCallCount() { return Sim().CallCount(); }

int MXSim_GetCall(int index, char* buffer, unsigned int capacity) { return Sim().CopyCall(index, buffer, capacity); }

void MXSim_ClearCalls() { Sim().ClearCalls(); }

int MXSim_InjectMessage(int handle, unsigned int type) {
  return PostToCallback<&SimCallbacks::message>(
      [=](const SimCallbacks& callbacks) { callbacks.message(handle, type, callbacks.messageUser); });
}

int MXSim_InjectHttpAnswer(int request, const char* answer, unsigned int length, int reverse) {
  // Copied before queueing, because the caller may free or reuse `answer` before the delivery
  // runs.
  SimBytes copy = CopyBytes(answer, length);
  return PostToCallback<&SimCallbacks::httpAnswer>([=](const SimCallbacks& callbacks) {
    callbacks.httpAnswer(request, BytesOf(copy), length, reverse);
    Scribble(copy);
  });
}

int MXSim_InjectFishMessage(int msgType, int listener, const void* data, unsigned int length) {
  SimBytes copy = CopyBytes(data, length);
  return PostToCallback<&SimCallbacks::fishMessage>([=](const SimCallbacks& callbacks) {
    callbacks.fishMessage(msgType, listener, BytesOf(copy), length);
    Scribble(copy);
  });
}

int MXSim_InjectFishInfo(int msgType, int listener, int source, int kind, const void* payload,
                         unsigned int payloadLength) {
  // The payload is copied first, since the record must point to the engine's copy and not to the
  // caller's memory.
  SimBytes payloadCopy = CopyBytes(payload, payloadLength);
  _MX_FISH_INFO info{};
  info.iSource = source;
  info.iKind = kind;
  info.uPayloadLength = payloadLength;
  info.pPayload = BytesOf(payloadCopy);
  // `info` ends with this function, so the record is copied too. The delivery captures both
  // buffers, which keeps the payload alive while the record points to it.
  SimBytes record = CopyBytes(&info, sizeof info);
  return PostToCallback<&SimCallbacks::fishMessage>([=](const SimCallbacks& callbacks) {
    // The length passed is that of the record; the payload's own length travels in uPayloadLength.
    callbacks.fishMessage(msgType, listener, BytesOf(record), static_cast<unsigned int>(record->size()));
    Scribble(record);
    Scribble(payloadCopy);
  });
}

int MXSim_InjectAdditionData(int play, unsigned int dataType, const void* data, int length) {
  // A negative length copies no bytes, where a plain cast would turn it into a huge size. The
  // callback still sees the original number in iDataLength.
  SimBytes copy = CopyBytes(data, length > 0 ? static_cast<std::size_t>(length) : 0);
  return Sim().Post([=](SimWorld& world) -> SimDelivery {
    // The play is looked up when the queue reaches this event, not when it is injected. If the
    // play has been stopped by then, or listens for another type, the data is dropped.
    const SimPlay* target = world.plays.Find(play);
    if (target == nullptr || target->addition == nullptr || target->additionType != dataType) {
      return {};
    }
    // Callback and user pointer are taken out of the play here, because the inner function runs
    // later and must not rely on `target` still existing.
    MXAdditionDataProc callback = target->addition;
    void* user = target->additionUser;
    return {play, [=] {
              _MX_ADDITION_DATA_INFO info{};
              info.iDataType = static_cast<int>(dataType);
              info.iDataLength = length;
              info.pData = BytesOf(copy);
              callback(play, &info, user);
              Scribble(copy);
            }};
  });
}

void MXSim_WaitIdle() { Sim().WaitIdle(); }

int MXSim_SetText(const char* function, const char* text) {
  return Sim().WithWorld([&](SimWorld& world) { return world.texts.Set(function, text) ? 0 : -1; });
}

int MXSim_SetJobStatus(int kind, int handle, unsigned int state, unsigned int progress) {
  if (!IsJobKind(kind)) {
    return -1;
  }
  return Sim().WithWorld([&](SimWorld& world) {
    // The handle is looked up within its kind. An unknown job gives -1, the same result as a kind
    // out of range.
    SimJob* job = world.jobs.Find(static_cast<MXSimJobKind>(kind), handle);
    if (job == nullptr) {
      return -1;
    }
    job->state = state;
    job->progress = progress;
    return 0;
  });
}

int MXSim_IsJobOpen(int kind, int handle) {
  // An invalid kind reads as "not open" with 0, unlike the -1 of MXSim_SetJobStatus and
  // MXSim_WaitJob.
  if (!IsJobKind(kind)) {
    return 0;
  }
  return Sim().WithWorld(
      [&](SimWorld& world) { return world.jobs.Find(static_cast<MXSimJobKind>(kind), handle) != nullptr ? 1 : 0; });
}

int MXSim_WaitJob(int kind, int handle) {
  return IsJobKind(kind) ? Sim().WaitJob(static_cast<MXSimJobKind>(kind), handle) : -1;
}

unsigned int MXSim_GetUploadCount() {
  return Sim().WithWorld([](SimWorld& world) { return world.uploads; });
}

unsigned long long MXSim_GetUploadedBytes() {
  return Sim().WithWorld([](SimWorld& world) { return world.uploadedBytes; });
}

unsigned int MXSim_GetImportCount() {
  return Sim().WithWorld([](SimWorld& world) { return world.imports; });
}

unsigned long long MXSim_GetImportedBytes() {
  return Sim().WithWorld([](SimWorld& world) { return world.importedBytes; });
}

int MXSim_GetPlayInfo(int play, MXSim_PlayInfo* info) {
  if (info == nullptr) {
    return -1;
  }
  return Sim().WithWorld([&](SimWorld& world) {
    const SimPlay* found = world.plays.Find(play);
    // For an unknown play the caller's record is left untouched, as it is filled only after this
    // check.
    if (found == nullptr) {
      return -1;
    }
    FillPlayInfo(*found, *info);
    info->delivering = world.runningPlays.count(play) != 0;
    return 0;
  });
}

int MXSim_SetRecordFileSize(int play, unsigned int size) {
  return Sim().WithWorld([&](SimWorld& world) {
    SimPlay* found = world.plays.Find(play);
    // Works only during a recording. MX_StartSave, MX_SwitchFile and MX_StopSave each discard the
    // size, so it has to be set again after them.
    if (found == nullptr || !found->recording) {
      return -1;
    }
    // The field is optional, so a size of 0 counts as set and is reported as 0.
    found->reportedRecordSize = size;
    return 0;
  });
}
