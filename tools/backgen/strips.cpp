// Texture strips laid along the rails (width along, height across, centred on the rail), the
// bump map of the carved bed and the light maps that light it.
#include <cmath>

#include "tools/backgen/backgen.h"

namespace qvt::backgen {

namespace {

using img::Rgba;

// Across the strip: -1 at the top row, +1 at the bottom row, 0 on the rail.
float across(int y) { return (y + 0.5f) / STRIP_H * 2 - 1; }
float along(int x) { return (x + 0.5f) / STRIP_W; }

// A soft glow with a bright core, pulsing gently along the rail (two pulses per strip, so the
// strip tiles).
img::Image glowStrip(uint32_t colour) {
  img::Image im(STRIP_W, STRIP_H);
  const Rgba c = img::hex(colour), white = img::hex(0xffffff);
  for (int y = 0; y < STRIP_H; ++y)
    for (int x = 0; x < STRIP_W; ++x) {
      const float d = across(y);
      const float pulse = 0.85f + 0.15f * std::sin(along(x) * 4 * img::kPi);
      const float halo = std::exp(-d * d / (2 * 0.34f * 0.34f)), core = std::exp(-d * d / (2 * 0.09f * 0.09f));
      const float a = (0.5f * halo + 0.5f * core) * pulse * (1 - img::smoothstep(0.85f, 1.0f, std::fabs(d)));
      im.set(x, y, img::withAlpha(img::lerp(c, white, core * 0.75f), img::clamp01(a)));
    }
  return im;
}

// The darker bed the rail lies in.
img::Image bedStrip() {
  img::Image im(STRIP_W, STRIP_H);
  for (int y = 0; y < STRIP_H; ++y)
    for (int x = 0; x < STRIP_W; ++x) {
      const float d = std::fabs(across(y));
      const float grain = img::fbm(along(x) * 16, y / 8.0f, 16, 8, 3, 5);
      im.set(x, y, {0.02f, 0.02f, 0.03f, (1 - img::smoothstep(0.45f, 1.0f, d)) * (0.75f + 0.25f * grain)});
    }
  return im;
}

// The bed's relief: raised lips at both sides of a hollow, as normals (red along, green across,
// 128 flat) with alpha where the relief is.
img::Image bedBump() {
  img::Image im(STRIP_W, STRIP_H);
  auto height = [](float d) { return std::exp(-std::pow((std::fabs(d) - 0.62f) / 0.16f, 2.0f)); };
  for (int y = 0; y < STRIP_H; ++y)
    for (int x = 0; x < STRIP_W; ++x) {
      const float d = across(y), e = 2.0f / STRIP_H;
      const float slope = (height(d + e) - height(d - e)) / (2 * e);
      const float grain = img::fbm(along(x) * 32, y / 4.0f, 32, 16, 2, 9) - 0.5f;
      const float g = img::clamp01(0.5f - slope * 0.09f);
      const float r = img::clamp01(0.5f + grain * 0.25f);
      im.set(x, y, {r, g, 0.5f, 1 - img::smoothstep(0.8f, 0.98f, std::fabs(d))});
    }
  return im;
}

// Wooden sleepers under two steel lines, for the railway chapter.
img::Image sleepers() {
  img::Image im(STRIP_W, STRIP_H);
  const Rgba wood = img::hex(0x4a2e1c), woodLight = img::hex(0x6e4a2e), steel = img::hex(0x9aa6b4);
  for (int y = 0; y < STRIP_H; ++y)
    for (int x = 0; x < STRIP_W; ++x) {
      const float d = across(y);
      const float u = std::fmod(float(x) + 0.5f, 32.0f) - 16;
      const float tie = (1 - img::smoothstep(5.0f, 6.5f, std::fabs(u))) * (1 - img::smoothstep(0.72f, 0.8f, std::fabs(d)));
      const float grain = img::fbm(x / 3.0f, y / 14.0f, 86, 5, 3, 13);
      Rgba p = img::withAlpha(img::lerp(wood, woodLight, grain), tie);
      const float line = 1 - img::smoothstep(0.04f, 0.09f, std::fabs(std::fabs(d) - 0.38f));
      if (line > 0) p = img::lerp(p, img::withAlpha(steel, 1), line);
      im.set(x, y, p);
    }
  return im;
}

// The light for each surface direction: grey in the middle (no change under hard light),
// brighter towards the upper left, darker away from it.
img::Image lightMap(uint32_t tint) {
  img::Image im(LIGHT_SIZE, LIGHT_SIZE);
  const Rgba t = img::hex(tint);
  const float lx = -0.6f, ly = -0.8f;
  for (int y = 0; y < LIGHT_SIZE; ++y)
    for (int x = 0; x < LIGHT_SIZE; ++x) {
      const float nx = (x - 64) / 64.0f, ny = (y - 64) / 64.0f;
      const float v = img::clamp01(0.5f + 0.5f * (nx * lx + ny * ly));
      const float spec = std::pow(img::clamp01(nx * lx + ny * ly), 8.0f) * 0.35f;
      im.set(x, y, {img::clamp01(v * (0.5f + 0.5f * t.r) + spec), img::clamp01(v * (0.5f + 0.5f * t.g) + spec),
                    img::clamp01(v * (0.5f + 0.5f * t.b) + spec), 1});
    }
  return im;
}

}  // namespace

bool writeStrips(const std::string& dir) {
  bool ok = true;
  for (int i = 0; i < NUM_CHAPTERS; ++i)
    ok = save(dir, std::string("glow_") + chapter(i).id + ".png", glowStrip(chapter(i).glow)) && ok;
  ok = save(dir, "bed.png", bedStrip()) && ok;
  ok = save(dir, "bed_bump.png", bedBump()) && ok;
  ok = save(dir, "sleepers.png", sleepers()) && ok;
  ok = save(dir, "light_warm.png", lightMap(0xfff0d8)) && ok;
  ok = save(dir, "light_cool.png", lightMap(0xd8e8ff)) && ok;
  return ok;
}

}  // namespace qvt::backgen
