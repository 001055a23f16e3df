// Engine functions of device jobs: upgrades, voice talk, transfers, exports, HTTP requests, fish
// listeners and alarm channels.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "MediaLink.h"
#include "SimCalls.h"
#include "SimFiles.h"
#include "SimForms.h"
#include "SimHttp.h"
#include "SimTransfers.h"

namespace {

bool IsEmpty(const char* text) { return text == nullptr || *text == '\0'; }

bool IsReadableFile(const char* path) {
  struct stat status {};
  // The order matters: the empty test keeps a null path away from stat, and the file type is known
  // before anyone opens the path. Folders, pipes and devices are refused even when they are
  // readable.
  return !IsEmpty(path) && stat(path, &status) == 0 && S_ISREG(status.st_mode) && access(path, R_OK) == 0;
}

// Closes the job; a transfer has ended and released its files once this returns.
int StopJob(const char* function, MXSimJobKind kind, int handle) {
  return SimStatusCall(
      function,
      [&](SimCall& call) {
        // The handle is looked up together with its kind, so each stop function asks for a job of
        // its own sort.
        SimJob* job = call.world.jobs.Find(kind, handle);
        if (job == nullptr) {
          return call.Fail(MX_SIM_UNKNOWN_HANDLE);
        }
        // Copied before Close, after which `job` may no longer be used. Copies of a stop_source
        // share one stop state, so the copy still speaks for the same worker.
        std::stop_source stop = job->stop;
        call.world.jobs.Close(kind, handle);
        call.AwaitWorker(stop);
        return 0;
      },
      handle);
}

int JobStatus(const char* function, MXSimJobKind kind, int handle, unsigned int* state, unsigned int* progress) {
  return SimStatusCall(
      function,
      [&](SimCall& call) {
        // Tested before the handle, so a call with both wrong reports the bad argument. Nothing is
        // written unless both pointers and the handle are good.
        if (state == nullptr || progress == nullptr) {
          return call.Fail(MX_SIM_BAD_ARGUMENT);
        }
        const SimJob* job = call.world.jobs.Find(kind, handle);
        if (job == nullptr) {
          return call.Fail(MX_SIM_UNKNOWN_HANDLE);
        }
        *state = job->state;
        *progress = job->progress;
        return 0;
      },
      handle, state, progress);
}

// A synchronous transfer that would write a local file, which the stand-in does not do.
template <typename... Logged>
int FileWritingCall(const char* function, const char* url, const Logged&... logged) {
  return SimStatusCall(
      function,
      [&](SimCall& call) { return call.Fail(SimAddress::IsSim(url) ? MX_SIM_NOT_SIMULATED : MX_SIM_BAD_ADDRESS); }, url,
      logged...);
}

// An export of the `sim:` device's data: the whole local file `path`, one line naming the engine
// function and the address. `logged` are the arguments after the address, in their order.
template <typename... Logged>
int ExportCall(const char* function, const char* url, const char* path, const Logged&... logged) {
  // `path` is passed apart from `logged` because its place among the arguments varies between the
  // exports. MX_ExportReport for "sim:1" writes the line "MX_ExportReport sim:1".
  return SimStatusCall(
      function,
      [&](SimCall& call) {
        // With a wrong address and an empty path, the address is what gets reported, and no file
        // is touched.
        if (!SimAddress::IsSim(url)) {
          return call.Fail(MX_SIM_BAD_ADDRESS);
        }
        if (IsEmpty(path)) {
          return call.Fail(MX_SIM_BAD_ARGUMENT);
        }
        const std::string content = std::string(function) + " " + url + "\n";
        return SimWriteWholeFile(path, content) ? 0 : call.Fail(MX_SIM_FILE_ERROR);
      },
      url, logged...);
}

// Reads the whole regular file at `path`: its size, or nothing when it cannot be read.
std::optional<std::uint64_t> ReadWholeFile(const char* path) {
  if (!IsReadableFile(path)) {
    return std::nullopt;
  }
  std::unique_ptr<SimSourceFile> file = SimSourceFile::Open(path);
  if (!file) {
    return std::nullopt;
  }
  std::uint64_t read = file->Consume(file->Size());
  // Counts as read only if every byte came: a file of 100 bytes that yields 60, say because it was
  // cut short meanwhile, gives nothing. A size of 0 is a value and differs from nothing.
  if (read != file->Size() || file->Failed()) {
    return std::nullopt;
  }
  return read;
}

}  // namespace

// Lies outside the unnamed namespace so that other sources can use it too. It needs the SimCall of
// a running engine call, both for the job table and to report a failure.
int SimOpenJob(SimCall& call, MXSimJobKind kind, const char* url) {
  if (!SimAddress::IsSim(url)) {
    return call.Fail(MX_SIM_BAD_ADDRESS);
  }
  int handle = call.world.jobs.Open(kind);
  // A negative handle from the job table means that no further job could be opened.
  return handle >= 0 ? handle : call.Fail(MX_SIM_TOO_MANY_HANDLES);
}

