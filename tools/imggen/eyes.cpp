// The mask eye pictures, laid out for the eye particles: each quarter holds one image (top left,
// top right, bottom left, bottom right). The eye shader multiplies a particle's own image by the
// window it reads from a bottom quarter, so the bottom quarters hold the eye hole's shape (white,
// centred at (0.25 or 0.75, 0.75)) and the top ones what shows through it. The images are sized
// from the mask's eye scale so that on screen they match the mask picture's eye holes.
//   Masks with the full eye (style 0): top left the eyeball, top right its glints, bottom left
//   the pupil, bottom right the hole.
//   The others (style 1): top left and right a glowing pupil, bottom left and right the hole.
// Beside each, the mask picture's eye overlay ("_eo"): the same eyes sitting in its holes.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "play/ma_maskDesigns.h"
#include "tools/imggen/sheets.h"

namespace qvt::img {
namespace {

namespace md = ma_maskDesigns;

Vec V(md::Pt p) { return {p.x, p.y}; }

constexpr int kSize = 256;
constexpr float kQ = 64;  // half a quarter

const uint32_t kIris[md::MASK_COUNT] = {0x6FA8FF, 0xC8FF6A, 0xFFD45A, 0xD9C8FF, 0x7FF3FF, 0x8FB4FF, 0xE53935, 0xFFC94A,
                                        0xC05BFF, 0xFF5A3C, 0xE8DCC0, 0xFF7A1A, 0xFF4FB0, 0xFFD54A, 0xFF3B1F};

// Picture pixels of the mask per texel, by what draws the texel (see the particle sizes):
// a pupil quad (half size 9 eye units over a quarter), an eyeball or glint quad (16 over a
// quarter) and a hole window (18 eye units over 36 texels).
struct Scales {
  float pupil, eyeball, window;
};
Scales scalesOf(const md::MaskDesign& d) {
  float k = d.eyesZoom / d.bmpZoom;  // picture pixels per eye unit
  return {9 * k / kQ, 16 * k / kQ, k / 2};
}

// The hole's shape, white, soft at the edge, turned like the mask's eye line.
void holeWindow(Image& img, Vec c, const md::MaskDesign& d, float texel, float limit) {
  md::Frame f = md::frameOf(d);
  float rx = std::min(d.holeRx / texel, limit), ry = std::min(d.holeRy / texel, limit);
  fill(img, boxAround(c, limit, limit), [&](Vec p) {
    Vec q = p - c;
    Vec l{q.x * f.cs + q.y * f.sn, -q.x * f.sn + q.y * f.cs};
    float dx = l.x / rx, dy = l.y / ry;
    return (std::sqrt(dx * dx + dy * dy) - 1) * std::min(rx, ry);
  }, [](Vec) { return Rgba{1, 1, 1, 1}; }, 2.0f);
}

// A glowing iris with a dark pupil and a glint; r in texels.
void glowingPupil(Image& img, Vec c, float r, const Rgba& iris, uint32_t seed) {
  glow(img, c, r * 0.55f, withAlpha(iris, 0.8f), 1.9f);
  for (int y = int(c.y - r - 2); y < int(c.y + r + 2); ++y)
    for (int x = int(c.x - r - 2); x < int(c.x + r + 2); ++x) {
      Vec p{x + 0.5f, y + 0.5f};
      float d = length(p - c) / r;
      float cov = clamp01((1 - d) * r + 0.5f);
      if (cov <= 0) continue;
      float a = std::atan2(p.y - c.y, p.x - c.x);
      float streak = 0.85f + 0.15f * std::sin(a * 14 + 6 * hash01(seed));
      Rgba col = lerp(shade(iris, 1.35f), shade(iris, 0.55f), clamp01(d * d)) ;
      col = shade(col, streak);
      if (d > 0.86f) col = shade(iris, 0.3f);  // dark limbal ring
      col = lerp(col, hex(0x05030A), clamp01((0.4f - d) * r * 0.5f));
      img.blend(x, y, col, cov);
    }
  disc(img, c + Vec{-0.32f, -0.34f} * r, r * 0.16f, Rgba{1, 1, 1, 0.95f});
  disc(img, c + Vec{0.3f, 0.28f} * r, r * 0.07f, Rgba{1, 1, 1, 0.7f});
}

Image eyePicture(int mask) {
  const md::MaskDesign& d = md::MASKS[mask];
  const Scales sc = scalesOf(d);
  const Rgba iris = hex(kIris[mask]);
  Image img(kSize, kSize);
  const Vec tl{kQ, kQ}, tr{3 * kQ, kQ}, bl{kQ, 3 * kQ}, br{3 * kQ, 3 * kQ};
  const float holeR = std::min(d.holeRx, d.holeRy);
  if (d.style == 0) {
    // Eyeball: warm white, shaded towards its rim and under the lid.
    float rs = std::min(holeR / sc.eyeball, kQ - 6);
    fill(img, boxAround(tl, rs, rs), [&](Vec p) { return sdCircle(p, tl, rs); }, [&](Vec p) {
      float t = length(p - tl) / rs;
      Rgba c = lerp(hex(0xFBF6EC), hex(0xC9BFB0), t * t);
      return shade(c, 1 - 0.3f * clamp01((tl.y - rs * 0.4f - p.y) / rs));
    });
    // Glints, to sit over the pupil.
    disc(img, tr + Vec{-0.36f, -0.4f} * rs, rs * 0.17f, Rgba{1, 1, 1, 0.95f});
    disc(img, tr + Vec{0.3f, 0.3f} * rs, rs * 0.07f, Rgba{1, 1, 1, 0.75f});
    // Pupil: an iris ring round a dark centre.
    float rp = std::min(holeR * 0.55f / sc.pupil, kQ - 6);
    glowingPupil(img, bl, rp, iris, 7 + mask);
    holeWindow(img, br, d, sc.window, 30);  // stays inside the fixed glint window
  } else {
    float rp = std::min(holeR * 0.6f / sc.pupil, kQ - 8);
    glowingPupil(img, tl, rp, iris, 7 + mask);
    glowingPupil(img, tr, rp, iris, 7 + mask);
    holeWindow(img, bl, d, sc.window, kQ - 6);
    holeWindow(img, br, d, sc.window, kQ - 6);
  }
  return img;
}

// The eyes painted into the mask picture's holes, for the story, where a mask character has no
// eye particles: drawn over the mask picture, they fill its sockets and nothing else.
Image eyeOverlayPicture(int mask) {
  const md::MaskDesign& d = md::MASKS[mask];
  const Rgba iris = hex(kIris[mask]);
  const float holeR = std::min(d.holeRx, d.holeRy);
  Image eyes(md::PICTURE_SIZE, md::PICTURE_SIZE);
  for (md::Pt e : {d.eyeL, d.eyeR}) {
    const Vec c = V(e);
    if (d.style == 0) {
      fill(eyes, boxAround(c, d.holeRx + 2, d.holeRx + 2), [&](Vec p) { return sdCircle(p, c, d.holeRx + 2); },
           [&](Vec p) {
             float t = clamp01((p.y - c.y) / d.holeRy * 0.5f + 0.5f);
             return lerp(hex(0xFBF6EC), hex(0xB8AE9E), 1 - t);  // shaded under the lid
           });
      glowingPupil(eyes, c, holeR * 0.55f, iris, 7 + mask);
    } else {
      glowingPupil(eyes, c, holeR * 0.6f, iris, 7 + mask);
    }
  }
  // Kept only inside the holes, softly at their rims.
  Image img(md::PICTURE_SIZE, md::PICTURE_SIZE);
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const md::Pt p{x + 0.5f, y + 0.5f};
      const float v = std::min(md::eyeHoleValue(d, p, d.eyeL), md::eyeHoleValue(d, p, d.eyeR));
      const float inside = clamp01((1 - std::sqrt(v)) * holeR + 0.5f);
      Rgba c = eyes.get(x, y);
      if (inside > 0 && c.a > 0) img.set(x, y, withAlpha(c, c.a * inside));
    }
  return img;
}

}  // namespace

std::vector<PictureDef> eyePictures() {
  std::vector<PictureDef> list;
  for (int m = 0; m < md::MASK_COUNT; ++m) {
    char name[32];
    std::snprintf(name, sizeof name, "img/mask/eye_m%02d.png", m + 1);
    list.push_back({name, [m] { return eyePicture(m); }});
    std::snprintf(name, sizeof name, "img/mask/ma_%02d_eo.png", m + 1);
    list.push_back({name, [m] { return eyeOverlayPicture(m); }});
  }
  return list;
}

}  // namespace qvt::img
