/*
 * Turns an attack request into game objects and gives the materials their common tools. A table
 * indexed by kind holds the name, the factory and the resource hooks, so starting an attack,
 * looking up a name and preparing a kind for a level all read the same row. The objects made are
 * not handed back to the caller; they run on through their own frame steps. The particle helpers
 * work through static next-particle settings, which must be complete before a container is asked
 * to add one. The mask helpers let one material at a time take the mask and give it back.
 */
#include "play/go_mat_base.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "framework/ga_controller.h"
#include "framework/gofx_delayedDelete.h"
#include "framework/ps_container.h"
#include "framework/ps_controller.h"
#include "framework/sc_controller.h"
#include "framework/sfx_base.h"
#include "framework/ut_fnTable.h"
#include "platform/log.h"
#include "play/go_ball.h"
#include "play/go_mask.h"
#include "play/go_mat_ballsSpeed.h"
#include "play/go_mat_changeDir.h"
#include "play/go_mat_colorChange.h"
#include "play/go_mat_fastFill.h"
#include "play/go_mat_gasBall.h"
#include "play/go_mat_ghostBalls.h"
#include "play/go_mat_linkSwitches.h"
#include "play/go_mat_lockSwitch.h"
#include "play/go_mat_maskShield.h"
#include "play/go_mat_moveBalls.h"
#include "play/go_mat_multiHitBall.h"
#include "play/go_mat_smoke.h"
#include "play/go_mat_stoneBall.h"
#include "play/go_mat_unstableBall.h"
#include "play/ut_mask_eyes.h"

