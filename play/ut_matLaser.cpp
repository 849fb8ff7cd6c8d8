/*
 * Draws a laser as a single line and lays glows under the mask. A laser is switched on at a ball,
 * aimed by its owner, faded and switched off; the fade advances only when fading is called, so the
 * owner has to keep calling it. The eye laser's turn is a flag shared by all attacks, while the
 * glows live in a shared particle container and are found again by their marker.
 */
#include "play/ut_matLaser.h"

#include <algorithm>

#include "framework/dy_dynamic.h"
#include "framework/ga_controller.h"
#include "framework/ps_controller.h"
#include "play/ball_color.h"
#include "play/go_ball.h"
#include "play/go_mask.h"
#include "play/go_mat_base.h"
#include "play/ut_mask_eyes.h"
#include "render/dr_controller.h"
#include "render/dr_line.h"

namespace qvt {

namespace {
constexpr float G2P = dy_dynamic::SC_game2physicsFactor;
// A full fade from 255 to 0 takes 765 ms.
constexpr int FADE_MS_PER_UNIT = 3;
constexpr int EYE_LASER_DRAW_LEVEL = 103;
constexpr float EYE_LASER_WIDTH = 20;
int32_t nowMs() { return G_gaC ? G_gaC->gameMs : 0; }
}  // namespace

ut_matLaser::ut_matLaser(int level, dr_lineWidthFill m, float w, bool add)
    : drawLevel(level), mode(m), width(w), additive(add) {}

ut_matLaser ut_matLaser::eyeLaser(dr_lineWidthFill m, bool add) {
  return ut_matLaser(EYE_LASER_DRAW_LEVEL, m, EYE_LASER_WIDTH, add);
}

bool ut_matLaser::takeEyeLaserTurn(bool& held) {
  if (go_mat_base::SC_anyLaserActive) return false;
  go_mat_base::SC_anyLaserActive = held = true;
  return true;
}

void ut_matLaser::giveBackEyeLaserTurn(bool& held) {
  // Only the holder clears the shared flag, so a caller that never got the turn cannot end
  // another's, and calling this twice does no harm.
  if (held) go_mat_base::SC_anyLaserActive = false;
  held = false;
}

void ut_matLaser::on(go_ball* ball) {
  // Removes an earlier line and resets the fade start to -1, so the new line does not inherit a
  // running fade.
  off();
  const ut_color c = ball_color::SC_COLOR_RAYBALL_FORCEFIELD[ball ? ball->colorIndex() : 0];
  dr_material* m = additive ? dr_line_basic::dr_LINES_MATERIAL_ADD : dr_line_basic::dr_LINES_MATERIAL_BLEND;
  const vecf2 at = ball ? ball->position() : vecf2{};
  line = new dr_line(drawLevel, true, c, at, at, mode, width, 0.6f, m);
}

void ut_matLaser::aimFrom(const vecf2& from, const vecf2& to) {
  if (!line) return;
  line->p0 = from;
  line->p1 = to;
  line->reExtrude = true;
}

void ut_matLaser::startFade() {
  fadeFromMs = nowMs();
  if (line) line->setAlpha(255);
}

int ut_matLaser::fading() {
  if (!line) return 0;
  // A negative start means no fade has begun. After 300 ms the alpha is 255 - 100 = 155, and max
  // keeps a late call from wrapping around in uint8_t.
  if (fadeFromMs >= 0) line->setAlpha(uint8_t(std::max(0, 255 - (nowMs() - fadeFromMs) / FADE_MS_PER_UNIT)));
  return line->color.a;
}

void ut_matLaser::aim(go_mask* mask, const vecf2& to) {
  if (!line || !mask) return;
  aimFrom(mask->getPos(), to);
  if (ut_mask_eyes* eyes = mask->getEyes()) {
    ut_mask_eyes::SC_nL_pos = to * G2P;
    // This look lasts one frame, so aim has to be called each frame to hold the gaze. A stronger
    // look may win, but the line is aimed anyway.
    eyes->lookAt(ut_mask_eyes::LOOK_POS_PHYS_35);
  }
}

void ut_matLaser::eyesOnEnd() const {
  ut_mask_eyes* eyes = go_mask::SC_getCurrEyes();
  if (!line || !eyes) return;
  ut_mask_eyes::SC_nL_pos = line->p1 * G2P;
  eyes->lookAt(ut_mask_eyes::LOOK_POS_PHYS_ALWAYS);
}

void ut_matLaser::off() {
  // The line is removed through the draw controller; without one only the pointer is dropped.
  if (line && G_drC) G_drC->deleteObject(line);
  line = nullptr;
  fadeFromMs = -1;
}

void ut_matMaskGlow::add(go_mask* mask, int32_t marker, int uv, ut_color c, float zoomTo, float angle, float spin) {
  ps_container* bottom = G_psC ? G_psC->bottomAdd : nullptr;
  if (!bottom || !mask) return;
  const int32_t now = nowMs();
  ps_particle::SC_nP_optSet = PS_OPT_ZOOM | PS_OPT_ROTATION;
  ps_opt_base::SC_nP_uvType = uv;
  ps_opt_base::SC_nP_halfSize = 1;
  ps_opt_base::SC_nP_position = {0, 0};
  ps_opt_base::SC_nP_dy = &mask->dyMask;
  ps_opt_base::SC_nP_callBack = nullptr;
  // The marker goes into the expiry field and also serves as the key by which rampTo and end find
  // the glow, so glows that are to be handled apart need different markers.
  ps_opt_base::SC_nP_delete_or_callBack_atMs = marker;
  ps_opt_base::SC_nP_color = c;
  ps_opt_rotation::SC_nP_currAngle = angle;
  ps_opt_rotation::SC_nP_angularSpeed = spin;
  ps_opt_rotation::SC_nP_angularDamp = 0;
  ps_particle::SC_setZoomRamp({20, 20}, {zoomTo, zoomTo}, now, now + 1000);
  bottom->forceAddParticle_try();
}

void ut_matMaskGlow::rampTo(go_mask* mask, int32_t marker, ut_color to, bool setAlpha, int ms) {
  ps_container* bottom = G_psC ? G_psC->bottomAdd : nullptr;
  if (!bottom || !mask) return;
  const int32_t now = nowMs();
  // The container remembers the place of this search between calls, so no other search may start
  // on it inside the loop.
  for (ps_particle_base* p = bottom->it_dy_msId_getFirstParticle(&mask->dyMask, marker); p;
       p = bottom->it_dy_msId_getNextParticle()) {
    ut_color end = to;
    if (!setAlpha) end.a = p->color.a;
    // Starting from the present colour lets a new ramp take over from a running one without a
    // jump.
    p->startColor = p->color;
    p->colorDelta = p->color;
    p->colorDelta.setColorToDiference(end);
    p->ps_opt_colorRamp::startChangeAtMs = now;
    p->ps_opt_colorRamp::finishChangeAtMs = now + ms;
    // Adds the colour ramp to the options already set, so zoom and rotation go on.
    p->optSet |= PS_OPT_COLORRAMP;
  }
}

void ut_matMaskGlow::end(int32_t marker) {
  // Selects by marker alone, so glows of other masks with the same marker end too.
  if (G_psC && G_psC->bottomAdd) G_psC->bottomAdd->finishParticles(marker);
}

}  // namespace qvt
