#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "DrawSnapManager_mac.h"
#include "EditionConfig.h"

#include "DrawOSDManager_mac.h"
#include "DrawRegionManager_mac.h"
#include "EZoomManager.h"
#include "Event.h"
#include "FishEyeHooks.h"
#include "Geometry.h"
#include "Layer.h"
#include "MediaLinkTypes.h"
#include "PlayLayer.h"
#include "PlayMode.h"
#include "PluginProperty.h"
#include "PointerCapture.h"
#include "ThreadLock.h"
#include "ThreadSafety.h"
#include "Timer.h"
#include "ZoomManager_mac.h"

class CLensBridge;
class PluginDelegate;

// A rectangle of four ints, in the order left, top, right, bottom.
struct tagRECT {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// One video cell of a plug-in instance. What the user sees is its cell layer (background colour
// and a one-pixel border that shows the selection) and, inside it, its play layer, into which the
// media engine renders a play and over which the overlay managers of the view's play mode draw.
// The instance creates 64 of them, adds their cell layers to its root layer and drives them by
// index; the full-screen window may borrow the play layer into a cell of its own.
//
// Main thread only, except what the engine calls on its own threads: the per-frame callback
// MXDrawFunc and the fisheye draw callback FECDrawFun (PlayViewDraw.h), the additional-data
// callback AdditionFunc and, where the edition decodes, processDisplayData. They read only the
// atomic members, the current play layer under the play lock (lockedPlayLayer) with the copy of its
// size that it keeps, and, for the fisheye drawing, the text-overlay manager under its lock.
class PlayView : public appkit::Object {
 public:
  // The 4:3 and 16:9 picture ratios of the play-window types 1 and 2.
  static constexpr float kRatio4By3 = 4.0f / 3.0f;
  static constexpr float kRatio16By9 = 16.0f / 9.0f;

  // Takes the cell, border and play-layer colours from the table. A manager that cannot be
  // created stays null, with last error PLUGIN_ERROR_NO_OBJECT (7).
  PlayView(int index, const _COLOR_PROPERTY& colors);

  // A new delegate other than the current one replaces it (the view holds a reference); null
  // keeps the current one.
  void setPluginDelegate(PluginDelegate* delegate);
  PluginDelegate* pluginDelegate() const { return _pluginDelegate.get(); }
  // The owning instance, not owned.
  void setPluginPointer(CLensBridge* plugin) { _plugin = plugin; }
  CLensBridge* pluginPointer() const { return _plugin; }
  // Play mode 0 to 9, stored unchecked; it takes effect on the border at the next setSelected.
  void setPlayModeType(unsigned mode) { _playModeType = mode; }
  unsigned playModeType() const { return _playModeType; }
  void setZeroChanInfo(int playing, int enlarge);
  bool zeroChanPlaying() const { return m_bZeroChanPlaying; }
  bool zeroChanEnlarge() const { return m_bZeroChanEnlarge; }
  // 0 or 1; any other value stores 0.
  void setCanFullScreen(unsigned value);
  unsigned canFullScreen() const { return m_iCanFullScreen; }

  int index() const { return _index; }
  // The engine play handle; -1 none.
  int GetPlayID() const { return playID; }
  bool isPlaying() const { return playID >= 0; }
  bool selected() const { return _selected; }
  bool isMaximize() const { return _isMaximize; }
  // The current cell layer and play layer. The main thread changes them under the play lock and,
  // as their only writer, reads them without it.
  appkit::Layer* layer() const NO_THREAD_SAFETY_ANALYSIS { return _curBackgroundLayer.get(); }
  PlayLayer* curPlayLayer() const NO_THREAD_SAFETY_ANALYSIS { return _curPlayLayer.get(); }
  // The current play layer for the engine's callbacks, read under the play lock; the reference keeps
  // it while the callback uses it.
  appkit::Ref<PlayLayer> lockedPlayLayer();
  CDrawRegionManager_mac* drawRegionMgr() const { return _drawRegionMgr.get(); }
  CDrawOSDManager_mac* drawOSDMgr() const { return _drawOSDMgr.get(); }
  CZoomManager_mac* zoomMgr() const { return _zoomMgr.get(); }
  bool zoomEnable() const { return m_bZoomEnable; }
#if LB_FEATURE_SEARCH_LINES
  unsigned playbackDrawType() const { return m_iPlaybackDrawType; }
#endif
  // The latest 3D-positioning text; empty before the first.
  const std::string& sz3dZoomInfo() const { return _sz3dZoomInfo; }
  void setSz3dZoomInfo(std::string text) { _sz3dZoomInfo = std::move(text); }
  // The view's fisheye side (FishEyeHooks.h); null in an edition without fisheye views.
  PlayViewFishEye* fishEye() const { return _fishEye.get(); }
  // What the fisheye side (PlayViewFishEye) does with the view beyond reading it through GetPlayID,
  // selected, channelNumber, drawOSDMgr, pluginPointer and isInFullScreenMode:
  // Steps after the engine accepted a play: the layer start (or the engine stop when it refuses),
  // the overlay and per-frame callbacks and the overlay switches. 0 or -1.
  int attachPlay(int handle, bool reverse);
  // A sub play's handle taken for the current play layer: 0, or -1 after the engine stop when the
  // layer refuses.
  int takePlay(int handle);
  // The play forgotten without an engine stop: the normal play layer stopped and the view idle.
  void forgetPlay();
  // The settings' folder of the view's pictures, by its stream type.
  std::string pictureBasePath() const;
  // Tells the instance that the view was selected (selectView).
  void postSelectView() const;

