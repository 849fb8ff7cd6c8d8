/*
 * Paints backdrops and wooden boards from seeded noise, so equal arguments give equal pictures.
 * backdrop computes a whole opaque image, while woodBoard builds a board on its own layer,
 * coloured through woodAt, and composites it with a shadow.
 */
#include "tools/imggen/scenery.h"

#include <algorithm>

namespace qvt::img {

Image backdrop(int w, int h, uint32_t top, uint32_t bottom, uint32_t tint, uint32_t seed) {
  Image img(w, h);
  const Rgba t = hex(top), b = hex(bottom), n = hex(tint);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float v = float(y) / h;
      float cloud = fbm(x / 180.0f, y / 180.0f, 64, 64, 3, seed);
      Rgba c = lerp(lerp(t, b, v), n, 0.35f * smoothstep(0.45f, 0.8f, cloud));
      Vec d{(x - w * 0.5f) / w, (y - h * 0.5f) / h};
      // Offsets are relative to the picture size, so the darkening is an ellipse: factor 1 at the
      // centre, about 0.55 in the corners.
      float vig = 1 - 0.5f * std::pow(length(d) * 1.35f, 2.2f);
      img.set(x, y, withAlpha(shade(c, std::max(0.4f, vig)), 1));
    }
  return img;
}

Rgba woodAt(Vec p, uint32_t base, uint32_t seed) {
  // Noise cells are 90 pixels wide but 7 high, which draws the grain out into horizontal streaks.
  float g = fbm(p.x / 90.0f, p.y / 7.0f, 64, 64, 3, seed);
  float ring = 0.5f + 0.5f * std::sin((p.y + 18 * g) * 0.45f);
  return shade(hex(base), 0.82f + 0.22f * g + 0.08f * ring);
}

void woodBoard(Image& img, Vec c, Vec half, float radius, uint32_t base, uint32_t seed, bool nails) {
  int pad = 8;
  Image b(int(half.x * 2) + 2 * pad, int(half.y * 2) + 2 * pad);
  Vec lc{half.x + pad, half.y + pad};
  Vec in{half.x - 2, half.y - 3};
  roundRect(b, lc, in, radius, hex(0x2B1A0E));
  // The wood is inset by 3 pixels, leaving the dark shape below visible as an outline.
  fill(b, Box{0, 0, b.width(), b.height()}, [&](Vec p) { return sdRoundRect(p, lc, in - Vec{3, 3}, radius - 3); },
       [&](Vec p) {
         float d = -sdRoundRect(p, lc, in - Vec{3, 3}, radius - 3);
         Rgba w = woodAt(p, base, seed);
         // Bevel: a light rim at the top, a darker one at the bottom.
         float rim = clamp01(1 - d / 7);
         float up = p.y < lc.y ? 1.25f : 0.8f;
         // Plank seams.
         float seam = std::fabs(std::fmod(p.y - lc.y + in.y + 1000, 2 * in.y / 3) ) < 1.2f ? 0.75f : 1.0f;
         // At the edge the factor is 1.25 or 0.8, and it fades to 1 at depth 7, where the seams
         // begin.
         return shade(w, (1 + (up - 1) * rim) * (d > 7 ? seam : 1.0f));
       });
  if (nails)
    for (float sx : {-1.0f, 1.0f})
      for (float sy : {-1.0f, 1.0f}) {
        Vec nc = lc + Vec{sx * (in.x - 14), sy * (in.y - 12)};
        disc(b, nc, 5, hex(0x3A2A1A));
        disc(b, nc + Vec{-0.5f, -0.5f}, 3.5f, hex(0xB0B7BC));
        disc(b, nc + Vec{-1.2f, -1.2f}, 1.3f, hex(0xFFFFFF, 0.8f));
      }
  drawWithShadow(img, b, int(c.x - lc.x), int(c.y - lc.y), 0, 3, 3, 0.45f);
}

}  // namespace qvt::img
