#pragma once
// Helpers of the particle tests: next-particle settings back to a known state, and reading a
// quad's place back from a container's vertex stream.
#include "framework/ps_container.h"

namespace qvt::test {

// A plain particle: no options, deadline far ahead, entry 16, half size 10 at (100, 100), white.
inline void resetNextParticle() {
  ps_particle::SC_nP_optSet = 0;
  ps_opt_base::SC_nP_delete_or_callBack_atMs = 1000000;
  ps_opt_base::SC_nP_uvType = 16;
  ps_opt_base::SC_nP_halfSize = 10;
  ps_opt_base::SC_nP_color = {255, 255, 255, 255};
  ps_opt_base::SC_nP_position = {100, 100};
  ps_opt_base::SC_nP_dy = nullptr;
  ps_opt_base::SC_nP_callBack = nullptr;
  ps_particle::SC_setColorRamp({255, 255, 255, 255}, {255, 255, 255, 255}, 0, 0);
  ps_opt_speed::SC_nP_speed = {};
  ps_opt_damp::SC_nP_damp = 0;
  ps_opt_force::SC_nP_force = {};
  ps_opt_noise::SC_nP_functionTable = ut_fnTables + ut_fnTable::NOISE * UT_FNTABLE_SIZE;
  ps_opt_noise::SC_nP_functionIncr = {};
  ps_opt_noise::SC_nP_functionPos = {};
  ps_opt_noise::SC_nP_scale = {};
  ps_opt_rotation::SC_nP_currAngle = 0;
  ps_opt_rotation::SC_nP_angularSpeed = 0;
  ps_opt_rotation::SC_nP_angularDamp = 0;
  ps_particle::SC_setZoomRamp({1, 1}, {1, 1}, 0, 0);
}

inline vecf2 vertex(const ps_container_base& c, int quad, int k) {
  const dr_vertexPos& v = c.positions[size_t(quad) * 4 + k];
  return {v.x, v.y};
}

inline vecf2 quadCentre(const ps_container_base& c, int quad) {
  vecf2 s;
  for (int k = 0; k < 4; ++k) s += vertex(c, quad, k);
  return s * 0.25f;
}

}  // namespace qvt::test
