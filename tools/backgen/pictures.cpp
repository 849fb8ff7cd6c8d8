// Background pictures: a dark gradient with soft mist, the chapter's motif in its accent colour
// and a few soft spots of light; and the effect pictures aligned with them.
#include <algorithm>
#include <cmath>

#include "tools/backgen/backgen.h"

namespace qvt::backgen {

namespace {

using img::Rgba;
using img::kPi;

// How the motif colours one pixel: towards the accent colour, towards the light colour, and
// darker.
struct Shade {
  // 0 leaves the ground as it is. Motifs may return more than 1, because background() caps each
  // value before it mixes.
  float accent = 0, light = 0, dark = 0;
};

// A repeatable number for a pair of integers, so each run paints the same picture. Multiplying a
// keeps (3, 4) and (4, 3) apart, and a negative cell index just wraps to a large unsigned value.
float h01(uint32_t a, uint32_t b) { return img::hash01(img::hash32(a * 7919u + b)); }
// 1 on the line, 0 away from it, with a ramp 2 * soft wide around halfWidth. With 20 and 1.5 it is
// full up to 18.5 pixels and gone at 21.5.
float band(float d, float halfWidth, float soft) { return 1 - img::smoothstep(halfWidth - soft, halfWidth + soft, std::fabs(d)); }

// Overlapping parts are joined with max, not added, so a crossing of beam and upright gets no
// brighter than the stronger of the two.
Shade beams(float x, float y) {
  Shade s;
  for (float cy : {118.0f, 522.0f}) {
    const float b = band(y - cy, 20, 1.5f);
    // The half above the centre line gets 0.8 and the half below 0.55, which makes the beam look
    // lit from above.
    s.accent = std::max(s.accent, b * (0.55f + 0.25f * (y < cy ? 1.0f : 0.0f)));
    // Folds x into cells 48 pixels wide with 0 in their middle, so the light dots sit at x = 24,
    // 72, 120 and so on.
    const float rx = std::fmod(x, 48.0f) - 24;
    s.light = std::max(s.light, b * band(std::hypot(rx, y - cy), 4, 1.2f) * 0.5f);
  }
  // The same folding with a period of 360: uprights stand at x = 120, 480, 840 and 1200.
  const float px = std::fmod(x + 60, 360.0f) - 180;
  s.accent = std::max(s.accent, band(px, 14, 1.5f) * 0.3f);
  // Runs from 0 to 80 and back along each slanted period of 160. It passes 76 twice, 4 pixels
  // before and after the peak, so each brace is a pair of thin lines. The y limits keep the braces
  // between the two beams.
  const float truss = std::fabs(std::fmod(x + y * 0.9f, 160.0f) - 80);
  if (y > 140 && y < 500) s.accent = std::max(s.accent, band(truss - 76, 2.5f, 1) * 0.18f);
  return s;
}

// The height of a ridge in pixels, with y growing downwards. Layers lie around 330, 425 and 520,
// and each has its own wavelength and phase so that they don't run in parallel.
float hill(float x, int layer) {
  const float f = 0.004f + layer * 0.0017f;
  return 330 + layer * 95 + 42 * std::sin(x * f + layer * 1.7f) + 20 * std::sin(x * f * 2.3f + layer);
}

Shade hills(float x, float y) {
  Shade s;
  // Goes from the back layer to the front one, and the last match wins: the accent is 0.22, 0.42
  // or 0.62. Reversing the loop would let the far hill cover the near ones.
  for (int k = 0; k < 3; ++k)
    if (y > hill(x, k)) s.accent = 0.22f + 0.2f * k;
  s.light = 0.25f * band(y - hill(x, 0), 2, 2);
  return s;
}

// Tree trunks of varying width swaying a little; near: the three widest, which the forest gate
// also paints again over the rails.
float trunk(float x, float y, bool nearOnly) {
  // Trunks 0, 3 and 6 are the near ones. Their positions come from the index alone, so leaving out
  // the others doesn't move them and the mask fits the background.
  float m = 0;
  for (int i = 0; i < 9; ++i) {
    const bool nearTrunk = i % 3 == 0;
    if (nearOnly && !nearTrunk) continue;
    const float cx = 80 + i * 160 + 60 * h01(3, i);
    const float w = nearTrunk ? 34 : 12 + 10 * h01(4, i);
    const float sway = 12 * std::sin(y * 0.008f + i);
    // w is a half width, scaled from 1.15 at the top to 0.9 at the bottom: a near trunk goes from
    // about 39 to 31 pixels. Far trunks stop at 0.55 and so look paler.
    m = std::max(m, band(x - cx - sway, w * (1.15f - 0.25f * y / BACK_H), 1.5f) * (nearTrunk ? 1.0f : 0.55f));
  }
  return m;
}

// glade changes only the noise of the canopy. The trunks stand in the same places in both motifs,
// so one trunk mask fits both pictures.
Shade trunks(float x, float y, bool glade) {
  Shade s;
  const float t = trunk(x, y, false);
  s.dark = t * 0.55f;
  s.accent = t * 0.5f;
  const float canopy = img::fbm(x / 180, y / 120, 8, 6, 4, glade ? 41 : 17);
  // Only noise above 0.55 lets light through, and it fades to nothing at the bottom edge.
  s.light = std::max(0.0f, canopy - 0.55f) * (1 - y / BACK_H) * 1.6f;
  return s;
}

Shade mist(float x, float y) {
  Shade s;
  // Dividing x by much more than y stretches the noise sideways into flat banks.
  const float n = img::fbm(x / 300, y / 70, 5, 10, 4, 23);
  s.light = img::smoothstep(0.45f, 0.8f, n) * 0.55f;
  s.accent = img::smoothstep(0.3f, 0.7f, img::fbm(x / 500, y / 200, 3, 4, 3, 29)) * 0.4f;
  return s;
}

Shade marble(float x, float y) {
  Shade s;
  const float n = img::fbm(x / 220, y / 220, 7, 3, 5, 31);
  // 1 - |sin| peaks where the sine crosses zero, and the high power leaves only a thin vein there:
  // at |sin| = 0.1 it is already down to about 0.23. The noise in the phase bends the veins.
  s.accent = std::pow(1 - std::fabs(std::sin(x * 0.004f + y * 0.006f + 6 * n)), 14.0f) * 0.5f;
  const float col = std::fmod(x + 80, 360.0f) - 180;
  // The cosine repeats about every 18 pixels, which gives a column 92 pixels wide about five
  // flutes.
  const float flute = 0.5f + 0.5f * std::cos(col * 0.35f);
  s.light = band(col, 46, 2) * (0.12f + 0.08f * flute);
  return s;
}

Shade diamonds(float x, float y) {
  Shade s;
  const float cx = x / 120, cy = y / 180;
  const float fx = cx - std::floor(cx) - 0.5f, fy = cy - std::floor(cy) - 0.5f;
  const bool inner = std::fabs(fx) + std::fabs(fy) < 0.5f;
  // Being inside the diamond flips the parity, so a diamond always contrasts with its own corners.
  // Cell (0, 0) has a coloured diamond on plain corners; cell (1, 0) has the reverse.
  const int parity = (int(std::floor(cx)) + int(std::floor(cy)) + (inner ? 1 : 0)) & 1;
  s.accent = parity ? 0.32f : 0.0f;
  s.dark = band(std::fabs(fx) + std::fabs(fy) - 0.5f, 0.012f, 0.006f) * 0.6f;
  return s;
}

Shade bokeh(float x, float y) {
  Shade s;
  for (int i = 0; i < 5; ++i) {
    const float cx = 200 + 260 * i, cy = 180 + 280 * h01(5, i);
    const float r = std::hypot(x - cx, y - cy);
    // The distance is taken from a radius of 150 to 190 pixels, not from the centre, so this draws
    // thin rings and no discs.
    s.light = std::max(s.light, band(r - 150 - 40 * h01(6, i), 1.2f, 0.8f) * 0.35f);
  }
  s.accent = img::fbm(x / 400, y / 300, 4, 3, 3, 37) * 0.35f;
  return s;
}

Shade spirals(float x, float y) {
  Shade s;
  const float centres[2][2] = {{380, 300}, {1080, 360}};
  for (const auto& c : centres) {
    const float dx = x - c[0], dy = y - c[1], r = std::hypot(dx, dy);
    // The angle is multiplied by a whole number, which gives three arms. A fraction would leave a
    // visible seam to the left of the centre, where atan2 jumps from pi to -pi.
    const float v = 0.5f + 0.5f * std::sin(std::atan2(dy, dx) * 3 + r * 0.035f);
    s.accent = std::max(s.accent, v * std::exp(-r / 420) * 0.75f);
  }
  s.light = std::pow(s.accent, 3.0f) * 0.5f;
  return s;
}

// A pane is the area nearest to one scattered point; the lead runs where the two nearest points
// are equally far.
Shade glass(float x, float y) {
  Shade s;
  const float cell = 95;
  const int gx = int(x / cell), gy = int(y / cell);
  float d1 = 1e9f, d2 = 1e9f;
  uint32_t id = 0;
  // Each cell holds one point at a random place, so a neighbour's point can be nearer than the
  // cell's own. At the picture's edge the indices run to -1, which h01() accepts.
  for (int j = gy - 1; j <= gy + 1; ++j)
    for (int i = gx - 1; i <= gx + 1; ++i) {
      const float px = (i + h01(i, j)) * cell, py = (j + h01(j + 99, i)) * cell;
      const float d = std::hypot(x - px, y - py);
      if (d < d1) {
        // The old nearest point must move to second place before d1 is overwritten, or d2 would
        // lose it.
        d2 = d1;
        d1 = d;
        id = img::hash32(uint32_t(i * 131 + j * 977));
      } else if (d < d2) {
        d2 = d;
      }
    }
  // d2 - d1 is 0 on the border between panes, so the lead is full up to 1.5 and gone at 4.5.
  const float lead = band(d2 - d1, 3, 1.5f);
  const float hue = img::hash01(id);
  // The pane's hash makes it either accent (0.35) or light (0.22 to 0.32), never both.
  s.accent = (hue < 0.5f ? 0.35f : 0.0f) * (1 - lead);
  s.light = (hue >= 0.5f ? 0.12f + 0.2f * hue : 0.0f) * (1 - lead);
  s.dark = lead * 0.8f;
  return s;
}

Shade dunes(float x, float y) {
  Shade s;
  for (int k = 0; k < 4; ++k) {
    const float ridge = 220 + k * 120 + 50 * std::sin(x * (0.003f + k * 0.001f) + k * 2.1f);
    // Nearer dunes overwrite farther ones, light included, so each crest glows anew and fades
    // downwards: 0.3 at the ridge, about 0.11 after 18 pixels.
    if (y > ridge) {
      s.accent = 0.2f + 0.12f * k;
      s.light = 0.3f * std::exp(-(y - ridge) / 18);
    }
  }
  return s;
}

Shade streaks(float x, float y) {
  Shade s;
  s.accent = img::fbm(x / 6, y / 6, 240, 107, 2, 43) * 0.5f;
  for (int i = 0; i < 4; ++i) {
    // Odd and even streaks tilt in opposite directions around the middle column, by about 43
    // pixels at the sides.
    const float cy = 110 + 150 * i + 40 * h01(7, i) + (x - 720) * 0.06f * (i % 2 ? 1 : -1);
    s.light = std::max(s.light, std::exp(-std::pow((y - cy) / 5, 2.0f)) * 0.7f);
    s.light = std::max(s.light, std::exp(-std::pow((y - cy) / 26, 2.0f)) * 0.18f);
  }
  const float dash = std::fmod(x, 120.0f);
  if (dash < 60) s.light = std::max(s.light, band(y - 320, 3, 1) * 0.35f);
  return s;
}

Shade hex(float x, float y) {
  Shade s;
  const float size = 54;
  const float qx = x / (size * 1.7320508f), qy = y / (size * 1.5f);
  const float row = std::floor(qy);
  const float offset = (int(row) & 1) ? 0.5f : 0.0f;
  // Odd rows are shifted by half a cell. floor() keeps fx within -0.5 to 0.5 even at the left
  // edge, where qx - offset is negative.
  const float fx = qx - std::floor(qx - offset) - offset - 0.5f, fy = qy - row - 0.5f;
  const float edge = std::max(std::fabs(fx) * 1.7320508f * 0.5f + std::fabs(fy) * 0.75f, std::fabs(fx) * 0.866f);
  s.accent = band(edge - 0.43f, 0.012f, 0.01f) * 0.55f;
  s.light = img::smoothstep(0.6f, 0.9f, img::fbm(x / 260, y / 260, 6, 3, 3, 47)) * 0.6f;
  return s;
}

Shade rays(float x, float y) {
  Shade s;
  // The rays start 32 pixels below the bottom edge, so the point where they meet is never seen.
  const float dx = x - BACK_W * 0.5f, dy = y - BACK_H * 1.05f;
  const float a = std::atan2(dy, dx), r = std::hypot(dx, dy);
  // The angle is negative over the whole picture; adding 100, an even number, keeps fmod positive
  // without moving the wedges. A wedge and its gap take 15 degrees together.
  s.accent = (std::fmod(a * 24 / kPi + 100, 2.0f) < 1.0f ? 0.22f : 0.0f) * img::smoothstep(120, 420, r);
  const float arc = std::fmod(r, 90.0f) - 45;
  s.light = band(arc, 1.2f, 0.8f) * 0.3f * img::smoothstep(900, 200, r);
  return s;
}

Shade nebula(float x, float y) {
  Shade s;
  const float n = img::fbm(x / 320, y / 240, 5, 3, 5, 53);
  const float m = img::fbm(x / 200 + 7, y / 200 + 3, 8, 4, 4, 59);
  s.accent = img::smoothstep(0.45f, 0.8f, n) * 0.7f;
  s.light = img::smoothstep(0.5f, 0.85f, m) * 0.55f;
  return s;
}

Shade slate(float x, float y) {
  Shade s;
  s.light = img::fbm(x / 240, y / 240, 6, 3, 3, 61) * 0.12f;
  return s;
}

Shade motif(Motif m, float x, float y) {
  switch (m) {
    case Motif::BEAMS: return beams(x, y);
    case Motif::HILLS: return hills(x, y);
    case Motif::TRUNKS: return trunks(x, y, false);
    case Motif::MIST: return mist(x, y);
    case Motif::GLADE: return trunks(x, y, true);
    case Motif::MARBLE: return marble(x, y);
    case Motif::DIAMONDS: return diamonds(x, y);
    case Motif::BOKEH: return bokeh(x, y);
    case Motif::SPIRALS: return spirals(x, y);
    case Motif::GLASS: return glass(x, y);
    case Motif::DUNES: return dunes(x, y);
    case Motif::STREAKS: return streaks(x, y);
    case Motif::HEX: return hex(x, y);
    case Motif::RAYS: return rays(x, y);
    case Motif::NEBULA: return nebula(x, y);
    case Motif::SLATE: return slate(x, y);
  }
  // Reached only by a value outside the enum; the ground then stays unchanged. Leaving out a
  // default label lets compilers warn about a Motif without a case.
  return {};
}

img::Image background(const Chapter& c) {
  img::Image im(BACK_W, BACK_H);
  const Rgba top = img::hex(c.top), bottom = img::hex(c.bottom), accent = img::hex(c.accent), light = img::hex(c.light);
  for (int y = 0; y < BACK_H; ++y) {
    const float v = float(y) / (BACK_H - 1);
    const Rgba ground = img::lerp(top, bottom, std::pow(v, 0.9f));
    for (int x = 0; x < BACK_W; ++x) {
      // Motifs are sampled at pixel centres. trunkMask() uses the same half pixel, which keeps its
      // trunks on the painted ones.
      const float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
      const Shade s = motif(c.motif, fx, fy);
      const float mist = 0.86f + 0.28f * img::fbm(fx / 160, fy / 110, 9, 6, 4, 11);
      // The order matters: accent, then light over it, then darkening of the mix. The factors 0.55
      // and 0.45 keep part of the dark ground even under a full motif.
      Rgba p = img::lerp(ground, accent, std::min(s.accent, 1.0f) * 0.55f);
      p = img::lerp(p, light, std::min(s.light, 1.0f) * 0.45f);
      const float k = mist * (1 - std::min(s.dark, 1.0f) * 0.7f);
      // The mist can make k greater than 1, hence the cap on each channel.
      im.set(x, y, {std::min(p.r * k, 1.0f), std::min(p.g * k, 1.0f), std::min(p.b * k, 1.0f), 1});
    }
  }
  // A few soft pools of light, never close to white.
  for (int i = 0; i < 7; ++i) {
    // The chapter's colours serve as seeds for the places, so changing top, glow or light in the
    // table also moves or resizes these pools.
    const img::Vec at{BACK_W * (0.08f + 0.84f * h01(c.top, i)), BACK_H * (0.1f + 0.8f * h01(c.glow, i))};
    img::glow(im, at, 60 + 90 * h01(c.light, i), img::withAlpha(light, 0.07f + 0.05f * h01(i, 3)));
  }
  return im;
}

// Channels of the shared tint picture: red darkens the edges, green is light from above.
img::Image tintChannels() {
  img::Image im(BACK_W, BACK_H);
  for (int y = 0; y < BACK_H; ++y)
    for (int x = 0; x < BACK_W; ++x) {
      const float u = (x + 0.5f) / BACK_W - 0.5f, v = (y + 0.5f) / BACK_H - 0.5f;
      // u counts less than v, which stretches the vignette sideways. The red value is about 0.1 in
      // the middle of the left and right edges and 0.82 in the corners.
      const float r = std::sqrt(u * u * 0.55f + v * v);
      const float vignette = img::smoothstep(0.28f, 0.75f, r);
      // The peak lies above the picture, at v = -0.62, so green is about 0.95 at the top centre
      // and nearly 0 at the bottom. Towards the sides it drops to 0.4 of that.
      const float above = std::exp(-std::pow((v + 0.62f) / 0.55f, 2.0f)) * (1 - 1.2f * std::fabs(u));
      im.set(x, y, {vignette, img::clamp01(above), 0, 1});
    }
  return im;
}

// Scattered sparkles: small soft stars with a bright core.
img::Image sparkles(uint32_t colour, uint32_t seed, int count) {
  // Uses seed, seed + 1 and seed + 2, so the seeds of two pictures must be at least 3 apart or
  // they share number series.
  img::Image im(BACK_W, BACK_H);
  const Rgba c = img::hex(colour);
  for (int i = 0; i < count; ++i) {
    const img::Vec at{BACK_W * h01(seed, i), BACK_H * h01(seed + 1, i)};
    // The cube makes most stars small: a hash of 0.5 gives 1.9 out of a possible 5.
    const float size = 1.5f + 3.5f * std::pow(h01(seed + 2, i), 3.0f);
    img::glow(im, at, size * 2.5f, img::withAlpha(c, 0.55f));
    img::glow(im, at, size * 0.6f, img::withAlpha(img::hex(0xffffff), 0.9f));
  }
  return im;
}

// Soft white fog in horizontal bands.
img::Image fog() {
  img::Image im(BACK_W, BACK_H);
  for (int y = 0; y < BACK_H; ++y)
    for (int x = 0; x < BACK_W; ++x) {
      const float n = img::fbm(x / 260.0f, y / 60.0f, 6, 11, 4, 83);
      // The colour is constant and only the alpha follows the noise, so the fog has no dark
      // fringes when blended.
      im.set(x, y, {0.9f, 0.88f, 1.0f, img::smoothstep(0.5f, 0.85f, n) * 0.6f});
    }
  return im;
}

// Where the forest gate's nearest trunks stand (red), to paint them again over the rails.
img::Image trunkMask() {
  img::Image im(BACK_W, BACK_H);
  for (int y = 0; y < BACK_H; ++y)
    for (int x = 0; x < BACK_W; ++x) {
      // Drops the soft edge, so the mask lies slightly inside the painted trunk and no
      // half-covered pixels are painted over the rails.
      const float m = trunk(x + 0.5f, y + 0.5f, true) >= 0.99f ? trunk(x + 0.5f, y + 0.5f, true) : 0.0f;
      im.set(x, y, {m, m, m, 1});
    }
  return im;
}

}  // namespace

// save() stands before "&& ok" in each line, so one failure doesn't skip the remaining pictures.
bool writePictures(const std::string& dir) {
  bool ok = true;
  for (int i = 0; i < NUM_CHAPTERS; ++i)
    ok = save(dir, std::string("back_") + chapter(i).id + ".jpg", background(chapter(i))) && ok;
  ok = save(dir, "fx_tint.png", tintChannels()) && ok;
  ok = save(dir, "fx_sparkles_cyan.png", sparkles(0x7ffff0, 101, 260)) && ok;
  ok = save(dir, "fx_sparkles_gold.png", sparkles(0xffd870, 211, 160)) && ok;
  ok = save(dir, "fx_embers.png", sparkles(0xff7a3a, 307, 220)) && ok;
  ok = save(dir, "fx_fog.png", fog()) && ok;
  ok = save(dir, "mask_trunks.png", trunkMask()) && ok;
  return ok;
}

}  // namespace qvt::backgen
