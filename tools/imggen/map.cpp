// The world map picture (img/map/themap.jpg), whose road runs through the level slots, and
// the map's atlas of markers, stars and thumbnail frames (img/map/bigthubs.png).
#include <algorithm>
#include <array>

#include "screens/ut_mapMarkers.h"
#include "tools/imggen/sheets.h"
#include "tools/imggen/widgets.h"

namespace qvt::img {
namespace {

constexpr int kMapW = 1633, kMapH = 1221;  // drawn 1.47 times larger by the map scene

// First map position of each chapter (its story node opens it).
constexpr std::array<int, 15> kChapterStart = {0, 13, 24, 41, 58, 74, 91, 108, 125, 141, 157, 173, 190, 207, 223};

int chapterOf(int mapPos) {
  int c = 0;
  while (c + 1 < int(kChapterStart.size()) && mapPos >= kChapterStart[c + 1]) ++c;
  return c;
}

struct Land {
  uint32_t ground, detail;
  int prop;  // 0 round trees, 1 pines, 2 rocks, 3 crystals, 4 columns
};
// Ground and props in the chapters' colours.
constexpr Land kLands[15] = {
    {0x8F7C68, 0x4F6D8C, 2}, {0x6DBE5A, 0x3E8E3A, 0}, {0x3E7B3A, 0x6B4A2B, 1}, {0x8A82A0, 0x5E567A, 1},
    {0x2E8C6A, 0x7FFFE8, 3}, {0xD4D6DE, 0x2A3A6A, 4}, {0xB84A4A, 0x1E1E1E, 2}, {0xE3A1B4, 0xD4A84A, 0},
    {0xC4C444, 0x7A2E8E, 3}, {0xC98A3A, 0x9C1F2F, 4}, {0xCDB891, 0x9A8A6A, 2}, {0x5C5C64, 0xFF8A2A, 2},
    {0x3BA5A0, 0xE040A0, 3}, {0x4A4236, 0xE0B040, 4}, {0x9A3A5A, 0x6A2A9A, 3},
};

Vec markerPoint(int i) { return {MAP_MARKER_POS[i][0], MAP_MARKER_POS[i][1]}; }

// The road: a Catmull-Rom curve through the markers, as a dense polyline.
std::vector<Vec> roadPoints() {
  std::vector<Vec> pts;
  for (int i = 0; i + 1 < MAP_MARKER_COUNT; ++i) {
    Vec p0 = markerPoint(std::max(0, i - 1)), p1 = markerPoint(i), p2 = markerPoint(i + 1),
        p3 = markerPoint(std::min(MAP_MARKER_COUNT - 1, i + 2));
    for (int s = 0; s < 6; ++s) {
      float t = s / 6.0f, t2 = t * t, t3 = t2 * t;
      pts.push_back((p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f);
    }
  }
  pts.push_back(markerPoint(MAP_MARKER_COUNT - 1));
  return pts;
}

// Distance of every pixel to the road, up to `reach`.
std::vector<float> roadDistance(const std::vector<Vec>& road, float reach) {
  std::vector<float> best(size_t(kMapW) * kMapH, reach);
  for (size_t i = 1; i < road.size(); ++i) {
    Vec a = road[i - 1], b = road[i];
    int x0 = std::max(0, int(std::min(a.x, b.x) - reach)), x1 = std::min(kMapW, int(std::max(a.x, b.x) + reach) + 1);
    int y0 = std::max(0, int(std::min(a.y, b.y) - reach)), y1 = std::min(kMapH, int(std::max(a.y, b.y) + reach) + 1);
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        float& m = best[size_t(y) * kMapW + x];
        m = std::min(m, sdSegment({x + 0.5f, y + 0.5f}, a, b));
      }
  }
  return best;
}

// Ground colour of each chapter's land, on a coarse grid blended between neighbours.
std::vector<Rgba> groundGrid(int cell, int gw, int gh) {
  std::vector<Rgba> g(size_t(gw) * gh);
  for (int y = 0; y < gh; ++y)
    for (int x = 0; x < gw; ++x) {
      Vec p{(x + 0.5f) * cell, (y + 0.5f) * cell};
      Rgba acc{0, 0, 0, 0};
      float wsum = 0;
      for (int i = 0; i < MAP_MARKER_COUNT; ++i) {
        Vec d = p - markerPoint(i);
        float w = 1.0f / std::pow(d.x * d.x + d.y * d.y + 400.0f, 2.0f);
        Rgba c = hex(kLands[chapterOf(i)].ground);
        acc = {acc.r + c.r * w, acc.g + c.g * w, acc.b + c.b * w, 1};
        wsum += w;
      }
      g[size_t(y) * gw + x] = {acc.r / wsum, acc.g / wsum, acc.b / wsum, 1};
    }
  return g;
}

int nearestMarker(Vec p) {
  int best = 0;
  float bd = 1e30f;
  for (int i = 0; i < MAP_MARKER_COUNT; ++i) {
    Vec d = p - markerPoint(i);
    float dd = d.x * d.x + d.y * d.y;
    if (dd < bd) bd = dd, best = i;
  }
  return best;
}

void drawProp(Image& img, Vec c, float s, const Land& land, uint32_t seed) {
  const Rgba ink{0.08f, 0.07f, 0.1f, 0.8f};
  disc(img, c + Vec{3, 4} * s, 9 * s, Rgba{0, 0, 0, 0.22f});
  switch (land.prop) {
    case 0: {  // round tree
      line(img, c, c + Vec{0, -10} * s, 4 * s, hex(0x5A3A22));
      Vec k = c + Vec{0, -17} * s;
      disc(img, k, 11 * s + 1.5f, ink);
      fill(img, boxAround(k, 12 * s, 12 * s), [&](Vec p) { return sdCircle(p, k, 11 * s); },
           [&](Vec p) { return shade(hex(land.ground), 0.75f + 0.35f * clamp01((k.y - p.y) / (11 * s) + 0.5f)); });
      disc(img, k + Vec{-3, -3} * s, 3 * s, hex(land.detail, 0.6f));
      break;
    }
    case 1: {  // pine
      std::vector<Vec> t = {c + Vec{0, -34} * s, c + Vec{11, -4} * s, c + Vec{-11, -4} * s};
      polygonOutlined(img, t, shade(hex(land.ground), 0.7f), 1.5f);
      polygon(img, {c + Vec{0, -34} * s, c + Vec{4, -8} * s, c + Vec{-6, -6} * s}, shade(hex(land.ground), 0.95f));
      line(img, c, c + Vec{0, -4} * s, 3 * s, hex(0x4A2C18));
      break;
    }
    case 2: {  // rock
      std::vector<Vec> r = {c + Vec{-12, 0} * s, c + Vec{-8, -11} * s, c + Vec{3, -14} * s, c + Vec{12, -5} * s, c + Vec{10, 0} * s};
      polygonOutlined(img, r, shade(hex(land.detail), 0.9f + 0.2f * hash01(seed)), 1.5f);
      polygon(img, {c + Vec{-8, -11} * s, c + Vec{3, -14} * s, c + Vec{-2, -6} * s}, Rgba{1, 1, 1, 0.25f});
      break;
    }
    case 3: {  // crystal
      glow(img, c + Vec{0, -12} * s, 8 * s, hex(land.detail, 0.35f));
      std::vector<Vec> k = {c + Vec{0, -28} * s, c + Vec{7, -10} * s, c + Vec{0, 0}, c + Vec{-7, -10} * s};
      polygonOutlined(img, k, hex(land.detail), 1.5f);
      polygon(img, {c + Vec{0, -28} * s, c + Vec{7, -10} * s, c + Vec{0, -10} * s}, Rgba{1, 1, 1, 0.35f});
      break;
    }
    default: {  // column
      roundRect(img, c + Vec{0, -13} * s, Vec{6, 13} * s + Vec{1.5f, 1.5f}, 2, ink);
      roundRectGradient(img, c + Vec{0, -13} * s, Vec{6, 13} * s, 2, shade(hex(land.detail), 1.3f), hex(land.detail));
      roundRect(img, c + Vec{0, -26} * s, Vec{9, 3} * s, 1.5f, shade(hex(land.detail), 1.4f));
      break;
    }
  }
}

Image worldMap() {
  Image img(kMapW, kMapH);
  const int cell = 16, gw = kMapW / cell + 2, gh = kMapH / cell + 2;
  std::vector<Rgba> grid = groundGrid(cell, gw, gh);
  const std::vector<Vec> road = roadPoints();
  const std::vector<float> dist = roadDistance(road, 60);
  for (int y = 0; y < kMapH; ++y)
    for (int x = 0; x < kMapW; ++x) {
      float gx = (x + 0.5f) / cell - 0.5f, gy = (y + 0.5f) / cell - 0.5f;
      int ix = std::clamp(int(gx), 0, gw - 2), iy = std::clamp(int(gy), 0, gh - 2);
      float fx = clamp01(gx - ix), fy = clamp01(gy - iy);
      auto G = [&](int i, int j) { return grid[size_t(j) * gw + i]; };
      Rgba c = lerp(lerp(G(ix, iy), G(ix + 1, iy), fx), lerp(G(ix, iy + 1), G(ix + 1, iy + 1), fx), fy);
      float n = fbm(x / 90.0f, y / 90.0f, 32, 32, 3, 5);
      c = shade(c, 0.82f + 0.3f * n);
      // A shadow along the road's banks, then the road: dark edge, sandy top, light middle.
      float d = dist[size_t(y) * kMapW + x];
      c = shade(c, 1 - 0.25f * clamp01(1 - (d - 9) / 14));
      if (d < 11) {
        Rgba sand = lerp(hex(0xF1DDB0), hex(0xD9BD86), valueNoise(x / 6.0f, y / 6.0f, 512, 512, 9));
        c = lerp(c, hex(0x4A3520), clamp01(10.5f - d));
        c = lerp(c, sand, clamp01(8.0f - d));
      }
      // Edges of the world fade into a soft dusk.
      Vec e{(x - kMapW * 0.5f) / kMapW, (y - kMapH * 0.45f) / kMapH};
      c = shade(c, 1 - 0.45f * smoothstep(0.38f, 0.75f, length(e)));
      img.set(x, y, withAlpha(c, 1));
    }
  // A clearing at every slot, so each marker sits on its own place on the road.
  for (int i = 0; i < MAP_MARKER_COUNT; ++i) {
    Vec m = markerPoint(i);
    disc(img, m + Vec{0, 2}, 17, Rgba{0.2f, 0.13f, 0.06f, 0.45f});
    disc(img, m, 15, hex(0xF6E6C0));
    ring(img, m, 15, 1.5f, hex(0xB08A55));
  }
  // Scenery away from the road, in the look of the nearest chapter.
  for (int gy = 0; gy < kMapH / 34; ++gy)
    for (int gx = 0; gx < kMapW / 34; ++gx) {
      uint32_t h = uint32_t(gy * 977 + gx * 131 + 7);
      if (hash01(h) < 0.6f) continue;
      Vec c{gx * 34 + 17 + (hash01(h + 1) - 0.5f) * 24, gy * 34 + 17 + (hash01(h + 2) - 0.5f) * 24};
      if (c.x < 8 || c.y < 20 || c.x > kMapW - 8 || c.y > kMapH - 4) continue;
      if (dist[size_t(c.y) * kMapW + size_t(c.x)] < 34) continue;
      const Land& land = kLands[chapterOf(nearestMarker(c))];
      drawProp(img, c, 0.8f + 0.5f * hash01(h + 3), land, h);
    }
  return img;
}

// --- the map's atlas ------------------------------------------------------------------

// A round slot marker in the colours of its kind, plain in the middle for the label.
void slotMarker(Image& img, int x, int y, const Palette& pal, int kind) {
  Image m(128, 128);
  const Vec c{64, 64};
  disc(m, c, 50, hex(0x1B1526, 0.85f));
  fill(m, boxAround(c, 48, 48), [&](Vec p) { return sdCircle(p, c, 47); },
       [&](Vec p) { return lerp(pal.top, pal.bottom, clamp01((p.y - c.y + 47) / 94)); });
  ring(m, c, 40, 3, withAlpha(pal.edge, 0.9f));
  fill(m, boxAround(c, 40, 40), [&](Vec p) { return sdCircle(p, c + Vec{0, -14}, 30); },
       [&](Vec p) { return Rgba{1, 1, 1, 0.25f * clamp01((c.y - p.y) / 30)}; }, 2.0f);
  // Kind marks on the rim: studs for levels, a bookmark for story nodes, an arrow for tutorials.
  if (kind == 0)
    for (int i = 0; i < 8; ++i) disc(m, c + rotate(Vec{0, -44}, i * kPi / 4), 2.5f, withAlpha(pal.edge, 0.9f));
  if (kind == 1) polygon(m, {c + Vec{18, -48}, c + Vec{32, -48}, c + Vec{32, -26}, c + Vec{25, -31}, c + Vec{18, -26}}, hex(0xE53935));
  if (kind == 2) arrowHead(m, c + Vec{0, 50}, {0, 1}, 12, 10, hex(0xFFFFFF));
  drawWithShadow(img, m, x, y, 0, 3, 3, 0.45f);
}

// A 150 x 100 thumbnail frame: rounded picture panel with a symbol.
Image thumbPanel(uint32_t top, uint32_t bottom) {
  Image t(150, 100);
  roundRect(t, {75, 50}, {73, 48}, 10, hex(0x1B1526));
  roundRectGradient(t, {75, 50}, {70, 45}, 8, hex(top), hex(bottom));
  return t;
}

Image mapAtlas() {
  Image img(2048, 2048);
  // Thumbnails: locked slot, story node, tutorial, and the frontier overlay.
  Image locked = thumbPanel(0x4A5266, 0x252A38);
  roundRect(locked, {75, 58}, {22, 17}, 4, hex(0x1B1526));
  roundRectGradient(locked, {75, 58}, {19, 14}, 3, hex(0xFFD86B), hex(0xC98A10));
  arc(locked, {75, 40}, 12, kPi, 2 * kPi, 6, hex(0x1B1526));
  arc(locked, {75, 40}, 12, kPi, 2 * kPi, 3, hex(0xE0E4EA));
  line(locked, {63, 40}, {63, 44}, 3, hex(0xE0E4EA));
  line(locked, {87, 40}, {87, 44}, 3, hex(0xE0E4EA));
  disc(locked, {75, 56}, 3.5f, hex(0x5A3A00));
  copyInto(img, locked, 0, 0);
  Image story = thumbPanel(0x7E57C2, 0x3A1F6B);
  for (float s : {-1.0f, 1.0f}) {
    std::vector<Vec> page = {{75, 34}, {75 + s * 40, 28}, {75 + s * 40, 70}, {75, 76}};
    polygonOutlined(story, page, hex(0xFFF8E1), 2);
    for (int l = 0; l < 4; ++l) line(story, {75 + s * 8, 42.0f + l * 8}, {75 + s * 32, 38.0f + l * 8}, 2, hex(0xB0A080));
  }
  glow(story, {75, 30}, 12, hex(0xFFE082, 0.6f));
  copyInto(img, story, 0, 100);
  Image tutorial = thumbPanel(0x26A69A, 0x00564E);
  ring(tutorial, {75, 50}, 24, 7, hex(0x1B1526, 0.8f));
  ring(tutorial, {75, 50}, 24, 4, hex(0xE0F7FA));
  disc(tutorial, {75, 50}, 10, hex(0xFFD54F));
  arrowHead(tutorial, {118, 50}, {1, 0}, 14, 10, hex(0xFFFFFF));
  arrowHead(tutorial, {32, 50}, {-1, 0}, 14, 10, hex(0xFFFFFF));
  copyInto(img, tutorial, 150, 0);
  Image frontier = framePicture(150, 100, hex(0xFFD54F), 10, 5, true);
  polygonOutlined(frontier, {{118, 70}, {138, 82}, {118, 94}}, hex(0xFFFFFF), 2);
  copyInto(img, frontier, 150, 100);
  // Markers: game level, tutorial and story node; the selection ring; the locked dot; stars.
  slotMarker(img, 128, 640, goldPalette(), 0);
  slotMarker(img, 256, 640, tealPalette(), 2);
  slotMarker(img, 384, 640, tinted(0x8E44AD), 1);
  Image sel(128, 128);
  Image g(128, 128);
  ring(g, {64, 64}, 52, 8, hex(0xFFF59D));
  drawAdd(sel, blurred(g, 5), 0, 0, 1.0f);
  ring(sel, {64, 64}, 52, 6, hex(0x1B1526, 0.6f));
  ring(sel, {64, 64}, 52, 4, hex(0xFFFFFF));
  for (int i = 0; i < 4; ++i) {
    Vec d = rotate(Vec{0, -1}, i * kPi / 2);
    arrowHead(sel, {64 + d.x * 50, 64 + d.y * 50}, d * -1.0f, 12, 9, hex(0xFFD54F));
  }
  copyInto(img, sel, 0, 768);
  disc(img, {264, 841}, 7, hex(0x1B1526, 0.85f));
  disc(img, {264, 841}, 5, hex(0xB0BEC5));
  disc(img, {263, 840}, 2, hex(0xFFFFFF, 0.8f));
  drawStar(img, {288, 800}, 26, false);
  drawStar(img, {352, 800}, 26, true);
  // The thumbnails' frames, looks 45 to 48 of the GUI button lists (cells of 128 pixels: game
  // level, story node, tutorial, selection), drawn as nine-slice buttons with their corners at 50
  // units. Neighbouring thumbnails stand 110 units apart but are 122 tall, so each frame keeps a
  // clear margin of 13 pixels (10 units) inside its cell: the row below never covers the rounded
  // corners of the row above.
  constexpr int kFrameCell = 128, kFrameMargin = 13;
  const struct {
    int cellX, cellY;
    uint32_t colour;
    bool glowing;
  } frames[] = {{0, 4, 0xE8DCC0, false}, {1, 4, 0xB39DDB, false}, {0, 5, 0x4DB6AC, false}, {1, 6, 0xFFD54F, true}};
  for (const auto& f : frames) {
    const int inner = kFrameCell - 2 * kFrameMargin;
    // A glowing frame keeps its own wider margin for the glow.
    const int size = f.glowing ? inner + 10 : inner;
    const Image frame = framePicture(size, size, hex(f.colour), 14, 6, f.glowing);
    const int at = (kFrameCell - size) / 2;
    copyInto(img, frame, f.cellX * kFrameCell + at, f.cellY * kFrameCell + at);
  }
  // The level thumbnail cells (from (548, 0) and (98, 1499)) stay empty here: the game renders
  // each level's rails on its background into them.
  return img;
}

}  // namespace

std::vector<PictureDef> mapPictures() {
  return {{"img/map/themap.jpg", worldMap, true}, {"img/map/bigthubs.png", mapAtlas}};
}

}  // namespace qvt::img
