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
  macLensBridge/PlayViewFishEyePTZ.cpp
  macLensBridge/LensBridgeKeyDown.cpp
  macLensBridge/PluginDelegateFullScreen.cpp
  macLensBridge/ExportDialogs.cpp)
set(LB_EDITION_SOURCES_ADDED)
# Keys offered to the views, not the page; the instance's full screen shows its N x N grid only;
# logs and reports exported as text or spreadsheet files.
set(LB_EDITION_SHARED_SOURCES
  macLensBridge/ExportDialogsTextOrSheet.cpp
  macLensBridge/LensBridgeKeyDownToViews.cpp
  macLensBridge/PlayViewKeyDown.cpp
  macLensBridge/PluginDelegateGridFullScreen.cpp)
set(LB_EDITION_ENGINE MediaLinkRecorder)
set(LB_EDITION_BUNDLE_LIBRARIES)
set(LB_EDITION_TESTS_LEFT_OUT
  macLensBridge/LensBridgeExportsTest.cpp
  macLensBridge/LensBridgeFishEyePlayTest.cpp
  macLensBridge/LensBridgeFishEyeFullScreenTest.cpp
  macLensBridge/LensBridgeFishEyeTest.cpp
  macLensBridge/PlayViewFishEyeTest.cpp)
set(LB_EDITION_TESTS_ADDED
  ../LensBridgeExportsTest.cpp
  RecorderSnapLabelTest.cpp
  RecorderSettingsTest.cpp
  RecorderMethodTableTest.cpp
  RecorderColorsTest.cpp)