int MX_StopUpgrade(int upgrade) { return StopJob(__func__, MX_SIM_JOB_UPGRADE, upgrade); }

int MX_UpgradeStatus(int upgrade, unsigned int* state, unsigned int* progress) {
  return JobStatus(__func__, MX_SIM_JOB_UPGRADE, upgrade, state, progress);
}

int MX_StopVoiceTalk(int talk) { return StopJob(__func__, MX_SIM_JOB_VOICE_TALK, talk); }

int MX_StartDownload(const char* url, const char* auth, const char* path, const char* text) {
  // The address and path decide the download; `auth` and `text` are passed for the log.
  return SimStatusCall(
      __func__, [&](SimCall& call) { return SimStartDownload(call, url, path); }, url, SimSecret{auth}, path, text);
}

int MX_StartDownloadEx(const char* url, const char* auth, const char* path, int packageType, const char* text) {
  return SimStatusCall(
      __func__, [&](SimCall& call) { return SimStartDownload(call, url, path); }, url, SimSecret{auth}, path,
      packageType, text);
}

int MX_StopDownload(int download) { return StopJob(__func__, MX_SIM_JOB_DOWNLOAD, download); }

int MX_GetDownloadStatus(int download, unsigned int* state, unsigned int* progress) {
  return JobStatus(__func__, MX_SIM_JOB_DOWNLOAD, download, state, progress);
}

int MX_Download(const char* url, const char* text1, const char* path, const char* text2, unsigned int number) {
  return FileWritingCall(__func__, url, text1, path, text2, number);
}

// The sending runs outside the engine lock, once the call has been accepted under it.
int MX_Upload(const char* url, const char* text1, const char* path, const char* text2, unsigned int number) {
  // Stays false on every refusal and so decides afterwards whether there is a file to send.
  bool accepted = false;
  int result = SimStatusCall(
      __func__,
      [&](SimCall& call) {
        if (!SimIsUploadAddress(url)) {
          return call.Fail(MX_SIM_BAD_ADDRESS);
        }
        // The file is checked here, before any sending, so an unreadable path fails as a bad
        // argument.
        accepted = IsReadableFile(path);
        return accepted ? 0 : call.Fail(MX_SIM_BAD_ARGUMENT);
      },
      url, SimSecret{text1}, path, text2, number);
  // For an accepted call the 0 from above is a placeholder, and the outcome of the sending takes
  // its place.
  return accepted ? SimSendFile(url, text1, path) : result;
}

int MX_StartAsynUpload(const char* url, const char* text1, const char* text2, const char* path, const char* text3,
                       unsigned int number) {
  // Unlike a download, the upload also gets `text1`. The remaining texts and the number are
  // logged.
  return SimStatusCall(
      __func__, [&](SimCall& call) { return SimStartAsynUpload(call, url, text1, path); }, url, SimSecret{text1}, text2,
      path, text3, number);
}

int MX_StopAsynUpload(int upload) { return StopJob(__func__, MX_SIM_JOB_ASYN_UPLOAD, upload); }

int MX_GetUploadErrorInfo(int upload, char* text) {
  return SimStatusCall(
      __func__,
      [&](SimCall& call) {
        const SimJob* job = call.world.jobs.Find(MX_SIM_JOB_ASYN_UPLOAD, upload);
        if (job == nullptr) {
          return call.Fail(MX_SIM_UNKNOWN_HANDLE);
        }
        // The job's own error comes first; without one, the text held for SimText::UploadError is
        // given.
        if (job->error.empty()) {
          return SimFillCallerText(call, text, MX_LONG_TEXT_CAPACITY, SimText::UploadError);
        }
        // Needed on this path because SimFillText is not given the call and so cannot report a
        // null buffer through it.
        if (text == nullptr) {
          return call.Fail(MX_SIM_BAD_ARGUMENT);
        }
        SimFillText(text, MX_LONG_TEXT_CAPACITY, job->error);
        return 0;
      },
      upload, text);
}

int MX_ExportDeviceLog(const char* url, const char* path, int type) {
  return ExportCall(__func__, url, path, path, type);
}

int MX_ExportReport(const char* url, const char* path, int type) { return ExportCall(__func__, url, path, path, type); }

int MX_ExportDeviceConfig(const char* url, const char* text, const char* path) {
  // `path` is named twice: first as the file to write, then last in the log, where the signature
  // has it.
  return ExportCall(__func__, url, path, text, path);
}

int MX_ExportFile(const char* url, const char* text1, const char* path, const char* text2, int value1, int value2) {
  return ExportCall(__func__, url, path, text1, path, text2, value1, value2);
}

