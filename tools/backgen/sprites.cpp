// Sprite sheets scattered along the rails (4 x 2 cells of 64 pixels), the bump map of the
// pebbles, and the plates under switches and the rings under portals.
#include <cmath>
#include <vector>

#include "tools/backgen/backgen.h"

namespace qvt::backgen {

namespace {

using img::Rgba;
using img::Vec;

constexpr int SHEET_W = CELL * 4, SHEET_H = CELL * 2;
// Points to the upper left, as y grows downwards. It has length 1, so the dot products below stay
// within -1 to 1 inside a unit circle.
const Vec LIGHT{-0.6f, -0.8f};

// Callers pass a sprite's seed and a different second number for each property, so size, colour
// and angle vary independently.
float h01(uint32_t a, uint32_t b) { return img::hash01(img::hash32(a * 7919u + b)); }

// Lit like a dome: 1 in the middle of the upper left, darker towards the lower right.
float domeLight(Vec local, float r) {
  // Gives 0.65 at the centre, 1.1 at the rim facing the light and 0.2 at the opposite rim.
  const float nx = local.x / r, ny = local.y / r;
  return 0.65f + 0.45f * (nx * LIGHT.x + ny * LIGHT.y);
}

// A pebble outline: a circle whose radius wobbles with the angle.
float pebbleDist(Vec p, Vec c, float r, uint32_t seed) {
  const Vec d = p - c;
  const float a = std::atan2(d.y, d.x);
  // The angle is multiplied by whole numbers so that the outline closes where atan2 jumps. The
  // result is negative inside the pebble, as img::fill() expects of a shape.
  const float wobble = 1 + 0.12f * std::sin(2 * a + 6 * h01(seed, 1)) + 0.06f * std::sin(3 * a + 6 * h01(seed, 2));
  return img::length({d.x, d.y * (1.1f + 0.3f * h01(seed, 3))}) - r * wobble;
}

void pebble(img::Image& im, Vec c, uint32_t seed, const Rgba& a, const Rgba& b, float size) {
  // The radius is 0.55 to 0.9 of size. For size 22 that is at most 19.8, and the box of 1.6 radii
  // then reaches 31.7 pixels, just within the half cell of 32.
  const float r = size * (0.55f + 0.35f * h01(seed, 4));
  const Rgba base = img::lerp(a, b, h01(seed, 5));
  img::fill(im, img::boxAround(c, r * 1.6f, r * 1.6f), [&](Vec p) { return pebbleDist(p, c, r, seed); },
            [&](Vec p) {
              const float g = 0.85f + 0.3f * img::fbm(p.x / 5, p.y / 5, 64, 32, 2, seed);
              return img::shade(base, domeLight(p - c, r) * g);
            });
}

void leaf(img::Image& im, Vec c, uint32_t seed, const Rgba& a, const Rgba& b, float length, float width) {
  const float angle = h01(seed, 6) * 2 * img::kPi;
  const Rgba base = img::lerp(a, b, h01(seed, 7));
  // Turns the pixel back instead of the leaf, so the outline and the rib can be worked out along a
  // level axis.
  auto local = [&](Vec p) { return img::rotate(p - c, -angle); };
  auto dist = [&](Vec p) {
    const Vec q = local(p);
    const float t = img::clamp01(q.x / length + 0.5f);
    // The sine closes the leaf at both tips and the last factor makes one end slimmer. Beyond the
    // tips the clamped t gives a width of 0, which would still leave a hairline along the axis;
    // the 99 pushes those pixels outside.
    return std::fabs(q.y) - width * std::sin(t * img::kPi) * (1 - 0.3f * t) + (std::fabs(q.x) > length * 0.5f ? 99.0f : 0.0f);
  };
  img::fill(im, img::boxAround(c, length, length), dist, [&](Vec p) {
    const Vec q = local(p);
    // A bright midrib that falls to less than half one pixel from the axis and is gone after about
    // three.
    const float rib = std::exp(-q.y * q.y / 1.2f) * 0.35f;
    return img::shade(base, 0.8f + 0.35f * (q.y < 0 ? 1.0f : 0.6f) + rib);
  });
}

void polygonSprite(img::Image& im, const std::vector<Vec>& pts, Vec c, const Rgba& a, const Rgba& b, float alpha) {
  img::fill(im, img::boxAround(c, CELL * 0.5f, CELL * 0.5f), [&](Vec p) { return img::sdPolygon(p, pts); },
            [&](Vec p) {
              const Vec d = p - c;
              // Splits the shape through its centre, across the light direction, into a bright and
              // a dark facet.
              const float facet = (d.x * LIGHT.x + d.y * LIGHT.y) > 0 ? 1.15f : 0.75f;
              return img::withAlpha(img::shade(img::lerp(a, b, img::clamp01(0.5f + d.y / CELL)), facet), alpha);
            });
}

// The stretch acts on y after the turn, so turn changes the proportions as well as the direction:
// two crystals with different turns are not the same shape rotated.
std::vector<Vec> regular(Vec c, int n, float r, float turn, float stretch = 1) {
  std::vector<Vec> pts;
  for (int i = 0; i < n; ++i) {
    const float a = turn + i * 2 * img::kPi / n;
    pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a) * stretch});
  }
  return pts;
}