  bool bEnablePDC() const { return _enablePDC; }
  void setBEnablePDC(bool enable) { _enablePDC = enable; }

#if LB_FEATURE_CUSTOM_WINDOWS
  // The custom-window dragging of the instance and the full-screen window
  // (PlayViewCustomWindowDrag.cpp): the last step, the drag point and the point where the drag
  // began.
  appkit::Point getDragDelta() const { return m_deltaPos; }
  void setDragDelta(appkit::Point delta) { m_deltaPos = delta; }
  appkit::Point getDragOriginPoints() const { return m_dragOriginPoints; }
  void setDragOriginPoints(appkit::Point point) { m_dragOriginPoints = point; }
  appkit::Point getDragCurPoints() const { return m_dragCurPoints; }
  void setDragCurPoints(appkit::Point point) { m_dragCurPoints = point; }
  // One step of a custom-window drag to the point: stores the step as the view's delta and the
  // point as its drag point. True when the window is to move: the point moved, and not straight
  // back by the previous step.
  bool dragCustomWindowTo(appkit::Point point);
  // A press that may start a drag: the point becomes the drag point and the drag origin.
  void startCustomWindowDrag(appkit::Point point);
#endif

  // Border colour by play mode: in modes 0 and 7 the selected or the plain border colour, in
  // the other modes none (clear).
  void setSelected(bool selected);
  void setHidden(bool hidden);
  // The current cell layer's own hidden state.
  bool hidden() const;

  // Places the current cell layer (frame in its superlayer's coordinates) and the play layer
  // inside it: the whole cell, or in play mode 0 the 4:3 or 16:9 box of play-window type 1 or 2.
  void setFrame(const appkit::Rect& frame);
  // setFrame with origin (left, top) and size (width, height); the repaint flag has no effect.
  void Move(int left, int top, int width, int height, bool repaint);
  // The page's layouts: the view's place and visibility in the page. While the full-screen window
  // holds the view they go to its own cell only, the full-screen cell left as it is, and the play
  // layer follows when the view comes back (restorePlayLayer).
  void setPageFrame(const appkit::Rect& frame);
  void setPageHidden(bool hidden);
  // The view's own cell layer, in the page also while the full-screen window holds the view.
  appkit::Layer* pageLayer() const { return _backgroundLayer.get(); }
  // The current play layer's frame, truncated; origin relative to the cell, y up from its bottom.
  // The overlays draw and hit-test in its size, in full screen too.
  int playLayerX() const;
  int playLayerY() const;
  int playLayerWidth() const;
  int playLayerHeight() const;
  // Fills left 0, top 0, right = height, bottom = width of the play layer: the fisheye callers
  // take the width as bottom - left and the height as right - top. The first argument is not read.
  void GetClientRect(void* unused, tagRECT* rect) const;
  // Whether the point (superlayer coordinates) lies in the current cell frame, edges included.
  bool pointInViewFrame(appkit::Point point) const;

