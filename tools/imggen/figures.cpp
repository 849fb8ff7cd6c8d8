/*
 * Paints a cartoon character into a new picture from signed distance shapes, and mirrors or
 * resamples finished pictures. figurePicture looks up the colours, derives a scale and an origin
 * from the picture size, and passes them in a Pen to the drawing helpers. The helpers think in
 * design units and paint straight into the Pen's image, so the order of calls is the layering:
 * back hair, body, face, front hair. Expression and walking pose travel as plain arguments, and
 * nothing is remembered between two figures.
 */
#include "tools/imggen/figures.h"

#include <algorithm>
#include <functional>

#include "tools/imggen/widgets.h"

namespace qvt::img {
namespace {

const Rgba kInk = hex(0x1B1526);

// Draws in design units: x centred on the figure, y from the top of the head (0) to the
// soles (300). Every part gets a dark outline first, so overlapping parts read as drawn lines.
struct Pen {
  // A reference, not a copy: the image must outlive the Pen, and the const methods still paint
  // into it.
  Image& img;
  // Pixels per design unit, then the pixel position of design point (0, 0). With s 0.5, ox 100 and
  // oy 20, the design point (10, 40) lands at (105, 40).
  float s, ox, oy;
  float outline = 2.6f;  // design units

  Vec toPic(Vec d) const { return {ox + d.x * s, oy + d.y * s}; }
  // Exact inverse of toPic, so s must not be 0.
  Vec toDesign(Vec p) const { return {(p.x - ox) / s, (p.y - oy) / s}; }
  Box box(Vec c, float r) const { return boxAround(toPic(c), r * s, r * s); }

