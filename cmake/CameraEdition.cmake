# What the camera edition builds (see cmake/Editions.cmake): the common lists with these features
# (cmake/Features.cmake), and its own tests in tests/editions/camera.
set(LB_EDITION_FEATURES
  FISH_INFO
  FISHEYE
  FILE_EXPORT
  HTTP_ERROR_INFO
  DECRYPT
  PLAYBACK_SOURCE
  TEMPERATURE_OVERLAY
  PACKAGE_TYPE
  PAGE_KEYS
  FULL_SCREEN_LAYOUTS
  HTTP_REQUESTS
  ASYNC_UPLOAD
  REPORT_EXPORT
  PEOPLE_COUNTING
  IVS_KINDS
  VOICE_TALK_V20
  NEWER_SNAP
  SEARCH_LINES
  SNAP_POINTS
  CUSTOM_WINDOWS
  VOICE_TALK_EX
  NETWORK_INFO
  ENCRYPT
  FOLDER_OPENING
  PLAYBACK_TRANSCODING)
# Its scriptable names in order and its built-in colours.
set(LB_EDITION_TESTS_ADDED
  CameraMethodTableTest.cpp
  CameraColorsTest.cpp)
