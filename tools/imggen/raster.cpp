/*
 * Draws shapes, glows, noise and blits on a float canvas and writes the result as PNG or JPEG. A
 * shape function supplies a pixel box and a signed distance, and fill turns that distance into
 * edge coverage and passes the covered pixels to Image::blend. Glows and drawAdd go through
 * Image::add instead. Pixels are stored premultiplied: get divides by alpha, while set, blend and
 * add take straight colour and multiply by it. blend and add skip positions outside the canvas,
 * but get, set and raw do no range check, so their callers must stay inside.
 */
#include "tools/imggen/raster.h"

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace qvt::img {

Rgba hex(uint32_t rgb, float a) {
  return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, a};
}

Rgba lerp(const Rgba& x, const Rgba& y, float t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

// Above 1 the excess is the share of the way to white: 1.5 turns a channel of 0.4 into 0.7, and 2
// or more gives plain white. Alpha is kept in both branches.
Rgba shade(const Rgba& c, float f) {
  if (f <= 1.0f) return {c.r * f, c.g * f, c.b * f, c.a};
  float t = clamp01(f - 1.0f);
  return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

Rgba withAlpha(const Rgba& c, float a) { return {c.r, c.g, c.b, a}; }

float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// The edges must differ, since their difference is the divisor. With edges 0.45 and 0.8, an x of
// 0.625 gives t = 0.5 and returns 0.5.
float smoothstep(float e0, float e1, float x) {
  float t = clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}

// Because y points down, a positive angle turns clockwise on screen: (1, 0) turned by a quarter
// circle becomes (0, 1), which lies below.
Vec rotate(Vec v, float a) {
  float c = std::cos(a), s = std::sin(a);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Image::Image(int w, int h) : w_(w), h_(h), px_(size_t(w) * h * 4, 0.0f) {}

Rgba Image::get(int x, int y) const {
  const float* p = raw(x, y);
  // A clear pixel has no colour to recover, and dividing by its alpha would be a division by zero.
  if (p[3] <= 0) return {0, 0, 0, 0};
  return {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
}

void Image::set(int x, int y, const Rgba& c) {
  float* p = raw(x, y);
  p[0] = c.r * c.a;
  p[1] = c.g * c.a;
  p[2] = c.b * c.a;
  p[3] = c.a;
}

// The stored colour already contains its alpha, so source-over needs no division. White at alpha
// 0.5 over opaque black leaves 0.5 in each colour channel and alpha 1.
void Image::blend(int x, int y, const Rgba& c, float coverage) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  float a = clamp01(c.a * coverage);
  if (a <= 0) return;
  float* p = raw(x, y);
  float k = 1 - a;
  p[0] = c.r * a + p[0] * k;
  p[1] = c.g * a + p[1] * k;
  p[2] = c.b * a + p[2] * k;
  p[3] = a + p[3] * k;
}

void Image::add(int x, int y, const Rgba& c, float amount) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  float a = clamp01(c.a * amount);
  if (a <= 0) return;
  float* p = raw(x, y);
  p[0] = std::min(1.0f, p[0] + c.r * a);
  p[1] = std::min(1.0f, p[1] + c.g * a);
  p[2] = std::min(1.0f, p[2] + c.b * a);
  // Alpha approaches 1 without passing it: 0.5 added to 0.5 gives 0.75. The loop below then raises
  // it to the brightest channel, otherwise get would return straight channels above 1.
  p[3] = std::min(1.0f, p[3] + a * (1 - p[3]));
  // Keep premultiplied colour within the alpha.
  for (int i = 0; i < 3; ++i) p[3] = std::max(p[3], p[i]);
}

void Image::clearRect(const Box& b) {
  for (int y = std::max(0, b.y0); y < std::min(h_, b.y1); ++y)
    for (int x = std::max(0, b.x0); x < std::min(w_, b.x1); ++x) {
      float* p = raw(x, y);
      p[0] = p[1] = p[2] = p[3] = 0;
    }
}

float sdCircle(Vec p, Vec c, float r) { return length(p - c) - r; }

// The box is shrunk by the radius, measured, then grown back, which rounds the corners. With half
// 10 by 10 and radius 2, the centre gives q = -8 on both axes and a distance of -10.
float sdRoundRect(Vec p, Vec c, Vec half, float radius) {
  float qx = std::fabs(p.x - c.x) - half.x + radius;
  float qy = std::fabs(p.y - c.y) - half.y + radius;
  float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

float sdSegment(Vec p, Vec a, Vec b) {
  Vec pa = p - a, ba = b - a;
  float l2 = ba.x * ba.x + ba.y * ba.y;
  // h is the position of the nearest point along the segment, clamped so that points beyond an end
  // measure to that end. A segment of zero length falls back to the distance to a.
  float h = l2 > 0 ? clamp01((pa.x * ba.x + pa.y * ba.y) / l2) : 0.0f;
  return length(pa - ba * h);
}

// Keeps the smallest squared distance to an edge and takes one root at the end. The sign flips at
// each edge crossing, so an odd count means inside, whichever way round the points are listed.
// With fewer than three points the huge distance makes fill paint nothing.
float sdPolygon(Vec p, const std::vector<Vec>& v) {
  size_t n = v.size();
  if (n < 3) return 1e9f;
  Vec d0 = p - v[0];
  float d = d0.x * d0.x + d0.y * d0.y;
  float s = 1;
  for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
    Vec e = v[j] - v[i], w = p - v[i];
    float l2 = e.x * e.x + e.y * e.y;
    float h = l2 > 0 ? clamp01((w.x * e.x + w.y * e.y) / l2) : 0.0f;
    Vec b = w - e * h;
    d = std::min(d, b.x * b.x + b.y * b.y);
    // One comparison includes equality and the other does not, so a vertex shared by two edges is
    // not counted twice and horizontal edges never flip the sign.
    bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

// The 2 extra pixels leave room for the soft edge. Centre 10 with radius 3 gives 5 to 15; clipping
// to the picture happens later, in forCoverage.
Box boxAround(Vec c, float rx, float ry) {
  return {int(std::floor(c.x - rx - 2)), int(std::floor(c.y - ry - 2)), int(std::ceil(c.x + rx + 2)),
          int(std::ceil(c.y + ry + 2))};
}

void disc(Image& img, Vec c, float r, const Rgba& col) {
  fill(img, boxAround(c, r, r), [&](Vec p) { return sdCircle(p, c, r); }, [&](Vec) { return col; });
}

// Taking the absolute distance turns the disc into a band centred on r: radius 10 with width 4
// covers 8 to 12.
void ring(Image& img, Vec c, float r, float width, const Rgba& col) {
  fill(img, boxAround(c, r + width, r + width),
       [&](Vec p) { return std::fabs(sdCircle(p, c, r)) - width * 0.5f; }, [&](Vec) { return col; });
}

// Distance to a segment is the same all around its ends, so the stroke gets round caps. The upper
// bounds add 3 rather than 2 because they are exclusive and the cast drops the fraction.
void line(Image& img, Vec a, Vec b, float width, const Rgba& col) {
  Box bx{int(std::min(a.x, b.x) - width - 2), int(std::min(a.y, b.y) - width - 2),
         int(std::max(a.x, b.x) + width + 3), int(std::max(a.y, b.y) + width + 3)};
  fill(img, bx, [&](Vec p) { return sdSegment(p, a, b) - width * 0.5f; }, [&](Vec) { return col; });
}

void roundRect(Image& img, Vec c, Vec half, float radius, const Rgba& col) {
  fill(img, boxAround(c, half.x, half.y), [&](Vec p) { return sdRoundRect(p, c, half, radius); },
       [&](Vec) { return col; });
}

void roundRectGradient(Image& img, Vec c, Vec half, float radius, const Rgba& top, const Rgba& bottom) {
  fill(img, boxAround(c, half.x, half.y), [&](Vec p) { return sdRoundRect(p, c, half, radius); },
       [&](Vec p) { return lerp(top, bottom, clamp01((p.y - (c.y - half.y)) / (2 * half.y))); });
}

void polygon(Image& img, const std::vector<Vec>& pts, const Rgba& col) {
  // The bounds start from the first point, so there must be one. One or two points pass this check
  // but draw nothing, because sdPolygon reports them as far away.
  if (pts.empty()) return;
  float x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
  for (auto& q : pts) {
    x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
  }
  fill(img, Box{int(x0) - 2, int(y0) - 2, int(x1) + 3, int(y1) + 3}, [&](Vec p) { return sdPolygon(p, pts); },
       [&](Vec) { return col; });
}

void glow(Image& img, Vec c, float sigma, const Rgba& col, float reach) {
  float r = sigma * reach;
  Box b = boxAround(c, r, r);
  for (int y = std::max(0, b.y0); y < std::min(img.height(), b.y1); ++y)
    for (int x = std::max(0, b.x0); x < std::min(img.width(), b.x1); ++x) {
      Vec d = Vec{x + 0.5f, y + 0.5f} - c;
      float q = (d.x * d.x + d.y * d.y) / (2 * sigma * sigma);
      // The test is the same as distance < sigma * reach, which trims the square box to a circle.
      // At the default reach of 3 the light there has fallen to exp(-4.5), about 0.011, so the cut
      // hardly shows.
      if (q < reach * reach * 0.5f) img.add(x, y, col, std::exp(-q));
    }
}

// Works in two passes: the first records each pixel's squared distance to the nearest segment, the
// second adds light once per pixel. Adding segment by segment would brighten the joints. With
// fewer than two points the bounds stay inverted and nothing is drawn.
void glowPolyline(Image& img, const std::vector<Vec>& pts, float sigma, const Rgba& col) {
  const int w = img.width(), h = img.height();
  const float reach = sigma * 3;
  // The starting value equals the cut-off, so pixels no segment comes near fail the test in the
  // second pass.
  std::vector<float> best(size_t(w) * h, reach * reach);
  int minX = w, minY = h, maxX = 0, maxY = 0;
  for (size_t i = 1; i < pts.size(); ++i) {
    Vec a = pts[i - 1], b = pts[i];
    int x0 = std::max(0, int(std::min(a.x, b.x) - reach)), x1 = std::min(w, int(std::max(a.x, b.x) + reach) + 1);
    int y0 = std::max(0, int(std::min(a.y, b.y) - reach)), y1 = std::min(h, int(std::max(a.y, b.y) + reach) + 1);
    minX = std::min(minX, x0), minY = std::min(minY, y0), maxX = std::max(maxX, x1), maxY = std::max(maxY, y1);
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        float d = sdSegment({x + 0.5f, y + 0.5f}, a, b);
        float& m = best[size_t(y) * w + x];
        m = std::min(m, d * d);
      }
  }
  for (int y = minY; y < maxY; ++y)
    for (int x = minX; x < maxX; ++x) {
      float d2 = best[size_t(y) * w + x];
      if (d2 < reach * reach) img.add(x, y, col, std::exp(-d2 / (2 * sigma * sigma)));
    }
}

void arc(Image& img, Vec c, float r, float a0, float a1, float w, const Rgba& col) {
  float mid = (a0 + a1) * 0.5f, half = std::fabs(a1 - a0) * 0.5f;
  Vec e0 = c + Vec{std::cos(a0), std::sin(a0)} * r, e1 = c + Vec{std::cos(a1), std::sin(a1)} * r;
  fill(img, boxAround(c, r + w, r + w), [&](Vec p) {
    Vec d = p - c;
    // Measuring from the middle of the arc and wrapping to -pi..pi lets arcs cross the atan2 seam.
    // For 3 to 4 radians, mid is 3.5 and half 0.5; a point at -2.5 becomes -6, then about 0.28,
    // and is inside.
    float ang = std::atan2(d.y, d.x) - mid;
    while (ang > kPi) ang -= 2 * kPi;
    while (ang < -kPi) ang += 2 * kPi;
    if (std::fabs(ang) <= half) return std::fabs(length(d) - r) - w * 0.5f;
    // Outside the angle range the distance goes to the nearer end point, which gives round caps.
    return std::min(length(p - e0), length(p - e1)) - w * 0.5f;
  }, [&](Vec) { return col; });
}

void arrowHead(Image& img, Vec tip, Vec dir, float len, float halfWidth, const Rgba& col) {
  float l = length(dir);
  // A zero direction has no heading and would divide by zero below.
  if (l <= 0) return;
  Vec d = dir * (1 / l), n{-d.y, d.x};
  Vec base = tip - d * len;
  polygon(img, {tip, base + n * halfWidth, base - n * halfWidth}, col);
}

// Blurs along rows into tmp, then along columns into out, which costs two short passes instead of
// a full square per pixel. sigma must be above 0, or the centre weight becomes 0 / 0.
Image blurred(const Image& src, float sigma) {
  int w = src.width(), h = src.height();
  int rad = std::max(1, int(std::ceil(sigma * 3)));
  std::vector<float> k(2 * rad + 1);
  float sum = 0;
  for (int i = -rad; i <= rad; ++i) sum += k[i + rad] = std::exp(-(i * i) / (2 * sigma * sigma));
  for (float& v : k) v /= sum;
  Image tmp(w, h), out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float acc[4] = {0, 0, 0, 0};
      for (int i = -rad; i <= rad; ++i) {
        int xx = x + i;
        // Samples beyond the border count as transparent and the weights are not rescaled, so the
        // picture fades towards its edges. drawWithShadow pads its layer for this reason.
        if (xx < 0 || xx >= w) continue;
        const float* p = src.raw(xx, y);
        for (int c = 0; c < 4; ++c) acc[c] += p[c] * k[i + rad];
      }
      float* q = tmp.raw(x, y);
      for (int c = 0; c < 4; ++c) q[c] = acc[c];
    }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float acc[4] = {0, 0, 0, 0};
      for (int i = -rad; i <= rad; ++i) {
        int yy = y + i;
        if (yy < 0 || yy >= h) continue;
        const float* p = tmp.raw(x, yy);
        for (int c = 0; c < 4; ++c) acc[c] += p[c] * k[i + rad];
      }
      float* q = out.raw(x, y);
      for (int c = 0; c < 4; ++c) q[c] = acc[c];
    }
  return out;
}

void drawOver(Image& dst, const Image& src, int ox, int oy, float opacity) {
  for (int y = 0; y < src.height(); ++y)
    for (int x = 0; x < src.width(); ++x) {
      int tx = x + ox, ty = y + oy;
      if (tx < 0 || ty < 0 || tx >= dst.width() || ty >= dst.height()) continue;
      const float* s = src.raw(x, y);
      float a = s[3] * opacity;
      if (a <= 0) continue;
      float* d = dst.raw(tx, ty);
      // The source colour already includes its alpha, so it is scaled by opacity alone; using a
      // here would apply alpha twice.
      for (int c = 0; c < 3; ++c) d[c] = s[c] * opacity + d[c] * (1 - a);
      d[3] = a + d[3] * (1 - a);
    }
}

void drawAdd(Image& dst, const Image& src, int ox, int oy, float opacity) {
  for (int y = 0; y < src.height(); ++y)
    for (int x = 0; x < src.width(); ++x) {
      // add multiplies by alpha itself, so it needs the straight colour from get. It also does the
      // clipping.
      Rgba c = src.get(x, y);
      if (c.a > 0) dst.add(x + ox, y + oy, c, opacity);
    }
}

void copyInto(Image& dst, const Image& src, int ox, int oy) {
  for (int y = 0; y < src.height(); ++y)
    for (int x = 0; x < src.width(); ++x) {
      int tx = x + ox, ty = y + oy;
      if (tx < 0 || ty < 0 || tx >= dst.width() || ty >= dst.height()) continue;
      const float* s = src.raw(x, y);
      float* d = dst.raw(tx, ty);
      // Transparent source pixels are copied too, so they erase what was there, unlike in
      // drawOver.
      for (int c = 0; c < 4; ++c) d[c] = s[c];
    }
}

void drawWithShadow(Image& dst, const Image& src, int x, int y, float dx, float dy, float sigma, float opacity) {
  // Room for the blur's reach of three sigma plus the larger offset: sigma 3 with dy 3 gives 12
  // pixels on each side.
  int pad = int(std::ceil(sigma * 3 + std::max(std::fabs(dx), std::fabs(dy))));
  Image sh(src.width() + 2 * pad, src.height() + 2 * pad);
  for (int j = 0; j < src.height(); ++j)
    for (int i = 0; i < src.width(); ++i) {
      float a = src.raw(i, j)[3];
      // Only alpha is written; the colour channels stay 0, which makes the shadow black.
      if (a > 0) sh.raw(i + pad, j + pad)[3] = a;
    }
  Image b = blurred(sh, sigma);
  // Subtracting pad lines the enlarged layer up with src again. The offset is rounded to whole
  // pixels, and the shadow must go down before src.
  drawOver(dst, b, x - pad + int(std::lround(dx)), y - pad + int(std::lround(dy)), opacity);
  drawOver(dst, src, x, y);
}

// Each step can be undone, so different inputs give different results. The multiplications rely on
// unsigned wrap-around, and 0 maps to 0.
uint32_t hash32(uint32_t v) {
  v ^= v >> 16;
  v *= 0x7feb352dU;
  v ^= v >> 15;
  v *= 0x846ca68bU;
  v ^= v >> 16;
  return v;
}

// 24 bits fit a float exactly; both 0 and 1 can occur.
float hash01(uint32_t v) { return (hash32(v) & 0xffffff) / float(0xffffff); }

static float lattice(int x, int y, int px, int py, uint32_t seed) {
  // The remainder keeps the sign of x in C++, so the period is added and reduced again: -1 with
  // period 64 becomes 63. Periods must be positive.
  x = ((x % px) + px) % px;
  y = ((y % py) + py) % py;
  return hash01(seed * 0x9e3779b9U ^ (uint32_t(x) * 73856093U) ^ (uint32_t(y) * 19349663U));
}

float valueNoise(float x, float y, int px, int py, uint32_t seed) {
  // floor rather than a plain cast keeps cells continuous below zero: -0.25 falls in cell -1 with
  // fraction 0.75.
  int ix = int(std::floor(x)), iy = int(std::floor(y));
  float fx = x - ix, fy = y - iy;
  fx = fx * fx * (3 - 2 * fx);
  fy = fy * fy * (3 - 2 * fy);
  float a = lattice(ix, iy, px, py, seed), b = lattice(ix + 1, iy, px, py, seed);
  float c = lattice(ix, iy + 1, px, py, seed), d = lattice(ix + 1, iy + 1, px, py, seed);
  return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

float fbm(float x, float y, int px, int py, int octaves, uint32_t seed) {
  float sum = 0, amp = 1, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += valueNoise(x, y, px, py, seed + o * 101) * amp;
    norm += amp;
    amp *= 0.5f;
    // Periods double along with the coordinates, so the sum still repeats at the period passed in.
    x *= 2, y *= 2, px *= 2, py *= 2;
  }
  // Three octaves weigh 1, 0.5 and 0.25 and are divided by 1.75. At least one octave is needed to
  // avoid 0 / 0.
  return sum / norm;
}

std::vector<uint8_t> toRgba8(const Image& img) {
  std::vector<uint8_t> out(size_t(img.width()) * img.height() * 4);
  size_t i = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      Rgba c = img.get(x, y);
      // Clamping comes before the cast, since a value above 255 would wrap in a byte. 0.5 becomes
      // 128.
      out[i++] = uint8_t(std::lround(clamp01(c.r) * 255));
      out[i++] = uint8_t(std::lround(clamp01(c.g) * 255));
      out[i++] = uint8_t(std::lround(clamp01(c.b) * 255));
      out[i++] = uint8_t(std::lround(clamp01(c.a) * 255));
    }
  return out;
}

