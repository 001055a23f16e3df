#pragma once

#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "EditionConfig.h"

#include "Color.h"
#include "CustomWindowList.h"
#include "FishEyeHooks.h"
#include "Geometry.h"
#include "Layer.h"
#include "MediaLinkTypes.h"
#include "PlayMode.h"
#include "PluginProperty.h"
#include "PointerCapture.h"
#include "ThreadLock.h"
#include "npapi.h"
#include "npruntime.h"

class PlayView;
class PluginDelegate;

// The object behind one embedded plug-in: created by the plug-in manager for
// each browser instance, set up by NPP_New, shut down by NPP_Destroy before the
// manager deletes it. Every scriptable method reaches one of its operations.
// Main thread only.
class CLensBridge {
 public:
  explicit CLensBridge(NPP instance);
  ~CLensBridge();
  CLensBridge(const CLensBridge&) = delete;
  CLensBridge& operator=(const CLensBridge&) = delete;

  // Lifecycle, in the order the entry points call them. Setup creates the
  // scriptable object; Shutdown stops what the instance started and cuts the
  // scriptable object's link, so that a late script call fails cleanly.
  bool Setup();
  void SetPluginProperty(short argc, char** argn, char** argv);
  void SetNPWindow(NPWindow* window);
  // Mouse events go to the view under the pointer, the Esc key to the page (LensBridgeMouse.cpp);
  // always false: the browser handles every event too.
  bool HandleNPEvent(void* event);
  void Shutdown();

  // For the browser's questions: the scriptable object with one more
  // reference taken (null before Setup), and the root layer (not retained).
  NPObject* GetScriptableObject();
  appkit::Layer* GetPluginLayer() const { return m_pPluginLayer.get(); }

  // Settings, special information, version check and the last-error code.
  std::string GetLocalConfig();
  bool SetLocalConfig(const char* xml);
  bool CheckPluginUpdate(const char* xml);
  int SetSpecialInfo(const char* xml, int type);
  std::string GetSpecialInfo(int type);
  int GetLastError();

  NPP GetNPInstance() const { return m_pNPInstance; }
  const CPluginProperty& GetPluginProperty() const { return m_PluginProperty; }
  unsigned GetWindowNumType() const { return m_iWindowNumType; }
  void SetWindowNumType(unsigned side) { m_iWindowNumType = side; }
  unsigned GetPlayModeType() const { return m_iPlayModeType; }

  // The views (LensBridgeViews.cpp): none before the first window, then the 64
  // of window indexes 0 to 63.
  // The view of that window index; null before the views exist and for 64 or more.
  PlayView* GetPlayView(unsigned index) const;
  // The view of a page's window index (compared as unsigned), or null with last error
  // PLUGIN_ERROR_BAD_ARGUMENT (5).
  PlayView* ViewOfWindow(int index) const;
  // The windows the layout shows: N x N of the grid, the fisheye layout's count, never more than the views.
  unsigned GetWindowNum() const;
  // 0 grid windows, 1 custom windows.
  unsigned GetWndModeType() const { return m_iWndModeType; }
  int GetSelectedWndIndex() const { return m_iSelectedWndIndex; }

  // The grid layout (LensBridgeLayout.cpp): N x N equal cells centred in the
  // plug-in area, window 0 at the top left; N outside 1 to 8 changes nothing.
  void ArrangeWindow(int n);
  // Selects the window (64 or more: nothing) and tells the page.
  void WindowSelected(unsigned index);

#if LB_FEATURE_CUSTOM_WINDOWS
  // The custom layout (LensBridgeCustomLayout.cpp): view k shows the page's custom window k + 1 at
  // its fractions of the plug-in area, in front by its z index; views without a window are hidden.
  // A text that does not parse keeps the earlier windows (PLUGIN_ERROR_XML_PARSE (22) or
  // PLUGIN_ERROR_XML_ELEMENT (23)) but the layout is custom.
  void ArrangeCustomWindow(const char* xml);
  // Places every view of a custom window (`all`, then selects `index`) or view `index` alone.
  void ResetCustomWindowPos(bool all, int index);
  // The frame of custom window index + 1 in whole points of the plug-in area.
  void GetCustomWindowPos(int index, int& x, int& y, int& width, int& height);
  // A drag step of the selected view's custom window to the point (root-layer coordinates).
  void MouseDragged(appkit::Point point);
  // Moves the movable custom window of the view by the view's drag delta; 64 or more: last error
  // PLUGIN_ERROR_BAD_ARGUMENT (5).
  void UpdateCustomWindowPos(unsigned index);
  // Places every view of a custom window again, keeping the selection.
  void PlaceCustomWindows();
  unsigned GetCusWindowNum();
#endif
  // The instance's windows full screen on or off (LensBridgeFullScreen.cpp): 0, or -1 when already
  // in that state or when the full-screen window refuses.
  int FullScreenDisplay(bool on);

