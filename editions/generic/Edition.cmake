# What the generic edition builds otherwise than the common lists (see cmake/Editions.cmake).
# Its features (cmake/Features.cmake): none of the camera edition's (so no custom windows, longer
# voice talk form, network information, encryption, folder opening or playback transcoding, and the
# older snap model in the place of the newer one), its upgrade-file finder, its decoded-frame play
# (with the render library in its bundle) and its exports as text or spreadsheet files.
set(LB_EDITION_FEATURES
  UPGRADE_FILE_FINDER
  DECODED_FRAMES
  TEXT_OR_SHEET_EXPORTS)
# Its analysis-overlay rule (PlayViewRuleInfo.cpp) asks for the IVS flag only, without the other
# editions' steps.
set(LB_EDITION_SOURCES_LEFT_OUT
  macLensBridge/PlayViewRuleSteps.cpp)
set(LB_EDITION_SOURCES_ADDED)
set(LB_EDITION_ENGINE MediaLinkGeneric)
# Common tests of what this edition does otherwise: the camera edition's settings keys, its method
# rows, its job forms (voice talk, six-text upgrade, download space) and its play call; its text
# overlays (aligned, a text replacing the list) and the view's mouse, which there posts every event to
# the page first (its own PlayViewMouse.cpp posts none). Its features bring their own tests and leave
# out the common ones of what they do otherwise (cmake/Features.cmake).
set(LB_EDITION_TESTS_LEFT_OUT
  base/LocalConfigTest.cpp
  macLensBridge/ScriptMethodTableTest.cpp
  macLensBridge/LensBridgeJobsTest.cpp
  macLensBridge/PlayViewPlayCallTest.cpp
  base/OSDOverlayListTest.cpp
  base/DrawOSDManagerTest.cpp
  macLensBridge/PlayViewTextOverlayTest.cpp
  macLensBridge/PlayViewMouseTest.cpp)
# Its own tests (tests/editions/generic/): its method rows and voice talk, its settings file, its text
# overlays and region drag bounds, and what its page hears of input. Its LensBridgeFullScreenTest.cpp
# and MediaLinkTableTest.cpp there replace the common tests of the same names.
set(LB_EDITION_TESTS_ADDED
  GenericMethodTableTest.cpp
  GenericSettingsTest.cpp
  GenericOverlayTest.cpp
  GenericViewInputTest.cpp)