// The error code overload reports failure without throwing, and folders that already exist count
// as success. A bare file name has no parent to create.
bool makeParentDirs(const std::string& path) {
  std::error_code ec;
  auto parent = std::filesystem::path(path).parent_path();
  if (parent.empty()) return true;
  std::filesystem::create_directories(parent, ec);
  return !ec;
}

bool writePng(const std::string& path, const Image& img) {
  if (!makeParentDirs(path)) return false;
  std::vector<uint8_t> px = toRgba8(img);
  png_image pi{};
  pi.version = PNG_IMAGE_VERSION;
  pi.width = img.width();
  pi.height = img.height();
  pi.format = PNG_FORMAT_RGBA;
  // A row stride of 0 tells libpng that the rows are tightly packed, as toRgba8 lays them out.
  int ok = png_image_write_to_file(&pi, path.c_str(), 0, px.data(), 0, nullptr);
  png_image_free(&pi);
  return ok != 0;
}

bool writeJpeg(const std::string& path, const Image& img, int quality) {
  if (!makeParentDirs(path)) return false;
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  jpeg_compress_struct cinfo;
  jpeg_error_mgr jerr;
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, f);
  cinfo.image_width = img.width();
  cinfo.image_height = img.height();
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  // The defaults depend on the input colour space, so that is set first; quality comes after
  // because the defaults would overwrite it.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<uint8_t> row(size_t(img.width()) * 3);
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      const float* p = img.raw(x, y);  // premultiplied: over black is the stored colour
      for (int c = 0; c < 3; ++c) row[size_t(x) * 3 + c] = uint8_t(std::lround(clamp01(p[c]) * 255));
    }
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&cinfo, &r, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  // Buffered bytes may only reach the disk on closing, so a failed close counts as a failed write.
  return std::fclose(f) == 0;
}

}  // namespace qvt::img