  // Page events (LensBridgeEvents.cpp): engine messages and HTTP answers that
  // the manager hands over on the main thread, and view events that the
  // delegate hands over, each made into at most one page call.
  void ProcessMXCallBack(int type, int windowIndex, int param);
#if LB_FEATURE_HTTP_REQUESTS
  // The answer is read up to `length` bytes or its first zero byte and not
  // kept; the request ends before the page gets its answer.
  void ProcessHttpRequestCallBack(int requestId, char* answer, unsigned length, int reverse);
#endif
  void OnSubWndEvent(unsigned type, unsigned window);
  // A window index of 64 or more: last error PLUGIN_ERROR_BAD_ARGUMENT (5), no page call.
  void SendDrawLineMessage(int window, int unused);
  // The page gets the view's text; a window index of 64 or more, or a view
  // without a text, gives no page call.
  void MouseEvent(unsigned eventType, unsigned window, int delta);
  void SendZeroChanEnlargeInfo(unsigned window);
  void Send3dZoomInfo(unsigned window);
  // The page's MouseEvent gets the key text of the code.
  void KeyDownEvent(unsigned keyCode);
  // The `KeyBoardEvent` text: the key code in signed decimal.
  std::string getKeyBoardInfo(unsigned keyCode) const;
  // Hands the text of a javascript: URL to the browser through the delegate; null does nothing.
  void DeliverJSEvent(const char* text);

#if LB_FEATURE_HTTP_REQUESTS
  // HTTP requests to the device through the engine (LensBridgeHttp.cpp). An
  // asynchronous request's handle stays in the instance's set until its
  // answer has been delivered or it is stopped.
  int SubmitHttpRequest(int method, const char* url, const char* text1, const char* text2, unsigned number);
  std::string SendHttpSynRequest(int method, const char* url, const char* text1, const char* text2, unsigned number);
  int StopHttpRequest(int handle);
  int StopAllHttpRequest();
#endif
#if LB_FEATURE_HTTP_ERROR_INFO
  std::string GetHttpErrorInfo();
#endif

  // Engine jobs (LensBridgeJobs.cpp): one upgrade, one voice talk and one
  // asynchronous upload at a time, any number of downloads. A handle stays
  // set after its job ended by itself, until the page stops the job.
  int StartUpgrade(const char* url, const char* text1, const char* text2, const char* text3);
  int StartUpgradeEx(const char* url, const char* text1, const char* text2, const char* text3, const char* text4,
                     const char* text5);
  int StopUpgrade();
  int UpgradeStatus();
  int UpgradeProgress();
  // The edition's form (LensBridgeVoiceTalk.cpp): four texts and its numbers (EditionConfig.h).
#if LB_VOICE_TALK_NUMBERS == 3
  int StartVoiceTalk(const char* url, const char* text1, const char* text2, const char* text3, int number, int value1,
                     int value2);
#elif LB_VOICE_TALK_NUMBERS == 1
  int StartVoiceTalk(const char* url, const char* text1, const char* text2, const char* text3, int number);
#else
  int StartVoiceTalk(const char* url, const char* text1, const char* text2, const char* text3, int number, int value1,
                     int value2, int value3, int value4);
#endif
  int StopVoiceTalk();
  // Downloads write `name` (a plain file name; StartDownload appends ".mp4")
  // into today's dated folder under the settings' download folder: the
  // download handle, -1, -2 (PLUGIN_ERROR_NO_SPACE (602), too little space) or
  // -3 (PLUGIN_ERROR_FOLDER (603), folder not created).
  int StartDownload(const char* url, const char* auth, const char* name, const char* text);
  int StartDownloadEx(const char* url, const char* auth, const char* name, const char* text, const char* unused);
  int StopDownload(int handle);
  int GetDownloadProgress(int handle);
  int GetDownloadStatus(int handle);
  // Uploads send the local file `path` to `url`; without a path the asynchronous
  // upload has the user choose the file, and a cancel gives -1 without a code.
  int UploadFile(const char* url, const char* text1, const char* path, const char* text2, int number);
#if LB_FEATURE_ASYNC_UPLOAD
  int StartAsynUpload(const char* url, const char* text1, const char* text2, const char* path, int unused);
  int StopAsynUpload();
  std::string GetUploadErrorInfo();
#endif

