/*
 * Shows ball pictures, a ring of special balls, two flasks and a running score on one screen.
 * makeBackground builds the two atlases and their rows of pictures, sceneStart adds the rest, and
 * prePaint turns the pictures and triggers flask hits and score pop-ups on timers in game
 * milliseconds. doEvent refills a flask that reports empty, so the show keeps going. Teardown has
 * two stages: preSceneEnd gives up the flasks and score and finishes the ball controller, then
 * release, called by sceneEnd and the destructor, deletes the remaining objects.
 */
#include "editor/sc_dev_balls.h"

#include <cmath>
#include <numbers>

#include "framework/ga_controller.h"
#include "platform/engine/node.h"
#include "play/ball_controller.h"
#include "play/ball_materials.h"
#include "play/go_ball.h"
#include "play/go_goodBombBall.h"
#include "play/go_unstableBall.h"
#include "play/ball_specs.h"
#include "play/go_flask.h"
#include "play/go_score.h"
#include "play/go_scoreShow.h"
#include "rails/gu_railSpline.h"
#include "rails/ut_railSpline.h"
#include "render/dr_controller.h"
#include "render/dr_spriteInterp.h"

namespace qvt {

namespace {

constexpr int LEVEL_BALLS = 50;
constexpr float BALL_STEP_X = 64, FIRST_X = 90, ROW_Y = 170, ROW_COLOURBLIND_Y = 250;
constexpr float ROLL_SPEED = 0.06f;  // game units per ms
constexpr int HIT_EVERY_MS = 1800, POPUP_EVERY_MS = 700;
constexpr int HERO_HITS = 10, MASK_HITS = 25;
constexpr int BOMB_MS = 9000, UNSTABLE_MS = 12000;
// Hit, same-colour, no-moved-switch, fast and special bonus colours of the pop-ups.
constexpr uint32_t POPUP_COLOURS[5] = {0xffffffff, 0xffbbffbb, 0xffffccaa, 0xffbbbbff, 0xff8ad1ff};

std::vector<ball_specs*> kinds(std::initializer_list<int> ids) {
  std::vector<ball_specs*> v;
  for (int id : ids) v.push_back(ball_specs::SC_getBall(id));
  return v;
}

}  // namespace

sc_dev_balls::sc_dev_balls() = default;

sc_dev_balls::~sc_dev_balls() { release(); }

void sc_dev_balls::makeBackground() {
  G_drC->setColClear({34, 40, 58, 255});
  using b = ball_specs;
  // Specials first, then the nine colours; the colour-blind skins go under their colours.
  ball_specs::SC_fillBallSpecs(true);
  const std::vector<ball_specs*> all =
      kinds({b::BALL_RAINBOW, b::BALL_FIRE, b::BALL_STONE, b::BALL_GAS, b::BALL_RED, b::BALL_ORANGE, b::BALL_YELLOW,
             b::BALL_GREEN, b::BALL_BLUE, b::BALL_LILAC, b::BALL_PINK, b::BALL_WHITE, b::BALL_BLACK});
  atlas = new ball_materials();
  atlas->makeTextureAndUvs(all);
  addRow(atlas, all, ROW_Y, 0);

  // The fill call works on the shared specs, so the first atlas and its row have to be complete
  // before this one changes the skins.
  ball_specs::SC_fillBallSpecs(false);
  // The first four entries are the specials; skipping them leaves the nine colours. Starting at
  // column 4 puts red at x = 90 + 64 * 4 = 346, the same as in the row above.
  const std::vector<ball_specs*> colours(all.begin() + 4, all.end());
  atlasColourBlind = new ball_materials();
  atlasColourBlind->makeTextureAndUvs(colours);
  addRow(atlasColourBlind, colours, ROW_COLOURBLIND_Y, 4);
  // Leaves the shared specs with the skins the option asks for; true means the normal skins, hence
  // the negation.
  ball_specs::SC_fillBallSpecs(!ball_specs::SC_colourBlindOption());
}

void sc_dev_balls::sceneStart() {
  heroFlask = new go_flask(go_flask::FLASK_HERO, HERO_HITS);
  heroFlask->setRemainingHits(4);
  maskFlask = new go_flask(go_flask::FLASK_MASK, MASK_HITS);
  maskFlask->setRemainingHits(11);
  score = new go_score();
  score->show();
  addSpecialBalls();
  nextHitMs_ = G_gaC->gameMs + 600;
  nextPopupMs_ = G_gaC->gameMs + 300;
}

void sc_dev_balls::addRow(ball_materials* m, const std::vector<ball_specs*>& list, float y, int firstColumn) {
  for (size_t i = 0; i < list.size(); ++i) {
    const ut_dr_spriteCoords* frames = m->getUVCoords(list[i]->atlasIndex);
    // A ball without frames in this atlas leaves a gap. The column comes from i, so the balls
    // after it keep their places.
    if (!frames) continue;
    auto* p = new ballPicture();
    p->dy.setPos(FIRST_X + BALL_STEP_X * float(firstColumn + int(i)), y);
    p->frames = list[i]->frames;
    p->wraps = list[i]->wraps;
    const float s = ball_materials::SC_BALL_DRAW_SIZE;
    p->sprite = new dr_spriteInterp_t0anim_t1fixed(p->dy, LEVEL_BALLS, true, {s, s}, m->spriteMaterial, frames,
                                                   {0, 0}, {1, 1});
    balls_.push_back(p);
  }
}

// A ring of four rails round the lower half, and one ball of every special kind on it.
void sc_dev_balls::addSpecialBalls() {
  using b = ball_specs;
  specialBalls_ = new ball_controller(false);
  for (int id : {b::BALL_RAINBOW, b::BALL_FIRE, b::BALL_STONE, b::BALL_GAS, b::BALL_RED, b::BALL_GREEN, b::BALL_BLUE,
                 b::BALL_YELLOW})
    specialBalls_->addAvailableBall(id);
  // The kinds are registered before the materials are made, and balls are added only after both.
  specialBalls_->makeBallMaterials();
  specialBalls_->collisionsEnabled = false;
  const vecf2 c[4] = {{110, 360}, {840, 360}, {840, 610}, {110, 610}};
  for (int i = 0; i < 4; ++i)
    ring_.push_back(new gu_railSpline(SH_SPLINE_CUBIC, RAIL_TYPE_PATH, 20, gu_railSpline::RAILCOLOR_NORMAL, c[i],
                                      c[(i + 1) % 4], 1, 1));
  for (int i = 0; i < 4; ++i) {
    // Linking next and prev all the way round closes the ring: rail 3 leads to rail 0, so a ball
    // finds no open end.
    ring_[i]->rail->next = ring_[(i + 1) % 4]->rail;
    ring_[(i + 1) % 4]->rail->prev = ring_[i]->rail;
  }
  ball_controller& bc = *specialBalls_;
  // Slots 0 to 11 lie three to a rail: slot 10 is on rail 10 / 3 = 3 at 0.2 + 0.3 * (10 % 3) =
  // 0.5. A slot above 11 would index past ring_.
  auto on = [&](int k) { return ring_[size_t(k / 3)]->rail; };
  auto t = [](int k) { return 0.2f + 0.3f * float(k % 3); };
  constexpr float V = 0.04f;
  bc.addBall(on(0), t(0), V, b::SC_getBall(b::BALL_FIRE), true);
  bc.addBall(on(1), t(1), V, b::SC_getBall(b::BALL_RAINBOW), true);
  // The bomb and the unstable ball go off early, so their blasts show within seconds.
  if (auto* bomb = static_cast<go_goodBombBall*>(bc.addBombBall(on(2), t(2), V, b::SC_getBall(b::BALL_RED))))
    bomb->endMs = G_gaC->gameMs + BOMB_MS;
  bc.nextGasingMode = 1;  // shown at once
  // The spawn call takes a rail but no place on it, so the ball is moved to its slot afterwards.
  if (go_ball* g = bc.spawnBall_final_ii(on(3), V, b::TYPE_GASING)) g->forceInstantRailChange(on(3), t(3), V);
  bc.addGasedBall(on(4), t(4), V, b::SC_getBall(b::BALL_GREEN), 0);
  bc.addGhostBall(on(5), t(5), V, b::SC_getBall(b::BALL_BLUE), 0);
  bc.addMultiHitBall(on(6), t(6), V, b::SC_getBall(b::BALL_YELLOW), 3);
  bc.nextStoneMode = 1;
  if (go_ball* s = bc.spawnBall_final_ii(on(8), V, b::TYPE_STONE)) s->forceInstantRailChange(on(8), t(8), V);
  // endMs is a point in game time, not a duration, so the current time is added. A null result is
  // skipped.
  if (auto* u = static_cast<go_unstableBall*>(bc.addUnstableBall(on(10), t(10), V, b::SC_getBall(b::BALL_RED))))
    u->endMs = G_gaC->gameMs + UNSTABLE_MS;
}

void sc_dev_balls::prePaint() {
  // The score pointer doubles as the running flag: preSceneEnd clears it together with the flasks,
  // which the hit loop below uses without a test.
  if (!score) return;  // not started yet
  if (specialBalls_) specialBalls_->prePaint();
  // In a 16 ms frame a picture rolls 0.06 * 16 = 0.96 units, about 1/105 of the 100.5 units of a
  // full turn when wraps is 1. That share times the frame count is the animation step.
  const int now = G_gaC->gameMs, dt = G_gaC->frameMs;
  // A ball turns once per 32 pi units divided by its wraps.
  for (ballPicture* p : balls_)
    p->sprite->advanceFrameF(ROLL_SPEED * float(dt) * float(p->frames * p->wraps) / (32 * std::numbers::pi_v<float>));

  if (now >= nextHitMs_) {
    // Counted from now and not from the time that was due, so a long frame gives one hit instead
    // of a burst.
    nextHitMs_ = now + HIT_EVERY_MS;
    for (go_flask* f : {heroFlask, maskFlask}) {
      f->preHit();
      f->hit();
    }
  }
  if (now >= nextPopupMs_ && !balls_.empty()) {
    nextPopupMs_ = now + POPUP_EVERY_MS;
    // Before rounding, the values run from 1000 to 1000 + 275 * 7 = 2925 and start again. With
    // five colours, a pair of value and colour returns after 40 pop-ups.
    const int value = go_score::SC_round25(1000 + 275.0f * float(popups_ % 8));
    // Steps of 5 share no factor with 22, so when all 22 pictures exist each gets its turn: 0, 5,
    // 10, 15, 20, 3 and so on.
    const vecf2 at = balls_[size_t(popups_ * 5) % balls_.size()]->dy.getPos() + vecf2(0, -40);
    new go_scoreShow(value, at, ut_color::fromPacked(POPUP_COLOURS[popups_ % 5]), 0);
    score->setScoreRel(value);
    ++popups_;
  }
}

void sc_dev_balls::doEvent(e_scEvent event, int value, void* sender) {
  // The null tests cover events that come before sceneStart or after preSceneEnd, when there is no
  // flask to refill.
  if (event == go_flask::EV_HERO_EMPTY && heroFlask) heroFlask->setRemainingHits_showRefill(HERO_HITS);
  if (event == go_flask::EV_MASK_EMPTY && maskFlask) maskFlask->setRemainingHits_showRefill(MASK_HITS);
}

void sc_dev_balls::preSceneEnd() {
  for (go_base* o : std::initializer_list<go_base*>{heroFlask, maskFlask, score})
    if (o) o->deleteAtFrameEnd();
  // The objects are only marked for deletion at the end of the frame; clearing the pointers now
  // keeps prePaint and doEvent away from them.
  heroFlask = maskFlask = nullptr;
  score = nullptr;
  if (specialBalls_) specialBalls_->finish();
}

void sc_dev_balls::sceneEnd() {
  release();
  G_drC->resetColClear();
}

void sc_dev_balls::release() {
  // The order matters: the balls run on the rails of ring_, so their controller goes first, and
  // the sprites use the atlases' material and frames, so they go before the atlases. Pointers are
  // nulled and lists cleared because the destructor calls this again after sceneEnd.
  delete specialBalls_;
  specialBalls_ = nullptr;
  for (gu_railSpline* r : ring_) delete r;
  ring_.clear();
  for (ballPicture* p : balls_) {
    G_drC->deleteObject(p->sprite);
    delete p;
  }
  balls_.clear();
  delete atlas;
  delete atlasColourBlind;
  atlas = atlasColourBlind = nullptr;
}

void sc_dev_balls::keyReleased(int keyCode) {
  if (keyCode == eng::KEY_BACK || keyCode == eng::KEY_SPACE) G_gaC->loadScene("dev_levels");
}

}  // namespace qvt