namespace qvt {

namespace {

// A material made outside level play removes itself after this long.
constexpr int OUTSIDE_PLAY_LIFE_MS = 300;

// One row of the table below. init and finish are null for kinds that register no hooks, such as
// fastFill, and callers must test for that.
struct kindInfo {
  const char* name;
  bool oneObject;  // one object with the level as its argument, else one object per level
  go_mat_base* (*make)(go_mask* mask, int level);
  void (*init)();
  void (*finish)();
};

template <typename T>
go_mat_base* makeWithLevel(go_mask* m, int level) {
  return new T(m, level);
}

// The multi-hit ball takes one hit more than the attack's level.
template <typename T>
go_mat_base* makeHits(go_mask* m, int level) {
  return new T(m, level + 1);
}

// Drops the level. Where oneObject is false it has already served as the object count; changeDir
// and ghostBalls are single objects and so never learn it.
template <typename T>
go_mat_base* makeOne(go_mask* m, int) {
  return new T(m);
}

// The kinds in e_mat order.
const kindInfo KINDS[go_mat_base::MAT_COUNT] = {
    {nullptr, false, nullptr, nullptr, nullptr},
    {"colorChange", false, makeOne<go_mat_colorChange>, go_mat_colorChange::SC_init, go_mat_colorChange::SC_finish},
    {"stoneBall", false, makeOne<go_mat_stoneBall>, go_mat_stoneBall::SC_init, go_mat_stoneBall::SC_finish},
    {"smoke", true, makeWithLevel<go_mat_smoke>, go_mat_smoke::SC_init, go_mat_smoke::SC_finish},
    {"unstableBall", false, makeOne<go_mat_unstableBall>, go_mat_unstableBall::SC_init,
     go_mat_unstableBall::SC_finish},
    {"moveBalls", true, makeWithLevel<go_mat_moveBalls>, go_mat_moveBalls::SC_init, go_mat_moveBalls::SC_finish},
    {"multiHitBall", true, makeHits<go_mat_multiHitBall>, go_mat_multiHitBall::SC_init,
     go_mat_multiHitBall::SC_finish},
    {"fastFill", true, makeWithLevel<go_mat_fastFill>, nullptr, nullptr},
    {"ballsSpeed", true, makeWithLevel<go_mat_ballsSpeed>, go_mat_ballsSpeed::SC_init, go_mat_ballsSpeed::SC_finish},
    {"gasBall", false, makeOne<go_mat_gasBall>, nullptr, nullptr},
    {"changeDir", true, makeOne<go_mat_changeDir>, go_mat_changeDir::SC_init, go_mat_changeDir::SC_finish},
    {"lockSwitch", false, makeOne<go_mat_lockSwitch>, go_mat_lockSwitch::SC_init, go_mat_lockSwitch::SC_finish},
    {"linkSwitches", false, makeOne<go_mat_linkSwitches>, go_mat_linkSwitches::SC_init,
     go_mat_linkSwitches::SC_finish},
    {"ghostBalls", true, makeOne<go_mat_ghostBalls>, go_mat_ghostBalls::SC_init, go_mat_ghostBalls::SC_finish},
    {"maskShield", false, makeOne<go_mat_maskShield>, go_mat_maskShield::SC_init, go_mat_maskShield::SC_finish},
};

// Guards the indexing of KINDS: 1 to 14 pass, while 0, whose row is all null, and 15, one past the
// end, do not.
bool validKind(int kind) { return kind > go_mat_base::MAT_NONE && kind < go_mat_base::MAT_COUNT; }

}  // namespace

const char* go_mat_base::SC_getName(int kind) { return validKind(kind) ? KINDS[kind].name : nullptr; }

int go_mat_base::SC_getKind(const char* name) {
  // Starts at 1 because row 0 has a null name, which strcmp must not get. A null argument ends the
  // loop at once and gives MAT_NONE.
  for (int k = MAT_NONE + 1; name && k < MAT_COUNT; ++k)
    if (std::strcmp(KINDS[k].name, name) == 0) return k;
  return MAT_NONE;
}

int go_mat_base::SC_attack(go_mask* m, int kind, int level) {
  if (!validKind(kind) || level < MIN_LEVEL || level > MAX_LEVEL) {
    eng::log("mask attack refused: unknown material %d or attack level %d", kind, level);
    return 0;
  }
  const kindInfo& k = KINDS[kind];
  eng::log("mask attack %s at level %d starts", k.name, level);
  // colorChange at level 3 makes three objects; smoke at level 3 makes one that is told 3.
  const int n = k.oneObject ? 1 : level;
  // The kind is written after construction, so a material's constructor still sees MAT_NONE.
  for (int i = 0; i < n; ++i) k.make(m, level)->kind = kind;
  return n;
}

void go_mat_base::SC_initMat(int kind) {
  if (validKind(kind) && KINDS[kind].init) KINDS[kind].init();
}

void go_mat_base::SC_finishMat(int kind) {
  if (validKind(kind) && KINDS[kind].finish) KINDS[kind].finish();
}

go_mat_base::go_mat_base(go_mask* m) : mask(m) {
  if (!inPlay()) new gofx_delayedDelete(this, OUTSIDE_PLAY_LIFE_MS);
}

go_mat_base::~go_mat_base() {
  if (kind != MAT_NONE) eng::log("mask attack %s finished", SC_getName(kind));
}

// Both clocks read 0 without a game controller, so time differences are 0 and timed steps do not
// move on.
int32_t go_mat_base::nowMs() { return G_gaC ? G_gaC->gameMs : 0; }
int32_t go_mat_base::frameMs() { return G_gaC ? G_gaC->frameMs : 0; }

int go_mat_base::sceneMode() {
  sc_base* s = G_scC ? G_scC->currentScene : nullptr;
  return s ? s->getSceneMode() : -1;
}

// Gives 0 to n - 1, and 0 for an n of zero or less, which also avoids a modulo by zero.
int go_mat_base::rnd(int n) { return n > 0 ? int(lrand48() % n) : 0; }
float go_mat_base::r01() { return float(drand48()); }

ut_color go_mat_base::turbulent(ut_color c, float k) {
  c.addTurbulence(k);
  return c;
}

ps_container* go_mat_base::topAdd() { return G_psC ? G_psC->topAdd : nullptr; }
ps_container* go_mat_base::topBlend() { return G_psC ? G_psC->topBlend : nullptr; }
ps_container* go_mat_base::bottomAdd() { return G_psC ? G_psC->bottomAdd : nullptr; }
ps_container* go_mat_base::bottomBlend() { return G_psC ? G_psC->bottomBlend : nullptr; }

// The settings are static and keep their values from one particle to the next, so the anchor and
// callback are cleared here lest an earlier effect's leak in. Set an anchor, speed, ramp or noise
// after this call, never before it.
void go_mat_base::nextParticle(int optSet, int uv, float halfSize, const vecf2& pos, int32_t deadline, ut_color c) {
  ps_particle::SC_nP_optSet = optSet;
  ps_opt_base::SC_nP_uvType = uv;
  ps_opt_base::SC_nP_halfSize = halfSize;
  ps_opt_base::SC_nP_position = pos;
  ps_opt_base::SC_nP_delete_or_callBack_atMs = deadline;
  ps_opt_base::SC_nP_color = c;
  ps_opt_base::SC_nP_dy = nullptr;
  ps_opt_base::SC_nP_callBack = nullptr;
}

void go_mat_base::SC_pfx_screenFlash(ut_color c, int ms) {
  ps_container* top = G_psC ? G_psC->topAdd : nullptr;
  if (!top || !G_gaC) return;
  const int32_t now = G_gaC->gameMs;
  ps_particle::SC_nP_optSet = PS_OPT_COLORRAMP;
  ps_opt_base::SC_nP_uvType = 11;
  // Centred on 500, 500, this reaches from -500 to 1500 on both axes. The deadline equals the end
  // of the ramp, so the particle goes just as it turns transparent.
  ps_opt_base::SC_nP_halfSize = 1000;
  ps_opt_base::SC_nP_position = {500, 500};
  ps_opt_base::SC_nP_dy = nullptr;
  ps_opt_base::SC_nP_callBack = nullptr;
  ps_opt_base::SC_nP_delete_or_callBack_atMs = now + ms;
  ut_color end = c;
  end.a = 0;
  ps_particle::SC_setColorRamp(c, end, now, now + ms);
  top->forceAddParticle_try();
}

// Must follow nextParticle: the last line corrects the start position, and nextParticle would
// overwrite that correction.
void go_mat_base::nextNoise(int table, uint32_t incr, const vecf2& scale) {
  ps_opt_noise::SC_nP_functionTable = ut_fnTables + table * UT_FNTABLE_SIZE;
  ps_opt_noise::SC_nP_functionIncr = {incr, incr};
  ps_opt_noise::SC_nP_functionPos = {uint32_t(lrand48()), uint32_t(lrand48())};
  ps_opt_noise::SC_nP_scale = scale;
  ps_opt_base::SC_nP_position -= *ps_opt_noise::SC_getNP_noiseCoords();
}

void go_mat_base::pfx_laserSpeck(const vecf2& at, int life, float speed, float noise) {
  ps_container* c = rnd(2) ? topAdd() : topBlend();
  if (!c) return;
  const int32_t now = nowMs();
  // A life of 400 gives 400 to 799 ms. The fade below begins 200 to 349 ms before the end, so the
  // speck keeps its full alpha until then.
  const int32_t death = now + life + rnd(life);
  const ut_color white{255, 255, 255, 85};
  ut_color end = white;
  end.a = 0;
  nextParticle(PS_OPT_SPEED | PS_OPT_COLORRAMP | PS_OPT_NOISE, 92, 8 + 2 * r01(), at, death, white);
  ps_opt_speed::SC_nP_speed = ut_fnTable::SC_getRandomRadialArea_step() * speed;
  ps_particle::SC_setColorRamp(white, end, death - 200 - rnd(150), death);
  nextNoise(ut_fnTable::SUMMED_STEPS, 50000, {noise * (1 + r01()), noise * (1 + r01())});
  c->addParticle();
}

// The old ball goes even when fresh is null, so a replacement that could not be made leaves one
// ball fewer.
void go_mat_base::takeOver(go_ball* old, go_ball* fresh) {
  old->deleteAtFrameEnd();
  if (!fresh) return;
  fresh->graceEndMs = 0;
  fresh->pfx_start_hollowGlow();
}

void go_mat_base::eyesOn(const vecf2& metres, int look) {
  if (ut_mask_eyes* eyes = go_mask::SC_getCurrEyes()) {
    // The point travels through a static, so it has to be stored before lookAt is called.
    ut_mask_eyes::SC_nL_pos = metres;
    eyes->lookAt(look);
  }
}

float go_mat_base::panAt(float x, float width) { return sfx_base::SC_getPanFromXScreenPos(x, width); }

// Compares addresses without reading through mask, so it may be asked after the mask has been
// deleted. Ask it before each use of the mask.
bool go_mat_base::maskIsAlive() const { return mask && mask == go_mask::SC_currMask; }

bool go_mat_base::maskIsFree() const { return maskIsAlive() && !mask->beingMovedAround; }

// Fails without side effects while another material has the mask, so a waiting material can simply
// try again each frame. holdingMask records that this object is the one that took it.
bool go_mat_base::holdMask() {
  if (!maskIsFree()) return false;
  mask->startsBeingMovedAround();
  holdingMask = true;
  return true;
}

// Does nothing for a material that never got the mask, so one that is deleted while waiting cannot
// free it from under the current holder. The flag drops first, which makes a second call harmless,
// and a mask that is no longer current is not touched.
void go_mat_base::releaseMask() {
  if (!holdingMask) return;
  holdingMask = false;
  if (maskIsAlive()) mask->finishedBeingMovedAround_goBackHome();
}

}  // namespace qvt
