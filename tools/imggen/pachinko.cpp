// The pachinko pictures: the items atlas (img/map/pachinkoitems.png) and the background.
#include "tools/imggen/scenery.h"
#include "tools/imggen/sheets.h"
#include "tools/imggen/widgets.h"

namespace qvt::img {
namespace {

const Rgba kInk = hex(0x1B1526);

void shinyDisc(Image& img, Vec c, float r, uint32_t col) {
  disc(img, c, r + 2, kInk);
  fill(img, boxAround(c, r, r), [&](Vec p) { return sdCircle(p, c, r); }, [&](Vec p) {
    return lerp(shade(hex(col), 1.6f), shade(hex(col), 0.55f), clamp01(length(p - (c + Vec{-r * 0.4f, -r * 0.4f})) / (r * 1.7f)));
  });
  disc(img, c + Vec{-r * 0.35f, -r * 0.4f}, r * 0.2f, hex(0xFFFFFF, 0.85f));
}

// Layout (pixels): pins in the 4 x 4 grid of 64 px cells at (0, 0); sticks, 6 frames of
// 40 x 120 from (256, 0); ball (256, 128) and waiting ball (320, 128), 48 x 48; bumper
// (384, 128) 56 x 56; frame strips: horizontal (0, 448) 512 x 32, vertical (448, 192) 32 x 256.
Image pachinkoItems() {
  Image img(512, 512);
  const uint32_t pinCols[] = {0xFFD54F, 0x4FC3F7, 0xF06292, 0x81C784};
  for (int i = 0; i < 16; ++i) {
    Vec c{32.0f + 64 * (i % 4), 32.0f + 64 * (i / 4)};
    glow(img, c, 12, hex(pinCols[i % 4], 0.5f));
    shinyDisc(img, c, 18, pinCols[(i + i / 4) % 4]);
    ring(img, c, 11, 2, hex(0xFFFFFF, 0.5f));
  }
  for (int f = 0; f < 6; ++f) {
    Image s(40, 120);
    uint32_t col = pinCols[f % 4];
    roundRect(s, {20, 64}, {13, 54}, 10, kInk);
    roundRectGradient(s, {20, 64}, {10, 51}, 8, shade(hex(col), 1.3f), shade(hex(col), 0.6f));
    shinyDisc(s, {20, 16}, 12, col);
    line(s, {16, 30}, {16, 108}, 3, hex(0xFFFFFF, 0.4f));
    copyInto(img, s, 256 + 40 * f, 0);
  }
  Image ball(48, 48);
  shinyDisc(ball, {24, 24}, 21, 0xECEFF1);
  copyInto(img, ball, 256, 128);
  Image waiting(48, 48);
  glow(waiting, {24, 24}, 10, hex(0xFFFFFF, 0.6f));
  shinyDisc(waiting, {24, 24}, 21, 0xFFE082);
  copyInto(img, waiting, 320, 128);
  Image bumper(56, 56);
  shinyDisc(bumper, {28, 28}, 25, 0xE53935);
  ring(bumper, {28, 28}, 17, 4, hex(0xFFCDD2));
  copyInto(img, bumper, 384, 128);
  Image hor(512, 32), ver(32, 256);
  fill(hor, Box{0, 0, 512, 32}, [](Vec p) { return std::fabs(p.y - 16) - 13; }, [](Vec p) {
    return shade(lerp(hex(0xFFE082), hex(0xB07A10), clamp01(p.y / 32)), 1.0f);
  });
  fill(ver, Box{0, 0, 32, 256}, [](Vec p) { return std::fabs(p.x - 16) - 13; }, [](Vec p) {
    return lerp(hex(0xFFE082), hex(0xB07A10), clamp01(p.x / 32));
  });
  copyInto(img, hor, 0, 448);
  copyInto(img, ver, 448, 192);
  return img;
}

// Background: a night fair, cropped to the screen's shape.
Image pachinkoBack() {
  Image img = backdrop(1280, 800, 0x2A1B4A, 0x120A24, 0x4A2A6A, 43);
  for (int i = 0; i < 30; ++i) {
    Vec c{hash01(i * 5 + 900) * 1280, hash01(i * 5 + 901) * 800};
    glow(img, c, 6 + 20 * hash01(i * 5 + 902), hex(i % 2 ? 0xFFD54F : 0xF06292, 0.18f));
  }
  return img;
}

// The board's panel with its gold frame, drawn in game units over the board (740 x 672 units
// around the board at x 50-750, y 40-640), so that no screen shape crops it.
Image pachinkoPanel() {
  Image img(740, 672);
  Vec c{370, 336};
  Vec half{356, 322};
  roundRect(img, c + Vec{0, 6}, half + Vec{8, 6}, 26, hex(0x000000, 0.45f));
  roundRect(img, c, half + Vec{6, 6}, 24, kInk);
  fill(img, boxAround(c, half.x, half.y), [&](Vec p) { return sdRoundRect(p, c, half, 22); }, [&](Vec p) {
    float n = fbm(p.x / 60, p.y / 60, 64, 64, 3, 17);
    return shade(lerp(hex(0x1E3A5F), hex(0x0F1F38), clamp01((p.y - 5) / 660)), 0.9f + 0.2f * n);
  });
  fill(img, boxAround(c, half.x + 4, half.y + 4), [&](Vec p) { return std::fabs(sdRoundRect(p, c, half, 22)) - 3; },
       [](Vec) { return hex(0xFFD54F); });
  return img;
}

}  // namespace

std::vector<PictureDef> pachinkoPictures() {
  return {{"img/map/pachinkoitems.png", pachinkoItems},
          {"img/map/pachinkoback.png", pachinkoBack},
          {"img/map/pachinkopanel.png", pachinkoPanel}};
}

}  // namespace qvt::img