  // Device files (LensBridgeFiles.cpp). The exports have the user choose the
  // local file in a save dialog and the engine write it there: the engine's
  // result, 1 when the user cancelled (the last-error code unchanged), or -1
  // (PLUGIN_ERROR_BAD_ARGUMENT (5) for an empty url, PLUGIN_ERROR_NO_SPACE (602) for
  // 16 MiB or less free in the chosen folder; no code for a log or report file not
  // named with a type its dialog offers, ExportDialogs.cpp). A configuration export
  // with a name suggests it in the in-process dialog whatever the browser. The import
  // sends the page's file, or one the user chooses when it names none: the engine's
  // result, 1 cancelled, -1 (PLUGIN_ERROR_BAD_ARGUMENT (5)).
  int ExportDeviceLog(const char* url, const char* unused, int unusedValue);
  int ExportDeviceConfig(const char* url, const char* text, const char* name, int type);
  int ImportDeviceConfig(const char* url, const char* text, const char* path, int unused);
#if LB_FEATURE_REPORT_EXPORT
  int ExportReport(const char* url, const char* name, int unused);
#endif
#if LB_FEATURE_FILE_EXPORT
  int ExportFile(const char* url, const char* text1, const char* text2, int value1, int value2);
#endif
  // The path the user chose in an open dialog starting in `folder` (the home
  // folder when empty): folders only for type 0, files only otherwise; empty
  // when cancelled.
  std::string OpenFileBrowser(int type, const char* folder);
#if LB_FEATURE_FOLDER_OPENING
  // Opens an existing folder in the file browser (backslashes taken as
  // slashes); anything else opens nothing. Always 0 (LensBridgeFolderOpening.cpp).
  int OpenDirectory(const char* folder);
#endif

  // Engine information and texts (LensBridgeInfo.cpp, and the files of their
  // features). A text is empty when the engine fails (its code in the last
  // error). Type 0 of GetInfo is the network information; other types are
  // empty without an engine call. The encryption texts use the text and flag
  // stored by SetOriginalString (always 0; the third text is not used); the
  // decryption's own flag is not read. The keys live in the engine alone.
#if LB_FEATURE_NETWORK_INFO
  std::string GetInfo(int type);
#endif
  std::string GetIpcImportErrorInfo();
#if LB_FEATURE_ENCRYPT
  int SetOriginalString(const char* text, bool encrypt, const char* unused);
  std::string GetEncryptString(int type);
#endif
#if LB_FEATURE_DECRYPT
  std::string GetDecryptString(int type, bool unused, const char* text);
#endif
  int SetSecretKey(int type, const char* key);

