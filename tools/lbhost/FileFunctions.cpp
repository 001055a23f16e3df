#include "FileFunctions.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ScriptPage.h"

namespace lbhost {
namespace {

constexpr double kMostBytes = 65536;

// fileSize(path): the size in bytes of the regular file at path, or -1 when there is none.
duk_ret_t fileSize(duk_context* ctx) {
  if (!duk_is_string(ctx, 0)) throw ScriptError("fileSize: the path must be a text");
  const std::string path = utf8At(ctx, 0);
  struct stat status {};
  const bool isFile = stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
  duk_push_number(ctx, isFile ? static_cast<double>(status.st_size) : -1);
  return 1;
}

// fileBytes(path, count): the first count bytes of the file at path as byte values (fewer when it
// is shorter), or null when it cannot be read.
duk_ret_t fileBytes(duk_context* ctx) {
  if (!duk_is_string(ctx, 0)) throw ScriptError("fileBytes: the path must be a text");
  const double wanted = duk_get_number_default(ctx, 1, 0);
  if (!(wanted >= 0 && wanted <= kMostBytes)) throw ScriptError("fileBytes: the count is 0 to 65536");
  std::ifstream file(utf8At(ctx, 0), std::ios::binary);
  if (!file) {
    duk_push_null(ctx);
    return 1;
  }
  std::vector<char> bytes(static_cast<std::size_t>(wanted));
  file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  duk_push_array(ctx);
  for (std::streamsize i = 0; i < file.gcount(); ++i) {
    duk_push_uint(ctx, static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]));
    defineIndex(ctx, static_cast<duk_uarridx_t>(i));
  }
  return 1;
}

// writeFileBytes(path, bytes): writes the byte values (0 to 255) as the file at path, creating its
// folders; true when written.
duk_ret_t writeFileBytes(duk_context* ctx) {
  if (!duk_is_string(ctx, 0) || !duk_is_array(ctx, 1))
    throw ScriptError("writeFileBytes: a path and an array of bytes");
  const std::filesystem::path path = utf8At(ctx, 0);
  const duk_size_t count = duk_get_length(ctx, 1);
  if (count > kMostBytes) throw ScriptError("writeFileBytes: at most 65536 bytes");
  std::vector<char> bytes;
  for (duk_size_t i = 0; i < count; ++i) {
    duk_get_prop_index(ctx, 1, static_cast<duk_uarridx_t>(i));
    const double value = duk_get_number_default(ctx, -1, -1);
    duk_pop(ctx);
    if (!(value >= 0 && value <= 255)) throw ScriptError("writeFileBytes: a byte is 0 to 255");
    bytes.push_back(static_cast<char>(static_cast<unsigned char>(value)));
  }
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  std::ofstream file(path, std::ios::binary);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  duk_push_boolean(ctx, static_cast<bool>(file));
  return 1;
}

constexpr HostFunctionEntry fileFunctions[] = {
    {"fileSize", hostFunction<fileSize>, 1},
    {"fileBytes", hostFunction<fileBytes>, 2},
    {"writeFileBytes", hostFunction<writeFileBytes>, 2},
};

}  // namespace

void installFileFunctions(ScriptPage& page) { defineGlobalFunctions(page.context(), fileFunctions); }

}  // namespace lbhost
