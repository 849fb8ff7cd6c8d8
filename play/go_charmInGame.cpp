/*
 * Runs the charm of the current level: it shows the icon in its corner, starts the effect that
 * goes with the charm and passes game events on to it. The first live object registers itself in
 * SC_inGameCharm, and SC_active is how a charm's rule is looked up. Ending can begin with
 * springFinish, which shrinks the icon before deletion, or directly with preDelete; both go
 * through endOnce.
 */
#include "play/go_charmInGame.h"

#include "framework/gofx_base.h"
#include "framework/gofx_delayedDelete.h"
#include "framework/gofx_springZoom.h"
#include "framework/ut_springFx.h"
#include "platform/log.h"
#include "play/ball_controller.h"
#include "play/ball_specs.h"
#include "play/go_ball.h"
#include "play/go_charmFx.h"
#include "render/dr_bitmap.h"
#include "render/dr_controller.h"

namespace qvt {

namespace {

// Null for ids without an effect, such as CHARM_NOCHARM, which turns SC_initCharmFx and
// SC_finishCharmFx into no-ops for them.
charmFxShared* sharedOf(int charm) {
  switch (charm) {
    case go_charm::CHARM_MOREENERGY: return &go_charmFx_moreEnergy::SC_res;
    case go_charm::CHARM_SPMORETIME: return &go_charmFx_spMoreTime::SC_res;
    case go_charm::CHARM_MORESPBALLS: return &go_charmFx_moreSp::SC_res;
    case go_charm::CHARM_ANTIATTACK: return &go_charmFx_noMaskAttack::SC_res;
    case go_charm::CHARM_SLOWBALLS: return &go_charmFx_slowBalls::SC_res;
    case go_charm::CHARM_SLOWGENERATOR: return &go_charmFx_slowGenerator::SC_res;
    case go_charm::CHARM_MOREOFONECOLOR: return &go_charmFx_moreOf1color::SC_res;
    case go_charm::CHARM_ONECOLORMOREDAMAGE: return &go_charmFx_1colorMorePower::SC_res;
    case go_charm::CHARM_MORESCORE: return &go_charmFx_moreScore::SC_res;
    default: return nullptr;
  }
}

vecf2 cornerPos() {
  const vecf2 d = go_charmInGame::SC_POS_BL;
  return G_drC ? G_drC->getPosFromCorner(d, dr_controller::e_cornerPos(go_charmInGame::SC_POS_CORNER)) : d;
}

}  // namespace

// A charm that is shrinking away still sits in SC_inGameCharm, but finished hides it here, so its
// rule stops as soon as springFinish is called.
go_charmInGame* go_charmInGame::SC_active(int charm) {
  go_charmInGame* c = SC_inGameCharm;
  return c && !c->finished && !c->deleted && c->charm == charm ? c : nullptr;
}

float go_charmInGame::SC_scoreFactor() { return SC_active(CHARM_MORESCORE) ? SC_MORESCORE_FACTOR : 1.0f; }

void go_charmInGame::SC_initCharmFx(int charm) {
  if (charmFxShared* s = sharedOf(charm)) s->initClass();
}

void go_charmInGame::SC_finishCharmFx(int charm) {
  if (charmFxShared* s = sharedOf(charm)) s->finishClass();
}

// Ids 0 to 9 and CHARM_NONE pass unchanged. CHARM_JOKER, which is 10, is logged and becomes
// CHARM_NONE.
int go_charmInGame::SC_validInGameCharm(int charm) {
  if (charm == CHARM_NONE || (charm >= 0 && charm <= CHARM_NOCHARM)) return charm;
  eng::log("Charm %d is not one a level can run with: no charm", charm);
  return CHARM_NONE;
}

go_charmInGame::go_charmInGame(int c, int colour) : go_charm(c, cornerPos()), chosenColour(colour) {
  if (c == CHARM_MOREENERGY) shotsLeft = SC_MOREENERGY_NUMSHOTS;
  if (c == CHARM_MORESPBALLS) shotsLeft = SC_MORESPBALLS_NUMBALLS;
  // Has to come before startCharmFx, because the effects use this colour as an index into the ball
  // colour tables.
  if (chosenColour < 0 || chosenColour >= ball_color::COLOR_COUNT) chosenColour = ball_color::COLOR_RED;
  // Takes the class hold before any effect exists. Charms for which startCharmFx creates nothing,
  // such as CHARM_MOREENERGY, get their resources loaded this way too.
  SC_initCharmFx(c);
  startCharmFx();
  if (!SC_inGameCharm) SC_inGameCharm = this;
  // Done last, once this object is registered, and skipped if another charm holds the place.
  if (c == CHARM_MOREOFONECOLOR && G_ballC && SC_inGameCharm == this) G_ballC->initBallGenProb();
}

go_charmInGame::~go_charmInGame() {
  if (SC_inGameCharm == this) SC_inGameCharm = nullptr;
}

void go_charmInGame::init() {
  // The id is checked because it indexes the frame arrays. When this returns early icon stays
  // null, which the other methods allow for.
  if (!dr_controller::SC_systemGame_mat || charm < 0 || charm >= CHARM_COUNT) return;
  icon = new dr_bitmap(place, 16, true, SC_BMP_BIGCHARM_FRAMESZ * 0.5f, dr_controller::SC_systemGame_mat,
                       SC_bigFrame_uv0[charm], SC_bigFrame_uv1[charm]);
  if (ut_springFx::SC_spr_freq15_damp035_POSTGAMESTARS)
    new gofx_bmpSpringNoSpeedLimited_zoom<dr_bitmap_base>(this, icon, false, 0, 0, 1,
                                                          ut_springFx::SC_spr_freq15_damp035_POSTGAMESTARS);
}

// Moves only the icon's place; the effects follow the corner through their own screenResized.
void go_charmInGame::screenResized() { place.setPos(cornerPos()); }

void go_charmInGame::startCharmFx() {
  switch (charm) {
    case CHARM_SPMORETIME: fxSpMoreTime = new go_charmFx_spMoreTime(); break;
    case CHARM_ANTIATTACK: fxNoMaskAttack = new go_charmFx_noMaskAttack(); break;
    case CHARM_SLOWBALLS: fxSlowBalls = new go_charmFx_slowBalls(); break;
    case CHARM_SLOWGENERATOR: fxSlowGenerator = new go_charmFx_slowGenerator(); break;
    case CHARM_MOREOFONECOLOR: fxMoreOf1color = new go_charmFx_moreOf1color(chosenColour); break;
    case CHARM_ONECOLORMOREDAMAGE: fx1colorMorePower = new go_charmFx_1colorMorePower(chosenColour); break;
    case CHARM_MORESCORE: fxMoreScore = new go_charmFx_moreScore(); break;
    default: break;
  }
}

// The effects go at the end of the frame and keep their share of the resources until then.
// Clearing the pointers makes the forwarding methods below do nothing from now on.
void go_charmInGame::endCharmFx() {
  go_base* all[] = {fxSpMoreTime, fxSlowBalls, fxSlowGenerator, fxMoreOf1color, fx1colorMorePower, fxMoreScore,
                    fxNoMaskAttack};
  for (go_base* fx : all)
    if (fx && !fx->deleted) fx->deleteAtFrameEnd();
  fxSpMoreTime = nullptr;
  fxSlowBalls = nullptr;
  fxSlowGenerator = nullptr;
  fxMoreOf1color = nullptr;
  fx1colorMorePower = nullptr;
  fxMoreScore = nullptr;
  fxNoMaskAttack = nullptr;
}

void go_charmInGame::endOnce() {
  // springFinish gets here first and preDelete again some 600 ms later. Without this check the
  // second pass would drop the class hold that a new charm with the same id may have taken in
  // between.
  if (finished) return;
  endCharmFx();
  SC_finishCharmFx(charm);
  finished = true;
}

void go_charmInGame::springFinish() {
  if (finished) return;
  // Removes effects still attached to the icon, such as the opening zoom. It must come before the
  // two objects below are created, or they would be removed as well.
  if (gofx_base::SC_gofxC) gofx_base::SC_gofxC->deleteGofxFromGo(this);
  if (icon && ut_springFx::SC_spr_freq10_damp09)
    new gofx_bmpSpringNoSpeedLimited_zoom<dr_bitmap_base>(this, icon, true, 0, icon->zoom, 0,
                                                          ut_springFx::SC_spr_freq10_damp09);
  new gofx_delayedDelete(this, 600);
  endOnce();
}

void go_charmInGame::preDelete() {
  go_charm::preDelete();
  endOnce();
  // Frees the place for the next charm; the destructor repeats this for an object that never went
  // through preDelete.
  if (SC_inGameCharm == this) SC_inGameCharm = nullptr;
}

bool go_charmInGame::spMoreTime_checkIfAnySpBall() { return fxSpMoreTime && fxSpMoreTime->checkIfAnySpBall(); }

// Like the other forwarders here, this does nothing if the level runs another charm or the effect
// has ended.
void go_charmInGame::slowBalls_addedBall(int colour) {
  if (fxSlowBalls) fxSlowBalls->addedBall(colour);
}

void go_charmInGame::slowGenerator_addedBall(int colour) {
  if (fxSlowGenerator) fxSlowGenerator->addedBall(colour);
}

void go_charmInGame::moreOf1color_addedBall(int colour) {
  if (fxMoreOf1color) fxMoreOf1color->addedBall(colour);
}

void go_charmInGame::onecolorMoreDamage_ballsMatched(go_ball* a, go_ball* b) {
  if (!fx1colorMorePower) return;
  // ballsMatched also records the match and advances its count, so it must be called exactly once
  // per match. Both balls must be non-null.
  if (!fx1colorMorePower->ballsMatched(a->specs->type, a->specs->color, b->specs->type, b->specs->color)) return;
  if (G_ballC) {
    G_ballC->launchFlyBall(a->specs->id, a->dy.getPos(), 800);
    G_ballC->onecolorMoreDamage_ballsMatched_score(a);
  }
  // Counts the extras granted, even if there was no ball controller to launch one.
  ++extraProjectiles;
}

void go_charmInGame::moreScore_scored(int score, int popUps) {
  if (fxMoreScore) fxMoreScore->scored(score, popUps);
}

void go_charmInGame::noMaskAttack_ballsBadHit(go_ball* a, go_ball* b) {
  if (fxNoMaskAttack) fxNoMaskAttack->ballsBadHit(a->colorIndex(), b->colorIndex());
}

}  // namespace qvt
