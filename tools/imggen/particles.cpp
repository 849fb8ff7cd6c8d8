// The particle atlas: a 16 x 16 grid of 64 px cells. Particles are tinted by their vertex
// colour, so the sprites are white (or grey) shapes whose alpha carries the look. A shape drawn
// with a black twin (a slightly larger copy in the next cell) gets a dark rim: the twin must be
// the same shape, or the fragment sits on a dark blot.
#include "tools/imggen/sheets.h"
#include "tools/imggen/widgets.h"

namespace qvt::img {
namespace {

constexpr int kCell = 64;
const Rgba kWhite{1, 1, 1, 1};

enum class Sprite {
  SoftGlow, Dot, Sparkle, ThinRing, SoftSquare, Flash, FieldGlow, Shard, Smoke, Cross,
  Streak, Star, Bubble, SparkGlow, Spark, SoftRing, SmallSmoke, Petal, Shadow, Plus, Triangle,
  Diamond, Burst, Flame, Bolt, Comet, Halo, Swirl, Shockwave, Rays, MaskGlow, TallGlow, Lens, Bomb, Dust,
};

// Seed is read by the smoke, flame and dust sprites; for the other shapes it changes nothing, so
// two entries with the same sprite and size give the same picture.
struct Entry {
  int col, row, size;  // cell position and size in cells
  Sprite sprite;
  uint32_t seed;
};

// Draws one sprite into its own small picture (so blurs stay cheap), then places it.
void drawSprite(Image& atlas, const Entry& e) {
  // A two-cell entry gives s = 128 and r = 63. Most shapes are sized as fractions of r, so one
  // case serves several entry sizes; widths and blurs given as plain pixels do not grow with the
  // cell.
  const float s = e.size * kCell;
  Image img{int(s), int(s)};
  const Vec c{s / 2, s / 2};
  const float r = s / 2 - 1;
  const Box box{0, 0, int(s), int(s)};
  // Profile receives the distance from the centre, 0 in the middle and 1 at radius r, and the
  // pixel position for noise lookups. Results are blended over what is already there, so a case
  // can call this before or after other drawing.
  auto radial = [&](auto profile) {
    for (int y = box.y0; y < box.y1; ++y)
      for (int x = box.x0; x < box.x1; ++x) {
        Vec p{x + 0.5f, y + 0.5f};
        float d = length(p - c) / r;
        // Sums above 1 are clamped here, and nothing is drawn from d = 1 outwards. A profile still
        // strong at d = 1 would end in a hard circle, so SoftGlow, for one, is multiplied by 1 -
        // d.
        float a = d < 1 ? clamp01(profile(d, p)) : 0;
        if (a > 0) img.blend(x, y, withAlpha(kWhite, a));
      }
  };
  switch (e.sprite) {
    case Sprite::SoftGlow: radial([](float d, Vec) { return std::exp(-d * d * 5) * (1 - d); }); break;
    case Sprite::Dot: disc(img, c, r * 0.45f, kWhite); break;
    case Sprite::Sparkle:
      radial([](float d, Vec) { return std::exp(-d * d * 30); });
      // Each segment runs through the centre both ways, so two of them at a right angle make four
      // spikes.
      for (int i = 0; i < 2; ++i) {
        Vec a = rotate({r * 0.95f, 0}, i * kPi / 2);
        // The half-width shrinks from 5 px at the centre to 1.5 px at radius r, which gives the
        // spike its taper.
        fill(img, box, [&](Vec p) { return sdSegment(p, c - a, c + a) - (1.5f + 3.5f * (1 - length(p - c) / r)); },
             [&](Vec p) { return withAlpha(kWhite, clamp01(1 - length(p - c) / r)); }, 2.0f);
      }
      break;
    case Sprite::ThinRing: ring(img, c, r * 0.8f, 3, kWhite); break;
    case Sprite::SoftSquare:
      fill(img, box, [&](Vec p) { return sdRoundRect(p, c, {r * 0.7f, r * 0.7f}, r * 0.3f); }, [&](Vec) { return kWhite; }, 8.0f);
      break;
    case Sprite::Flash: {
      radial([](float d, Vec) { return std::exp(-d * d * 12) + 0.25f * std::exp(-d * d * 3); });
      // The rays get their own picture because the blur must soften them and leave the core drawn
      // above alone. Adding them afterwards brightens where the two overlap.
      Image rays(img.width(), img.height());
      polygon(rays, starPoints(c, r, r * 0.12f, 6, 0.3f), withAlpha(kWhite, 0.6f));
      drawAdd(img, blurred(rays, 1.5f), 0, 0);
      break;
    }
    // A ring of light with a weak fill: about 0.25 at the centre, rising to 0.9 at d = 0.6.
    case Sprite::FieldGlow: radial([](float d, Vec) { return 0.8f * std::exp(-(d - 0.6f) * (d - 0.6f) * 18) + 0.25f * (1 - d); }); break;
    case Sprite::Shard:
      polygon(img, {c + Vec{-r * 0.7f, -r * 0.2f}, c + Vec{r * 0.1f, -r * 0.75f}, c + Vec{r * 0.75f, r * 0.1f}, c + Vec{-r * 0.1f, r * 0.6f}}, kWhite);
      break;
    case Sprite::Smoke:
    case Sprite::SmallSmoke:
      radial([&](float d, Vec p) {
        // The noise coordinates run from 0 to 4 across the picture at any size, so a larger puff
        // has larger lumps, not more of them.
        float n = fbm((p.x - box.x0) / s * 4, (p.y - box.y0) / s * 4, 64, 64, 4, e.seed);
        // The noise moves the fade inwards or outwards, which breaks up the round outline. At d =
        // 0.8 a noise value of 1 pushes the distance to 1.1 and the pixel vanishes, while a value
        // of 0 pulls it to 0.5 and the pixel stays visible.
        return (1 - smoothstep(0.3f, 1.0f, d + (n - 0.5f) * 0.6f)) * (0.55f + 0.45f * n);
      });
      break;
    case Sprite::Cross:
      for (int i = 0; i < 2; ++i) {
        Vec a = rotate({r * 0.8f, 0}, kPi / 4 + i * kPi / 2);
        fill(img, box, [&](Vec p) { return sdSegment(p, c - a, c + a) - 3; }, [&](Vec) { return kWhite; }, 3.0f);
      }
      break;
    case Sprite::Streak:
      fill(img, box, [&](Vec p) {
        float dx = std::fabs(p.x - c.x) / r;
        // The half-thickness is 0.12 r in the middle and falls along a parabola to 0 at both ends,
        // so the streak is pointed.
        return std::fabs(p.y - c.y) - r * 0.12f * (1 - dx * dx);
      }, [&](Vec p) { return withAlpha(kWhite, 1 - std::fabs(p.x - c.x) / r); }, 3.0f);
      break;
    case Sprite::Star: polygon(img, starPoints(c, r * 0.9f, r * 0.4f, 5, 0), kWhite); break;
    case Sprite::Bubble:
      // The sixth power keeps the inside a thin film and gathers the light near the rim. This
      // relies on smoothstep accepting its edges high to low, so that it falls from 1 at 0.92 to 0
      // at 1; other cases here do the same.
      radial([](float d, Vec) { return 0.12f + 0.75f * std::pow(d, 6.0f) * smoothstep(1.0f, 0.92f, d); });
      disc(img, c + Vec{-r * 0.35f, -r * 0.35f}, r * 0.16f, withAlpha(kWhite, 0.9f));
      break;
    case Sprite::SparkGlow: radial([](float d, Vec) { return std::exp(-d * d * 40) + 0.5f * std::exp(-d * d * 6) * (1 - d); }); break;
    case Sprite::Spark: radial([](float d, Vec) { return smoothstep(0.45f, 0.2f, d) + 0.3f * std::exp(-d * d * 8) * (1 - d); }); break;
    case Sprite::SoftRing: radial([](float d, Vec) { return std::exp(-(d - 0.7f) * (d - 0.7f) * 40); }); break;
    case Sprite::Petal:
      fill(img, box, [&](Vec p) {
        Vec q = rotate(p - c, kPi / 4);
        // An ellipse with half-axes 0.72 r and 0.32 r, turned by 45 degrees. The value is not a
        // true distance: across the short axis it grows 2.5 per pixel, so the soft edge is tighter
        // there.
        return std::sqrt(q.x * q.x / (0.9f * 0.9f) + q.y * q.y / (0.4f * 0.4f)) - r * 0.8f;
      }, [&](Vec) { return kWhite; }, 2.0f);
      break;
    case Sprite::Shadow: radial([](float d, Vec) { return smoothstep(1.0f, 0.35f, d); }); break;
    case Sprite::Plus:
      roundRect(img, c, {r * 0.75f, r * 0.18f}, r * 0.15f, kWhite);
      roundRect(img, c, {r * 0.18f, r * 0.75f}, r * 0.15f, kWhite);
      break;
    case Sprite::Triangle: polygon(img, {c + Vec{0, -r * 0.8f}, c + Vec{r * 0.7f, r * 0.5f}, c + Vec{-r * 0.7f, r * 0.5f}}, kWhite); break;
    case Sprite::Diamond:
      radial([](float d, Vec) { return 0.4f * std::exp(-d * d * 10); });
      polygon(img, {c + Vec{0, -r * 0.9f}, c + Vec{r * 0.3f, 0}, c + Vec{0, r * 0.9f}, c + Vec{-r * 0.3f, 0}}, kWhite);
      break;
    case Sprite::Burst: {
      radial([](float d, Vec) { return std::exp(-d * d * 8); });
      Image rays(img.width(), img.height());
      polygon(rays, starPoints(c, r * 0.95f, r * 0.25f, 12, 0), withAlpha(kWhite, 0.55f));
      drawAdd(img, blurred(rays, 2.5f), 0, 0);
      break;
    }
    case Sprite::Flame:
      // A teardrop: round at the bottom, licking up to a wavy point.
      fill(img, box, [&](Vec p) {
        Vec q = (p - c) * (1 / r);
        // Below the base the width would be 0 and the centre line would still count as an edge,
        // leaving a faint vertical streak under the flame. The large value puts these pixels far
        // outside.
        if (q.y > 0.88f) return 1e3f;
        float t = clamp01((0.9f - q.y) / 1.8f);  // 0 at the bottom, 1 at the tip
        // Above q.y = 0.45 (y points down) the root is 1, so the half-width is 0.5 (1 - t * t): at
        // the middle of the cell t = 0.5 and it is 0.375, and at the tip it is 0.
        float w = 0.5f * std::sqrt(std::max(0.0f, 1 - std::pow(std::max(0.0f, (q.y - 0.45f) / 0.45f), 2.0f))) * (1 - t * t);
        // The base takes a width of its own, closing as a half-ellipse from 0.5 at q.y = 0.45 to 0
        // at 0.9.
        if (q.y > 0.45f) w = 0.5f * std::sqrt(std::max(0.0f, 1 - std::pow((q.y - 0.45f) / 0.45f, 2.0f)));
        // The sideways sway is scaled by t, so the base stays put while the tip bends. The seed
        // shifts the wave's phase, which gives each flame its own lean. Multiplying by r turns the
        // result back into pixels for the soft edge.
        return (std::fabs(q.x + 0.15f * t * std::sin(t * 7 + e.seed)) - w) * r;
      }, [&](Vec p) { return withAlpha(kWhite, 0.55f + 0.45f * clamp01((p.y - c.y + r) / (2 * r))); }, 4.0f);
      break;
    case Sprite::Bolt: {
      // Corners are in units of r around the centre, in outline order, with y pointing down; the
      // loop below turns them into pixels.
      std::vector<Vec> pts = {{0.15f, -0.95f}, {-0.35f, 0.1f}, {0, 0.1f}, {-0.15f, 0.95f}, {0.4f, -0.15f}, {0.05f, -0.15f}, {0.35f, -0.95f}};
      for (auto& p : pts) p = c + p * r;
      Image g(img.width(), img.height());
      polygon(g, pts, kWhite);
      drawAdd(img, blurred(g, 3.0f), 0, 0, 0.8f);
      polygon(img, pts, kWhite);
      break;
    }
    case Sprite::Comet: {
      // Head on the right, tail fading to the left.
      Vec head{c.x + r * 0.6f, c.y};
      fill(img, box, [&](Vec p) {
        // t reaches 1 exactly at head.x, where the tail's half-width is 0.3 r, the same as the
        // head's radius, so the two join without a step. Moving the head means changing the 1.6
        // here and in the colour function too.
        float t = clamp01((p.x - (c.x - r)) / (1.6f * r));
        float tail = std::fabs(p.y - c.y) - r * 0.3f * std::sqrt(t);
        return p.x > head.x ? sdCircle(p, head, r * 0.3f) : tail;
      }, [&](Vec p) { return withAlpha(kWhite, std::pow(clamp01((p.x - (c.x - r)) / (1.6f * r)), 1.5f)); }, 5.0f);
      glow(img, head, r * 0.18f, withAlpha(kWhite, 0.8f));
      break;
    }
    case Sprite::Halo: radial([](float d, Vec) { return 0.9f * std::exp(-(d - 0.82f) * (d - 0.82f) * 60) + 0.2f * smoothstep(1.0f, 0.7f, d); }); break;
    case Sprite::Swirl:
      for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) {
          Vec q = Vec{x + 0.5f, y + 0.5f} - c;
          float d = length(q) / r;
          // Past the rim sin(d * kPi) turns negative, so these pixels must be skipped.
          if (d >= 1) continue;
          float a = std::atan2(q.y, q.x);
          // Three arms, wound by the d * 10 term. The factor on the angle has to be a whole
          // number, or a seam would show on the left, where atan2 jumps from pi to -pi.
          float v = 0.5f + 0.5f * std::sin(3 * a + d * 10);
          // The sine of d fades the arms out both at the centre, where they would crowd together,
          // and at the rim.
          img.blend(x, y, withAlpha(kWhite, v * std::sin(d * kPi) * 0.9f));
        }
      break;
    case Sprite::Shockwave: radial([](float d, Vec) { return std::exp(-(d - 0.85f) * (d - 0.85f) * 120) + 0.3f * std::exp(-(d - 0.75f) * (d - 0.75f) * 20); }); break;
    case Sprite::Rays: {
      Image rays(img.width(), img.height());
      polygon(rays, starPoints(c, r, r * 0.1f, 16, 0), kWhite);
      Image b = blurred(rays, 3.0f);
      for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) {
          float d = length(Vec{x + 0.5f, y + 0.5f} - c) / r;
          // The blurred rays are read back pixel by pixel so that their alpha can be scaled by 1 -
          // d, which a plain drawAdd of the whole picture could not do.
          Rgba v = b.get(x, y);
          if (v.a > 0 && d < 1) img.add(x, y, kWhite, v.a * (1 - d));
        }
      radial([](float d, Vec) { return std::exp(-d * d * 14); });
      break;
    }
    case Sprite::MaskGlow:
      radial([](float d, Vec p) { return 0.85f * std::exp(-d * d * 3.5f) * (1 - d * d); });
      break;
    case Sprite::TallGlow:
      break;  // drawn by the caller: the cell is not square
    case Sprite::Bomb: {
      // An iron casing that the ball sits in (its middle is open, so the ball's colour shows),
      // with a nozzle at the top from which the fuse cord curls out to the cell's edge: the
      // sparks start just beyond it (the ball's fuse point).
      const Rgba iron = hex(0x37474f), dark = hex(0x1c262b), light = hex(0x90a4ae);
      const float hole = r * 0.55f, outer = r * 0.74f;
      // Taking the larger of the outer distance and the negated inner one keeps what is inside the
      // outer circle and outside the hole, which leaves the middle transparent.
      fill(img, box, [&](Vec p) { return std::max(sdCircle(p, c, outer), -sdCircle(p, c, hole)); },
           [&](Vec p) { return lerp(light, iron, clamp01((p.y - (c.y - outer)) / (1.2f * outer))); }, 1.5f);
      ring(img, c, outer, 2, dark);
      ring(img, c, hole, 2, dark);
      // Rivets sit midway between hole and rim. The half step starts them 22.5 degrees from the
      // top, so none lands under the nozzle.
      for (int k = 0; k < 8; ++k) disc(img, c + rotate({0, -(hole + outer) / 2}, (k + 0.5f) * kPi / 4), r * 0.035f, light);
      // n0 lies 2 px inside the casing so that the nozzle overlaps it without a gap. It must stay
      // below n1, since their difference gives the nozzle's half-height.
      const Vec n0 = c + Vec{0, -outer + 2}, n1 = c + Vec{0, -r * 0.86f};
      roundRect(img, (n0 + n1) * 0.5f, {r * 0.15f, (n0.y - n1.y) / 2}, r * 0.04f, iron);
      roundRect(img, n1, {r * 0.19f, r * 0.045f}, r * 0.03f, dark);
      std::vector<Vec> cord;
      for (int i = 0; i <= 12; ++i) {
        const float t = i / 12.0f;
        // The cord swings 0.07 r to the right at a third of its length and ends as far to the
        // left. It climbs from 0.86 r to 0.99 r above the centre, so raising either number pushes
        // its end out of the picture.
        cord.push_back(n1 + Vec{r * 0.07f * std::sin(t * kPi * 1.5f), -r * 0.13f * t});
      }
      for (size_t i = 1; i < cord.size(); ++i) line(img, cord[i - 1], cord[i], r * 0.06f, hex(0xd7ccc8));
      glow(img, cord.back(), r * 0.05f, withAlpha(hex(0xffcc66), 0.9f));
      break;
    }
    case Sprite::Dust:
      // A loose puff of grit: a soft lumpy haze with a few darker and lighter grains in it.
      radial([&](float d, Vec p) {
        float n = fbm((p.x - box.x0) / s * 5, (p.y - box.y0) / s * 5, 64, 64, 3, e.seed);
        return (1 - smoothstep(0.15f, 0.9f, d + (n - 0.5f) * 0.8f)) * (0.35f + 0.4f * n);
      });
      for (int i = 0; i < 14; ++i) {
        // The square root spreads the grains evenly over the disc; without it they would crowd at
        // the centre. Each property uses its own seed factor, and i stays below the smallest, 17,
        // so neighbouring seeds do not share hash inputs.
        const float a = hash01(e.seed * 97 + i) * 2 * kPi, rr = r * 0.6f * std::sqrt(hash01(e.seed * 131 + i));
        disc(img, c + rotate({rr, 0}, a), r * (0.03f + 0.04f * hash01(e.seed * 17 + i)),
             withAlpha(kWhite, 0.5f + 0.5f * hash01(e.seed * 53 + i)));
      }
      break;
    case Sprite::Lens:
      // The centre sums to about 1.25 and is clamped to full white; the thin ring at half radius
      // reaches about 0.69.
      radial([](float d, Vec) { return 0.25f * std::exp(-d * d * 4) + 0.6f * std::exp(-(d - 0.5f) * (d - 0.5f) * 200) + std::exp(-d * d * 60); });
      break;
  }
  // Nothing checks that the picture fits or that its cells are free, so the table in entries() has
  // to keep blocks apart and within 16 columns and rows.
  copyInto(atlas, img, e.col * kCell, e.row * kCell);
}

