#pragma once

#include <functional>
#include <stop_token>
#include <string>

class SimSourceFile;

// Whether `url` is an http:// or https:// address (null is not).
bool SimIsHttpAddress(const char* url);

// An HTTP request as the engine's request functions describe it.
struct SimHttpRequest {
  std::string method;  // "GET", "POST", "PUT" or "DELETE"
  std::string url;
  std::string auth;  // "user:password" for basic authentication; empty: none
  std::string body;  // sent with POST and PUT
  long timeoutSeconds;
};

// What came back: the answer's body when `failure` is empty, else why the request failed.
struct SimHttpAnswer {
  std::string failure;
  std::string body;
};

// The method of the engine's method number (0 GET, 1 POST, 2 PUT, 3 DELETE); empty for others.
std::string SimHttpMethod(int number);

// Sends `request` for real (libcurl) on the calling thread. A status other than 2xx, a transfer
// error, an answer over 16 MiB or a stop request is a failure; the failure never holds the
// authentication.
SimHttpAnswer SimHttpSend(const SimHttpRequest& request, std::stop_token stop);

// Sends the whole of `file` to `url` with an HTTP PUT, for real, on the calling thread. `auth` as
// above. `progress` gets the percentage sent as it grows; the transfer ends at once when `stop` is
// requested. Empty on success (a 2xx answer), else why it failed.
std::string SimHttpPut(const std::string& url, const std::string& auth, SimSourceFile& file, std::stop_token stop,
                       const std::function<void(unsigned int)>& progress);
