#pragma once
// Draws quads of four consecutive vertices (corner order 0..3) as two triangles each, 0-1-3 and
// 3-1-2, with the index buffer taken from the frame's vertex arena; or a ready triangle list.
#include <cstdint>

#include "framework/ut_types.h"

namespace qvt {

// Positions are records of three floats (x, y, z) of which x and y are drawn; uv0, uv1 and colours
// may be null. Draws nothing when the arena can't hold the indices. One draw call.
void ha_paintQuads(const float* positions, const vecf2* uv0, const vecf2* uv1, const ut_color* colours,
                   int vertexCount);

// The same with each quad's four vertex numbers read from quadIndices (quadIndexCount values, four
// per quad, in corner order), so quads can share vertices.
void ha_paintQuadsIndexed(const float* positions, const vecf2* uv0, const vecf2* uv1, const ut_color* colours,
                          int quadIndexCount, const uint16_t* quadIndices);

// A list of triangles drawn as it is: indexCount vertex numbers, three per triangle. Positions
// here are records of two floats (x, y).
void ha_paintTrianglesIndexed(const vecf2* positions, const vecf2* uv0, const vecf2* uv1, const ut_color* colours,
                              int indexCount, const uint16_t* indices);

}  // namespace qvt
