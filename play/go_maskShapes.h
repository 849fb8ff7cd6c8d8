#pragma once
// The physics outlines of the fifteen masks: centre, eye points and convex polygons in picture
// pixels, filled from the shared mask descriptions (play/ma_maskDesigns.h), and the split of an
// outline into pieces the physics engine accepts.
#include <vector>

#include "framework/ut_types.h"

namespace qvt {

// One outline polygon, vertices in order.
using ut_maskPoly = std::vector<vecf2>;

// What a mask body is built from; polygons are relative to the centre, in picture pixels.
struct go_maskShape {
  vecf2 cm;
  vecf2 eyeL, eyeR;
  std::vector<ut_maskPoly> polys;
};

// The record of the mask body being built; null otherwise (the mask creates and deletes it).
extern go_maskShape* G_SHAPE;

namespace go_maskShapes {

// Physics polygons hold at most this many vertices (Box2D's b2_maxPolygonVertices).
constexpr int MAX_PIECE_VERTICES = 8;

// Sets centre and eyes and appends the mask's polygons in table order (vertex = data point -
// centre). A mask outside 0..14 gets no polygons and keeps its centre and eyes.
void fill(int mask, go_maskShape& shape);

// The shape's polygons as convex pieces of at most `maxVertices` vertices each, together covering
// exactly the same area, for the physics body's fixtures.
std::vector<ut_maskPoly> physicsPieces(const go_maskShape& shape, int maxVertices = MAX_PIECE_VERTICES);

}  // namespace go_maskShapes

// Splits a simple polygon (either winding, no self-crossing) into convex pieces of at most
// `maxVertices` (>= 3) vertices that cover it exactly, each wound like the input. Collinear
// and repeated vertices are dropped first; a polygon without area gives no pieces.
std::vector<ut_maskPoly> ma_splitIntoConvex(const ut_maskPoly& poly, int maxVertices);

}  // namespace qvt
