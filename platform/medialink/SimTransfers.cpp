/*
 * Runs downloads, uploads and HTTP requests, either on a worker with a job to report to or
 * directly on the calling thread. The starting functions check their arguments, open the file if
 * there is one, and pass a work function to StartTransfer, which opens the job and starts the
 * worker. The slow work happens outside the engine lock; the worker takes the lock briefly to
 * publish progress and the outcome. Jobs are found by kind and handle each time, and a stopped job
 * gets no further updates from its worker.
 */
#include "SimTransfers.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include "SimAddress.h"
#include "SimFiles.h"
#include "SimHttp.h"

namespace {

std::string TextOrEmpty(const char* text) { return text != nullptr ? text : ""; }

// The handle must be open, since the result of Find is dereferenced unchecked. Callers hold the
// lock and look the job up afresh instead of keeping the reference between locked sections.
SimJob& JobOf(SimWorld& world, MXSimJobKind kind, int handle) { return *world.jobs.Find(kind, handle); }

// Opens a job whose worker runs `work(worker, handle)`; its handle, or -1 (failed call).
template <typename Work>
int StartTransfer(SimCall& call, MXSimJobKind kind, Work work) {
  int handle = call.world.jobs.Open(kind);
  if (handle < 0) {
    return call.Fail(MX_SIM_TOO_MANY_HANDLES);
  }
  SimJob& job = JobOf(call.world, kind, handle);
  // The job and its worker share this stop source, so a stop requested through the job reaches the
  // worker.
  job.stop = std::stop_source();
  call.StartWorker(job.stop, [work = std::move(work), handle](SimWorker& worker) { work(worker, handle); });
  return handle;
}

// False tells the worker that its job was stopped and that it should give up.
bool PublishProgress(SimWorker& worker, MXSimJobKind kind, int handle, unsigned int percent) {
  return worker.Locked([&](SimWorld& world) { JobOf(world, kind, handle).progress = percent; });
}

// Ends the job, unless it was stopped: `complete(world)`, under the lock, gives why the transfer
// failed, or empty when it is done.
template <typename Complete>
void PublishEnd(SimWorker& worker, MXSimJobKind kind, int handle, Complete complete) {
  worker.Locked([&](SimWorld& world) {
    std::string failure = complete(world);
    SimJob& job = JobOf(world, kind, handle);
    // The state is derived before the next statement moves the failure text away. A failed job
    // keeps the last progress it published.
    job.state = failure.empty() ? MX_SIM_JOB_DONE : MX_SIM_JOB_FAILED;
    job.error = std::move(failure);
    if (job.state == MX_SIM_JOB_DONE) {
      job.progress = 100;
    }
  });
}

// Moves `total` bytes in the address's steps, each after its pause: `move(end)` moves the bytes up
// to `end`. False when a move failed or the job was stopped.
template <typename Move>
bool RunSteps(SimWorker& worker, MXSimJobKind kind, int handle, const SimAddress& address, std::uint64_t total,
              Move move) {
  for (unsigned int step = 1; step <= address.steps; ++step) {
    // Multiplying before dividing spreads the rounding and makes the last step end exactly at
    // `total`: 1000 bytes in 3 steps end at 333, 666 and 1000.
    if (!worker.Pause(std::chrono::milliseconds(address.pause)) || !move(total * step / address.steps)) {
      return false;
    }
    // The last step publishes nothing, because PublishEnd sets 100 together with the final state.
    // With 4 steps the job shows 25, 50 and 75 before that.
    if (step < address.steps && !PublishProgress(worker, kind, handle, 100 * step / address.steps)) {
      return false;
    }
  }
  return true;
}

void Download(SimWorker& worker, int handle, const SimAddress& address, SimPartFile& file) {
  // False can also mean that the job was stopped, but then PublishEnd changes nothing, so the
  // failure text below is recorded only for a real write error.
  bool written = RunSteps(worker, MX_SIM_JOB_DOWNLOAD, handle, address, address.size,
                          [&](std::uint64_t end) { return file.FillTo(end); });
  // The file appears, or the part goes, under the lock: none appears once the download was stopped,
  // and none is left once it is reported failed.
  PublishEnd(worker, MX_SIM_JOB_DOWNLOAD, handle, [&](SimWorld&) -> std::string {
    if (!written) {
      file.Discard();
      return "cannot write the file";
    }
    return file.Commit() ? "" : "cannot complete the file";
  });
}

void UploadToSim(SimWorker& worker, int handle, const SimAddress& address, SimSourceFile& file) {
  std::uint64_t sent = 0;
  bool read = RunSteps(worker, MX_SIM_JOB_ASYN_UPLOAD, handle, address, file.Size(), [&](std::uint64_t end) {
    // `end` is an absolute position, so only the bytes still missing are read: 10 bytes in 4 steps
    // are read as 2, 3, 2 and 3. A short read leaves `sent` below `end` and ends the steps.
    sent += file.Consume(end - sent);
    return sent == end;
  });
  PublishEnd(worker, MX_SIM_JOB_ASYN_UPLOAD, handle, [&](SimWorld& world) -> std::string {
    if (!read) {
      return "cannot read the file";
    }
    // The totals count only uploads that were read completely and not stopped.
    ++world.uploads;
    world.uploadedBytes += sent;
    return "";
  });
}

void UploadToHttp(SimWorker& worker, int handle, const std::string& url, const std::string& auth, SimSourceFile& file) {
  // The progress callback ignores whether the job was stopped; a stop reaches the transfer through
  // the token instead.
  std::string failure = SimHttpPut(url, auth, file, worker.StopToken(), [&](unsigned int percent) {
    PublishProgress(worker, MX_SIM_JOB_ASYN_UPLOAD, handle, percent);
  });
  PublishEnd(worker, MX_SIM_JOB_ASYN_UPLOAD, handle, [&](SimWorld&) { return failure; });
}

// The request described by the engine's arguments; no method when its number is unknown.
SimHttpRequest HttpRequestOf(int method, const char* url, const char* auth, const char* body, int timeout) {
  constexpr int kLongestTimeout = 3600;
  constexpr int kDefaultTimeout = 60;
  // Timeouts outside 1 to 3600 fall back to the default: 0, -5 and 3601 all become 60, while 3600
  // is kept.
  return SimHttpRequest{SimHttpMethod(method), TextOrEmpty(url), TextOrEmpty(auth), TextOrEmpty(body),
                        timeout > 0 && timeout <= kLongestTimeout ? timeout : kDefaultTimeout};
}

// The event that hands the answer to the HTTP-answer callback, if the request is still open then.
SimEvent AnswerEvent(int handle, std::shared_ptr<SimHttpAnswer> answer) {
  // The event shares ownership of the answer, because it can run after SendHttpRequest has
  // returned.
  return [handle, answer](SimWorld& world) -> SimDelivery {
    MXHttpAnswerProc callback = world.callbacks.httpAnswer;
    // The callback and the handle are looked up when the event runs, not when the answer arrived,
    // so a request closed in between delivers nothing.
    if (callback == nullptr || world.jobs.Find(MX_SIM_JOB_HTTP_REQUEST, handle) == nullptr) {
      return {};
    }
    return {-1, [callback, handle, answer] {
              const int failed = answer->failure.empty() ? 0 : -1;
              // The callback must copy whatever it wants to keep, since the body is overwritten as
              // soon as it returns.
              callback(handle, answer->body.data(), static_cast<unsigned int>(answer->body.size()), failed);
              // The engine reuses its buffer once the callback has returned.
              std::fill(answer->body.begin(), answer->body.end(), '\xDD');
            }};
  };
}

void SendHttpRequest(SimWorker& worker, int handle, const SimHttpRequest& request) {
  // The exchange finishes before the lock is taken, so a slow server does not hold up other engine
  // calls.
  auto answer = std::make_shared<SimHttpAnswer>(SimHttpSend(request, worker.StopToken()));
  worker.LockedPost([&](SimWorld& world) {
    SimJob& job = JobOf(world, MX_SIM_JOB_HTTP_REQUEST, handle);
    job.state = answer->failure.empty() ? MX_SIM_JOB_DONE : MX_SIM_JOB_FAILED;
    // Unlike in PublishEnd, a failed request also ends at 100.
    job.progress = 100;
    if (!answer->failure.empty()) {
      // A successful request leaves the text of an earlier failure in place.
      world.httpError = answer->failure;
    }
    return AnswerEvent(handle, answer);
  });
}

}  // namespace

