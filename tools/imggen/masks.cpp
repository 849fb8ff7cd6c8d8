// The fifteen mask pictures. Each is drawn from the shared mask description: the opaque part is
// exactly the union of the outline polygons (anti-aliased by one pixel), the eye holes are dark
// sockets on the eye points, and the face is painted in the local frame of the eyes, mirrored,
// so every mask is symmetric even when it hangs tilted.
#include <cstdio>
#include <functional>

#include "play/ma_maskDesigns.h"
#include "tools/imggen/sheets.h"

namespace qvt::img {
namespace {

namespace md = ma_maskDesigns;

struct Palette {
  uint32_t top, bottom, accent, socket;
};

// Chapter palettes: face gradient, painted detail, socket tint.
const Palette kPalettes[md::MASK_COUNT] = {
    {0xB5653A, 0x7A3A22, 0x5C82B8, 0x140C08},  // train: rust and steel blue
    {0x8BD66B, 0x3E9B45, 0x1E5E2A, 0x0A1A0C},  // grass
    {0x8A5F3E, 0x5A3A24, 0x2F7A3E, 0x120A04},  // forest gate
    {0xCFC6E0, 0x8E82AE, 0x5E5384, 0x100C1C},  // limbus
    {0x2FBF7E, 0x137A4C, 0x7FF3FF, 0x041A12},  // magic forest
    {0xF2F0EA, 0xC9C5BC, 0x22315E, 0x0A1024},  // law
    {0xF1E9DF, 0xD9CFC2, 0xC62828, 0x0C0606},  // tricked
    {0xF2A7B8, 0xC9647E, 0xE3B341, 0x1E0810},  // she
    {0xE3EE3A, 0xA9B81E, 0x7A2C9E, 0x180822},  // mad
    {0xF4B54A, 0xC27A1E, 0xB3202E, 0x1E0A04},  // sermon
    {0xD6CBB4, 0xA69A82, 0x6E6452, 0x14100A},  // futile
    {0x54585F, 0x2E3136, 0xFF7A1A, 0x060606},  // driver
    {0x3CC2B6, 0x1A7F78, 0xD8368A, 0x041416},  // alien
    {0x2C2C33, 0x111114, 0xD9B23C, 0x020202},  // master
    {0xD8352F, 0x8C1A1A, 0x7B2CB0, 0x180404},  // final
};

Vec V(md::Pt p) { return {p.x, p.y}; }

// One pixel of a mask being painted: its place in the face and its colour so far.
struct Px {
  Vec l;        // local point
  Vec m;        // local point mirrored onto the right half (x >= 0)
  float depth;  // distance into the silhouette, pixels
  float pd[5];  // signed distance to each outline polygon (negative inside)
  Rgba c;
  bool outsideFirst() const { return pd[0] > 0; }  // on a piece added to the main face

