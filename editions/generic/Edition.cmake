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
# This edition's older snap lines, shapes and manager (its own SnapLine*, SnapPolygon*,
# DrawSnapManager* files): no break lines, whole-line moves, snap points, search lines or shoulder
# and arrow texts, and no list insertion of the other editions.
list(APPEND LB_EDITION_SOURCES_LEFT_OUT
  base/SnapLineListAdd.cpp
  base/SnapLineShoulderArrowText.cpp
  base/SnapPolygonListAdd.cpp
  base/SnapPoint.cpp
  base/SnapPointManager.cpp
  base/DrawLine.cpp
  base/DrawLineList.cpp
  base/DrawSnapManagerWholeLine.cpp
  base/DrawSnapManagerBreakLine.cpp
  base/DrawSnapManagerPoint.cpp
  base/DrawSnapManagerSearchLine.cpp
  macLensBridge/DrawSearchLine_mac.cpp)
# Common tests of the other editions' snap model, editor, drawing and view snap input, and of the
# view's mouse, which there posts every event to the page first.
list(APPEND LB_EDITION_TESTS_LEFT_OUT
  base/SnapLineTest.cpp
  base/SnapLineListTest.cpp
  base/SnapPolygonTest.cpp
  base/SnapPolygonListTest.cpp
  base/SnapPointManagerTest.cpp
  base/DrawLineListTest.cpp
  base/DrawSnapManagerTest.cpp
  base/DrawSnapManagerLineTest.cpp
  base/DrawSnapManagerPolygonTest.cpp
  macLensBridge/DrawSnapManagerMacTest.cpp
  macLensBridge/DrawSnapPolygonMacTest.cpp
  macLensBridge/DrawSnapLineMacTest.cpp
  macLensBridge/DrawDetectLineMacTest.cpp
  macLensBridge/PlayViewSnapTest.cpp
  macLensBridge/PlayViewMouseTest.cpp)
list(APPEND LB_EDITION_TESTS_ADDED
  GenericSnapShapeTest.cpp
  GenericSnapManagerTest.cpp
  GenericSnapViewTest.cpp)
# The snap drawing passes share their lock, font and label rule; their pixel tests and the overlay
# function's passes by play mode.
list(APPEND LB_EDITION_SOURCES_ADDED
  SnapDrawPass.cpp)
list(APPEND LB_EDITION_TESTS_ADDED
  GenericSnapDrawTest.cpp
  GenericOverlayFunctionTest.cpp)
