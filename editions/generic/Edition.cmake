# What the generic edition builds otherwise than the common lists (see cmake/Editions.cmake).
# No fisheye views (EditionConfig.h LB_FEATURE_FISHEYE 0), and not the other editions' analysis-overlay
# steps: this edition asks for the IVS flag only.
set(LB_EDITION_SOURCES_LEFT_OUT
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
  macLensBridge/PlayViewRuleSteps.cpp)
set(LB_EDITION_SOURCES_ADDED
  LensBridgeUpgradeFinder.cpp
  UpgradeFileFinder.cpp)
set(LB_EDITION_ENGINE MediaLinkGeneric)
set(LB_EDITION_BUNDLE_LIBRARIES)
# Common tests of what this edition does otherwise: the camera edition's settings keys, its method
# rows, its job forms (voice talk, six-text upgrade, download space), HTTP requests and its play call;
# its text overlays (aligned, a text replacing the list) and electronic zoom through the engine.
set(LB_EDITION_TESTS_LEFT_OUT
  base/LocalConfigTest.cpp
  macLensBridge/LensBridgeFishEyePlayTest.cpp
  macLensBridge/LensBridgeFishEyeTest.cpp
  macLensBridge/PlayViewFishEyeTest.cpp
  macLensBridge/ScriptMethodTableTest.cpp
  macLensBridge/LensBridgeJobsTest.cpp
  macLensBridge/LensBridgeHttpTest.cpp
  macLensBridge/PlayViewPlayCallTest.cpp
  base/OSDOverlayListTest.cpp
  base/DrawOSDManagerTest.cpp
  macLensBridge/PlayViewTextOverlayTest.cpp
  base/ZoomManagerTest.cpp
  macLensBridge/PlayViewZoomTest.cpp)
set(LB_EDITION_TESTS_ADDED
  GenericMethodTableTest.cpp
  GenericSettingsTest.cpp
  UpgradeFileFinderTest.cpp
  GenericOverlayTest.cpp)
