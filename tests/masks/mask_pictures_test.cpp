/*
 * Checks generated pictures pixel by pixel: mask faces, eye sheets, eye overlays and effect
 * sprites. The tests fetch pictures by path through one shared cache, then sample alpha and
 * luminance at points worked out from a mask's outline, its design entry or the grid of the sheet.
 * Mask indices start at 0 while the picture names start at 01. A wrong size ends a test at once,
 * because the later sample points assume it; the pixel checks carry on and report each miss.
 */
#include <gtest/gtest.h>

#include <map>

#include "play/go_maskShapes.h"
#include "play/ma_maskDesigns.h"
#include "tools/imggen/sheets.h"

namespace qvt {
namespace {

namespace md = ma_maskDesigns;

// Pictures are drawn on first request and kept for the rest of the run. The returned reference
// stays valid as the cache grows, because std::map never moves its nodes. An unknown path records
// a failure without stopping the caller, which gets a shared default image.
const img::Image& picture(const std::string& path) {
  static std::map<std::string, img::Image> cache;
  auto it = cache.find(path);
  if (it != cache.end()) return it->second;
  for (const auto& def : img::allPictures())
    if (def.path == path) return cache.emplace(path, def.make()).first->second;
  static const img::Image none;
  ADD_FAILURE() << "no picture " << path;
  return none;
}

std::string numbered(const char* pattern, int n) {
  char buf[64];
  std::snprintf(buf, sizeof buf, pattern, n);
  return buf;
}

// The weights add up to 1, so a grey keeps its own value and white gives 1.
float luminance(const img::Rgba& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

// Signed distance in pixels from a point to the union of the outline (negative inside).
float outlineDistance(const go_maskShape& s, vecf2 p) {
  // A shape without polygons keeps this huge value, so each point then counts as far outside.
  float best = 1e9f;
  for (const ut_maskPoly& poly : s.polys) {
    std::vector<img::Vec> v;
    // Outline vertices are stored relative to cm; adding it back gives picture pixels, the space p
    // is in.
    for (const vecf2& q : poly) v.push_back({q.x + s.cm.x, q.y + s.cm.y});
    best = std::min(best, img::sdPolygon({p.x, p.y}, v));
  }
  return best;
}

TEST(MaskPictures, OpaqueExactlyOverTheOutlineWithDarkEyeHolesOnTheEyePoints) {
  for (int m = 0; m < md::MASK_COUNT; ++m) {
    SCOPED_TRACE(m);
    const img::Image& im = picture(numbered("img/mask/ma_%02d.png", m + 1));
    ASSERT_EQ(im.width(), 256);
    ASSERT_EQ(im.height(), 256);
    go_maskShape s;
    go_maskShapes::fill(m, s);
    int opaqueMisses = 0, clearMisses = 0;
    for (int y = 0; y < 256; y += 2)
      for (int x = 0; x < 256; x += 2) {
        // The half pixel moves the sample to the pixel's centre. A step of 2 tests 128 x 128
        // points, a quarter of the picture.
        float d = outlineDistance(s, {x + 0.5f, y + 0.5f});
        float a = im.get(x, y).a;
        // Pixels within 1.5 of the outline are not judged, since edge smoothing may leave them
        // partly transparent. At d = -2 alpha must be full, at d = 2 it must be zero.
        if (d < -1.5f && a < 1.0f) ++opaqueMisses;
        if (d > 1.5f && a > 0.0f) ++clearMisses;
      }
    EXPECT_EQ(opaqueMisses, 0) << "transparent pixels inside the outline";
    EXPECT_EQ(clearMisses, 0) << "painted pixels outside the outline";
    // The eye points sit in dark sockets, much darker than the face round them.
    const md::MaskDesign& d = md::MASKS[m];
    for (vecf2 eye : {s.eyeL, s.eyeR}) {
      img::Rgba centre = im.get(int(eye.x), int(eye.y));
      EXPECT_EQ(centre.a, 1.0f);
      EXPECT_LT(luminance(centre), 0.12f) << eye.x << "," << eye.y;
      float rim = 0;
      for (float ox : {-1.0f, 1.0f}) {
        // Looks 3 pixels beyond the hole's half width, to the left and to the right of the eye.
        float px = eye.x + ox * (d.holeRx + 3);
        // A side point counts only if it lies more than 2 pixels inside the outline, since an eye
        // near the rim may have no face on one side. The brighter side is kept; with no usable
        // side rim stays 0 and the check below fails.
        if (outlineDistance(s, {px, eye.y}) < -2) rim = std::max(rim, luminance(im.get(int(px), int(eye.y))));
      }
      EXPECT_GT(rim, luminance(centre) + 0.15f);
    }
  }
}

// Texture point (u, v) of a picture.
img::Rgba at(const img::Image& im, float u, float v) { return im.get(int(u * im.width()), int(v * im.height())); }

TEST(MaskPictures, EyePicturesHoldTheirImagesInTheParticleQuartersWithHoleWindowsAtTheCentres) {
  for (int m = 0; m < md::MASK_COUNT; ++m) {
    SCOPED_TRACE(m);
    const img::Image& im = picture(numbered("img/mask/eye_m%02d.png", m + 1));
    ASSERT_EQ(im.width(), 256);
    ASSERT_EQ(im.height(), 256);
    const md::MaskDesign& d = md::MASKS[m];
    // Each quarter's image stays clear of the quarter's border, so mipmaps do not bleed.
    for (int i = 0; i < 256; ++i)
      for (int edge : {0, 127, 128, 255}) {
        EXPECT_EQ(im.get(i, edge).a, 0.0f) << i << "," << edge;
        EXPECT_EQ(im.get(edge, i).a, 0.0f) << edge << "," << i;
      }
    // Hole windows: white and opaque at the pupil window centres.
    std::vector<float> windows = d.style == 0 ? std::vector<float>{0.75f} : std::vector<float>{0.25f, 0.75f};
    for (float u : windows) {
      img::Rgba c = at(im, u, 0.75f);
      EXPECT_EQ(c.a, 1.0f);
      EXPECT_GT(luminance(c), 0.95f);
    }
    // The images the particles show: pupils centred in their quarters (dark centre, coloured ring).
    std::vector<std::pair<float, float>> pupils =
        d.style == 0 ? std::vector<std::pair<float, float>>{{0.25f, 0.75f}}
                     : std::vector<std::pair<float, float>>{{0.25f, 0.25f}, {0.75f, 0.25f}};
    // For style 0 the pupil is in the lower left quarter; otherwise there is one in each upper
    // quarter, above the windows.
    for (auto [u, v] : pupils) {
      EXPECT_GT(at(im, u, v).a, 0.9f);
      EXPECT_LT(luminance(at(im, u, v)), 0.1f);
    }
    if (d.style == 0) {
      EXPECT_GT(luminance(at(im, 0.25f, 0.25f)), 0.8f);  // eyeball
      EXPECT_EQ(at(im, 0.75f, 0.25f).a, 0.0f);            // glints sit off-centre
    }
  }
}

TEST(MaskPictures, EffectSpritesFadeOutBeforeTheirEdgesAndTheMistFillsEveryQuarter) {
  const char* sprites[] = {"img/mask/mat/matcc_pfxGlow.png", "img/charmfx/chfx_me_glow.png",
                           "img/charmfx/chfx_sl_glow.png",   "img/charmfx/chfx_se_glow.png",
                           "img/charmfx/chfx_sg_glow.png",   "img/charmfx/chfx_sb_smoke.png",
                           "img/charmfx/chfx_cm_glow.png",   "img/charmfx/chfx_cp_stars.png",
                           "img/charmfx/chfx_ms_glow.png",   "img/mask/mat/mat_smoke.png"};
  for (const char* path : sprites) {
    SCOPED_TRACE(path);
    const img::Image& im = picture(path);
    ASSERT_GT(im.width(), 0);
    const bool grid = std::string(path).find("_sg_") != std::string::npos || std::string(path).find("_sb_") != std::string::npos ||
                      std::string(path).find("_cm_") != std::string::npos || std::string(path).find("_cp_") != std::string::npos;
    // The grid test must come first: chfx_sb_smoke.png also ends in smoke.png but has 3 x 3 cells,
    // while mat_smoke.png has 2 x 2.
    const int cells = grid ? 3 : std::string(path).find("smoke.png") != std::string::npos ? 2 : 1;
    ASSERT_EQ(im.width() % cells, 0);
    const int cell = im.width() / cells;
    for (int cy = 0; cy < cells; ++cy)
      for (int cx = 0; cx < cells; ++cx) {
        float inner = 0, border = 0;
        for (int i = 0; i < cell; ++i) {
          // Takes the highest alpha on the four sides of the cell, so one visible border pixel is
          // enough to fail.
          border = std::max({border, im.get(cx * cell + i, cy * cell).a, im.get(cx * cell, cy * cell + i).a,
                             im.get(cx * cell + i, cy * cell + cell - 1).a, im.get(cx * cell + cell - 1, cy * cell + i).a});
          // Follows the cell's middle row, which must reach an alpha above 0.3 somewhere; an empty
          // cell would otherwise pass the border check.
          inner = std::max(inner, im.get(cx * cell + i, cy * cell + cell / 2).a);
        }
        EXPECT_LT(border, 0.01f) << cx << "," << cy;
        EXPECT_GT(inner, 0.3f) << cx << "," << cy;
      }
  }
}

// Each mask's eye overlay fills its two holes with eyes looking out and leaves the rest clear, so
// over the mask picture it changes nothing but the sockets.
TEST(MaskPictures, EyeOverlaysFillTheHolesAndNothingElse) {
  for (int m = 0; m < md::MASK_COUNT; ++m) {
    SCOPED_TRACE(m);
    const img::Image& im = picture(numbered("img/mask/ma_%02d_eo.png", m + 1));
    const md::MaskDesign& d = md::MASKS[m];
    ASSERT_EQ(im.width(), md::PICTURE_SIZE);
    ASSERT_EQ(im.height(), md::PICTURE_SIZE);
    int strays = 0;
    for (int y = 0; y < im.height(); ++y)
      for (int x = 0; x < im.width(); ++x) {
        const md::Pt p{x + 0.5f, y + 0.5f};
        // The smaller value belongs to the nearer hole, so a pixel is a stray only when it is
        // beyond the limit of both. The limit of 1.3 leaves a margin round the hole for soft
        // edges.
        const float v = std::min(md::eyeHoleValue(d, p, d.eyeL), md::eyeHoleValue(d, p, d.eyeR));
        if (v > 1.3f && im.get(x, y).a > 0) ++strays;
      }
    EXPECT_EQ(strays, 0) << "painted pixels outside the eye holes";
    for (md::Pt eye : {d.eyeL, d.eyeR}) {
      const img::Rgba centre = im.get(int(eye.x), int(eye.y));
      EXPECT_GT(centre.a, 0.9f);  // the pupil
      EXPECT_LT(luminance(centre), 0.2f);
      // Within the hole, beside the pupil: the eyeball, or the iris's glow.
      const float side = std::min(d.holeRx, d.holeRy) * 0.45f;
      const img::Rgba beside = im.get(int(eye.x + side), int(eye.y));
      EXPECT_GT(beside.a, 0.5f);
      EXPECT_GT(luminance(beside), luminance(centre) + 0.2f);
    }
  }
}

}  // namespace
}  // namespace qvt
