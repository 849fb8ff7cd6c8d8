#pragma once
// The particle controller: the standing particle containers of the game (additive and blended,
// under and over the middle draw levels), the optional top-top pair of the post-level screens and
// one custom container with a material of its caller's. It steps them every frame and paints them
// in the draw controller's particle bands.
#include "framework/ps_container.h"

namespace qvt {

class dr_material;

class ps_controller {
 public:
  static constexpr int TOP_ADD_CAPACITY = 4000, BOTTOM_ADD_CAPACITY = 2500, BLEND_CAPACITY = 1500;
  static constexpr int STANDING_RESERVE = 5;
  // bigOneMinuteStep ages every standing particle by this much.
  static constexpr int ONE_MINUTE_MS = 60000;

  // Creates the standing containers and paints them through the draw controller's band hooks.
  ps_controller();
  ~ps_controller();
  ps_controller(const ps_controller&) = delete;
  ps_controller& operator=(const ps_controller&) = delete;

  // Steps the standing containers with the game clock (paused: a step of 0 ms).
  void prePaint();
  void pausedPrePaint();
  // Steps the standing containers one minute ahead; returns the particles left.
  int bigOneMinuteStep();

  // Band painters.
  void paint_bottom();
  void paint_top();
  void stepPaint_topTop();

  void enableTopTop();
  void finishTopTop();
  ps_container* enableTopCustom(dr_material* material, int capacity, int reserve);
  void finishTopCustom();

  int getCurrNumParticles() const;

  static void SC_dbg_showDot(const vecf2& pos, ut_color c, int durationMs, float halfSize);

  static inline dr_material* SC_BASIC_MATERIAL_ADD = nullptr;
  static inline dr_material* SC_BASIC_MATERIAL_BLEND = nullptr;

  ps_container* topAdd = nullptr;
  ps_container* bottomAdd = nullptr;
  ps_container* topBlend = nullptr;
  ps_container* bottomBlend = nullptr;
  ps_container* topTopAdd = nullptr;
  ps_container* topTopBlend = nullptr;
  ps_container* bottomBlendExtra = nullptr;  // a caller's container, not owned
  ps_container* topCustom = nullptr;
  dr_material* topCustomMaterial = nullptr;  // not owned

 private:
  void stepStanding(int nowMs, int dtMs);
};

extern ps_controller* G_psC;

}  // namespace qvt