void glowSprite(img::Image& im, Vec c, float sigma, const Rgba& colour, const Rgba& core) {
  img::glow(im, c, sigma, img::withAlpha(colour, 0.8f));
  // The core is drawn second so that it stays on top of the wide halo.
  img::glow(im, c, sigma * 0.35f, img::withAlpha(core, 0.9f));
}

void cellSprite(img::Image& im, Sprite kind, int cell, const Rgba& a, const Rgba& b) {
  // Cells count along the rows: cell 6 is column 2, row 1, with its centre at (160, 96).
  const Vec c{CELL * (cell % 4) + CELL * 0.5f, CELL * float(cell / 4) + CELL * 0.5f};
  // The seed depends on the kind and the cell, not the chapter, so chapters "03" and "thub" get
  // the same pebbles in different colours. Reordering the Sprite enum changes the shapes.
  const uint32_t seed = uint32_t(kind) * 64 + cell;
  const float v = h01(seed, 9);
  switch (kind) {
    case Sprite::PEBBLE: pebble(im, c, seed, a, b, 22); break;
    case Sprite::SAND: pebble(im, c, seed, a, b, 12 + 8 * v); break;
    case Sprite::LEAF: leaf(im, c, seed, a, b, 48, 11); break;
    case Sprite::PETAL: leaf(im, c, seed, a, b, 36, 13); break;
    case Sprite::BOLT:
      polygonSprite(im, regular(c, 6, 18 + 6 * v, v), c, a, b, 1);
      // A dark dot on the hexagon serves as the bolt's hole.
      img::disc(im, c, 7, img::shade(a, 0.45f));
      break;
    case Sprite::CRYSTAL: polygonSprite(im, regular(c, 6, 10 + 4 * v, v * 3, 2.4f), c, a, b, 0.9f); break;
    case Sprite::TILE: img::roundRectGradient(im, c, {20, 20}, 5, img::shade(a, 1.1f), img::shade(a, 0.7f)); break;
    // Neighbouring cards swap the two colours, so a sheet holds both kinds.
    case Sprite::CARD: polygonSprite(im, regular(c, 4, 22, 0, 1.5f), c, cell % 2 ? a : b, cell % 2 ? b : a, 1); break;
    case Sprite::SHARD: polygonSprite(im, regular(c, 3, 20 + 8 * v, v * 6, 1.3f), c, a, b, 0.85f); break;
    case Sprite::SWIRL:
      // Three arcs of 3.5 radians at radii 8, 15 and 22, each turned one radian further, with
      // colours going from a over their mean to b.
      for (int k = 0; k < 3; ++k) img::arc(im, c, 8 + 7 * k, v * 6 + k, v * 6 + k + 3.5f, 3, img::lerp(a, b, k / 2.0f));
      break;
    case Sprite::WISP: glowSprite(im, c, 9 + 5 * v, a, b); break;
    case Sprite::SPARK: glowSprite(im, c, 4 + 3 * v, a, b); break;
    case Sprite::ORB: glowSprite(im, c, 7 + 4 * v, cell % 2 ? a : b, img::hex(0xffffff)); break;
    case Sprite::EMBER: glowSprite(im, c, 5 + 5 * v, a, img::hex(0xffe0a0)); break;
    case Sprite::STUD:
      img::disc(im, c, 10 + 5 * v, img::shade(a, 0.8f));
      // The highlight is shifted to the upper left to agree with LIGHT.
      img::disc(im, c + Vec{-3, -3}, 4 + 2 * v, img::shade(a, 1.5f));
      break;
  }
}

