/*
 * Holds the parts of a play layer that stay the same whoever supplies the pictures: its set-up,
 * the frame size copy, the overlay callback and the gate that refuses a draw until the update mark
 * is set.
 */
#include "PlayLayer.h"

#include <GL/gl.h>

#include "ColorValue.h"

PlayLayer::PlayLayer(unsigned backgroundColorVal)
    : _backgroundColor(ColorFromValue(backgroundColorVal)), _backgroundColorVal(backgroundColorVal) {
  setAsynchronous(false);
  setNeedsDisplayOnBoundsChange(true);
  setAutoresizingMask(appkit::kLayerWidthSizable | appkit::kLayerHeightSizable);
  setBackgroundColor(_backgroundColor.get());
}

appkit::Size PlayLayer::frameSize() const {
  CThreadLockGuard guard(_frameSizeLock);
  return _frameSize;
}

void PlayLayer::keepFrameSize() {
  CThreadLockGuard guard(_frameSizeLock);
  _frameSize = frame().size;
}

void PlayLayer::rigisterDrawFun(PlayLayerDrawFunc drawFunc, void* userData) {
  _drawfunc = drawFunc;
  _userData = userData;
}

bool PlayLayer::canDrawInCGLContext(appkit::GLContext& /*context*/, const appkit::GLPixelFormat& /*pixelFormat*/,
                                    appkit::TimeInterval /*layerTime*/, const appkit::DisplayTime& /*displayTime*/) {
  return needsUpdate();
}

// One unit a pixel, origin bottom left.
void PlayLayer::drawOverlay() {
  // glOrtho multiplies into the current matrix, so without the identity first the scale would
  // compound from draw to draw.
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, bounds().width(), 0, bounds().height(), 0, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // Called unchecked: the caller has to test _drawfunc for null first.
  _drawfunc(_userData);
}
