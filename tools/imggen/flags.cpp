// The language flags (256 x 128), each in its own proportions: English 2:1 at (30, 0)-(118, 44),
// Spanish 3:2 at (10, 45)-(114, 114).
#include "tools/imggen/sheets.h"
#include "tools/imggen/widgets.h"

namespace qvt::img {
namespace {

// A flag picture with rounded corners, a soft cloth shading and a thin dark edge.
template <class Colour>
Image flag(int w, int h, Colour colourAt) {
  Image f(w, h);
  Vec c{w * 0.5f, h * 0.5f}, half{w * 0.5f - 1, h * 0.5f - 1};
  fill(f, Box{0, 0, w, h}, [&](Vec p) { return sdRoundRect(p, c, half, 6); }, [&](Vec) { return hex(0x101820, 0.9f); });
  fill(f, Box{0, 0, w, h}, [&](Vec p) { return sdRoundRect(p, c, {half.x - 1.5f, half.y - 1.5f}, 5); }, [&](Vec p) {
    float u = p.x / w, v = p.y / h;
    float wave = 0.94f + 0.08f * std::sin(u * 2 * kPi * 1.5f + 0.6f) - 0.04f * v;
    return shade(colourAt(u, v), wave);
  });
  return f;
}

Rgba englishAt(float u, float v) {
  // Field, diagonals (white wide, red narrow), then the upright cross (white wide, red narrow).
  const Rgba blue = hex(0x012169), white = hex(0xFFFFFF), red = hex(0xC8102E);
  float x = (u - 0.5f) * 2, y = (v - 0.5f) * 2;  // -1..1
  const float aspect = 2.0f, k = 1 / aspect;  // the diagonals run corner to corner
  float dx = x * aspect;                       // in units of the half height
  const float norm = std::sqrt(1 + k * k);
  float d1 = std::fabs(dx * k - y) / norm, d2 = std::fabs(dx * k + y) / norm;
  Rgba c = blue;
  if (std::min(d1, d2) < 0.22f) c = white;
  if (std::min(d1, d2) < 0.08f) c = red;
  if (std::fabs(y) < 0.34f || std::fabs(dx) < 0.34f) c = white;
  if (std::fabs(y) < 0.2f || std::fabs(dx) < 0.2f) c = red;
  return c;
}

Rgba spanishAt(float, float v) { return (v < 0.25f || v >= 0.75f) ? hex(0xAA151B) : hex(0xF1BF00); }

}  // namespace

Image makeLangFlags() {
  Image img(256, 128);
  copyInto(img, flag(88, 44, englishAt), 30, 0);
  copyInto(img, flag(104, 69, spanishAt), 10, 45);
  return img;
}

}  // namespace qvt::img
