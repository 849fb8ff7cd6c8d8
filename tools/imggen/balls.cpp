// Ball skins, wrapped round the sphere with an equirectangular mapping (so each is seamless
// from its right edge to its left), and the shading overlay blitted over every ball.
#include <functional>

#include "tools/imggen/sheets.h"
#include "tools/imggen/widgets.h"

namespace qvt::img {
namespace {

// Colour skins wrap 5 times round the ball: 64 x 128 keeps texels roughly square.
constexpr int kSkinW = 64, kSkinH = 128;

// One colour yields two pictures: cb names the plain marbled skin, t1 the patterned one, and both
// start from rgb.
struct BallColour {
  const char* cb;
  const char* t1;
  uint32_t rgb;
};

// The index is shared: it also picks the entry in kPatterns, offsets the marbling seed and, at 5,
// triggers the special ink for white. Move a row here only together with its pattern and that
// test.
const BallColour kColours[9] = {
    {"cb_01_red", "t1_red", 0xE53935}, {"cb_02_yel", "t1_yel", 0xFDD835}, {"cb_03_blu", "t1_blu", 0x1E88E5},
    {"cb_04_gre", "t1_gre", 0x43A047}, {"cb_05_lil", "t1_lil", 0x8E24AA}, {"cb_06_whi", "t1_whi", 0xF5F5F5},
    {"cb_07_blk", "t1_blk", 0x263238}, {"cb_08_ora", "t1_ora", 0xFB8C00}, {"cb_09_pnk", "t1_pnk", 0xEC407A},
};

// Floor makes negative input wrap upwards, so fract(-0.25) is 0.75; a cast to int would leave it
// negative and break the hue wrap at the rainbow's seam.
float fract(float v) { return v - std::floor(v); }

// Plain colour with a gentle marbling; u, v in 0..1 over the tile, periodic in u.
Rgba marbled(const Rgba& base, float u, float v, uint32_t seed) {
  float n = fbm(u * 4, v * 8, 4, 8, 4, seed);
  // One whole sine cycle across u gives equal values at u = 0 and u = 1. The v term need not
  // repeat, since the top and bottom edges never meet.
  float m = 0.5f + 0.5f * std::sin(2 * kPi * u + v * 9 + n * 7);
  float lum = base.r * 0.3f + base.g * 0.59f + base.b * 0.11f;
  // Very light colours are only darkened (0.92 to 1), so they don't clip, and very dark ones only
  // lightened (1 to 1.18), so the veins still show. White (lum about 0.96) and yellow (0.82) take
  // the first case, black (0.19) the second.
  float f = lum > 0.8f ? 0.92f + 0.08f * m : (lum < 0.25f ? 1.0f + 0.18f * m : 0.9f + 0.14f * m);
  return shade(base, f);
}

// The colour-blind patterns, one per colour in file order; true where the pattern shows.
using Pattern = std::function<bool(float u, float v)>;
// Each pattern must match at u = 0 and u = 1, hence the whole-number multipliers on u. Checks
// shift u by 0.25, yet the column numbers at the two ends are 0 and 2, of equal parity, so the
// seam falls inside one check.
const Pattern kPatterns[9] = {
    [](float u, float) { return fract(u * 2 + 0.5f) < 0.32f; },                                               // stripes
    [](float u, float v) { float du = fract(u * 2 + (int(v * 4) % 2) * 0.5f) - 0.5f, dv = fract(v * 4) - 0.5f;
                           // A cell is 32 x 32 texels, so equal weights give round dots, of radius
                           // about 9.5 texels. Odd rows are shifted by half a cell.
                           return du * du * 4 + dv * dv * 4 < 0.35f; },                                 // dots
    [](float u, float v) { float du = (u - 0.5f) * 2, dv = (fract(v * 2) - 0.5f) * 2;
                           // Half the tile's height equals its width, 64 texels, so the rings are
                           // circular, from 14.4 to 24 texels in radius, and stay clear of the
                           // seam.
                           float d = std::sqrt(du * du + dv * dv); return d > 0.45f && d < 0.75f; },     // rings
    [](float u, float v) { return fract(v * 4 + std::fabs(u - 0.5f) * 1.6f) < 0.33f; },               // chevrons
    [](float u, float v) { return (int(u * 2 + 0.25f) + int(v * 4)) % 2 == 0; },                               // checks
    [](float u, float v) { return fract(v * 5 + 0.12f * std::sin(2 * kPi * u * 2)) < 0.3f; },         // waves
    [](float u, float v) { static const std::vector<Vec> star = starPoints({0, 0}, 22, 9, 5, 0);
                           // Coordinates are scaled to texels to suit the star's radii of 22 and
                           // 9. The outline is static because this runs 16 times for each texel.
                           return sdPolygon({(u - 0.5f) * 64, (fract(v * 2) - 0.5f) * 64}, star) < 0; },  // stars
    [](float u, float v) { float du = std::fabs(u - 0.5f), dv = std::fabs(fract(v * 2) - 0.5f);
                           return (du < 0.09f && dv < 0.3f) || (dv < 0.09f && du < 0.3f); },             // crosses
    [](float u, float v) { float tri = std::fabs(fract(u * 2) - 0.5f) * 2;
                           // tri falls from 1 to 0 and climbs back twice round the tile, so it is
                           // 1 at both edges and the line joins up.
                           return fract(v * 4 + tri * 0.5f) < 0.3f; },                                   // zigzags
};

// Runs a colour function over a skin with 4 x 4 supersampling.
Image skin(int w, int h, const std::function<Rgba(float, float)>& at) {
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Rgba acc{0, 0, 0, 0};
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
          Rgba c = at((x + (sx + 0.5f) / 4) / w, (y + (sy + 0.5f) / 4) / h);
          // Sixteen samples at a sixteenth each make the mean. Alpha is fixed at 1 and the
          // sample's own alpha ignored, so skins come out opaque.
          acc = {acc.r + c.r / 16, acc.g + c.g / 16, acc.b + c.b / 16, 1};
        }
      img.set(x, y, acc);
    }
  return img;
}