  // The full-screen window lends the view one of its cells (PlayViewLayerSwap.cpp): the cell, after
  // the window moved the view's play layer into it, or, where the edition decodes, the cell and its
  // own play layer, which becomes the current one and takes the view's last frame. 0, or -1
  // (nothing changed) for a null layer or when the current play layer is not the view's own.
  int resetPlayLayer(PlayLayer* playLayer, appkit::Layer* cell);
  // Takes the own layers back (where the edition decodes, with the full-screen layer's last frame;
  // nothing when no cell is lent).
  void restorePlayLayer();

  // The repaint tick: a view that is not hidden asks its play layer for a display.
  void setNeedsDisplay();
#if !LB_FEATURE_PAGE_KEYS
  // A key its instance offers it: true when the view took it. The views take none.
  bool keyDown(std::uint16_t keyCode);
#endif

  // The view's texts for the page (PlayViewNotifications.cpp). `RealPlayInfo`: the window, its
  // channel and whether it plays and records.
  std::string getPlayViewInfo() const;
  // `MouseEvent`: the window and event type given, the point of the last mouse event as fractions
  // of the play layer and the delta.
  std::string getPlayViewMouseInfo(unsigned window, unsigned eventType, int delta) const;
  // `ZeroChanInfo`: whether the zero channel is enlarged and the point of its enlargement in per
  // mille of the play layer, from its top left (kept when it is restored).
  std::string sendZeroChanEnlargeInfo() const;
  // Event type kSubWindowEvent posts "subWndEvent" with the sub-event; any other event type posts
  // "selectView" for sub-event 0 and nothing otherwise. The first and last arguments are not read.
  static constexpr int kSubWindowEvent = 1;
  // The sub-events: the "eventType" of a "subWndEvent" notification, each what the view reports.
  enum SubWndEventType : unsigned {
    kSubWndNone = 0,          // nothing the instance answers
    kSubWndRightRelease = 4,  // a right release in the normal mode
    // The fisheye boxes and window-ID labels that the instance is to show or hide; for a box by id
    // the window index is the box id.
    kSubWndHideAllBoxes = 7,
    kSubWndShowAllBoxes = 8,
    kSubWndShowAssignedBoxes = 9,
    kSubWndShowBoxById = 10,
    kSubWndShowCurrentLabel = 12,
    kSubWndShowCurrentBox = 13,
    kSubWndShowAllLabels = 14,
    kSubWndRememberBoxOrigin = 15,  // a press on the selected PTZ window of the page layout
    // A snap shape picked with the mouse.
    kSubWndLinePicked = 17,
    kSubWndPolygonPicked = 18,
    kSubWndRectanglePicked = 19,
    kSubWndSearchLineDrawn = 21,  // the search line has all its points
  };
  void PostMessage(void* unused, int eventType, int subEventType, int param);

  // The box of a picture of the ratio centred in a cell of this size, in single precision.
  static appkit::Rect getPlayLayerRect(appkit::Size cell, float ratio);

  // Playing a stream (PlayViewPlay.cpp; the attachment and stop in PlayViewPlayAttach.cpp). A view
  // plays at most one stream, into its current play layer; the engine handle lives from a successful
  // play until stop.
  // 0; -1 with PLUGIN_ERROR_WRONG_STATE (6) when already playing, with the engine's error when it
  // refuses, or without a code when the layer refuses (the engine play is stopped again).
  int playWithURL(const char* url, const char* auth, unsigned protocolType, const char* startTime, const char* stopTime,
                  int playSrcGroupIndex);
  int ReversePlay(const char* url, const char* auth, unsigned protocolType, const char* startTime,
                  const char* stopTime);
  // Ends the play, its recording and its zoom, and first the view's own full screen where the
  // edition says so (EditionConfig::kStopLeavesFullScreen); always 0.
  int stop();
#if LB_FEATURE_DECODED_FRAMES
  // One decoded frame of the play, on the engine's thread: copied into the current play layer under
  // the play lock. The play, time stamp and type are not read.
  void processDisplayData(int play, char* buffer, int size, int width, int height, int stamp, int type);
#endif
  // Playback controls: 0; -1 with PLUGIN_ERROR_WRONG_STATE (6) when not playing, or with the engine's error.
  int pause();
  int resume();
  int fast();
  int slow();
  int frameForward();
  int changeRangeWithStartTime(const char* startTime, const char* stopTime);
  // The picture time in seconds since 1970, local time; 0 on any failure.
  unsigned getOSDTime();
  // An engine picture time as local seconds since 1970; 0 for a field out of range.
  static unsigned OSDTimeToSeconds(const _MEDIA_LINK_TIME& time);
  int openSound();
  // Sound off for every play of the engine: 0, or -1 with the engine's error.
  static int closeSound();
  // 0 to 100; 0 with PLUGIN_ERROR_WRONG_STATE (6) when not playing.
  unsigned short getVolume();
  // The volume is clamped to 0 to 100.
  int setVolume(int volume);
#if LB_FEATURE_PLAYBACK_TRANSCODING
  // Copies the record for later transcoded playbacks: 0, or -1 (no code) for null
  // (PlayViewTranscoding.cpp).
  int SetTrsPlayBackParam(const MX_COMPRESSION_INFO_V30* info);
  const MX_COMPRESSION_INFO_V30& trsPlayBackParam() const { return m_stCmpRessionInfo; }
  // 1 when the URL names a transcoded playback, else 0.
  static int CheckCovertPlayBack(const char* url);
#endif
#if LB_FEATURE_IVS_KINDS
  // The engine's result; -1 (no code) when not playing.
  int EnableIVS(int kind, signed char enabled);
#endif
#if LB_FEATURE_PACKAGE_TYPE
  int SetPackageType(int type);
#endif
  unsigned GetPlayStreamType() const { return streamType; }
  // Values of 3 or more are ignored.
  void SetPlayStreamType(unsigned type);
  int channelNumber() const { return _channelNumber; }
  // 0 stopped, 1 playing, 2 paused, 3 single frame, 4 reverse playback.
  unsigned playState() const { return playStat; }
  // Sets the channel and the stream type from the URL's last two segments.
  void parseURL(const char* url);
  // Applies the settings' analysis-overlay switches to the current play; results ignored.
  void SetRuleInfoParam();

