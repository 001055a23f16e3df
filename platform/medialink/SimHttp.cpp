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

struct PutState {
  SimSourceFile& file;
  std::stop_token stop;
  const std::function<void(unsigned int)>& progress;
  unsigned int reported = 0;
};

size_t ReadBody(char* buffer, size_t size, size_t count, void* user) {
  return std::fread(buffer, size, count, static_cast<PutState*>(user)->file.Stream());
}

int SeekBody(void* user, curl_off_t offset, int origin) {
  std::FILE* stream = static_cast<PutState*>(user)->file.Stream();
  return fseeko(stream, static_cast<off_t>(offset), origin) == 0 ? CURL_SEEKFUNC_OK : CURL_SEEKFUNC_FAIL;
}

int OnTransfer(void* user, curl_off_t, curl_off_t, curl_off_t uploadTotal, curl_off_t uploaded) {
  PutState& state = *static_cast<PutState*>(user);
  if (state.stop.stop_requested()) {
    return 1;
  }
  if (uploadTotal > 0) {
    unsigned int percent = static_cast<unsigned int>(uploaded * 100 / uploadTotal);
    if (percent != state.reported) {
      state.reported = percent;
      state.progress(percent);
    }
  }
  return 0;
}

// Why the transfer failed, or empty when the server took the file.
std::string Outcome(CURL* curl, CURLcode code, const char* errorText, const std::stop_token& stop) {
  if (code == CURLE_ABORTED_BY_CALLBACK && stop.stop_requested()) {
    return "upload stopped";
  }
  if (code != CURLE_OK) {
    return *errorText != '\0' ? errorText : curl_easy_strerror(code);
  }
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  return status >= 200 && status < 300 ? std::string() : "HTTP status " + std::to_string(status);
}

}  // namespace

bool SimIsHttpAddress(const char* url) {
  return url != nullptr && (strncasecmp(url, "http://", 7) == 0 || strncasecmp(url, "https://", 8) == 0);
}

std::string SimHttpPut(const std::string& url, const std::string& auth, SimSourceFile& file, std::stop_token stop,
                       const std::function<void(unsigned int)>& progress) {
  static std::once_flag initialised;
  std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  CURL* curl = curl_easy_init();
  if (curl == nullptr) {
    return "no HTTP client";
  }
  PutState state{file, std::move(stop), progress};
  char errorText[CURL_ERROR_SIZE] = "";
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(file.Size()));
  curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadBody);
  curl_easy_setopt(curl, CURLOPT_READDATA, &state);
  curl_easy_setopt(curl, CURLOPT_SEEKFUNCTION, SeekBody);
  curl_easy_setopt(curl, CURLOPT_SEEKDATA, &state);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnTransfer);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &state);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // The body goes at once, without waiting for a "100 Continue".
  curl_slist* headers = curl_slist_append(nullptr, "Expect:");
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  if (!auth.empty()) {
    curl_easy_setopt(curl, CURLOPT_USERPWD, auth.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPAUTH, CURLAUTH_BASIC);
  }
  CURLcode code = curl_easy_perform(curl);
  std::string outcome = Outcome(curl, code, errorText, state.stop);
  curl_easy_cleanup(curl);
  curl_slist_free_all(headers);
  return outcome;
}
