#pragma once
// The recolour attack: a three-coloured glow leaves the mask, hangs on a spring from it, latches
// onto a random ball, is reeled onto it and turns it into a ball of another colour.
#include <cstdint>

#include "framework/dy_base.h"
#include "play/go_mat_base.h"
#include "play/ut_matFlyer.h"

namespace qvt {

class dr_bitmapColored;
class dr_material;
class go_ball;
class sfx_msPlayPlay;
class sfx_simple;

class go_mat_colorChange : public go_mat_base {
 public:
  enum e_mode { MODE_APPEAR = 0, MODE_SEARCH, MODE_LOCK, MODE_REEL, MODE_HOLD, MODE_SHRINK, MODE_FADE };
  static constexpr int NUM_GLOWS = 3;
  static constexpr float GLOW_FULL = 130, GLOW_RECOLOUR = 35;

  static inline dr_material* SC_material = nullptr;
  static const ut_color SC_a_glow_colors[NUM_GLOWS];
  static inline sfx_msPlayPlay* sfx_start = nullptr;
  static inline sfx_simple* sfx_lock1 = nullptr;
  static inline sfx_simple* sfx_lock2 = nullptr;
  static inline sfx_simple* sfx_do = nullptr;
  static void SC_init();
  static void SC_finish();

  explicit go_mat_colorChange(go_mask* mask);
  ~go_mat_colorChange() override;

  void prePaint() override;
  void preDelete() override;

  int mode = MODE_APPEAR;
  int32_t modeMs;
  int32_t startMs;
  int32_t lockedMs = 0;
  ut_matFlyer flyer;
  go_ball* target = nullptr;  // not owned
  float glowSize = 0;
  struct glow {
    dy_base place;
    dr_bitmapColored* bmp = nullptr;
    float angle = 0;
    uint32_t phase = 0;
  } glows[NUM_GLOWS];

 private:
  void setMode(int m);
  bool targetAlive() const;
  void forgetTarget();
  void step_glows();
  void pfx_step(ut_color c, int d);
  void do_colorChange();
  void watch(int priority);
};

}  // namespace qvt
