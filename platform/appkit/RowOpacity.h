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
  // Knows nothing: isKnown() is false.
  RowOpacity() = default;

  // Reads every alpha of the image.
  static RowOpacity of(const Image& image);
  // Every row of an image of this height is clear (a new, transparent one).
  static RowOpacity allClear(int height);

  bool isKnown() const noexcept { return !m_rows.empty(); }
  // Row y from the top; isKnown() first.
  RowKind row(int y) const noexcept { return m_rows[static_cast<std::size_t>(y)]; }

 private:
  std::vector<RowKind> m_rows;
};

}  // namespace appkit
