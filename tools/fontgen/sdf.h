#pragma once
// Signed distance fields from binary glyph masks.
#include <cstdint>
#include <vector>

namespace qvt::fontgen {

// `mask` is w x h bytes, non-zero inside the glyph, rows from the top; w and h are multiples of
// `factor`. Returns (w / factor) x (h / factor) bytes: 128 on the outline, growing towards 255 at
// `spread` output pixels inside and falling towards 0 at `spread` output pixels outside.
std::vector<uint8_t> signedDistanceField(const std::vector<uint8_t>& mask, int w, int h, int factor,
                                         float spread);

}  // namespace qvt::fontgen
