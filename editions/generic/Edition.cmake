# What the generic edition builds otherwise than the common lists (see cmake/Editions.cmake).
# No fisheye views (EditionConfig.h LB_FEATURE_FISHEYE 0), not the other editions' analysis-overlay
# steps (this edition asks for the IVS flag only), and no HTTP requests or HTTP error text.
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
  macLensBridge/PlayViewRuleSteps.cpp
  macLensBridge/LensBridgeHttp.cpp
  macLensBridge/LensBridgeKeyDown.cpp
  macLensBridge/PluginDelegateFullScreen.cpp)
set(LB_EDITION_SOURCES_ADDED
  LensBridgeUpgradeFinder.cpp
  UpgradeFileFinder.cpp)
# As in the recorder edition: keys offered to the views, not the page; logs exported as text or
# spreadsheet files; the instance's full screen shows its N x N grid only.
set(LB_EDITION_SHARED_SOURCES
  macLensBridge/ExportDialogsTextOrSheet.cpp
  macLensBridge/LensBridgeKeyDownToViews.cpp
  macLensBridge/PlayViewKeyDown.cpp
  macLensBridge/PluginDelegateGridFullScreen.cpp)
set(LB_EDITION_ENGINE MediaLinkGeneric)
# The play layers draw the decoded frames through the render library.
set(LB_EDITION_BUNDLE_LIBRARIES PixelPainter)
set(LB_EDITION_LINK_LIBRARIES PixelPainter)
# Common tests of what this edition does otherwise: the camera edition's settings keys, its method
# rows, its job forms (voice talk, six-text upgrade, download space), HTTP requests, the update rule
# of a layer the engine draws into and its play call; its text overlays (aligned, a text replacing
# the list) and electronic zoom through the engine.
set(LB_EDITION_TESTS_LEFT_OUT
  macLensBridge/LensBridgeExportsTest.cpp
  base/LocalConfigTest.cpp
  macLensBridge/LensBridgeFishEyePlayTest.cpp
  macLensBridge/LensBridgeFishEyeFullScreenTest.cpp
  macLensBridge/LensBridgeFishEyeTest.cpp
  macLensBridge/PlayViewFishEyeTest.cpp
  macLensBridge/ScriptMethodTableTest.cpp
  macLensBridge/LensBridgeJobsTest.cpp
  macLensBridge/LensBridgeHttpTest.cpp
  macLensBridge/PlayLayerUpdateRuleTest.cpp
  macLensBridge/PlayViewPlayCallTest.cpp
  base/OSDOverlayListTest.cpp
  base/DrawOSDManagerTest.cpp
  macLensBridge/PlayViewTextOverlayTest.cpp
  base/ZoomManagerTest.cpp
  macLensBridge/PlayViewZoomTest.cpp)
set(LB_EDITION_TESTS_ADDED
  ../LensBridgeExportsTest.cpp
  GenericMethodTableTest.cpp
  PlayViewDecodedPlayTest.cpp
  GenericSettingsTest.cpp
  UpgradeFileFinderTest.cpp
  GenericOverlayTest.cpp
  GenericViewInputTest.cpp)
