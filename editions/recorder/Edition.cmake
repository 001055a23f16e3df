# What the recorder edition builds otherwise than the common lists (see cmake/Editions.cmake).
set(LB_EDITION_SOURCES_LEFT_OUT)
set(LB_EDITION_SOURCES_ADDED)
set(LB_EDITION_ENGINE MediaLinkRecorder)
set(LB_EDITION_BUNDLE_LIBRARIES)
set(LB_EDITION_TESTS_LEFT_OUT)
set(LB_EDITION_TESTS_ADDED
  RecorderSettingsTest.cpp
  RecorderMethodTableTest.cpp
  RecorderColorsTest.cpp)
