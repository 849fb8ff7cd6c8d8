#pragma once
// One particle: a plain record made of option parts, each filled from the next-particle settings
// (the SC_nP_ statics) when the particle is added. Which parts are live is told by the option bits.
#include <cstdint>

#include "framework/ut_fnTable.h"
#include "framework/ut_types.h"

namespace qvt {

class dy_base;
struct ps_particle_base;

// Two unsigned 32-bit integers: the two noise phases and their increments.
struct ut_point_ui2 {
  uint32_t x = 0, y = 0;
  constexpr bool operator==(const ut_point_ui2&) const = default;
};

// Entry of the particle atlas, 0 to PS_UV_COUNT - 1.
using ps_ma_uvType = int32_t;
constexpr int PS_UV_COUNT = 103;

// Option bits of a particle.
enum e_ps_opt {
  PS_OPT_COLORRAMP = 0x01,
  PS_OPT_SPEED = 0x02,
  PS_OPT_DAMP = 0x04,
  PS_OPT_FORCE = 0x08,
  PS_OPT_NOISE = 0x10,
  PS_OPT_ROTATION = 0x20,
  PS_OPT_ZOOM = 0x40,
};

// Runs when the deadline has passed; true when it changed the particle's atlas entry or colour.
using ps_callBack = bool (*)(ps_particle_base* p);

struct ps_opt_base {
  // Deadlines from here up are markers (ids) that finishParticlesNomalTime leaves alone.
  static constexpr int32_t MARKER_MS_FROM = 2147481647;

  int32_t delete_or_callBack_atMs = 0;  // game ms; also used as an id by callers
  ps_ma_uvType uvType = 0;
  float halfSize = 0;
  ut_color color;
  vecf2 position;           // relative to the anchor when there is one
  dy_base* dy = nullptr;    // anchor, not owned
  ps_callBack callBack = nullptr;

  static inline int32_t SC_nP_delete_or_callBack_atMs = 0;
  static inline ps_ma_uvType SC_nP_uvType = 0;
  static inline float SC_nP_halfSize = 8;
  static inline ut_color SC_nP_color{255, 255, 255, 255};
  static inline vecf2 SC_nP_position;
  static inline dy_base* SC_nP_dy = nullptr;
  static inline ps_callBack SC_nP_callBack = nullptr;
};

struct ps_opt_colorRamp {
  ut_color startColor;
  // Per channel: (end - start) / 2 when the end is not below the start, else 128 + (start - end) / 2.
  ut_color colorDelta;
  int32_t startChangeAtMs = 0, finishChangeAtMs = 0;

  static inline ut_color SC_nP_startColor{255, 255, 255, 255};
  static inline ut_color SC_nP_endColor{255, 255, 255, 0};
  static inline int32_t SC_nP_startChangeAtMs = 0, SC_nP_finishChangeAtMs = 0;
};

struct ps_opt_speed {
  vecf2 speed;  // game units per ms
  static inline vecf2 SC_nP_speed;
};

struct ps_opt_damp {
  float damp = 0;  // per ms
  static inline float SC_nP_damp = 0;
};

struct ps_opt_force {
  vecf2 force;  // added to the speed once per step
  static inline vecf2 SC_nP_force;
};

struct ps_opt_noise {
  const float* functionTable = nullptr;  // 16384 entries of ut_fnTables
  ut_point_ui2 functionIncr;             // phase increments per ms
  ut_point_ui2 functionPos;              // phases, 16 fraction bits
  vecf2 scale;

  // The noise offset of these phases and scale read from table (the result lives in ret_cache).
  static vecf2* SC_getNoiseCoords(const ut_point_ui2& phases, const vecf2& scale);
  static vecf2* SC_getNP_noiseCoords();
  vecf2* getNoiseCoords() const;
  static vecf2 noiseAt(const float* table, const ut_point_ui2& phases, const vecf2& scale);

  static inline const float* SC_nP_functionTable = ut_fnTables + ut_fnTable::NOISE * UT_FNTABLE_SIZE;
  static inline ut_point_ui2 SC_nP_functionIncr;
  static inline ut_point_ui2 SC_nP_functionPos;
  static inline vecf2 SC_nP_scale;
  static inline vecf2 ret_cache;
};

struct ps_opt_rotation {
  float currAngle = 0;     // radians
  float angularSpeed = 0;  // radians per ms
  float angularDamp = 0;   // per ms

  static inline float SC_nP_currAngle = 0, SC_nP_angularSpeed = 0, SC_nP_angularDamp = 0;
};

struct ps_opt_zoom {
  vecf2 currZoom{1, 1};
  vecf2 startZoomValue{1, 1}, finalZoomValue{1, 1};
  int32_t startChangeAtMs = 0, finishChangeAtMs = 0;

  static inline vecf2 SC_nP_startZoomValue{1, 1}, SC_nP_finalZoomValue{1, 1};
  static inline int32_t SC_nP_startChangeAtMs = 0, SC_nP_finishChangeAtMs = 0;
};

struct ps_particle_base : ps_opt_base,
                          ps_opt_colorRamp,
                          ps_opt_speed,
                          ps_opt_damp,
                          ps_opt_force,
                          ps_opt_noise,
                          ps_opt_rotation,
                          ps_opt_zoom {
  int32_t optSet = 0;  // e_ps_opt bits; the colour and zoom bits clear when their ramps end

  // Fills this particle from the next-particle settings.
  void setFromNextParticle();

  // The atlas rectangles (p0, p1) in texture coordinates; a quad takes (p0.x, p0.y), (p0.x, p1.y),
  // (p1.x, p1.y), (p1.x, p0.y). Filled by SC_initUVCoords.
  static vecf2 SC_UVCoords[PS_UV_COUNT][2];
  static void SC_initUVCoords();
  // The corners of one of the atlas quadrants in a random orientation (entries 76 to 91).
  static void SC_get_2x2randUV_normal_hflip_vflip_rot180(vecf2& p0, vecf2& p1);
};

// The option bits of the next particle and the helpers that set its ramps.
struct ps_particle {
  static inline int32_t SC_nP_optSet = 0;

  // Colour := start; the ramp runs from start to end between the two game times. Bits unchanged.
  static void SC_setColorRamp(ut_color start, ut_color end, int startMs, int endMs);
  static void SC_setZoomRamp(const vecf2& startZoom, const vecf2& endZoom, int startMs, int endMs);
};

}  // namespace qvt
