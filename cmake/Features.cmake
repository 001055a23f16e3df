# The features an edition may have, each with the files it brings in. An edition names its features
# in its list (LB_EDITION_FEATURES in editions/<folder>/Edition.cmake, the camera edition's in
# cmake/CameraEdition.cmake); a feature it does not name is left out of its build, and its generated
# header EditionFeatures.h defines LB_FEATURE_<NAME> as 1 for the features it has, 0 for the others.
#
# lb_feature(NAME
#   [SOURCES file...]           built by the editions with the feature
#   [TESTS file...]             test files run by the editions with the feature
#   [SOURCES_WITHOUT file...]   built by the editions without it, in its place
#   [TESTS_WITHOUT file...]     test files run by the editions without it
#   [CLASSES name...]           classes (or Class::operation) that only its sources define: the
#                               module of an edition with the feature defines each of them, one
#                               without it none (the ctest check edition_symbols)
#   [LIBRARIES target...])      libraries of the bundle that its sources link by name
# Files are relative to the tree. A feature's own files stand in src/features/<name>/ (tests in
# tests/features/<name>/) where they take the place of a file of the same name: such a file is
# listed on the other side of the same feature (SOURCES against SOURCES_WITHOUT), and no other file of
# an edition's build may share its name. A file of an edition's folder (or of
# tests/editions/<folder>) replaces the feature's file of the same name, as it replaces a common one.
function(lb_feature name)
  cmake_parse_arguments(PARSE_ARGV 1 feature "" "" "SOURCES;TESTS;SOURCES_WITHOUT;TESTS_WITHOUT;CLASSES;LIBRARIES")
  if(feature_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "lb_feature(${name}): unknown arguments ${feature_UNPARSED_ARGUMENTS}")
  endif()
  foreach(kind IN ITEMS SOURCES TESTS SOURCES_WITHOUT TESTS_WITHOUT)
    foreach(file IN LISTS feature_${kind})
      if(NOT EXISTS ${CMAKE_SOURCE_DIR}/${file})
        message(FATAL_ERROR "lb_feature(${name}): ${file} does not exist")
      endif()
    endforeach()
    set_property(GLOBAL PROPERTY LB_FEATURE_${name}_${kind} ${feature_${kind}})
  endforeach()
  set_property(GLOBAL PROPERTY LB_FEATURE_${name}_CLASSES ${feature_CLASSES})
  set_property(GLOBAL PROPERTY LB_FEATURE_${name}_LIBRARIES ${feature_LIBRARIES})
  set_property(GLOBAL APPEND PROPERTY LB_FEATURES ${name})
endfunction()

# The engine's fisheye information messages and the manager's operation that takes them.
lb_feature(FISH_INFO
  SOURCES
    src/macLensBridge/ManagerDelegateFishInfo.cpp
    src/macLensBridge/PluginManagerFishInfo_mac.cpp
  TESTS
    tests/features/fish_info/FishMsgInfoTest.cpp
  CLASSES FishMsgInfo CPluginManager_mac::ProcessMXMessageCallBack)

# Fisheye views: their layouts, roles, boxes, labels and the camera's listener.
lb_feature(FISHEYE
  SOURCES
    src/base/FishEyeModes.cpp
    src/macLensBridge/FishEyeController.cpp
    src/macLensBridge/FishEyeControllerLayout.cpp
    src/macLensBridge/FishEyeControllerBoxes.cpp
    src/macLensBridge/PlayViewFishEye.cpp
    src/macLensBridge/FishEyeControllerPlay.cpp
    src/macLensBridge/FishEyeControllerPTZ.cpp
    src/macLensBridge/FishEyeControllerSteps.cpp
    src/macLensBridge/PlayViewFishEyePlay.cpp
    src/macLensBridge/PlayViewFishEyePTZ.cpp
    src/macLensBridge/PlayViewFishEyeMouse.cpp
    src/macLensBridge/FishEyeHooks.cpp
  SOURCES_WITHOUT
    src/macLensBridge/FishEyeHooksNone.cpp
  TESTS_WITHOUT
    tests/features/fisheye/ScriptNoFishEyeRows.cpp
  TESTS
    tests/macLensBridge/LensBridgeFishEyeTest.cpp
    tests/macLensBridge/PlayViewFishEyeTest.cpp
    tests/macLensBridge/LensBridgeFishEyePlayTest.cpp
    tests/macLensBridge/LensBridgeFishEyeFullScreenTest.cpp
    tests/features/fisheye/ScriptFishEyeRows.cpp
    tests/features/fisheye/PlayViewFishEyeZoomBandTest.cpp
  CLASSES CFishEyeController PlayViewFishEye)