  // Play and window methods (LensBridgePlay.cpp). A window index is taken as unsigned and must be
  // below 64: otherwise last error PLUGIN_ERROR_BAD_ARGUMENT (5) and -1 (nothing for the methods
  // without a result). url and auth must not be empty (PLUGIN_ERROR_BAD_ARGUMENT (5)); otherwise
  // the view's result.
  int Play(const char* url, const char* auth, int index, const char* startTime, const char* stopTime);
  int ReversePlay(const char* url, const char* auth, int index, const char* startTime, const char* stopTime);
  int Stop(int index);
  // Stops every playing view, in index order.
  void StopRealPlayAll();
  int Pause(int index);
  int Resume(int index);
  int Fast(int index);
  int Slow(int index);
  int Frame(int index);
  int GetOSDTime(int index);
  // start and stop must not be empty (PLUGIN_ERROR_BAD_ARGUMENT (5)).
  int ChangeRange(int index, const char* startTime, const char* stopTime);
  int OpenSound(int index);
  // Sound off for every play; always 0.
  int CloseSound();
  int GetVolume(int index);
  int SetVolume(int index, int volume);
  // 1 plays from source group 0, 0, 2 and 3 from none (-1); 4 or more: PLUGIN_ERROR_BAD_ARGUMENT (5), -1.
#if LB_FEATURE_PLAYBACK_SOURCE
  int SetPlayBackType(int type);
#endif
#if LB_FEATURE_PLAYBACK_TRANSCODING
  // The "CompressionInfo" text: PLUGIN_ERROR_XML_PARSE (22) when it does not parse, -1 without a
  // code when an element is missing; otherwise the view's result (LensBridgeTranscoding.cpp).
  int SetTrsPlayBackParam(int index, const char* xml);
#endif
  // The switches of every view; 0.
  int SetPlayModeType(int mode);
#if LB_FEATURE_PACKAGE_TYPE
  int SetPackageType(int type);
#endif
  int setCanFullScreen(int value);
  // An index of 64 or more is ignored without a code.
  void SetZeroChanInfo(int info, int enlarge, int index);
  // Drag zoom of a window: the delegate hears that view's 3D-positioning reports from EnableZoom
  // to DisableZoom. EnableZoom gives the view's result.
  int EnableZoom(int index, int type);
  void DisableZoom(int index);
#if LB_FEATURE_IVS_KINDS
  // The engine's analysis overlay `kind` of the window's play on or off: the engine's result, -1
  // (no code) when the window does not play.
  int EnableIVS(int index, int kind, bool enabled);
#endif

  // Recording and picture capture of one window (LensBridgeRecord.cpp): a
  // window index of 64 or more (or negative) gives last error
  // PLUGIN_ERROR_BAD_ARGUMENT (5) and -1; otherwise the view's result.
  int StartSave(int index, const char* name);
  int StopSave(int index);
  int CapturePicture(int index, const char* name);

  // Detection regions and text overlays of window 0 (LensBridgeOverlay.cpp). Before the views
  // exist: last error PLUGIN_ERROR_BAD_ARGUMENT (5), -1 (the text: null). An empty text: last error
  // PLUGIN_ERROR_BAD_ARGUMENT (5), -1. Otherwise the view's result.
  const char* GetRegionInfo();
  int SetRegionInfo(const char* text);
  int SetDrawStatus(bool drawing);
  int ClearRegion();
  const char* GetTextOverlay();
  int SetTextOverlay(const char* text);

  // The instance's fisheye side (FishEyeController.h), null without fisheye. It lays out, selects
  // and plays the views through GetPlayView, GetSelectedWndIndex, GetPluginLayer,
  // Get/SetWindowNumType and these: every view (none before the first window); the window mode set
  // (0 grid windows, 1 custom windows); and after a layout of the views, a gesture held in a cell
  // that moved ends there.
  CFishEyeController* FishEye() const { return m_pFishEye.get(); }
  const std::vector<appkit::Ref<PlayView>>& GetPlayViews() const { return m_pPlayViewArray; }
  void SetWndModeType(unsigned type) { m_iWndModeType = type; }
  void PointerLayoutChanged();

  // Snap shapes, points, the search line and people counting (LensBridgeSnap.cpp). A window index
  // is checked as for the play methods (PLUGIN_ERROR_BAD_ARGUMENT (5); -1, or null for a text); the
  // window-0 methods need the views and, where they take a text to read, a non-empty one (also
  // PLUGIN_ERROR_BAD_ARGUMENT (5)). Otherwise the view's result.
  int SetSnapDrawMode(int index, int mode);
#if LB_FEATURE_PEOPLE_COUNTING
  int EnablePDC(int index, int value);
#endif
#if LB_FEATURE_SEARCH_LINES
  int SetPlaybackDrawType(int index, int type);
  const char* GetDrawLineInfo(int index);
  int ClearDrawLineInfo(int index);
#endif
#if LB_FEATURE_SNAP_POINTS
  const char* GetSnapPointInfo(int index);
  int SetSnapPointInfo(int index, const char* text);
#endif
  int ClearSnapInfo(int index, int kind);
#if LB_FEATURE_NEWER_SNAP
  int ClearTargetPolygon(int index, const char* text);
#endif
  const char* GetSnapLineInfo();
  int SetSnapLineInfo(const char* text);
  const char* GetSnapPolygonInfo();
  int SetSnapPolygonInfo(const char* text);
  // The page hears of the view's selected line as PluginEventHandler(67, id, type), of its
  // selected rectangle (kind 0) or polygon (1) as (68, id, type); a window index of 64 or more
  // gives last error PLUGIN_ERROR_BAD_ARGUMENT (5) and no call.
#if LB_FEATURE_NEWER_SNAP
  void SendCurLineInfo(int window);
  void SendCurPolygonInfo(int window, int kind);
#endif

