#include "ScriptRowCall.h"

// No fisheye rows in the method-table test of an edition without fisheye views.

std::vector<RowCall> FishEyeRows(CLensBridge& /*bridge*/, const char* /*stream*/) { return {}; }
