#pragma once

#include <array>
#include <atomic>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "DrawCoordinates.h"
#include "FishEyeBox.h"
#include "FishEyeModes.h"
#include "MediaLinkTypes.h"
#include "Timer.h"

class PlayView;
struct OverlaySize;

// What a view's fisheye side reports up to the instance's, through the one callback it is given at
// construction: a box it moved (id 1 to 9 to `position`; the current box of the master view) or
// zoomed, or a PTZ change made with the mouse (window `id` of `windowType`) for the page.
struct FishEyeViewReport {
  enum class Kind { kBoxMoved, kCurrentBoxMoved, kBoxZoomed, kPtzChanged };
  Kind kind = Kind::kBoxMoved;
  int id = 0;
  _FishBoxPos position{};
  float zoom = 0;
  int windowType = 0;
  _FishPtzInof ptz{};
};
using FishEyeReporter = std::function<void(const FishEyeViewReport&)>;

// The fisheye side of one play view, owned by the view: its role in a fisheye layout, the PTZ boxes
// that the view's text-overlay manager keeps, the window-ID label, the fisheye plays, PTZ, cruise
// and scan, and the mouse on fisheye views.
//
// Main thread only, except the atomic flags that the engine's fisheye draw callback reads.
class PlayViewFishEye {
 public:
  PlayViewFishEye(PlayView& view, FishEyeReporter report) : m_View(view), m_Report(std::move(report)) {}
  PlayViewFishEye(const PlayViewFishEye&) = delete;
  PlayViewFishEye& operator=(const PlayViewFishEye&) = delete;

  // Fisheye roles, PTZ boxes and the window-ID label (PlayViewFishEye.cpp). The instance gives
  // each view its role in a fisheye layout; the boxes live in the text-overlay manager, which is
  // handed the play layer's size. The flags that the engine's fisheye draw callback reads are
  // single atomic words.
  // Types 0 to 5; any other value stores -1 (no role).
  void SetFishEyeWndType(unsigned type);
  int GetFishEyeWndType() const { return m_iFishEyeWndType; }
  void SetFishEyeWndID(int id) { m_iFishWndID = id; }
  int GetFishEyeWndID() const { return m_iFishWndID; }
  // The label is enabled for this view; it shows while AllowDrawFishEyeWndID.
  void ShowFishEyeWndID(bool show) { m_bShowFIshWndID = show; }
  bool ShowFishEyeWndID() const { return m_bShowFIshWndID; }
  bool AllowDrawFishEyeWndID() const { return m_bDrawFishWndID; }
  // The boxes may be worked with the mouse on this view, and they are drawn on it.
  void SetAllowFishEyeBoxList(bool allow) { m_bSetFishEyeBoxList = allow; }
  bool GetAllowFishEyeBoxList() const { return m_bSetFishEyeBoxList; }
  void ShowFishEyeBoxList(bool show) { m_bShowFishEyeBoxList = show; }
  bool ShowFishEyeBoxList() const { return m_bShowFishEyeBoxList; }
  // Alpha 0 means no colour.
  void SetFishPtzColor(const _FEC_COLOR* color);
  const _FEC_COLOR& fishPtzColor() const { return m_stPTZColor; }
  // A negative mode changes nothing.
  void SetFECArrangeMode(int mode);
  unsigned fecArrangeMode() const { return m_iFECWndMode; }
  // The instance's correction type: -1 none, 0 page layout, 1 plug-in layout.
  void SetExpandMode(int mode) { m_iExpandMode = mode; }
  void SetFECPlaceType(int type) { m_emPlaceType = type; }
  int fecPlaceType() const { return m_emPlaceType; }
  void SetFECMainPlayID(int handle) { m_iFECMainPlayID = handle; }
  int fecMainPlayID() const { return m_iFECMainPlayID; }

  // Boxes by ID, in the manager (IDs outside 1 to 9 do nothing or give (0, 0)); a zoom is set only
  // within 0 to 1.
  void AddOneFishEyeBox(int id, float x, float y, float zoom, bool show, bool check);
  void ClearFishDrawInfo();
  bool HasFishEyeBoxes() const;
  _FishBoxPos GetFishBoxPosById(int id) const;
  float GetFishBoxZoomById(int id) const;
  void SetFishEyeBoxPosById(int id, float x, float y);
  void SetFishEyeBoxZoomById(int id, float zoom);
  void SetFishEyeBoxInfoById(int id, float x, float y, float zoom);
  // Null does nothing.
  void SetCurrentFishEyeBoxPos(const _FishBoxPos* pos);
  _FishBoxPos GetCurrentPTZToWndPos() const;
  void SetCurrentFishEyeBoxOriginPoint();
  void ShowOneFishEyeBox(unsigned id);
  void ShowAssignFishEyeBox(unsigned id, unsigned width, unsigned height);