img::Image sheet(const Chapter& ch) {
  img::Image im(SHEET_W, SHEET_H);
  for (int i = 0; i < 8; ++i) cellSprite(im, ch.sprite, i, img::hex(ch.spriteA), img::hex(ch.spriteB));
  return im;
}

// Dome normals of the pebble cells (red and green from 128), alpha where a pebble lies.
img::Image pebbleBump(const img::Image& pebbles) {
  img::Image im(SHEET_W, SHEET_H);
  for (int y = 0; y < SHEET_H; ++y)
    for (int x = 0; x < SHEET_W; ++x) {
      const Vec c{CELL * (x / CELL) + CELL * 0.5f, CELL * float(y / CELL) + CELL * 0.5f};
      // Measured from the cell's centre, not from the pebble's outline: 10 pixels to the right
      // gives 0.75, and the value is full at 20 pixels, about the largest pebble's radius.
      const float nx = img::clamp01(0.5f + (x + 0.5f - c.x) / 40), ny = img::clamp01(0.5f + (y + 0.5f - c.y) / 40);
      // Alpha comes from the finished sheet, so the relief ends exactly where the pebbles do.
      im.set(x, y, {nx, ny, 0.5f, pebbles.get(x, y).a});
    }
  return im;
}

// The plate under a switch: a dark disc with a soft rim of the chapter's colour.
img::Image plate(const Chapter& ch) {
  img::Image im(PLATE, PLATE);
  const Vec c{PLATE * 0.5f, PLATE * 0.5f};
  // The glow goes first so that the disc covers its middle, and the rims come last to stay sharp
  // over the disc's edge.
  img::glow(im, c, 22, img::withAlpha(img::hex(ch.glow), 0.35f));
  img::fill(im, img::boxAround(c, 60, 60), [&](Vec p) { return img::sdCircle(p, c, 50); }, [&](Vec p) {
    // Runs from 0 at the centre to 1 at the rim, so the shade rises from 0.6 to 1.1 and the plate
    // looks hollow.
    const float r = img::length(p - c) / 50;
    return img::withAlpha(img::shade(img::hex(ch.bottom), 0.6f + 0.5f * r), 0.9f);
  });
  img::ring(im, c, 50, 3, img::withAlpha(img::hex(ch.accent), 0.9f));
  img::ring(im, c, 44, 1.5f, img::withAlpha(img::hex(ch.glow), 0.5f));
  return im;
}

// The ring under a portal.
img::Image portalRing(const Chapter& ch) {
  img::Image im(PLATE, PLATE);
  const Vec c{PLATE * 0.5f, PLATE * 0.5f};
  // The rings get thinner and fainter outwards: radii 30, 40 and 50, widths 5, 4 and 3, alpha 0.6,
  // 0.45 and 0.3.
  for (int k = 0; k < 3; ++k) img::ring(im, c, 30 + 10 * k, 5 - k, img::withAlpha(img::hex(ch.glow), 0.6f - 0.15f * k));
  img::glow(im, c, 18, img::withAlpha(img::hex(ch.light), 0.45f));
  return im;
}

}  // namespace

bool writeSprites(const std::string& dir) {
  bool ok = true;
  for (int i = 0; i < NUM_CHAPTERS; ++i) {
    const Chapter& ch = chapter(i);
    // Kept in a variable because the bump map below reads the alpha of this same sheet.
    const img::Image s = sheet(ch);
    ok = save(dir, std::string("sprites_") + ch.id + ".png", s) && ok;
    // Only chapters with PEBBLE get a bump map, which means "sprites_03_bump.png" and
    // "sprites_thub_bump.png". SAND is drawn by pebble() too but gets none.
    if (ch.sprite == Sprite::PEBBLE) ok = save(dir, std::string("sprites_") + ch.id + "_bump.png", pebbleBump(s)) && ok;
    ok = save(dir, std::string("plate_") + ch.id + ".png", plate(ch)) && ok;
    ok = save(dir, std::string("portal_") + ch.id + ".png", portalRing(ch)) && ok;
  }
  return ok;
}

}  // namespace qvt::backgen
