#pragma once

// Records, enumerations, callback types and text capacities of the media engine's interface. The
// engine and the plug-in's binding both compile against this one header, so a record cannot differ
// between the two sides. Field order and field types are the engine's; a field that holds an address
// is pointer-sized in the 64-bit build, which moves the fields behind it (see the size checks).

#include <cstddef>

// Capacity of the text buffers that the engine fills without being told their size.
inline constexpr unsigned int MX_SHORT_TEXT_CAPACITY = 1024;   // network, import-error and encryption texts
inline constexpr unsigned int MX_LONG_TEXT_CAPACITY = 102400;  // synchronous HTTP answer, HTTP and upload errors

// A point of a fisheye picture, normalised.
struct _MX_PTZPARAM {
  float fPTZPositionX;
  float fPTZPositionY;
};

// The fisheye circle region.
struct _MX_CYCLEPARAM {
  float fLeft;
  float fRight;
  float fTop;
  float fBottom;
};

struct _MX_FEC_COLOR {
  unsigned char byRed;
  unsigned char byGreen;
  unsigned char byBlue;
  unsigned char byAlpha;
};

// Which fields of a _MX_FISHEYEPARAM are valid.
enum MX_FISHEYE_FLAG : unsigned int {
  MX_FISHEYE_CYCLE_VALID = 0x1,
  MX_FISHEYE_ZOOM_VALID = 0x2,
  MX_FISHEYE_WIDE_SCAN_VALID = 0x4,
  MX_FISHEYE_PTZ_VALID = 0x8,
  MX_FISHEYE_COLOR_VALID = 0x10,
};

// The parameter of a fisheye sub play.
struct _MX_FISHEYEPARAM {
  unsigned int uValidFlags;  // MX_FISHEYE_FLAG bits
  unsigned int uReserved;
  _MX_PTZPARAM stPTZParam;
  _MX_CYCLEPARAM stCycleParam;
  float fZoom;
  float fWideScanAngle;  // radians
  _MX_FEC_COLOR stFrameColor;
  int iReserved[15];
};

// Mount type (1, 2 or 3) and correction type (0, 0x100, 0x200, 0x300, 0x400) of a fisheye sub play;
// the engine defines the values, the plug-in passes numbers.
enum MX_FECPLACETYPE : int {};
enum MX_FECCORRECTTYPE : int {};

// A rectangle in pixels of the decoded picture.
struct _MX_RECT {
  int left;
  int top;
  int right;
  int bottom;
};

// The transcoding request of a playback.
struct MX_COMPRESSION_INFO_V30 {
  unsigned char byStreamType;
  unsigned char byResolution;
  unsigned char byBitrateType;
  unsigned char byPicQuality;
  unsigned int dwVideoBitrate;
  unsigned int dwVideoFrameRate;
  unsigned short wIntervalFrameI;
  unsigned char byIntervalBPFrame;
  unsigned char byENumber;
  unsigned char byVideoEncType;
  unsigned char byAudioEncType;
  unsigned char byVideoEncComplexity;
  unsigned char byEnableSvc;
  unsigned char byFormatType;
  unsigned char byres[7];
};

// The picture time of a play (month 1 to 12).
struct _MEDIA_LINK_TIME {
  int iYear;
  int iMonth;
  int iDay;
  int iHour;
  int iMinute;
  int iSecond;
};

// Extra data that the engine hands to an addition-data callback.
inline constexpr unsigned int MX_ADDITION_PEOPLE_COUNTING_LINES = 2049;
struct _MX_ADDITION_DATA_INFO {
  int iDataType;
  int iReserved[2];
  int iDataLength;
  void* pData;
};

// The record that goes with a fish-information message of a fisheye listener.
enum MX_FISH_INFO_KIND : int {
  MX_FISH_INFO_LOCK = 1,          // payload byte 4: 1 set, 2 clear
  MX_FISH_INFO_BOX_POSITION = 2,  // payload: two floats, x then y
  MX_FISH_INFO_FISH_MODE = 3,     // payload byte 0: the fish mode
};
struct _MX_FISH_INFO {
  int iSource;  // the camera's number of the box or window
  int iKind;    // MX_FISH_INFO_KIND
  unsigned int uPayloadLength;
  void* pPayload;
  unsigned char byReserved[64];
};

// Opaque super-resolution records.
struct _MX_SR_PARAM;
struct _MX_SRTRANSFERPARAM;

// Callbacks; the engine calls each on one of its own threads.
using MXMessageProc = void (*)(int handle, unsigned int msgType, void* user);
using MXFishMsgProc = void (*)(int msgType, int listener, void* data, unsigned int length);
using MXHttpAnswerProc = void (*)(int request, char* answer, unsigned int length, int reverse);
using MXFrameDrawProc = void (*)(int play, void* context, void* user);
// The fisheye overlay callback of a sub play: the user given at registration, two numbers the engine
// leaves 0, the picture (null when the callback is to draw) and the drawing surface's size.
using MXFECDrawProc = void (*)(void* user, unsigned int, unsigned int, void* picture, unsigned int width,
                               unsigned int height);
using MXDecodedFrameProc = void (*)(int play, char* frame, int, int, int, int, int, void* user);
using MXAdditionDataProc = void (*)(int play, _MX_ADDITION_DATA_INFO* info, void* user);
using MXDVRMessageProc = void (*)(int, int, char* text, unsigned int length);

#if defined(__x86_64__)
static_assert(sizeof(_MX_PTZPARAM) == 8);
static_assert(sizeof(_MX_CYCLEPARAM) == 16);
static_assert(sizeof(_MX_FEC_COLOR) == 4);
static_assert(sizeof(_MX_FISHEYEPARAM) == 104);
static_assert(offsetof(_MX_FISHEYEPARAM, stPTZParam) == 8);
static_assert(offsetof(_MX_FISHEYEPARAM, stCycleParam) == 16);
static_assert(offsetof(_MX_FISHEYEPARAM, fZoom) == 32);
static_assert(offsetof(_MX_FISHEYEPARAM, fWideScanAngle) == 36);
static_assert(offsetof(_MX_FISHEYEPARAM, stFrameColor) == 40);
static_assert(offsetof(_MX_FISHEYEPARAM, iReserved) == 44);
static_assert(sizeof(MX_FECPLACETYPE) == 4 && sizeof(MX_FECCORRECTTYPE) == 4);
static_assert(sizeof(_MX_RECT) == 16);
static_assert(sizeof(MX_COMPRESSION_INFO_V30) == 28);
static_assert(offsetof(MX_COMPRESSION_INFO_V30, dwVideoBitrate) == 4);
static_assert(offsetof(MX_COMPRESSION_INFO_V30, wIntervalFrameI) == 12);
static_assert(offsetof(MX_COMPRESSION_INFO_V30, byFormatType) == 20);
static_assert(sizeof(_MEDIA_LINK_TIME) == 24);
// Pointer-sized address fields: the 32-bit layouts were 20 and 80 bytes.
static_assert(offsetof(_MX_ADDITION_DATA_INFO, iDataLength) == 12);
static_assert(offsetof(_MX_ADDITION_DATA_INFO, pData) == 16);
static_assert(sizeof(_MX_ADDITION_DATA_INFO) == 24);
static_assert(offsetof(_MX_FISH_INFO, uPayloadLength) == 8);
static_assert(offsetof(_MX_FISH_INFO, pPayload) == 16);
static_assert(sizeof(_MX_FISH_INFO) == 88);
#endif
