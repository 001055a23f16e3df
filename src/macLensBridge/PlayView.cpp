/*
 * Runs one cell of the page: a bordered background layer with a play layer inside it, a spare pair
 * for full screen, and the managers that edit and draw over the picture. Frames, visibility and
 * redraws go to whichever pair is current, at first the view's own. While the view is lent to full
 * screen, the page's changes are parked on the own background layer, and applyPageCell brings them
 * into effect afterwards. The play lock covers the hand-out of the current play layer to other
 * threads.
 */
#include "PlayView.h"

#include <new>

#include "ColorValue.h"
#include "DrawCoordinates.h"
#include "PluginDelegate.h"
#include "PluginError.h"
#include "PluginManager.h"

namespace {

constexpr double kBorderWidth = 1.0;

enum PlayWndType : int {
  PLAY_WND_WHOLE_CELL = 0,
  PLAY_WND_4_BY_3 = 1,
  PLAY_WND_16_BY_9 = 2,
};

// The page's play-window type once it set one, else the settings' one.
int PlayWndType() {
  CPluginManager* manager = CPluginManager::GetInstance();
  return manager->PlayWndTypeEnable() ? static_cast<int>(manager->GetPlayWndType())
                                      : manager->GetLocalConfig()->GetPlayWndType();
}

// A manager of the view, or null with last error PLUGIN_ERROR_NO_OBJECT (7) when it cannot be had.
template <class Manager>
std::unique_ptr<Manager> CreateManager() {
  // With nothrow a failed allocation gives null instead of an exception, so the view is still
  // built and its users have to expect a missing manager.
  std::unique_ptr<Manager> manager(new (std::nothrow) Manager());
  if (!manager) {
    SetPluginLastError(PLUGIN_ERROR_NO_OBJECT);
  }
  return manager;
}

}  // namespace

PlayView::PlayView(int index, const _COLOR_PROPERTY& colors)
    : _index(index),
      backgroundColor(ColorFromValue(colors.SubBkColor)),
      borderColor(ColorFromValue(colors.SubBorderColor)),
      borderSelectColor(ColorFromValue(colors.SubBorderSelectColor)) {
  _backgroundLayer = makeCellLayer(backgroundColor.get(), borderColor.get());
  _playLayer = appkit::makeRef<PlayLayer>(colors.SubBkColor);
  _backgroundLayer->addSublayer(_playLayer.get());
  _drawRegionMgr = CreateManager<CDrawRegionManager_mac>();
  _drawOSDMgr = CreateManager<CDrawOSDManager_mac>();
  _zoomMgr = CreateManager<CZoomManager_mac>();
  _drawSnapMgr = CreateManager<CDrawSnapManager_mac>();
  // The spare pair is attached to nothing; it goes with the view.
  _fullScreenBkLayer = makeCellLayer(backgroundColor.get(), borderColor.get());
  _fullScreenPlayLayer = appkit::makeRef<PlayLayer>(colors.SubBkColor);
  _fullScreenBkLayer->addSublayer(_fullScreenPlayLayer.get());
  // Set before the fisheye hook receives the view, so that it finds a current pair and the
  // managers in place.
  _curBackgroundLayer = _backgroundLayer;
  _curPlayLayer = _playLayer;
  _fishEye = FishEyeHooks::NewViewFishEye(*this);
}

// Takes the own pair out of the layer tree, which could otherwise go on showing the cell after the
// view is gone.
PlayView::~PlayView() {
  _playLayer->removeFromSuperlayer();
  _backgroundLayer->removeFromSuperlayer();
}

appkit::Ref<appkit::Layer> PlayView::makeCellLayer(appkit::Color* background, appkit::Color* border) {
  appkit::Ref<appkit::Layer> cell = appkit::makeRef<appkit::Layer>();
  cell->setNeedsDisplayOnBoundsChange(true);
  cell->setBackgroundColor(background);
  cell->setBorderColor(border);
  cell->setBorderWidth(kBorderWidth);
  return cell;
}

void PlayView::setPluginDelegate(PluginDelegate* delegate) {
  // Null leaves the present delegate in place, so a delegate once set can be replaced here but not
  // cleared.
  if (delegate != nullptr && delegate != _pluginDelegate.get()) {
    _pluginDelegate = appkit::Ref<PluginDelegate>(delegate);
  }
}

void PlayView::setZeroChanInfo(int playing, int enlarge) {
  // Exactly 1 means on; any other number, 2 or -1 included, means off.
  m_bZeroChanPlaying = playing == 1;
  m_bZeroChanEnlarge = enlarge == 1;
}

// 0 and 1 are kept and anything else becomes 0; a -1 passed in arrives as a huge unsigned value
// and so gives 0 too.
void PlayView::setCanFullScreen(unsigned value) { m_iCanFullScreen = value <= 1 ? value : 0; }

void PlayView::setSelected(bool selected) {
  {
    // The mode is read under the lock. Outside the normal and fisheye modes the border turns
    // clear, yet the selection is still recorded below; after a mode change this has to be called
    // again for the border to follow.
    CThreadLockGuard lock(_playLock);
    if (IsNormalOrFisheye(_playModeType)) {
      applyBorderColor(selected ? borderSelectColor.get() : borderColor.get());
    } else {
      applyBorderColor(appkit::Color::clear());
    }
  }
  _selected = selected;
}

