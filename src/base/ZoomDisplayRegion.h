#pragma once

// What the zoom managers ask of the media engine, fetched from the plug-in manager for each call.

#include "MediaLinkTypes.h"

// The engine's display region of a play: `region` of the picture in picture pixels, or the whole
// picture for null. The engine's result; -1 without an engine call for a handle below 0.
int SetZoomDisplayRegion(int playHandle, _MX_RECT const* region);

// The picture size of a play from the engine. False without an engine call for a handle below 0,
// and false when the engine fails or reports a side that is not above 0.
bool GetZoomPictureSize(int playHandle, int& width, int& height);
