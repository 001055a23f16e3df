// RowOpacity: which rows of an image are wholly opaque, wholly clear, or
// neither. The compositor copies opaque rows whole, leaves clear rows out and
// blends the others pixel by pixel; knowing the rows beforehand spares it
// reading every alpha at each composite.
#pragma once

#include <cstdint>
#include <vector>

#include "Image.h"

namespace appkit {

enum class RowKind : unsigned char { Opaque, Clear, Mixed };

class RowOpacity {
 public:
  // Rows [top, bottom) from the top, all of one kind.
  struct Run {
    int top = 0;
    int bottom = 0;
    RowKind kind = RowKind::Mixed;
    friend bool operator==(const Run&, const Run&) = default;
  };

  // Knows nothing: isKnown() is false.
  RowOpacity() = default;

  // Reads every alpha of the image.
  static RowOpacity of(const Image& image);
  // Every row of an image of this height is clear (a new, transparent one).
  static RowOpacity allClear(int height);

  bool isKnown() const noexcept { return m_known; }
  // The rows top first, neighbouring runs of different kinds.
  const std::vector<Run>& runs() const noexcept { return m_runs; }

 private:
  void addRow(int y, RowKind kind);

  bool m_known = false;
  std::vector<Run> m_runs;
};

}  // namespace appkit