  // What the manager's finders ask.
  int GetVoiceTalkID() const { return m_iVoiceTalkID; }
#if LB_FEATURE_HTTP_REQUESTS
  bool IsInHttpList(int requestId) const;
#endif
  int FindPlayViewIndexByPlayID(int playId) const;

 private:
  // Stops the delegate's timer and observers and takes the views from it.
  void DetachDelegate();
  // The 64 views, their cell layers on the root layer, observed by the delegate.
  void CreateSubLayers();
  // At shutdown: the upgrade, the voice talk and every download.
  void StopEngineJobs();
  // At shutdown, before the views go: every running recording and its timer.
  void StopAllRecordings();
  // The status query shared by the download progress and state.
  int QueryDownload(int handle, bool progress);
  // The status query shared by the upgrade progress and state.
  int QueryUpgrade(bool progress);
  // The checks and bookkeeping of every edition's voice talk start around `start`, which asks the
  // engine for a talk in the edition's form; 0 or -1.
  int KeepVoiceTalk(const char* url, const char* text1, const char* text2, const std::function<int()>& start);
  // A browser mouse event, handed to the view under its point, or to the view that holds the pointer.
  void ProcessMouseEvent(const NPCocoaEvent& event);
  // A browser key event: Esc reaches the page.
  void ProcessKeyDownEvent(const NPCocoaEvent& event);
#if LB_FEATURE_CUSTOM_WINDOWS
  // The custom layout's steps: one view placed, and the views of the windows shown, the others hidden.
  void PlaceCustomWindow(unsigned index);
  void ShowCustomWindows(unsigned count);
  // A browser mouse event over the view (point in root-layer coordinates) in the custom layout: a
  // single left press may start a drag of the view's custom window, a drag step of the selected
  // view's window moves it.
  void DragCustomWindow(PlayView& view, const NPCocoaEvent& event, appkit::Point point);
  // The custom windows go to the full-screen window before it shows them: false when it refuses them.
  bool LendCustomWindows();
#endif
  // Ends the instance's full screen and any view's own, and takes the custom list from the window.
  void EndFullScreen();

  NPP m_pNPInstance;
  appkit::Ref<PluginDelegate> m_pPluginDelegate;
  NPObject* m_pScriptableObject = nullptr;
  std::vector<appkit::Ref<PlayView>> m_pPlayViewArray;
  appkit::Ref<appkit::Layer> m_pPluginLayer;
  appkit::Ref<appkit::Color> m_pBackgroundColor;
  unsigned m_iWindowNumType = 1;
  unsigned m_iPlayModeType = PLAY_MODE_MOTION_DETECT;
  unsigned m_iWndModeType = 0;
  int m_iUpgradeID = -1;
  int m_iVoiceTalkID = -1;
  std::set<int> m_pDownloadIDSet;
#if LB_FEATURE_HTTP_REQUESTS
  std::set<int> m_pHttpIDSet;
#endif
  bool m_bSubLayersCreated = false;
  CPluginProperty m_PluginProperty;
#if LB_FEATURE_ASYNC_UPLOAD
  int m_iAsynUploadID = -1;
#endif
  // Container type of downloads and recordings.
  int m_iPackageType = 2;
  // The play-source group of every later play; -1 none.
  int m_iPlaySrcGroupIndex = -1;
  int m_iSelectedWndIndex = 0;
  PointerCapture m_PointerCapture;
#if LB_FEATURE_HTTP_REQUESTS
  // Taken around changes of m_pHttpIDSet.
  CThreadLock m_HttpLock;
#endif
#if LB_FEATURE_ENCRYPT
  // The text that the encryption methods hand the engine, and their flag.
  std::string m_strOriginalString;
  bool m_bEncrypt = false;
#endif
#if LB_FEATURE_CUSTOM_WINDOWS
  CustomWindowList m_CustomWindowList;
#endif
  // Last, so that it goes first: it holds the instance by reference.
  FishEyeHooks::ControllerPtr m_pFishEye;
};