// The own cell layer and, while lent, the current one.
void PlayView::applyBorderColor(appkit::Color* color) {
  _backgroundLayer->setBorderColor(color);
  layer()->setBorderColor(color);
}

void PlayView::setHidden(bool hidden) {
  _isHidden = hidden;
  layer()->setHidden(hidden);
}

bool PlayView::hidden() const { return layer()->isHidden(); }

void PlayView::setFrame(const appkit::Rect& frame) {
  // The cell's frame is in its parent's coordinates, the play layer's in the cell's, so only the
  // size is passed on.
  layer()->setFrame(frame);
  curPlayLayer()->setFrame(playLayerBox(frame.size));
}

appkit::Rect PlayView::playLayerBox(appkit::Size cell) const {
  // Only the normal mode honours the play-window type. Every other mode, and a type that names no
  // ratio, fills the cell.
  if (_playModeType == PLAY_MODE_NORMAL) {
    switch (PlayWndType()) {
      case PLAY_WND_4_BY_3:
        return getPlayLayerRect(cell, kRatio4By3);
      case PLAY_WND_16_BY_9:
        return getPlayLayerRect(cell, kRatio16By9);
      default:
        break;
    }
  }
  return appkit::Rect{{0, 0}, cell};
}

appkit::Rect PlayView::getPlayLayerRect(appkit::Size cell, float ratio) {
  const float width = static_cast<float>(cell.width);
  const float height = static_cast<float>(cell.height);
  // Written as a negation so that NaN is caught along with zero and negative ratios, before the
  // division below.
  if (!(ratio > 0)) {
    return appkit::Rect{{0, 0}, cell};
  }
  // An 800 x 450 cell at 4:3 gives a picture width of 600, so bars of 100 stand left and right. A
  // 400 x 400 cell at 16:9 would need about 711, so the width is kept, the height becomes 225 and
  // the picture starts at y 87.5.
  const float pictureWidth = height * ratio;
  if (width > pictureWidth) {
    return appkit::makeRect((width - pictureWidth) * 0.5f, 0, pictureWidth, height);
  }
  const float pictureHeight = width / ratio;
  return appkit::makeRect(0, (height - pictureHeight) * 0.5f, width, pictureHeight);
}

void PlayView::Move(int left, int top, int width, int height, bool /*repaint*/) {
  setFrame(appkit::makeRect(left, top, width, height));
}

void PlayView::setPageFrame(const appkit::Rect& frame) {
  // While lent, only the own background layer takes the new frame; its play layer keeps the old
  // box until applyPageCell.
  if (lentToFullScreen()) {
    _backgroundLayer->setFrame(frame);
  } else {
    setFrame(frame);
  }
}

void PlayView::setPageHidden(bool hidden) {
  if (lentToFullScreen()) {
    _backgroundLayer->setHidden(hidden);
  } else {
    setHidden(hidden);
  }
}

// For use once the own pair is current again. Setting the layer's own frame anew looks idle, but
// it also refits the play layer, and the hidden flag catches up with what setPageHidden left on
// the layer.
void PlayView::applyPageCell() {
  setFrame(_backgroundLayer->frame());
  _isHidden = _backgroundLayer->isHidden();
}

appkit::Ref<PlayLayer> PlayView::lockedPlayLayer() {
  // The reference is taken under the lock, so the layer stays alive for the caller even if the
  // view switches layers right afterwards.
  CThreadLockGuard lock(_playLock);
  return _curPlayLayer;
}

// Relative to the cell, not the page: 0 when the picture fills the cell, the bar's width when it
// is narrower.
int PlayView::playLayerX() const { return DrawCoordinates::TruncateToInt(curPlayLayer()->frame().minX()); }

int PlayView::playLayerY() const { return DrawCoordinates::TruncateToInt(curPlayLayer()->frame().minY()); }

int PlayView::playLayerWidth() const { return DrawCoordinates::TruncateToInt(curPlayLayer()->frame().width()); }

int PlayView::playLayerHeight() const { return DrawCoordinates::TruncateToInt(curPlayLayer()->frame().height()); }

void PlayView::GetClientRect(void* /*unused*/, tagRECT* rect) const {
  if (rect == nullptr) {
    return;
  }
  // Height before width: the fisheye callers read them in this order.
  *rect = tagRECT{0, 0, playLayerHeight(), playLayerWidth()};
}

// Both edges count as inside, so a point on the line shared by two adjoining cells, such as x 100
// between 0-100 and 100-200, lies in both.
bool PlayView::pointInViewFrame(appkit::Point point) const {
  const appkit::Rect frame = layer()->frame();
  return point.x >= frame.minX() && point.x <= frame.maxX() && point.y >= frame.minY() && point.y <= frame.maxY();
}

void PlayView::setNeedsDisplay() {
  // Tests the flag kept by setHidden, not the layer. The request alone draws nothing: the play
  // layer still refuses until its update mark is set.
  if (!_isHidden) {
    curPlayLayer()->setNeedsDisplay();
  }
}