  // Recording and picture capture of the running play (PlayViewRecord.cpp). Names are plain file
  // names, written into today's dated folder under the settings' folder for the stream type (live:
  // record and capture folders; playback: the playback file and picture folders). A recording is
  // watched by a 1 s timer: it continues in numbered parts beyond the settings' size limit and ends
  // with event 21 to the page when the disk runs nearly full.
  // 0; -1 with PLUGIN_ERROR_WRONG_STATE (6) when not playing or already recording,
  // PLUGIN_ERROR_BAD_ARGUMENT (5) for a bad name, or the engine's error; -2 with
  // PLUGIN_ERROR_NO_SPACE (602); -3 with PLUGIN_ERROR_FOLDER (603).
  int startSaveWithFileName(const char* name);
  // The engine's result; the edition's answer (EditionConfig.h) without a code when not recording.
  // Ends the recording also when the engine refuses.
  int stopSave();
  // A name containing ".bmp" is a BMP of that name, any other a JPEG of the name with ".jpg";
  // results as startSaveWithFileName.
  int capturePictureWithFileName(const char* name);
  bool isRecording() const { return _isRecording; }
  unsigned recordPartNumber() const;

  // Detection regions of the view (PlayViewRegions.cpp), passed to its region manager. A view
  // without one answers getRegionInfo, setRegionInfo and clearRegion with last error
  // PLUGIN_ERROR_NO_OBJECT (7).
  // The region text, owned by the manager until its next call; NULL without a manager.
  const char* getRegionInfo();
  // The manager's result (0 without one); a NULL text: last error PLUGIN_ERROR_BAD_ARGUMENT (5), -1.
  int setRegionInfo(const char* text);
  // Allows or forbids drawing new regions with the mouse; 0.
  int setDrawStatus(bool drawing);
  // Removes every region; 0.
  int clearRegion();
  bool drawingRegion() const { return isDrawingRegion; }

  // Text overlays of the view (PlayViewTextOverlay.cpp), passed to its text-overlay manager; a
  // view without one answers with last error PLUGIN_ERROR_NO_OBJECT (7) and NULL or 0.
  // The `OSD` text, owned by the manager until its next call.
  const char* getTextOverlay();
  // The manager's result: 0, or -1 with last error PLUGIN_ERROR_XML_PARSE (22) or
  // PLUGIN_ERROR_XML_ELEMENT (23).
  int setTextOverlay(const char* text);

