/*
 * Fills in the static next-particle settings that the particle classes hold, and supplies clock,
 * random and colour shortcuts. The set-up helpers make no particle themselves, and a value they
 * write stays until something writes it again, so they have to run before the particle they are
 * meant for is created.
 */
#pragma once
// Small helpers shared by the balls' particle effects: the next-particle settings in one call,
// random numbers, colour tweaks and the clock.
#include <cstdlib>

#include "framework/ga_controller.h"
#include "framework/ma_math.h"
#include "framework/ps_container.h"
#include "framework/ps_controller.h"
#include "framework/ps_particle.h"
#include "framework/ut_fnTable.h"

namespace qvt::ball_pfx {

inline int now() { return G_gaC ? G_gaC->gameMs : 0; }
inline int frameMs() { return G_gaC ? G_gaC->frameMs : 16; }
inline float rand01() { return ma_randomFloat(1.0f); }
// Gives 0 to n - 1; the guard keeps a zero n out of the remainder.
inline int randMs(int n) { return n > 0 ? int(lrand48() % n) : 0; }
inline float randSign() { return lrand48() % 2 ? 1.0f : -1.0f; }
inline vecf2 disc() { return ut_fnTable::SC_getRandomRadialArea_step(); }
inline vecf2 direction() { return ut_fnTable::SC_getRandomRadial_step(); }

inline ut_color withAlpha(ut_color c, unsigned char a) {
  c.a = a;
  return c;
}
inline ut_color turbulent(ut_color c, float k) {
  c.addTurbulence(k);
  return c;
}

// Sets up the next particle: its options, deadline, picture, half size, place and anchor.
inline void resetNext(int optSet, int deadline, ps_ma_uvType uv, float halfSize, const vecf2& pos,
                      dy_base* anchor = nullptr) {
  ps_particle::SC_nP_optSet = optSet;
  ps_opt_base::SC_nP_delete_or_callBack_atMs = deadline;
  ps_opt_base::SC_nP_uvType = uv;
  ps_opt_base::SC_nP_halfSize = halfSize;
  ps_opt_base::SC_nP_position = pos;
  ps_opt_base::SC_nP_dy = anchor;
  // Clears a callback left by an earlier particle, so an effect that wants one sets it after this
  // call. Noise, spin and zoom settings are not reset here.
  ps_opt_base::SC_nP_callBack = nullptr;
}

inline void setNoise(unsigned incr, float scale) {
  ps_opt_noise::SC_nP_functionIncr = {incr, incr};
  // Random start points keep particles from all following the same stretch of noise.
  ps_opt_noise::SC_nP_functionPos = {unsigned(lrand48()), unsigned(lrand48())};
  ps_opt_noise::SC_nP_scale = {scale, scale};
}

inline void setSpin(float angle, float speed, float damp = 0) {
  ps_opt_rotation::SC_nP_currAngle = angle;
  ps_opt_rotation::SC_nP_angularSpeed = speed;
  ps_opt_rotation::SC_nP_angularDamp = damp;
}

inline void setZoom(float from, float to, int startMs, int endMs) {
  ps_particle::SC_setZoomRamp({from, from}, {to, to}, startMs, endMs);
}

}  // namespace qvt::ball_pfx
