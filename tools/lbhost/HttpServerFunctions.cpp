/*
 * Gives a page its own loopback HTTP server to aim the plug-in's requests at. serveHttp starts the
 * server when there is none, then sets the status, body and mode of its answers; further calls
 * change those on the same server. httpRequests copies what that server recorded into script
 * objects and starts nothing itself.
 */
#include "HttpServerFunctions.h"

#include <memory>
#include <string>

#include "LoopbackHttpServer.h"
#include "ScriptPage.h"

namespace lbhost {
namespace {

// One server per run, started by the first serveHttp and ended at exit.
std::unique_ptr<LoopbackHttpServer>& pageServer() {
  static std::unique_ptr<LoopbackHttpServer> server;
  return server;
}

LoopbackHttpServer::Mode modeAt(duk_context* ctx, duk_idx_t idx) {
  const std::string name = duk_is_undefined(ctx, idx) ? "answer" : utf8At(ctx, idx);
  if (name == "answer") return LoopbackHttpServer::Mode::Answer;
  if (name == "close") return LoopbackHttpServer::Mode::CloseEarly;
  throw ScriptError("serveHttp: the mode is 'answer' or 'close'");
}

// serveHttp(status, body, mode): sets how the server answers; its address "http://127.0.0.1:PORT".
duk_ret_t serveHttp(duk_context* ctx) {
  // A status that is not a number becomes 0, so the range check refuses it just as it does 99 or
  // 600.
  const int status = duk_is_number(ctx, 0) ? duk_get_int(ctx, 0) : 0;
  if (status < 100 || status > 599) throw ScriptError("serveHttp: the status is a number from 100 to 599");
  // Read before the server is touched, so that an unknown mode throws without starting a server or
  // changing the present answer.
  const LoopbackHttpServer::Mode mode = modeAt(ctx, 2);
  std::unique_ptr<LoopbackHttpServer>& server = pageServer();
  if (!server) {
    server = std::make_unique<LoopbackHttpServer>();
    if (!server->started()) throw ScriptError("serveHttp: no loopback port");
  }
  server->setAnswer(status, utf8At(ctx, 1));
  server->setMode(mode);
  pushUtf8(ctx, server->url(""));
  return 1;
}

// httpRequests(): [{method, target, authorization, body}] of what the server received.
duk_ret_t httpRequests(duk_context* ctx) {
  duk_push_array(ctx);
  // Before the first serveHttp there is no server, and the page gets an empty array.
  if (!pageServer()) return 1;
  duk_uarridx_t index = 0;
  for (const LoopbackHttpServer::Request& request : pageServer()->requests()) {
    duk_push_object(ctx);
    pushUtf8Field(ctx, "method", request.method);
    pushUtf8Field(ctx, "target", request.target);
    pushUtf8Field(ctx, "authorization", request.authorization);
    pushUtf8Field(ctx, "body", request.body);
    defineIndex(ctx, index++);
  }
  return 1;
}

constexpr HostFunctionEntry httpServerFunctions[] = {
    {"serveHttp", hostFunction<serveHttp>, 3},
    {"httpRequests", hostFunction<httpRequests>, 0},
};

}  // namespace

void installHttpServerFunctions(ScriptPage& page) { defineGlobalFunctions(page.context(), httpServerFunctions); }

}  // namespace lbhost