  // Mouse input (PlayViewMouse.cpp, the edition's; PlayViewPointer.cpp and PlayViewEditorMouse.cpp
  // what all editions share), points in the current cell layer (origin bottom left). Button 0 is the
  // left one, 1 the right one; a click count of 2 is a double click. Where the page hears the mouse,
  // every press, release, move and drag that the view takes is posted as "MouseEvent" before the
  // manager of the play mode gets it; the delegate's handlers run inside the post and may call back
  // into the view.
  void mouseDown(int button, int clickCount, appkit::Point point);
  void mouseUp(int button, int clickCount, appkit::Point point);
  void mouseMove(appkit::Point point);
  void mouseDragged(appkit::Point point);
  // Entering or leaving the view shows the arrow; the points are not read.
  void mouseEntered(appkit::Point point);
  void mouseExited(appkit::Point point);
  // The wheel has no effect on a view.
  void mouseWheel(double deltaX, double deltaY, double deltaZ);
  // The point in play-layer pixels from the layer's top left, truncated.
  DrawPoint convertToDrawPoint(appkit::Point point) const;

  // Drag zoom (PlayViewZoom.cpp). Type 0 (and 2) electronic zoom: the engine shows the part the user
  // drags over; type 1 3D positioning: the marked area goes to the page. 0; -1 for another type,
  // an idle view, or zoom on already.
  int EnableZoom(int type);
  // Ends zoom when it is on; electronic zoom shows the whole picture again.
  void DisableZoom();
  // The zoom manager's message callback, `user` the view: a 3D-positioning text becomes the view's
  // latest and is posted as "Send3dZoomInfo"; a picture rectangle goes to the current play layer.
  static void ZoomInfoCallback(_ZOOM_MSG_INFO const* message, void* user);

  // Maximise and full screen of the view alone (PlayViewFullScreen.cpp). A playing view enters the
  // shared full-screen window when the window takes it, with a monitor of its own that routes the
  // window's left-button events to it (where the edition decodes, only double clicks) and takes it
  // back on Esc; every switch drops the next zoom mouse event of the normal mode. Leaving ends the
  // gesture begun there (PointerCapture.h).
  void enterFullScreenMode();
  void exitFullScreenMode();
  // Forgets the open gesture of the view's own full screen without ending it (the instance goes).
  void forgetFullScreenGestures() { _fullScreenCapture.clear(); }
  // Spreads the cell over its superlayer, keeping the cell's frame; posts "ViewShowStatusChanged" 1.
  void showMaximize();
  // Leaves full screen, or else gives the cell its kept frame back; always posts
  // "ViewShowStatusChanged" 0.
  void showNormal();
  bool isInFullScreenMode() const { return _isInfullScreenMode; }
  bool fullScreenSwitch() const { return _bFullScreenSwitch; }

  // Snap shapes of the view (PlayViewSnap.cpp, PlayViewSnapShapes.cpp), passed to its snap
  // manager. A view without one skips every operation and answers 0, NULL or a default record
  // (getSnapPolygonInfo also sets last error PLUGIN_ERROR_NO_OBJECT (7)). Texts belong to the manager
  // until its next call of the same kind.
  CDrawSnapManager_mac* drawSnapMgr() const { return _drawSnapMgr.get(); }
  // -1 none, 0 lines, 1 rectangles, 2 polygons, 3 pick any, 5 points: what the mouse adds or picks.
  int snapDrawMode() const { return m_iSnapDrawMode; }
#if LB_FEATURE_NEWER_SNAP
  // What the last pick-any press picked: -1 nothing, 0 a line, 1 a rectangle, 2 a polygon.
  int curSelType() const { return m_iCurSelType; }
#endif
  // While a polygon or break line is being built only its own mode is taken (2, or 0 with the clicks
  // still adding points); an unknown mode is -1 and deselects every shape. Without the newer snap model: modes -1 to 2
  // (others -1), stored at once; every mode but 0 deselects the lines.
  void SetSnapDrawMode(int mode);
  // 0 rectangles, 1 polygons, 2 lines, 3 rectangles and polygons, 4 all shapes and points, 5
  // points: the manager's result (4: -1 when a shape clear failed); -1 for another kind.
  int ClearSnapInfo(int kind);
  const char* GetSnapLineInfo();
  // -1 (no code) in rectangle mode or while a polygon is being built; else the reader's result.
  // An open break line in the text continues in line mode. Without the newer snap model: the
  // reader's result in every mode, the mode unchanged.
  int SetSnapLineInfo(const char* text);
  const char* getSnapPolygonInfo();
  int SetSnapPolygonInfo(const char* text);
#if LB_FEATURE_NEWER_SNAP
  // Removes the shapes the text lists; the snap draw mode becomes -1.
  int ClearTargetPolygon(const char* text);
  // Copies of the selected line, and of the selected rectangle (kind 0) or polygon (1).
  CSnapLine GetCurLine();
  CSnapPolygon GetSelectedPolygon(int kind);
  void SetPDCParallelLine(const char* data, int length) REQUIRES(g_mainThread);
#endif
#if LB_FEATURE_SNAP_POINTS
  // Snap points (PlayViewSnapPoints.cpp).
  const char* GetSnapPointInfo();
  int SetSnapPointInfo(const char* text);
#endif
#if LB_FEATURE_SEARCH_LINES
  // The search line (PlayViewSearchLine.cpp). The number of points of the search line that mode-0
  // clicks draw; 0 removes it. -1 (no code) on an idle view, else 0.
  int SetPlaybackDrawType(int type);
  // The search line's SearchRegionInfo text.
  const char* GetDrawLineInfo();
  // Removes the search line and stops drawing it; 0.
  int ClearDrawLineInfo();
  void DrawGeneralLine(void* context);
#endif
#if LB_FEATURE_PEOPLE_COUNTING
  // Value 1 has the engine send the play's people-counting lines: the engine's answer, -1 when it
  // refuses. Any other value switches them off and answers -1; an idle view answers -1.
  int EnablePDC(int value);
  // The engine's additional-data callback, on an engine thread, `user` the view: people-counting
  // lines of a view in snap mode 6 with counting on are copied (at most 64 bytes) and handed to
  // the main thread. It reads only atomic members and never waits.
  static void AdditionFunc(int play, _MX_ADDITION_DATA_INFO* info, void* user);
#endif

