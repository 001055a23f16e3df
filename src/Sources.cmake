# The common sources, relative to src/. Editions replace entries by file name.
set(LB_COMMON_SOURCES
  base/PluginError.cpp
  base/ThreadLock.cpp
  base/FileHelpers.cpp
  base/TextHelpers.cpp
  base/DebugString.cpp
  base/XMLDocument.cpp
  macLensBridge/SocketDebug/SocketDebug.cpp
)

# Libraries every edition links.
set(LB_COMMON_LIBRARIES pthread dl)

# Shared libraries copied into every bundle folder beside the module
# (targets defined under platform/).
set(LB_BUNDLE_LIBRARIES)