# The page's file export, HTTP error text and decryption.
lb_feature(FILE_EXPORT
  CLASSES CLensBridge::ExportFile)
lb_feature(HTTP_ERROR_INFO
  SOURCES
    src/macLensBridge/LensBridgeHttpErrorInfo.cpp
  TESTS
    tests/features/http_error_info/LensBridgeHttpErrorInfoTest.cpp
  CLASSES CLensBridge::GetHttpErrorInfo)
lb_feature(DECRYPT
  SOURCES
    src/macLensBridge/LensBridgeDecrypt.cpp
  CLASSES CLensBridge::GetDecryptString)

# The engine's network information text.
lb_feature(NETWORK_INFO
  SOURCES
    src/macLensBridge/LensBridgeNetworkInfo.cpp
  TESTS
    tests/features/network_info/LensBridgeNetworkInfoTest.cpp
  CLASSES CLensBridge::GetInfo)

# The page's original text with its flag, and the engine's encryption of it (which the decryption
# takes its flag from).
lb_feature(ENCRYPT
  SOURCES
    src/macLensBridge/LensBridgeEncrypt.cpp
  TESTS
    tests/features/encrypt/LensBridgeEncryptTest.cpp
  CLASSES CLensBridge::SetOriginalString CLensBridge::GetEncryptString)

# Opening a folder of the computer in the file browser.
lb_feature(FOLDER_OPENING
  SOURCES
    src/macLensBridge/LensBridgeFolderOpening.cpp
  TESTS
    tests/features/folder_opening/LensBridgeOpenDirectoryTest.cpp
  CLASSES CLensBridge::OpenDirectory)

# The page's compression settings that a playback of a transcoding stream hands the engine (else
# such a playback hands none).
lb_feature(PLAYBACK_TRANSCODING
  SOURCES
    src/macLensBridge/LensBridgeTranscoding.cpp
    src/macLensBridge/PlayViewTranscoding.cpp
  SOURCES_WITHOUT
    src/macLensBridge/PlayViewNoTranscoding.cpp
  TESTS
    tests/features/playback_transcoding/PlayViewTranscodingTest.cpp
    tests/features/playback_transcoding/LensBridgeTranscodingTest.cpp
  CLASSES CLensBridge::SetTrsPlayBackParam PlayView::SetTrsPlayBackParam)

# The page's choice of the playback source group.
lb_feature(PLAYBACK_SOURCE
  SOURCES
    src/macLensBridge/LensBridgePlaybackSource.cpp
  TESTS
    tests/features/playback_source/LensBridgePlaybackSourceTest.cpp
  CLASSES CLensBridge::SetPlayBackType)

# The temperature overlay settings (point, line, box) and the private-data capture flag.
lb_feature(TEMPERATURE_OVERLAY)

# The recording package type that the page may choose, which downloads pass to the engine.
lb_feature(PACKAGE_TYPE
  SOURCES
    src/macLensBridge/LensBridgePackageType.cpp
  CLASSES CLensBridge::SetPackageType PlayView::SetPackageType)

# The upgrade start that searches a folder for the device image by its header name (else the one
# that hands all six texts to the engine).
lb_feature(UPGRADE_FILE_FINDER
  SOURCES
    src/features/upgrade_file_finder/LensBridgeUpgradeFinder.cpp
    src/features/upgrade_file_finder/UpgradeFileFinder.cpp
  SOURCES_WITHOUT
    src/macLensBridge/LensBridgeUpgradeEx.cpp
  TESTS
    tests/features/upgrade_file_finder/UpgradeFileFinderTest.cpp
  CLASSES FindTargetFile)

