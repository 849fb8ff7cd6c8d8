// The switch sheet (256 x 512): one row of four 64 x 64 frames per switch kind. Each frame is a
// brushed-steel disc with a coloured rim; the marks show the routes the next tap will make.
#include "tools/imggen/sheets.h"
#include "tools/imggen/widgets.h"

namespace qvt::img {
namespace {

constexpr int kFrame = 64;
constexpr float kDisc = 29.0f;  // disc radius in pixels

using Path = std::vector<Vec>;  // in pixels, frame-centred

// Side k of a kind with n sides spaced evenly from `first` (radians), at radius r pixels.
Vec side(int k, int n, float first, float r) {
  float a = first + k * 2 * kPi / n;
  return {std::cos(a) * r, std::sin(a) * r};
}

Path quadratic(Vec a, Vec ctrl, Vec b) {
  Path p;
  for (int i = 0; i <= 16; ++i) {
    float t = i / 16.0f;
    p.push_back(a * ((1 - t) * (1 - t)) + ctrl * (2 * t * (1 - t)) + b * (t * t));
  }
  return p;
}

// A U-turn at a side: goes in from the side, turns and comes back out.
Path uTurn(Vec sideP, float depth, float width) {
  float l = length(sideP);
  Vec in = sideP * (-1 / l), n{-in.y, in.x};
  Vec a = sideP * 0.92f + n * width, b = sideP * 0.92f - n * width;
  Path p;
  for (int i = 0; i <= 16; ++i) {
    float t = i / 16.0f;
    // Cubic through the tip region: a -> tip -> b.
    Vec c1 = a + in * (l * depth * 1.3f), c2 = b + in * (l * depth * 1.3f);
    float u = 1 - t;
    p.push_back(a * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + b * (t * t * t));
  }
  return p;
}

void drawPath(Image& img, const Path& path) {
  Vec o{kFrame / 2.0f, kFrame / 2.0f};
  for (int pass = 0; pass < 2; ++pass) {
    Rgba col = pass == 0 ? hex(0x061018, 0.75f) : hex(0xE9FBFF);
    float w = pass == 0 ? 5.0f : 2.6f;
    for (size_t i = 1; i < path.size(); ++i) line(img, o + path[i - 1], o + path[i], w, col);
  }
}

// The steel disc with its rim colour; `ghost` is the light see-through copy drawn over the mask.
Image disc(const Rgba& rim, bool ghost) {
  Image d(kFrame, kFrame);
  Vec c{kFrame / 2.0f, kFrame / 2.0f};
  if (ghost) {
    ring(d, c, kDisc - 2.5f, 5, withAlpha(shade(rim, 1.4f), 0.9f));
    fill(d, boxAround(c, kDisc, kDisc), [&](Vec p) { return sdCircle(p, c, kDisc - 5); }, [&](Vec) { return Rgba{1, 1, 1, 0.25f}; });
    return d;
  }
  Image face(kFrame, kFrame);
  disc(face, c, kDisc + 0.5f, hex(0x0B1118));
  fill(face, boxAround(c, kDisc, kDisc), [&](Vec p) { return sdCircle(p, c, kDisc - 0.5f); }, [&](Vec p) {
    return lerp(shade(rim, 1.35f), shade(rim, 0.6f), clamp01((p.y - c.y + kDisc) / (2 * kDisc)));
  });
  fill(face, boxAround(c, kDisc, kDisc), [&](Vec p) { return sdCircle(p, c, kDisc - 5.5f); }, [&](Vec) { return hex(0x1A232C); });
  fill(face, boxAround(c, kDisc, kDisc), [&](Vec p) { return sdCircle(p, c, kDisc - 6.5f); }, [&](Vec p) {
    Vec q = p - c;
    float a = std::atan2(q.y, q.x), r = length(q);
    float brush = valueNoise(r * 2.2f, 0.5f, 4096, 1, 5) * 0.6f + valueNoise(r * 7.0f, a * 3, 4096, 64, 9) * 0.4f;
    float sheen = 0.72f + 0.22f * std::cos(2 * (a + kPi / 4)) + 0.08f * (brush - 0.5f) * 2;
    return shade(hex(0xC9D3DC), sheen);
  });
  // Hub.
  disc(face, c, 5, hex(0x28323C));
  disc(face, c, 3.2f, hex(0x8FA0AE));
  disc(face, c + Vec{-1, -1}, 1.2f, hex(0xFFFFFF, 0.8f));
  drawWithShadow(d, face, 0, 0, 1.0f, 1.5f, 1.6f, 0.55f);
  return d;
}

struct Kind {
  int row;
  Rgba rim;
  std::vector<std::vector<Path>> marks;  // per frame 0..2 (frame 3 plain or ghost)
  bool ghostFrame3;
};

std::vector<Kind> kinds() {
  const float rs = 27.4f;  // side radius in pixels for the 56 and 78.4 unit kinds
  std::vector<Kind> k;
  // n4: sides left, top, right, bottom at the frame edge (48 units over 64 px).
  {
    Vec S[4] = {{-26, 0}, {0, -26}, {26, 0}, {0, 26}};
    Path cross0 = {S[0], S[2]}, cross1 = {S[1], S[3]};
    auto corner = [&](int a, int b) { return quadratic(S[a], Vec{0, 0} + (S[a] + S[b]) * 0.1f, S[b]); };
    k.push_back({0, hex(0x3D7FD6),
                 {{cross0, cross1}, {corner(0, 1), corner(2, 3)}, {corner(0, 3), corner(1, 2)}}, false});
  }
  // n3: sides at -90, 30 and 150 degrees.
  {
    auto S = [&](int i) { return side(i, 3, -kPi / 2, rs); };
    auto through = [&](int a, int b) { return quadratic(S(a), Vec{0, 0}, S(b)); };
    auto loop = [&](int s) { return uTurn(S(s), 0.62f, 6.5f); };
    k.push_back({64, hex(0xF08A24), {{loop(2), through(0, 1)}, {loop(1), through(2, 0)}, {loop(0), through(1, 2)}}, false});
  }
  // n6a: six sides from -90 degrees; a straight lane and two curves.
  {
    auto S = [&](int i) { return side(((i % 6) + 6) % 6, 6, -kPi / 2, rs); };
    auto lanes = [&](int j) {
      Path straight = {S(j), S(j + 3)};
      Path c1 = quadratic(S(j + 1), (S(j + 1) + S(j + 2)) * 0.3f, S(j + 2));
      Path c2 = quadratic(S(j + 4), (S(j + 4) + S(j + 5)) * 0.3f, S(j + 5));
      return std::vector<Path>{straight, c1, c2};
    };
    k.push_back({128, hex(0x9A5BD8), {lanes(0), lanes(1), lanes(2)}, false});
  }
  // n6b: three two-way units on the lines through opposite sides.
  {
    auto S = [&](int i) { return side(i, 6, -kPi / 2, rs); };
    std::vector<Path> through, loops;
    for (int u = 0; u < 3; ++u) through.push_back({S(u), S(u + 3)});
    for (int s = 0; s < 6; ++s) loops.push_back(uTurn(S(s), 0.42f, 4.0f));
    k.push_back({192, hex(0x3FB37A), {through, loops, {}}, true});
  }
  // n2: two sides on the vertical axis.
  {
    Vec top{0, -rs}, bottom{0, rs};
    std::vector<Path> through = {{top * 0.95f, bottom * 0.95f}};
    std::vector<Path> loops = {uTurn(top, 0.55f, 6.5f), uTurn(bottom, 0.55f, 6.5f)};
    k.push_back({256, hex(0x26A69A), {through, loops, {}}, true});
  }
  return k;
}

}  // namespace

Image makeSwitches() {
  Image img(256, 512);
  for (const Kind& k : kinds()) {
    for (int f = 0; f < 4; ++f) {
      bool ghost = f == 3 && k.ghostFrame3;
      Image frame = disc(k.rim, ghost);
      if (f < 3)
        for (const Path& p : k.marks[f]) drawPath(frame, p);
      copyInto(img, frame, f * kFrame, k.row);
    }
  }
  return img;
}

}  // namespace qvt::img