 protected:
  ~PlayView() override;

  enum PlayState : unsigned { kStopped = 0, kPlaying = 1, kPaused = 2, kSingleFrame = 3, kReversePlaying = 4 };

  // Set by the play, zoom and fisheye operations.
  int playID = -1;
  int _channelNumber = -1;
  bool _isRecording = false;
  // 0 live, 1 playback, 2 other; chooses the folders of recordings and pictures.
  unsigned streamType = 0;
  // Kept but unused: only playState() reads it, nothing acts on it.
  unsigned playStat = 0;
#if LB_FEATURE_PLAYBACK_TRANSCODING
  // Transcoding parameters of the next transcoded playback.
  MX_COMPRESSION_INFO_V30 m_stCmpRessionInfo{};
#endif
  // The container type handed to the engine when a recording starts.
  int m_iPackageType = 2;
  bool _isMaximize = false;
  bool m_bZoomEnable = false;
  // The zoom mode last asked for: 0 electronic zoom, 1 3D positioning. Kept but unused: nothing in
  // the plug-in reads it.
  unsigned m_iZoomType = 0;
#if LB_FEATURE_SEARCH_LINES
  unsigned m_iPlaybackDrawType = 0;
#endif

 private:
  // What every play start does first: false with PLUGIN_ERROR_WRONG_STATE (6) when already playing;
  // else the channel and stream type taken from the address and the engine's display buffers set.
  bool preparePlay(const char* url);
  // The window the engine's plays draw into: the current play layer, or none where the edition
  // decodes (PlayViewPlayAttach.cpp).
  appkit::Layer* playWindow() const;
  // The compression record that a play of the address hands the engine: the stored one for a
  // transcoded playback, else none (PlayViewTranscoding.cpp; none at all in PlayViewNoTranscoding.cpp).
  const MX_COMPRESSION_INFO_V30* transcodingRecord(const char* url) const;
  // -1 for a play the engine refused with `handle`, its error stored (a result of -1 has copied it).
  static int RefusedPlay(int handle);
  // The last steps of every stop: the engine's display callback removed, the engine play stopped,
  // the normal play layer stopped and the view idle.
  void endEnginePlay();
  // Runs one playback control on the play and sets the state it leads to.
  template <typename Control>
  int runControl(Control control, unsigned stateAfter);

  enum class SavePurpose { Recording, Picture };
  // The settings' base folder for the purpose and the view's stream type.
  std::string saveBasePath(SavePurpose purpose) const;
  void recordTimerFireMethod(appkit::Timer& timer);
  // 0, or -1 with the engine's error (the recording goes on in its current part).
  int switchRecordFile() REQUIRES(g_mainThread);
  // The file of part `part` of the running recording; part 0 is the first part's own name.
  std::string recordPartPath(unsigned part) const REQUIRES(g_mainThread);
  // One try to give the first part its number; gives up at once when that name is taken.
  void renameFirstRecordPart() REQUIRES(g_mainThread);
  void endRecording() REQUIRES(g_mainThread);

