/*
 * Draws floats through a member pointer that the init methods set, so get needs no switch on the
 * kind. Uniform and Gaussian draws both advance one private integer state through nextUnit, while
 * a fixed value leaves it alone.
 */
#include "framework/ut_randomGenerator_f.h"

#include <cmath>

#include "platform/clock.h"

namespace qvt {

namespace {
constexpr uint64_t MINSTD_MODULUS = 2147483647;  // 2^31 - 1
constexpr uint64_t MINSTD_MULTIPLIER = 16807;
}  // namespace

ut_randomGenerator_f::ut_randomGenerator_f() {
  // The platform's wall clock: real time in the game, repeatable under a virtual clock.
  const int64_t ns = eng::clock().wallNs();
  engineState = static_cast<uint32_t>(static_cast<uint32_t>(ns) % MINSTD_MODULUS);
  // A state of 0 would stay 0 at every multiplication, so the engine has to start from another
  // value.
  if (engineState == 0) engineState = 1;
}

ut_randomGenerator_f::ut_randomGenerator_f(int kind, float a, float b) : ut_randomGenerator_f() {
  switch (kind) {
    case KIND_FIXED: init_fixedValue(a); break;
    case KIND_UNIFORM: init_uniform(a, b); break;
    case KIND_GAUSS: init_gauss(a, b, 1); break;
    default: break;
  }
}

void ut_randomGenerator_f::init_fixedValue(float v) {
  fixedValue = v;
  generator = &ut_randomGenerator_f::get_fixedValue;
}

void ut_randomGenerator_f::init_uniform(float min, float max) {
  uniform = uniformParams{min, max};
  generator = &ut_randomGenerator_f::get_uniform;
}

void ut_randomGenerator_f::init_gauss(float mean, float sigma, float third) {
  fixedValue = third;
  gauss = gaussParams{mean, sigma};
  generator = &ut_randomGenerator_f::get_gauss;
}

float ut_randomGenerator_f::get() {
  if (!generator) return 0;
  return scale * (this->*generator)();
}

double ut_randomGenerator_f::nextUnit() {
  engineState = static_cast<uint32_t>(MINSTD_MULTIPLIER * engineState % MINSTD_MODULUS);
  // The state runs from 1 to 2147483646, so the result starts at 0 and stays below 1.
  return (engineState - 1) / 2147483646.0;
}

float ut_randomGenerator_f::get_uniform() {
  if (!uniform) return 0;
  return static_cast<float>(uniform->min + nextUnit() * (uniform->max - uniform->min));
}

// Polar method; every second value is the spare of the previous pair.
float ut_randomGenerator_f::get_gauss() {
  if (!gauss) return 0;
  float z;
  if (gauss->spareValid) {
    z = gauss->spare;
    gauss->spareValid = false;
  } else {
    float p, q, s;
    do {
      p = static_cast<float>(2 * nextUnit() - 1);
      q = static_cast<float>(2 * nextUnit() - 1);
      s = q * q + p * p;
    } while (!(s > 0 && s <= 1));
    // The loop keeps s above 0 for the logarithm and the division. With q = 0.6 and p = 0, s is
    // 0.36, m about 2.38 and z about 1.43.
    float m = std::sqrt(-2 * std::log(s) / s);
    // The spare is stored before mean and sigma are applied, since the return applies them to
    // either value of the pair.
    gauss->spare = p * m;
    gauss->spareValid = true;
    z = q * m;
  }
  return gauss->mean + z * gauss->sigma;
}

}  // namespace qvt
