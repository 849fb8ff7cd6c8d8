/*
 * Puts charm icons on the pachinko board with spring zooms, glow particles and, for the slot, a
 * static contact sensor. The glows are tied to their object by the address of its place and a
 * marker time, and finish() ends them by that same pair. The sensor only passes the slot's charm
 * id on to the current scene. When a controller, the atlas or a catalogue entry is absent, the
 * part that needs it is left out and the rest still works.
 */
#include "play/go_charmPachinko.h"

#include <box2d/box2d.h>

#include "framework/dy_controller.h"
#include "framework/ga_controller.h"
#include "framework/gofx_base.h"
#include "framework/gofx_delayedDelete.h"
#include "framework/gofx_springZoom.h"
#include "framework/ps_controller.h"
#include "framework/sc_controller.h"
#include "framework/ut_springFx.h"
#include "render/dr_bitmap.h"
#include "render/dr_controller.h"

namespace qvt {

namespace {

// Positions and half sizes handed to Box2D below are game units multiplied by this factor.
constexpr float G2P = dy_dynamic::SC_game2physicsFactor;
constexpr int GLOW_UV = 56;
constexpr ut_color SLOT_GLOW_COLOUR{221, 255, 255, 64};
constexpr vecf2 SLOT_GLOW_OFFSET{0, -2};
constexpr int PRICE_GLOW_UV = 57;
constexpr float PRICE_SECOND_GLOW_ANGLE = 0.6283f;  // a fifth of a turn against the first

bool inCatalogue(int charm) { return charm >= 0 && charm < go_charm::CHARM_COUNT; }

// Game clock in milliseconds, or 0 while there is no game controller.
int32_t nowMs() { return G_gaC ? G_gaC->gameMs : 0; }

// The big icon of a charm, drawn at size x zoom; null when the atlas is missing.
dr_bitmap* bigIcon(dy_base& place, int charm, int level, float zoom) {
  // The catalogue check also keeps charm inside the two frame tables indexed below.
  if (!dr_controller::SC_systemGame_mat || !inCatalogue(charm)) return nullptr;
  return new dr_bitmap(place, level, true, go_charm::SC_BMP_BIGCHARM_FRAMESZ * zoom, dr_controller::SC_systemGame_mat,
                       go_charm::SC_bigFrame_uv0[charm], go_charm::SC_bigFrame_uv1[charm]);
}

// The icon zooms between two values along a curve made for this one effect.
void springZoom(go_base* owner, dr_bitmap_base* icon, bool stopAtFirstReach, float from, float to, float frequencyHz,
                float dampingRatio) {
  // A null icon is allowed here, so callers can pass on the result of bigIcon() unchecked.
  if (!icon || !G_springFx) return;
  new gofx_bmpSpringNoSpeedLimited_zoom<dr_bitmap_base>(owner, icon, stopAtFirstReach, 0, from, to, frequencyHz,
                                                        dampingRatio, 1.0f, ut_springFx::DEFAULT_MINDIST,
                                                        ut_springFx::DEFAULT_MINSPEED);
}

}  // namespace

// ---- slot ----

go_charmPachinkoBottom::go_charmPachinkoBottom(int c, const vecf2& pos) : go_charm(c, pos) {}

void go_charmPachinkoBottom::init() {
  // Every charm's small frame is one and the same cell, so the slot shows the charm's own big
  // icon at the small size: the player must see what lies in each slot.
  if (dr_controller::SC_systemGame_mat && inCatalogue(charm))
    icon = new dr_bitmap(place, DRAW_LEVEL, true, SC_BMP_SMALLCHARM_FRAMESZ * SC_PACHINKO_BOTTOM_PAINTZOOM,
                         dr_controller::SC_systemGame_mat, SC_bigFrame_uv0[charm], SC_bigFrame_uv1[charm]);
  pfxx_start();
  createDynamicBody();
}

void go_charmPachinkoBottom::createDynamicBody() {
  // A second call does nothing while a sensor exists, so its body is not lost undestroyed.
  if (!G_dyC || sensor) return;
  b2BodyDef def;
  def.type = b2_staticBody;
  // The sensor's centre lies SENSOR_DY from the slot. For a slot at y 500 it is at 520, and the
  // box covers y 518 to 522 in game units.
  def.position.Set(place.pos.x * G2P, SENSOR_DY * G2P + place.pos.y * G2P);
  // The cast to the base comes first: whoever turns the integer back into a pointer must use that
  // same type, and a base may lie at another address than the whole object.
  def.userData.pointer = reinterpret_cast<uintptr_t>(static_cast<go_base_dynamic*>(this));
  def.allowSleep = true;
  def.awake = true;
  def.enabled = true;
  def.gravityScale = 1;
  sensor = G_dyC->CreateBody(&def);
  b2PolygonShape box;
  box.SetAsBox(SENSOR_HALF_SIZE.x * G2P, SENSOR_HALF_SIZE.y * G2P);
  box.m_radius = 0.01f;
  b2FixtureDef f;
  f.shape = &box;
  // A sensor reports contacts but gives no push, so a ball falls through it. Friction and
  // restitution therefore have no effect.
  f.isSensor = true;
  f.friction = 0.2f;
  f.restitution = 0;
  f.density = 0;
  f.filter.categoryBits = 1;
  // The mask accepts every category. With group 0, the other fixture's own mask must still accept
  // category 1.
  f.filter.maskBits = 0xFFFF;
  f.filter.groupIndex = 0;
  sensor->CreateFixture(&f);
}

// The contact is not examined, so a body that leaves and comes back posts the event again. Without
// a current scene the event is dropped.
void go_charmPachinkoBottom::BeginContact(b2Contact*) {
  if (G_scC && G_scC->currentScene) G_scC->currentScene->doEvent(EV_BALL_IN_SLOT, charm, this);
}

// Fills the static nP_ fields, which describe the next particle, and then adds it. They are
// shared, so all of them must be set before the add.
void go_charmPachinkoBottom::pfxx_start() {
  ps_container* c = G_psC ? G_psC->bottomAdd : nullptr;
  if (!c) return;
  ps_particle::SC_nP_optSet = PS_OPT_ZOOM;
  ps_opt_base::SC_nP_uvType = GLOW_UV;
  ps_opt_base::SC_nP_halfSize = 1;
  ps_opt_base::SC_nP_color = SLOT_GLOW_COLOUR;
  ps_opt_base::SC_nP_position = SLOT_GLOW_OFFSET;
  ps_opt_base::SC_nP_dy = &place;
  // Serves as both end time and key: 2147482644 ms is about 24.8 days of game time, so the glow
  // stays until pfxx_end() asks for this value.
  ps_opt_base::SC_nP_delete_or_callBack_atMs = GLOW_MARKER;
  const int32_t now = nowMs();
  // Equal ends and equal times keep the size constant.
  ps_particle::SC_setZoomRamp(GLOW_ZOOM, GLOW_ZOOM, now, now);
  c->forceAddParticle_try();
  // Cleared so that a later particle without an anchor of its own does not hang on this slot.
  ps_opt_base::SC_nP_dy = nullptr;
}

void go_charmPachinkoBottom::pfxx_end() {
  if (G_psC && G_psC->bottomAdd) G_psC->bottomAdd->finishParticles(&place, GLOW_MARKER);
}

void go_charmPachinkoBottom::bounce(float frequencyHz, float dampingRatio) {
  // Earlier effects go first, otherwise two springs would write the icon's zoom at once.
  if (gofx_base::SC_gofxC) gofx_base::SC_gofxC->deleteGofxFromGo(this);
  springZoom(this, icon, false, 0.5f, 1.0f, frequencyHz, dampingRatio);
}

void go_charmPachinkoBottom::bmpSpringFxInfo() { bounce(1.3f, 0.4f); }

void go_charmPachinkoBottom::bmpSpringFxPrice() { bounce(2.0f, 0.1f); }

// Ends the glow and destroys the body. The null pointer makes a second call harmless and lets
// createDynamicBody() build a new sensor.
void go_charmPachinkoBottom::finish() {
  pfxx_end();
  if (sensor && G_dyC) G_dyC->DestroyBody(sensor);
  sensor = nullptr;
}

// ---- prize ----

go_charmPachinkoPrice::go_charmPachinkoPrice(int c, const vecf2& pos) : go_charm(c, pos) {}

void go_charmPachinkoPrice::init() {
  icon = bigIcon(place, charm, DRAW_LEVEL, SC_PACHINKO_PRICE_PAINTZOOM);
  springZoom(this, icon, false, 0, 1, 1.5f, 0.25f);
  pfxx_start();
}

void go_charmPachinkoPrice::pfxx_start() {
  // The charm indexes the colour table below, so an id outside the catalogue gets no glow.
  if (!G_psC || !inCatalogue(charm)) return;
  const int32_t now = nowMs();
  ps_particle::SC_nP_optSet = PS_OPT_COLORRAMP | PS_OPT_ROTATION;
  ps_opt_base::SC_nP_uvType = PRICE_GLOW_UV;
  ps_opt_base::SC_nP_halfSize = GLOW_HALF_SIZE;
  ps_opt_base::SC_nP_position = {0, 0};
  ps_opt_base::SC_nP_dy = &place;
  ps_opt_base::SC_nP_delete_or_callBack_atMs = GLOW_MARKER;
  // At 0.0005 rad per ms, undamped, a full turn takes about 12.6 seconds.
  ps_opt_rotation::SC_nP_angularSpeed = GLOW_SPIN;
  ps_opt_rotation::SC_nP_angularDamp = 0;
  struct glow {
    ps_container* container;
    float angle;
    ut_color colour;
  };
  const ut_color back = SC_a_PFXXBACKFX_COLORS[charm];
  // Two copies of one picture, turned against each other: a white one in the additive container
  // and one in the charm's own colour in the blended container.
  const glow glows[] = {{G_psC->topAdd, 0, {255, 255, 255, GLOW_WHITE_ALPHA}},
                        {G_psC->topBlend, PRICE_SECOND_GLOW_ANGLE, back}};
  for (const glow& g : glows) {
    if (!g.container) continue;
    // The ramp starts from the same colour at alpha 0, so only the opacity changes during the
    // fade.
    ut_color clear = g.colour;
    clear.a = 0;
    ps_particle::SC_setColorRamp(clear, g.colour, now, now + GLOW_FADE_IN_MS);
    ps_opt_rotation::SC_nP_currAngle = g.angle;
    g.container->forceAddParticle_try();
  }
  // The spin fields are reset along with the anchor, so they do not carry over to particles made
  // elsewhere.
  ps_opt_base::SC_nP_dy = nullptr;
  ps_opt_rotation::SC_nP_currAngle = 0;
  ps_opt_rotation::SC_nP_angularSpeed = 0;
}

void go_charmPachinkoPrice::pfxx_end() {
  if (!G_psC) return;
  for (ps_container* c : {G_psC->topAdd, G_psC->topBlend})
    if (c) c->finishParticles(&place, GLOW_MARKER);
}

// ---- info ----

go_charmPachinkoInfo::go_charmPachinkoInfo(int c, const vecf2& pos) : go_charm(c, pos) {}

void go_charmPachinkoInfo::init() {
  icon = bigIcon(place, charm, DRAW_LEVEL, SC_PACHINKO_PRICE_PAINTZOOM);
  springZoom(this, icon, false, 0, 1, 1.0f, 0.5f);
}

void go_charmPachinkoInfo::springFinish() {
  // This must come before the new effects, because the delayed delete below is also an effect of
  // this object.
  if (gofx_base::SC_gofxC) gofx_base::SC_gofxC->deleteGofxFromGo(this);
  // Starts at the present zoom, so an icon released while still growing does not jump. Stopping at
  // the first reach keeps the spring from swinging past 0.
  if (icon) springZoom(this, icon, true, icon->zoom, 0, 1.5f, 1.0f);
  new gofx_delayedDelete(this, 500);
}

}  // namespace qvt