  // The region editor's share of the mouse in play modes 1 to 3 (PlayViewRegions.cpp).
  void regionMouseDown(DrawPoint point);
  void regionMouseUp(DrawPoint point);
  // A move (button up) and a drag (button down) show the cursor of the hit code.
  void regionMouseMove(DrawPoint point);
  void regionMouseDrag(DrawPoint point);
  // The editing play modes' share of the mouse, the same in every edition (PlayViewEditorMouse.cpp):
  // the region editor in modes 1 to 3, the text-overlay manager in modes 4 and 5 (not a move) and
  // the snap manager in modes 6, 8 and 9 take the step; nothing in the other modes.
  enum class EditorStep { Press, Release, Move, Drag };
  void editorMouse(EditorStep step, DrawPoint point);
  // The mouse by button and play mode (PlayViewMouse.cpp). Each runs after a post and reads the
  // view's state as the delegate's handlers left it.
  // The draw point of the event, kept as the view's last mouse point.
  DrawPoint trackPoint(appkit::Point point);
  void leftPress(DrawPoint point);
  void leftRelease(DrawPoint point);
  void rightRelease();
  // A left double click: the first of the zero-channel, maximise and full-screen rules that
  // applies takes it, else the region editor.
  void leftDoubleClick(DrawPoint point);
  void zeroChanDoubleClick(DrawPoint point);
  // A double click that no full-screen or maximise rule took.
  void regionDoubleClick();
  // The zoom manager while zoom is on in the normal or fisheye mode; else null.
  CZoomManager_mac* activeZoom() const;
  // The zoom manager that takes a press, release or drag: none for the first one in the normal
  // mode after a full-screen switch, which clears the switch.
  CZoomManager_mac* zoomAfterSwitch();
  // The double click while the instance is shown full screen (maximise or back), and otherwise in
  // the modes that allow it (the view alone into full screen or back).
  void maximiseDoubleClick();
  void fullScreenDoubleClick();
  // What the monitor of the view's own full screen watches, and what it does with an event
  // (PlayViewFullScreenEvents.cpp).
  static const std::uint64_t kFullScreenEventMask;
  void fullScreenMonitorEvent(const appkit::Event& event);
  // Hands the monitor's left-button event to the view, in its layer's coordinates, through the
  // full screen's capture.
  void handFullScreenEvent(const appkit::Event& event, PointerCapture::Step step, const appkit::Layer& area);
#if LB_FEATURE_DECODED_FRAMES
  // A full-screen play layer that is current stops, and the own layers are current again.
  void dropFullScreenLayers() REQUIRES(_playLock);
#endif

  // The snap manager's share of the mouse (PlayViewSnap.cpp): the search line in mode 0, the snap
  // shapes by snap draw mode in modes 6, 8 and 9. Picks are posted after the manager returned.
  // Without search lines the search-line steps do nothing (PlayViewNoSearchLine.cpp).
  void searchLinePress(DrawPoint point);
  void searchLineRelease(DrawPoint point);
  void snapLeftPress(DrawPoint point);
#if LB_FEATURE_NEWER_SNAP
  void snapPickAny(DrawPoint point);
  void postLinePicked() const;
#endif
  void snapLeftRelease(DrawPoint point);
#if LB_FEATURE_NEWER_SNAP
  void snapRightRelease();
#else
  // A right press closes the polygon being drawn.
  void snapRightPress();
#endif
  void snapMouseMove(DrawPoint point);
  void snapMouseDrag(DrawPoint point);
  // One manager press each, with the layer's size: true on a hit.
  bool SnapLine_MouseDown(DrawPoint const* point);
  bool SnapRectangle_MouseDown(DrawPoint const* point);
  bool SnapPolygon_MouseDonw(DrawPoint const* point);
#if LB_FEATURE_SNAP_POINTS
  bool SnapPoint_MouseDown(DrawPoint const* point);
#endif
  // Non-zero while the pointer is on the first vertex of an unfinished polygon.
  int SnapPolygon_MouseMove(DrawPoint const* point);

