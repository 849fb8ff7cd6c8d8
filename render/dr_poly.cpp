#include "render/dr_poly.h"

#include <cmath>

#include "framework/ma_math.h"
#include "render/dr_controller.h"

namespace qvt {

namespace {

// A segment shorter than this has no direction of its own (its normal is a default).
constexpr float MIN_SEGMENT_SQ = 0.001f;
// Joins between nearly parallel, both nearly horizontal or both nearly vertical segments.
constexpr float PARALLEL_SUM = 0.001f, PARALLEL_DIFF = 0.01f, STEEP_SLOPE = 100.f;
// A mitre whose vertical reach exceeds this many widths over the slope is cut back.
constexpr float MITRE_LIMIT = 2.1f;

// The two offset lines of one segment as slope and intercept, and the segment's normal.
struct OffsetLines {
  vecf2 normal;
  bool degenerate;
  float kPlus, cPlus, kMinus, cMinus;
};

OffsetLines offsetLines(const vecf2& a, const vecf2& b, float w) {
  OffsetLines s{};
  s.normal = a - b;
  s.degenerate = s.normal.lengthSquared() < MIN_SEGMENT_SQ;
  ma_normalize_factor_normalDirection(s.normal, w);
  if (!s.degenerate) {
    ma_lineEquation(s.kPlus, s.cPlus, a + s.normal, b + s.normal);
    ma_lineEquation(s.kMinus, s.cMinus, a - s.normal, b - s.normal);
  }
  return s;
}

bool finite(const vecf2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

ut_sh_dr_poly::ut_sh_dr_poly(sh_poly* p) : poly(p), screen(2 * size_t(p->getNumVertex()), ut_objectPool()) {}

void ut_sh_dr_poly::setNumVertex(int n) {
  poly->setNumVertex(n);
  screen.assign(2 * size_t(poly->getNumVertex()), vecf2{});
  if (G_drC) G_drC->markTotalsDirty();
}

void ut_sh_dr_poly::computeScreenCoords(float w) {
  const int n = poly->getNumVertex();
  if (n < 2) return;
  // The polyline may have been resized on its own: the outline follows it.
  if (screen.size() != 2 * size_t(n)) screen.assign(2 * size_t(n), vecf2{});
  const vecf2* P = poly->getVertices();

  OffsetLines prev = offsetLines(P[0], P[1], w);
  screen[0] = P[0] + prev.normal;
  screen[1] = P[0] - prev.normal;
  for (int i = 1; i < n - 1; ++i) {
    const OffsetLines next = offsetLines(P[i], P[i + 1], w);
    const float k1 = prev.kPlus, k2 = next.kPlus;
    bool square = prev.degenerate || next.degenerate || std::fabs(k1) + std::fabs(k2) < PARALLEL_SUM ||
                  std::fabs(std::fabs(k1) - std::fabs(k2)) < PARALLEL_DIFF ||
                  (std::fabs(k1) > STEEP_SLOPE && std::fabs(k2) > STEEP_SLOPE);
    if (!square) {
      const vecf2 plus = ma_intersectTwoLines(prev.kPlus, prev.cPlus, next.kPlus, next.cPlus);
      const vecf2 minus = ma_intersectTwoLines(prev.kMinus, prev.cMinus, next.kMinus, next.cMinus);
      // |dy| > 2.1 w / |k1|, written without dividing by a horizontal slope.
      const bool tooLong = mitreCheck && std::fabs(P[i].y - plus.y) * std::fabs(k1) > MITRE_LIMIT * w;
      square = tooLong || !finite(plus) || !finite(minus);
      if (!square) {
        screen[2 * i] = plus;
        screen[2 * i + 1] = minus;
      }
    }
    if (square) {
      screen[2 * i] = P[i] + next.normal;
      screen[2 * i + 1] = P[i] - next.normal;
    }
    prev = next;
  }
  screen[2 * (n - 1)] = P[n - 1] + prev.normal;
  screen[2 * (n - 1) + 1] = P[n - 1] - prev.normal;
  poly->changed = false;
}

int dr_fillPolyQuads(const ut_sh_dr_poly& outline, const dr_line_basic& line, vecf2* uv0, dr_vertexPos* positions,
                     ut_color* colours) {
  const int segments = int(outline.screen.size() / 2) - 1;
  const vecf2* s = outline.screen.data();
  for (int i = 0; i < segments; ++i) {
    const vecf2 q[4] = {s[2 * i], s[2 * i + 1], s[2 * i + 3], s[2 * i + 2]};
    for (int k = 0; k < 4; ++k) positions[4 * i + k] = {q[k].x, q[k].y, 0};
    line.fillQuadUvColour(uv0 + 4 * i, colours + 4 * i);
  }
  return segments > 0 ? segments * 4 : 0;
}

dr_poly::dr_poly(int level, bool shown, const ut_color& colour, sh_poly* poly, dr_lineWidthFill mode, float width,
                 float reference, dr_material* material)
    : dr_line_basic(level, shown, colour, mode, width, reference, material), outline(poly) {}

int dr_poly::getNumVertexToPaint() {
  const int n = outline.poly->getNumVertex();
  return n < 2 ? 0 : (n - 1) * 4;
}

void dr_poly::deviceResicedCallback() {
  dr_line_basic::deviceResicedCallback();
  outline.poly->changed = true;
}

void dr_poly::fillPaintArrays(vecf2* uv0, vecf2*, dr_vertexPos* positions, ut_color* colours) {
  if (outline.poly->getNumVertex() < 2) return;
  if (outline.poly->changed) outline.computeScreenCoords(effectiveWidth);
  dr_fillPolyQuads(outline, *this, uv0, positions, colours);
}

}  // namespace qvt
