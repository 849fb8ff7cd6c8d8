/*
 * Reads the small recipe parts, namely bump maps, shadows and random generators, each overwriting
 * only the members its JSON object holds, so a part can be parsed over an earlier one.
 */
#include "render/CSG_parts.h"

namespace qvt {

void CSG_BUMP::parse(const json& v) {
  readString(v, "BUMP_BMP", bumpBmp);
  readString(v, "LIGHT_BMP", lightBmp);
  readMixMode(v, "BUMP_MIX_MODE", bumpMixMode);
  readByte(v, "BUMP_ALPHA", bumpAlpha);
  readBool(v, "USE_OWN_ALPHA", useOwnAlpha);
}

void CSG_SHADOW::parse(const json& v) {
  readMixMode(v, "SHADOW_MIX_MODE", shadowMixMode);
  readColor_rgb(v, "SHADOW_COLOR_RGB", shadowColor);
  readByte(v, "SHADOW_ALPHA", shadowColor.a);
  readPoint_f2(v, "SHADOW_POSITION_XY", shadowPosition);
  readNumber(v, "GAUSS_BLUR_RADIUS", gaussBlurRadius, 0, MAX_BLUR_RADIUS);
  readNumber(v, "FAST_BLUR_RADIUS", fastBlurRadius);
}

void CSG_GENERATOR_BASE::parse(const json& v) {
  // The first key present decides the kind.
  if (v.HasMember("FIXED_VALUE")) {
    // If the value isn't an object, the generator stays as it was; the other kinds aren't tried.
    if (const json* o = readObject(v, "FIXED_VALUE")) {
      kind = FIXED;
      readNumber(*o, "V", a);
    }
  } else if (v.HasMember("UNIFORM_MIN_MAX")) {
    if (const json* o = readObject(v, "UNIFORM_MIN_MAX")) {
      kind = UNIFORM;
      // A missing bound keeps the old number: a new zoom generator with only "MAX" 2 is uniform in
      // 1..2.
      readNumber(*o, "MIN", a);
      readNumber(*o, "MAX", b);
    }
  } else if (v.HasMember("GAUSS_MEAN_LAMBDA")) {
    if (const json* o = readObject(v, "GAUSS_MEAN_LAMBDA")) {
      kind = GAUSS;
      readNumber(*o, "MEAN", a);
      readNumber(*o, "LAMBDA", b);
    }
  }
}

}  // namespace qvt
