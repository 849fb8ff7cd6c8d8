#pragma once
// A small software raster toolkit for the picture generator: an RGBA float canvas with
// anti-aliased shapes given by signed distances, gradients, gaussian blurs and glows,
// periodic noise with a fixed seed, and blits. Everything is deterministic.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace qvt::img {

// Straight (not premultiplied) colour, channels 0..1.
struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;
};

Rgba hex(uint32_t rgb, float a = 1.0f);      // 0xRRGGBB
Rgba lerp(const Rgba& x, const Rgba& y, float t);
Rgba shade(const Rgba& c, float f);          // f < 1 darkens, f > 1 lightens towards white
Rgba withAlpha(const Rgba& c, float a);

float clamp01(float v);
float smoothstep(float e0, float e1, float x);

struct Vec {
  float x = 0, y = 0;
};
inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(Vec a, float s) { return {a.x * s, a.y * s}; }
inline float length(Vec a) { return std::sqrt(a.x * a.x + a.y * a.y); }
Vec rotate(Vec v, float radians);

struct Box {
  int x0, y0, x1, y1;  // x1, y1 exclusive
};

// Canvas of premultiplied float pixels, rows from the top.
class Image {
 public:
  Image() = default;
  Image(int w, int h);
  int width() const { return w_; }
  int height() const { return h_; }
  // Straight colour of one pixel.
  Rgba get(int x, int y) const;
  void set(int x, int y, const Rgba& c);
  // Source-over with the colour's alpha times the coverage.
  void blend(int x, int y, const Rgba& c, float coverage = 1.0f);
  // Adds light: colour times alpha times amount, alpha grows towards 1.
  void add(int x, int y, const Rgba& c, float amount = 1.0f);
  void clearRect(const Box& b);
  float* raw(int x, int y) { return &px_[(size_t(y) * w_ + x) * 4]; }
  const float* raw(int x, int y) const { return &px_[(size_t(y) * w_ + x) * 4]; }

 private:
  int w_ = 0, h_ = 0;
  std::vector<float> px_;
};

// --- signed distances (pixels; negative inside) -----------------------------------
float sdCircle(Vec p, Vec c, float r);
float sdRoundRect(Vec p, Vec c, Vec half, float radius);
float sdSegment(Vec p, Vec a, Vec b);  // distance to the segment (>= 0)
float sdPolygon(Vec p, const std::vector<Vec>& pts);

// --- filling -----------------------------------------------------------------------
// Calls put(x, y, p, coverage) for the pixels of the box (clipped to the picture) where
// `dist(p)` < 0, with a 1 px anti-aliased edge (softness widens it). p is the pixel centre.
template <class Dist, class Put>
void forCoverage(const Image& img, Box box, Dist dist, float softness, Put put) {
  if (box.x0 < 0) box.x0 = 0;
  if (box.y0 < 0) box.y0 = 0;
  if (box.x1 > img.width()) box.x1 = img.width();
  if (box.y1 > img.height()) box.y1 = img.height();
  for (int y = box.y0; y < box.y1; ++y)
    for (int x = box.x0; x < box.x1; ++x) {
      Vec p{x + 0.5f, y + 0.5f};
      float cov = clamp01(0.5f - dist(p) / softness);
      if (cov > 0) put(x, y, p, cov);
    }
}
// Paints `paint(p)` over the covered pixels.
template <class Dist, class Paint>
void fill(Image& img, Box box, Dist dist, Paint paint, float softness = 1.0f) {
  forCoverage(img, box, dist, softness, [&](int x, int y, Vec p, float cov) { img.blend(x, y, paint(p), cov); });
}
// Same as fill but adds light.
template <class Dist, class Paint>
void fillAdd(Image& img, Box box, Dist dist, Paint paint, float softness = 1.0f) {
  forCoverage(img, box, dist, softness, [&](int x, int y, Vec p, float cov) { img.add(x, y, paint(p), cov); });
}
Box boxAround(Vec c, float rx, float ry);

void disc(Image& img, Vec c, float r, const Rgba& col);
void ring(Image& img, Vec c, float r, float width, const Rgba& col);
void line(Image& img, Vec a, Vec b, float width, const Rgba& col);
void roundRect(Image& img, Vec c, Vec half, float radius, const Rgba& col);
void polygon(Image& img, const std::vector<Vec>& pts, const Rgba& col);
// Round rectangle with a vertical gradient from top to bottom colour.
void roundRectGradient(Image& img, Vec c, Vec half, float radius, const Rgba& top, const Rgba& bottom);
// Additive gaussian glow: alpha = exp(-d^2 / (2 sigma^2)) times the colour's alpha.
void glow(Image& img, Vec c, float sigma, const Rgba& col, float reach = 3.0f);
// Additive gaussian glow around a polyline (distance to the nearest segment).
void glowPolyline(Image& img, const std::vector<Vec>& pts, float sigma, const Rgba& col);
// Arc of a circle (angles in radians, y down), stroke width w.
void arc(Image& img, Vec c, float r, float a0, float a1, float w, const Rgba& col);
// A filled triangle arrow head pointing along dir.
void arrowHead(Image& img, Vec tip, Vec dir, float len, float halfWidth, const Rgba& col);

// --- layers ------------------------------------------------------------------------
// Gaussian blur of a whole image (premultiplied, separable).
Image blurred(const Image& src, float sigma);
// Composites src over dst with its top-left at (x, y), scaled by opacity.
void drawOver(Image& dst, const Image& src, int x, int y, float opacity = 1.0f);
// Adds src onto dst with its top-left at (x, y).
void drawAdd(Image& dst, const Image& src, int x, int y, float opacity = 1.0f);
// Copies src into dst (replacing) at (x, y).
void copyInto(Image& dst, const Image& src, int x, int y);
// Soft drop shadow of the alpha of src (black), offset and blurred, composited under src into dst.
void drawWithShadow(Image& dst, const Image& src, int x, int y, float dx, float dy, float sigma, float opacity);

// --- noise ---------------------------------------------------------------------------
// Value noise in 0..1 that repeats every periodX cells horizontally and periodY vertically.
float valueNoise(float x, float y, int periodX, int periodY, uint32_t seed);
// Sum of octaves (each doubles the frequency and the periods), normalised to 0..1.
float fbm(float x, float y, int periodX, int periodY, int octaves, uint32_t seed);
uint32_t hash32(uint32_t v);
float hash01(uint32_t v);

// --- files ---------------------------------------------------------------------------
// 8-bit straight RGBA bytes, rounded.
std::vector<uint8_t> toRgba8(const Image& img);
bool writePng(const std::string& path, const Image& img);
// JPEG of the picture over black, quality 0..100.
bool writeJpeg(const std::string& path, const Image& img, int quality);
// Creates the folders above a file path.
bool makeParentDirs(const std::string& path);

constexpr float kPi = 3.14159265358979f;

}  // namespace qvt::img