# Keys of the plug-in area go to the page (else they are offered to the views).
lb_feature(PAGE_KEYS
  SOURCES
    src/macLensBridge/LensBridgeKeyDown.cpp
  SOURCES_WITHOUT
    src/macLensBridge/LensBridgeKeyDownToViews.cpp
    src/macLensBridge/PlayViewKeyDown.cpp)

# Custom windows: the page's list of windows placed by fractions of the plug-in area, the drags of
# the movable ones in the page and in the instance's full screen, and their layout there.
lb_feature(CUSTOM_WINDOWS
  SOURCES
    src/base/CustomWindowList.cpp
    src/base/WindowArrangementCustom.cpp
    src/macLensBridge/LensBridgeCustomLayout.cpp
    src/macLensBridge/PlayViewCustomWindowDrag.cpp
    src/macLensBridge/FullScreenWindowCustom.cpp
  TESTS
    tests/base/CustomWindowListTest.cpp
    tests/base/WindowArrangementCustomTest.cpp
    tests/macLensBridge/LensBridgeCustomLayoutTest.cpp
    tests/features/custom_windows/FullScreenWindowCustomTest.cpp
  CLASSES CustomWindowList CustomWindow::UpdatePolygonPos WindowArrangement::CustomWindowFrame
          CLensBridge::ArrangeCustomWindow PlayView::dragCustomWindowTo FullScreenWindow::updateCustomWindowPos)

# The instance's full screen takes custom and fisheye layouts and forwards left releases and drags
# (else only the N x N grid and left presses); with custom windows only.
lb_feature(FULL_SCREEN_LAYOUTS
  SOURCES
    src/macLensBridge/PluginDelegateFullScreen.cpp
  SOURCES_WITHOUT
    src/macLensBridge/PluginDelegateGridFullScreen.cpp
  TESTS
    tests/features/full_screen_layouts/LensBridgeFullScreenCustomLayoutTest.cpp)

# The engine's HTTP requests with the hand-off of their answers.
lb_feature(HTTP_REQUESTS
  SOURCES
    src/macLensBridge/LensBridgeHttp.cpp
    src/macLensBridge/HttpMsgInfo.cpp
    src/macLensBridge/PluginManagerHttp_mac.cpp
  TESTS
    tests/macLensBridge/LensBridgeHttpTest.cpp
    tests/features/http_requests/ManagerDelegateHttpTest.cpp
  CLASSES HttpMsgInfo CLensBridge::SubmitHttpRequest CPluginManager_mac::ProcessHttpRequestCb)

# The asynchronous upload, the report export, the people-counting lines and the analysis switch by
# kind (the page's and the view's).
lb_feature(ASYNC_UPLOAD
  SOURCES
    src/macLensBridge/LensBridgeAsyncUpload.cpp
  TESTS
    tests/features/async_upload/LensBridgeAsyncUploadTest.cpp
  CLASSES CLensBridge::StartAsynUpload)
lb_feature(REPORT_EXPORT
  CLASSES CLensBridge::ExportReport)

# The exports' dialogs take logs and reports as text or spreadsheet files, typed by the chosen name,
# and a configuration under any name (else logs and reports as text files, a configuration as a
# spreadsheet or under the page's name).
lb_feature(TEXT_OR_SHEET_EXPORTS
  SOURCES
    src/macLensBridge/ExportDialogsTextOrSheet.cpp
  SOURCES_WITHOUT
    src/macLensBridge/ExportDialogs.cpp
  TESTS
    tests/features/text_or_sheet_exports/LensBridgeExportsTest.cpp
  TESTS_WITHOUT
    tests/macLensBridge/LensBridgeExportsTest.cpp)
lb_feature(PEOPLE_COUNTING
  SOURCES
    src/macLensBridge/PlayViewPeopleCounting.cpp
  TESTS
    tests/features/people_counting/PlayViewPeopleCountingTest.cpp
  CLASSES PlayView::EnablePDC CLensBridge::EnablePDC)
