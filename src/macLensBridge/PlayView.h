#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "EZoomManager.h"
#include "Geometry.h"
#include "Layer.h"
#include "PlayLayer.h"
#include "PluginProperty.h"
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
// Main thread only, except MXDrawFunc (PlayViewDraw.h).
class PlayView : public appkit::Object {
 public:
  // The 4:3 and 16:9 picture ratios of the play-window types 1 and 2.
  static constexpr float kRatio4By3 = 4.0f / 3.0f;
  static constexpr float kRatio16By9 = 16.0f / 9.0f;

  // Takes the cell, border and play-layer colours from the table. A manager that cannot be
  // created stays null, with last error 7.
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
  bool isRecording() const { return _isRecording; }
  int channelNumber() const { return _channelNumber; }
  // The current cell layer and play layer.
  appkit::Layer* layer() const { return _curBackgroundLayer.get(); }
  PlayLayer* curPlayLayer() const { return _curPlayLayer.get(); }
  CZoomManager_mac* zoomMgr() const { return _zoomMgr.get(); }
  CEZoomManager& eZoomManager() { return m_EZoomManager; }
  bool zoomEnable() const { return m_bZoomEnable; }
  bool zoomEnableEx() const { return m_bZoomEnableEx; }
  int expandMode() const { return m_iExpandMode; }
  unsigned playbackDrawType() const { return m_iPlaybackDrawType; }
  // The latest 3D-positioning text; empty before the first.
  const std::string& sz3dZoomInfo() const { return _sz3dZoomInfo; }
  void setSz3dZoomInfo(std::string text) { _sz3dZoomInfo = std::move(text); }
  bool bEnablePDC() const { return _enablePDC; }
  void setBEnablePDC(bool enable) { _enablePDC = enable; }

  // Storage for the custom-window dragging of the instance and the full-screen window.
  appkit::Point getDragDelta() const { return m_deltaPos; }
  void setDragDelta(appkit::Point delta) { m_deltaPos = delta; }
  appkit::Point getDragOriginPoints() const { return m_dragOriginPoints; }
  void setDragOriginPoints(appkit::Point point) { m_dragOriginPoints = point; }
  appkit::Point getDragCurPoints() const { return m_dragCurPoints; }
  void setDragCurPoints(appkit::Point point) { m_dragCurPoints = point; }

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
  // The own play layer's frame, truncated; origin relative to the cell, y up from its bottom.
  int playLayerX() const;
  int playLayerY() const;
  int playLayerWidth() const;
  int playLayerHeight() const;
  // Fills left 0, top 0, right = height, bottom = width of the play layer: the fisheye callers
  // take the width as bottom - left and the height as right - top. The first argument is not read.
  void GetClientRect(void* unused, tagRECT* rect) const;
  // Whether the point (superlayer coordinates) lies in the current cell frame, edges included.
  bool pointInViewFrame(appkit::Point point) const;

  // The full-screen window lends the view one of its cells, after it moved the play layer into
  // it: 0, or -1 (nothing changed) for a null cell or when the current play layer is not the
  // view's own.
  int resetPlayLayer(PlayLayer* playLayer, appkit::Layer* cell);
  // Takes the own cell layer back, the play layer into it.
  void restorePlayLayer();

  // The repaint tick: a view that is not hidden asks its play layer for a display.
  void setNeedsDisplay();

  // The `RealPlayInfo` text of the view.
  std::string getPlayViewInfo() const;

  // The box of a picture of the ratio centred in a cell of this size, in single precision.
  static appkit::Rect getPlayLayerRect(appkit::Size cell, float ratio);

 protected:
  ~PlayView() override;

  // Set by the play, zoom and fisheye operations.
  int playID = -1;
  int _channelNumber = -1;
  bool _isRecording = false;
  bool _isMaximize = false;
  bool m_bZoomEnable = false;
  int m_iExpandMode = -1;
  unsigned m_iPlaybackDrawType = 0;

 private:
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
  appkit::Ref<appkit::Layer> _fullScreenBkLayer;
  appkit::Ref<PlayLayer> _fullScreenPlayLayer;
  appkit::Ref<appkit::Layer> _curBackgroundLayer;
  appkit::Ref<PlayLayer> _curPlayLayer;
  unsigned _playModeType = 0;
  unsigned m_iCanFullScreen = 0;
  bool m_bZeroChanPlaying = false;
  bool m_bZeroChanEnlarge = false;
  bool _isHidden = false;
  std::string _sz3dZoomInfo;
  // Held while the cell is handed over or taken back and while the border is set.
  std::mutex _playLock;
  std::unique_ptr<CZoomManager_mac> _zoomMgr;
  appkit::Ref<PluginDelegate> _pluginDelegate;
  CLensBridge* _plugin = nullptr;
  bool _enablePDC = false;
  bool m_bZoomEnableEx = false;
  CEZoomManager m_EZoomManager;
  appkit::Point m_deltaPos;
  appkit::Point m_dragOriginPoints;
  appkit::Point m_dragCurPoints;
};
