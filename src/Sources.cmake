# The XML document model, relative to src/; the XML fuzz target and benchmark build it alone.
set(LB_XML_SOURCES
  base/XMLDocument.cpp
  base/XMLNodeRecord.cpp
  base/XMLReferences.cpp
  base/XMLParseContents.cpp
  base/XMLParser.cpp
  base/XMLWriter.cpp
  base/XMLFile.cpp
  base/XMLBlockCache.cpp)

# The common sources, relative to src/. Editions replace entries by file name.
set(LB_COMMON_SOURCES
  base/PluginError.cpp
  base/ThreadLock.cpp
  base/FileHelpers.cpp
  base/DatedPath.cpp
  base/TextHelpers.cpp
  base/DebugString.cpp
  ${LB_XML_SOURCES}
  base/MediaLinkDso.cpp
  base/DecimalText.cpp
  base/PluginProperty.cpp
  base/PluginVersion.cpp
  base/LocalConfig.cpp
  base/LocalConfigSettings.cpp
  base/XMLText.cpp
  base/PluginManager.cpp
  base/DrawCoordinates.cpp
  base/SnapShapeText.cpp
  base/SnapLine.cpp
  base/SnapLineList.cpp
  base/SnapLineListText.cpp
  base/SnapPolygon.cpp
  base/SnapPolygonPoints.cpp
  base/SnapPolygonList.cpp
  base/SnapPolygonListText.cpp
  base/DrawManager.cpp
  base/DrawSnapManager.cpp
  base/SnapShapeInside.cpp
  base/DetectionRegion.cpp
  base/DetectionRegionList.cpp
  base/WindowArrangement.cpp
  base/RegionDocument.cpp
  base/RegionEdit.cpp
  base/RegionDragBounds.cpp
  base/DrawRegionManager.cpp
  base/OSDOverlay.cpp
  base/OSDPlacement.cpp
  base/OSDOverlayList.cpp
  base/OSDOverlayText.cpp
  base/OSDOverlayReadForm.cpp
  base/FishEyeBox.cpp
  base/DrawOSDManager.cpp
  base/DrawOSDManagerFishEye.cpp
  base/ZoomDisplayRegion.cpp
  base/ZoomManager.cpp
  base/win/EZoomManager.cpp
  macLensBridge/PluginManager_mac.cpp
  macLensBridge/LensBridge.cpp
  macLensBridge/LensBridgeEvents.cpp
  macLensBridge/LensBridgeJobs.cpp
  macLensBridge/LensBridgeFiles.cpp
  macLensBridge/LensBridgeInfo.cpp
  macLensBridge/MySavePanel.cpp
  macLensBridge/MySavePanelProcess.cpp
  macLensBridge/MyOpenPanel.cpp
  macLensBridge/LensBridgeRecord.cpp
  macLensBridge/LensBridgePlay.cpp
  macLensBridge/PageCall.cpp
  macLensBridge/ManagerDelegate.cpp
  macLensBridge/PluginDelegate.cpp
  macLensBridge/NPEntry.cpp
  macLensBridge/npp_gate.cpp
  macLensBridge/npn_gate.cpp
  macLensBridge/ScriptableObject.cpp
  macLensBridge/NPArgsManager.cpp
  macLensBridge/PluginId.cpp
  macLensBridge/ScriptMethodTable.cpp
  macLensBridge/ScriptEditionRows.cpp
  macLensBridge/OpenGLDraw.cpp
  macLensBridge/OpenGLFont.cpp
  macLensBridge/LabelRaster.cpp
  macLensBridge/ZoomManager_mac.cpp
  macLensBridge/DrawRegionManager_mac.cpp
  macLensBridge/DrawOSDManager_mac.cpp
  macLensBridge/DrawOSDManagerFishEye_mac.cpp
  macLensBridge/DrawSnapManager_mac.cpp
  macLensBridge/DrawSnapPolygon_mac.cpp
  macLensBridge/DrawDetectLine_mac.cpp
  macLensBridge/DrawDetectLineArrows_mac.cpp
  macLensBridge/SnapArrowDrawing.cpp
  macLensBridge/ColorValue.cpp
  macLensBridge/PlayLayer.cpp
  macLensBridge/PlayLayerUpdateRule.cpp
  macLensBridge/PlayView.cpp
  macLensBridge/PlayViewDraw.cpp
  macLensBridge/PlayViewOverlay.cpp
  macLensBridge/PlayViewRegions.cpp
  macLensBridge/PlayViewPointer.cpp
  macLensBridge/PlayViewTextOverlay.cpp
  macLensBridge/PlayViewMouse.cpp
  macLensBridge/PlayViewEditorMouse.cpp
  macLensBridge/PlayViewNotifications.cpp
  macLensBridge/PlayViewZoom.cpp
  macLensBridge/ViewText.cpp
  macLensBridge/PlayViewRecord.cpp
  macLensBridge/PlayViewPlay.cpp
  macLensBridge/LensBridgeViews.cpp
  macLensBridge/LensBridgeLayout.cpp
  macLensBridge/LensBridgeOverlay.cpp
  macLensBridge/LensBridgeMouse.cpp
  macLensBridge/PointerCapture.cpp
  macLensBridge/ViewHitTest.cpp
  macLensBridge/FullScreenWindow.cpp
  macLensBridge/PlayViewFullScreen.cpp
  macLensBridge/LensBridgeFullScreen.cpp
  macLensBridge/PluginDelegateFullScreenShow.cpp
  macLensBridge/PlayViewFullScreenEvents.cpp
  macLensBridge/PlayViewSnapShapes.cpp
  macLensBridge/LensBridgeSnap.cpp
  macLensBridge/SocketDebug/SocketDebug.cpp
)
# Operations that an edition replaces with a file of the same name.
list(APPEND LB_COMMON_SOURCES
  macLensBridge/LensBridgeVoiceTalk.cpp
  macLensBridge/PlayViewPlayCall.cpp
  macLensBridge/PlayViewRuleInfo.cpp
  macLensBridge/PlayViewRuleSteps.cpp
  macLensBridge/EngineCallbacks.cpp)

# Libraries every edition links.
set(LB_COMMON_LIBRARIES pthread dl)
list(APPEND LB_COMMON_LIBRARIES lb_npapi)
list(APPEND LB_COMMON_LIBRARIES lb_appkit)
# OpenGL: libOSMesa carries the GL API, the same library the appkit layers draw with.
list(APPEND LB_COMMON_LIBRARIES OSMesa)
# The engine's records (header only; the engine itself is loaded at run time).
list(APPEND LB_COMMON_LIBRARIES MediaLinkRecords)

# The stand-in engine build that a bundle carries unless its edition names its own, and further
# shared libraries copied into every bundle folder beside the module (targets defined under platform/).
set(LB_ENGINE MediaLink)
set(LB_BUNDLE_LIBRARIES)
