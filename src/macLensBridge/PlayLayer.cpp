#include "PlayLayer.h"

#include <GL/gl.h>

#include <vector>

#include "ColorValue.h"

PlayLayer::PlayLayer(unsigned backgroundColorVal)
    : _backgroundColor(ColorFromValue(backgroundColorVal)), _backgroundColorVal(backgroundColorVal) {
  setAsynchronous(false);
  setNeedsDisplayOnBoundsChange(true);
  setAutoresizingMask(appkit::kLayerWidthSizable | appkit::kLayerHeightSizable);
  setBackgroundColor(_backgroundColor.get());
}

PlayLayer::~PlayLayer() = default;

int PlayLayer::startPlay() {
  if (_isPlaying) {
    return -1;
  }
  _isPlaying = true;
  refreshPlay();
  return 0;
}

int PlayLayer::stopPlay() {
  if (_isPlaying) {
    refreshPlay();
    setNeedsDisplay();
    _isPlaying = false;
  }
  return 0;
}

void PlayLayer::rigisterDrawFun(PlayLayerDrawFunc drawFunc, void* userData) {
  _drawfunc = drawFunc;
  _userData = userData;
}

appkit::Ref<appkit::GLContext> PlayLayer::copyCGLContextForPixelFormat(const appkit::GLPixelFormat& pixelFormat) {
  appkit::Ref<appkit::GLContext> context = OpenGLLayer::copyCGLContextForPixelFormat(pixelFormat);
  refreshPlay();
  return context;
}

bool PlayLayer::canDrawInCGLContext(appkit::GLContext& /*context*/, const appkit::GLPixelFormat& /*pixelFormat*/,
                                    appkit::TimeInterval /*layerTime*/, const appkit::DisplayTime& /*displayTime*/) {
  return needsUpdate();
}

void PlayLayer::drawInCGLContext(appkit::GLContext& context, const appkit::GLPixelFormat& pixelFormat,
                                 appkit::TimeInterval layerTime, const appkit::DisplayTime& displayTime) {
  if (_isPlaying) {
    drawRenderLayers(context, pixelFormat, layerTime, displayTime);
    if (_drawfunc != nullptr) {
      drawOverlay();
    }
  } else {
    // Transparent, whatever a render layer last chose: the background colour shows.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  OpenGLLayer::drawInCGLContext(context, pixelFormat, layerTime, displayTime);
  updateMarkAfterDraw();
}

void PlayLayer::drawRenderLayers(appkit::GLContext& context, const appkit::GLPixelFormat& pixelFormat,
                                 appkit::TimeInterval layerTime, const appkit::DisplayTime& displayTime) {
  const std::vector<appkit::Ref<appkit::Layer>> renderLayers = sublayers();
  for (const appkit::Ref<appkit::Layer>& sublayer : renderLayers) {
    if (auto* renderLayer = dynamic_cast<appkit::OpenGLLayer*>(sublayer.get())) {
      renderLayer->drawInCGLContext(context, pixelFormat, layerTime, displayTime);
    }
  }
}

// One unit a pixel, origin bottom left.
void PlayLayer::drawOverlay() {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, bounds().width(), 0, bounds().height(), 0, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  _drawfunc(_userData);
}