  // Posts the notification with the view as sender, "viewIndex" and, when given, "eventType".
  void postNotification(const char* name, std::optional<unsigned> eventType = std::nullopt) const;
  // The same with the value under the key; a null key adds nothing.
  void postNotificationWith(const char* name, const char* key, unsigned value) const;

  // The running recording: the page's calls and the record timer, on the main thread.
  appkit::Ref<appkit::Timer> recordTimer GUARDED_BY(g_mainThread);
  std::string curDayRecordPath GUARDED_BY(g_mainThread);
  std::string recordFileName GUARDED_BY(g_mainThread);
  unsigned curRecordPartNumber GUARDED_BY(g_mainThread) = 0;
  // Tries left to rename the first part after the first switch; 0 when none is pending.
  unsigned m_firstPartRenameTries GUARDED_BY(g_mainThread) = 0;

  // Whether a cell of the full-screen window is the current cell layer.
  bool lentToFullScreen() const { return layer() != _backgroundLayer.get(); }
  // Back in the own cell: its frame, as the page left it, places the play layer, and its hidden flag
  // is the view's.
  void applyPageCell();
  static appkit::Ref<appkit::Layer> makeCellLayer(appkit::Color* background, appkit::Color* border);
  void applyBorderColor(appkit::Color* color);
  appkit::Rect playLayerBox(appkit::Size cell) const;

  const int _index;
  bool _selected = false;
  const appkit::Ref<appkit::Color> backgroundColor;
  const appkit::Ref<appkit::Color> borderColor;
  const appkit::Ref<appkit::Color> borderSelectColor;
  appkit::Ref<appkit::Layer> _backgroundLayer;
  appkit::Ref<PlayLayer> _playLayer;
  // A spare cell and play layer built with the view; kept but unused (the full-screen window lends
  // cells of its own).
  appkit::Ref<appkit::Layer> _fullScreenBkLayer;
  appkit::Ref<PlayLayer> _fullScreenPlayLayer;
  // Held while the cell is handed over or taken back and while the border is set, and by the
  // engine's callbacks while they read the current play layer (where the edition decodes, while they
  // hand it a frame). Never held while the engine stops a play: its stop waits for a running
  // callback.
  CThreadLock _playLock;
  appkit::Ref<appkit::Layer> _curBackgroundLayer GUARDED_BY(_playLock);
  appkit::Ref<PlayLayer> _curPlayLayer GUARDED_BY(_playLock);
  // Atomic: the engine's additional-data callback reads it.
  std::atomic<unsigned> _playModeType = PLAY_MODE_NORMAL;
  unsigned m_iCanFullScreen = 0;
  bool m_bZeroChanPlaying = false;
  bool m_bZeroChanEnlarge = false;
  // Where the zero channel was enlarged, in per mille of the play layer from its top left.
  DrawPoint m_ptWndPoint;
  // The point of the last mouse event as fractions of the play layer, from its top left.
  _MX_SnapPoint m_ptViewPoint{};
  bool _isHidden = false;
  std::string _sz3dZoomInfo;
  std::unique_ptr<CDrawRegionManager_mac> _drawRegionMgr;
  bool isDrawingRegion = false;
  std::unique_ptr<CDrawOSDManager_mac> _drawOSDMgr;
  std::unique_ptr<CZoomManager_mac> _zoomMgr;
  appkit::Ref<PluginDelegate> _pluginDelegate;
  CLensBridge* _plugin = nullptr;
  std::atomic<bool> _enablePDC = false;
  std::unique_ptr<CDrawSnapManager_mac> _drawSnapMgr;
  int m_iSnapDrawMode = -1;
  int m_iCurSelType = -1;
  // Kept but unused: never given a play nor enabled; the end of a drag zoom only disables it.
  CEZoomManager m_EZoomManager;
#if LB_FEATURE_CUSTOM_WINDOWS
  appkit::Point m_deltaPos;
  // Kept but unused: set when a drag starts, nothing in the plug-in reads it.
  appkit::Point m_dragOriginPoints;
  appkit::Point m_dragCurPoints;
#endif
  bool _isInfullScreenMode = false;
  // The local event monitor while in full screen; null otherwise.
  appkit::Ref<appkit::Object> _eventMonitor;
  // The gesture begun in the view's own full screen.
  PointerCapture _fullScreenCapture;
  appkit::Rect _normalRect;
  bool _bFullScreenSwitch = false;
  FishEyeHooks::ViewPtr _fishEye;
};
