#include "FileFunctions.h"

#include <sys/stat.h>

#include <string>

#include "ScriptPage.h"
#include "TextCodec.h"

namespace lbhost {
namespace {

// fileSize(path): the size in bytes of the regular file at path, or -1 when there is none.
duk_ret_t fileSize(duk_context* ctx) {
  duk_size_t length = 0;
  const char* text = duk_get_lstring(ctx, 0, &length);
  if (!text) throw ScriptError("fileSize: the path must be a text");
  const std::string path = scriptTextToUtf8(std::string_view(text, length));
  struct stat status {};
  const bool isFile = stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
  duk_push_number(ctx, isFile ? static_cast<double>(status.st_size) : -1);
  return 1;
}

}  // namespace

void installFileFunctions(ScriptPage& page) {
  duk_context* ctx = page.context();
  duk_push_global_object(ctx);
  duk_push_c_function(ctx, hostFunction<fileSize>, 1);
  defineField(ctx, "fileSize");
  duk_pop(ctx);
}

}  // namespace lbhost
