// The pictures of a play layer where the engine decodes: the layer keeps a copy of the play's last
// decoded frame and draws it through the render library with its own context current, one
// renderer per context.

#include <GL/gl.h>
#include <syslog.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "PlayLayer.h"

namespace {

// A picture area of a frame's whole picture.
tagPXRect WholePicture(unsigned width, unsigned height) {
  return tagPXRect{0, 0, static_cast<std::uint16_t>(height), static_cast<std::uint16_t>(width)};
}

bool HasArea(const tagPXRect& rect) { return rect.nRight > rect.nLeft && rect.nBottom > rect.nTop; }

unsigned BoundsSide(double side) { return side > 0 ? static_cast<unsigned>(side) : 0; }

// Makes `context` current for the scope and the earlier one current again after it.
class CurrentContext {
 public:
  explicit CurrentContext(appkit::GLContext& context)
      : m_previous(appkit::GLContext::current()), m_made(appkit::GLContext::setCurrent(&context)) {}
  ~CurrentContext() { appkit::GLContext::setCurrent(m_previous.get()); }
  CurrentContext(const CurrentContext&) = delete;
  CurrentContext& operator=(const CurrentContext&) = delete;
  bool made() const { return m_made; }

 private:
  const appkit::Ref<appkit::GLContext> m_previous;
  const bool m_made;
};

}  // namespace

PlayLayer::~PlayLayer() {
  // Only this class's release reaches the renderer: the base class's runs after this one.
  if (appkit::GLContext* own = context()) {
    releaseCGLContext(*own);
  }
}

bool PlayLayer::isPlaying() const { return lockedRead(&PlayLayer::_isPlaying); }

int PlayLayer::startPlay() {
  CThreadLockGuard guard(_renderLock);
  if (_isPlaying) {
    return -1;
  }
  if (!_yuvDataBuf) {
    _yuvDataBuf.reset(new (std::nothrow) unsigned char[kFirstFrameBufferSize]);
    if (!_yuvDataBuf) {
      return -1;
    }
    _dataBufSize = kFirstFrameBufferSize;
  }
  _isPlaying = true;
  return 0;
}

int PlayLayer::stopPlay() {
  {
    // Not playing before the buffer goes, so that a late frame is not stored into a stopped layer.
    CThreadLockGuard guard(_renderLock);
    if (!_isPlaying) {
      return 0;
    }
    _isPlaying = false;
    _yuvDataBuf.reset();
    _dataBufSize = 0;
    _yuvDataSize = 0;
    _picWidth = 0;
    _picHeight = 0;
  }
  refreshPlay();
  setNeedsDisplay();
  return 0;
}

void PlayLayer::setYUVDataWithBuf(const char* buffer, int size, int width, int height) {
  if (buffer == nullptr || size <= 0 || width <= 0 || height <= 0) {
    return;
  }
  CThreadLockGuard guard(_renderLock);
  if (_isPlaying) {
    storeFrame(reinterpret_cast<const unsigned char*>(buffer), static_cast<unsigned>(size),
               static_cast<unsigned>(width), static_cast<unsigned>(height));
  }
}

void PlayLayer::storeFrame(const unsigned char* buffer, unsigned size, unsigned width, unsigned height) {
  if (!_yuvDataBuf || _dataBufSize < size) {
    // A failed growth leaves no buffer: the layer clears, and the next frame allocates its own.
    _yuvDataBuf.reset(new (std::nothrow) unsigned char[size]);
    _dataBufSize = _yuvDataBuf ? size : 0;
    _yuvDataSize = 0;
    _picWidth = 0;
    _picHeight = 0;
    if (!_yuvDataBuf) {
      return;
    }
  }
  std::memcpy(_yuvDataBuf.get(), buffer, size);
  _yuvDataSize = size;
  _picWidth = width;
  _picHeight = height;
  refreshPlay();
}

