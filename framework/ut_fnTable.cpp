#include "framework/ut_fnTable.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace qvt {

float ut_fnTables[UT_FNTABLE_COUNT * UT_FNTABLE_SIZE];
int ut_fnTable::currIndex = 0;
vecf2 ut_fnTable::tmpReturn;
bool ut_fnTable::built = false;

namespace {

constexpr double TWO_POW_30 = 1073741824.0;
constexpr double TWO_POW_31 = 2147483648.0;

float* table(int k) { return ut_fnTables + k * UT_FNTABLE_SIZE; }

// Levels that hold for a random number of entries: `spread` sets how far apart the changes lie
// and `levelOf` turns a draw into the next level. The state carries over between passes.
struct randomSteps {
  double level = 0, threshold = 0, step = 100, sum = 0;

  template <class F>
  void addPass(float* out, int spread, F levelOf) {
    for (int i = 0; i < UT_FNTABLE_SIZE; ++i) {
      sum += step;
      out[i] += static_cast<float>(level);
      if (sum >= threshold) {
        threshold = sum + spread * (lrand48() % 2000);
        step = static_cast<double>(lrand48() % 100 + 10);
        level = levelOf(lrand48());
      }
    }
  }
};

// An angle from two draws; their float product is a large, scattered number.
float randomAngle() {
  float a = static_cast<float>(lrand48());
  return a * static_cast<float>(lrand48());
}

// The generator's state when the tables were built and after: a game started again in the same
// process (the tests, the level prover) from that state goes on as the first game did, and as a
// fresh process would.
unsigned short stateBefore[3], stateAfter[3];

void readState(unsigned short out[3]) {
  unsigned short probe[3] = {};
  std::copy_n(seed48(probe), 3, out);
  seed48(out);
}
}  // namespace

void ut_fnTable::SC_ut_fnTable_init() {
  if (built) {
    unsigned short now[3];
    readState(now);
    if (std::equal(now, now + 3, stateBefore)) {
      seed48(stateAfter);
      currIndex = 0;
    }
    return;
  }
  built = true;
  readState(stateBefore);
  for (int i = 0; i < UT_FNTABLE_COUNT * UT_FNTABLE_SIZE; ++i) ut_fnTables[i] = 0;

  for (int i = 0; i < UT_FNTABLE_SIZE; ++i) {
    float a = static_cast<float>(i) * (1.0f / UT_FNTABLE_SIZE) * 2.0f * std::numbers::pi_v<float>;
    table(SIN)[i] = std::sin(a);
    table(COS)[i] = std::cos(a);
  }
  for (int i = 0; i < UT_FNTABLE_SIZE; ++i)
    table(RANDOM)[i] = static_cast<float>(lrand48() / TWO_POW_30 - 1);

  // Fifty slow sine layers of random frequency; the phase runs on from layer to layer.
  double phase = 0;
  for (int layer = 0; layer < 50; ++layer) {
    double delta = lrand48() / (100.0 * 2147483647.0);
    for (int i = 0; i < UT_FNTABLE_SIZE; ++i) {
      table(NOISE)[i] += 0.1f * std::sin(static_cast<float>(phase));
      phase += delta;
    }
  }

  randomSteps steps;
  steps.addPass(table(STEPS), 4, [](long r) { return r / TWO_POW_30 - 1; });

  randomSteps summed;
  for (int pass = 0; pass < 3; ++pass)
    summed.addPass(table(SUMMED_STEPS), 12, [](long r) { return r / (3 * TWO_POW_30) - 1.0 / 3; });

  for (int i = 0; i < UT_FNTABLE_SIZE; ++i) {
    float a = randomAngle();
    table(RADIAL_X)[i] = std::cos(a);
    table(RADIAL_Y)[i] = std::sin(a);
  }
  for (int i = 0; i < UT_FNTABLE_SIZE; ++i) {
    float a = randomAngle();
    float r = static_cast<float>(lrand48() / TWO_POW_31);
    table(RADIAL_AREA_X)[i] = r * std::cos(a);
    table(RADIAL_AREA_Y)[i] = r * std::sin(a);
  }
  readState(stateAfter);
}

void ut_fnTable::SC_incrementIndex() { currIndex = currIndex + 1 >= UT_FNTABLE_SIZE ? 0 : currIndex + 1; }

vecf2& ut_fnTable::SC_getRandomRadial_step() {
  tmpReturn = {SC_get(RADIAL_X, currIndex), SC_get(RADIAL_Y, currIndex)};
  SC_incrementIndex();
  return tmpReturn;
}

vecf2& ut_fnTable::SC_getRandomRadialArea_step() {
  tmpReturn = {SC_get(RADIAL_AREA_X, currIndex), SC_get(RADIAL_AREA_Y, currIndex)};
  SC_incrementIndex();
  return tmpReturn;
}

}  // namespace qvt
