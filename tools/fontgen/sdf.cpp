#include "tools/fontgen/sdf.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qvt::fontgen {
namespace {

constexpr double kFar = 1e20;

// Squared distance transform of one row or column (lower envelope of parabolas).
void transform1d(const double* f, int n, double* d, int* v, double* z) {
  int k = 0;
  v[0] = 0;
  z[0] = -std::numeric_limits<double>::infinity();
  z[1] = std::numeric_limits<double>::infinity();
  for (int q = 1; q < n; ++q) {
    auto meet = [&](int p) { return ((f[q] + double(q) * q) - (f[p] + double(p) * p)) / (2.0 * (q - p)); };
    double s = meet(v[k]);
    while (s <= z[k]) s = meet(v[--k]);  // z[0] is -infinity, so this stops at k = 0
    ++k;
    v[k] = q;
    z[k] = s;
    z[k + 1] = std::numeric_limits<double>::infinity();
  }
  k = 0;
  for (int q = 0; q < n; ++q) {
    while (z[k + 1] < q) ++k;
    const double dq = q - v[k];
    d[q] = dq * dq + f[v[k]];
  }
}

// Squared distance of every pixel to the nearest pixel whose mask state equals `target`.
std::vector<double> squaredDistances(const std::vector<uint8_t>& mask, int w, int h, bool target) {
  std::vector<double> grid(size_t(w) * h);
  for (size_t i = 0; i < grid.size(); ++i) grid[i] = (mask[i] != 0) == target ? 0.0 : kFar;
  const int n = std::max(w, h);
  std::vector<double> f(n), d(n), z(n + 1);
  std::vector<int> v(n);
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h; ++y) f[y] = grid[size_t(y) * w + x];
    transform1d(f.data(), h, d.data(), v.data(), z.data());
    for (int y = 0; y < h; ++y) grid[size_t(y) * w + x] = d[y];
  }
  for (int y = 0; y < h; ++y) {
    double* row = &grid[size_t(y) * w];
    std::copy(row, row + w, f.begin());
    transform1d(f.data(), w, d.data(), v.data(), z.data());
    std::copy(d.begin(), d.begin() + w, row);
  }
  return grid;
}

}  // namespace

std::vector<uint8_t> signedDistanceField(const std::vector<uint8_t>& mask, int w, int h, int factor,
                                         float spread) {
  const std::vector<double> toOutside = squaredDistances(mask, w, h, false);
  const std::vector<double> toInside = squaredDistances(mask, w, h, true);
  const int ow = w / factor, oh = h / factor;
  std::vector<uint8_t> out(size_t(ow) * oh);
  const double perBlock = 1.0 / (double(factor) * factor * factor);
  for (int oy = 0; oy < oh; ++oy) {
    for (int ox = 0; ox < ow; ++ox) {
      // Average the signed distance (positive inside) over the block; the outline lies half a
      // pixel beyond the centre of the last pixel on either side.
      double sum = 0;
      for (int y = oy * factor; y < (oy + 1) * factor; ++y) {
        for (int x = ox * factor; x < (ox + 1) * factor; ++x) {
          const size_t i = size_t(y) * w + x;
          sum += mask[i] ? std::sqrt(toOutside[i]) - 0.5 : 0.5 - std::sqrt(toInside[i]);
        }
      }
      const double dist = sum * perBlock;  // in output pixels
      const double value = std::clamp(0.5 + dist / (2.0 * spread), 0.0, 1.0);
      out[size_t(oy) * ow + ox] = uint8_t(std::lround(value * 255.0));
    }
  }
  return out;
}

}  // namespace qvt::fontgen