// 2 x 4 cells: the glow that outlines a flask when its hits run low.
void drawTallGlow(Image& img, int col, int row) {
  // Unlike drawSprite, this paints straight into the atlas, so its limits and centre are atlas
  // pixels: column 8, row 4 gives x 512 to 640 and y 256 to 512.
  Box b{col * kCell, row * kCell, (col + 2) * kCell, (row + 4) * kCell};
  Vec c{(col + 1) * kCell * 1.0f, (row + 2) * kCell * 1.0f};
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x) {
      float d = sdRoundRect({x + 0.5f, y + 0.5f}, c, {40, 104}, 36);
      // Brightest 14 px inside the outline and about 0.38 on it. The fade reaches 0 at 22 px
      // outside, while the block's sides are 24 px away, so the glow does not spill into
      // neighbouring cells.
      float a = std::exp(-(d + 14) * (d + 14) / 200.0f) * smoothstep(22, 10, d);
      if (a > 0.003f) img.blend(x, y, withAlpha(kWhite, a));
    }
}

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
// Blocks do not overlap, so the order of entries does not matter.
const std::vector<Entry>& entries() {
  using S = Sprite;
  static const std::vector<Entry> e = {
      // single cells
      {0, 0, 1, S::SoftGlow, 1}, {1, 0, 1, S::Dot, 2}, {2, 0, 1, S::Sparkle, 3}, {3, 0, 1, S::ThinRing, 4},
      {4, 0, 1, S::SoftSquare, 5}, {5, 0, 1, S::Flash, 6}, {6, 0, 1, S::FieldGlow, 7},
      {0, 1, 1, S::Shard, 8}, {1, 1, 1, S::Shard, 9}, {2, 1, 1, S::Smoke, 10}, {3, 1, 1, S::Cross, 11},
      {4, 1, 1, S::Sparkle, 12}, {5, 1, 1, S::SmallSmoke, 13}, {6, 1, 1, S::Petal, 14},
      {0, 2, 1, S::Spark, 15}, {1, 2, 1, S::Streak, 16}, {2, 2, 1, S::Star, 17}, {3, 2, 1, S::Spark, 18},
      {4, 2, 1, S::Spark, 19}, {5, 2, 1, S::SparkGlow, 20}, {6, 2, 1, S::Bubble, 21},
      {0, 3, 1, S::SoftGlow, 22}, {4, 3, 1, S::Shadow, 23}, {5, 3, 1, S::Triangle, 24}, {6, 3, 1, S::Diamond, 25},
      // 2 x 2 blocks
      {0, 4, 2, S::SoftGlow, 26}, {2, 4, 2, S::ThinRing, 27}, {4, 4, 2, S::Burst, 28}, {6, 4, 2, S::Smoke, 29},
      {0, 6, 2, S::Comet, 30}, {2, 6, 2, S::Comet, 31}, {6, 6, 2, S::Halo, 32},
      {0, 8, 2, S::Smoke, 33}, {2, 8, 2, S::Smoke, 34}, {0, 10, 2, S::Flame, 35}, {2, 10, 2, S::Flame, 36},
      {4, 8, 2, S::Dust, 37}, {6, 8, 2, S::Dust, 38}, {4, 10, 2, S::Dust, 39}, {6, 10, 2, S::Dust, 40},
      {12, 0, 2, S::Halo, 41}, {14, 0, 2, S::MaskGlow, 42}, {10, 4, 2, S::Lens, 43}, {10, 6, 2, S::MaskGlow, 44},
      {12, 2, 2, S::Sparkle, 45}, {14, 2, 2, S::Star, 46}, {12, 4, 2, S::SoftRing, 47}, {14, 4, 2, S::Swirl, 48},
      {12, 6, 2, S::Bolt, 49}, {14, 6, 2, S::Bolt, 50}, {12, 8, 2, S::Shockwave, 51}, {14, 8, 2, S::Halo, 52},
      {12, 10, 2, S::Petal, 53}, {14, 10, 2, S::Diamond, 54},
      // 4 x 4 blocks
      {0, 12, 4, S::Smoke, 55}, {4, 12, 4, S::Burst, 56}, {8, 0, 4, S::Bomb, 57}, {8, 8, 4, S::Shockwave, 58},
      {12, 12, 4, S::Swirl, 59}, {8, 12, 4, S::Rays, 60},
  };
  return e;
}

}  // namespace

Image makeParticles() {
  Image img(16 * kCell, 16 * kCell);
  for (const Entry& e : entries()) drawSprite(img, e);
  // This fills columns 8 and 9, rows 4 to 7, which entries() leaves free; a new entry must not be
  // placed there.
  drawTallGlow(img, 8, 4);
  return img;
}

}  // namespace qvt::img
