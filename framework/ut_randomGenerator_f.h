#pragma once
// A configurable source of random floats (fixed, uniform or Gaussian) with its own
// minimal-standard generator, so drawing from it never disturbs the C library's sequence.
#include <cstdint>
#include <optional>

namespace qvt {

class ut_randomGenerator_f {
 public:
  // Kinds of a background recipe's generator.
  enum e_kind { KIND_FIXED = 1, KIND_UNIFORM = 2, KIND_GAUSS = 3 };

  // Scale 1 and no kind yet; the engine is seeded from the wall clock.
  ut_randomGenerator_f();
  // Builds the kind of a recipe generator with its two values a and b; an unknown kind leaves
  // the source without one.
  ut_randomGenerator_f(int kind, float a, float b);

  void init_fixedValue(float v);
  void init_uniform(float min, float max);
  // `third` is kept in the fixed value and not used by the Gaussian kind.
  void init_gauss(float mean, float sigma, float third);

  // scale times a value of the chosen kind; 0 for a source that was never given a kind.
  float get();
  float get_fixedValue() { return fixedValue; }
  float get_uniform();
  float get_gauss();

  // Every value drawn is multiplied by it.
  float scale = 1;

 private:
  struct uniformParams {
    float min, max;
  };
  struct gaussParams {
    float mean, sigma, spare = 0;
    bool spareValid = false;
  };

  // Canonical float in [0, 1) from the minimal-standard engine.
  double nextUnit();

  float fixedValue = 0;
  float (ut_randomGenerator_f::*generator)() = nullptr;
  uint32_t engineState;
  std::optional<uniformParams> uniform;
  std::optional<gaussParams> gauss;
};

}  // namespace qvt
