// The achievements pictures: the icon atlas (img/map/archarchivs.png), the wooden signs and
// ropes (img/map/architems_ii_a.png, architems_ii_b.png) and the achievements and options
// backgrounds.
#include <cstdio>

#include "tools/imggen/figures.h"
#include "tools/imggen/scenery.h"
#include "tools/imggen/sheets.h"
#include "tools/imggen/widgets.h"

namespace qvt::img {
namespace {

const Rgba kInk = hex(0x1B1526);
// Indexed by the mask number, 0 to 14; the loop in iconAtlas must not run past these 15 entries.
const uint32_t kChapterColour[15] = {0xB0643A, 0x6DBE5A, 0x3E7B3A, 0x8A82A0, 0x2E8C6A, 0x3A4A8A, 0xC62828, 0xE3A1B4,
                                     0xC4C444, 0xC98A3A, 0xCDB891, 0xFF8A2A, 0x3BA5A0, 0x4A4236, 0x9A3A5A};
// Bronze, silver and gold rims for the three tiers of a counter.
const uint32_t kTier[3] = {0xCD7F32, 0xCFD8DC, 0xFFD54F};

// A round badge: a rim in the tier colour, a coloured face.
void badge(Image& cell, const Rgba& face, uint32_t rim) {
  // 113 is the middle of a 226-pixel cell. Each gradient spans its own disc: the rim, radius 103,
  // runs from y = 10 to 216, hence 10 and 206, and the face, radius 88, from 25 to 201. Change a
  // radius and its two numbers together.
  Vec c{113, 113};
  disc(cell, c, 106, kInk);
  fill(cell, boxAround(c, 104, 104), [&](Vec p) { return sdCircle(p, c, 103); },
       [&](Vec p) { return lerp(shade(hex(rim), 1.3f), shade(hex(rim), 0.7f), clamp01((p.y - 10) / 206)); });
  fill(cell, boxAround(c, 90, 90), [&](Vec p) { return sdCircle(p, c, 88); },
       [&](Vec p) { return lerp(shade(face, 1.3f), shade(face, 0.55f), clamp01((p.y - 25) / 176)); });
  ring(cell, c, 88, 3, hex(0x000000, 0.35f));
}

// The shading is measured from a point up and to the left of the centre. The farthest spot of the
// ball is about 1.57 r from it, so dividing by 1.7 r keeps the darkest tone just out of reach. The
// dark disc underneath shows as an outline 2.5 pixels wide.
void ball(Image& img, Vec c, float r, uint32_t col) {
  disc(img, c, r + 2.5f, kInk);
  fill(img, boxAround(c, r, r), [&](Vec p) { return sdCircle(p, c, r); }, [&](Vec p) {
    return lerp(shade(hex(col), 1.5f), shade(hex(col), 0.6f), clamp01(length(p - (c + Vec{-r * 0.4f, -r * 0.4f})) / (r * 1.7f)));
  });
  disc(img, c + Vec{-r * 0.35f, -r * 0.4f}, r * 0.22f, hex(0xFFFFFF, 0.8f));
}

// Centres the row on x = 113 with 46 pixels between stars: two stars land at 90 and 136, three at
// 67, 113 and 159.
void starsRow(Image& cell, int n) {
  for (int i = 0; i < n; ++i) drawStar(cell, {113 + (i - (n - 1) * 0.5f) * 46, 178}, 20, false);
}

// The mask's own picture, small, for its two level-list icons.
Image smallMask(int mask) {
  // Masks count from 0 but their files from 1, so mask 0 looks for ma_01.png. Only the matching
  // picture is drawn; without a match the icon gets a new, undrawn image as its face.
  char name[32];
  std::snprintf(name, sizeof name, "img/mask/ma_%02d.png", mask + 1);
  for (const auto& m : maskPictures())
    if (m.path == name) return scaledTo(m.make(), 128, 128);
  return Image(128, 128);
}

Image maskIcon(int mask, const Image& face, int stars) {
  Image cell(226, 226);
  badge(cell, hex(kChapterColour[mask]), stars == 3 ? kTier[2] : kTier[1]);
  // x = 49 centres the 128-pixel face in the cell, (226 - 128) / 2. From y = 28 it ends at 156,
  // above the stars centred at 178.
  drawWithShadow(cell, face, 49, 28, 0, 3, 3, 0.5f);
  starsRow(cell, stars);
  return cell;
}

// Icons of the counters and one-shots, by icon cell 60 to 74.
Image otherIcon(int cellNo) {
  Image cell(226, 226);
  const Vec c{113, 113};
  const uint32_t ballCols[] = {0xE53935, 0xFDD835, 0x1E88E5, 0x43A047, 0x8E24AA};
  int tier = 0;
  switch (cellNo) {
    case 60: case 61: case 62: {  // good hits in a row
      // The three cells of a counter run from bronze to gold, so the offset from the first one is
      // the index into kTier.
      tier = cellNo - 60;
      badge(cell, hex(0x1E5AA8), kTier[tier]);
      glow(cell, c + Vec{0, -6}, 40, hex(0xFF9800, 0.6f));
      // The balls sit at x = 53, 83, 113, 143 and 173. The sine lifts the middle one to y = 111
      // while the outer two stay near 125, which makes an arch.
      for (int i = 0; i < 5; ++i) ball(cell, c + Vec{-60.0f + i * 30, 12 - 14 * std::sin(i * 0.8f)}, 14, ballCols[1]);
      break;
    }
    case 63: {  // fast runs: a lightning bolt
      badge(cell, hex(0x283593), kTier[1]);
      polygonOutlined(cell, {{128, 34}, {74, 122}, {108, 122}, {92, 192}, {154, 96}, {118, 96}}, hex(0xFFEB3B), 3);
      break;
    }
    case 64: {  // same-colour runs
      badge(cell, hex(0x00695C), kTier[1]);
      for (int i = 0; i < 3; ++i) ball(cell, c + Vec{-42.0f + i * 42, 0}, 20, ballCols[4]);
      break;
    }
    case 65: {  // no switch moved: a switch with a lock
      badge(cell, hex(0x37474F), kTier[1]);
      disc(cell, c, 50, kInk);
      disc(cell, c, 46, hex(0xB0BEC5));
      ring(cell, c, 40, 5, hex(0x26A69A));
      roundRect(cell, c + Vec{0, 10}, {22, 18}, 5, kInk);
      roundRectGradient(cell, c + Vec{0, 10}, {19, 15}, 4, hex(0xFFD86B), hex(0xC98A10));
      arc(cell, c + Vec{0, -10}, 13, kPi, 2 * kPi, 6, kInk);
      break;
    }
    case 66: case 67: case 68: {  // two special balls meet
      const uint32_t col = cellNo == 66 ? 0x263238 : (cellNo == 67 ? 0xFB8C00 : 0xEC407A);
      badge(cell, hex(0x4A148C), kTier[2]);
      glow(cell, c, 30, hex(0xFFFFFF, 0.7f));
      ball(cell, c + Vec{-34, 8}, 30, col);
      ball(cell, c + Vec{34, 8}, 30, col);
      // Cell 66 adds a short line above each ball and cell 68 five arcs with radii 60 to 80; cell
      // 67 keeps the plain pair.
      if (cellNo == 66) {
        for (float sx : {-1.0f, 1.0f}) line(cell, c + Vec{sx * 34, -22}, c + Vec{sx * 40, -38}, 4, hex(0xFFB300));
      } else if (cellNo == 68) {
        for (int i = 0; i < 5; ++i) arc(cell, c + Vec{0, 8}, 60 + i * 5.0f, kPi * 1.1f, kPi * 1.9f, 5, hex(ballCols[i]));
      }
      break;
    }
    case 69: case 70: case 71: {  // switch clicks
      tier = cellNo - 69;
      badge(cell, hex(0x455A64), kTier[tier]);
      disc(cell, c, 56, kInk);
      fill(cell, boxAround(c, 53, 53), [&](Vec p) { return sdCircle(p, c, 52); },
           [&](Vec p) { return lerp(hex(0xECEFF1), hex(0x78909C), clamp01((p.y - c.y + 52) / 104)); });
      ring(cell, c, 44, 6, hex(0x26A69A));
      arrowHead(cell, c + Vec{0, -22}, {0, -1}, 24, 16, hex(0x263238));
      arrowHead(cell, c + Vec{0, 22}, {0, 1}, 24, 16, hex(0x263238));
      break;
    }
    default: {  // 72 to 74: good hits
      // The clamps keep the kTier index valid, as this branch also takes any number without a
      // case: below 72 gives bronze, above 74 gives gold.
      tier = std::max(0, cellNo - 72);
      badge(cell, hex(0x2E7D32), kTier[std::min(tier, 2)]);
      glow(cell, c, 26, hex(0xFFFFFF, 0.8f));
      ball(cell, c + Vec{-30, 4}, 28, ballCols[0]);
      ball(cell, c + Vec{30, 4}, 28, ballCols[0]);
      for (int i = 0; i < 6; ++i) polygon(cell, starPoints(c + rotate(Vec{0, -52}, i * kPi / 3), 8, 3, 4, 0), hex(0xFFF59D));
      break;
    }
  }
  return cell;
}

Image iconAtlas() {
  Image img(2048, 2048);
  // Nine cells to a row, 227 pixels apart: the 226 of an icon and a gap of 1. Cell 74 is column 2,
  // row 8, so it starts at 457, 1819 and ends at y = 2045, inside the 2048 sheet.
  auto place = [&](int cellNo, const Image& icon) { copyInto(img, icon, 3 + (cellNo % 9) * 227, 3 + (cellNo / 9) * 227); };
  // Mask k fills cells 2k (two stars) and 2k + 1 (three stars), so the masks end at cell 29. The
  // face is made once and shared by both.
  for (int k = 0; k < 15; ++k) {
    Image face = smallMask(k);
    place(2 * k, maskIcon(k, face, 2));
    place(2 * k + 1, maskIcon(k, face, 3));
  }
  for (int n = 60; n <= 74; ++n) place(n, otherIcon(n));
  // Button looks on top of icon cells 18 and 19: small glass tiles, which the two icons of
  // the stained-glass chapter wear as their windows.
  copyInto(img, buttonPicture(84, 84, tinted(0xC98A3A), 18, false), 1, 513);
  copyInto(img, buttonPicture(84, 84, tinted(0xC98A3A), 18, true), 86, 513);
  // Cell 19 starts at 3 + 227 = 230, 3 + 2 * 227 = 457, so this tile and the next lie within it.
  // The tiles must be copied after the icons, which would otherwise cover them.
  copyInto(img, buttonPicture(84, 84, tinted(0x9C1F2F), 18, false), 256, 513);
  copyInto(img, buttonPicture(84, 84, tinted(0x9C1F2F), 18, true), 341, 513);
  return img;
}

// --- signs and ropes ------------------------------------------------------------------

Image board(int w, int h, uint32_t seed) {
  Image b(w, h);
  woodBoard(b, {w * 0.5f, h * 0.5f - 2}, {w * 0.5f - 6, h * 0.5f - 6}, 18, 0x9C6B3E, seed);
  return b;
}

Image rope(int w, int h) {
  Image r(w, h);
  const float cx = w * 0.5f;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Distance from the rope's middle in units of 10 pixels. The rope is therefore about 21
      // pixels thick whatever w is, and columns beyond 1.05 are skipped.
      float dx = (x + 0.5f - cx) / 10.0f;
      if (std::fabs(dx) > 1.05f) continue;
      // Fades the outermost pixel: full cover up to 0.95, none at 1.05.
      float cover = clamp01((1.05f - std::fabs(dx)) * 10);
      // Twisted strands: diagonal stripes with round shading across the rope.
      float twist = 0.5f + 0.5f * std::sin((y + dx * 9) * 0.55f);
      // Brightness falls from 1.05 in the middle to 0.55 at dx = 1, which makes the rope look
      // round. The stripes repeat about every 11.4 rows (2 pi / 0.55).
      Rgba c = shade(lerp(hex(0x8D6E46), hex(0xD7B98A), twist), 1.05f - 0.5f * dx * dx);
      if (std::fabs(dx) > 0.85f) c = shade(c, 0.5f);
      r.set(x, y, withAlpha(c, cover));
    }
  return r;
}

Image arrowButtonIcon(bool up) {
  Image a(96, 96);
  Vec d{0, up ? -1.0f : 1.0f};
  // The dark arrow goes first and the narrower white one on top, which leaves a dark rim 3 pixels
  // wide along the shaft. For up, d.y is -1, so the shaft runs from y = 78 to 48.
  line(a, {48, 48.0f - d.y * 30}, {48, 48}, 24, kInk);
  arrowHead(a, Vec{48, 48} + d * 34, d, 44, 34, kInk);
  line(a, {48, 48.0f - d.y * 30}, {48, 48}, 18, hex(0xFFFFFF));
  arrowHead(a, Vec{48, 48} + d * 30, d, 38, 28, hex(0xFFFFFF));
  return a;
}

Image readyPicture() {
  // A treasure chest bursting with light: the achievement can be claimed.
  Image img(226, 226);
  Vec c{113, 128};
  glow(img, c + Vec{0, -20}, 60, hex(0xFFF59D, 0.8f));
  for (int i = 0; i < 9; ++i) {
    // Nine rays fan out from straight up, 0.32 radians apart, so the outer two lean 1.28 radians,
    // about 73 degrees, to either side.
    Vec d = rotate(Vec{0, -1}, (i - 4) * 0.32f);
    glowPolyline(img, {c + d * 30, c + d * 104}, 4, hex(0xFFF8E1, 0.6f));
  }
  // The chest is put together on its own image so that drawWithShadow treats it as one shape;
  // drawn piece by piece, its parts would shade each other. It goes over the rays, and the stars
  // come last.
  Image chest(226, 226);
  roundRect(chest, c + Vec{0, 40}, {74, 46}, 10, kInk);
  fill(chest, boxAround(c + Vec{0, 40}, 72, 44), [&](Vec p) { return sdRoundRect(p, c + Vec{0, 40}, {70, 42}, 8); },
       [&](Vec p) { return woodAt(p, 0x9C5B2E, 3); });
  roundRect(chest, c + Vec{0, -14}, {78, 16}, 8, kInk);
  roundRectGradient(chest, c + Vec{0, -14}, {75, 13}, 7, hex(0xB8763E), hex(0x6B3F1E));
  // The metal bands come after body and lid, so they run across both, and the lock plate comes
  // after the bands.
  for (float sx : {-50.0f, 50.0f}) roundRectGradient(chest, c + Vec{sx, 26}, {8, 60}, 3, hex(0xFFE082), hex(0xC98A10));
  roundRect(chest, c + Vec{0, 14}, {14, 16}, 4, kInk);
  roundRectGradient(chest, c + Vec{0, 14}, {11, 13}, 3, hex(0xFFE082), hex(0xC98A10));
  drawWithShadow(img, chest, 0, 0, 0, 3, 3, 0.45f);
  for (int i = 0; i < 4; ++i) drawStar(img, c + Vec{-70.0f + i * 46, -70.0f - 18 * std::sin(i * 1.3f)}, 10, false);
  return img;
}

// The pieces share one sheet, so check the neighbours before moving or resizing one. The boards
// are stacked with gaps of 4 (196 to 200, 332 to 336), the second rope ends exactly at the right
// edge (978 + 46 = 1024), and the chest ends at the bottom (798 + 226 = 1024).
Image signsAtlasA() {
  Image img(1024, 1024);
  copyInto(img, board(837, 196, 1), 0, 0);
  copyInto(img, board(737, 132, 2), 0, 200);
  copyInto(img, board(737, 235, 3), 0, 336);
  copyInto(img, rope(46, 261), 850, 0);
  copyInto(img, rope(46, 1024), 978, 0);
  copyInto(img, buttonPicture(128, 128, goldPalette(), 64, false), 312, 660);
  copyInto(img, buttonPicture(128, 128, goldPalette(), 64, true), 440, 660);
  copyInto(img, buttonPicture(44, 44, tealPalette(), 12, false), 2, 731);
  copyInto(img, arrowButtonIcon(true), 600, 600);
  copyInto(img, arrowButtonIcon(false), 700, 600);
  copyInto(img, readyPicture(), 0, 798);
  return img;
}

Image signsAtlasB() {
  Image img(1024, 512);
  copyInto(img, board(737, 330, 4), 0, 0);
  return img;
}

// Takes the image by value and returns it, so a freshly made backdrop can be passed straight in.
// Each light uses three consecutive seeds for x, y and radius, so lights don't share those values.
Image softLights(Image img, uint32_t col, uint32_t seed) {
  for (int i = 0; i < 24; ++i) {
    Vec c{hash01(seed + i * 3) * img.width(), hash01(seed + i * 3 + 1) * img.height()};
    float r = 10 + 40 * hash01(seed + i * 3 + 2);
    glow(img, c, r, hex(col, 0.12f + 0.12f * hash01(seed + i)));
  }
  return img;
}

}  // namespace

// The entries hold functions rather than finished images, so building this list draws nothing.
std::vector<PictureDef> achievementPictures() {
  return {
      {"img/map/archarchivs.png", iconAtlas},
      {"img/map/architems_ii_a.png", signsAtlasA},
      {"img/map/architems_ii_b.png", signsAtlasB},
      {"img/map/archivback.jpg", [] { return softLights(backdrop(1280, 800, 0x1F3B2E, 0x0E1A14, 0x3E5A2A, 31), 0xFFE082, 3); }, true},
      {"img/map/optionsback.jpg", [] { return softLights(backdrop(1280, 800, 0x1B3A4A, 0x0A1824, 0x2A4F6A, 37), 0x80DEEA, 5); }, true},
  };
}

}  // namespace qvt::img
