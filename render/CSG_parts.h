#pragma once
// Recipe objects nested in layers and textures: bump maps, shadows and random generators.
#include "render/CSG.h"

namespace qvt {

class CSG_BUMP : public CSG {
 public:
  CSG_BUMP() : CSG(e_type::CSG_BUMP) {}
  void parse(const json& v) override;

  char bumpBmp[STRING_SIZE] = "";
  char lightBmp[STRING_SIZE] = "";  // 128 x 128
  dr_ut_mixer::e_mixMode bumpMixMode = dr_ut_mixer::NO_MIX;
  uint8_t bumpAlpha = 255;
  bool useOwnAlpha = false;  // read, not used
};

class CSG_SHADOW : public CSG {
 public:
  static constexpr float MAX_BLUR_RADIUS = 40;  // game units; wider blurs take minutes

  CSG_SHADOW() : CSG(e_type::CSG_SHADOW) {}
  void parse(const json& v) override;

  dr_ut_mixer::e_mixMode shadowMixMode = dr_ut_mixer::NO_MIX;  // texture layers only
  ut_color shadowColor{0, 0, 0, 255};                          // alpha from "SHADOW_ALPHA"
  vecf2 shadowPosition;                                        // offset in game units
  float gaussBlurRadius = 0;                                   // game units
  float fastBlurRadius = 0;                                    // read, not used
};

// A random source of a filler: fixed value a, uniform in a..b, or Gaussian with mean a and
// spread b (ut_randomGenerator_f kinds).
class CSG_GENERATOR_BASE : public CSG {
 public:
  enum e_kind : int32_t { FIXED = 1, UNIFORM = 2, GAUSS = 3 };

  CSG_GENERATOR_BASE(e_type t, float fixedValue) : CSG(t), a(fixedValue) {}
  void parse(const json& v) override;

  int32_t kind = FIXED;
  float a;
  float b = 0;
};

template <CSG::e_type T, int FIXED_START>
class CSG_GENERATOR_F : public CSG_GENERATOR_BASE {
 public:
  CSG_GENERATOR_F() : CSG_GENERATOR_BASE(T, static_cast<float>(FIXED_START)) {}
};

using CSG_GENERATOR_F_YPOS = CSG_GENERATOR_F<CSG::e_type::CSG_GENERATOR_F_YPOS, 0>;
using CSG_GENERATOR_F_ZOOM = CSG_GENERATOR_F<CSG::e_type::CSG_GENERATOR_F_ZOOM, 1>;
using CSG_GENERATOR_F_ROTATION = CSG_GENERATOR_F<CSG::e_type::CSG_GENERATOR_F_ROTATION, 0>;
using CSG_GENERATOR_F_TILT = CSG_GENERATOR_F<CSG::e_type::CSG_GENERATOR_F_TILT, 0>;
using CSG_GENERATOR_F_POS = CSG_GENERATOR_F<CSG::e_type::CSG_GENERATOR_F_POS, 0>;

}  // namespace qvt