int PlayLayer::currentYUVData(_YUVDATA* record) {
  if (record == nullptr) {
    return -1;
  }
  CThreadLockGuard guard(_renderLock);
  if (!_yuvDataBuf) {
    return -1;
  }
  record->buffer.reset(new (std::nothrow) unsigned char[std::max(_yuvDataSize, 1u)]);
  if (!record->buffer) {
    return -1;
  }
  std::memcpy(record->buffer.get(), _yuvDataBuf.get(), _yuvDataSize);
  record->size = _yuvDataSize;
  record->width = _picWidth;
  record->height = _picHeight;
  return 0;
}

void PlayLayer::copyCurrentYUVData(PlayLayer* other) {
  _YUVDATA frame;
  if (other == nullptr || other->currentYUVData(&frame) != 0) {
    return;
  }
  setYUVDataWithBuf(reinterpret_cast<const char*>(frame.buffer.get()), static_cast<int>(frame.size),
                    static_cast<int>(frame.width), static_cast<int>(frame.height));
}

void PlayLayer::setFrame(const appkit::Rect& frame) {
  OpenGLLayer::setFrame(frame);
  keepFrameSize();
  CThreadLockGuard guard(_renderLock);
  _frameChanged = true;
}

void* PlayLayer::createRenderer() {
  void* renderer = PX_CreateHandle(BoundsSide(bounds().width()), BoundsSide(bounds().height()));
  if (renderer == nullptr) {
    syslog(LOG_NOTICE, "PlayLayer---PX_CreateHandle failed!!!");
  }
  return renderer;
}

void PlayLayer::destroyRenderer() {
  if (_renderHandle != nullptr) {
    PX_DestroyHandle(_renderHandle);
    _renderHandle = nullptr;
  }
}

appkit::Ref<appkit::GLContext> PlayLayer::copyCGLContextForPixelFormat(const appkit::GLPixelFormat& pixelFormat) {
  appkit::Ref<appkit::GLContext> created = OpenGLLayer::copyCGLContextForPixelFormat(pixelFormat);
  if (created) {
    // A context is made current on a buffer: it gets the layer's size now rather than at its draw.
    created->resize(static_cast<int>(BoundsSide(bounds().width())), static_cast<int>(BoundsSide(bounds().height())));
    const CurrentContext current(*created);
    CThreadLockGuard guard(_renderLock);
    destroyRenderer();
    if (current.made()) {
      _renderHandle = createRenderer();
    }
    _frameChanged = true;
  }
  refreshPlay();
  return created;
}

void PlayLayer::releaseCGLContext(appkit::GLContext& released) {
  const CurrentContext current(released);
  CThreadLockGuard guard(_renderLock);
  if (current.made()) {
    destroyRenderer();
  }
  OpenGLLayer::releaseCGLContext(released);
}

bool PlayLayer::drawFrame() {
  if (_renderHandle == nullptr) {
    _renderHandle = createRenderer();
    if (_renderHandle == nullptr) {
      return false;
    }
  } else if (_frameChanged) {
    PX_ResetFrameSize(_renderHandle, BoundsSide(bounds().width()), BoundsSide(bounds().height()));
  }
  _frameChanged = false;
  // Zoom switched on shows the whole picture until its rectangle is set.
  if (_EnableZoom && HasArea(_zoomRect)) {
    _renderRect = _zoomRect;
  } else {
    _renderRect = WholePicture(_picWidth, _picHeight);
    _zoomRect = _renderRect;
  }
  PX_DisplayPicture(_renderHandle, _yuvDataBuf.get(), _yuvDataSize, _picWidth, _picHeight, _renderRect);
  return true;
}

void PlayLayer::drawInCGLContext(appkit::GLContext& context, const appkit::GLPixelFormat& pixelFormat,
                                 appkit::TimeInterval layerTime, const appkit::DisplayTime& displayTime) {
  {
    CThreadLockGuard guard(_renderLock);
    bool drawn = true;
    if (_yuvDataBuf && _yuvDataSize > 0) {
      drawn = drawFrame();
    } else {
      // Transparent: the background colour shows, not what the context held from a play before.
      glClearColor(0, 0, 0, 0);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    if (drawn) {
      if (_drawfunc != nullptr) {
        drawOverlay();
      }
      updateMarkAfterDraw();
    }
  }
  OpenGLLayer::drawInCGLContext(context, pixelFormat, layerTime, displayTime);
}