Image colourSkin(int i) {
  Rgba base = hex(kColours[i].rgb);
  return skin(kSkinW, kSkinH, [=](float u, float v) { return marbled(base, u, v, 100 + i); });
}

Image patternSkin(int i) {
  Rgba base = hex(kColours[i].rgb);
  float lum = base.r * 0.3f + base.g * 0.59f + base.b * 0.11f;
  // Ink contrasts with the base: dark on yellow, white and orange (lum about 0.62), near white on
  // the rest.
  Rgba ink = lum > 0.6f ? shade(base, 0.35f) : lerp(base, hex(0xFFFFFF), 0.8f);
  if (i == 5) ink = hex(0x607D8B);  // white balls: slate waves
  // Seeds from 200 keep this marbling different from that of the plain skin of the same colour,
  // which counts from 100.
  return skin(kSkinW, kSkinH, [=](float u, float v) { return kPatterns[i](u, v) ? ink : marbled(base, u, v, 200 + i); });
}

// Hue is in turns and wraps. For h = 1/3 the scaled hue is 2, giving r = 0, g = 1, b = 0, pure
// green; s then mixes towards white and v scales the result.
Rgba hsv(float h, float s, float v) {
  float r = clamp01(std::fabs(fract(h) * 6 - 3) - 1), g = clamp01(2 - std::fabs(fract(h) * 6 - 2)),
        b = clamp01(2 - std::fabs(fract(h) * 6 - 4));
  return {v * (1 - s + s * r), v * (1 - s + s * g), v * (1 - s + s * b), 1};
}

Image rainbowSkin() {
  return skin(128, 128, [](float u, float v) {
    float n = fbm(u * 4, v * 4, 4, 4, 3, 31);
    return hsv(u + 0.04f * (n - 0.5f), 0.75f, 0.95f - 0.1f * n);
  });
}

Image fireSkin() {
  return skin(256, 128, [](float u, float v) {
    float n = fbm(u * 6, v * 3, 6, 3, 5, 41);
    float flame = clamp01(n * 1.4f - 0.2f + 0.35f * std::sin(2 * kPi * u * 6 + v * 8));
    // Two ramps meet at flame = 0.5, where both give the same orange, so no step shows. A flame of
    // 0.75 lies halfway from orange to yellow.
    Rgba c = flame < 0.5f ? lerp(hex(0xB71C1C), hex(0xFB8C00), flame * 2) : lerp(hex(0xFB8C00), hex(0xFFF176), flame * 2 - 1);
    return c;
  });
}

