#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "EditionConfig.h"

#include "Event.h"
#include "InstanceLimits.h"
#include "Layer.h"
#include "PlayLayer.h"
#include "Window.h"

class CustomWindowList;
class PlayView;

// The one window of the process in which views are shown full screen. It shows each view in one of
// its 64 cells, arranges the cells over the main screen (square grid, one large cell, fisheye or
// custom layout) and gives every layer back when the views are removed. Where the engine draws into
// the views' own play layers, a cell borrows the view's play layer; where the edition decodes, each
// cell has a play layer of its own, made with the window, into which the view plays while the cell
// shows it (FullScreenWindowCells.cpp). A view double-clicked into full screen puts itself in alone;
// an instance's delegate puts in its first windows. One set of views at a time.
//
// Created hidden on first use and released by purgeSharedInstance (at plug-in shutdown) or at
// process exit. While shown it hides the Dock and disables process switching; hiding it brings the
// application's earlier presentation options back. Main thread only.
class FullScreenWindow final : public appkit::Window {
 public:
  static constexpr std::size_t kCellCount = kViewCount;
  // What the local monitors of full screen watch: left mouse down, up and dragged, and key down.
  static constexpr std::uint64_t kEventMonitorMask =
      appkit::eventMaskOf(appkit::EventType::LeftMouseDown) | appkit::eventMaskOf(appkit::EventType::LeftMouseUp) |
      appkit::eventMaskOf(appkit::EventType::LeftMouseDragged) | appkit::eventMaskOf(appkit::EventType::KeyDown);
  // What the monitors of the editions that pass only presses and keys to full screen watch.
  static constexpr std::uint64_t kPressAndKeyMonitorMask =
      appkit::eventMaskOf(appkit::EventType::LeftMouseDown) | appkit::eventMaskOf(appkit::EventType::KeyDown);
  // The Esc key, which takes views back out of full screen.
  static constexpr std::uint16_t kEscapeKeyCode = 53;

  // The arrangement modes of a plain grid.
  static constexpr int kNoFisheyeMode = -1;
  static constexpr int kGridWindowMode = 0;

  static FullScreenWindow* sharedInstance();
  // The shared window when it exists; null otherwise (creates nothing).
  static FullScreenWindow* existingInstance();
  static void purgeSharedInstance();

  bool canBecomeKeyWindow() const override { return true; }

  // Takes the views' play layers into the cells and arranges them: with window mode 1 by the custom
  // list, else by their count and the fisheye arrangement mode. NO (nothing changed) for no views
  // or while views are held.
  bool addPlayViews(const std::vector<appkit::Ref<PlayView>>& views, int fecWndMode, int cusWndMode);
  // The same for an N x N set of views (1, 4, ..., 64), laid out as a square grid.
  bool addPlayViews(const std::vector<appkit::Ref<PlayView>>& views) {
    return addPlayViews(views, kNoFisheyeMode, kGridWindowMode);
  }
#if LB_FEATURE_CUSTOM_WINDOWS
  // The custom layout (FullScreenWindowCustom.cpp). The instance's list, not owned; NO for null or
  // while views are held.
  bool addCusWindowList(CustomWindowList* list);
  // Forgets the list when it is the one remembered and no views are held (its instance ends).
  void forgetCustomWindowList(const CustomWindowList* list);
  // Moves the movable custom window of the view at that position by the view's drag delta and
  // arranges again; ignored for a position without a view, without a list or a fixed window.
  void updateCustomWindowPos(int position);
#endif
  // Gives every layer back, hides the cells and forgets the views and the list.
  void removePlayViews();
  // The views held now, in cell order.
  const std::vector<appkit::Ref<PlayView>>& playViews() const { return _playViewArray; }
  // Shows the window in front (taking a new screen size first) or hides it.
  void setWindowHidden(bool hidden);
  bool isHidden() const { return _isHidden; }
  // The content layer, in whose coordinates the window's events arrive.
  appkit::Layer* layer() const { return _backgroundLayer.get(); }

 private:
  explicit FullScreenWindow(const appkit::Rect& screenFrame);
  ~FullScreenWindow() override;

  // How a cell shows a view (FullScreenWindowCells.cpp, by edition): the play layer a cell is made
  // with (none where the cells borrow the views' own), a view put into cell `index` and taken back.
  static appkit::Ref<PlayLayer> makeCellPlayLayer();
  void showViewInCell(std::size_t index, PlayView& view);
  void takeViewFromCell(std::size_t index, PlayView& view);

  void arrange();
  void arrangeSubViewPos();
#if LB_FEATURE_CUSTOM_WINDOWS
  void arrangeSubCusViewPos();
  // The content layer's size truncated to whole points.
  int areaWidth() const;
  int areaHeight() const;
#endif

  appkit::Ref<appkit::Layer> _backgroundLayer;
  std::array<appkit::Ref<appkit::Layer>, kCellCount> _playBkLayerArray;
  // The play layer in each cell: the view's borrowed one while the cell shows a view, or the cell's own.
  std::array<appkit::Ref<PlayLayer>, kCellCount> _playLayerArray;
#if LB_FEATURE_CUSTOM_WINDOWS
  CustomWindowList* _customWindowList = nullptr;
#endif
  std::vector<appkit::Ref<PlayView>> _playViewArray;
  bool _isHidden = true;
  int _curFECWndMode = -1;
  int _customWndMode = -1;
  // The application's options from before the window was shown.
  unsigned _previousPresentationOptions = 0;
};
