#pragma once
// One description per mask, shared by the mask's physics outline (play/go_maskShapes) and the
// picture generator (tools/imggen), so that the opaque part of each picture is exactly the union
// of its outline polygons and the eye holes sit on the eye points.
//
// Faces are symmetric. Each mask's outline is drawn in a local frame whose origin is the middle
// of the two eye points, x along the line from the left eye to the right one, y down; the frame
// is then turned by that line's angle, so masks whose eyes are not level are drawn tilted.
// Picture pixels: 256 x 256, y grows with the rows (downwards, as game units do).
// Header only, with no game dependency: the generator includes it too.
#include <cmath>
#include <cstdint>
#include <vector>

namespace qvt::ma_maskDesigns {

struct Pt {
  float x = 0, y = 0;
};

enum class PolyKind : uint8_t {
  Sym,    // half outline: the points with x >= 0 from top to bottom, mirrored onto x < 0
  Right,  // a side piece, given as it lies right of the axis
  Left,   // the mirror image of a side piece given as it lies right of the axis
};

struct PolyDesc {
  PolyKind kind;
  uint8_t n;  // points given
  Pt pts[8];
};

struct MaskDesign {
  Pt cm, eyeL, eyeR;         // picture pixels
  float bmpZoom, eyesZoom;   // drawn picture size per pixel and eye scale (game units)
  float holeRx, holeRy;      // eye hole half axes in the local frame (pixels)
  uint8_t style;             // 0: eye, pupil and highlight pictures; 1: glowing pupils only
  uint8_t polyCount;
  PolyDesc polys[5];
};

constexpr int MASK_COUNT = 15;
constexpr int PICTURE_SIZE = 256;

using K = PolyKind;
// clang-format off
inline constexpr MaskDesign MASKS[MASK_COUNT] = {
  // 0 train: a riveted boiler plate
  {{130, 129}, {96, 121}, {161, 127}, 0.6f, 0.65f, 16, 16, 0, 1,
   {{K::Sym, 5, {{28, -92}, {72, -62}, {93, 0}, {72, 58}, {28, 94}}}}},
  // 1 grass: a leafy face with a long beard of blades
  {{125, 106}, {104, 94}, {143, 92}, 0.72f, 0.7f, 13, 11, 1, 2,
   {{K::Sym, 4, {{28, -82}, {66, -50}, {74, 20}, {44, 70}}},
    {K::Sym, 2, {{40, 55}, {16, 148}}}}},
  // 2 forest gate: a bark face framed by hanging leaves
  {{125, 141}, {96, 140}, {152, 140}, 0.64f, 0.5f, 14, 12, 1, 3,
   {{K::Sym, 4, {{0, -86}, {64, -46}, {54, 50}, {0, 92}}},
    {K::Left, 5, {{50, -80}, {100, -40}, {108, 40}, {80, 95}, {52, 20}}},
    {K::Right, 5, {{50, -80}, {100, -40}, {108, 40}, {80, 95}, {52, 20}}}}},
  // 3 limbus: a hooded ghost with a veil
  {{126, 128}, {100, 139.5f}, {151.5f, 132.5f}, 0.63f, 1.05f, 13, 13, 1, 3,
   {{K::Sym, 4, {{30, -72}, {68, -40}, {66, 35}, {30, 72}}},
    {K::Sym, 3, {{0, -116}, {56, -88}, {72, -40}}},
    {K::Sym, 2, {{50, 40}, {30, 108}}}}},
  // 4 magic forest: an elf with a leaf crown
  {{120, 150}, {87.5f, 140.5f}, {146.5f, 130.5f}, 0.66f, 0.7f, 15, 12, 1, 2,
   {{K::Sym, 6, {{30, -70}, {62, -56}, {82, -15}, {74, 35}, {44, 78}, {0, 100}}},
    {K::Sym, 3, {{20, -118}, {52, -98}, {44, -62}}}}},
  // 5 law: a marble judge in a curled wig
  {{122, 142}, {98, 130}, {145, 127.5f}, 0.59f, 2.0f, 18, 9, 1, 2,
   {{K::Sym, 5, {{34, -40}, {58, -20}, {58, 40}, {40, 80}, {0, 98}}},
    {K::Sym, 5, {{0, -110}, {50, -100}, {85, -66}, {98, -10}, {92, 60}}}}},
  // 6 tricked: a harlequin with a pointed ruff
  {{128, 121}, {93, 74}, {155, 78}, 0.58f, 0.75f, 17, 17, 0, 2,
   {{K::Sym, 6, {{0, -70}, {40, -66}, {78, -40}, {88, 5}, {72, 60}, {40, 100}}},
    {K::Sym, 4, {{70, 80}, {95, 110}, {60, 148}, {0, 168}}}}},
  // 7 she: a cat lady with pointed ears
  {{129, 104}, {96.5f, 99.5f}, {161.5f, 99.5f}, 0.65f, 1.0f, 16, 12, 1, 3,
   {{K::Sym, 4, {{36, -78}, {82, -44}, {86, 30}, {44, 98}}},
    {K::Left, 3, {{34, -74}, {92, -96}, {84, -30}}},
    {K::Right, 3, {{34, -74}, {92, -96}, {84, -30}}}}},
  // 8 mad: a wild face with tufts and hanging locks
  {{122, 126}, {87, 60}, {157, 60}, 0.67f, 1.0f, 17, 15, 1, 5,
   {{K::Sym, 5, {{30, -52}, {72, -40}, {96, 0}, {86, 60}, {40, 112}}},
    {K::Left, 4, {{80, -50}, {118, -56}, {120, 0}, {95, 10}}},
    {K::Right, 4, {{80, -50}, {118, -56}, {120, 0}, {95, 10}}},
    {K::Left, 5, {{50, 90}, {90, 70}, {112, 120}, {96, 180}, {60, 150}}},
    {K::Right, 5, {{50, 90}, {90, 70}, {112, 120}, {96, 180}, {60, 150}}}}},
  // 9 sermon: a stained-glass preacher in a mitre
  {{123, 129}, {99.5f, 118.5f}, {143.5f, 120.5f}, 0.7f, 0.75f, 13, 12, 1, 3,
   {{K::Sym, 6, {{40, -45}, {64, -30}, {72, 10}, {62, 50}, {36, 85}, {0, 100}}},
    {K::Sym, 2, {{48, -40}, {38, -95}}},
    {K::Sym, 2, {{0, -112}, {34, -90}}}}},
  // 10 futile: a sandstone totem with four spikes
  {{121, 147}, {86.5f, 139.5f}, {160.5f, 139.5f}, 0.66f, 1.0f, 18, 12, 1, 5,
   {{K::Sym, 4, {{0, -82}, {82, -38}, {78, 48}, {0, 90}}},
    {K::Left, 3, {{44, -62}, {76, -44}, {102, -116}}},
    {K::Right, 3, {{44, -62}, {76, -44}, {102, -116}}},
    {K::Left, 3, {{78, -12}, {80, 30}, {116, 14}}},
    {K::Right, 3, {{78, -12}, {80, 30}, {116, 14}}}}},
  // 11 driver: a one-eyed helmet with a fin
  {{128, 126}, {127, 141}, {127, 141}, 0.652f, 1.1f, 24, 17, 1, 2,
   {{K::Sym, 6, {{0, -105}, {48, -96}, {84, -60}, {96, -10}, {88, 45}, {52, 80}}},
    {K::Sym, 2, {{0, -134}, {14, -98}}}}},
  // 12 alien: a tall cranium with a crest gem
  {{119, 135}, {89, 151}, {146, 151}, 0.68f, 1.15f, 18, 14, 1, 2,
   {{K::Sym, 6, {{36, -128}, {82, -110}, {100, -66}, {92, -10}, {58, 45}, {0, 84}}},
    {K::Sym, 3, {{0, -146}, {14, -122}, {0, -100}}}}},
  // 13 master: black lacquer with gold
  {{118, 112}, {91, 108}, {145, 107}, 0.71f, 0.85f, 15, 11, 1, 1,
   {{K::Sym, 6, {{28, -96}, {66, -80}, {90, -40}, {94, 10}, {76, 60}, {36, 98}}}}},
  // 14 final: a horned demon
  {{121, 111}, {92, 112}, {148, 112}, 0.72f, 0.75f, 14, 12, 1, 3,
   {{K::Left, 7, {{44, -60}, {70, -86}, {100, -106}, {112, -70}, {100, -30}, {76, -10}, {58, -30}}},
    {K::Sym, 4, {{30, -70}, {70, -40}, {72, 30}, {36, 90}}},
    {K::Right, 7, {{44, -60}, {70, -86}, {100, -106}, {112, -70}, {100, -30}, {76, -10}, {58, -30}}}}},
};
// clang-format on

// --- the local frame ------------------------------------------------------------------

struct Frame {
  Pt origin;       // middle of the eye points
  float cs, sn;    // cosine and sine of the eye line's angle
  float eyeHalf;   // half the distance between the eyes
};

inline Frame frameOf(const MaskDesign& d) {
  float dx = d.eyeR.x - d.eyeL.x, dy = d.eyeR.y - d.eyeL.y;
  float len = std::sqrt(dx * dx + dy * dy);
  Frame f{{(d.eyeL.x + d.eyeR.x) / 2, (d.eyeL.y + d.eyeR.y) / 2}, 1, 0, len / 2};
  if (len > 0) f.cs = dx / len, f.sn = dy / len;
  return f;
}
inline Pt toPicture(const Frame& f, Pt l) {
  return {f.origin.x + l.x * f.cs - l.y * f.sn, f.origin.y + l.x * f.sn + l.y * f.cs};
}
inline Pt toLocal(const Frame& f, Pt p) {
  float dx = p.x - f.origin.x, dy = p.y - f.origin.y;
  return {dx * f.cs + dy * f.sn, -dx * f.sn + dy * f.cs};
}

// The outline data keep one decimal.
inline float oneDecimal(float v) { return std::round(v * 10) / 10; }

// A polygon of the description in the local frame, clockwise on the screen (y down).
inline std::vector<Pt> localPolygon(const PolyDesc& p) {
  std::vector<Pt> out;
  if (p.kind == PolyKind::Sym) {
    for (int i = 0; i < p.n; ++i) out.push_back(p.pts[i]);
    for (int i = p.n - 1; i >= 0; --i)
      if (p.pts[i].x > 0) out.push_back({-p.pts[i].x, p.pts[i].y});
  } else if (p.kind == PolyKind::Right) {
    for (int i = 0; i < p.n; ++i) out.push_back(p.pts[i]);
  } else {
    for (int i = p.n - 1; i >= 0; --i) out.push_back({-p.pts[i].x, p.pts[i].y});
  }
  return out;
}

// The mask's outline polygons in picture pixels, in table order.
inline std::vector<std::vector<Pt>> outlinePolygons(int mask) {
  std::vector<std::vector<Pt>> out;
  if (mask < 0 || mask >= MASK_COUNT) return out;
  const MaskDesign& d = MASKS[mask];
  Frame f = frameOf(d);
  for (int i = 0; i < d.polyCount; ++i) {
    std::vector<Pt> poly;
    for (Pt l : localPolygon(d.polys[i])) {
      Pt p = toPicture(f, l);
      poly.push_back({oneDecimal(p.x), oneDecimal(p.y)});
    }
    out.push_back(poly);
  }
  return out;
}

// Whether a picture point lies in one of the mask's eye holes (ellipses turned with the frame).
inline float eyeHoleValue(const MaskDesign& d, Pt p, Pt eye) {
  Frame f = frameOf(d);
  float dx = p.x - eye.x, dy = p.y - eye.y;
  float lx = dx * f.cs + dy * f.sn, ly = -dx * f.sn + dy * f.cs;
  return (lx * lx) / (d.holeRx * d.holeRx) + (ly * ly) / (d.holeRy * d.holeRy);  // < 1 inside
}

}  // namespace qvt::ma_maskDesigns
