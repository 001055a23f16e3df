#pragma once

#include <SnapLine.h>

// What the line list's insertion looks at: identity (id and kind) and open break lines.
inline bool SameIdentity(CSnapLine const& a, CSnapLine const& b) {
  return a.GetSnapLineID() == b.GetSnapLineID() && a.GetSnapLineType() == b.GetSnapLineType();
}

inline bool IsOpenBreakLine(CSnapLine const& line) {
  return line.GetSnapLineType() == SNAP_LINE_BREAK && !line.GetBreakLineIsClosed();
}
