/*
 * Owns the particle layers and ties them to the renderer's paint hooks. Four standing containers
 * are stepped together by prePaint() or pausedPrePaint(), which should run before the hooks paint
 * them. The optional top-top and custom containers are instead stepped inside their own paint
 * hook. Game time comes from G_gaC, and reads as 0 while that is null.
 */
#include "framework/ps_controller.h"

#include "framework/ga_controller.h"
#include "render/dr_controller.h"
#include "render/dr_material_controller_md.h"

namespace qvt {

ps_controller* G_psC = nullptr;

namespace {

constexpr ps_ma_uvType DEBUG_DOT_UV = 16;

int nowMs() { return G_gaC ? G_gaC->gameMs : 0; }
int frameMs() { return G_gaC ? G_gaC->frameMs : 0; }

void activate(dr_material* m) {
  if (G_drC) G_drC->getMaterialController()->setActiveMaterial(m);
}

// Paints a container that has particles with its material.
void paintWith(ps_container* c, dr_material* m) {
  // Skipping empty containers also avoids a needless material change.
  if (!c || c->count <= 0) return;
  activate(m);
  c->paint();
}

// Steps a container that has particles, then paints what is left of it.
void stepAndPaint(ps_container* c, dr_material* m) {
  if (!c || c->count <= 0) return;
  c->step(nowMs(), frameMs());
  // The step may have removed the last particle, so paintWith() checks the count again.
  paintWith(c, m);
}

}  // namespace

ps_controller::ps_controller()
    : topAdd(new ps_container(TOP_ADD_CAPACITY, STANDING_RESERVE)),
      bottomAdd(new ps_container(BOTTOM_ADD_CAPACITY, STANDING_RESERVE)),
      topBlend(new ps_container(BLEND_CAPACITY, STANDING_RESERVE)),
      bottomBlend(new ps_container(BLEND_CAPACITY, STANDING_RESERVE)) {
  G_psC = this;
  SC_BASIC_MATERIAL_ADD = dr_controller::SC_mat_particlesAdd;
  SC_BASIC_MATERIAL_BLEND = dr_controller::SC_mat_particlesBlend;
  ps_particle_base::SC_initUVCoords();
  // The hooks are installed only here, so the renderer has to exist before this object for
  // particles to be painted.
  if (G_drC) {
    G_drC->hooks.particlesBottom = [this] { paint_bottom(); };
    G_drC->hooks.particlesTop = [this] { paint_top(); };
    G_drC->hooks.particlesTopTop = [this] { stepPaint_topTop(); };
  }
}

ps_controller::~ps_controller() {
  // The hooks hold a raw this pointer and must be gone before the containers are deleted.
  if (G_drC) {
    G_drC->hooks.particlesBottom = nullptr;
    G_drC->hooks.particlesTop = nullptr;
    G_drC->hooks.particlesTopTop = nullptr;
  }
  // The optional containers go too when their owners did not finish them.
  finishTopTop();
  finishTopCustom();
  delete topAdd;
  delete bottomAdd;
  delete topBlend;
  delete bottomBlend;
  if (G_psC == this) G_psC = nullptr;
}

void ps_controller::stepStanding(int now, int dt) {
  for (ps_container* c : {topAdd, bottomAdd, topBlend, bottomBlend})
    if (c->count > 0) c->step(now, dt);
}

void ps_controller::prePaint() { stepStanding(nowMs(), frameMs()); }

// With dt 0 speeds move nothing, but deadlines are still checked and quads still follow their
// anchors.
void ps_controller::pausedPrePaint() { stepStanding(nowMs(), 0); }

int ps_controller::bigOneMinuteStep() {
  // Only the clock jumps ahead, motion advances by one frame: particles due within ONE_MINUTE_MS
  // are removed or get their callback, and the return value shows how many remain.
  stepStanding(nowMs() + ONE_MINUTE_MS, frameMs());
  return getCurrNumParticles();
}

void ps_controller::paint_bottom() {
  paintWith(bottomBlend, SC_BASIC_MATERIAL_BLEND);
  // This container is only painted here; stepStanding() and the destructor leave it alone.
  paintWith(bottomBlendExtra, SC_BASIC_MATERIAL_BLEND);  // no rebind when already active
  // Additive particles come after the blended ones, so their light is not covered by them.
  paintWith(bottomAdd, SC_BASIC_MATERIAL_ADD);
}

void ps_controller::paint_top() {
  paintWith(topBlend, SC_BASIC_MATERIAL_BLEND);
  paintWith(topAdd, SC_BASIC_MATERIAL_ADD);
  // The custom container is stepped only here.
  stepAndPaint(topCustom, topCustomMaterial);
}

void ps_controller::stepPaint_topTop() {
  // Stepping happens while painting, so a second call in the same frame would advance these
  // particles twice.
  stepAndPaint(topTopBlend, SC_BASIC_MATERIAL_BLEND);
  stepAndPaint(topTopAdd, SC_BASIC_MATERIAL_ADD);
}

void ps_controller::enableTopTop() {
  // Both top-top containers are created and deleted as a pair, so testing one is enough.
  if (topTopAdd) return;
  topTopAdd = new ps_container(TOP_ADD_CAPACITY, STANDING_RESERVE);
  topTopBlend = new ps_container(BLEND_CAPACITY, STANDING_RESERVE);
}

void ps_controller::finishTopTop() {
  delete topTopAdd;
  delete topTopBlend;
  topTopAdd = topTopBlend = nullptr;
}

ps_container* ps_controller::enableTopCustom(dr_material* material, int capacity, int reserve) {
  // Deletes any earlier custom container, so a pointer returned before becomes invalid. The
  // controller keeps ownership of the new one, but never deletes the material.
  finishTopCustom();
  topCustom = new ps_container(capacity, reserve);
  topCustomMaterial = material;
  return topCustom;
}

void ps_controller::finishTopCustom() {
  delete topCustom;
  topCustom = nullptr;
  topCustomMaterial = nullptr;
}

int ps_controller::getCurrNumParticles() const {
  // The optional containers are not counted.
  return topAdd->count + bottomAdd->count + topBlend->count + bottomBlend->count;
}

void ps_controller::SC_dbg_showDot(const vecf2& pos, ut_color c, int durationMs, float halfSize) {
  if (!G_psC) return;
  const int now = nowMs();
  // Overwrites the shared next-particle settings, so this must not be called while another
  // particle is being set up.
  ps_particle::SC_nP_optSet = PS_OPT_COLORRAMP;
  ps_opt_base::SC_nP_uvType = DEBUG_DOT_UV;
  ps_opt_base::SC_nP_delete_or_callBack_atMs = now + durationMs;
  ps_opt_base::SC_nP_position = pos;
  ps_opt_base::SC_nP_halfSize = halfSize;
  ut_color end = c;
  end.a = 0;
  // The colour holds for the first half, then fades out: at 5000 with a duration of 1000, the fade
  // runs from 5500 to 6000, where the deadline ends the dot.
  ps_particle::SC_setColorRamp(c, end, now + durationMs / 2, now + durationMs);
  G_psC->topBlend->addParticle();
}

}  // namespace qvt
