/*
 * Paints buttons, frames, stars, medallions and outlined shapes in layers from back to front,
 * wider or darker ones first, so later layers leave a rim of the earlier ones showing. A shape
 * passed to fill is a signed distance, negative inside, paired with a function that colours each
 * pixel. Gradients come from the pixel's height within the shape, clamped to 0..1. Some functions
 * return a new image, others paint into the caller's, and no state is kept between calls.
 */
#include "tools/imggen/widgets.h"

#include <algorithm>

namespace qvt::img {

Palette goldPalette() { return {hex(0xFFD86B), hex(0xF2A416), hex(0xFFF4C7), hex(0x8A5A06)}; }
Palette tealPalette() { return {hex(0x4FD6C8), hex(0x00897B), hex(0xC8FFF7), hex(0x004D44)}; }
Palette greyPalette() { return {hex(0xC3CCD1), hex(0x7F8F98), hex(0xEEF2F4), hex(0x434D53)}; }
Palette navyPalette() {
  return {hex(0x34466A, 0.94f), hex(0x1B2438, 0.94f), hex(0x7F95C4, 0.95f), hex(0x0B1020, 0.9f)};
}
Palette creamPalette() { return {hex(0xFFFAEC), hex(0xEEDDB6), hex(0xFFFFFF), hex(0x8C7548)}; }
Palette tinted(uint32_t rgb) {
  Rgba c = hex(rgb);
  return {shade(c, 1.25f), shade(c, 0.72f), shade(c, 1.6f), shade(c, 0.35f)};
}

Image buttonPicture(int w, int h, const Palette& pal, float radius, bool pressed) {
  Image body(w, h);
  float m = std::max(3.0f, std::min(w, h) * 0.06f);
  float drop = pressed ? 1.0f : 2.0f;
  // The centre is h/2 - 2 when released and h/2 when pressed, so pressing moves the body down 2 px
  // within the same picture size.
  Vec c{w * 0.5f, h * 0.5f - drop + (pressed ? 1.0f : 0.0f)};
  Vec half{w * 0.5f - m, h * 0.5f - m - 1};
  radius = std::min(radius, std::min(half.x, half.y));
  float dim = pressed ? 0.86f : 1.0f;
  Palette p{shade(pal.top, dim), shade(pal.bottom, dim), shade(pal.edge, dim), pal.outline};
  roundRect(body, c, half, radius, p.outline);
  Vec inner{half.x - 1.5f, half.y - 1.5f};
  roundRect(body, c, inner, radius - 1.5f, p.edge);
  // The gradient body sits 2 px lower at the top, leaving the lighter top edge visible.
  Vec bodyC{c.x, c.y + 1.0f}, bodyHalf{inner.x, inner.y - 1.0f};
  // Moving the centre down 1 px and taking 1 px off the half height lowers the top by 2 px but
  // keeps the bottom edge in place.
  roundRectGradient(body, bodyC, bodyHalf, radius - 2.0f, p.top, p.bottom);
  if (!pressed) {
    // Soft gloss on the upper half.
    float gy = bodyC.y - bodyHalf.y;
    fill(body, Box{0, 0, w, int(c.y)},
         [&](Vec q) { return sdRoundRect(q, {c.x, gy + bodyHalf.y * 0.45f}, {bodyHalf.x - 4, bodyHalf.y * 0.42f}, radius * 0.7f); },
         [&](Vec q) { return Rgba{1, 1, 1, 0.22f * (1 - clamp01((q.y - gy) / (bodyHalf.y * 0.9f)))}; }, 2.0f);
  }
  Image out(w, h);
  drawWithShadow(out, body, 0, 0, 0, pressed ? 1.0f : 2.5f, m * 0.45f, pressed ? 0.35f : 0.5f);
  return out;
}

Image framePicture(int w, int h, const Rgba& col, float radius, float thickness, bool glowingFrame) {
  Image out(w, h);
  float m = glowingFrame ? 8.0f : 3.0f;
  Vec c{w * 0.5f, h * 0.5f}, half{w * 0.5f - m, h * 0.5f - m};
  // Folds the distance into a band lying inwards from the outline. With thickness 6, distances 0
  // and -6 both give 0, -3 gives -3 (mid-ring), and -10 gives 4, which is outside.
  auto ringDist = [&](Vec p) { return std::fabs(sdRoundRect(p, c, half, radius) + thickness * 0.5f) - thickness * 0.5f; };
  if (glowingFrame) {
    Image g(w, h);
    fill(g, Box{0, 0, w, h}, ringDist, [&](Vec) { return col; });
    drawAdd(out, blurred(g, 4.0f), 0, 0, 1.0f);
  }
  fill(out, Box{0, 0, w, h}, [&](Vec p) { return ringDist(p) - 1.0f; }, [&](Vec) { return Rgba{0, 0, 0, 0.5f}; });
  fill(out, Box{0, 0, w, h}, ringDist, [&](Vec p) {
    return lerp(shade(col, 1.3f), shade(col, 0.8f), clamp01((p.y - (c.y - half.y)) / (2 * half.y)));
  });
  return out;
}

std::vector<Vec> starPoints(Vec c, float outer, float inner, int points, float rotation) {
  std::vector<Vec> pts;
  for (int i = 0; i < points * 2; ++i) {
    // Even steps are tips and odd ones notches. The quarter turn back puts the first tip at the
    // top, since y grows downwards; five points step by 36 degrees.
    float a = rotation - kPi / 2 + i * kPi / points;
    float r = (i % 2) ? inner : outer;
    pts.push_back(c + Vec{std::cos(a), std::sin(a)} * r);
  }
  return pts;
}

void drawStar(Image& img, Vec c, float r, bool empty) {
  auto grow = starPoints(c, r + 2.5f, r * 0.5f + 1.5f, 5, 0);
  polygon(img, grow, empty ? hex(0x0E1424, 0.7f) : hex(0x7A4A00));
  auto pts = starPoints(c, r, r * 0.5f, 5, 0);
  if (empty) {
    fill(img, boxAround(c, r, r), [&](Vec p) { return sdPolygon(p, pts); },
         [&](Vec p) { return lerp(hex(0x1F2B45, 0.9f), hex(0x3A4A6E, 0.9f), clamp01((p.y - c.y + r) / (2 * r))); });
    return;
  }
  fill(img, boxAround(c, r, r), [&](Vec p) { return sdPolygon(p, pts); }, [&](Vec p) {
    // Bevel: facets towards the top-left are lighter.
    Vec d = p - c;
    float ang = std::atan2(d.y, d.x);
    // Folds the angle into one 72-degree sector counted from the top tip; the added full turn
    // keeps fmod's input positive. A tip gives cos(-36°) = 0.81 and a notch gives 1, so the 0.93
    // limit brightens about 21 degrees either side of each notch.
    float facet = std::cos(std::fmod(ang + kPi * 2 + kPi / 2, 2 * kPi / 5) - kPi / 5);
    float t = clamp01((p.y - c.y + r) / (2 * r));
    Rgba base = lerp(hex(0xFFF1A0), hex(0xF6A800), t);
    return shade(base, facet > 0.93f ? 1.12f : 0.97f);
  });
  glow(img, c + Vec{-r * 0.25f, -r * 0.3f}, r * 0.18f, Rgba{1, 1, 1, 0.5f});
}

void drawMedallion(Image& img, Vec c, float r, const Rgba& inner) {
  Image tmp(img.width(), img.height());
  disc(tmp, c, r, hex(0x6B4300));
  fill(tmp, boxAround(c, r, r), [&](Vec p) { return sdCircle(p, c, r - 2); }, [&](Vec p) {
    return lerp(hex(0xFFE58A), hex(0xC98A10), clamp01((p.y - c.y + r) / (2 * r)));
  });
  // At r = 50 the gold band runs from 42 to 48. The two radii meet at r = 12.5, so smaller
  // medallions show no gold.
  fill(tmp, boxAround(c, r, r), [&](Vec p) { return sdCircle(p, c, r * 0.84f); },
       [&](Vec p) { return lerp(shade(inner, 1.35f), shade(inner, 0.6f), clamp01((p.y - c.y + r) / (2 * r))); });
  // Glassy highlight on the upper half.
  fill(tmp, boxAround(c, r, r), [&](Vec p) { return sdCircle(p, c + Vec{0, -r * 0.3f}, r * 0.6f); },
       [&](Vec p) { return Rgba{1, 1, 1, 0.18f * clamp01(1 - (p.y - (c.y - r)) / r)}; }, 3.0f);
  drawWithShadow(img, tmp, 0, 0, 0, 3, 3, 0.45f);
}

void polygonOutlined(Image& img, const std::vector<Vec>& pts, const Rgba& fillCol, float outline) {
  if (pts.empty()) return;
  float x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
  for (auto& q : pts) x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
  // int() rounds towards zero, which can pull a negative left or top edge inwards; the extra
  // margin makes up for that and leaves room for soft edges.
  Box b{int(x0 - outline) - 2, int(y0 - outline) - 2, int(x1 + outline) + 3, int(y1 + outline) + 3};
  // The dark shape also lies under the fill, so a translucent fillCol comes out darker.
  fill(img, b, [&](Vec p) { return sdPolygon(p, pts) - outline; }, [&](Vec) { return Rgba{0.05f, 0.06f, 0.1f, 0.75f}; });
  fill(img, b, [&](Vec p) { return sdPolygon(p, pts); }, [&](Vec) { return fillCol; });
}

void discOutlined(Image& img, Vec c, float r, const Rgba& fillCol, float outline) {
  disc(img, c, r + outline, Rgba{0.05f, 0.06f, 0.1f, 0.75f});
  disc(img, c, r, fillCol);
}

void lineOutlined(Image& img, Vec a, Vec b, float w, const Rgba& col, float outline) {
  line(img, a, b, w + 2 * outline, Rgba{0.05f, 0.06f, 0.1f, 0.75f});
  line(img, a, b, w, col);
}

}  // namespace qvt::img
