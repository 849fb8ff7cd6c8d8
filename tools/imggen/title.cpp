// The title background: a calm night-blue field with glowing rails and soft floating balls.
#include "tools/imggen/sheets.h"
#include "tools/imggen/widgets.h"

namespace qvt::img {

Image makeTitleBack() {
  const int w = 1280, h = 800;
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float n = fbm(x / 160.0f, y / 160.0f, 8, 5, 3, 77);
      float v = float(y) / h;
      Rgba c = lerp(hex(0x1A2350), hex(0x0A0F24), v);
      c = lerp(c, hex(0x3B2A6B), 0.35f * n * (1 - v));
      float vig = 1 - 0.45f * std::pow(length(Vec{(x - w * 0.5f) / w, (y - h * 0.5f) / h}) * 1.4f, 2.0f);
      img.set(x, y, shade(withAlpha(c, 1), vig));
    }
  // Rails: gentle sine curves with a bright core and a soft glow.
  struct Rail { float y, amp, freq, phase; uint32_t col; };
  const Rail rails[] = {{520, 70, 1.3f, 0.4f, 0x4FD6C8}, {600, 50, 1.9f, 2.1f, 0xFFD86B}, {690, 40, 1.1f, 4.0f, 0xB388FF}};
  for (const Rail& r : rails) {
    std::vector<Vec> pts;
    for (int x = 0; x <= w; x += 8) pts.push_back({float(x), r.y + r.amp * std::sin(x / float(w) * kPi * 2 * r.freq + r.phase)});
    glowPolyline(img, pts, 9, hex(r.col, 0.55f));
    glowPolyline(img, pts, 1.6f, hex(0xFFFFFF, 0.9f));
  }
  // Bokeh balls in the game's colours.
  const uint32_t cols[] = {0xE53935, 0xFDD835, 0x1E88E5, 0x43A047, 0x8E24AA, 0xFB8C00, 0xEC407A};
  for (int i = 0; i < 26; ++i) {
    Vec c{hash01(i * 3 + 1) * w, hash01(i * 3 + 2) * h * 0.75f};
    float r = 8 + hash01(i * 3 + 3) * 30;
    Rgba col = hex(cols[i % 7], 0.25f + 0.25f * hash01(i * 5));
    glow(img, c, r * 0.7f, col);
    disc(img, c, r * 0.55f, withAlpha(shade(col, 1.2f), col.a * 0.6f));
  }
  return img;
}

}  // namespace qvt::img
