/*
 * Writes the picture to disk before it builds the script object from the same pixels, so a failed
 * write leaves nothing pushed.
 */
#include "SnapshotValue.h"

#include <cstring>

#include "ScriptPage.h"
#include "ScriptValues.h"

namespace lbhost {

void pushSnapshot(duk_context* ctx, const appkit::Image& image, const std::string& path, const std::string& what) {
  if (image.isEmpty()) throw ScriptError(what + ": the layer has no area to show");
  if (!image.writePNG(path)) throw ScriptError(what + ": cannot write " + path);
  duk_push_object(ctx);
  pushNumberField(ctx, "width", image.width());
  pushNumberField(ctx, "height", image.height());
  // The buffer belongs to the engine's heap, so the pixels outlive `image`.
  void* pixels = duk_push_fixed_buffer(ctx, image.bytes().size());
  std::memcpy(pixels, image.bytes().data(), image.bytes().size());
  defineField(ctx, "pixels");
}

}  // namespace lbhost