  // dist: signed distance in design units; shading lightens the top of the part's box.
  void part(Vec c, float r, const std::function<float(Vec)>& dist, const Rgba& col, bool outlined = true) const {
    // The box has to hold the outline as well as the shape, hence the extra outline width plus 2
    // spare units. A caller whose r is too small for its shape risks a cut edge.
    Box b = box(c, r + outline + 2);
    if (outlined)
      fill(img, b, [&](Vec p) { return (dist(toDesign(p)) - outline) * s; }, [&](Vec) { return kInk; });
    fill(img, b, [&](Vec p) { return dist(toDesign(p)) * s; }, [&](Vec p) {
      // t is 0 at c.y - r and 1 at c.y + r, so the shade factor falls from 1.12 to 0.86. It
      // depends on the r passed in, not on the real height of the shape: changing r also changes
      // the shading.
      float t = clamp01((toDesign(p).y - (c.y - r)) / (2 * r));
      return shade(col, 1.12f - 0.26f * t);
    });
  }
  // One plain colour without outline or gradient, for details laid over a finished part.
  void flat(Vec c, float r, const std::function<float(Vec)>& dist, const Rgba& col) const {
    fill(img, box(c, r + 2), [&](Vec p) { return dist(toDesign(p)) * s; }, [&](Vec) { return col; });
  }
  void stroke(Vec a, Vec b, float w, const Rgba& col) const { line(img, toPic(a), toPic(b), w * s, col); }
  void curve(Vec c, float r, float a0, float a1, float w, const Rgba& col) const {
    arc(img, toPic(c), r * s, a0, a1, w * s, col);
  }
  void dot(Vec c, float r, const Rgba& col) const { disc(img, toPic(c), r * s, col); }
  void soft(Vec c, float r, const Rgba& col) const { glow(img, toPic(c), r * s, col); }
};

// Approximate distance: the point is scaled to a unit circle and the result multiplied by the
// smaller radius. The edge itself is exact, but distances beyond the long ends come out short.
// With radii 20 and 10, the point 5 units past the long end gives 2.5, so outlines grow thicker
// there. Both radii must be non-zero.
float ellipse(Vec p, Vec c, float rx, float ry) {
  Vec q{(p.x - c.x) / rx, (p.y - c.y) / ry};
  return (length(q) - 1) * std::min(rx, ry);
}
// A segment thickened by r on every side, which gives limbs their round ends.
float capsule(Vec p, Vec a, Vec b, float r) { return sdSegment(p, a, b) - r; }

struct Look {
  // Colours as 0xRRGGBB for hex(). top also colours the sleeves, the hat of Mague and the hood of
  // Cloak.
  uint32_t skin, hair, top, trim, legs, shoes, eyes;
  bool robe;       // long robe instead of a shirt and trousers
  float headR;     // head radius
};

// A new personage needs its own line here: the fallback after the switch is all zeros, and ellipse
// divides by radii made from headR.
Look lookOf(Personage who) {
  switch (who) {
    case Personage::Hero: return {0xF5C7A1, 0x6B3E1E, 0x2E7DD7, 0xFFD54F, 0x36405C, 0x5B3A22, 0x3B5BA5, false, 46};
    case Personage::She: return {0xF8D0B4, 0xC2185B, 0xF48FB1, 0xFFE082, 0x7E57C2, 0x8E3B5E, 0x2E7D32, false, 46};
    case Personage::Salesman: return {0xE8B894, 0x5D5D66, 0x8D6E63, 0xE0C9A6, 0x4E4A48, 0x2E2420, 0x4E342E, false, 44};
    case Personage::Master: return {0xE9C2A0, 0xECEFF1, 0x212121, 0xFFC107, 0x1A1A1A, 0x3E2723, 0x5D4037, true, 46};
    case Personage::Mague: return {0xF1CBA8, 0xCFD8DC, 0x5E35B1, 0xFFD54F, 0x4527A0, 0x311B92, 0x1565C0, true, 48};
    case Personage::Riot: return {0xD9A27E, 0x00BFA5, 0x424242, 0xFF5252, 0x263238, 0x111111, 0x6D4C41, false, 45};
    case Personage::Cloak: return {0xD9A27E, 0x00BFA5, 0x00897B, 0xB2FF59, 0x004D40, 0x111111, 0x6D4C41, true, 45};
  }
  return {};
}

// Arms: shoulder to hand, per side (-1 left, +1 right), by pose.
struct Arms {
  // Hand centres in design units. The shoulders are added later by drawBody, at x -32 and 32.
  Vec handL, handR;
};

Arms armsFor(Face face, bool walking) {
  // Walking wins over the expression, so the gestures below are seen on standing figures only.
  if (walking) return {{-30, 200}, {34, 196}};
  switch (face) {
    case Face::AngryB: return {{-56, 186}, {70, 70}};  // a raised fist
    case Face::Laugh: return {{-62, 120}, {62, 120}};
    case Face::Surprise: return {{-44, 110}, {44, 110}};
    case Face::Baffled: return {{-52, 196}, {44, 36}};  // scratching the head
    case Face::Shameful: return {{-12, 196}, {12, 196}};
    case Face::Broken: return {{-40, 222}, {40, 222}};
    case Face::Happy: return {{-60, 168}, {60, 168}};
    // Normal, Angry, Upset, Woken and WokenB share these hanging arms.
    default: return {{-52, 200}, {52, 200}};
  }
}

// Paints from back to front: shoes and legs, arms, torso, trim, hands. The torso hides the
// shoulder ends of the arms, and the hands come last so that they stay visible in front of the
// clothes, as with Shameful, where they meet at x -12 and 12.
void drawBody(const Pen& pen, const Look& lk, Face face, bool walking) {
  const Rgba skin = hex(lk.skin), top = hex(lk.top), trim = hex(lk.trim), legs = hex(lk.legs), shoes = hex(lk.shoes);
  // Moves the feet apart while the hips stay put: the left leg then runs from x -13 down to x -23.
  const float stride = walking ? 10.0f : 0.0f;
  // Lowers the shoulders, the collar and the top of the torso; the head and the feet keep their
  // places.
  const float slump = face == Face::Broken ? 10.0f : 0.0f;
  if (!lk.robe) {
    // Legs and shoes.
    pen.part({-13 - stride, 262}, 36, [&](Vec p) { return capsule(p, {-13, 226}, {-13 - stride, 284}, 11); }, legs);
    pen.part({13 + stride, 262}, 36, [&](Vec p) { return capsule(p, {13, 226}, {13 + stride, 284}, 11); }, legs);
    // The walker faces right, so both shoes are pushed 6 units that way instead of being mirrored.
    float f = walking ? 6.0f : 0.0f;
    pen.part({-16 - stride, 290}, 16, [&](Vec p) { return ellipse(p, {-16 - stride + f, 290}, 15, 8); }, shoes);
    pen.part({16 + stride, 290}, 16, [&](Vec p) { return ellipse(p, {16 + stride + f, 290}, 15, 8); }, shoes);
  } else {
    // Robed figures get no legs and ignore the stride. The shoes reach down to 291 + 7 = 298 and
    // the robe to 286 + 8 = 294, so just the tips show.
    pen.part({-16, 290}, 16, [&](Vec p) { return ellipse(p, {-17, 291}, 15, 7); }, shoes);
    pen.part({16, 290}, 16, [&](Vec p) { return ellipse(p, {17, 291}, 15, 7); }, shoes);
  }
  // Arms behind the torso's edge.
  Arms arms = armsFor(face, walking);
  Vec shL{-32, 128 + slump}, shR{32, 128 + slump};
  for (int side = 0; side < 2; ++side) {
    Vec sh = side ? shR : shL, hand = side ? arms.handR : arms.handL;
    Vec mid = (sh + hand) * 0.5f;
    // The box radius is half the arm's length plus 14, enough for the capsule's thickness of 11. A
    // hanging right arm from (32, 128) to (52, 200) is about 75 long and gets a radius of about
    // 51.
    pen.part(mid, length(hand - sh) * 0.5f + 14, [&](Vec p) { return capsule(p, sh, hand, 11); }, top);
  }
  // Torso: a rounded trapezoid (a long bell for robes).
  float bottom = lk.robe ? 286.0f : 232.0f;
  // Corners in order around the shape. The 8 subtracted wherever this polygon is used widens it by
  // 8 and rounds the corners; the trim below must subtract the same 8 to end flush with the cloth.
  std::vector<Vec> torso = {{-30, 112 + slump}, {30, 112 + slump}, {lk.robe ? 50.0f : 38.0f, bottom}, {lk.robe ? -50.0f : -38.0f, bottom}};
  pen.part({0, (112 + bottom) * 0.5f}, (bottom - 112) * 0.5f + 40, [&](Vec p) { return sdPolygon(p, torso) - 8; }, top);
  // Trim: a collar and a belt or a robe's hem.
  pen.flat({0, 118}, 30, [&](Vec p) { return ellipse(p, {0, 114 + slump}, 22, 9); }, shade(trim, 0.95f));
  if (lk.robe) {
    // max() intersects two shapes: the robe and everything below y 272. The hem therefore follows
    // the robe's outline even if the torso points change.
    pen.flat({0, 280}, 60, [&](Vec p) { return std::max(sdPolygon(p, torso) - 8, 272 - p.y); }, trim);
    // The same trick with three shapes: a stripe 10 units wide, inside the robe, from y 120 down.
    // It is painted after the hem and crosses it.
    pen.flat({0, 200}, 90, [&](Vec p) { return std::max(std::fabs(p.x) - 5, std::max(sdPolygon(p, torso) - 8, 120 - p.y)); },
             shade(trim, 0.9f));
  } else {
    // The belt runs from y 209 to 219 and is clipped by the torso; the buckle is placed on its
    // middle line.
    pen.flat({0, 214}, 50, [&](Vec p) { return std::max(std::fabs(p.y - 214) - 5, sdPolygon(p, torso) - 8); }, shade(legs, 0.8f));
    pen.dot({0, 214}, 6, trim);
  }
  // Hands.
  for (Vec hand : {arms.handL, arms.handR}) pen.part(hand, 14, [&](Vec p) { return sdCircle(p, hand, 11); }, skin);
}

// Must run before the body and the face, which cover most of it. Only She and Cloak have anything
// behind the head.
void drawHairBack(const Pen& pen, Personage who, const Look& lk) {
  const Rgba hair = hex(lk.hair);
  if (who == Personage::She)
    pen.part({0, 110}, 80, [&](Vec p) {
      // min() joins the round crown with a long panel that reaches y 122 + 58 = 180, behind the
      // shoulders.
      return std::min(ellipse(p, {0, 70}, 60, 56), sdRoundRect(p, {0, 122}, {56, 58}, 30));
    }, hair);
  if (who == Personage::Cloak)
    pen.part({0, 80}, 80, [&](Vec p) { return ellipse(p, {0, 70}, 62, 66); }, hex(lk.top));
}

// The last layer, over the finished face, so each shape is cut off near the brow line to leave the
// eyes free.
void drawHairFront(const Pen& pen, Personage who, const Look& lk) {
  const Rgba hair = hex(lk.hair);
  const float r = lk.headR;
  switch (who) {
    case Personage::Hero: {
      // A cap of hair with a jagged fringe and a few spikes on top.
      std::vector<Vec> spikes;
      // Eleven points along the upper half circle, since y grows downwards and angles from pi to 2
      // pi point up. Even points lie at radius r + 16 and odd ones at r + 2, which makes six
      // spikes.
      for (int i = 0; i <= 10; ++i) {
        float a = kPi * (1.0f + i * 0.1f);
        float rr = (i % 2) ? r + 2 : r + 16;
        spikes.push_back(Vec{0, 64} + Vec{std::cos(a), std::sin(a)} * rr);
      }
      pen.part({0, 34}, 64, [&](Vec p) {
        // The cap is an ellipse cut along a wavy line: the fringe ends between y 42 and 49. The
        // spikes are cut straight at y 40, so their closing edge stays hidden under the cap.
        float cap = std::max(ellipse(p, {0, 60}, r + 3, r), p.y - 42 - 7 * std::fabs(std::sin(p.x * 0.16f)));
        return std::min(cap, std::max(sdPolygon(p, spikes), p.y - 40));
      }, hair);
      break;
    }
    case Personage::She: {
      pen.part({0, 32}, 56, [&](Vec p) {
        return std::max(ellipse(p, {0, 52}, r + 6, r - 4), p.y - 44 - 6 * std::sin(p.x * 0.2f));
      }, hair);
      // A flower in the hair.
      Vec fc{34, 24};
      for (int i = 0; i < 5; ++i) {
        // Petal centres lie 9 from the middle and 72 degrees apart, about 10.6 from each other.
        // With radius 7 they overlap, and each petal's outline is drawn over the one before.
        Vec pc = fc + rotate(Vec{0, -9}, i * 2 * kPi / 5);
        pen.part(pc, 9, [&](Vec p) { return sdCircle(p, pc, 7); }, hex(0xFFF59D));
      }
      pen.dot(fc, 5, hex(0xFF8F00));
      break;
    }
    case Personage::Salesman:
      // The hairline slants: it lies at y 48 for x -40 and at y 28 for x 40.
      pen.part({0, 28}, 56, [&](Vec p) { return std::max(ellipse(p, {0, 50}, r + 4, r - 6), p.y - 38 + 0.25f * p.x); }, hair);
      break;
    case Personage::Master:
      // Bald crown with white tufts on the sides.
      pen.part({-40, 66}, 20, [&](Vec p) { return ellipse(p, {-44, 66}, 12, 18); }, hair);
      pen.part({40, 66}, 20, [&](Vec p) { return ellipse(p, {44, 66}, 12, 18); }, hair);
      break;
    case Personage::Mague: {
      // A tall pointed hat with a wide brim and stars.
      std::vector<Vec> cone = {{-40, 30}, {40, 30}, {14, -70}, {30, -96}};
      pen.part({0, -30}, 80, [&](Vec p) { return sdPolygon(p, cone) - 2; }, hex(lk.top));
      pen.part({0, 32}, 70, [&](Vec p) { return ellipse(p, {0, 32}, 68, 12); }, shade(hex(lk.top), 0.85f));
      pen.flat({0, 22}, 44, [&](Vec p) { return std::max(sdPolygon(p, cone) - 2, std::fabs(p.y - 18) - 6); }, hex(lk.trim));
      for (Vec sc : {Vec{-6, -10}, Vec{16, -48}, Vec{-16, 6}}) {
        // polygon() takes picture pixels rather than design units, so the centre and both radii
        // are converted by hand here.
        auto st = starPoints(pen.toPic(sc), 7 * pen.s, 3 * pen.s, 5, 0.2f);
        polygon(pen.img, st, hex(0xFFF59D));
      }
      break;
    }
    case Personage::Riot: {
      std::vector<Vec> hawk;
      // A zigzag along an arch: even points rise 22 above it, odd ones sink 10 below. Point 2 ends
      // near y -4.5 and point 3 at y 24. The two points added afterwards close the base from right
      // to left.
      for (int i = 0; i <= 6; ++i) {
        float t = i / 6.0f;
        float y = 40 - 26 * std::sin(t * kPi);
        hawk.push_back({-26 + 52 * t, (i % 2) ? y + 10 : y - 22});
      }
      hawk.push_back({24, 36});
      hawk.push_back({-24, 36});
      pen.part({0, 20}, 50, [&](Vec p) { return sdPolygon(p, hawk) - 2; }, hair);
      break;
    }
    case Personage::Cloak:
      pen.part({0, 26}, 60, [&](Vec p) { return std::max(ellipse(p, {0, 60}, 60, 60), p.y - 36); }, hex(lk.top));
      break;
  }
}

// Everything hangs on the head centre hc. look slides the head sideways, and the eyes, pupils and
// mouth a little further by their own fractions, which reads as a turned head. With look 9 the
// head moves by 9 and the eyes by 11.7.
void drawFace(const Pen& pen, Personage who, const Look& lk, Face face, float look) {
  const Vec hc{look, 66};
  const float r = lk.headR;
  const Rgba skin = hex(lk.skin);
  // Ears, then the head.
  pen.part(hc + Vec{-r, 4}, 12, [&](Vec p) { return sdCircle(p, hc + Vec{-r + 2, 4}, 9); }, skin);
  pen.part(hc + Vec{r, 4}, 12, [&](Vec p) { return sdCircle(p, hc + Vec{r - 2, 4}, 9); }, skin);
  // Painted after the ears to cover their inner parts. AngryB reddens the head by 35 percent.
  pen.part(hc, r + 2, [&](Vec p) { return ellipse(p, hc, r, r * 0.96f); },
           face == Face::AngryB ? lerp(skin, hex(0xE57373), 0.35f) : skin);
  const Rgba ink = kInk;
  const Vec eL = hc + Vec{-17 + look * 0.3f, 4}, eR = hc + Vec{17 + look * 0.3f, 4};
  const float lw = 3.2f;
  // Eyes.
  auto openEye = [&](Vec e, float ry, Vec gaze) {
    pen.flat(e, 14, [&](Vec p) { return ellipse(p, e, 8.5f, ry) - 1.5f; }, ink);
    pen.flat(e, 14, [&](Vec p) { return ellipse(p, e, 8.5f, ry); }, hex(0xFFFFFF));
    Vec pc = e + gaze + Vec{look * 0.15f, 1};
    pen.dot(pc, std::min(5.5f, ry * 0.65f), hex(lk.eyes));
    pen.dot(pc, std::min(3.0f, ry * 0.35f), ink);
    pen.dot(pc + Vec{-2, -2.5f}, 1.6f, hex(0xFFFFFF));
  };
  // With y downwards, angles between pi and 2 pi form an arch and those between 0 and pi a dip.
  // The centre moves the opposite way to keep the stroke near eye level.
  auto closedEye = [&](Vec e, bool smile) {
    if (smile)
      pen.curve(e + Vec{0, 5}, 8, kPi * 1.15f, kPi * 1.85f, lw, ink);
    else
      pen.curve(e + Vec{0, -6}, 8, kPi * 0.15f, kPi * 0.85f, lw, ink);
  };
  switch (face) {
    case Face::Happy: case Face::Laugh: closedEye(eL, true); closedEye(eR, true); break;
    case Face::Woken:
      closedEye(eL, false), closedEye(eR, false);
      break;
    case Face::WokenB:
      openEye(eL, 5, {0, 1});
      closedEye(eR, false);
      break;
    case Face::Surprise: openEye(eL, 13, {0, 0}), openEye(eR, 13, {0, 0}); break;
    case Face::Shameful: openEye(eL, 9, {-2, 4}), openEye(eR, 9, {-2, 4}); break;
    case Face::Broken: openEye(eL, 8, {0, 4}), openEye(eR, 8, {0, 4}); break;
    case Face::Baffled: openEye(eL, 10, {3, -2}), openEye(eR, 7, {3, -2}); break;
    // Normal, Angry, AngryB and Upset share these eyes; the brows and the mouth tell them apart.
    default: openEye(eL, 11, {1, 0}), openEye(eR, 11, {1, 0}); break;
  }
  // Brows.
  auto brows = [&](float inner, float outer) {
    pen.stroke(eL + Vec{-9, outer}, eL + Vec{7, inner}, lw, shade(hex(lk.hair), 0.6f));
    pen.stroke(eR + Vec{-7, inner}, eR + Vec{9, outer}, lw, shade(hex(lk.hair), 0.6f));
  };
  switch (face) {
    case Face::Angry: case Face::AngryB: case Face::Upset: brows(-10, -18); break;
    case Face::Surprise: brows(-22, -22); break;
    case Face::Shameful: case Face::Broken: brows(-19, -12); break;
    case Face::Baffled:
      pen.stroke(eL + Vec{-9, -14}, eL + Vec{7, -13}, lw, shade(hex(lk.hair), 0.6f));
      pen.curve(eR + Vec{0, -10}, 9, kPi * 1.15f, kPi * 1.85f, lw, shade(hex(lk.hair), 0.6f));
      break;
    case Face::Woken: case Face::WokenB: brows(-13, -13); break;
    default: brows(-17, -15); break;
  }
  // Cheeks.
  float blush = face == Face::Shameful ? 0.65f : (face == Face::Happy || face == Face::Laugh ? 0.35f : 0.18f);
  for (Vec c : {hc + Vec{-28 + look * 0.3f, 22}, hc + Vec{28 + look * 0.3f, 22}}) pen.soft(c, 6, hex(0xFF6F7F, blush));
  if (face == Face::Shameful)
    for (int i = 0; i < 3; ++i) pen.stroke(hc + Vec{-34.0f + i * 5, 18}, hc + Vec{-30.0f + i * 5, 25}, 1.8f, hex(0xD84860));
  // Mouth.
  Vec m = hc + Vec{look * 0.4f, 28};
  switch (face) {
    case Face::Happy: {
      // Cutting the ellipse at m.y - 3 gives the open mouth a flat top. The red shape starts 2
      // units lower and is 3 smaller, so a dark lip remains around it.
      pen.flat(m, 16, [&](Vec p) { return std::max(ellipse(p, m + Vec{0, -4}, 13, 12), m.y - 3 - p.y); }, ink);
      pen.flat(m, 16, [&](Vec p) { return std::max(ellipse(p, m + Vec{0, -4}, 10, 9), m.y - 1 - p.y); }, hex(0xE35D6A));
      break;
    }
    case Face::Laugh: {
      pen.flat(m, 20, [&](Vec p) { return std::max(ellipse(p, m + Vec{0, -2}, 15, 15), m.y - 6 - p.y); }, ink);
      pen.flat(m, 20, [&](Vec p) { return std::max(ellipse(p, m + Vec{0, -2}, 12, 12), m.y - 4 - p.y); }, hex(0xE35D6A));
      pen.flat(m, 20, [&](Vec p) { return std::max(ellipse(p, m + Vec{0, -2}, 12, 12), p.y - m.y + 1); }, hex(0xFFFFFF));
      break;
    }
    case Face::Surprise: case Face::WokenB:
      pen.flat(m, 12, [&](Vec p) { return ellipse(p, m + Vec{0, 2}, 7, face == Face::WokenB ? 10 : 9); }, ink);
      pen.flat(m, 12, [&](Vec p) { return ellipse(p, m + Vec{0, 4}, 4, 4); }, hex(0xE35D6A));
      break;
    case Face::Angry: case Face::Upset: case Face::Broken:
      pen.curve(m + Vec{0, 12}, 11, kPi * 1.2f, kPi * 1.8f, lw, ink);
      break;
    case Face::AngryB:
      pen.flat(m, 16, [&](Vec p) { return sdRoundRect(p, m + Vec{0, 2}, {13, 7}, 5); }, ink);
      pen.flat(m, 16, [&](Vec p) { return sdRoundRect(p, m + Vec{0, 2}, {10, 4}, 3); }, hex(0xFFFFFF));
      pen.stroke(m + Vec{-10, 2}, m + Vec{10, 2}, 1.4f, ink);
      break;
    case Face::Shameful: case Face::Baffled:
      // Four strokes, each starting where the previous one ended, form a wavering mouth from x -9
      // to 9.
      for (int i = 0; i < 4; ++i)
        pen.stroke(m + Vec{-9.0f + i * 4.5f, (i % 2) ? 2.0f : -1.0f}, m + Vec{-4.5f + i * 4.5f, (i % 2) ? -1.0f : 2.0f}, 2.4f, ink);
      break;
    case Face::Woken:
      pen.stroke(m + Vec{-6, 0}, m + Vec{6, 0}, lw, ink);
      break;
    default:
      pen.curve(m + Vec{0, -8}, 11, kPi * 0.22f, kPi * 0.78f, lw, ink);
      break;
  }
  if (face == Face::Broken) {
    pen.part(eL + Vec{-2, 16}, 8, [&](Vec p) { return ellipse(p, eL + Vec{-2, 17}, 3.5f, 6); }, hex(0x81D4FA));
    pen.part(eR + Vec{2, 16}, 8, [&](Vec p) { return ellipse(p, eR + Vec{2, 17}, 3.5f, 6); }, hex(0x81D4FA));
  }
  if (face == Face::Surprise || face == Face::Baffled) {
    // A little sweat drop.
    Vec d = hc + Vec{r - 2, -20};
    pen.part(d, 10, [&](Vec p) { return std::min(sdCircle(p, d + Vec{0, 4}, 5), sdPolygon(p, {d + Vec{0, -7}, d + Vec{4.5f, 3}, d + Vec{-4.5f, 3}})); },
             hex(0x81D4FA));
  }
  // Personage details over the face.
  if (who == Personage::Salesman) {
    for (Vec e : {eL, eR}) pen.curve(e, 12, 0, 2 * kPi, 2.6f, hex(0x3E2723));
    pen.stroke(eL + Vec{12, 0}, eR + Vec{-12, 0}, 2.6f, hex(0x3E2723));
    pen.part(m + Vec{0, -9}, 16, [&](Vec p) { return std::max(ellipse(p, m + Vec{0, -6}, 15, 6), m.y - 8 - p.y - 0.0f); }, hex(lk.hair));
  }
  // The beard hides the mouth painted above, so a simpler one is drawn on top of it: a frown for
  // Upset, a smile for every other face. The moustache must come after both.
  if (who == Personage::Master || who == Personage::Mague) {
    std::vector<Vec> beard = {hc + Vec{-34, 14}, hc + Vec{34, 14}, hc + Vec{22, 60}, hc + Vec{0, who == Personage::Mague ? 100.0f : 78.0f},
                              hc + Vec{-22, 60}};
    pen.part(hc + Vec{0, 50}, 56, [&](Vec p) { return sdPolygon(p, beard) - 6; }, hex(lk.hair));
    // The mouth shows through the beard.
    if (face == Face::Upset)
      pen.curve(m + Vec{0, 14}, 10, kPi * 1.2f, kPi * 1.8f, lw, ink);
    else
      pen.curve(m + Vec{0, -6}, 10, kPi * 0.25f, kPi * 0.75f, lw, ink);
    pen.part(m + Vec{0, -10}, 20, [&](Vec p) {
      return std::min(ellipse(p, m + Vec{-10, -8}, 12, 5), ellipse(p, m + Vec{10, -8}, 12, 5));
    }, shade(hex(lk.hair), 0.92f));
  }
  if (who == Personage::Riot) pen.stroke(hc + Vec{-r + 4, 12}, hc + Vec{-r + 14, 20}, 3, hex(0xFF5252));
}

}  // namespace

// Only anchor.x is used; the vertical place follows from the picture height. w and h must be above
// 6, or the scale is not positive.
Image figurePicture(int w, int h, Vec anchor, Personage who, Face face, bool walking) {
  const Look lk = lookOf(who);
  Image img(w, h);
  // The figure spans y -100..300 for the hat of the mague, 0..300 otherwise.
  float top = who == Personage::Mague ? -100.0f : 0.0f;
  float spanY = 300 - top + 8, spanX = walking ? 100.0f : 150.0f;
  // The tighter direction decides. A standing Hero in 256 x 256 gets min(250 / 308, 250 / 150),
  // about 0.81; Mague, with 100 units more height, gets about 0.61.
  float s = std::min((h - 6) / spanY, (w - 6) / spanX);
  // These poses spread the hands wider than the others, so they are fitted to 160 units.
  if (face == Face::AngryB || face == Face::Laugh || face == Face::Happy) s = std::min(s, (w - 6) / 160.0f);
  // Centre the figure on the anchor's x, keeping it inside the picture, with the soles at the bottom.
  float half = spanX * 0.5f * s + 3;
  // The scale is at most (w - 6) / spanX, so half is at most w / 2 and the bounds of clamp cannot
  // cross, apart from rounding. At 256 pixels and scale 0.81, an anchor at x 20 moves to about 64.
  float ox = std::clamp(anchor.x, half, w - half);
  float oy = h - 4 - 300 * s;
  Pen pen{img, s, ox, oy};
  const float look = walking ? 9.0f : 0.0f;
  drawHairBack(pen, who, lk);
  drawBody(pen, lk, face, walking);
  drawFace(pen, who, lk, face, look);
  drawHairFront(pen, who, lk);
  (void)anchor;
  return img;
}

// Output column x reads source column width - 1 - x: with width 4, column 0 takes column 3. The
// four raw channels are copied unblended, so transparency is kept.
Image flippedX(const Image& src) {
  Image out(src.width(), src.height());
  for (int y = 0; y < src.height(); ++y)
    for (int x = 0; x < src.width(); ++x) {
      const float* s = src.raw(src.width() - 1 - x, y);
      float* d = out.raw(x, y);
      for (int c = 0; c < 4; ++c) d[c] = s[c];
    }
  return out;
}

Image scaledTo(const Image& src, int w, int h) {
  // Box-filtered resampling of the premultiplied pixels.
  Image out(w, h);
  float sx = float(src.width()) / w, sy = float(src.height()) / h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The source rectangle that this output pixel covers. Going from 3 columns to 2, output
      // column 1 covers 1.5 to 3: half of source column 1 and the whole of column 2. w and h must
      // not be 0.
      float x0 = x * sx, x1 = (x + 1) * sx, y0 = y * sy, y1 = (y + 1) * sy;
      float acc[4] = {0, 0, 0, 0}, area = 0;
      // The upper limits are held to the source size because rounding can push x1 or y1 slightly
      // past the last pixel.
      for (int j = int(y0); j < std::min(src.height(), int(std::ceil(y1))); ++j)
        for (int i = int(x0); i < std::min(src.width(), int(std::ceil(x1))); ++i) {
          float wx = std::min(x1, i + 1.0f) - std::max(x0, float(i));
          float wy = std::min(y1, j + 1.0f) - std::max(y0, float(j));
          float a = wx * wy;
          const float* p = src.raw(i, j);
          // Weights are overlap areas. Since colours are premultiplied by alpha, transparent
          // pixels add no colour of their own to the average.
          for (int c = 0; c < 4; ++c) acc[c] += p[c] * a;
          area += a;
        }
      float* d = out.raw(x, y);
      // Divides by the area really summed, so edge pixels are not darkened; with no overlap the
      // pixel becomes transparent.
      for (int c = 0; c < 4; ++c) d[c] = area > 0 ? acc[c] / area : 0;
    }
  return out;
}

}  // namespace qvt::img
