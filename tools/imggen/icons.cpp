/*
 * Draws small symbols into an image from simple shapes, every size a fraction of the radius so
 * that one description serves any scale. A switch picks the symbol, and its cases finish in one of
 * two ways. Some only collect lines, discs and arcs and then break, leaving a shared two-pass
 * painter at the end to ink and colour them. The others paint directly, ink first and colour over
 * it, and return before that painter.
 */
#include "tools/imggen/icons.h"

#include <array>

#include "tools/imggen/widgets.h"

namespace qvt::img {
namespace {

const Rgba kInk{0.04f, 0.06f, 0.12f, 0.8f};

// Draws each stroke in the outline first, then all in the colour, so strokes join cleanly.
struct Strokes {
  // Endpoints only; the thickness of lines[i] is widths[i], so widths must be at least as long as
  // lines when draw runs.
  std::vector<std::pair<Vec, Vec>> lines;
  std::vector<float> widths;
  std::vector<std::pair<Vec, float>> discs;
  std::vector<std::array<float, 6>> arcs;  // cx, cy, r, a0, a1, w
  void draw(Image& img, const Rgba& col, float outline) const {
    for (int pass = 0; pass < 2; ++pass) {
      Rgba c = pass == 0 ? kInk : col;
      // A width grows on both sides, hence twice the outline; a disc takes half of g because its
      // size is a radius. With outline 2, a line of width 8 is inked at 12 and a disc of radius 5
      // at 7.
      float g = pass == 0 ? outline * 2 : 0;
      for (size_t i = 0; i < lines.size(); ++i) line(img, lines[i].first, lines[i].second, widths[i] + g, c);
      for (auto& d : discs) disc(img, d.first, d.second + g * 0.5f, c);
      for (auto& a : arcs) arc(img, {a[0], a[1]}, a[2], a[3], a[4], a[5] + g, c);
    }
  }
};

}  // namespace

// The points are laid out for a height of 100, y from -50 to 50 and x from -26 to 26, then scaled.
// For h = 50 the first point (10, -50) lands at c + (5, -25).
std::vector<Vec> boltPoints(Vec c, float h) {
  float s = h / 100.0f;
  std::vector<Vec> p = {{10, -50}, {-26, 6}, {-2, 6}, {-12, 50}, {26, -8}, {2, -8}, {14, -50}};
  for (auto& q : p) q = c + q * s;
  return p;
}

void drawIcon(Image& img, Icon icon, Vec c, float r, const Rgba& col) {
  // The outline never gets thinner than 2 pixels: r = 24 would give 1.44 and is raised to 2, while
  // r = 34 gives 2.04.
  float o = std::max(2.0f, r * 0.06f);
  Strokes s;
  switch (icon) {
    case Icon::People: {
      s.discs = {{c + Vec{-r * 0.32f, -r * 0.35f}, r * 0.22f}, {c + Vec{r * 0.36f, -r * 0.28f}, r * 0.19f}};
      s.arcs = {{c.x - r * 0.32f, c.y + r * 0.55f, r * 0.42f, kPi, 2 * kPi, r * 0.28f},
                {c.x + r * 0.36f, c.y + r * 0.5f, r * 0.36f, kPi, 2 * kPi, r * 0.24f}};
      break;
    }
    case Icon::Speech: {
      std::vector<Vec> tail = {c + Vec{-r * 0.35f, r * 0.3f}, c + Vec{-r * 0.6f, r * 0.8f}, c + Vec{r * 0.05f, r * 0.38f}};
      polygonOutlined(img, tail, col, o);
      // Subtracting o from the signed distance pushes the edge out by o, which makes the ink
      // border. It also runs across the tail's root, so the tail is filled again below to open the
      // joint between tail and bubble.
      fill(img, boxAround(c, r * 1.1f, r), [&](Vec p) { return sdRoundRect(p, c + Vec{0, -r * 0.12f}, {r * 0.85f, r * 0.55f}, r * 0.4f) - o; },
           [&](Vec) { return kInk; });
      polygon(img, tail, col);
      roundRect(img, c + Vec{0, -r * 0.12f}, {r * 0.85f, r * 0.55f}, r * 0.4f, col);
      for (int i = -1; i <= 1; ++i) disc(img, c + Vec{i * r * 0.38f, -r * 0.12f}, r * 0.1f, shade(col, 0.45f));
      return;
    }
    case Icon::Gamepad: {
      fill(img, boxAround(c, r * 1.1f, r), [&](Vec p) { return sdRoundRect(p, c, {r * 0.95f, r * 0.5f}, r * 0.45f) - o; },
           [&](Vec) { return kInk; });
      roundRect(img, c, {r * 0.95f, r * 0.5f}, r * 0.45f, col);
      Rgba dark = shade(col, 0.35f);
      roundRect(img, c + Vec{-r * 0.45f, 0}, {r * 0.28f, r * 0.09f}, r * 0.04f, dark);
      roundRect(img, c + Vec{-r * 0.45f, 0}, {r * 0.09f, r * 0.28f}, r * 0.04f, dark);
      disc(img, c + Vec{r * 0.42f, -r * 0.12f}, r * 0.11f, dark);
      disc(img, c + Vec{r * 0.62f, r * 0.1f}, r * 0.11f, dark);
      return;
    }
    case Icon::Envelope: {
      Vec half{r * 0.9f, r * 0.6f};
      fill(img, boxAround(c, r, r), [&](Vec p) { return sdRoundRect(p, c, half, r * 0.1f) - o; }, [&](Vec) { return kInk; });
      roundRect(img, c, half, r * 0.1f, col);
      Rgba dark = shade(col, 0.45f);
      line(img, c + Vec{-half.x + 3, -half.y + 3}, c + Vec{0, r * 0.12f}, o * 1.2f, dark);
      line(img, c + Vec{half.x - 3, -half.y + 3}, c + Vec{0, r * 0.12f}, o * 1.2f, dark);
      return;
    }
    case Icon::Help: {
      float w = r * 0.26f;
      // Angles grow clockwise on screen because y points down: the hook starts at the left, passes
      // over the top and ends at 2.35 pi, near (0.17r, -0.01r), where the slanted line takes over.
      s.arcs = {{c.x, c.y - r * 0.35f, r * 0.38f, kPi * 1.0f, kPi * 2.35f, w}};
      s.lines = {{c + Vec{r * 0.18f, -r * 0.05f}, c + Vec{0, r * 0.15f}}};
      s.widths = {w};
      s.discs = {{c + Vec{0, r * 0.2f}, w * 0.5f}, {c + Vec{0, r * 0.68f}, r * 0.17f}};
      break;
    }
    case Icon::Star: {
      // The larger star stays visible only as a rim around the second one. For r = 34 its outer
      // radius is about 37.3 and its inner one about 17.3, against 34 and 15.3.
      auto grow = starPoints(c, r + o * 1.6f, r * 0.45f + o, 5, 0);
      polygon(img, grow, kInk);
      polygon(img, starPoints(c, r, r * 0.45f, 5, 0), col);
      return;
    }
    case Icon::Credits: {
      // A scroll: a sheet with rolled ends and text lines.
      fill(img, boxAround(c, r, r), [&](Vec p) { return sdRoundRect(p, c, {r * 0.6f, r * 0.8f}, r * 0.08f) - o; },
           [&](Vec) { return kInk; });
      roundRect(img, c, {r * 0.6f, r * 0.8f}, r * 0.08f, col);
      Rgba dark = shade(col, 0.5f);
      for (float yy : {-0.8f, 0.8f}) {
        roundRect(img, c + Vec{0, yy * r}, {r * 0.75f, r * 0.13f}, r * 0.12f, kInk);
        roundRect(img, c + Vec{0, yy * r}, {r * 0.72f, r * 0.1f}, r * 0.1f, shade(col, 0.85f));
      }
      // The last of the four lines stops at 0.1r instead of 0.38r, like the end of a paragraph.
      for (int i = 0; i < 4; ++i) line(img, c + Vec{-r * 0.38f, -r * 0.42f + i * r * 0.28f}, c + Vec{r * (i == 3 ? 0.1f : 0.38f), -r * 0.42f + i * r * 0.28f}, o * 1.3f, dark);
      return;
    }
    case Icon::Globe: {
      discOutlined(img, c, r * 0.85f, col, o);
      Rgba dark = shade(col, 0.45f);
      ring(img, c, r * 0.85f - o, o, dark);
      line(img, c + Vec{-r * 0.85f, 0}, c + Vec{r * 0.85f, 0}, o, dark);
      line(img, c + Vec{0, -r * 0.85f}, c + Vec{0, r * 0.85f}, o, dark);
      fill(img, boxAround(c, r, r), [&](Vec p) {
        Vec d = p - c;
        // Dividing x by 0.42 turns the circle into a narrow ellipse, the curved meridians. The
        // result is no true distance, as it changes faster across the sides than at the poles; the
        // 0.6 below tempers that, and fabs keeps just a band along the curve.
        float e = std::sqrt((d.x / 0.42f) * (d.x / 0.42f) + d.y * d.y) - r * 0.85f;
        return std::fabs(e) * 0.6f - o * 0.5f;
      }, [&](Vec) { return dark; });
      for (float yy : {-0.45f, 0.45f}) {
        // Half the chord at that height, so the parallels end on the rim: for 0.45 it is about
        // 0.76r.
        float hw = r * 0.85f * std::sqrt(1 - yy * yy);
        line(img, c + Vec{-hw, yy * r * 0.85f}, c + Vec{hw, yy * r * 0.85f}, o * 0.8f, dark);
      }
      return;
    }
    case Icon::Number: {
      // A number sign: two slanted uprights crossed by two bars.
      for (float x : {-0.28f, 0.28f}) s.lines.push_back({c + Vec{x * r + r * 0.12f, -r * 0.8f}, c + Vec{x * r - r * 0.12f, r * 0.8f}});
      for (float y : {-0.3f, 0.3f}) s.lines.push_back({c + Vec{-r * 0.75f, y * r}, c + Vec{r * 0.75f, y * r}});
      // Must follow both loops, since it sizes widths from the finished list of lines.
      s.widths.assign(s.lines.size(), r * 0.2f);
      break;
    }
    case Icon::Clock: {
      discOutlined(img, c, r * 0.85f, col, o);
      Rgba dark = shade(col, 0.35f);
      ring(img, c, r * 0.85f - o, o, dark);
      // Counts in hours of 30 degrees but steps by three, giving marks at 12, 3, 6 and 9.
      for (int i = 0; i < 12; i += 3) {
        Vec d = rotate(Vec{0, -1}, float(i) * kPi / 6);
        line(img, c + d * (r * 0.62f), c + d * (r * 0.72f), o, dark);
      }
      line(img, c, c + Vec{0, -r * 0.55f}, o * 1.3f, dark);
      line(img, c, c + Vec{r * 0.4f, r * 0.1f}, o * 1.3f, dark);
      disc(img, c, o * 1.1f, dark);
      return;
    }
    case Icon::Run: {
      // Three balls in a row, each touching the next.
      const uint32_t cols[3] = {0xE0524A, 0x4CAF50, 0x3D7FD6};
      // Uses its own three colours and ignores col. Centres are 0.62r apart with radii of 0.34r,
      // so neighbours overlap slightly and the later ball lies on top.
      for (int i = 0; i < 3; ++i) discOutlined(img, c + Vec{(i - 1) * r * 0.62f, 0}, r * 0.34f, hex(cols[i]), o);
      return;
    }
    case Icon::Trophy: {
      Rgba dark = shade(col, 0.6f);
      std::vector<Vec> cup = {c + Vec{-r * 0.6f, -r * 0.75f}, c + Vec{r * 0.6f, -r * 0.75f}, c + Vec{r * 0.45f, -r * 0.05f},
                              c + Vec{r * 0.12f, r * 0.2f},   c + Vec{-r * 0.12f, r * 0.2f}, c + Vec{-r * 0.45f, -r * 0.05f}};
      // The handles come before the cup, which then hides their inner halves.
      for (float sx : {-1.0f, 1.0f}) ring(img, c + Vec{sx * r * 0.6f, -r * 0.42f}, r * 0.24f, o * 1.4f, kInk);
      for (float sx : {-1.0f, 1.0f}) ring(img, c + Vec{sx * r * 0.6f, -r * 0.42f}, r * 0.24f, o * 0.8f, dark);
      polygonOutlined(img, cup, col, o);
      // Ink is added at the sides only; the stem's ends run into the cup and under the base.
      roundRect(img, c + Vec{0, r * 0.42f}, {r * 0.1f + o, r * 0.24f}, 0, kInk);
      roundRect(img, c + Vec{0, r * 0.42f}, {r * 0.1f, r * 0.24f}, 0, dark);
      roundRect(img, c + Vec{0, r * 0.75f}, {r * 0.48f + o, r * 0.14f + o}, r * 0.06f, kInk);
      roundRect(img, c + Vec{0, r * 0.75f}, {r * 0.48f, r * 0.14f}, r * 0.06f, col);
      return;
    }
  }
  // Lines without a width of their own get 2 * o; widths already set are kept.
  s.widths.resize(s.lines.size(), o * 2);
  s.draw(img, col, o);
}

}  // namespace qvt::img
