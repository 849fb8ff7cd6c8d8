// The in-game atlas (1024 x 1024): flasks and their liquid bars, diamond, energy, badges,
// VIP cards, portal frames, charm icons, star-bar and pause looks, post-game stars.
#include "tools/imggen/icons.h"
#include "tools/imggen/sheets.h"
#include "tools/imggen/widgets.h"

namespace qvt::img {
namespace {

// Inside of the flask (96 x 372): a neck from row 8, a tall tube and a round bulb at the bottom.
float flaskInside(Vec p) {
  // sdRoundRect takes half sizes, so the tube spans x 24 to 72 and y 26 to 346.
  float tube = sdRoundRect(p, {48, 186}, {24, 160}, 20);
  // Wider than the tube, from x 10 to 86, and down to y 368, close to the tile's lower edge at
  // 372.
  float bulb = sdCircle(p, {48, 330}, 38);
  // The union of both, negative inside. Flask and liquid are built from this one shape, so a
  // change here keeps them fitting each other.
  return std::min(tube, bulb);
}

// Works on a tile of its own and copies it at the end, so emptying the glass cannot touch the rest
// of the atlas.
void drawFlask(Image& img, int ox, const Rgba& tint) {
  Image f(96, 372);
  // Glass: a thin bright outline with a faint tinted body, transparent enough for the liquid.
  fill(f, Box{0, 0, 96, 372}, [&](Vec p) { return flaskInside(p) - 5; }, [&](Vec) { return hex(0x0C1222, 0.85f); });
  // Reaches 3.5 beyond the inside where the dark layer reaches 5, which leaves a dark edge of 1.5
  // pixels.
  fill(f, Box{0, 0, 96, 372}, [&](Vec p) { return flaskInside(p) - 3.5f; }, [&](Vec p) {
    return lerp(hex(0xE8F4FF, 0.95f), hex(0x9FB6CC, 0.95f), p.y / 372);
  });
  fill(f, Box{0, 0, 96, 372}, [&](Vec p) { return flaskInside(p); }, [&](Vec) { return withAlpha(tint, 0.16f); });
  // Empty the inside so the bar shows through, keeping a faint tint.
  for (int y = 0; y < 372; ++y)
    for (int x = 0; x < 96; ++x)
      if (flaskInside({x + 0.5f, y + 0.5f}) < -1) f.set(x, y, withAlpha(tint, 0.14f));
  // Highlights on the glass.
  line(f, {34, 50}, {34, 280}, 5, Rgba{1, 1, 1, 0.45f});
  // Follows the left side of the bulb. The highlights, cork and marks have to come after the
  // emptying loop, which overwrites whatever lies inside the glass.
  arc(f, {48, 330}, 28, kPi * 0.9f, kPi * 1.25f, 5, Rgba{1, 1, 1, 0.45f});
  // Cork and rim.
  roundRect(f, {48, 22}, {30, 8}, 6, hex(0x0C1222, 0.9f));
  // 2 pixels smaller on each side than the dark shape below it, which becomes the cork's outline.
  roundRectGradient(f, {48, 22}, {28, 6}, 5, hex(0xE3B98A), hex(0x9A6A3C));
  // Scale marks.
  for (int i = 1; i < 6; ++i) line(f, {58, 30.0f + i * 48}, {68, 30.0f + i * 48}, 2, Rgba{1, 1, 1, 0.55f});
  copyInto(img, f, ox, 0);
}

// Paints the liquid as a full flask. Noise and bubbles depend on the seed alone, so another seed
// gives a bar with another pattern.
void drawBar(Image& img, int ox, const Rgba& liquid, uint32_t seed) {
  Image b(96, 372);
  // Adding 1 shrinks the shape by a pixel, keeping the liquid just inside the glass.
  fill(b, Box{0, 0, 96, 372}, [&](Vec p) { return flaskInside(p) + 1; }, [&](Vec p) {
    float n = fbm(p.x / 24, p.y / 24, 64, 64, 3, seed);
    Rgba c = lerp(shade(liquid, 1.3f), shade(liquid, 0.7f), p.y / 372);
    // 0 on the middle axis and 1 at the tube walls, where the factor has dropped from 1.05 to 0.8.
    // In the bulb it grows to about 1.58 and the factor sinks to about 0.42, so the bulb looks
    // rounder.
    float side = std::fabs(p.x - 48) / 24;
    return shade(c, (0.9f + 0.2f * n) * (1.05f - 0.25f * side * side));
  });
  // Bubbles.
  for (int i = 0; i < 14; ++i) {
    // For hash values from 0 to 1, x stays within 30 to 66 and the radius within 2 to 6, so the
    // bubbles keep between the tube walls at 24 and 72.
    Vec c{30 + hash01(seed + i * 7) * 36, 60 + hash01(seed + i * 13) * 290};
    float r = 2 + hash01(seed + i * 17) * 4;
    ring(b, c, r, 1.2f, Rgba{1, 1, 1, 0.6f});
    disc(b, c + Vec{-r * 0.3f, -r * 0.3f}, r * 0.3f, Rgba{1, 1, 1, 0.7f});
  }
  copyInto(img, b, ox, 0);
}

// The silhouette gives the outline, then six facets cover its inside. The facets share their
// corner points, so moving one point needs no other change, except that the outer ones are
// repeated in the outline. With r 50 around y 60 the gem spans y 20 to 107.5.
void drawDiamond(Image& img, Vec c, float r) {
  std::vector<Vec> outline = {c + Vec{-r, -r * 0.35f}, c + Vec{-r * 0.55f, -r * 0.8f}, c + Vec{r * 0.55f, -r * 0.8f},
                              c + Vec{r, -r * 0.35f}, c + Vec{0, r * 0.95f}};
  polygonOutlined(img, outline, hex(0x3FC6F0), 3);
  Vec t0 = c + Vec{-r * 0.55f, -r * 0.8f}, t1 = c + Vec{r * 0.55f, -r * 0.8f};
  Vec m0 = c + Vec{-r * 0.3f, -r * 0.35f}, m1 = c + Vec{r * 0.3f, -r * 0.35f};
  Vec l = c + Vec{-r, -r * 0.35f}, rr = c + Vec{r, -r * 0.35f}, b = c + Vec{0, r * 0.95f};
  polygon(img, {t0, t1, m1, m0}, hex(0xB8F2FF));
  polygon(img, {l, t0, m0}, hex(0x7FDDF7));
  polygon(img, {rr, t1, m1}, hex(0x2AA6DA));
  polygon(img, {l, m0, b}, hex(0x56CFF2));
  polygon(img, {m0, m1, b}, hex(0x8BE4FA));
  polygon(img, {m1, rr, b}, hex(0x1F8FC8));
  glow(img, c + Vec{-r * 0.3f, -r * 0.55f}, r * 0.12f, Rgba{1, 1, 1, 0.9f});
}

// The gradient disc is 4 pixels smaller than the green one, which leaves a darker rim. r must
// therefore be larger than 4.
void drawEnergy(Image& img, Vec c, float r) {
  discOutlined(img, c, r, hex(0x2E7D32), 3);
  fill(img, boxAround(c, r, r), [&](Vec p) { return sdCircle(p, c, r - 4); },
       [&](Vec p) { return lerp(hex(0x9BE564), hex(0x2E9E46), clamp01((p.y - c.y + r) / (2 * r))); });
  polygonOutlined(img, boltPoints(c, r * 1.45f), hex(0xFFF176), 3);
}

// The terminal goes first and the body overlaps its lower edge, at y 10 to 11, so the two dark
// shapes read as one.
void drawBattery(Image& img, int x, int y) {
  Image b(54, 72);
  roundRect(b, {27, 6}, {9, 5}, 3, hex(0x0C1222, 0.9f));
  roundRect(b, {27, 40}, {22, 30}, 7, hex(0x0C1222, 0.9f));
  roundRectGradient(b, {27, 40}, {19, 27}, 5, hex(0x9BE564), hex(0x2E9E46));
  polygonOutlined(b, boltPoints({27, 40}, 40), hex(0xFFF176), 2);
  copyInto(img, b, x, y);
}

// Sizes are fractions of r. The rosette sits 0.1 r above the centre and ends at 0.68 r, which
// hides the tops of the ribbons and lets their tails show down to 0.98 r.
void drawBadge(Image& img, Vec c, float r) {
  // Ribbons, then a gold rosette with a star.
  polygon(img, {c + Vec{-r * 0.55f, 0}, c + Vec{-r * 0.15f, 0}, c + Vec{-r * 0.2f, r * 0.98f}, c + Vec{-r * 0.42f, r * 0.8f}, c + Vec{-r * 0.7f, r * 0.92f}}, hex(0xC62828));
  polygon(img, {c + Vec{r * 0.55f, 0}, c + Vec{r * 0.15f, 0}, c + Vec{r * 0.2f, r * 0.98f}, c + Vec{r * 0.42f, r * 0.8f}, c + Vec{r * 0.7f, r * 0.92f}}, hex(0xE53935));
  // Sixteen points with nearly equal radii give a scalloped edge instead of a spiky star.
  auto petals = starPoints(c + Vec{0, -r * 0.1f}, r * 0.78f, r * 0.66f, 16, 0);
  polygonOutlined(img, petals, hex(0xF6B40E), 2.5f);
  drawMedallion(img, c + Vec{0, -r * 0.1f}, r * 0.6f, hex(0xE53935));
  drawStar(img, c + Vec{0, -r * 0.12f}, r * 0.36f, false);
}

// symbol 0 is a star, 1 a bolt and 2 a clover of four discs. There is no fallback: another
// positive number gets the loop but no symbol.
void drawCard(Image& img, int x, int y, const Palette& pal, int symbol) {
  Image card = buttonPicture(102, 84, pal, 12, false);
  Vec c{51, 41};
  if (symbol == 0) drawStar(card, c, 22, false);
  if (symbol == 1) polygonOutlined(card, boltPoints(c, 48), hex(0xFFF176), 2.5f);
  if (symbol == 2)
    for (int i = 0; i < 4; ++i) discOutlined(card, c + rotate({0, -11}, i * kPi / 2), 10, hex(0x7CE38A), 2);
  // Small "forever" loop under the symbol for the never-ending cards.
  if (symbol > 0) {
    ring(card, c + Vec{-7, 30}, 5, 2.5f, hex(0xFFFFFF, 0.9f));
    ring(card, c + Vec{7, 30}, 5, 2.5f, hex(0xFFFFFF, 0.9f));
  }
  copyInto(img, card, x, y);
}

// One frame of a swirl with four arms, computed pixel by pixel in its own tile.
void drawPortal(Image& img, int x, int y, int frame) {
  Image p(128, 128);
  Vec c{64, 64};
  // The pattern repeats every pi / 2 because the angle is multiplied by 4. Four steps of pi / 8
  // make exactly that, so a frame 4 would equal frame 0 and the animation loops without a jump.
  // Another frame count needs another step.
  float phase = frame * kPi / 8;  // four frames turn the swirl by a quarter of its symmetry
  for (int yy = 0; yy < 128; ++yy)
    for (int xx = 0; xx < 128; ++xx) {
      Vec d = Vec{xx + 0.5f, yy + 0.5f} - c;
      float r = length(d) / 60;
      // r is 1 at 60 pixels from the centre; the corners beyond are left untouched.
      if (r > 1) continue;
      float a = std::atan2(d.y, d.x);
      // The r * 9 term shifts the wave by 9 radians from the centre to the rim, which bends
      // straight rays into spiral arms.
      float swirl = 0.5f + 0.5f * std::sin(4 * (a + phase) + r * 9);
      Rgba col = lerp(hex(0x3A1C78), hex(0x4FE3F0), swirl * (1 - r * 0.4f));
      // The first factor fades the rim out between r 0.8 and 1. The second rises from 0.45 in the
      // centre to 1 at the rim, so the middle is more see-through.
      float alpha = smoothstep(1.0f, 0.8f, r) * (0.45f + 0.55f * r);
      p.blend(xx, yy, withAlpha(col, alpha));
    }
  // The wider dark ring goes under the bright one and shows 1.25 pixels on either side of it.
  ring(p, c, 55, 6, hex(0x0C1222, 0.8f));
  ring(p, c, 55, 3.5f, hex(0xB9F6FF));
  glow(p, c, 14, hex(0xFFFFFF, 0.55f));
  copyInto(img, p, x, y);
}

// charm indexes the table below without a check, so it must be 0 to 12. Values 11 and 12 have the
// same colour and both reach the gift box in the default case.
void drawCharm(Image& img, int x, int y, int charm) {
  static const uint32_t inner[13] = {0x2F7CE0, 0x12B5C9, 0xF07B1A, 0xD9582B, 0x5EAF2B, 0xE0A81A,
                                     0x2E9E46, 0xE0672B, 0xF0A020, 0x6B7785, 0x8E44AD, 0x26A69A, 0x26A69A};
  Image icon(128, 128);
  Vec c{64, 62};
  drawMedallion(icon, c, 54, hex(inner[charm]));
  const Rgba w = hex(0xFFFFFF);
  switch (charm) {
    case 0: {  // more energy: heart with a plus
      discOutlined(icon, c + Vec{-11, -6}, 14, w, 2.5f);
      discOutlined(icon, c + Vec{11, -6}, 14, w, 2.5f);
      polygonOutlined(icon, {c + Vec{-24, 0}, c + Vec{24, 0}, c + Vec{0, 26}}, w, 2.5f);
      // The triangle's outline has just been drawn across both lobes; painting the discs again
      // without outline covers it and joins the parts into one heart.
      disc(icon, c + Vec{-11, -6}, 14, w);
      disc(icon, c + Vec{11, -6}, 14, w);
      lineOutlined(icon, c + Vec{22, -26}, c + Vec{22, -6}, 6, hex(0xFFE07A), 2);
      lineOutlined(icon, c + Vec{12, -16}, c + Vec{32, -16}, 6, hex(0xFFE07A), 2);
      break;
    }
    case 1:  // special balls last longer: hourglass
      polygonOutlined(icon, {c + Vec{-18, -28}, c + Vec{18, -28}, c + Vec{3, 0}, c + Vec{18, 28}, c + Vec{-18, 28}, c + Vec{-3, 0}}, w, 2.5f);
      // The sand follows the slanted walls: a heap in the lower half and a remainder above the
      // waist, both kept inside the outline.
      polygon(icon, {c + Vec{-10, 14}, c + Vec{10, 14}, c + Vec{15, 25}, c + Vec{-15, 25}}, hex(0xFFC94D));
      polygon(icon, {c + Vec{-12, -22}, c + Vec{12, -22}, c + Vec{2, -8}, c + Vec{-2, -8}}, hex(0xFFC94D));
      break;
    case 2:  // more special balls: a ball and a sparkle
      discOutlined(icon, c + Vec{-4, 6}, 20, hex(0xFF7043), 2.5f);
      disc(icon, c + Vec{-11, -2}, 6, Rgba{1, 1, 1, 0.7f});
      polygonOutlined(icon, starPoints(c + Vec{20, -20}, 14, 5, 4, 0), hex(0xFFF59D), 2);
      break;
    case 3: {  // no attacks: a shield
      std::vector<Vec> sh = {c + Vec{0, -28}, c + Vec{24, -18}, c + Vec{20, 10}, c + Vec{0, 28}, c + Vec{-20, 10}, c + Vec{-24, -18}};
      polygonOutlined(icon, sh, w, 2.5f);
      polygon(icon, {c + Vec{0, -22}, c + Vec{18, -14}, c + Vec{15, 8}, c + Vec{0, 21}}, hex(0xCFD8DC));
      break;
    }
    case 4:  // slower balls: a ball with speed lines behind
      discOutlined(icon, c + Vec{8, 4}, 17, hex(0x81D4FA), 2.5f);
      for (int i = -1; i <= 1; ++i) lineOutlined(icon, c + Vec{-30, 4.0f + i * 11}, c + Vec{-14, 4.0f + i * 11}, 5, w, 2);
      break;
    case 5:  // slower generator: a clock
      discOutlined(icon, c, 26, w, 2.5f);
      line(icon, c, c + Vec{0, -17}, 5, hex(0x37474F));
      line(icon, c, c + Vec{12, 6}, 5, hex(0x37474F));
      disc(icon, c, 4, hex(0x37474F));
      break;
    case 6:  // more of one colour: three balls of one colour
      for (int i = 0; i < 3; ++i) {
        // Centres 15 from the middle and 120 degrees apart are about 26 from each other, twice the
        // ball radius, so the balls just touch.
        Vec b = c + rotate({0, -15}, i * 2 * kPi / 3);
        discOutlined(icon, b, 13, hex(0x66BB6A), 2.5f);
        disc(icon, b + Vec{-4, -4}, 4, Rgba{1, 1, 1, 0.7f});
      }
      break;
    case 7:  // one colour hits harder: a ball inside a burst
      polygonOutlined(icon, starPoints(c, 30, 18, 8, 0.2f), hex(0xFFE082), 2.5f);
      discOutlined(icon, c, 14, hex(0xE53935), 2);
      break;
    case 8:  // more score: a coin with a plus
      discOutlined(icon, c, 24, hex(0xFFD54F), 2.5f);
      ring(icon, c, 18, 2.5f, hex(0xC98A10));
      line(icon, c + Vec{0, -10}, c + Vec{0, 10}, 6, hex(0xC98A10));
      line(icon, c + Vec{-10, 0}, c + Vec{10, 0}, 6, hex(0xC98A10));
      break;
    case 9:  // no charm: an empty ring with a bar
      // 9 wide against 5 for the white ring above it, leaving 2 dark pixels on each side.
      ring(icon, c, 22, 9, hex(0x0C1222, 0.7f));
      ring(icon, c, 22, 5, w);
      lineOutlined(icon, c + Vec{-15, 15}, c + Vec{15, -15}, 5, w, 2);
      break;
    case 10:  // joker: a star with a question
      polygonOutlined(icon, starPoints(c, 30, 14, 5, 0), hex(0xFFD54F), 2.5f);
      drawIcon(icon, Icon::Help, c + Vec{0, 3}, 14, hex(0x6A1B9A));
      break;
    default:  // get a charm / charm card: a gift box
      // Each part of the box is a dark shape with a smaller gradient on top. The ribbon is drawn
      // after the lid so that it crosses both.
      roundRect(icon, c + Vec{0, 8}, {24, 19}, 3, hex(0x0C1222, 0.8f));
      roundRectGradient(icon, c + Vec{0, 8}, {21, 16}, 2, hex(0xFF8A80), hex(0xD32F2F));
      roundRect(icon, c + Vec{0, -12}, {26, 7}, 3, hex(0x0C1222, 0.8f));
      roundRectGradient(icon, c + Vec{0, -12}, {24, 5}, 2, hex(0xFFAB91), hex(0xE53935));
      line(icon, c + Vec{0, -18}, c + Vec{0, 24}, 7, hex(0xFFE082));
      ring(icon, c + Vec{-8, -22}, 6, 3.5f, hex(0xFFE082));
      ring(icon, c + Vec{8, -22}, 6, 3.5f, hex(0xFFE082));
      break;
  }
  copyInto(img, icon, x, y);
}

void drawNoMovedSwitch(Image& img, int x, int y) {
  Image i(64, 64);
  Vec c{32, 32};
  discOutlined(i, c, 24, hex(0xB0BEC5), 2.5f);
  // The gradient runs over the disc's own height: radius 18 around y 32 is y 14 to 50, hence the
  // 14 and the 36.
  fill(i, boxAround(c, 22, 22), [&](Vec p) { return sdCircle(p, c, 18); },
       [&](Vec p) { return lerp(hex(0xECEFF1), hex(0x78909C), (p.y - 14) / 36); });
  ring(i, c, 20, 3, hex(0x26A69A));
  // A small padlock: nothing was switched.
  roundRect(i, c + Vec{0, 5}, {11, 9}, 2, hex(0x37474F));
  // Angles from pi to 2 pi are the upper half circle, which forms the shackle of the lock.
  arc(i, c + Vec{0, -2}, 7, kPi, 2 * kPi, 4, hex(0x37474F));
  copyInto(img, i, x, y);
}

// Four cells of 128 side by side at y 384, ending at x 512, where the portals begin. The value 64
// is half the side.
void drawPauseLooks(Image& img) {
  const Palette dark = navyPalette();
  copyInto(img, buttonPicture(128, 128, dark, 64, false), 0, 384);
  copyInto(img, buttonPicture(128, 128, tealPalette(), 64, true), 128, 384);
  copyInto(img, buttonPicture(128, 128, goldPalette(), 64, true), 256, 384);
  // 42: a bonus slot, a dim socket with a light ring.
  Image slot(128, 128);
  disc(slot, {64, 64}, 56, hex(0x0C1222, 0.55f));
  ring(slot, {64, 64}, 54, 5, hex(0xFFE082, 0.85f));
  copyInto(img, slot, 384, 384);
}

void drawStarBar(Image& img) {
  copyInto(img, buttonPicture(128, 128, tinted(0x1B2438), 40, true), 384, 256);  // 43 empty
  copyInto(img, buttonPicture(128, 128, goldPalette(), 40, false), 384, 128);    // 44 filled
}

// Fills the row at y 512 up to the charms. The last picture is a 64 x 64 star in a cell with room
// to spare.
void drawPostGameStars(Image& img) {
  Image full(128, 128), empty(128, 128), halo(128, 128), mark(64, 64);
  drawStar(full, {64, 66}, 56, false);
  drawStar(empty, {64, 66}, 56, true);
  glow(halo, {64, 64}, 22, hex(0xFFE9A0, 0.9f));
  auto rays = starPoints({64, 64}, 62, 10, 8, 0);
  Image r(128, 128);
  polygon(r, rays, hex(0xFFF3C4, 0.6f));
  // The rays are blurred in an image of their own and then added, so the glow and the rays
  // brighten each other and the glow itself is not blurred.
  drawAdd(halo, blurred(r, 2.0f), 0, 0);
  drawStar(mark, {32, 33}, 26, false);
  copyInto(img, full, 0, 512);
  copyInto(img, empty, 128, 512);
  copyInto(img, halo, 256, 512);
  copyInto(img, mark, 384, 512);
}

}  // namespace

// Builds the whole atlas in one pass with fixed positions. A picture that outgrows its cell would
// run into its neighbour, so sizes in the helpers and coordinates here have to change together.
Image makeSystemGame() {
  Image img(1024, 1024);
  // The two flasks and two bars are 96 wide each and end at x 384, where the diamond starts. Their
  // height of 372 stays above the row at y 384.
  drawFlask(img, 0, hex(0x4FD6C8));
  drawFlask(img, 96, hex(0xE57373));
  drawBar(img, 192, hex(0x26C6DA), 11);
  drawBar(img, 288, hex(0xD83A56), 23);
  {
    Image d(128, 128), e(128, 128);
    drawDiamond(d, {64, 60}, 50);
    drawEnergy(e, {64, 64}, 50);
    copyInto(img, d, 384, 0);
    copyInto(img, e, 512, 0);
  }
  copyInto(img, buttonPicture(64, 64, navyPalette(), 26, false), 640, 0);  // 57: item label
  drawNoMovedSwitch(img, 640, 64);
  drawBattery(img, 704, 0);
  // The cards are 102 wide and placed 102 apart, so they touch without overlapping.
  drawCard(img, 513, 129, tinted(0x5C6BC0), 0);
  drawCard(img, 615, 129, goldPalette(), 1);
  drawCard(img, 717, 129, tinted(0x8E44AD), 2);
  drawStarBar(img);
  drawPauseLooks(img);
  // Frames 0 to 3 fill the row exactly from x 512 to 1024.
  for (int f = 0; f < 4; ++f) drawPortal(img, 512 + 128 * f, 384, f);
  // The index is the charm number of drawCharm, so the order matters and is not simply row by row:
  // charm 10 sits to the left of 8. The last two entries name the same cell.
  const int charmXY[13][2] = {{512, 512}, {640, 512}, {768, 512}, {896, 512}, {512, 640}, {640, 640}, {768, 640},
                              {896, 640}, {640, 768}, {768, 768}, {512, 768}, {512, 896}, {512, 896}};
  // Stops at 11, since charm 12 would paint the same gift box into the same place.
  for (int c = 0; c < 12; ++c) drawCharm(img, charmXY[c][0], charmXY[c][1], c);
  {
    // Drawn in its own tile first, so the badge can be laid out around the tile's centre and then
    // placed in the atlas's last cell.
    Image b(128, 128);
    drawBadge(b, {64, 60}, 56);
    copyInto(img, b, 896, 896);
  }
  drawPostGameStars(img);
  return img;
}

}  // namespace qvt::img
