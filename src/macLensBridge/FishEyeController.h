#pragma once

#include <array>
#include <string>
#include <vector>

#include "FishEyeBox.h"
#include "FishEyeModes.h"
#include "MediaLinkTypes.h"

class CLensBridge;
class PlayView;
struct FishEyeViewReport;

// The fisheye side of one instance: its correction and mount type, window layouts and roles, boxes,
// play by mode, PTZ and the camera's fish-information listener. Owned by the instance, which
// reaches it through the fisheye hooks (FishEyeHooks.h); the script rows bind to it directly.
// Main thread only.
class CFishEyeController {
 public:
  explicit CFishEyeController(CLensBridge& bridge) : m_Bridge(bridge) {}
  CFishEyeController(const CFishEyeController&) = delete;
  CFishEyeController& operator=(const CFishEyeController&) = delete;

  // Fisheye state, correction and listener (FishEyeController.cpp). Correction type 1 is the
  // plug-in layout of the fisheye window modes, 0 the page layout, -1 none.
  // 0 or 1; any other value gives -1 and keeps the PTZ colours. Every view hears the type.
  void SetCorrectionType(int type);
  int GetCorrectionType() const { return m_iCorrectionType; }
  // Page value 1 mounts type 2, 2 type 3, any other type 1.
  void SetPlaceType(int type);
  int GetPlaceType() const { return m_iPlaceType; }
  void InitFishPTZColor();
  const std::array<_FEC_COLOR, 9>& GetFECColors() const { return m_stFECColor; }
  // The page layout's roles: 0 PTZ window (ID 1 or more), 2 overview, 3 main view; window 64 or
  // more: last error PLUGIN_ERROR_BAD_ARGUMENT (5).
  void SetFishWndPty(int window, int role, int id);
  // Views 0 to count - 1 refer to the main play.
  void SetWndMainPlayID(int count, int handle);
  // The view holding the PTZ boxes: the first master slot of 0, 2, 1, 3 set, else the main view.
  int GetFishEyeMasterIndex() const;
  int GetMasterWndIndex() const { return m_iFECMainWindIndex; }
  // 0, or -1: PLUGIN_ERROR_BAD_ARGUMENT (5) without an address, PLUGIN_ERROR_WRONG_STATE (6) while
  // one runs, else the engine's.
  int StartFishListener(const char* url, const char* text1, const char* text2);
  // 0, or -1 with PLUGIN_ERROR_WRONG_STATE (6) when none runs.
  int StopFishListener();
  // A message of the camera's listener, its record copied: a lock flag, a fish mode or a box position.
  void OnMediaLinkEvent(unsigned code, const void* record);
  unsigned GetFishMode() const { return m_uiFishMode; }
  bool GetFishInfoLock() const { return m_bFishInfoLock; }

  // Fisheye window layouts (FishEyeControllerLayout.cpp), while the correction type is 1.
  // Lays out mode 0 to 17 and selects window 0; the page's box list, else the mode's default boxes.
  void ArrangeFECWindow(int mode, const char* boxList);
  void ResetFishSubWindowPos(bool select, int selectIndex, bool setRoles);
  // Window position i in the root layer, origin bottom left.
  void GetFishSubWindowPos(int position, int* x, int* y, int* width, int* height) const;
  // Stops the window-ID label timers of views 0 to count - 1.
  void FreeFECTimer(int count);

  // Fisheye boxes (FishEyeControllerBoxes.cpp), kept in the master view's list (the main view's in
  // the page layout). A list text is taken whole or not at all.
  int SetFishBoxListByXml(const char* text);
  void SetFishBoxListByMode(int mode);
  // 0, or -1: PLUGIN_ERROR_BAD_ARGUMENT (5) for null, PLUGIN_ERROR_XML_PARSE (22) for a text that
  // does not parse, no code otherwise.
  int SetFishBoxListInfo(const char* text);
  void ClearAllWndFishBoxInfo();
  std::string FEC_GetBoxPosList();
  void HideAllFishBox();
  void ShowAllFishBox();
  void ShowAssignFishBox();
  void ShowOnFishBoxById(unsigned id);
  void ShowCurrentFishBox();
  void ShowAllFishWndID();
  void ShowCurrentWndID();
  // The drag origin of the master view's current box.
  void SetCurrentFishEyeBoxOriginPoint();
  void SetFishEyeBoxInfoById(int id, float x, float y, float zoom);
  void SetFishEyeBoxPosById(int id, float x, float y);
  void SetFishEyeBoxZoomById(int id, float zoom);
  void SetCurrentFishEyeBoxPos(const _FishBoxPos* pos);
  _FishBoxPos GetFishBoxPosById(int id) const;
  float GetFishBoxZoomById(int id) const;
  _FishBoxPos GetCurrentPTZToWndPos() const;
  // The play of the first of views 0 to 8 with the window ID; -1 for none or an ID below 1.
  int GetBoxToWndPlayId(int id) const;
  // The fisheye window mode of the layout.
  unsigned GetFECWndMode() const { return m_iFECWndMode; }