bool SimIsUploadAddress(const char* url) { return SimAddress::IsSim(url) || SimIsHttpAddress(url); }

int SimStartDownload(SimCall& call, const char* url, const char* path) {
  std::optional<SimAddress> address = SimAddress::Parse(url);
  if (!address) {
    return call.Fail(MX_SIM_BAD_ADDRESS);
  }
  if (path == nullptr || *path == '\0') {
    return call.Fail(MX_SIM_BAD_ARGUMENT);
  }
  // Created only after the arguments have passed, so a refused call leaves no file behind. A
  // failure here is reported by the call itself, later ones only through the job.
  std::shared_ptr<SimPartFile> file = SimPartFile::Create(path);
  if (file == nullptr) {
    return call.Fail(MX_SIM_FILE_ERROR);
  }
  return StartTransfer(call, MX_SIM_JOB_DOWNLOAD, [address = *address, file](SimWorker& worker, int handle) {
    Download(worker, handle, address, *file);
  });
}

int SimStartAsynUpload(SimCall& call, const char* url, const char* auth, const char* path) {
  if (!SimIsUploadAddress(url)) {
    return call.Fail(MX_SIM_BAD_ADDRESS);
  }
  std::shared_ptr<SimSourceFile> file = SimSourceFile::Open(path);
  if (file == nullptr) {
    return call.Fail(MX_SIM_BAD_ARGUMENT);
  }
  // An address that parses is served by the simulated upload; otherwise the file goes out by HTTP
  // PUT.
  if (std::optional<SimAddress> address = SimAddress::Parse(url)) {
    return StartTransfer(call, MX_SIM_JOB_ASYN_UPLOAD, [address = *address, file](SimWorker& worker, int handle) {
      UploadToSim(worker, handle, address, *file);
    });
  }
  // The strings are copied because the worker outlives this call and the caller's buffers may not.
  return StartTransfer(call, MX_SIM_JOB_ASYN_UPLOAD,
                       [url = std::string(url), auth = TextOrEmpty(auth), file](SimWorker& worker, int handle) {
                         UploadToHttp(worker, handle, url, auth, *file);
                       });
}

