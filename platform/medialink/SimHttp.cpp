/*
 * Runs HTTP requests and file uploads through libcurl, blocking the calling thread until the
 * transfer ends or the stop token fires. SimHttpSend and SimHttpPut each build a CurlTransfer, add
 * their own options and call perform(), which turns the outcome into a failure text, empty on
 * success. The libcurl callbacks get their state through pointers to locals of the sender, so
 * these must stay alive until perform() returns.
 */
#include "SimHttp.h"

#include <curl/curl.h>
#include <strings.h>

#include <mutex>

#include "SimFiles.h"

namespace {

// A connection that does not come up in this time fails; one that stalls for the stall time at
// under one byte a second fails too.
constexpr long kConnectSeconds = 10;
constexpr long kStallSeconds = 30;
constexpr std::size_t kAnswerLimit = 16 * 1024 * 1024;
constexpr int kPollMilliseconds = 1000;

// One libcurl transfer with the options every request of the stand-in shares.
class CurlTransfer {
 public:
  CurlTransfer(const std::string& url, const std::string& auth) {
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    m_curl = curl_easy_init();
    if (m_curl == nullptr) {
      return;
    }
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_ERRORBUFFER, m_errorText);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    // A body goes at once, without waiting for a "100 Continue".
    m_headers = curl_slist_append(nullptr, "Expect:");
    set(CURLOPT_HTTPHEADER, m_headers);
    if (!auth.empty()) {
      set(CURLOPT_USERPWD, auth.c_str());
      set(CURLOPT_HTTPAUTH, CURLAUTH_BASIC);
    }
  }
  ~CurlTransfer() {
    if (m_curl != nullptr) {
      curl_easy_cleanup(m_curl);
    }
    // Freed after the handle, which holds a pointer to the list and no copy.
    curl_slist_free_all(m_headers);
  }
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  // The value goes through a variadic C function unconverted, so it must have the very type
  // libcurl reads for the option: 1L, not 1, and curl_off_t for the _LARGE sizes.
  template <typename Value>
  void set(CURLoption option, Value value) {
    curl_easy_setopt(m_curl, option, value);
  }

  // Runs the transfer until it ends or `stop` is requested; empty on a 2xx answer, else why not.
  std::string perform(const std::stop_token& stop) {
    if (m_curl == nullptr) {
      return "no HTTP client";
    }
    CURLcode code = run(stop);
    // Asked before the code: a stopped run() can return CURLE_OK although the transfer did not
    // finish.
    if (stop.stop_requested()) {
      return "stopped";
    }
    if (code != CURLE_OK) {
      return m_errorText[0] != '\0' ? m_errorText : curl_easy_strerror(code);
    }
    long status = 0;
    curl_easy_getinfo(m_curl, CURLINFO_RESPONSE_CODE, &status);
    // Redirects are not followed, as libcurl does so only on request: a 301 ends as "HTTP status
    // 301", a 204 as success.
    return status >= 200 && status < 300 ? std::string() : "HTTP status " + std::to_string(status);
  }

 private:
  // Drives the transfer through a multi handle, which a stop request wakes at once.
  CURLcode run(const std::stop_token& stop) {
    CURLM* multi = curl_multi_init();
    if (multi == nullptr) {
      return CURLE_OUT_OF_MEMORY;
    }
    curl_multi_add_handle(multi, m_curl);
    CURLcode code = CURLE_OK;
    {
      // Runs on the thread that requests the stop, or at once if that has happened already. The
      // enclosing block matters: leaving it destroys the callback, waiting out a call in progress,
      // so that no wakeup reaches a multi handle already cleaned up.
      std::stop_callback wake(stop, [multi] { curl_multi_wakeup(multi); });
      int running = 1;
      while (running > 0 && !stop.stop_requested()) {
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
          code = CURLE_FAILED_INIT;
          break;
        }
        if (running > 0) {
          curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
        }
      }
      int left = 0;
      while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg == CURLMSG_DONE) {
          code = message->data.result;
        }
      }
    }
    curl_multi_remove_handle(multi, m_curl);
    curl_multi_cleanup(multi);
    return code;
  }

  CURL* m_curl = nullptr;
  curl_slist* m_headers = nullptr;
  char m_errorText[CURL_ERROR_SIZE] = "";
};

struct AnswerState {
  std::string body;
  bool tooLarge = false;
};

