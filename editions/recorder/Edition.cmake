# What the recorder edition builds otherwise than the common lists (see cmake/Editions.cmake).
# Its features (cmake/Features.cmake); no fisheye, custom windows, file export, HTTP error text,
# decryption, playback source, temperature overlay, page keys, full-screen layouts, analysis switch
# by kind or the voice talk with nine numbers.
set(LB_EDITION_FEATURES
  PACKAGE_TYPE
  HTTP_REQUESTS
  ASYNC_UPLOAD
  REPORT_EXPORT
  PEOPLE_COUNTING
  NEWER_SNAP
  VOICE_TALK_EX
  NETWORK_INFO
  ENCRYPT
  FOLDER_OPENING
  PLAYBACK_TRANSCODING)
# The exports' dialogs, shared with the generic edition: logs and reports exported as text or
# spreadsheet files.
set(LB_EDITION_SOURCES_LEFT_OUT
  macLensBridge/ExportDialogs.cpp)
set(LB_EDITION_SOURCES_ADDED)
set(LB_EDITION_SHARED_SOURCES
  macLensBridge/ExportDialogsTextOrSheet.cpp)
set(LB_EDITION_ENGINE MediaLinkRecorder)
set(LB_EDITION_BUNDLE_LIBRARIES)
set(LB_EDITION_TESTS_LEFT_OUT
  macLensBridge/LensBridgeExportsTest.cpp)
set(LB_EDITION_TESTS_ADDED
  ../LensBridgeExportsTest.cpp
  RecorderSnapLabelTest.cpp
  RecorderSettingsTest.cpp
  RecorderMethodTableTest.cpp
  RecorderColorsTest.cpp)
