# What the recorder edition builds otherwise than the common lists (see cmake/Editions.cmake).
# No fisheye views (EditionConfig.h LB_FEATURE_FISHEYE 0).
# The exports' dialogs, shared with the generic edition (../ExportDialogs.cpp): text or spreadsheet files.
set(LB_EDITION_SOURCES_LEFT_OUT
  macLensBridge/ExportDialogs.cpp
  base/FishEyeModes.cpp
  macLensBridge/LensBridgeFishEye.cpp
  macLensBridge/LensBridgeFishEyeBoxes.cpp
  macLensBridge/LensBridgeFishEyeLayout.cpp
  macLensBridge/LensBridgeFishEyePlay.cpp
  macLensBridge/LensBridgeFishEyePTZ.cpp
  macLensBridge/PlayViewFishEye.cpp
  macLensBridge/PlayViewFishEyeMouse.cpp
  macLensBridge/PlayViewFishEyePlay.cpp
  macLensBridge/PlayViewFishEyePTZ.cpp)
set(LB_EDITION_SOURCES_ADDED
  ../ExportDialogs.cpp)
set(LB_EDITION_ENGINE MediaLinkRecorder)
set(LB_EDITION_BUNDLE_LIBRARIES)
set(LB_EDITION_TESTS_LEFT_OUT
  macLensBridge/LensBridgeExportsTest.cpp
  macLensBridge/LensBridgeFishEyePlayTest.cpp
  macLensBridge/LensBridgeFishEyeTest.cpp
  macLensBridge/PlayViewFishEyeTest.cpp)
set(LB_EDITION_TESTS_ADDED
  ../LensBridgeExportsTest.cpp
  RecorderSettingsTest.cpp
  RecorderMethodTableTest.cpp
  RecorderColorsTest.cpp)