  // Fisheye play by mode (FishEyeControllerPlay.cpp): the plug-in layout's LBR_Play plays the stream
  // once in the mode's main view and one corrected sub play per window; a failure takes down what
  // this play started and gives -1.
  int RealPlayByMode(const char* url, const char* auth, const char* startTime, const char* stopTime);
  // Views 0 to count - 1 other than the main view that this play gave a sub play forget it and
  // their labels (the main play's stop ends the sub plays in the engine).
  void FreeFECSubPlayID(int count);
  // With a circle region set by the page: flag word 1 and that region.
  void SetFishCyclepParam(_MX_FISHEYEPARAM& param) const;
  // -1 while no fisheye play runs.
  int GetFishMainPlayID() const { return m_iFishMainPlayID; }
  bool GetFishCycleValid() const { return m_bFishCycleValid; }

  // Fisheye PTZ, presets, cruise and scan (FishEyeControllerPTZ.cpp), on the selected PTZ window;
  // the master view runs the moves and timers. Refusals give -1, most without a code.
  int SetFishParams(const char* text);
  int FEC_PTZ(int direction, int speed);
  int FEC_ZoomIn(int speed);
  int FEC_ZoomOut(int speed);
  int FEC_Zoom(int speed);
  int FEC_SetPreset(const char* text);
  std::string FEC_GetPreset();
  int FEC_StartCruise(const char* text);
  int FEC_StopCruise();
  int FEC_StartScan(int speed);
  int FEC_StopScan();
  int GetPtzInfo(int window, _MX_FISHEYEPARAM* param) const;
  // Kind 0 scan, 1 zoom, 2 PTZ move, 3 wide-scan angle; 0 for a speed outside 1 to 7 or another kind.
  float FishEyeValueToSetp(int kind, int speed) const;
  // The page's GetFishPTZInfo for a view's PTZ change made with the mouse.
  void SendFishPtzInfo(int id, int windowType, const _FishPtzInof& report);
  // What a view's fisheye side reports (its callback, FishEyeHooks.cpp): a box moved or zoomed in
  // the master view's list, a PTZ change for the page.
  void OnViewReport(const FishEyeViewReport& report);

  // A message of the listener, as the manager hands it over (FishEyeController.cpp).
  void ProcessMXMessageCallBack(int msgType, int fishInfoId, void* data, unsigned length);
  int GetFishInfoID() const { return m_iFishListenerID; }

  // The fisheye branches of the instance's own operations (FishEyeControllerSteps.cpp), as the
  // hooks of the same names give them (FishEyeHooks.h). The plug-in layout plays and stops whatever
  // the window, takes the layout pass and gives the window count: true with the result.
  bool PlayInLayout(int index, const char* url, const char* auth, const char* startTime, const char* stopTime,
                    int& result);
  // The page layout's main view forgets its window when that window stops.
  bool StopInLayout(int index, int& result);
  bool LayOutWindows();
  bool LayoutWindowCount(unsigned& count) const;
  // Before every view stops: the fisheye play and its sub plays end.
  void StopLayoutPlay();
  // At shutdown: first the label timers, after the jobs the listener and every label timer.
  void StopLabelTimers();
  void StopFishEye();
  // A sub-window event of the boxes and labels: true when answered.
  bool OnSubWndEvent(unsigned type, unsigned window);

 private:
  // The layout pass of a size change: windows and roles again, the boxes as they are (a master
  // without a box gets the defaults), window 0 selected.
  void LayOutFishEyeWindows();
  // Steps shared by both: the label timers of the current windows stop; a mode of 0 to 17 is laid
  // out with its roles and window 0 selected. The mode's table row, or null (nothing laid out).
  const FishEyeWindowMode* ApplyFishEyeMode(unsigned mode);
  // Roles, masters and hidden views of the mode table.
  void AssignFishEyeRoles(const FishEyeWindowMode& mode);
  // The master view or the main view, null when none.
  PlayView* FishMasterView() const;
  PlayView* FishMainView() const;
  // What the running fisheye play started: its main view and handle and the views given sub plays.
  struct FishPlayRecord {
    int mainView = -1;
    int handle = -1;
    std::vector<int> subViews;
  };
  // The fisheye branch of Stop: the recorded play and every other playing view of 0 to 8 end.
  int StopFishEyePlay(int index);
  // Scan and cruise stop on every view and the handles are forgotten, wherever the play ends.
  void EndFishEyePlay();
  // Scan and cruise stop on whatever view runs them and every mark is cleared.
  void StopFishTimers();
  // The selected view, null for none.
  PlayView* SelectedView() const;
  // The selected view while the plug-in layout plays, else null.
  PlayView* SteeredView() const;
  // After a change of the selected PTZ window: its label when enabled, then every box.
  void RefreshFishLabels(const PlayView& selected);
  // The result of a started cruise or scan, the labels refreshed after a success.
  int AfterStart(const PlayView& selected, int result);
  // The first of views 0 to 8 with the scan (or cruise) mark, null for none.
  PlayView* MarkedView(bool scan) const;
  // The fisheye window modes in which a scan can be stopped.
  bool ScansInMode() const;
  FishPlayRecord m_FishPlay;
  int m_iFishMainPlayID = -1;
  bool m_bFishCycleValid = false;
  _MX_CYCLEPARAM m_stFishCycleParam{};
  int m_iCorrectionType = -1;
  int m_iPlaceType = 1;
  int m_iFECMainWindIndex = -1;
  unsigned m_uiFishMode = 0;
  bool m_bFishInfoLock = false;
  std::array<_FEC_COLOR, 9> m_stFECColor = FishEyeModes::kDefaultColors;
  std::array<int, 4> m_iFECMasterIndex{-1, -1, -1, -1};
  unsigned m_iFECWndMode = 0;
  int m_iFishListenerID = -1;
  CLensBridge& m_Bridge;
};