lb_feature(IVS_KINDS
  TESTS
    tests/features/ivs_kinds/LensBridgeAnalysisKindsTest.cpp
  CLASSES CLensBridge::EnableIVS PlayView::EnableIVS)

# The voice talk whose nine arguments the page gives (the edition's own row).
lb_feature(VOICE_TALK_V20)

# The voice talk's longer page form, which gives three of the edition's numbers (the edition's own
# row).
lb_feature(VOICE_TALK_EX)

# Plays without a window whose decoded frames the play layer draws through the render library, with
# the full-screen cells' own layers that the frames move into and electronic zoom of the picture
# drawn (else the engine draws into the views' layers and zooms through its display region).
lb_feature(DECODED_FRAMES
  SOURCES
    src/features/decoded_frames/PlayLayerPicture.cpp
    src/features/decoded_frames/PlayViewPlayAttach.cpp
    src/features/decoded_frames/PlayViewLayerSwap.cpp
    src/features/decoded_frames/FullScreenWindowCells.cpp
    src/features/decoded_frames/ZoomPictureRegion.cpp
  SOURCES_WITHOUT
    src/macLensBridge/PlayLayerPicture.cpp
    src/macLensBridge/PlayViewPlayAttach.cpp
    src/macLensBridge/PlayViewLayerSwap.cpp
    src/macLensBridge/FullScreenWindowCells.cpp
    src/base/ZoomPictureRegion.cpp
  TESTS
    tests/features/decoded_frames/PlayLayerTest.cpp
    tests/features/decoded_frames/PlayViewDecodedPlayTest.cpp
    tests/features/decoded_frames/FullScreenWindowCellsTest.cpp
    tests/features/decoded_frames/ZoomPictureRegionTest.cpp
  TESTS_WITHOUT
    tests/macLensBridge/PlayLayerTest.cpp
    tests/features/decoded_frames/PlayViewCellLoanTest.cpp
    tests/features/decoded_frames/PlayLayerUpdateRuleTest.cpp
    tests/base/ZoomManagerTest.cpp
    tests/macLensBridge/PlayViewZoomTest.cpp
  CLASSES PlayLayer::setYUVDataWithBuf PlayLayer::currentYUVData PlayLayer::copyCurrentYUVData
          PlayView::processDisplayData
  LIBRARIES PixelPainter)