int SimSendFile(const char* url, const char* auth, const char* path) {
  std::unique_ptr<SimSourceFile> file = SimSourceFile::Open(path);
  if (file == nullptr) {
    SimEngine::SetLastError(MX_SIM_FILE_ERROR);
    return -1;
  }
  if (SimAddress::IsSim(url)) {
    // Reads the whole file in one go, without the steps and pauses of a started upload, and opens
    // no job.
    std::uint64_t sent = file->Consume(file->Size());
    if (sent != file->Size()) {
      SimEngine::SetLastError(MX_SIM_FILE_ERROR);
      return -1;
    }
    return SimEngine::Instance().FinishCall([&](SimWorld& world) {
      ++world.uploads;
      world.uploadedBytes += sent;
      return 0;
    });
  }
  // An empty result means success. The default token can never be stopped, so this transfer cannot
  // be cancelled.
  if (!SimHttpPut(url, TextOrEmpty(auth), *file, std::stop_token(), [](unsigned int) {}).empty()) {
    SimEngine::SetLastError(MX_SIM_TRANSFER_FAILED);
    return -1;
  }
  return 0;
}

int SimSubmitHttpRequest(SimCall& call, int method, const char* url, const char* auth, const char* body, int timeout) {
  SimHttpRequest request = HttpRequestOf(method, url, auth, body, timeout);
  // An unknown method number is refused before a job is opened.
  if (request.method.empty()) {
    return call.Fail(MX_SIM_BAD_ARGUMENT);
  }
  return StartTransfer(call, MX_SIM_JOB_HTTP_REQUEST, [request = std::move(request)](SimWorker& worker, int handle) {
    SendHttpRequest(worker, handle, request);
  });
}

int SimSendHttpRequest(int method, const char* url, const char* auth, const char* body, int timeout, char* answer) {
  SimHttpAnswer sent = SimHttpSend(HttpRequestOf(method, url, auth, body, timeout), std::stop_token());
  return SimEngine::Instance().FinishCall([&](SimWorld& world) {
    if (!sent.failure.empty()) {
      world.httpError = sent.failure;
      SimEngine::SetLastError(MX_SIM_TRANSFER_FAILED);
      return -1;
    }
    // The handle is opened only once an answer is there, so a failed request uses none. The job
    // has no worker and is marked done at once.
    int handle = world.jobs.Open(MX_SIM_JOB_HTTP_REQUEST);
    if (handle < 0) {
      SimEngine::SetLastError(MX_SIM_TOO_MANY_HANDLES);
      return -1;
    }
    SimJob& job = JobOf(world, MX_SIM_JOB_HTTP_REQUEST, handle);
    job.state = MX_SIM_JOB_DONE;
    job.progress = 100;
    // A body of up to 102399 bytes is terminated; a longer one is cut to the buffer's 102400 bytes
    // and has no terminating zero. On failure `answer` is left untouched.
    SimFillText(answer, MX_LONG_TEXT_CAPACITY, sent.body);
    return handle;
  });
}
