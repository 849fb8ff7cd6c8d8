/*
 * Turns the shared next-particle settings into a particle record, and serves the atlas rectangles
 * and noise lookups. Callers fill the SC_nP_ statics, directly or through the two ramp helpers,
 * and setFromNextParticle copies them as the option bits tell. The settings keep their values
 * after the copy, so the next particle starts from them too. SC_initUVCoords has to run before the
 * atlas rectangles are read.
 */
#include "framework/ps_particle.h"

#include <cstdlib>

namespace qvt {

vecf2 ps_particle_base::SC_UVCoords[PS_UV_COUNT][2];

namespace {

// The atlas entries as x0, y0, x1, y1 in sixteenths of the texture; x0 > x1 or y0 > y1 mirrors the
// cell. Entries 63 to 71 (the 3 x 3 grid of thirds) are not in sixteenths and are filled apart.
constexpr int GRID_FIRST = 63, GRID_LAST = 71;
// An entry's position is the uvType a particle carries, so inserting one in the middle would
// change the picture of those behind it and put GRID_FIRST and QUADRANTS_FIRST out of step.
constexpr signed char UV_SIXTEENTHS[PS_UV_COUNT][4] = {
    {0, 0, 1, 1},     {1, 0, 2, 1},     {2, 0, 3, 1},     {3, 0, 4, 1},     {4, 0, 5, 1},     {5, 0, 6, 1},
    {6, 0, 7, 1},     {0, 1, 1, 2},     {1, 1, 2, 2},     {2, 1, 3, 2},     {3, 1, 4, 2},     {0, 2, 1, 3},
    {1, 2, 2, 3},     {2, 2, 3, 3},     {6, 2, 7, 3},     {5, 2, 6, 3},     {4, 2, 5, 3},     {4, 1, 5, 2},
    {5, 1, 6, 2},     {6, 1, 7, 2},     {4, 3, 5, 4},     {0, 4, 2, 6},     {2, 4, 4, 6},     {0, 0, 0, 0},
    {6, 4, 8, 6},     {0, 8, 2, 10},    {2, 8, 4, 10},    {0, 10, 2, 12},   {2, 10, 4, 12},   {4, 8, 6, 10},
    {6, 8, 8, 10},    {4, 10, 6, 12},   {6, 10, 8, 12},   {0, 12, 4, 16},   {4, 12, 8, 16},   {4, 4, 6, 6},
    {6, 4, 8, 6},     {8, 0, 12, 4},    {8, 8, 12, 12},   {12, 12, 16, 16}, {8, 12, 12, 16},  {3, 2, 4, 3},
    {8, 4, 10, 8},    {0, 0, 8, 8},     {8, 0, 0, 8},     {0, 8, 8, 16},    {8, 0, 16, 8},    {10, 10, 14, 14},
    {14, 10, 10, 14}, {12, 12, 12, 12}, {12, 6, 14, 8},   {14, 6, 16, 8},   {12, 8, 14, 10},  {14, 8, 16, 10},
    {12, 10, 14, 12}, {14, 10, 16, 12}, {0, 3, 1, 4},     {14, 0, 16, 2},   {12, 0, 14, 2},   {10, 4, 12, 6},
    {14, 10, 16, 12}, {12, 10, 14, 12}, {0, 0, 16, 16},   {0, 0, 0, 0},     {0, 0, 0, 0},     {0, 0, 0, 0},
    {0, 0, 0, 0},     {0, 0, 0, 0},     {0, 0, 0, 0},     {0, 0, 0, 0},     {0, 0, 0, 0},     {0, 0, 0, 0},
    {5, 3, 6, 4},     {16, 0, 0, 16},   {0, 16, 16, 0},   {16, 16, 0, 0},   {0, 0, 8, 8},     {8, 0, 16, 8},
    {0, 8, 8, 16},    {8, 8, 16, 16},   {8, 0, 0, 8},     {16, 0, 8, 8},    {8, 8, 0, 16},    {16, 8, 8, 16},
    {0, 8, 8, 0},     {8, 8, 16, 0},    {0, 16, 8, 8},    {8, 16, 16, 8},   {8, 8, 0, 0},     {16, 8, 8, 0},
    {8, 16, 0, 8},    {16, 16, 8, 8},   {6, 3, 7, 4},     {10, 6, 12, 8},   {0, 6, 2, 8},     {2, 6, 0, 8},
    {12, 2, 14, 4},   {14, 2, 16, 4},   {12, 4, 14, 6},   {14, 4, 16, 6},   {0, 6, 2, 8},     {2, 6, 4, 8},
    {6, 6, 8, 8},
};

// The quadrant entries in their four orientations.
constexpr int QUADRANTS_FIRST = 76;

}  // namespace

void ps_particle_base::SC_initUVCoords() {
  for (int i = 0; i < PS_UV_COUNT; ++i) {
    const signed char* e = UV_SIXTEENTHS[i];
    SC_UVCoords[i][0] = {float(e[0]) / 16.f, float(e[1]) / 16.f};
    SC_UVCoords[i][1] = {float(e[2]) / 16.f, float(e[3]) / 16.f};
  }
  // Replaces the zero rectangles left by the first loop; entry 67 is row 1, column 1 and spans 1/3
  // to 2/3 both ways.
  for (int i = GRID_FIRST; i <= GRID_LAST; ++i) {
    const int row = (i - GRID_FIRST) / 3, column = (i - GRID_FIRST) % 3;
    SC_UVCoords[i][0] = {float(column) / 3.f, float(row) / 3.f};
    SC_UVCoords[i][1] = {float(column + 1) / 3.f, float(row + 1) / 3.f};
  }
}

void ps_particle_base::SC_get_2x2randUV_normal_hflip_vflip_rot180(vecf2& p0, vecf2& p1) {
  // The mask gives 0 to 15; a 6 picks entry 82, the quadrant from x 0 to 0.5 and y 0.5 to 1 with x
  // mirrored. Each call takes one number from the shared lrand48 sequence.
  const int entry = QUADRANTS_FIRST + int(lrand48() & 15);
  p0 = SC_UVCoords[entry][0];
  p1 = SC_UVCoords[entry][1];
}

void ps_particle_base::setFromNextParticle() {
  optSet = ps_particle::SC_nP_optSet;
  delete_or_callBack_atMs = SC_nP_delete_or_callBack_atMs;
  uvType = SC_nP_uvType;
  halfSize = SC_nP_halfSize;
  color = SC_nP_color;
  position = SC_nP_position;
  dy = SC_nP_dy;
  callBack = SC_nP_callBack;

  // From here on, fields of a part whose bit is clear keep what the record held before, so test
  // optSet before reading them.
  if (optSet & PS_OPT_COLORRAMP) {
    startColor = SC_nP_startColor;
    // Seeded with the start colour, then turned into the difference to the end colour, so
    // startColor has to be set first.
    colorDelta = startColor;
    colorDelta.setColorToDiference(SC_nP_endColor);
    ps_opt_colorRamp::startChangeAtMs = ps_opt_colorRamp::SC_nP_startChangeAtMs;
    ps_opt_colorRamp::finishChangeAtMs = ps_opt_colorRamp::SC_nP_finishChangeAtMs;
  }
  if (optSet & PS_OPT_SPEED) speed = SC_nP_speed;
  if (optSet & PS_OPT_DAMP) damp = SC_nP_damp;
  if (optSet & PS_OPT_FORCE) force = SC_nP_force;
  if (optSet & PS_OPT_NOISE) {
    functionTable = SC_nP_functionTable;
    functionIncr = SC_nP_functionIncr;
    functionPos = SC_nP_functionPos;
    scale = SC_nP_scale;
  }
  if (optSet & PS_OPT_ROTATION) {
    currAngle = SC_nP_currAngle;
    angularSpeed = SC_nP_angularSpeed;
    angularDamp = SC_nP_angularDamp;
  }
  // Reset even without a zoom ramp, so a reused record does not keep an earlier particle's zoom.
  currZoom = {1, 1};
  if (optSet & PS_OPT_ZOOM) {
    currZoom = startZoomValue = SC_nP_startZoomValue;
    finalZoomValue = SC_nP_finalZoomValue;
    ps_opt_zoom::startChangeAtMs = ps_opt_zoom::SC_nP_startChangeAtMs;
    ps_opt_zoom::finishChangeAtMs = ps_opt_zoom::SC_nP_finishChangeAtMs;
  }
}

vecf2 ps_opt_noise::noiseAt(const float* table, const ut_point_ui2& phases, const vecf2& scale) {
  // The mask wraps the index, which needs a power-of-two table size. With 16384 entries, phase
  // 0x18000 reads entry 1, its half step dropped without interpolation, and 0x40000000 reads entry
  // 0 again.
  constexpr uint32_t MASK = UT_FNTABLE_SIZE - 1;
  return {table[(phases.x >> 16) & MASK] * scale.x, table[(phases.y >> 16) & MASK] * scale.y};
}

// Reads the next particle's table whatever phases are passed. ret_cache is shared with
// getNoiseCoords, so a later call of either overwrites the result.
vecf2* ps_opt_noise::SC_getNoiseCoords(const ut_point_ui2& phases, const vecf2& scale) {
  ret_cache = noiseAt(SC_nP_functionTable, phases, scale);
  return &ret_cache;
}

vecf2* ps_opt_noise::SC_getNP_noiseCoords() { return SC_getNoiseCoords(SC_nP_functionPos, SC_nP_scale); }

vecf2* ps_opt_noise::getNoiseCoords() const {
  ret_cache = noiseAt(functionTable, functionPos, scale);
  return &ret_cache;
}

// Without PS_OPT_COLORRAMP in SC_nP_optSet the particle takes only the start colour.
void ps_particle::SC_setColorRamp(ut_color start, ut_color end, int startMs, int endMs) {
  ps_opt_base::SC_nP_color = start;
  ps_opt_colorRamp::SC_nP_startColor = start;
  ps_opt_colorRamp::SC_nP_endColor = end;
  ps_opt_colorRamp::SC_nP_startChangeAtMs = startMs;
  ps_opt_colorRamp::SC_nP_finishChangeAtMs = endMs;
}

void ps_particle::SC_setZoomRamp(const vecf2& startZoom, const vecf2& endZoom, int startMs, int endMs) {
  ps_opt_zoom::SC_nP_startZoomValue = startZoom;
  ps_opt_zoom::SC_nP_finalZoomValue = endZoom;
  ps_opt_zoom::SC_nP_startChangeAtMs = startMs;
  ps_opt_zoom::SC_nP_finishChangeAtMs = endMs;
}

}  // namespace qvt
