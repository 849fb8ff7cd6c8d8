// The bookshop scene (background, actor atlas, walk paths), the story props and the tutorial
// pointers (img/story/).
#include <algorithm>
#include <cstdio>
#include <string>

#include "tools/imggen/figures.h"
#include "tools/imggen/scenery.h"
#include "tools/imggen/sheets.h"
#include "tools/imggen/widgets.h"

namespace qvt::img {
namespace {

const Rgba kLine = hex(0x1B1526);

// --- bookshop ------------------------------------------------------------------------

// A shelf row of book spines between x0 and x1 standing on y (bottom).
void bookRow(Image& img, float x0, float x1, float y, float maxH, uint32_t seed) {
  const uint32_t cols[] = {0x8E2F2F, 0x2F5E8E, 0x3F7A3A, 0xB8862B, 0x6B3F8E, 0x9C5B2E, 0x2E6F6A, 0x7A2E4F};
  float x = x0;
  // Stops once 8 px or less remain. Spines are 10 to 20 px wide and the last one is cut to the
  // space left, so with 9 px to go a 14 px spine becomes 9 px. The inner face, inset by 1.2 px on
  // both sides, thus keeps a positive width.
  for (int i = 0; x < x1 - 8; ++i) {
    // The seeds use different multiples of i so that width, height, colour and lean vary apart
    // from one another. The same seed gives the same row on every run.
    float w = 10 + 10 * hash01(seed + i * 3);
    float h = maxH * (0.7f + 0.3f * hash01(seed + i * 5 + 1));
    w = std::min(w, x1 - x);
    Rgba c = hex(cols[hash32(seed + i * 7) % 8]);
    // The lean moves only the top edge: at a height of 60 px it shifts by 0.18 * 60 = 10.8 px to
    // the right while the foot stays in its slot. The next spine starts from the foot and is
    // painted over the overhang.
    float tilt = (hash01(seed + i * 11) < 0.08f) ? 0.18f : 0.0f;
    std::vector<Vec> pts = {{x, y}, {x + w, y}, {x + w + tilt * h, y - h}, {x + tilt * h, y - h}};
    polygon(img, pts, shade(c, 0.45f));
    std::vector<Vec> in = {{x + 1.2f, y}, {x + w - 1.2f, y}, {x + w - 1.2f + tilt * h, y - h + 1.5f}, {x + 1.2f + tilt * h, y - h + 1.5f}};
    // The box is widened on the right by the lean, or the top of a tilted spine would be cut off.
    // The shade peaks at 1.15 on the spine's middle line and drops to 0.975 at its edges, which
    // makes it look round.
    fill(img, Box{int(x) - 2, int(y - h) - 2, int(x + w + tilt * h) + 3, int(y) + 2}, [&](Vec p) { return sdPolygon(p, in); },
         [&](Vec p) { return shade(c, 0.8f + 0.35f * (1 - std::fabs(p.x - x - w * 0.5f) / w)); });
    // The two gilt bands sit at 0.8 and 0.25 of the height and shift by the same share of the
    // lean, so they stay on a tilted spine.
    line(img, {x + 2 + tilt * h * 0.8f, y - h * 0.8f}, {x + w - 2 + tilt * h * 0.8f, y - h * 0.8f}, 1.5f, hex(0xE8C66A, 0.8f));
    line(img, {x + 2 + tilt * h * 0.25f, y - h * 0.25f}, {x + w - 2 + tilt * h * 0.25f, y - h * 0.25f}, 1.5f, hex(0xE8C66A, 0.8f));
    x += w + 1;
  }
}

void bookcase(Image& img, float x0, float x1, float top, float bottom, uint32_t seed) {
  // Frame, back and shelves.
  fill(img, Box{int(x0), int(top), int(x1), int(bottom)}, [&](Vec p) { return sdRoundRect(p, {(x0 + x1) / 2, (top + bottom) / 2}, {(x1 - x0) / 2, (bottom - top) / 2}, 4); },
       [&](Vec p) { return woodAt(p, 0x5A3620, seed); });
  fill(img, Box{int(x0), int(top), int(x1), int(bottom)}, [&](Vec p) { return sdRoundRect(p, {(x0 + x1) / 2, (top + bottom) / 2 + 6}, {(x1 - x0) / 2 - 16, (bottom - top) / 2 - 24}, 2); },
       [&](Vec p) { return shade(woodAt(p, 0x3A2314, seed + 1), 0.75f); });
  // Sets aside 40 px for the frame and fits as many rows of at least 110 px as it can. From 110 to
  // 610 that is 460 / 110 = 4 rows with a step of 115; the lowest shelf then lands 10 px above the
  // bottom. A case under 150 px tall gets no shelves.
  int rows = int((bottom - top - 40) / 110);
  float step = (bottom - top - 40) / rows;
  for (int r = 0; r < rows; ++r) {
    float y = top + 30 + step * (r + 1);
    // Books stand at y - 4 and the plank spans y - 6 to y + 6, so the plank must come second to
    // hide their feet. The height limit of step - 26 leaves 16 px between the tallest upright book
    // and the plank above.
    bookRow(img, x0 + 18, x1 - 18, y - 4, step - 26, seed * 31 + r * 97);
    fill(img, Box{int(x0), int(y - 6), int(x1), int(y + 8)}, [&](Vec p) { return std::fabs(p.y - y) - 6; },
         [&](Vec p) { return shade(woodAt(p, 0x6B4428, seed + 2), p.y < y ? 1.15f : 0.8f); });
  }
}

Image bookshopBack() {
  const int w = 1280, h = 800;
  Image img = backdrop(w, h, 0x3B2A22, 0x24170F, 0x4A3A2A, 19);
  // Wallpaper stripes.
  for (int x = 0; x < w; x += 64) fill(img, Box{x, 0, x + 64, 600}, [&](Vec p) { return std::fabs(p.x - x - 32) - 10; },
                                        [&](Vec) { return hex(0x5B4634, 0.18f); });
  // A tall window on the left: an afternoon sky, the sun low, two clouds (the shop's chapters play
  // at four and at five o'clock).
  roundRect(img, {190, 250}, {92, 170}, 60, hex(0x2B1A10));
  // The sky is smaller than the dark shape beneath it and sits 4 px lower. What remains visible of
  // that shape is the window frame: 12 px at the sides, 16 at the top and 8 at the bottom.
  fill(img, Box{90, 70, 290, 430}, [&](Vec p) { return sdRoundRect(p, {190, 254}, {80, 158}, 52); },
       [&](Vec p) { return lerp(hex(0x7FB8E6), hex(0xF4D9A6), clamp01((p.y - 90) / 330)); });
  glow(img, {236, 300}, 70, hex(0xFFE9A8, 0.45f));
  disc(img, {236, 300}, 30, hex(0xFFF1C2));
  for (int i = 0; i < 2; ++i) {
    const Vec c{130 + 80.0f * i, 140 + 60.0f * i};
    // Three overlapping discs 14 px apart make one cloud, the middle one raised by 7 px.
    for (int k = 0; k < 3; ++k) disc(img, {c.x + 14.0f * k, c.y - (k == 1 ? 7.0f : 0.0f)}, 12, hex(0xFFFFFF, 0.85f));
  }
  // The bars come after the sky, sun and clouds, because they have to lie in front of them. Their
  // ends match the extent of the sky, 96 to 412 down and 110 to 270 across.
  line(img, {190, 96}, {190, 412}, 8, hex(0x2B1A10));
  line(img, {110, 254}, {270, 254}, 8, hex(0x2B1A10));
  // Bookcases.
  bookcase(img, 330, 640, 140, 610, 5);
  bookcase(img, 700, 1000, 170, 610, 6);
  bookcase(img, 1050, 1280, 110, 610, 7);
  // Floor: planks in perspective.
  for (int y = 600; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // depth runs from 0 at the wall to almost 1 at the lower edge of the picture.
      float depth = (y - 600) / 200.0f;
      // Dividing the distance from the centre line by a factor that grows with depth spreads the
      // planks towards the viewer. A 90 unit plank covers 54 px at the wall and about 144 px in
      // front, and all seams converge upwards.
      float u = (x - 640) / (0.6f + depth) + 640;
      Rgba c = woodAt({u, float(y) * 3}, 0x7A4B2A, 23);
      // u goes down to about -427 at the left edge by the wall, and fmod of a negative number is
      // negative; adding 4000 keeps the remainder within 0 to 90. Pixels within 1.5 units of a
      // multiple of 90 are darkened as a seam.
      float seam = std::fabs(std::fmod(u + 4000, 90.0f) - 45) > 43.5f ? 0.6f : 1.0f;
      img.set(x, y, withAlpha(shade(c, (0.6f + 0.45f * depth) * seam), 1));
    }
  fill(img, Box{0, 590, w, 612}, [&](Vec p) { return std::fabs(p.y - 600) - 8; }, [&](Vec p) { return woodAt(p, 0x4A2C18, 3); });
  // The reading desk under the magic book.
  std::vector<Vec> desk = {{470, 485}, {590, 485}, {570, 505}, {490, 505}};
  // Taking the smaller of two distances joins the top and the leg into one shape, so the grain
  // runs across the joint without an edge. The foot and the table top follow and cover its ends.
  fill(img, Box{440, 470, 620, 700}, [&](Vec p) {
    return std::min(sdPolygon(p, desk), sdRoundRect(p, {530, 600}, {22, 100}, 6));
  }, [&](Vec p) { return woodAt(p, 0x5E3A22, 9); });
  roundRect(img, {530, 698}, {60, 10}, 8, hex(0x3A2314));
  roundRectGradient(img, {530, 485}, {74, 8}, 6, hex(0x8A5A34), hex(0x5E3A22));
  // A warm lamp glow and a soft rug.
  glow(img, {900, 120}, 140, hex(0xFFB060, 0.22f));
  // Scaling the axes turns the ellipse of 330 by 62 px into a unit circle. The factor 60 brings
  // the result back to roughly pixels along the short axis, as the other distance functions here
  // return. The second lambda uses the same radius to split the rug into a gold rim, a dark band
  // and a red middle.
  fill(img, Box{300, 640, 1000, 790}, [&](Vec p) { Vec q{(p.x - 650) / 330, (p.y - 715) / 62}; return (length(q) - 1) * 60; },
       [&](Vec p) { float r = length(Vec{(p.x - 650) / 330, (p.y - 715) / 62}); return hex(r > 0.8f ? 0xC9A227 : (r > 0.7f ? 0x7A1F2B : 0x9C2B3A), 0.9f); });
  return img;
}

// --- props ----------------------------------------------------------------------------

void bookStack(Image& img, Vec o, int n, float w, uint32_t seed) {
  const uint32_t cols[] = {0x8E2F2F, 0x2F5E8E, 0x3F7A3A, 0xB8862B, 0x6B3F8E};
  float y = o.y;
  // The pile grows upwards from o.y. A book takes at most 26 px plus a 1 px gap, so the five books
  // of the actor atlas need up to 135 px above their base at y 150.
  for (int i = 0; i < n; ++i) {
    float bw = w * (0.8f + 0.2f * hash01(seed + i)), bh = 20 + 6 * hash01(seed + i * 3);
    float dx = (hash01(seed + i * 5) - 0.5f) * 10;
    Vec c{o.x + dx, y - bh / 2};
    roundRect(img, c, {bw / 2 + 2, bh / 2 + 2}, 4, kLine);
    // The page block goes in first and the cover over its right part. For an 80 px book the pages
    // begin 37 - 3 = 40 px left of c rather than 37, while the cover begins 20.8 px left of it,
    // which leaves the page edges in view.
    roundRect(img, c + Vec{-3, 0}, {bw / 2 - 3, bh / 2 - 1}, 3, hex(0xF3E9D2));
    roundRectGradient(img, c + Vec{bw * 0.12f, 0}, {bw * 0.38f, bh / 2}, 3, shade(hex(cols[i % 5]), 1.2f), shade(hex(cols[i % 5]), 0.75f));
    line(img, c + Vec{bw * 0.1f, -bh * 0.2f}, c + Vec{bw * 0.4f, -bh * 0.2f}, 1.5f, hex(0xE8C66A));
    y -= bh + 1;
  }
}

void magicBook(Image& img, Vec c, float s, bool open) {
  (void)open;
  // All offsets and sizes scale with s. At s = 1 the cover reaches 40 px below c, the pages 44 and
  // the outline 50, so the order from back to front leaves a strip of paper and a dark edge under
  // the cover.
  roundRect(img, c + Vec{0, 4 * s}, {72 * s, 46 * s}, 10 * s, kLine);
  roundRect(img, c + Vec{6 * s, 8 * s}, {62 * s, 36 * s}, 6 * s, hex(0xF3E9D2));
  fill(img, boxAround(c, 70 * s, 46 * s), [&](Vec p) { return sdRoundRect(p, c, {68 * s, 40 * s}, 8 * s); },
       [&](Vec p) { return lerp(hex(0x8E44AD), hex(0x4A1A6B), clamp01((p.y - c.y + 40 * s) / (80 * s))); });
  // The absolute value of the distance turns the filled shape into its contour, and subtracting 2
  // * s gives that contour a width of 4 * s.
  fill(img, boxAround(c, 70 * s, 46 * s), [&](Vec p) { return std::fabs(sdRoundRect(p, c, {60 * s, 32 * s}, 6 * s)) - 2 * s; },
       [&](Vec) { return hex(0xFFD54F); });
  // The glowing gem on the cover.
  glow(img, c, 22 * s, hex(0x80DEEA, 0.7f));
  polygonOutlined(img, {c + Vec{0, -16 * s}, c + Vec{13 * s, 0}, c + Vec{0, 16 * s}, c + Vec{-13 * s, 0}}, hex(0x4DD0E1), 2 * s);
  disc(img, c + Vec{-4 * s, -5 * s}, 3 * s, hex(0xFFFFFF, 0.9f));
  for (float sx : {-1.0f, 1.0f})
    for (float sy : {-1.0f, 1.0f}) disc(img, c + Vec{sx * 56 * s, sy * 28 * s}, 5 * s, hex(0xFFD54F));
}

void crystalOrb(Image& img, Vec c, float r, bool lit) {
  // The glow and rays belong underneath: the rays start at 0.9 r, and the ball drawn later hides
  // their inner ends. The stand begins at 0.8 r for the same reason, so the ball appears to rest
  // in it.
  if (lit) {
    glow(img, c, r * 1.1f, hex(0xB388FF, 0.8f));
    for (int i = 0; i < 8; ++i) {
      Vec d = rotate(Vec{0, -1}, i * kPi / 4);
      glowPolyline(img, {c + d * (r * 0.9f), c + d * (r * 1.8f)}, 2.5f, hex(0xE1BEE7, 0.7f));
    }
  }
  // Brass stand.
  std::vector<Vec> stand = {c + Vec{-r * 0.7f, r * 0.8f}, c + Vec{r * 0.7f, r * 0.8f}, c + Vec{r * 0.9f, r * 1.35f}, c + Vec{-r * 0.9f, r * 1.35f}};
  polygonOutlined(img, stand, hex(0xC9962B), 2.5f);
  fill(img, boxAround(c, r, r), [&](Vec p) { return sdCircle(p, c, r) + 0.0f; }, [&](Vec) { return kLine; });
  fill(img, boxAround(c, r, r), [&](Vec p) { return sdCircle(p, c, r - 2.5f); }, [&](Vec p) {
    // Measures from a point up and to the left of the centre, which puts the light there. For r =
    // 42 the far rim is about 57 px away, giving t = 57 / 67 = 0.85, so the darkest colour is
    // approached but not reached.
    float t = clamp01(length(p - (c + Vec{-r * 0.3f, -r * 0.3f})) / (r * 1.6f));
    return lit ? lerp(hex(0xF3E5F5), hex(0x7E57C2), t) : lerp(hex(0xB39DDB), hex(0x311B92), t);
  });
  disc(img, c + Vec{-r * 0.35f, -r * 0.4f}, r * 0.18f, hex(0xFFFFFF, 0.85f));
}

void crate(Image& img, Vec c, Vec half) {
  // The crate is put together in its own image, with c mapped to lc. For half sizes of 70 by 54
  // the image is 148 by 116 and lc is (74, 58); with c at (76, 66) it lands at (2, 8). The braces
  // stop at 0.8 of the half size to stay on the board.
  Image b(int(half.x * 2) + 8, int(half.y * 2) + 8);
  woodBoard(b, {half.x + 4, half.y + 4}, half - Vec{4, 4}, 6, 0x9C6B3E, 41, false);
  Vec lc{half.x + 4, half.y + 4};
  line(b, lc - half * 0.8f, lc + half * 0.8f, 7, hex(0x5A3620));
  line(b, lc + Vec{-half.x, half.y} * 0.8f, lc + Vec{half.x, -half.y} * 0.8f, 7, hex(0x5A3620));
  drawOver(img, b, int(c.x - lc.x), int(c.y - lc.y));
}

Image bookshopActors() {
  // The image sizes and positions below form a fixed layout: a 1 px margin at the left and top and
  // 2 px between neighbours. The hero, for example, ends at 136 + 101 = 237 and the next figure
  // starts at 239. Check both the gaps and the 512 px limits when changing a size.
  Image img(512, 512);
  copyInto(img, figurePicture(101, 321, {50, 260}, Personage::Hero, Face::Normal, true), 136, 1);
  copyInto(img, figurePicture(97, 309, {48, 250}, Personage::She, Face::Normal, true), 239, 1);
  Image books(101, 155);
  bookStack(books, {50, 150}, 5, 80, 7);
  copyInto(img, books, 1, 324);
  Image box(153, 125);
  crate(box, {76, 66}, {70, 54});
  copyInto(img, box, 207, 324);
  Image book(163, 121);
  glow(book, {81, 60}, 40, hex(0xB388FF, 0.35f));
  magicBook(book, {81, 58}, 1.0f, false);
  copyInto(img, book, 338, 154);
  Image orb(101, 155);
  crystalOrb(orb, {50, 70}, 42, false);
  copyInto(img, orb, 104, 324);
  Image lit(168, 151);
  crystalOrb(lit, {84, 62}, 40, true);
  copyInto(img, lit, 338, 1);
  return img;
}

// --- story items ------------------------------------------------------------------------

Image touchFinger() {
  Image img(128, 160);
  // A white glove pointing up, the finger tip at the top centre.
  auto glove = [](Vec p) {
    float finger = sdSegment(p, {56, 14}, {56, 78}) - 13;
    float palm = sdRoundRect(p, {66, 112}, {36, 34}, 18);
    float thumb = sdSegment(p, {34, 104}, {20, 82}) - 11;
    float knuckles = std::min(sdCircle(p, {80, 84}, 12), sdCircle(p, {98, 92}, 11));
    // The smallest distance merges the parts into one silhouette. Subtracting 3 from it below
    // grows that silhouette by 3 px, which gives an outline round the whole glove and no lines
    // between its parts.
    return std::min(std::min(finger, palm), std::min(thumb, knuckles));
  };
  Image g(128, 160);
  fill(g, Box{0, 0, 128, 160}, [&](Vec p) { return glove(p) - 3; }, [&](Vec) { return kLine; });
  fill(g, Box{0, 0, 128, 160}, glove, [&](Vec p) { return lerp(hex(0xFFFFFF), hex(0xCFD8DC), clamp01(p.y / 160)); });
  roundRectGradient(g, {70, 148}, {34, 9}, 5, hex(0x4FC3F7), hex(0x0277BD));
  line(g, {76, 92}, {76, 100}, 2, hex(0x90A4AE));
  line(g, {92, 98}, {92, 106}, 2, hex(0x90A4AE));
  // The glove is finished in its own layer first, so the shadow is that of the whole shape and
  // does not fall from one part onto another.
  drawWithShadow(img, g, 0, 0, 2, 3, 3, 0.4f);
  return img;
}

Image magicRing() {
  Image img(160, 160);
  Vec c{80, 92};
  glow(img, c + Vec{0, -40}, 26, hex(0xF8BBD0, 0.6f));
  // The distance to the circle of radius 42 is folded with fabs into a band from 31 to 53 px. The
  // gold band that follows spans 34 to 50 px, leaving 3 px of dark edge inside and outside.
  fill(img, boxAround(c, 56, 56), [&](Vec p) { return std::fabs(sdCircle(p, c, 42)) - 11; }, [&](Vec) { return kLine; });
  fill(img, boxAround(c, 56, 56), [&](Vec p) { return std::fabs(sdCircle(p, c, 42)) - 8; }, [&](Vec p) {
    float a = std::atan2(p.y - c.y, p.x - c.x);
    // sin(a * 2) passes through two full waves per turn, so the metal has two light and two dark
    // zones. With y pointing down, the light ones are at the upper right and lower left.
    return shade(lerp(hex(0xFFE082), hex(0xC98A10), 0.5f + 0.5f * std::sin(a * 2)), 1.0f);
  });
  arc(img, c, 45, kPi * 1.1f, kPi * 1.45f, 3, hex(0xFFFFFF, 0.7f));
  // The gem reaches from 70 to 28 px above c and the band's top from 53 to 31, so drawing it last
  // makes it cover the band there.
  std::vector<Vec> gem = {c + Vec{0, -70}, c + Vec{20, -50}, c + Vec{0, -28}, c + Vec{-20, -50}};
  polygonOutlined(img, gem, hex(0xEC407A), 3);
  polygon(img, {c + Vec{0, -66}, c + Vec{8, -52}, c + Vec{-8, -52}}, hex(0xF8BBD0));
  for (int i = 0; i < 4; ++i) {
    Vec s{20 + hash01(i + 70) * 120, 20 + hash01(i + 80) * 120};
    polygon(img, starPoints(s, 7, 2, 4, 0), hex(0xFFFFFF, 0.9f));
  }
  return img;
}

Image magicWand() {
  Image img(96, 220);
  lineOutlined(img, {48, 210}, {48, 70}, 10, hex(0x4A2C6B), 2.5f);
  line(img, {48, 200}, {48, 180}, 10, hex(0xFFD54F));
  glow(img, {48, 48}, 22, hex(0xFFF59D, 0.7f));
  polygonOutlined(img, starPoints({48, 48}, 36, 16, 5, 0), hex(0xFFD54F), 3);
  polygon(img, starPoints({44, 44}, 16, 7, 5, 0), hex(0xFFF8E1));
  return img;
}

Image lawHelmet() {
  Image img(220, 170);
  Vec c{110, 110};
  // The larger of two distances keeps what lies inside both shapes: the circle and the area above
  // y = 130. The brim drawn afterwards spans y 122 to 150 and hides the straight cut.
  auto dome = [&](Vec p) { return std::max(sdCircle(p, c, 82), p.y - c.y - 20); };
  fill(img, Box{0, 0, 220, 170}, [&](Vec p) { return dome(p) - 3; }, [&](Vec) { return kLine; });
  fill(img, Box{0, 0, 220, 170}, dome, [&](Vec p) { return lerp(hex(0x3F51B5), hex(0x1A237E), clamp01((p.y - 28) / 110)); });
  roundRectGradient(img, c + Vec{0, 26}, {98, 14}, 8, hex(0xFAFAFA), hex(0xB0BEC5));
  fill(img, Box{0, 0, 220, 170}, [&](Vec p) { return std::fabs(p.x - c.x) - 8 + 0 * p.y + std::max(0.0f, sdCircle(p, c, 80)); },
       [&](Vec) { return hex(0xFAFAFA, 0.9f); });
  drawMedallion(img, c + Vec{0, -20}, 20, hex(0xFFC107));
  arc(img, c, 70, kPi * 1.15f, kPi * 1.4f, 6, hex(0xFFFFFF, 0.35f));
  return img;
}

Image rocket() {
  Image img(200, 320);
  Vec c{100, 150};
  glow(img, {100, 290}, 24, hex(0xFF9800, 0.9f));
  polygon(img, {{80, 256}, {120, 256}, {100, 318}}, hex(0xFFC107, 0.9f));
  polygon(img, {{90, 256}, {110, 256}, {100, 296}}, hex(0xFFF8E1));
  // Fins.
  polygonOutlined(img, {{62, 200}, {40, 262}, {72, 250}}, hex(0xE53935), 3);
  polygonOutlined(img, {{138, 200}, {160, 262}, {128, 250}}, hex(0xE53935), 3);
  auto body = [&](Vec p) {
    float x = (p.x - c.x) / 42, y = (p.y - 140) / 120;
    // An ellipse with half axes of 42 and 120 px, scaled by 40 so that the value is close to
    // pixels at the sides. The 3 px outline depends on that scale.
    return (std::sqrt(x * x * (1.0f + 0.0f) + y * y) - 1) * 40;
  };
  fill(img, Box{0, 0, 200, 270}, [&](Vec p) { return std::max(body(p) - 3, p.y - 259); }, [&](Vec) { return kLine; });
  // The max cuts the tail flat at y = 256, 4 px before the ellipse would end; the outline is cut 3
  // px lower to keep its edge. The shading is brightest at x = 86, left of the axis, and falls
  // from 1.1 to 0.75 at x = 126.
  fill(img, Box{0, 0, 200, 270}, [&](Vec p) { return std::max(body(p), p.y - 256); }, [&](Vec p) {
    return shade(hex(p.y < 70 ? 0xE53935 : 0xF5F5F5), 1.1f - 0.35f * clamp01(std::fabs(p.x - 86) / 40));
  });
  disc(img, {100, 140}, 26, kLine);
  disc(img, {100, 140}, 22, hex(0x90A4AE));
  disc(img, {100, 140}, 17, hex(0x4FC3F7));
  disc(img, {94, 134}, 5, hex(0xFFFFFF, 0.8f));
  roundRect(img, {100, 250}, {34, 8}, 4, hex(0x607D8B));
  return img;
}

Image spaceHelmet() {
  Image img(240, 240);
  Vec c{120, 112};
  fill(img, boxAround(c, 108, 108), [&](Vec p) { return sdCircle(p, c, 104); }, [&](Vec) { return kLine; });
  fill(img, boxAround(c, 108, 108), [&](Vec p) { return sdCircle(p, c, 100); }, [&](Vec p) {
    return lerp(hex(0xE1F5FE, 0.45f), hex(0x4FC3F7, 0.3f), clamp01((p.y - 12) / 200));
  });
  arc(img, c, 84, kPi * 1.1f, kPi * 1.45f, 10, hex(0xFFFFFF, 0.75f));
  disc(img, c + Vec{50, -50}, 8, hex(0xFFFFFF, 0.7f));
  // Spans y 194 to 234 and so covers the lowest part of the globe, which ends at y 216. It has to
  // follow the globe.
  roundRectGradient(img, {120, 214}, {96, 20}, 14, hex(0xECEFF1), hex(0x90A4AE));
  roundRect(img, {120, 214}, {12, 10}, 4, hex(0xE53935));
  return img;
}

// --- tutorial pointers ------------------------------------------------------------------

Image overSelSwitch() {
  Image img(128, 128);
  Vec c{64, 64};
  glow(img, c, 30, hex(0xFFF59D, 0.35f));
  ring(img, c, 50, 9, hex(0x5D4037, 0.8f));
  ring(img, c, 50, 5, hex(0xFFEB3B));
  for (int i = 0; i < 4; ++i) {
    // The quarter-turn steps start at 45 degrees, which puts the heads on the diagonals; the
    // negated direction makes them point at the centre.
    Vec d = rotate(Vec{0, -1}, kPi / 4 + i * kPi / 2);
    arrowHead(img, c + d * 40, d * -1.0f, 16, 11, hex(0x5D4037));
    arrowHead(img, c + d * 42, d * -1.0f, 12, 8, hex(0xFFEB3B));
  }
  return img;
}

Image arrowPicture(int w, int h, bool left) {
  Image img(w, h);
  float y = h * 0.5f, head = h * 0.9f;
  // tip, tail and dir carry the whole difference between left and right. For the 256 by 64 left
  // arrow the tip is at 8, the tail at 246 and the shaft ends at 8 + 34.6 = 42.6; for the 112 px
  // right arrow these are 104, 10 and 69.4.
  float tip = left ? 8.0f : w - 8.0f, tail = left ? w - 10.0f : 10.0f;
  float dir = left ? -1.0f : 1.0f;
  Image a(w, h);
  lineOutlined(a, {tail, y}, {tip - dir * head * 0.6f, y}, h * 0.28f, hex(0xFFD54F), 3);
  arrowHead(a, {tip - dir * 3, y}, {dir, 0}, head * 0.75f + 3, h * 0.42f + 3, hex(0x1B1526, 0.8f));
  arrowHead(a, {tip, y}, {dir, 0}, head * 0.75f, h * 0.42f, hex(0xFFD54F));
  line(a, {tail + dir * 4, y - h * 0.06f}, {tip - dir * head, y - h * 0.06f}, h * 0.07f, hex(0xFFFDE7, 0.8f));
  drawWithShadow(img, a, 0, 0, 0, 2, 2, 0.4f);
  return img;
}

// Four 64 px quarters, each a soft glowing ring the size of a switch disc; the n3 glow has
// three bright notches where the switch's rails leave.
Image switchGlow(int notches) {
  Image img(128, 128);
  for (int q = 0; q < 4; ++q) {
    // The remainder and quotient of q by 2 give column and row, so the centres are at 32 or 96 on
    // both axes.
    Vec c{32.0f + 64 * (q % 2), 32.0f + 64 * (q / 2)};
    Image g(128, 128);
    ring(g, c, 24, 5, hex(0xFFF59D, 0.9f));
    for (int i = 0; i < notches; ++i) {
      // Notches are spread evenly, starting from straight up. Three of them fall at the top, lower
      // right and lower left, matching the n3 sides at -90, 30 and 150 degrees in the switch
      // sheet; four match the n4 sides.
      Vec d = rotate(Vec{0, -1}, i * 2 * kPi / notches);
      disc(g, c + d * 24, 5, hex(0xFFFFFF));
    }
    // The ring and notches are blurred in a separate layer and added as light; the thin ring
    // follows unblurred to keep a sharp edge on the glow.
    drawAdd(img, blurred(g, 3.0f), 0, 0, 1.0f);
    ring(img, c, 24, 2, hex(0xFFFFFF, 0.9f));
  }
  return img;
}

// Wraps a mask picture as a story item under another path. The mask is looked up when the item is
// drawn, not when the list is built.
PictureDef maskItem(const char* path, int maskNumber, bool flip) {
  return {path, [maskNumber, flip] {
            char name[32];
            // The number is padded to two digits and must match a mask path exactly: 6 becomes
            // img/mask/ma_06.png. Without a match the result is a new 256 by 256 image, which the
            // writer treats like any other picture.
            std::snprintf(name, sizeof name, "img/mask/ma_%02d.png", maskNumber);
            for (const auto& m : maskPictures())
              if (m.path == name) return flip ? flippedX(m.make()) : m.make();
            return Image(256, 256);
          }};
}

// --- walk paths -------------------------------------------------------------------------

// Where the walkers pass, in game units; each step from one point to the next is one cubic
// segment. The hero comes in from the right, browses the shelves back and forth, fetches the
// crate and later walks back to the reading desk; she comes in from the left to the desk.
constexpr float kHeroRoute[][2] = {
    {1260, 470}, {1160, 472}, {1060, 468}, {960, 472}, {860, 470}, {770, 474},  // 0-4: in from the right
    {720, 472}, {670, 470}, {615, 473}, {565, 471},                             // 5-8
    {600, 470}, {640, 468}, {675, 471}, {705, 469},                             // 9-12: turning back
    {670, 471}, {630, 470},                                                     // 13-14
    {680, 469}, {730, 472}, {780, 470}, {830, 468}, {870, 471}, {905, 470},     // 15-20
    {935, 472}, {965, 470}, {995, 471}, {1020, 470},                            // 21-24: with the crate
    {1025, 471}, {1035, 470}, {1042, 472}, {1048, 471},                         // 25-28: his place, in a 3:2 view
    {1020, 470}, {940, 472}, {860, 470}, {790, 471}, {730, 470},                // 29-33: back to the desk
    {680, 472}, {630, 470}, {590, 471}, {560, 470},                             // 34-37
    {545, 470}, {535, 470},                                                     // spare end
};
// The numbers beside the points in both tables count segments, not points: the eight points of the
// first row make segments 0 to 6. Inserting or removing a point renumbers the segments after it.
// This route starts at x -120, outside the view box, as the hero's does at 1260.
constexpr float kSheRoute[][2] = {
    {-120, 476}, {-60, 476}, {0, 474}, {60, 476}, {120, 474}, {180, 476}, {240, 474}, {300, 475},  // 0-6
    {340, 474}, {380, 475}, {415, 474},                                                          // 7-9: to the book
    {450, 475}, {490, 474},                                                                      // 10-11
    {500, 474}, {505, 474},                                                                      // spare end
};

// One SVG path of cubic segments through the points, with tangents of a Catmull-Rom curve
// (the walkers ease smoothly through every point).
template <size_t N>
std::string svgPath(const float (&pts)[N][2]) {
  // Clamping the index repeats the first and last points, which gives the end segments the
  // neighbours the tangent formula needs.
  auto at = [&](int i) { i = std::max(0, std::min(int(N) - 1, i)); return Vec{pts[i][0], pts[i][1]}; };
  char buf[160];
  std::snprintf(buf, sizeof buf, "M %.2f %.2f", pts[0][0], pts[0][1]);
  std::string d = buf;
  for (int i = 0; i + 1 < int(N); ++i) {
    // A Catmull-Rom tangent is half the distance between the neighbouring points and a cubic
    // control point lies a third of the tangent away, hence 1/6. For the hero's first segment,
    // 1260 to 1160, the control points have x = 1260 - 100 / 6 = 1243.33 and 1160 + 200 / 6 =
    // 1193.33.
    Vec c1 = at(i) + (at(i + 1) - at(i - 1)) * (1.0f / 6), c2 = at(i + 1) - (at(i + 2) - at(i)) * (1.0f / 6);
    // The C locale must be in force for numbers: snprintf takes its decimal mark from the locale,
    // and SVG path data needs a dot.
    std::snprintf(buf, sizeof buf, " C %.2f %.2f %.2f %.2f %.2f %.2f", c1.x, c1.y, c2.x, c2.y, pts[i + 1][0], pts[i + 1][1]);
    d += buf;
  }
  return d;
}

}  // namespace

// The coordinates are in the 1122 by 680 units of the view box, not in the pixels of the 1280 by
// 800 backdrop. The ids tell the two routes apart.
std::string bookshopPathSvg() {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1122px\" height=\"680px\" viewBox=\"0 0 1122 680\">\n"
         "  <path id=\"hero\" fill=\"none\" stroke=\"#2e7dd7\" stroke-width=\"2\" d=\"" + svgPath(kHeroRoute) + "\"/>\n"
         "  <path id=\"she\" fill=\"none\" stroke=\"#c2185b\" stroke-width=\"2\" d=\"" + svgPath(kSheRoute) + "\"/>\n"
         "</svg>\n";
}

// The lambdas put off the drawing until an entry's make is called. maskItem takes a complete path,
// while the other items are prefixed here. The hero and she entries use the same figure arguments
// as the actor atlas, so a change to a size or foot point belongs in both places.
std::vector<PictureDef> storyPictures() {
  const std::string items = "img/story/items/";
  return {
      {"img/story/bookshop_back.png", bookshopBack},
      {"img/story/bookshop_actors.png", bookshopActors},
      {items + "touchfinger.png", touchFinger},
      {items + "magicring.png", magicRing},
      {items + "hero_flipped.png", [] { return flippedX(figurePicture(101, 321, {50, 260}, Personage::Hero, Face::Normal, true)); }},
      {items + "she.png", [] { return figurePicture(97, 309, {48, 250}, Personage::She, Face::Normal, true); }},
      {items + "cc_magicwand.png", magicWand},
      {items + "lawhelmet.png", lawHelmet},
      maskItem("img/story/items/te06_law.png", 6, false),
      {items + "rocket.png", rocket},
      {items + "spacehelmet.png", spaceHelmet},
      {items + "cast_hero_normal.png", [] { return castPictureNamed("ch_normal"); }},
      {items + "cast_she_normal.png", [] { return castPictureNamed("cc_normal"); }},
      {items + "cast_cn_normal.png", [] { return castPictureNamed("cn_normal"); }},
      maskItem("img/story/items/cast_en09_she_flipped.png", 9, true),
      maskItem("img/story/items/cast_en13_alien_flipped.png", 13, true),
      maskItem("img/story/items/cast_en14_master_flipped.png", 14, true),
      maskItem("img/story/items/cast_en15_sarimon_flipped.png", 15, true),
      {items + "cast_master_normal_flipped.png", [] { return flippedX(castPictureNamed("cm_normal")); }},
      {items + "tut_overselswitch.png", overSelSwitch},
      {items + "tut_arrow_longleft.png", [] { return arrowPicture(256, 64, true); }},
      {items + "tut_arrow_shortright.png", [] { return arrowPicture(112, 64, false); }},
      {items + "tut_switchglow.png", [] { return switchGlow(4); }},
      {items + "tut_switchglow_n3.png", [] { return switchGlow(3); }},
  };
}

}  // namespace qvt::img
