// Marks the public interface of libLBAppKit. The project builds with hidden
// visibility, so every class and function that the host and the plug-in
// modules use must carry APPKIT_API to be reachable across the library boundary.
#pragma once

#define APPKIT_API __attribute__((visibility("default")))
