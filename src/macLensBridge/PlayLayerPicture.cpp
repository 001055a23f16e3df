// Replaced in the editions with DECODED_FRAMES by src/features/decoded_frames/PlayLayerPicture.cpp.
// The pictures of a play layer where the engine draws them: the engine's render layers, attached to
// the layer as its sublayers, draw into the layer's context.

#include <GL/gl.h>

#include <vector>

#include "PlayLayer.h"

PlayLayer::~PlayLayer() = default;

bool PlayLayer::isPlaying() const { return _isPlaying; }

void PlayLayer::setFrame(const appkit::Rect& frame) {
  OpenGLLayer::setFrame(frame);
  keepFrameSize();
}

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

appkit::Ref<appkit::GLContext> PlayLayer::copyCGLContextForPixelFormat(const appkit::GLPixelFormat& pixelFormat) {
  appkit::Ref<appkit::GLContext> context = OpenGLLayer::copyCGLContextForPixelFormat(pixelFormat);
  refreshPlay();
  return context;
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
