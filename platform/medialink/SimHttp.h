#pragma once

#include <functional>
#include <stop_token>
#include <string>

class SimSourceFile;

// Whether `url` is an http:// or https:// address (null is not).
bool SimIsHttpAddress(const char* url);

// Sends the whole of `file` to `url` with an HTTP PUT, for real (libcurl), on the calling thread.
// `auth` is "user:password" for basic authentication (empty: none). `progress` gets the percentage
// sent as it grows; the transfer gives up when `stop` is requested. Empty on success (a 2xx
// answer), else why it failed, without the authentication.
std::string SimHttpPut(const std::string& url, const std::string& auth, SimSourceFile& file, std::stop_token stop,
                       const std::function<void(unsigned int)>& progress);
