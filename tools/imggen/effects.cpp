// Effect sprites of the mask attacks and the charms. Most are drawn additively and tinted by
// their vertex colour, so they are white light whose alpha carries the look; the two charm glows
// drawn without vertex colour carry their own colour. Sheets used with particle pictures 63-71
// hold a 3 x 3 grid of variations.
#include "tools/imggen/sheets.h"
#include "tools/imggen/widgets.h"

namespace qvt::img {
namespace {

const Rgba kWhite{1, 1, 1, 1};

// Radial light: alpha = profile(d) with d the distance from the centre over the radius.
template <class Profile>
void radial(Image& img, Vec c, float r, const Rgba& col, Profile profile) {
  Box b = boxAround(c, r, r);
  for (int y = std::max(0, b.y0); y < std::min(img.height(), b.y1); ++y)
    for (int x = std::max(0, b.x0); x < std::min(img.width(), b.x1); ++x) {
      Vec p{x + 0.5f, y + 0.5f};
      float d = length(p - c) / r;
      if (d >= 1) continue;
      float a = clamp01(profile(d, std::atan2(p.y - c.y, p.x - c.x)));
      if (a > 0) img.add(x, y, col, a);
    }
}

float edgeFade(float d) { return clamp01((1 - d) * 6); }  // reaches zero before the edge

Image softGlow(int size) {
  Image img(size, size);
  radial(img, {size / 2.0f, size / 2.0f}, size / 2.0f - 1, kWhite,
         [](float d, float) { return (std::exp(-d * d * 6) + 0.15f * std::exp(-d * d * 2)) * edgeFade(d); });
  return img;
}

// Four mist banks, one per quarter, each fading out before the quarter's edges.
Image smoke() {
  const int q = 256;
  Image img(2 * q, 2 * q);
  for (int i = 0; i < 4; ++i) {
    int ox = (i % 2) * q, oy = (i / 2) * q;
    for (int y = 0; y < q; ++y)
      for (int x = 0; x < q; ++x) {
        float u = (x + 0.5f) / q - 0.5f, v = (y + 0.5f) / q - 0.5f;
        float n = fbm(u * 5 + i * 3, v * 5, 64, 64, 5, 300 + i);
        float shape = clamp01(1 - (u * u + v * v * 1.6f) * 4.2f);
        float a = clamp01((n - 0.35f) * 2.2f) * shape * shape;
        float lum = 0.82f + 0.18f * n;
        img.set(ox + x, oy + y, Rgba{lum, lum, lum * 1.02f > 1 ? 1 : lum * 1.02f, a * 0.9f});
      }
  }
  return img;
}

// A glow with soft turning rays, in its own colour (no vertex colour): rotation shows.
Image rayGlow(uint32_t core, uint32_t rays, int count, float ringAt) {
  const int s = 256;
  Image img(s, s);
  Vec c{s / 2.0f, s / 2.0f};
  float r = s / 2.0f - 1;
  radial(img, c, r, hex(rays), [count](float d, float a) {
    float ray = std::pow(0.5f + 0.5f * std::cos(a * count), 6.0f);
    return ray * std::exp(-d * 2.2f) * 0.7f * edgeFade(d);
  });
  radial(img, c, r, hex(core), [ringAt](float d, float) {
    float ring = std::exp(-(d - ringAt) * (d - ringAt) * 300);
    return (std::exp(-d * d * 14) + 0.45f * ring) * edgeFade(d);
  });
  return img;
}

// A ring of 12 beads (a clock face) round a soft core, in its own colour.
Image clockGlow() {
  Image img = rayGlow(0xFFD27A, 0xFF9A2E, 6, 0.62f);
  Vec c{128, 128};
  for (int i = 0; i < 12; ++i) {
    Vec p = c + rotate({0, -80}, i * kPi / 6);
    glow(img, p, i % 3 ? 3.0f : 5.0f, hex(0xFFE7A8), 3.0f);
  }
  return img;
}

Image pulseRing(float width) {
  const int s = 128;
  Image img(s, s);
  radial(img, {s / 2.0f, s / 2.0f}, s / 2.0f - 1, kWhite, [width](float d, float) {
    return (std::exp(-(d - 0.72f) * (d - 0.72f) / (width * width)) + 0.25f * std::exp(-d * d * 5)) * edgeFade(d);
  });
  return img;
}

// Nine variations in a 3 x 3 grid of 128 px cells.
Image grid(const std::function<void(Image&, Vec c, float r, int i)>& draw) {
  const int cell = 128;
  Image img(3 * cell, 3 * cell);
  for (int i = 0; i < 9; ++i) draw(img, {(i % 3 + 0.5f) * cell, (i / 3 + 0.5f) * cell}, cell / 2.0f - 2, i);
  return img;
}

Image glowGrid(bool starry) {
  return grid([starry](Image& img, Vec c, float r, int i) {
    float squash = 0.75f + 0.25f * hash01(i * 7 + 1);
    int points = 4 + i % 3;
    radial(img, c, r, kWhite, [=](float d, float a) {
      float lobes = starry ? std::pow(0.5f + 0.5f * std::cos(a * points + i), 4.0f) * 0.5f : 0;
      float e = d / (squash + (1 - squash) * std::fabs(std::cos(a + i)));
      return (std::exp(-e * e * 5) + lobes * std::exp(-d * 3)) * edgeFade(d);
    });
  });
}

Image smokeGrid() {
  return grid([](Image& img, Vec c, float r, int i) {
    Box b = boxAround(c, r, r);
    for (int y = b.y0; y < b.y1; ++y)
      for (int x = b.x0; x < b.x1; ++x) {
        Vec p{x + 0.5f, y + 0.5f};
        float d = length(p - c) / r;
        if (d >= 1 || x < 0 || y < 0 || x >= img.width() || y >= img.height()) continue;
        float n = fbm((p.x - c.x) / 24 + i * 5, (p.y - c.y) / 24, 64, 64, 4, 500 + i);
        float a = clamp01((n - 0.3f) * 2.5f) * clamp01(1 - d * d) * edgeFade(d);
        img.set(x, y, Rgba{1, 1, 1, a * 0.85f});
      }
  });
}

Image starGrid() {
  return grid([](Image& img, Vec c, float r, int i) {
    int points = i % 3 == 2 ? 5 : 4;
    float inner = 0.16f + 0.05f * (i / 3);
    Image star(img.width(), img.height());
    polygon(star, starPoints(c, r * 0.8f, r * inner, points, i * 0.2f), kWhite);
    drawAdd(img, blurred(star, 2.0f), 0, 0);
    glow(img, c, r * 0.22f, withAlpha(kWhite, 0.8f), 3.5f);
  });
}

}  // namespace

std::vector<PictureDef> effectPictures() {
  return {
      {"img/mask/mat/matcc_pfxGlow.png", [] { return softGlow(128); }},
      {"img/mask/mat/mat_smoke.png", smoke},
      {"img/charmfx/chfx_me_glow.png", [] { return rayGlow(0xE8FFF4, 0x52F0B0, 8, 0.55f); }},
      {"img/charmfx/chfx_sl_glow.png", clockGlow},
      {"img/charmfx/chfx_se_glow.png", [] { return pulseRing(0.12f); }},
      {"img/charmfx/chfx_sg_glow.png", [] { return glowGrid(false); }},
      {"img/charmfx/chfx_sb_smoke.png", smokeGrid},
      {"img/charmfx/chfx_cm_glow.png", [] { return glowGrid(true); }},
      {"img/charmfx/chfx_cp_stars.png", starGrid},
      {"img/charmfx/chfx_ms_glow.png", [] { return pulseRing(0.07f); }},
  };
}

}  // namespace qvt::img
