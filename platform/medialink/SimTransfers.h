#pragma once

// The stand-in's transfers, which move real bytes (see MediaLinkSim.h). A started transfer runs on
// a worker thread of its own; its job reports its state and progress.

#include "SimEngine.h"

// Whether an upload can go to `url`: a `sim:` or an http(s) address.
bool SimIsUploadAddress(const char* url);

// Starts writing the download of the `sim:` address `url` to the local file `path`: the download
// handle, or -1 (failed call).
int SimStartDownload(SimCall& call, const char* url, const char* path);

// Starts sending the local file `path` to `url` (SimIsUploadAddress) with the authentication
// `auth`: the upload handle, or -1 (failed call).
int SimStartAsynUpload(SimCall& call, const char* url, const char* auth, const char* path);

// Sends the local file `path` to `url` at once on the calling thread, outside the engine lock: 0,
// or -1 with the last error set.
int SimSendFile(const char* url, const char* auth, const char* path);

// Sends an HTTP request to the http(s) address `url` from a worker thread; its answer, or an
// empty answer with the fourth value -1 when it failed, goes to the HTTP-answer callback unless the
// request was stopped first. The request handle, or -1 (failed call).
int SimSubmitHttpRequest(SimCall& call, int method, const char* url, const char* auth, const char* body, int timeout);

// Sends an HTTP request to `url` at once on the calling thread, outside the engine lock, and copies
// the answer into `answer` (MX_LONG_TEXT_CAPACITY bytes): the handle of the answered request, or -1
// with the last error set.
int SimSendHttpRequest(int method, const char* url, const char* auth, const char* body, int timeout, char* answer);
