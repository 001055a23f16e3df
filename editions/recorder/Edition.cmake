# What the recorder edition builds otherwise than the common lists (see cmake/Editions.cmake).
# Its features (cmake/Features.cmake); no fisheye, custom windows, file export, HTTP error text,
# decryption, playback source, temperature overlay, page keys, full-screen layouts, analysis switch
# by kind or the voice talk with nine numbers; its exports as text or spreadsheet files.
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
  PLAYBACK_TRANSCODING
  TEXT_OR_SHEET_EXPORTS)
set(LB_EDITION_SOURCES_LEFT_OUT)
set(LB_EDITION_SOURCES_ADDED)
set(LB_EDITION_ENGINE MediaLinkRecorder)
set(LB_EDITION_BUNDLE_LIBRARIES)
set(LB_EDITION_TESTS_LEFT_OUT)
set(LB_EDITION_TESTS_ADDED
  RecorderSnapLabelTest.cpp
  RecorderSettingsTest.cpp
  RecorderMethodTableTest.cpp
  RecorderColorsTest.cpp)
