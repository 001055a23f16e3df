# What the generic edition builds otherwise than the common lists (see cmake/Editions.cmake).
# The camera and recorder editions' analysis-overlay steps: this edition asks for the IVS flag only.
set(LB_EDITION_SOURCES_LEFT_OUT macLensBridge/PlayViewRuleSteps.cpp)
set(LB_EDITION_SOURCES_ADDED
  LensBridgeUpgradeFinder.cpp
  UpgradeFileFinder.cpp)
set(LB_EDITION_ENGINE MediaLinkGeneric)
set(LB_EDITION_BUNDLE_LIBRARIES)
# Common tests of what this edition does otherwise: the camera edition's settings keys, its method
# rows, its job forms (voice talk, six-text upgrade, download space), HTTP requests and its play call.
set(LB_EDITION_TESTS_LEFT_OUT
  base/LocalConfigTest.cpp
  macLensBridge/ScriptMethodTableTest.cpp
  macLensBridge/LensBridgeJobsTest.cpp
  macLensBridge/LensBridgeHttpTest.cpp
  macLensBridge/PlayViewPlayCallTest.cpp)
set(LB_EDITION_TESTS_ADDED
  GenericMethodTableTest.cpp
  GenericSettingsTest.cpp
  UpgradeFileFinderTest.cpp)