  // The engine's fisheye overlay draw type of this view's play: -1 the one chosen when the main
  // play started. No engine call without a play.
  void FEC_SetDrawType(int type);
  // The boxes, or this window's ID label, through the manager on a drawing surface of that size
  // (1 × 1: the play layer itself), for a play layer of the size given.
  void DrawFishEyeBox(void* context, unsigned width, unsigned height, OverlaySize layer);
  void DrawFishWindId(void* context, unsigned width, unsigned height, OverlaySize layer);
  // The play layer's size, each side at least 1.
  DrawPoint GetFECWndWH() const;
  // A cell point relative to the play layer's origin.
  void ConvertToPlayWndPos(const DrawPoint* in, DrawPoint* out) const;

  // The window-ID label (timer 5): shown for 5 s while the view plays; when it ends, the view
  // asks the instance to hide the boxes (sub-window event 7).
  void DrawFishEyeWndID(bool show);
  void ResetFECTimer();
  void SetTimer(int number, int milliseconds);
  void KillTimer(int number);
  void onTimer(appkit::Timer& timer);

  // Fisheye plays (PlayViewFishEyePlay.cpp). The main play takes the camera's whole stream; a sub
  // play is the engine's corrected picture of a main play, drawn into this view's layer.
  // 0; -1 with PLUGIN_ERROR_WRONG_STATE (6) while playing, the engine's code, or none when the layer
  // refuses.
  int FishEyeMainPlay(const char* url, const char* auth, const char* startTime, const char* stopTime);
  // 0; -1 without a code for a null parameter or a refusing layer, PLUGIN_ERROR_WRONG_STATE (6) for a
  // negative main handle, window type 3 or a playing view, else the engine's. The PTZ colour is added
  // (flag 16).
  int FishEyeSubPlay(int mainPlay, const _MX_FISHEYEPARAM* param, int placeType, int correctType);
  // Forgets the sub play without an engine stop (the main play's stop ends it).
  void StopFECSubPlay();
  // The sub play whose box the engine finds at the normalised point, -1 none.
  int FEC_IsInFishDraw(float x, float y);
  // The engine's result of marking this sub play's box as selected; -1 without a play.
  int FEC_SetFishDraw();
  // The main play's picture into today's picture folder: 0; -1 with PLUGIN_ERROR_WRONG_STATE (6)
  // without a play, PLUGIN_ERROR_BAD_ARGUMENT (5) for a bad name or a path over 1023 bytes, or the
  // engine's error; -2 with PLUGIN_ERROR_NO_SPACE (602); -3 with PLUGIN_ERROR_FOLDER (603). An empty
  // name is time-stamped.
  int FEC_Capture(const char* name);

  // Fisheye PTZ, zoom, wide scan, cruise (timer 7) and scan (timer 6) (PlayViewFishEyePTZ.cpp).
  // The parameter exchange with the engine for a sub play of this view's main play: -1 for a
  // negative sub play or null, else the engine's result.
  int UpDateFECParam(int subPlay, const _MX_FISHEYEPARAM* param);
  int GetFECParam(int subPlay, _MX_FISHEYEPARAM* param);
  // One step of the sub play and its box: directions 0 to 3 up, down, left, right.
  int FECPTZ(int boxId, int subPlay, int direction, float step, const _FishBoxPos* pos);
  int FECZoom(float step);
  int UpDateWideScanOffset(const DrawPoint* point, int width);
  // Starts the cruise through a FishEyePresetList text: 0, or -1 (PLUGIN_ERROR_BAD_ARGUMENT (5) null,
  // PLUGIN_ERROR_XML_PARSE (22) unparsable).
  int StartCruise(int subPlay, int boxId, const char* text);
  int FECCruiseFun();
  int StopCruise();
  int StartTestScan(int subPlay, int boxId, float x, float y, float step);
  int SetTestScan();
  int StopTestScan();
  bool IsFECCruiseRunning() const { return static_cast<bool>(m_stFECCruisePrarm.iCruiseTimer); }
  bool IsFECScanRunning() const { return static_cast<bool>(m_stFECScanParam.iScanTimer); }
  void SetFECScanMark(bool mark) { m_bFECScan = mark; }
  bool IsFECScan() const { return m_bFECScan; }
  void SetFECCruiseMark(bool mark) { m_bFECCruise = mark; }
  bool IsFECCruise() const { return m_bFECCruise; }

  // The mouse on fisheye views (PlayViewFishEyeMouse.cpp): the press reads m_PrePoint, set by the
  // caller; each drag is computed from the press.
  void FEC_MouseDown();
  void FEC_MouseMove(const DrawPoint* point);
  void FEC_MouseUp();
  // Whether the view is the overview on which the arrangement mode shows the PTZ boxes.
  bool FEC_JudgeToShow() const;
  // The fisheye work of a left press, drag and release in play mode 7 with zoom off; the first drag
  // after a double click is dropped.
  void fisheyePress(DrawPoint point);
  void fisheyeDrag(DrawPoint point);
  void fisheyeRelease();
  // The fisheye half of the overlay function: in the page layout the boxes the view shows and, on a
  // PTZ window, its ID label while it shows, both on the play layer itself.
  void DrawLayerOverlay();
  // Set by a press: whether it was a double click, whose first drag is dropped.
  void SetDoubleClick(bool doubleClick) { m_bDbclick = doubleClick; }
  int expandMode() const { return m_iExpandMode; }

