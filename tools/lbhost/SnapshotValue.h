// A picture handed to the page: written as a PNG file and pushed as
// {width, height, pixels} with 4 bytes a pixel (red, green, blue, alpha), rows
// top first.
#pragma once

#include <string>

#include <duktape.h>

#include "Image.h"

namespace lbhost {

// Throws a script error starting with `what` when the picture is empty or cannot be written.
void pushSnapshot(duk_context* ctx, const appkit::Image& image, const std::string& path, const std::string& what);

}  // namespace lbhost
