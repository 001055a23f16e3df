// Where the edition has no transcoded playback, no play hands the engine compression settings.

#include "PlayView.h"

const MX_COMPRESSION_INFO_V30* PlayView::transcodingRecord(const char* /*url*/) const { return nullptr; }