 private:
  PlayView& m_View;
  // Tells the instance's fisheye side what this view's did (FishEyeViewReport).
  FishEyeReporter m_Report;
  // The instance's correction type: -1 none, 0 page layout, 1 plug-in layout.
  std::atomic<int> m_iExpandMode{-1};
  // Set by a double click; the first fisheye drag after it is dropped.
  bool m_bDbclick = false;
  // Fisheye role and label state; the atomic ones are read by the engine's fisheye draw callback.
  std::atomic<int> m_iFishWndID{-1};
  int m_iFECMainPlayID = -1;
  std::atomic<int> m_iFishEyeWndType{-1};
  std::atomic<bool> m_bDrawFishWndID{false};
  std::atomic<bool> m_bShowFIshWndID{false};
  bool m_bSetFishEyeBoxList = false;
  std::atomic<bool> m_bShowFishEyeBoxList{false};
  _FEC_COLOR m_stPTZColor{};
  int m_emPlaceType = 1;
  // The engine draw type chosen when the main play started.
  unsigned m_iFECDrawMode = 0;
  unsigned m_iFECWndMode = 0;
  appkit::Ref<appkit::Timer> m_iDrawFishWndIDTimerID;
  // Fisheye plays, PTZ, cruise, scan and mouse state.
  struct _SCAN_PARAM {
    appkit::Ref<appkit::Timer> iScanTimer;
    int iPlayId = -1;
    int iBoxId = 0;
    float fx = 0;
    float fy = 0;
    float fAngle = 0;
  };
  static constexpr int kMaxPresets = 256;
  struct _CRUISE_PARAM {
    appkit::Ref<appkit::Timer> iCruiseTimer;
    int iPlayId = -1;
    int iBoxId = 0;
    int iPresetNum = 0;
    int iCurIndex = -1;
    std::array<int, kMaxPresets> iWaitSecond{};
    std::array<float, kMaxPresets> fZoom{};
    std::array<_FishBoxPos, kMaxPresets> fPresetList{};
  };
  static _MX_FISHEYEPARAM FishPositionParam(float x, float y);
  // Reports the box moved, or a PTZ change of the mouse.
  void ReportBoxMoved(int id, float x, float y);
  void ReportPtzChange(int id, int windowType, const _FishPtzInof& ptz);
  // Sub-window events, posted in order.
  void PostFishEvents(std::initializer_list<int> events);
  // The box events of a press or drag on a view whose boxes the mouse works.
  void postBoxSelectionEvents();
  void postBoxViewRelease(bool movedInBox);
  // A drag across this view turns its wide-scan angle.
  bool TurnsPanorama() const;
  void pluginLayoutDrag(DrawPoint point, DrawPoint size);
  void pageLayoutDrag(DrawPoint point, DrawPoint size);
  // The timer member of a timer number, null for another number.
  appkit::Ref<appkit::Timer>* TimerMember(int number);
  // Reads a FishEyePresetList into the cruise state: 0, or -1 (codes as StartCruise).
  int ReadCruisePresets(int subPlay, int boxId, const char* text);
  // The overview drag record: press point, PTZ position of the hit sub play, offset since the press.
  struct _MX_FISN_DRAW {
    DrawPoint stMouseDownPos{};
    _FishBoxPos stOrigFps{};
    _FishBoxPos stNowFps{};
  };
  bool m_bFECScan = false;
  bool m_bFECCruise = false;
  bool m_bMoved = false;
  // Press point relative to the play layer, and what the press found.
  DrawPoint m_PrePoint{};
  _MX_PTZPARAM m_stPrePTZPos{};
  bool m_bInBoxArea = false;
  int m_iInSubPlayID = 0;
  _MX_FISN_DRAW m_stFishDrawPos;
  float m_fFECWideScanOffset = 0;
  float m_fFECWheelZoom = 0.5f;
  _SCAN_PARAM m_stFECScanParam;
  _CRUISE_PARAM m_stFECCruisePrarm;
  // Kept but unused: nothing sets it, so it adds nothing to a time-stamped capture name.
  std::string m_strDeviceIp;
};

// The engine's overlay callback of a fisheye sub play (`user` the view), on its render thread. With a
// picture it only marks the view's play layer for an update; without one it draws, with the
// render layer's context current, the boxes of a box overview that shows them or the ID label of a
// PTZ window in the page layout, on a surface of width × height, for the play layer's size as it
// was when the callback took the layer. The two numbers after the user are not read.
void FECDrawFun(void* user, unsigned, unsigned, void* picture, unsigned width, unsigned height);
