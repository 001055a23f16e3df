// The page's own HTTP server on the loopback interface, for pages that have the plug-in send
// requests: serveHttp and httpRequests (see the usage text in main.cpp).
#pragma once

namespace lbhost {

class ScriptPage;

void installHttpServerFunctions(ScriptPage& page);

}  // namespace lbhost