// Returning less than the given length makes libcurl abort with a write error; tooLarge keeps the
// real reason. With 10 bytes of room left, a chunk of 10 is kept and one of 11 ends the transfer.
size_t KeepAnswer(char* data, size_t size, size_t count, void* user) {
  AnswerState& state = *static_cast<AnswerState*>(user);
  const std::size_t length = size * count;
  if (state.body.size() + length > kAnswerLimit) {
    state.tooLarge = true;
    return 0;
  }
  state.body.append(data, length);
  return length;
}

struct PutState {
  SimSourceFile& file;
  const std::function<void(unsigned int)>& progress;
  unsigned int reported = 0;
};

size_t ReadBody(char* buffer, size_t size, size_t count, void* user) {
  return std::fread(buffer, size, count, static_cast<PutState*>(user)->file.Stream());
}

// libcurl calls this to go back in the body when it has to send it again, such as on a new
// connection after a reused one failed.
int SeekBody(void* user, curl_off_t offset, int origin) {
  std::FILE* stream = static_cast<PutState*>(user)->file.Stream();
  return fseeko(stream, static_cast<off_t>(offset), origin) == 0 ? CURL_SEEKFUNC_OK : CURL_SEEKFUNC_FAIL;
}

// Called far more often than the percentage changes, so equal values are dropped: 50 of 200 bytes
// reports 25, and 51 of 200 is still 25. An empty file has a total of 0, which must not divide.
// Returning 0 lets the transfer go on.
int OnPutProgress(void* user, curl_off_t, curl_off_t, curl_off_t uploadTotal, curl_off_t uploaded) {
  PutState& state = *static_cast<PutState*>(user);
  if (uploadTotal > 0) {
    unsigned int percent = static_cast<unsigned int>(uploaded * 100 / uploadTotal);
    if (percent != state.reported) {
      state.reported = percent;
      state.progress(percent);
    }
  }
  return 0;
}

}  // namespace

bool SimIsHttpAddress(const char* url) {
  return url != nullptr && (strncasecmp(url, "http://", 7) == 0 || strncasecmp(url, "https://", 8) == 0);
}

std::string SimHttpMethod(int number) {
  static const char* const kMethods[] = {"GET", "POST", "PUT", "DELETE"};
  return number >= 0 && number < 4 ? kMethods[number] : "";
}

SimHttpAnswer SimHttpSend(const SimHttpRequest& request, std::stop_token stop) {
  CurlTransfer transfer(request.url, request.auth);
  AnswerState answer;
  transfer.set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
  if (request.method == "POST" || request.method == "PUT") {
    // The explicit size lets a body hold zero bytes. libcurl does not copy the fields, so the
    // request must outlive the transfer.
    transfer.set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    transfer.set(CURLOPT_POSTFIELDS, request.body.c_str());
  }
  transfer.set(CURLOPT_TIMEOUT, request.timeoutSeconds);
  transfer.set(CURLOPT_WRITEFUNCTION, KeepAnswer);
  transfer.set(CURLOPT_WRITEDATA, &answer);
  std::string failure = transfer.perform(stop);
  if (answer.tooLarge) {
    failure = "answer over 16 MiB";
  }
  return failure.empty() ? SimHttpAnswer{"", std::move(answer.body)} : SimHttpAnswer{std::move(failure), ""};
}

std::string SimHttpPut(const std::string& url, const std::string& auth, SimSourceFile& file, std::stop_token stop,
                       const std::function<void(unsigned int)>& progress) {
  CurlTransfer transfer(url, auth);
  PutState state{file, progress};
  transfer.set(CURLOPT_UPLOAD, 1L);
  transfer.set(CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(file.Size()));
  transfer.set(CURLOPT_READFUNCTION, ReadBody);
  transfer.set(CURLOPT_READDATA, &state);
  transfer.set(CURLOPT_SEEKFUNCTION, SeekBody);
  transfer.set(CURLOPT_SEEKDATA, &state);
  transfer.set(CURLOPT_NOPROGRESS, 0L);
  transfer.set(CURLOPT_XFERINFOFUNCTION, OnPutProgress);
  transfer.set(CURLOPT_XFERINFODATA, &state);
  // Without a write callback libcurl would print the answer to standard output. The text is
  // dropped, but one over kAnswerLimit still fails the upload.
  transfer.set(CURLOPT_WRITEFUNCTION, KeepAnswer);
  AnswerState ignored;
  transfer.set(CURLOPT_WRITEDATA, &ignored);
  return transfer.perform(stop);
}