Image gasSkin() {
  return skin(256, 128, [](float u, float v) {
    float n = fbm(u * 5, v * 3, 5, 3, 5, 51);
    float haze = 0.5f + 0.5f * std::sin(2 * kPi * u * 2 + n * 6);
    return lerp(hex(0x4B5A24), hex(0xB9C46A), clamp01(0.3f + 0.5f * haze * n + 0.2f * n));
  });
}

Image stoneSkin() {
  return skin(256, 128, [](float u, float v) {
    float n = fbm(u * 8, v * 4, 8, 4, 5, 61);
    // The factors repeat the skin size, so all 16 samples of a texel share one cell and a speck
    // fills its texel sharply. Change them along with the size.
    uint32_t cell = uint32_t(u * 256) * 977 + uint32_t(v * 128) * 131;
    float speck = hash01(cell + 7);
    Rgba c = shade(hex(0x8D9296), 0.8f + 0.35f * n);
    if (speck > 0.93f) c = hex(0x2E3236);
    else if (speck < 0.05f) c = hex(0xE4E6E8);
    return c;
  });
}

// Light from the top left: a bright highlight, a soft broad sheen, a shadow at the bottom right
// and a darker limb. Black where transparent, as the ball painter expects.
Image occlusion() {
  const int s = 128;
  Image img(s, s);
  const float lx = -0.5f, ly = -0.6f, lz = 0.62f;
  float ll = std::sqrt(lx * lx + ly * ly + lz * lz);
  // Half vector between the light and a viewer straight ahead at (0, 0, 1), which is why only z
  // gains 1.
  float hx = lx / ll, hy = ly / ll, hz = lz / ll + 1;
  float hl = std::sqrt(hx * hx + hy * hy + hz * hz);
  hx /= hl, hy /= hl, hz /= hl;
  for (int y = 0; y < s; ++y)
    for (int x = 0; x < s; ++x) {
      float nx = (x + 0.5f) / (s / 2.0f) - 1, ny = (y + 0.5f) / (s / 2.0f) - 1;
      float d2 = nx * nx + ny * ny;
      if (d2 >= 1) continue;
      float nz = std::sqrt(1 - d2);
      float diffuse = (nx * lx + ny * ly + nz * lz) / ll;
      float nh = std::max(0.0f, nx * hx + ny * hy + nz * hz);
      // The inner clamp also keeps the base of the fractional power from going negative, which
      // would give NaN.
      float shadow = clamp01(0.6f * std::pow(clamp01(0.55f - diffuse * 0.7f), 1.3f) + 0.3f * std::pow(d2, 3.0f));
      float light = clamp01(0.9f * std::pow(nh, 60.0f) + 0.22f * std::pow(nh, 6.0f));
      // White light laid over black shadow, with colour divided by alpha: light 0.5 and shadow 0.4
      // give alpha 0.7 and grey 0.71. The a > 0 tests avoid 0 / 0.
      float a = light + shadow * (1 - light);
      img.set(x, y, Rgba{a > 0 ? light / a : 0, a > 0 ? light / a : 0, a > 0 ? light / a : 0, a});
    }
  return img;
}

}  // namespace

std::vector<PictureDef> ballPictures() {
  std::vector<PictureDef> list;
  for (int i = 0; i < 9; ++i) {
    // i is captured by value because the list outlives the loop.
    list.push_back({std::string("img/ball/") + kColours[i].cb + ".png", [i] { return colourSkin(i); }});
    list.push_back({std::string("img/ball/") + kColours[i].t1 + ".png", [i] { return patternSkin(i); }});
  }
  list.push_back({"img/ball/rainbow.png", rainbowSkin});
  list.push_back({"img/ball/fire.png", fireSkin});
  list.push_back({"img/ball/gas.png", gasSkin});
  list.push_back({"img/ball/t1_test1.png", stoneSkin});
  list.push_back({"img/ball/ball_occ.png", occlusion});
  return list;
}

}  // namespace qvt::img