// The import-error text tells why the latest import failed; a successful import empties it.
int MX_ImportDeviceConfig(const char* url, const char* text, const char* path) {
  return SimStatusCall(
      __func__,
      [&](SimCall& call) {
        // A wrong address returns before the import-error text is touched, so the text still
        // describes the import before.
        if (!SimAddress::IsSim(url)) {
          return call.Fail(MX_SIM_BAD_ADDRESS);
        }
        std::optional<std::uint64_t> size = ReadWholeFile(path);
        if (!size) {
          // A null path becomes an empty one in the message, as a null pointer must not be
          // appended to a string.
          call.world.texts.Set(SimText::ImportError, std::string("cannot read the file ") + (path ? path : ""));
          return call.Fail(MX_SIM_FILE_ERROR);
        }
        call.world.texts.Set(SimText::ImportError, "");
        // The counters add up over all successful imports: files of 10 and 20 bytes raise
        // `imports` by 2 and `importedBytes` by 30. Failed imports return earlier and count in
        // neither.
        ++call.world.imports;
        call.world.importedBytes += *size;
        return 0;
      },
      url, text, path);
}

int MX_GetIpcImportErrorInfo(char* text) {
  return SimStatusCall(
      __func__,
      [&](SimCall& call) { return SimFillCallerText(call, text, MX_SHORT_TEXT_CAPACITY, SimText::ImportError); }, text);
}

int MX_StartFishListener(const char* url, const char* text1, const char* text2) {
  // Both texts are wrapped in SimSecret here, whereas MX_StartAlarmChan logs its two as they are.
  return SimStartJob(__func__, MX_SIM_JOB_FISH_LISTENER, url, SimSecret{text1}, SimSecret{text2});
}

int MX_StopFishListener(int listener) { return StopJob(__func__, MX_SIM_JOB_FISH_LISTENER, listener); }

int MX_StartAlarmChan(const char* url, const char* text1, const char* text2) {
  return SimStartJob(__func__, MX_SIM_JOB_ALARM_CHANNEL, url, text1, text2);
}

int MX_StopAlarmChan(int alarm) { return StopJob(__func__, MX_SIM_JOB_ALARM_CHANNEL, alarm); }

// A `sim:` request is answered only by MXSim_InjectHttpAnswer; an http(s) one is sent for real.
int MX_SubmitHttpRequest(int method, const char* url, const char* text1, const char* text2, int number) {
  return SimStatusCall(
      __func__,
      [&](SimCall& call) {
        // The address chooses the way: http(s) goes to the real sender, and everything else to
        // SimOpenJob, which refuses what is not a `sim:` address.
        if (SimIsHttpAddress(url)) {
          return SimSubmitHttpRequest(call, method, url, text1, text2, number);
        }
        return SimOpenJob(call, MX_SIM_JOB_HTTP_REQUEST, url);
      },
      method, url, SimSecret{text1}, text2, number);
}

// An http(s) request is sent outside the engine lock, once the call has been accepted under it.
int MX_SendHttpSynRequest(int method, const char* url, const char* text1, const char* text2, int number, char* answer) {
  bool toSend = false;
  int result = SimStatusCall(
      __func__,
      [&](SimCall& call) {
        // Comes first so that no request is sent or opened whose answer would have nowhere to go.
        if (answer == nullptr) {
          return call.Fail(MX_SIM_BAD_ARGUMENT);
        }
        if (SimIsHttpAddress(url)) {
          // An empty method name means that the number stands for no known method; `toSend` then
          // stays false and the failure is returned.
          toSend = !SimHttpMethod(method).empty();
          return toSend ? 0 : call.Fail(MX_SIM_BAD_ARGUMENT);
        }
        int request = SimOpenJob(call, MX_SIM_JOB_HTTP_REQUEST, url);
        // The answer is filled in when the request was opened; on a failure the caller's buffer
        // keeps its contents.
        if (request >= 0) {
          SimFillText(answer, MX_LONG_TEXT_CAPACITY, call.world.texts.Get(SimText::HttpAnswer));
        }
        return request;
      },
      method, url, SimSecret{text1}, text2, number, answer);
  // As in MX_Upload, the 0 of an accepted call gives way to the result of the real sending.
  return toSend ? SimSendHttpRequest(method, url, text1, text2, number, answer) : result;
}

int MX_StopHttpRequest(int request) { return StopJob(__func__, MX_SIM_JOB_HTTP_REQUEST, request); }

// The reason the latest real request failed, else the text MXSim_SetText chose.
int MX_GetHTTPErrorInfo(char* text, int size) {
  return SimStatusCall(
      __func__,
      [&](SimCall& call) {
        // The sign has to be checked before the cast below, which would turn -1 into an enormous
        // capacity.
        if (size <= 0 || text == nullptr) {
          return call.Fail(MX_SIM_BAD_ARGUMENT);
        }
        const std::string& error = call.world.httpError;
        SimFillText(text, static_cast<std::size_t>(size),
                    error.empty() ? call.world.texts.Get(SimText::HttpError) : error);
        return 0;
      },
      text, size);
}
