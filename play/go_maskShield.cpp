/*
 * Draws two breathing rings round the mask and hangs a circle fixture on its body, both run by a
 * small state machine in prePaint. The mode goes from rising to active by the clock; hit() or the
 * end of play sets MODE_HIT, and the next prePaint removes the fixture and starts the break-up.
 * setMode restarts the clock that each timed mode measures from. The mask is borrowed, so
 * maskAlive() is asked before its body is touched.
 */
#include "play/go_maskShield.h"

#include <box2d/box2d.h>

#include <cmath>

#include "framework/dy_dynamic.h"
#include "framework/ga_controller.h"
#include "framework/sfx_simple.h"
#include "framework/sh_poly.h"
#include "play/go_mask.h"
#include "play/go_mat_maskShield.h"
#include "render/dr_controller.h"
#include "render/dr_line_basic.h"
#include "render/dr_poly.h"

namespace qvt {

namespace {

constexpr int DRAW_LEVEL = 110;
constexpr float RING_RADIUS = 82.5f, RING_BREATH = 5;
// Radians: a full breath of 6.283 takes about 2856 ms.
constexpr float TURN_PER_MS = 0.0022f;
constexpr int RISE_MS = 500, BREAK_MS = 800;
constexpr float BREAK_GROWTH = 80;
constexpr uint8_t WHITE_ALPHA = 255, BLUE_ALPHA = 136;
constexpr float TWO_PI = 6.2831853f;

int32_t nowMs() { return G_gaC ? G_gaC->gameMs : 0; }

}  // namespace

go_maskShield::go_maskShield(go_mask* m) : modeMs(nowMs()), mask(m) {
  SC_currShield = this;
  const ut_color colours[2] = {{255, 255, 255, 255}, {119, 170, 255, 136}};
  for (int i = 0; i < 2; ++i) {
    shapes[i] = new sh_poly(RING_VERTICES);
    shapes[i]->setAllVertex_poly(mask->getPos(), RING_RADIUS, 0);
    rings[i] = new dr_poly(DRAW_LEVEL, true, colours[i], shapes[i], DR_LWF_13, 15, 0.6f,
                           dr_line_basic::dr_LINES_MATERIAL_ADD);
  }
  setAlphas(0);
  if (b2Body* body = mask->getBody()) {
    b2CircleShape circle;
    circle.m_radius = RADIUS * dy_dynamic::SC_game2physicsFactor;
    b2FixtureDef fd;
    fd.shape = &circle;
    // Without density the circle adds no mass, so the mask swings as before while it is shielded.
    fd.density = 0;
    fd.friction = 0;
    fd.restitution = 1.0f;
    fd.filter.categoryBits = 1;
    fd.filter.maskBits = 0xFFFF;
    fixture = body->CreateFixture(&fd);
  }
  if (go_mat_maskShield::SC_sfx_shield) go_mat_maskShield::SC_sfx_shield->play();
  activateCallback(GO_CB_PREPAINT);
}

go_maskShield::~go_maskShield() {
  destroyFixture();
  for (int i = 0; i < 2; ++i) {
    // The rings were built on the shapes, so they go first.
    if (G_drC) G_drC->deleteObject(rings[i]);
    delete shapes[i];
  }
  if (SC_currShield == this) SC_currShield = nullptr;
}

void go_maskShield::destroyFixture() {
  if (!fixture) return;
  // A mask that is already going has lost its body, and the fixture with it.
  if (maskAlive() && mask->getBody()) {
    // Box2D recomputes the body's mass from the remaining fixtures here, so the mask's own reset
    // has to come after it.
    mask->getBody()->DestroyFixture(fixture);
    mask->resetMassData();
  }
  fixture = nullptr;
}

bool go_maskShield::maskAlive() const {
  // The current mask stops being current when it is queued for deletion.
  return mask && mask == go_mask::SC_currMask;
}

void go_maskShield::setMode(int m) {
  mode = m;
  modeMs = nowMs();
}

// f must lie in 0 to 1, or the casts leave the range of a byte; 0.5 gives 127 and 68.
void go_maskShield::setAlphas(float f) {
  rings[0]->setAlpha(uint8_t(f * WHITE_ALPHA));
  rings[1]->setAlpha(uint8_t(f * BLUE_ALPHA));
}

void go_maskShield::gameLevel_playFinished() {
  // With a projectile already on its way, its hit() ends the shield instead.
  if (claimed) return;
  claimed = 1;
  setMode(MODE_HIT);
}

void go_maskShield::prePaint() {
  if (!maskAlive()) {
    // The mask went first (the level's end): nothing left to guard.
    fixture = nullptr;
    mask = nullptr;
    deleteAtFrameEnd();
    return;
  }
  angle = std::fmod(angle + float(G_gaC->frameMs) * TURN_PER_MS, TWO_PI);
  const vecf2 c = mask->getPos();
  shapes[0]->setAllVertex_poly(c, RING_RADIUS + std::sin(angle) * RING_BREATH + extraRadius, 0);
  shapes[1]->setAllVertex_poly(c, RING_RADIUS + std::cos(angle) * RING_BREATH + extraRadius, 0);
  // Taken before the switch, so a mode set below is first timed in the next frame.
  const float inMode = float(nowMs() - modeMs);
  switch (mode) {
    case MODE_RISING: {
      float f = inMode / RISE_MS;
      if (f > 1) {
        f = 1;
        setMode(MODE_ACTIVE);
      }
      setAlphas(f);
      break;
    }
    case MODE_HIT:
      destroyFixture();
      if (go_mat_maskShield::SC_sfx_shield) go_mat_maskShield::SC_sfx_shield->play_pitch(0.8f);
      setMode(MODE_BREAKING);
      break;
    case MODE_BREAKING: {
      const float g = inMode / BREAK_MS;
      // Halfway, at 400 ms, the rings are 40 units wider and at half their alpha.
      extraRadius = std::min(g, 1.0f) * BREAK_GROWTH;
      setAlphas(std::max(0.0f, 1 - g));
      if (g > 1) {
        deleteAtFrameEnd();
        // MODE_GONE falls to the default case, so deletion is requested once.
        setMode(MODE_GONE);
      }
      break;
    }
    default: break;
  }
}

}  // namespace qvt