  // Paints a colour where the signed distance (over the mirrored point) is negative.
  template <class Sd>
  void paint(Sd sd, const Rgba& col) {
    c = lerp(c, withAlpha(col, 1), clamp01(0.5f - sd(m)) * col.a);
  }
  // Cuts a groove of width w along the zero line of sd, with a light lower lip.
  template <class Sd>
  void carve(Sd sd, float w, float strength = 1) {
    float lip = clamp01(0.5f - (std::fabs(sd(m - Vec{0, 1.4f})) - w / 2));
    float groove = clamp01(0.5f - (std::fabs(sd(m)) - w / 2));
    c = lerp(c, shade(c, 1.25f), lip * 0.6f * strength);
    c = lerp(c, shade(c, 0.5f), groove * strength);
  }
};

float sdEllipse(Vec p, Vec c, float rx, float ry) {
  float dx = (p.x - c.x) / rx, dy = (p.y - c.y) / ry;
  return (std::sqrt(dx * dx + dy * dy) - 1) * std::min(rx, ry);
}
float sdArc(Vec p, Vec c, float r, float a0, float a1) {
  float a = std::atan2(p.y - c.y, p.x - c.x);
  if (a >= a0 && a <= a1) return std::fabs(length(p - c) - r);
  Vec e0 = c + Vec{std::cos(a0), std::sin(a0)} * r, e1 = c + Vec{std::cos(a1), std::sin(a1)} * r;
  return std::min(length(p - e0), length(p - e1));
}
float sdLine(Vec p, Vec a, Vec b) { return sdSegment(p, a, b); }
float sdPoly(Vec p, std::initializer_list<Vec> pts) { return sdPolygon(p, std::vector<Vec>(pts)); }
float noise(Vec m, float scale, uint32_t seed) { return fbm(m.x / scale + 8, m.y / scale + 8, 64, 64, 4, seed); }

// Per-mask painted and carved detail, over the mirrored local point.
void decorate(int mask, Px& px, const Palette& pal) {
  const Rgba acc = hex(pal.accent);
  const Rgba dark = hex(pal.socket);
  Vec m = px.m;
  switch (mask) {
    case 0: {  // riveted plate: steel brow band, grille mouth, rust streaks
      px.c = shade(px.c, 0.85f + 0.3f * noise({m.x, m.y * 0.3f}, 6, 11));
      px.paint([](Vec q) { return sdRoundRect(q, {0, -42}, {90, 9}, 3); }, acc);
      px.paint([](Vec q) { return sdRoundRect(q, {0, 52}, {40, 20}, 6); }, shade(acc, 0.7f));
      for (int i = 0; i < 4; ++i) px.carve([i](Vec q) { return sdLine(q, {-32, 41.0f + i * 7.5f}, {32, 41.0f + i * 7.5f}); }, 2.5f);
      for (int i = 0; i < 5; ++i)
        px.paint([i](Vec q) { return sdCircle(q, {12.0f + i * 17, -42}, 3.2f); }, hex(0xC9D6E8));
      px.paint([](Vec q) { return sdCircle(q, {0, 22}, 7); }, shade(acc, 0.8f));  // nose bolt
      px.paint([](Vec q) { return sdCircle(q, {0, 22}, 3); }, hex(0xC9D6E8));
      break;
    }
    case 1: {  // leaves and blades
      px.c = shade(px.c, 0.95f + 0.12f * std::sin(m.x * 0.5f + noise(m, 10, 21) * 4));
      auto leaf = [](Vec q) { return std::max(sdCircle(q, {-14, -58}, 22), sdCircle(q, {14, -58}, 22)); };
      px.paint(leaf, shade(hex(pal.top), 1.15f));
      px.carve([](Vec q) { return sdLine(q, {0, -76}, {0, -40}); }, 1.6f);
      if (m.y > 58) px.c = shade(px.c, 0.8f + 0.25f * std::fabs(std::sin(m.x * 0.35f + m.y * 0.04f)));
      px.carve([](Vec q) { return sdArc(q, {0, 8}, 36, 0.5f, 1.6f); }, 2.2f);  // smile
      px.paint([](Vec q) { return sdEllipse(q, {42, 28}, 9, 5); }, shade(acc, 1.3f));
      break;
    }
    case 2: {  // bark grooves, leaf hair, vine crown
      if (px.outsideFirst()) {
        px.c = lerp(hex(0x3C8A4A), acc, clamp01((m.y + 80) / 170));
        px.carve([](Vec q) { return sdLine(q, {58, -60}, {88, 70}); }, 1.8f);
      } else {
        float bark = std::fabs(std::sin(m.x * 0.35f + noise(m, 14, 31) * 6));
        px.c = shade(px.c, 0.8f + 0.3f * bark);
      }
      px.paint([](Vec q) { return sdArc(q, {0, 20}, 95, -2.3f, -0.84f) - 4; }, acc);
      for (int i = 0; i < 3; ++i) px.paint([i](Vec q) { return sdCircle(q, {16.0f + i * 20, -70.0f + i * 6}, 6); }, hex(0x52B05E));
      px.carve([](Vec q) { return sdArc(q, {0, 34}, 22, 0.6f, 2.54f); }, 2.4f);
      break;
    }
    case 3: {  // hood, misty face, veil waves
      if (px.pd[1] < 0 || m.x > 58) px.c = lerp(hex(pal.bottom), acc, 0.5f);
      px.carve([](Vec q) { return sdArc(q, {0, 10}, 80, -2.6f, -0.55f); }, 2.2f);
      if (m.y > 52) px.c = shade(px.c, 0.92f + 0.15f * std::sin(m.y * 0.45f + m.x * 0.08f));
      px.paint([](Vec q) { return sdEllipse(q, {0, 40}, 9, 12); }, hex(pal.socket));
      break;
    }
    case 4: {  // elf: leaf crown with cyan sparkles, swirls on the cheeks
      if (m.y < -62) px.c = lerp(hex(0x0E5E3A), hex(pal.top), clamp01((m.y + 118) / 60));
      px.carve([](Vec q) { return sdLine(q, {0, -116}, {0, -64}); }, 1.6f);
      px.carve([](Vec q) { return sdLine(q, {22, -112}, {40, -66}); }, 1.4f);
      px.carve([](Vec q) { return sdArc(q, {40, 40}, 12, -3.1f, 1.4f); }, 2.2f);
      for (Vec s : {Vec{12, -96}, Vec{34, -80}, Vec{56, 10}, Vec{20, 66}}) {
        px.paint([s](Vec q) { Vec d = q - s; return std::sqrt(std::fabs(d.x) * std::fabs(d.y)) + std::max(std::fabs(d.x), std::fabs(d.y)) * 0.18f - 1.6f; }, acc);
        px.paint([s](Vec q) { return sdCircle(q, s, 1.8f); }, hex(0xFFFFFF));
      }
      px.carve([](Vec q) { return sdArc(q, {0, 30}, 26, 0.9f, 2.24f); }, 2.4f);
      break;
    }
    case 5: {  // marble veins; curled wig with navy shadows; stern brows
      bool face = px.pd[0] < 0;
      float vein = std::fabs(std::sin((m.x * 0.6f + m.y) * 0.09f + noise(m, 18, 41) * 7));
      px.c = lerp(px.c, hex(0xA9A9B3), clamp01(1 - vein * 12) * 0.5f);
      if (!face) {
        float row = std::fmod(m.y + 120, 22.0f), col = std::fmod(m.x + 200, 20.0f);
        float curl = length(Vec{col - 10, row - 11});
        px.c = shade(px.c, 0.8f + 0.25f * clamp01(curl / 10));
        px.carve([curl](Vec) { return curl - 8; }, 1.8f, 0.8f);
      }
      px.paint([](Vec q) { return sdLine(q, {8, -16}, {36, -20}) - 2.6f; }, acc);
      px.paint([](Vec q) { return sdLine(q, {0, 56}, {22, 58}) - 2.0f; }, acc);
      px.carve([](Vec q) { return sdLine(q, {0, -10}, {0, 30}); }, 1.6f, 0.7f);
      break;
    }
    case 6: {  // harlequin diamonds, ruff wedges, grin
      if (!px.outsideFirst()) {
        float u = (px.l.x + px.l.y) / 30, v = (px.l.x - px.l.y) / 30;
        bool red = (int(std::floor(u)) + int(std::floor(v))) & 1;
        if (m.y > 12 && m.y < 60) px.c = red ? acc : hex(0x1E1A1A);
        px.carve([](Vec q) { return sdArc(q, {0, 8}, 52, 0.45f, 2.7f); }, 3.0f);
      } else {
        float a = std::atan2(px.l.y - 60, px.l.x);
        px.c = (int(std::floor(a * 7)) & 1) ? hex(0xF5F0E6) : acc;
      }
      px.paint([](Vec q) { return sdLine(q, {18, -40}, {46, -52}) - 3; }, hex(0x1E1A1A));
      break;
    }
    case 7: {  // cat lady: gold ears, filigree, gem, whiskers
      if (px.outsideFirst()) px.paint([](Vec q) { return sdPoly(q, {{48, -72}, {84, -86}, {79, -46}}); }, acc);
      px.carve([](Vec q) { return sdArc(q, {36, 44}, 16, -1.2f, 2.2f); }, 2, 0.8f);
      px.paint([](Vec q) { return sdPoly(q, {{0, -58}, {9, -46}, {0, -34}, {-9, -46}}); }, acc);
      px.paint([](Vec q) { return sdCircle(q, {0, 20}, 6); }, shade(hex(pal.bottom), 0.7f));
      for (int i = 0; i < 3; ++i)
        px.paint([i](Vec q) { return sdLine(q, {22, 30.0f + i * 6}, {64, 24.0f + i * 10}) - 0.9f; }, shade(acc, 0.6f));
      px.carve([](Vec q) { return sdArc(q, {0, 34}, 18, 0.5f, 2.64f); }, 2.2f);
      break;
    }
    case 8: {  // mad: spiral locks and tufts, zigzag grin, wild brows
      float r = length(m - Vec{88, 120}), a = std::atan2(m.y - 120, m.x - 88);
      if (px.outsideFirst() && m.y > 60) px.c = std::fabs(std::sin(r * 0.45f - a * 2)) < 0.35f ? acc : px.c;
      if (px.outsideFirst() && m.y < 20) px.c = (int(std::floor((m.x - m.y) / 8)) & 1) ? acc : px.c;
      px.paint([](Vec q) { return sdLine(q, {14, -26}, {52, -40}) - 3.5f; }, acc);
      float zig = 52 + 7 * std::fabs(std::fmod(std::fabs(m.x) + 100, 14.0f) - 7) / 7 * 2 - 7;
      px.paint([zig](Vec q) { return std::max(std::fabs(q.y - zig) - 3.0f, q.x - 56); }, hex(pal.socket));
      break;
    }
    case 9: {  // stained glass: lead lines and coloured panes, a cross on the mitre
      bool mitre = px.outsideFirst();
      float ang = std::atan2(m.y - 30, px.l.x);
      int pane = mitre ? int(std::floor(px.l.x / 18 + 10)) + int(std::floor((m.y + 120) / 20))
                       : int(std::floor(ang * 2.6f + 20)) + int(std::floor(length(m - Vec{0, 30}) / 26));
      px.c = shade(pane & 1 ? acc : hex(pal.top), 0.9f + 0.2f * noise(m, 8, 51));
      if (mitre) {
        px.carve([](Vec q) { return std::fmod(std::fabs(q.x) + 9, 18.0f) - 9; }, 2.2f);
        px.paint([](Vec q) { return std::min(sdRoundRect(q, {0, -72}, {4, 16}, 1), sdRoundRect(q, {0, -76}, {12, 4}, 1)); }, hex(0xFFE08A));
      } else {
        px.carve([](Vec q) { return std::fmod(length(q - Vec{0, 30}) + 13, 26.0f) - 13; }, 2.0f);
      }
      break;
    }
    case 10: {  // sandstone: cracks, carved rings round the eyes, banded spikes
      float crack = std::fabs(noise(m, 20, 61) - 0.5f);
      px.c = lerp(px.c, shade(px.c, 0.55f), clamp01(1 - crack * 60) * 0.8f);
      if (px.outsideFirst()) px.c = shade(px.c, (int(std::floor((m.y + 200) / 10)) & 1) ? 0.85f : 1.0f);
      px.carve([](Vec q) { return length(q - Vec{37, 0}) - 26; }, 2.4f);
      px.carve([](Vec q) { return sdRoundRect(q, {0, 50}, {26, 5}, 3); }, 2.6f);
      px.paint([](Vec q) { return sdRoundRect(q, {0, 50}, {24, 3.5f}, 2); }, hex(pal.socket));
      break;
    }
    case 11: {  // helmet: neon stripes, visor frame, vents
      px.c = shade(px.c, 0.92f + 0.12f * noise(m, 3, 71));
      px.paint([](Vec q) { return std::max(std::fabs(q.x) - 7, q.y + 22); }, acc);
      px.paint([](Vec q) { return std::max(std::fabs(q.x - 62) - 5 + q.y * 0.04f, std::fabs(q.y + 10) - 50); }, acc);
      px.paint([](Vec q) { return std::fabs(sdRoundRect(q, {0, 0}, {34, 24}, 14)) - 2.5f; }, shade(acc, 1.1f));
      for (int i = 0; i < 3; ++i) px.carve([i](Vec q) { return sdLine(q, {-26, 46.0f + i * 9}, {26, 46.0f + i * 9}); }, 3);
      break;
    }
    case 12: {  // alien: magenta chevrons, crest gem, cheek dots
      for (int i = 0; i < 3; ++i)
        px.paint([i](Vec q) { return std::fabs(q.y + 60 + i * 16 - q.x * 0.5f) - 2.6f + std::max(0.0f, q.x - 40 + i * 6); }, acc);
      if (m.y < -100) px.c = lerp(shade(acc, 1.2f), acc, clamp01((m.y + 146) / 46));
      for (Vec s : {Vec{30, 34}, Vec{40, 42}, Vec{24, 46}}) px.paint([s](Vec q) { return sdCircle(q, s, 2.6f); }, acc);
      px.carve([](Vec q) { return sdLine(q, {0, 60}, {12, 60}); }, 2.2f);
      break;
    }
    case 13: {  // black lacquer and gold: inset rim, brows, emblem, moustache
      px.c = shade(px.c, 0.9f + 0.3f * clamp01(1 - length(m - Vec{-20, -50}) / 120));
      px.paint([&px](Vec) { return std::fabs(px.depth - 9) - 1.6f; }, acc);
      px.paint([](Vec q) { return sdArc(q, {27, 4}, 24, -2.6f, -0.5f) - 2.4f; }, acc);
      px.paint([](Vec q) { return std::fabs(length(q - Vec{0, -58}) - 10) - 2; }, acc);
      px.paint([](Vec q) { return sdCircle(q, {0, -58}, 3.5f); }, acc);
      px.paint([](Vec q) { return sdArc(q, {20, 40}, 18, -3.0f, -0.2f) - 3.2f + q.x * 0.03f; }, acc);
      px.carve([](Vec q) { return sdLine(q, {0, 66}, {14, 66}); }, 2);
      break;
    }
    case 14: {  // demon: violet horns, flames on the brow, fangs
      if (px.pd[1] > 0) px.c = lerp(hex(0x2A0A3E), acc, clamp01((m.y + 106) / 80));
      float flame = std::fabs(std::sin(m.x * 0.18f)) * 10;
      px.paint([flame](Vec q) { return std::max(std::fabs(q.y + 44) - 4 - flame * 0.6f, q.x - 44); }, hex(0xFF9A2E));
      px.paint([](Vec q) { return sdLine(q, {10, -20}, {44, -28}) - 3; }, dark);
      px.paint([](Vec q) { return sdRoundRect(q, {0, 52}, {30, 8}, 6); }, dark);
      px.paint([](Vec q) { return sdPoly(q, {{12, 46}, {22, 46}, {17, 60}}); }, hex(0xF4EFE6));
      break;
    }
    default: break;
  }
}

Image maskPicture(int mask) {
  const md::MaskDesign& d = md::MASKS[mask];
  const Palette& pal = kPalettes[mask];
  const md::Frame f = md::frameOf(d);
  std::vector<std::vector<Vec>> polys;
  for (const auto& poly : md::outlinePolygons(mask)) {
    std::vector<Vec> v;
    for (md::Pt p : poly) v.push_back(V(p));
    polys.push_back(v);
  }
  auto silhouette = [&](Vec p) {
    float s = 1e9f;
    for (const auto& poly : polys) s = std::min(s, sdPolygon(p, poly));
    return s;
  };
  const float holeR = std::min(d.holeRx, d.holeRy);
  auto hole = [&](Vec p) {  // signed distance to the nearer eye hole
    float e = std::min(md::eyeHoleValue(d, {p.x, p.y}, d.eyeL), md::eyeHoleValue(d, {p.x, p.y}, d.eyeR));
    return (std::sqrt(e) - 1) * holeR;
  };

  Image img(md::PICTURE_SIZE, md::PICTURE_SIZE);
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      Vec p{x + 0.5f, y + 0.5f};
      float s = silhouette(p);
      float cover = clamp01(0.5f - s);
      if (cover <= 0) continue;
      md::Pt lp = md::toLocal(f, {p.x, p.y});
      Px px{{lp.x, lp.y}, {std::fabs(lp.x), lp.y}, -s, {1e9f, 1e9f, 1e9f, 1e9f, 1e9f}, {}};
      for (size_t i = 0; i < polys.size(); ++i) px.pd[i] = sdPolygon(p, polys[i]);
      px.c = lerp(hex(pal.top), hex(pal.bottom), clamp01((lp.y + 110) / 220));
      decorate(mask, px, pal);
      // Bevel: edges facing the light (top left) are lighter, the others darker.
      float gx = silhouette(p + Vec{1, 0}) - silhouette(p - Vec{1, 0});
      float gy = silhouette(p + Vec{0, 1}) - silhouette(p - Vec{0, 1});
      float gl = std::sqrt(gx * gx + gy * gy);
      if (gl > 0) {
        float facing = (-0.6f * gx - 0.8f * gy) / gl;
        float bevel = clamp01(1 - px.depth / 7);
        px.c = shade(px.c, 1 + 0.45f * bevel * facing);
      }
      // Eye holes: a raised rim in the detail colour round a dark socket with an inner shadow.
      float h = hole(p);
      float rim = clamp01(0.5f - (std::fabs(h - 2.5f) - 2.5f));
      px.c = lerp(px.c, shade(hex(pal.accent), 1.0f - 0.25f * clamp01(h / 5)), rim * 0.9f);
      float sock = clamp01(0.5f - h);
      if (sock > 0) {
        float depth = clamp01(-h / holeR);
        Rgba socket = lerp(shade(hex(pal.accent), 0.25f), hex(pal.socket), clamp01(depth * 2.5f));
        px.c = lerp(px.c, socket, sock);
      }
      // Dark outline just inside the edge.
      px.c = lerp(px.c, shade(px.c, 0.35f), clamp01(2.5f - px.depth) * 0.8f);
      img.set(x, y, withAlpha(px.c, cover));
    }
  return img;
}

}  // namespace

std::vector<PictureDef> maskPictures() {
  std::vector<PictureDef> list;
  for (int m = 0; m < md::MASK_COUNT; ++m) {
    char name[32];
    std::snprintf(name, sizeof name, "img/mask/ma_%02d.png", m + 1);
    list.push_back({name, [m] { return maskPicture(m); }});
  }
  return list;
}

}  // namespace qvt::img