# The camera manager's snap model with its target-polygon clearing, pick mode, break lines,
# whole-line moves, shoulder and arrow texts, the drawing of its line kinds, and the page's reports
# of picked lines and shapes, with the rules of its lines, shapes and gestures that the older model
# has otherwise (else the older model: lines, shapes, gestures, texts and drawing of its own on the
# common records, lists, manager and drawer, src/features/older_snap/).
lb_feature(NEWER_SNAP
  SOURCES
    src/base/SnapLineEnds.cpp
    src/base/SnapLineElement.cpp
    src/base/SnapLineListAdd.cpp
    src/base/SnapPolygonOutline.cpp
    src/base/SnapPolygonElement.cpp
    src/base/SnapPolygonListAdd.cpp
    src/base/SnapPolygonListCurrent.cpp
    src/base/DrawSnapManagerTexts.cpp
    src/base/DrawSnapManagerLine.cpp
    src/base/DrawSnapManagerLineMove.cpp
    src/base/DrawSnapManagerRectangle.cpp
    src/base/DrawSnapManagerRectangleSpan.cpp
    src/base/DrawSnapManagerPolygon.cpp
    src/base/DrawSnapManagerPolygonDrag.cpp
    src/base/DrawSnapManagerPick.cpp
    src/macLensBridge/DrawSnapLine_mac.cpp
    src/macLensBridge/DrawSnapPolygonShape_mac.cpp
    src/macLensBridge/DrawDetectLineRule_mac.cpp
    src/macLensBridge/PlayViewSnap.cpp
    src/macLensBridge/LensBridgeSnapPicks.cpp
    src/base/SnapLineShoulderArrowText.cpp
    src/base/DrawSnapManagerWholeLine.cpp
    src/base/DrawSnapManagerBreakLine.cpp
    src/base/DrawSnapManagerModes.cpp
    src/base/DrawSnapManagerCountTick.cpp
    src/macLensBridge/DrawSnapLineKinds_mac.cpp
  SOURCES_WITHOUT
    src/features/older_snap/SnapLineEnds.cpp
    src/features/older_snap/SnapLineElement.cpp
    src/features/older_snap/SnapLineListAdd.cpp
    src/features/older_snap/SnapPolygonOutline.cpp
    src/features/older_snap/SnapPolygonElement.cpp
    src/features/older_snap/SnapPolygonListAdd.cpp
    src/features/older_snap/SnapPolygonListCurrent.cpp
    src/features/older_snap/DrawSnapManagerTexts.cpp
    src/features/older_snap/DrawSnapManagerLine.cpp
    src/features/older_snap/DrawSnapManagerLineMove.cpp
    src/features/older_snap/DrawSnapManagerRectangle.cpp
    src/features/older_snap/DrawSnapManagerRectangleSpan.cpp
    src/features/older_snap/DrawSnapManagerPolygon.cpp
    src/features/older_snap/DrawSnapManagerPolygonDrag.cpp
    src/features/older_snap/DrawSnapManagerPick.cpp
    src/features/older_snap/DrawSnapLine_mac.cpp
    src/features/older_snap/DrawSnapPolygonShape_mac.cpp
    src/features/older_snap/DrawDetectLineRule_mac.cpp
    src/features/older_snap/PlayViewSnap.cpp
  TESTS
    tests/base/DrawSnapManagerTest.cpp
    tests/base/DrawSnapManagerLineTest.cpp
    tests/base/DrawSnapManagerPolygonTest.cpp
    tests/macLensBridge/DrawSnapLineMacTest.cpp
    tests/macLensBridge/DrawSnapPolygonMacTest.cpp
    tests/macLensBridge/PlayViewSnapTest.cpp
    tests/features/newer_snap/LensBridgeSnapPicksTest.cpp
    tests/features/newer_snap/DrawSnapManagerWholeLineTest.cpp
    tests/features/newer_snap/PlayViewSnapRubberBandTest.cpp
  TESTS_WITHOUT
    tests/features/older_snap/OlderSnapShapeTest.cpp
    tests/features/older_snap/OlderSnapManagerTest.cpp
    tests/features/older_snap/OlderSnapViewTest.cpp
    tests/features/older_snap/OlderSnapDrawTest.cpp
    tests/features/older_snap/OlderSnapOverlayPassesTest.cpp)

# The search line that the page's playback draw type lets the mouse draw, its text and drawing.
lb_feature(SEARCH_LINES
  SOURCES
    src/base/DrawLine.cpp
    src/base/DrawLineList.cpp
    src/base/DrawSnapManagerSearchLine.cpp
    src/macLensBridge/DrawSearchLine_mac.cpp
    src/macLensBridge/LensBridgeSearchLine.cpp
    src/macLensBridge/PlayViewSearchLine.cpp
  SOURCES_WITHOUT
    src/macLensBridge/PlayViewNoSearchLine.cpp
  TESTS
    tests/base/DrawLineListTest.cpp
    tests/base/DrawSnapManagerSearchLineTest.cpp
    tests/macLensBridge/DrawSearchLineMacTest.cpp
    tests/features/search_lines/PlayViewSearchLineTest.cpp
  CLASSES CDrawLine CDrawLineList CDrawSnapManager_mac::DrawGeneralLine_GDI)

# Snap points: their list and text, the mouse's snap draw mode 5 and their drawing.
lb_feature(SNAP_POINTS
  SOURCES
    src/base/SnapPoint.cpp
    src/base/SnapPointManager.cpp
    src/base/DrawSnapManagerPoint.cpp
    src/macLensBridge/DrawSnapPoint_mac.cpp
    src/macLensBridge/LensBridgeSnapPoints.cpp
    src/macLensBridge/PlayViewSnapPoints.cpp
  TESTS
    tests/base/SnapPointManagerTest.cpp
    tests/base/DrawSnapManagerPointTest.cpp
    tests/macLensBridge/DrawSnapPointMacTest.cpp
  CLASSES CSnapPoint CSnapPointManager)
