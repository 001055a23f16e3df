#pragma once

// The render library, as libPixelPainter.so exports it (C linkage): it draws decoded video frames
// into the OpenGL context current on the calling thread.
//
// - Frames are packed YUV 4:2:2, two bytes a pixel: each pair of pixels of a row is Y0 U Y1 V (the
//   two pixels share U and V), rows top first with no padding, BT.601 video range (Y 16 to 235, U
//   and V 16 to 240 around 128). A frame of w x h pixels holds at least w * h * 2 bytes;
//   in a row of odd width the last pixel has no V byte and is drawn without colour.
// - A renderer belongs to the context current when PX_CreateHandle made it (none current: no
//   renderer) and draws only while that context is current on the calling thread. Its output size
//   is the size given at creation or by the last PX_ResetFrameSize.
// - PX_DisplayPicture draws the picture area of a frame (rows nTop to nBottom, columns nLeft to
//   nRight, bottom and right exclusive, clamped to the picture) scaled over the whole output, the
//   area's first row at the top, each output pixel showing the source around its own centre. An
//   area shown one to one in both directions is drawn the way the renderer finds faster for its
//   size (OneToOneChoice.h): uploaded as it stands into a texture (storage made once per size) and
//   converted per pixel in a GLSL 1.20 program, or converted on the CPU with the same rounding (a
//   build with LB_PIXELPAINTER_DEBUG says which in the system log, once a size). Every other area,
//   and any area where the context runs no such program (said once in the system log), is resampled
//   and converted on the CPU at the output's size. The CPU's pixels are copied into the framebuffer
//   (glDrawPixels where OpenGL copies no framebuffers).
// - Every failure is an answer, never an exception: it draws nothing and answers non-zero for a
//   null handle, another context, an empty area or output, a frame shorter than its picture, an
//   output wider or taller than the context's largest viewport, or pixels it cannot allocate; the
//   renderer draws the next picture as usual. It leaves the context's matrices, viewport, bound
//   texture, framebuffers, program, pixel zoom and enabled state as it found them.

#include <cstdint>

#define PX_API extern "C" __attribute__((visibility("default")))

// A picture area in picture pixels.
struct tagPXRect {
  uint16_t nTop = 0;
  uint16_t nLeft = 0;
  uint16_t nBottom = 0;
  uint16_t nRight = 0;
};

enum PXResult {
  PX_OK = 0,
  PX_NO_HANDLE = 1,
  PX_OTHER_CONTEXT = 2,
  PX_EMPTY_AREA = 3,
  PX_SHORT_FRAME = 4,
  PX_GL_REFUSED = 5,
  PX_OUTPUT_TOO_LARGE = 6,
  PX_NO_MEMORY = 7,
};

// A renderer of that output size for the current context; null when no context is current.
PX_API void* PX_CreateHandle(unsigned int width, unsigned int height);
PX_API int PX_ResetFrameSize(void* handle, unsigned int width, unsigned int height);
PX_API int PX_DisplayPicture(void* handle, unsigned char* buffer, unsigned int size, unsigned int width,
                             unsigned int height, tagPXRect rect);
// Releases the renderer; its texture goes with it when its context is current (else with the context).
PX_API int PX_DestroyHandle(void* handle);
