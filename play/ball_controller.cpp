/*
 * Drives the balls of a scene frame by frame. prePaint checks contacts, turns a reached spawn time
 * into a pending request, tries to place that ball on a rail with a free end, and then brakes the
 * balls held at switches. Spawned and directly placed balls alike enter the shared list through
 * listBall, and removeBall takes one out of it together with the other pointers kept here. The
 * free-end search writes its marks on the rails themselves, so each search resets the marks it
 * will read before it walks. Ball kinds must be added before the atlas and the colour weights are
 * made.
 */
#include "play/ball_controller.h"

#include <algorithm>
#include <cstdlib>

#include "framework/ga_controller.h"
#include "framework/go_controller.h"
#include "framework/ps_container.h"
#include "framework/ps_controller.h"
#include "platform/log.h"
#include "play/ball_materials.h"
#include "play/ball_specs.h"
#include "play/go_ball.h"
#include "play/go_bonusGui.h"
#include "play/go_charmFx.h"
#include "play/go_charmInGame.h"
#include "play/go_fireBall.h"
#include "play/go_flyBall.h"
#include "play/go_gasedBall.h"
#include "play/go_gasingBall.h"
#include "play/go_ghostBall.h"
#include "play/go_goodBombBall.h"
#include "play/go_multiHitBall.h"
#include "play/go_rainbowBall.h"
#include "play/go_rayBall.h"
#include "play/go_stoneBall.h"
#include "play/go_unstableBall.h"
#include "rails/gu_railSpline.h"
#include "rails/gu_railSplineController.h"
#include "rails/ut_railSpline.h"
#include "render/dr_spriteInterp.h"

namespace qvt {

ball_controller* G_ballC = nullptr;

namespace {

constexpr int DEFAULT_DELAY_MS = 2000;
constexpr float DELAY_SPEED_PER_UNIT = 0.005f;
constexpr float BRAKE_HARD_DIST = 3.0f;
constexpr float RELEASE_SPEED = 0.01f;
constexpr float PREFINISH_SLOWDOWN = 0.997f;
// At 16 ms a frame the zoom falls by 0.024, so it goes from 1 to 0 in 42 frames.
constexpr float PAUSED_ZOOM_PER_MS = 0.0015f;

// The largest lrand48 values round up to 2147483648 as floats, so the result can be exactly 1 and
// callers must cope with that.
float rand01() { return float(lrand48()) / 2147483648.0f; }
bool live(const go_ball* b) { return !b->deleted; }

}  // namespace

ball_controller::ball_controller(bool spawnEnabled) {
  G_ballC = this;
  G_railRiders = this;
  // INT_MAX means spawning is off, because the clock never passes it.
  if (!spawnEnabled) nextSpawnAtMs = INT_MAX;
  // A scene never holds more balls: the lists of them never grow in play.
  balls.reserve(MAX_BALLS);
  delayedBalls.reserve(MAX_BALLS);
  listScratch.reserve(MAX_BALLS);
  riderScratch.reserve(MAX_BALLS);
  riderBalls.reserve(MAX_BALLS);
  setEnabledBonusBalls(true, true, true);
  go_ball::SC_init();
  go_flyBall::SC_init();
  go_rayBall::SC_initSfx();
  reset_lastHitBonus();
}

// The overlap links between balls are cut first, so no ball keeps a pointer to a partner once the
// controller is gone.
ball_controller::~ball_controller() {
  for (go_ball* b : balls) b->overlapBall = nullptr;
  go_ball::SC_finish();
  go_flyBall::SC_finish();
  go_rayBall::SC_finishSfx();
  clearBallMaterials();
  // A newer controller may already have taken over the globals, so they are cleared only while
  // they still point here.
  if (G_ballC == this) G_ballC = nullptr;
  if (G_railRiders == this) G_railRiders = nullptr;
}

int ball_controller::gameNow() const { return G_gaC ? G_gaC->gameMs : clockMs; }

// The atlas is built from availableSpecs as it stands, so the scene's kinds must be added before
// this call.
void ball_controller::makeBallMaterials() {
  clearBallMaterials();
  ball_specs::SC_fillBallSpecs(!ball_specs::SC_colourBlindOption());
  materials = new ball_materials();
  materials->makeTextureAndUvs(availableSpecs);
}

void ball_controller::clearBallMaterials() {
  delete materials;
  materials = nullptr;
}

// -- frame step ------------------------------------------------------------------------------

void ball_controller::prePaint() {
  if (state == 2) return;
  // Once the level is pre-finished the clock stands still and nothing spawns; contacts and the
  // switch brake still run.
  if (state == 1) {
    if (!delayedBalls.empty()) switchDelayedBalls_adjustSpeed();
    checkCollisions_intersections();
    for (go_ball* b : balls) {
      if (b->desiredSpeed == 0) continue;
      // All three speeds shrink together by 0.3 percent a frame, which leaves about 74 percent
      // after 100 frames and keeps the direction.
      b->desiredSpeed *= PREFINISH_SLOWDOWN;
      b->currentSpeed *= PREFINISH_SLOWDOWN;
      b->targetSpeed *= PREFINISH_SLOWDOWN;
    }
    return;
  }
  clockMs += G_gaC ? G_gaC->frameMs : 16;
  checkCollisions_intersections();
  // The charm's burst effect pushes the spawn back once by its own length; clearing the flag first
  // keeps the delay from repeating when the time comes again.
  if (nextSpawnAtMs < clockMs && moreSpBallsPreFx) {
    moreSpBallsPreFx = false;
    nextSpawnAtMs += go_charmFx_moreSp::PREFXMS;
    new go_charmFx_moreSp();
  }
  if (nextSpawnAtMs < clockMs) {
    if (burstCount > 0) {
      // With a count of 3, the first two due times are followed by the burst interval and the
      // third by a normal delay. fastCreatingBalls stays set until the due time after that, so the
      // last burst ball still gets the burst's looser rules.
      --burstCount;
      fastCreatingBalls = true;
      nextSpawnAtMs += burstCount > 0 ? burstIntervalMs : getNextBallDelayMs();
    } else {
      nextSpawnAtMs += getNextBallDelayMs();
      fastCreatingBalls = false;
    }
    // The request stays pending until a ball is really placed, and due times that pass meanwhile
    // merge into it instead of queueing up more balls.
    spawnDue = true;
    if (lastSpawnAtMs < clockMs - STRICT_RULE_OFF_AFTER_MS) strictSpawnRule = false;
  }
  // The delay table's size is also the cap on counted balls: a table of 6 with 3 burst extras
  // allows 9 during the burst. Kinds the generator does not count may spawn above the cap.
  const int limit = int(nextBallTimers.size()) + (fastCreatingBalls ? burstExtraBalls : 0);
  if (spawnDue && (countBallsForGenerator() < limit || !go_ball::SC_getCountsAsBallInBallGenerator(nextBallType))) {
    ut_railSpline* rail = nullptr;
    float speed = 0;
    // Each placed ball flips the rule, so strict and loose choices of rail alternate; a failed
    // attempt leaves it as it was.
    if (try_spawnBall_getPos(rail, speed) && spawnBall_final(rail, speed)) strictSpawnRule = !strictSpawnRule;
  }
  if (!delayedBalls.empty()) switchDelayedBalls_adjustSpeed();
}

void ball_controller::scLevel_prefinished() {
  state = 1;
  for (go_ball* b : balls) b->pfx_start_hollowGlow();
}

void ball_controller::finish() {
  std::vector<go_ball*> all;
  // The list is emptied by a swap before the balls are told to go, so nothing they do to it can
  // disturb the loop. The swap also takes the reserved space away, hence the new reserve below.
  all.swap(balls);
  for (go_ball* b : all) b->deleteAtFrameEnd();
  balls.reserve(MAX_BALLS);
  delayedBalls.clear();
  nextBallTimers.clear();
  // In this state prePaint returns at once, so the scene stays still until scLevel_reset.
  state = 2;
}

void ball_controller::removeAllBalls(bool flash) {
  std::vector<go_ball*> all;
  all.swap(balls);
  for (go_ball* b : all) {
    // Balls already on their way out get neither a flash nor a second delete request.
    if (b->deleted) continue;
    if (flash) b->pfx_unpaused(false);
    b->deleteAtFrameEnd();
  }
  balls.reserve(MAX_BALLS);
  delayedBalls.clear();
  fireRainbowContacts.clear();
}

void ball_controller::scLevel_reset() {
  removeAllBalls(false);
  clockMs = lastSpawnAtMs = 0;
  nextBallType = 0;
  forcedNextSpecs = nullptr;
  state = 0;
  badHitsInARow = 0;
  spawnDue = fastCreatingBalls = relaxedSpawn = false;
  burstCount = burstIntervalMs = burstExtraBalls = 0;
  maxGoodHitsInARow = goodHitsCount = 0;
  collisionsEnabled = true;
  lastHitScore = -1;
  strictSpawnRule = true;
  antiAttackCounter = 1;
  moreSpBallsPreFx = false;
  // The weights are worked out again here, so a charm that is active at the reset still counts.
  initBallGenProb();
  // Spawning is on again after a reset, even if it was disabled before.
  nextSpawnAtMs = FIRST_SPAWN_MS;
  reset_lastHitBonus();
}

void ball_controller::pauseStart() {
  if (!G_psC) return;
  for (go_ball* b : balls) G_psC->topBlend->finishParticlesNomalTime(&b->dy);
}

void ball_controller::pauseFinished() {
  // Each pause fades from full zoom, so the value is put back here for the next one.
  pausedZoom = 1.0f;
  for (go_ball* b : balls) b->pfx_unpaused(true);
}

void ball_controller::pausedPrePaint() {
  pausedZoom = std::max(0.0f, pausedZoom - PAUSED_ZOOM_PER_MS * float(G_gaC ? G_gaC->frameMs : 16));
}

// -- generator set-up ------------------------------------------------------------------------

void ball_controller::addAvailableBall(int ballId) {
  ball_specs* s = ball_specs::SC_getBall(ballId);
  if (!s) return;
  availableSpecs.push_back(s);
  if (s->type == ball_specs::TYPE_NORMAL) normalSpecs.push_back(s);
}

// The charm's factor is stored in the weights, so its effect starts and ends only when this is
// called again. With four colours and a factor F the chosen one is drawn with chance F / (F + 3).
void ball_controller::initBallGenProb() {
  weightSum = 0;
  const go_charmInGame* more = go_charmInGame::SC_active(go_charm::CHARM_MOREOFONECOLOR);
  for (ball_specs* s : normalSpecs) {
    s->weight = more && s->color == more->chosenColour ? go_charmInGame::SC_MOREOF1COLORFACTOR : 1.0f;
    weightSum += s->weight;
  }
}

// Entry n is the delay used while n balls count. With size 8 and the pairs (3, 1000) and (6,
// 2500), entries 0 to 2 get 1000, 3 to 5 get 2500, and 6 and 7 repeat the 2500.
void ball_controller::initNextBallTimers(int pairCount, int size, const int* pairs) {
  nextBallTimers.assign(std::max(0, size), DEFAULT_DELAY_MS);
  int from = 0;
  for (int i = 0; i < pairCount; ++i) {
    const int upTo = std::min(pairs[2 * i], size);
    int delay = pairs[2 * i + 1];
    if (delay <= 0) {
      eng::log("Ball delay table: delay %d of pair %d is not positive, %d ms used", delay, i, DEFAULT_DELAY_MS);
      delay = DEFAULT_DELAY_MS;
    }
    for (int k = from; k < upTo; ++k) nextBallTimers[k] = delay;
    // A pair whose upper count is lower than an earlier one fills nothing and must not move the
    // start back.
    from = std::max(from, upTo);
  }
  // Entries past the last pair (a table larger than its pairs) take the last delay.
  if (pairCount > 0)
    for (int k = from; k < size; ++k) nextBallTimers[k] = nextBallTimers[std::max(0, from - 1)];
}

void ball_controller::addSpawnRail(ut_railSpline* rail) {
  if (!rail || !rail->prev || !rail->next) {
    eng::log("Spawn rail left out: it leads nowhere");
    return;
  }
  spawnRails.push_back(rail);
}

void ball_controller::setEnabledBonusBalls(bool rainbow, bool fire, bool goodBomb) {
  bonusBallTypesCount = 0;
  if (rainbow) bonusBallTypes[bonusBallTypesCount++] = ball_specs::TYPE_RAINBOW;
  if (fire) bonusBallTypes[bonusBallTypesCount++] = ball_specs::TYPE_FIRE;
  if (goodBomb) bonusBallTypes[bonusBallTypesCount++] = ball_specs::TYPE_GOODBOMB;
}

// The first burst ball comes one interval from now. This replaces the time already set, so it also
// starts a generator that was off.
void ball_controller::setFastCreateBalls(int count, int intervalMs, int extraBalls) {
  burstCount = count;
  burstIntervalMs = intervalMs;
  burstExtraBalls = extraBalls;
  nextSpawnAtMs = clockMs + intervalMs;
}

// Only one special request can wait: a later one replaces it, and it lasts until a spawn succeeds
// or it is cancelled. The relaxed rule makes a free rail easier to find for it.
void ball_controller::try_makeStoneBall(int arg, int mode, int delayMs) {
  nextBallType = ball_specs::TYPE_STONE;
  nextSpecialArg = arg;
  nextStoneMode = mode;
  relaxedSpawn = true;
  nextSpawnAtMs = clockMs + delayMs;
}

void ball_controller::try_makeGasingBall(int arg, int mode, int delayMs) {
  nextBallType = ball_specs::TYPE_GASING;
  nextSpecialArg = arg;
  nextGasingMode = mode;
  relaxedSpawn = true;
  nextSpawnAtMs = clockMs + delayMs;
}

// The spawn time stays as it is, unlike with the stone and gasing requests. When no bonus kind is
// enabled the next ball is a plain one.
void ball_controller::makeBonusBall(int) {
  nextBallType = bonusBallTypesCount > 0 ? bonusBallTypes[lrand48() % bonusBallTypesCount] : 0;
}

// -- direct placement --------------------------------------------------------------------------

bool ball_controller::refuseWhenFull() const {
  // Balls marked deleted count too while they are still listed.
  if (int(balls.size()) < MAX_BALLS) return false;
  eng::log("Ball refused: the scene already holds %d balls", MAX_BALLS);
  return true;
}

go_ball* ball_controller::listBall(go_ball* b) {
  balls.push_back(b);
  return b;
}

go_ball* ball_controller::addBall(ut_railSpline* rail, float t, float speed, ball_specs* specs, bool springIn) {
  // The capacity check stands last, so its log line appears only for requests that are otherwise
  // valid.
  if (!rail || !specs || refuseWhenFull()) return nullptr;
  // Fire and rainbow balls have their own constructors, so springIn matters only for plain balls.
  if (specs->type == ball_specs::TYPE_FIRE) return listBall(new go_fireBall(speed, rail, t, FIRE_MS));
  if (specs->type == ball_specs::TYPE_RAINBOW) return listBall(new go_rainbowBall(speed, rail, t));
  return listBall(new go_ball(go_ball::NT_PLAIN, specs, speed, rail, t, springIn));
}

go_ball* ball_controller::addBombBall(ut_railSpline* rail, float t, float speed, ball_specs* specs) {
  if (!rail || !specs || refuseWhenFull()) return nullptr;
  // The next plain ball takes this colour, which gives the bomb a match; addUnstableBall and
  // addGasedBall do the same.
  forcedNextSpecs = specs;
  return listBall(new go_goodBombBall(specs, speed, rail, t, bombLifetimeMs(1)));
}

go_ball* ball_controller::addUnstableBall(ut_railSpline* rail, float t, float speed, ball_specs* specs) {
  if (!rail || !specs || refuseWhenFull()) return nullptr;
  forcedNextSpecs = specs;
  return listBall(new go_unstableBall(specs, speed, rail, t, UNSTABLE_MS));
}

go_ball* ball_controller::addMultiHitBall(ut_railSpline* rail, float t, float speed, ball_specs* specs, int hits) {
  if (!rail || !specs || refuseWhenFull()) return nullptr;
  return listBall(new go_multiHitBall(specs, speed, rail, t, hits));
}

go_ball* ball_controller::addGhostBall(ut_railSpline* rail, float t, float speed, ball_specs* specs, float frame) {
  if (!rail || !specs || refuseWhenFull()) return nullptr;
  return listBall(new go_ghostBall(specs, speed, rail, t, frame));
}

go_ball* ball_controller::addGasedBall(ut_railSpline* rail, float t, float speed, ball_specs* specs, float frame) {
  if (!rail || !specs || refuseWhenFull()) return nullptr;
  forcedNextSpecs = specs;
  return listBall(new go_gasedBall(specs, speed, rail, t, GAS_MS, frame));
}

// Lifetime is inversely proportional to ball speed: with k = 1 it is 30 s at 0.05, about 24.6 s at
// the default 0.061 and 60 s at 0.025. The floor of 0.001 prevents a division by zero.
int ball_controller::fireLifetimeMs(float k) const { return int(k * 30000 * 0.05f / std::max(ballSpeed, 0.001f)); }
int ball_controller::bombLifetimeMs(float k) const { return int(k * 45000 * 0.05f / std::max(ballSpeed, 0.001f)); }

// -- queries -----------------------------------------------------------------------------------

bool ball_controller::ballExists(const go_ball* b) const { return std::find(balls.begin(), balls.end(), b) != balls.end(); }

std::vector<go_ball*>& ball_controller::getBallsListBallType(int type) {
  listScratch.clear();
  for (go_ball* b : balls)
    if (live(b) && b->specs->type == type) listScratch.push_back(b);
  return listScratch;
}

std::vector<go_ball*>& ball_controller::getBallsListAtRails(ut_railSpline* const* rails, int n) {
  listScratch.clear();
  for (go_ball* b : balls)
    if (live(b) && std::find(rails, rails + n, b->rail) != rails + n) listScratch.push_back(b);
  return listScratch;
}

go_ball* ball_controller::try_getRandomAnyBall() {
  return balls.empty() ? nullptr : balls[size_t(lrand48()) % balls.size()];
}

// Three blind draws keep this cheap but may miss: with one plain ball among four it is found about
// 58 percent of the time. Callers must accept null even when such a ball exists.
go_ball* ball_controller::try_getRandomNormalBall() {
  if (balls.empty()) return nullptr;
  for (int i = 0; i < 3; ++i) {
    go_ball* b = balls[size_t(lrand48()) % balls.size()];
    if (b->specs->type == ball_specs::TYPE_NORMAL && b->normalType == go_ball::NT_PLAIN) return b;
  }
  return nullptr;
}

// Matches any normalType other than NT_PLAIN, not just bombs, and returns the first match in list
// order.
go_ball* ball_controller::try_getFireOrGoodBombBall() {
  for (go_ball* b : balls)
    if (b->specs->type == ball_specs::TYPE_FIRE || b->normalType != go_ball::NT_PLAIN) return b;
  return nullptr;
}

bool ball_controller::isBallDelayed(const go_ball* b) const {
  return std::any_of(delayedBalls.begin(), delayedBalls.end(), [b](const switchAndBall& s) { return s.ball == b; });
}

// -- free-end search ---------------------------------------------------------------------------

void ball_controller::walkAhead(const go_ball& b, int maxType1, int strictUpTo, int twoSidesUpTo) {
  // On a rail, 0 means the end is taken, 1 free, and 2 free but not yet reached by a ball's path.
  // Marks only go down, so the order in which balls are walked does not matter.
  const bool forward0 = b.currentSpeed > 0;
  // Both neighbours are blocked whatever the direction, which keeps new balls away from right
  // behind this one too.
  for (ut_railSpline* n : {b.rail->prev, b.rail->next})
    if (n) n->freeAtBegin = n->freeAtEnd = 0;
  ut_railSpline* r = b.rail;
  bool forward = forward0;
  int type1 = 0;
  // With maxType1 4 and strictUpTo 6, rails met after 0 to 3 switch rails are marked taken, and
  // those after 4 to 6 turn a 2 into a 1.
  const int upTo = std::max({maxType1 - 1, strictUpTo, twoSidesUpTo - 1});
  for (int steps = 0; r && steps < MAX_WALK_STEPS && type1 <= upTo; ++steps) {
    if (type1 < maxType1) {
      // Until the first switch rail both ends are blocked. Further on it is just the end where the
      // walk enters, since a ball heading for that end would meet this one head-on.
      if (type1 == 0) r->freeAtBegin = r->freeAtEnd = 0;
      (forward ? r->freeAtBegin : r->freeAtEnd) = 0;
    } else {
      int& flag = forward ? r->freeAtBegin : r->freeAtEnd;
      if (flag == 2) flag = 1;
    }
    if (type1 < twoSidesUpTo) (forward ? r->freeAtEnd : r->freeAtBegin) = 0;
    // The flip is read before stepping on, while r and forward still describe the rail being left.
    // A reversed joint means that moving on runs against the next rail's own direction.
    const bool flip = forward ? r->reverseAtEnd : r->reverseAtBegin;
    r = forward ? r->next : r->prev;
    if (flip) forward = !forward;
    if (r && r->type == RAIL_TYPE_SWITCH_A) ++type1;
  }
}

bool ball_controller::try_spawnBall_getPos(ut_railSpline*& rail, float& speed) {
  if (spawnRails.empty()) return false;
  int liveBalls = 0;
  for (go_ball* b : balls) liveBalls += live(b);
  // Strict choice starts the ends at 2 and accepts only 1, so some ball must be due there, though
  // not soon. With fewer than four live balls that would leave too few rails to choose from.
  const bool strict = liveBalls >= 4 && strictSpawnRule && !fastCreatingBalls && !relaxedSpawn;
  for (ut_railSpline* r : spawnRails) r->freeAtBegin = r->freeAtEnd = strict ? 2 : 1;
  const int k = fastCreatingBalls || relaxedSpawn ? 3 : 4;
  for (go_ball* b : balls)
    if (live(b)) walkAhead(*b, k, strict ? 6 : -1, 0);
  // Three random tries look for a rail with both ends free. If they fail, nothing is lost, as the
  // looser tries follow.
  for (int i = 0; i < 3; ++i) {
    ut_railSpline* r = spawnRails[size_t(lrand48()) % spawnRails.size()];
    const bool positive = lrand48() % 2 == 0;
    if (r->freeAtBegin == 1 && r->freeAtEnd == 1) {
      rail = r;
      speed = positive ? ballSpeed : -ballSpeed;
      return true;
    }
  }
  // Now just the end the new ball will head for must be free. If these tries fail too, the pending
  // request brings another attempt next frame.
  for (int i = 0; i < 3; ++i) {
    ut_railSpline* r = spawnRails[size_t(lrand48()) % spawnRails.size()];
    const bool positive = lrand48() % 2 == 0;
    if ((positive ? r->freeAtEnd : r->freeAtBegin) == 1) {
      rail = r;
      speed = positive ? ballSpeed : -ballSpeed;
      return true;
    }
  }
  return false;
}

bool ball_controller::isBallCollisionFree(go_ball* ball, int n) { return isBallCollisionFree_twoSides(ball, n, 0); }

bool ball_controller::isBallCollisionFree_twoSides(go_ball* ball, int n, int m) {
  // The tested ball may be on any rail, so all marks are reset here, not just those of the spawn
  // rails.
  if (G_railSplineC)
    for (gu_railSpline* r : G_railSplineC->rails) r->rail->freeAtBegin = r->rail->freeAtEnd = 1;
  for (go_ball* b : balls)
    if (b != ball && live(b)) walkAhead(*b, n, -1, m);
  // Only the end the ball is moving towards decides; a ball with zero speed is treated as moving
  // backwards.
  return (ball->currentSpeed > 0 ? ball->rail->freeAtEnd : ball->rail->freeAtBegin) == 1;
}

go_ball* ball_controller::try_getRandomNormalBall_collisionFree(int n) {
  return try_getRandomNormalBall_collisionFree_twoSides(n, 0);
}

go_ball* ball_controller::try_getRandomNormalBall_collisionFree_twoSides(int n, int m) {
  go_ball* b = try_getRandomNormalBall();
  return b && isBallCollisionFree_twoSides(b, n, m) ? b : nullptr;
}

// -- spawning ----------------------------------------------------------------------------------

int ball_controller::countBallsForGenerator() const {
  int n = 0;
  for (const go_ball* b : balls) n += live(b) && go_ball::SC_getCountsAsBallInBallGenerator(b);
  return n;
}

int ball_controller::getNextBallDelayMs() const {
  if (nextBallTimers.empty()) return DEFAULT_DELAY_MS;
  const size_t n = size_t(countBallsForGenerator());
  // The lower bound of 1 keeps the modulo below from dividing by zero. Counts past the table use
  // its last entry.
  const int a = std::max(1, n < nextBallTimers.size() ? nextBallTimers[n] : nextBallTimers.back());
  // The delay varies by half to either side: 2000 becomes 1000 to 2999 before the charm stretches
  // it.
  return SC_slowGeneratorDelay(a + int(lrand48() % a) - a / 2);
}

int ball_controller::SC_slowGeneratorDelay(int d) {
  if (!go_charmInGame::SC_active(go_charm::CHARM_SLOWGENERATOR)) return d;
  return d + int(float(d) * (go_charmInGame::SC_SLOWGENERATORFACTOR - 1));
}

ball_specs* ball_controller::getRandColorForNormalBall() const {
  if (normalSpecs.empty()) return nullptr;
  if (weightSum <= 0) {
    eng::log("Ball colours: every weight is zero, the first colour used");
    return normalSpecs.front();
  }
  // The draw walks the running sum: with weights 1, 1 and 3 a value of 2.4 passes 1 and 2 and
  // lands on the third colour. The last colour is the fallback if rounding keeps the sum below r.
  const float r = rand01() * weightSum;
  float sum = 0;
  for (ball_specs* s : normalSpecs) {
    sum += s->weight;
    if (sum >= r) return s;
  }
  return normalSpecs.back();
}

bool ball_controller::checkIfCompatibleBallsAvailable(const go_ball* ball) const {
  for (const go_ball* b : balls)
    if (b != ball && live(b) && b->compatibleWithColor(ball->specs->id)) return true;
  return false;
}

// Finds a ball that asks for a partner and has none in play, and returns its kind for the next
// spawn. Kinds among the last two spawned or last four collided are passed over, so one colour is
// not forced again and again.
ball_specs* ball_controller::checkIfForcedSpecsDynamic(ball_specs*) const {
  for (const go_ball* b : balls) {
    if (!live(b) || !b->forcesBallGeneratorSpecs()) continue;
    const auto in = [b](ball_specs* const* list, int n) { return std::find(list, list + n, b->specs) != list + n; };
    if (in(lastSpawnedSpecs, 2) || in(lastCollidedSpecs, 4)) continue;
    if (!checkIfCompatibleBallsAvailable(b)) return b->specs;
  }
  return nullptr;
}

go_ball* ball_controller::spawnBall_final(ut_railSpline* rail, float speed) {
  go_ball* b = spawnBall_final_ii(rail, speed, nextBallType);
  // On failure the request and its type stay set, so the same special ball is tried again next
  // frame.
  if (!b) return nullptr;
  spawnDue = false;
  nextBallType = 0;
  lastSpawnAtMs = clockMs;
  return b;
}

go_ball* ball_controller::spawnBall_final_ii(ut_railSpline* rail, float speed, int type) {
  if (refuseWhenFull()) return nullptr;
  using S = ball_specs;
  constexpr float T0 = 0.5f;
  // The factor scales the signed speed, so the direction chosen with the rail is kept.
  if (go_charmInGame::SC_active(go_charm::CHARM_SLOWBALLS)) speed *= go_charmInGame::SC_SLOWBALLSFACTOR;
  const float k = go_charmInGame::SC_active(go_charm::CHARM_SPMORETIME) ? go_charmInGame::SC_SPMORETIME_FACTOR : 1.0f;
  auto colour = [this] { return getRandColorForNormalBall(); };
  go_ball* b = nullptr;
  ball_specs* c = nullptr;
  switch (type) {
    case S::TYPE_RAINBOW: b = new go_rainbowBall(speed, rail, T0); break;
    case S::TYPE_FIRE: b = new go_fireBall(speed, rail, T0, fireLifetimeMs(k)); break;
    case S::TYPE_STONE:
      b = new go_stoneBall(nextSpecialArg, nextStoneMode, speed, rail, T0, STONE_MS);
      // The argument belongs to one request and is cleared once used.
      nextSpecialArg = -1;
      break;
    case S::TYPE_GASING:
      b = new go_gasingBall(nextSpecialArg, nextGasingMode, speed, rail, T0, GAS_MS);
      nextSpecialArg = -1;
      break;
    case S::TYPE_GOODBOMB:
    case S::TYPE_UNSTABLE:
    case S::TYPE_MULTIHIT:
    case S::TYPE_GHOST:
    case S::TYPE_GASED:
      c = colour();
      // Without any normal colour these kinds cannot be made; b stays null and the spawn ends with
      // the log line below.
      if (!c) break;
      if (type == S::TYPE_GOODBOMB) b = new go_goodBombBall(c, speed, rail, T0, bombLifetimeMs(k));
      else if (type == S::TYPE_UNSTABLE) b = new go_unstableBall(c, speed, rail, T0, UNSTABLE_MS);
      else if (type == S::TYPE_MULTIHIT) b = new go_multiHitBall(c, speed, rail, T0, nextMultiHits > 0 ? nextMultiHits : 2);
      else if (type == S::TYPE_GHOST) b = new go_ghostBall(c, speed, rail, T0, 0);
      else b = new go_gasedBall(c, speed, rail, T0, GAS_MS, 0);
      if (type != S::TYPE_MULTIHIT && type != S::TYPE_GHOST) forcedNextSpecs = c;
      if (type == S::TYPE_MULTIHIT) nextMultiHits = -1;
      break;
    default:
      // A reserved colour comes first and is used up by one plain ball. Otherwise a random colour
      // is drawn, and a ball lacking a partner can replace it.
      c = forcedNextSpecs;
      forcedNextSpecs = nullptr;
      if (!c) {
        c = colour();
        if (ball_specs* partner = checkIfForcedSpecsDynamic(c)) c = partner;
      }
      if (!c) break;
      // The newest colour is kept at index 0; checkIfForcedSpecsDynamic reads both entries.
      lastSpawnedSpecs[1] = lastSpawnedSpecs[0];
      lastSpawnedSpecs[0] = c;
      b = new go_ball(go_ball::NT_PLAIN, c, speed, rail, T0, true);
  }
  if (!b) {
    eng::log("Ball spawn skipped: the scene has no ball colours");
    return nullptr;
  }
  listBall(b);
  lastSpawnedBall = b;
  if (otherColorCount > 0 && !normalSpecs.empty()) {
    ball_specs* other = nullptr;
    // Draws until the colour differs from that of a normal ball just spawned. The limit of 50 ends
    // the loop when the scene has a single colour, and the result replaces any colour reserved
    // above.
    for (int i = 0; i < 50 && (!other || (b->specs->type == S::TYPE_NORMAL && other == b->specs)); ++i) other = colour();
    forcedNextSpecs = other;
    --otherColorCount;
  }
  if (!(type == S::TYPE_STONE && nextStoneMode == 0)) {
    b->pfx_start();
    b->pfx_start_hollowGlow();
    b->sfx_start();
  }
  // The charm is told after the ball has been listed, so a check over the list already finds it.
  charm_addedBall(b);
  return b;
}

void ball_controller::charm_addedBall(go_ball* b) {
  go_charmInGame* charm = go_charmInGame::SC_inGameCharm;
  if (!charm || charm->finished) return;
  const int colour = b->colorIndex();
  switch (charm->charm) {
    case go_charm::CHARM_SPMORETIME: charm->spMoreTime_checkIfAnySpBall(); break;
    case go_charm::CHARM_SLOWBALLS: charm->slowBalls_addedBall(colour); break;
    case go_charm::CHARM_SLOWGENERATOR: charm->slowGenerator_addedBall(colour); break;
    case go_charm::CHARM_MOREOFONECOLOR: charm->moreOf1color_addedBall(colour); break;
    default: break;
  }
}

void ball_controller::currentBalls_revertFromGhost() {
  // A copy is walked, so the loop holds even if reverting a ball changes the list.
  for (go_ball* b : std::vector<go_ball*>(balls))
    if (auto* g = dynamic_cast<go_ghostBall*>(b); g && !g->deleted) g->startRevertToNormalBall();
}

// -- operations on all balls -------------------------------------------------------------------

void ball_controller::currentBalls_resetDesiredSpeedToInverse() {
  // The current speed is left alone, so balls slow down and turn round instead of jumping to the
  // opposite speed.
  for (go_ball* b : balls) b->desiredSpeed = b->targetSpeed = -b->desiredSpeed;
}

void ball_controller::setBallsAcceleration(float a) {
  for (go_ball* b : balls) b->acceleration = a;
}

void ball_controller::allBalls_setSpeedModule(float m) {
  // The sign of the target speed is kept, and a target of zero becomes forward motion.
  for (go_ball* b : balls) b->desiredSpeed = b->targetSpeed = b->targetSpeed < 0 ? -m : m;
}

void ball_controller::currentBalls_convertToGhost() {
  // addGhostBall appends to the list, so the loop needs a copy of it. Each ghost takes over rail,
  // position, wanted speed and sprite frame, and so carries on where the ball was.
  const std::vector<go_ball*> now = balls;
  for (go_ball* b : now) {
    if (b->deleted || b->specs->type != ball_specs::TYPE_NORMAL || b->normalType != go_ball::NT_PLAIN) continue;
    addGhostBall(b->rail, b->t, b->desiredSpeed, b->specs, b->sprite ? b->sprite->frameF : 0);
    b->deleteAtFrameEnd();
  }
}

// For a rail whose own direction was reversed: t = 0.2 becomes 0.8 and all speeds change sign, so
// the ball keeps its place and its course on screen.
void ball_controller::switchBallsDirectionAtRail(ut_railSpline* rail) {
  for (go_ball* b : balls) {
    if (b->rail != rail) continue;
    b->t = 1 - b->t;
    b->desiredSpeed = -b->desiredSpeed;
    b->currentSpeed = -b->currentSpeed;
    b->targetSpeed = -b->targetSpeed;
  }
}

void ball_controller::switchBallsAtRails(ut_railSpline* a, ut_railSpline* b) {
  for (go_ball* ball : balls) {
    // Both directions are handled in one pass; two separate moves would bring the first group
    // back.
    if (ball->rail == a) ball->rail = b;
    else if (ball->rail == b) ball->rail = a;
  }
}

void ball_controller::moveBallsFromRailToRail(ut_railSpline* from, ut_railSpline* to) {
  for (go_ball* b : balls)
    if (b->rail == from) b->rail = to;
}

void ball_controller::finishAllIntersectionsWithBall(go_ball* ball) {
  for (go_ball* b : balls)
    if (b->overlapBall == ball) b->intersecting_finish();
}

// Clears the pointers to the ball held here and ends overlaps with it, so it must run before the
// ball is freed. It changes the list, so it must not be called from a loop over it.
void ball_controller::removeBall(go_ball* ball) {
  std::erase(balls, ball);
  std::erase_if(delayedBalls, [ball](const switchAndBall& s) { return s.ball == ball; });
  std::erase_if(fireRainbowContacts, [ball](const fireRainbowContact& c) { return c.fire == ball || c.rainbow == ball; });
  for (go_ball*& m : lastMultiHitBalls)
    if (m == ball) m = nullptr;
  if (lastSpawnedBall == ball) lastSpawnedBall = nullptr;
  finishAllIntersectionsWithBall(ball);
  // The check runs after the ball has left the list, so that ball no longer counts as a special
  // one in play.
  if (go_charmInGame* charm = go_charmInGame::SC_active(go_charm::CHARM_SPMORETIME);
      charm && G_gaC && G_gaC->state == ga_controller::ST_RUNNING)
    charm->spMoreTime_checkIfAnySpBall();
}

// Covers balls already taken out, for example by the list swap in finish or removeAllBalls.
void ball_controller::removeBallIfExists(go_ball* ball) {
  if (ballExists(ball)) removeBall(ball);
}

// -- switch brake ------------------------------------------------------------------------------

void ball_controller::delayBallBySwitch(go_ball* ball, go_railSwitch* s) {
  // A ball is held by one switch at a time and the first one wins; a second entry would outlive
  // the first switch's release.
  if (ball->deleted || isBallDelayed(ball)) return;
  delayedBalls.push_back({ball, s});
  switchDelayedBalls_adjustSpeed();
}

void ball_controller::switchDelayedBalls_adjustSpeed() {
  for (const switchAndBall& h : delayedBalls) {
    go_ball& b = *h.ball;
    const float len = b.rail->shape->getLength();
    // The distance is measured to the end the ball is heading for: at t = 0.75 on a rail of 20 it
    // is 5 going forward and 15 going back.
    const float remaining = b.desiredSpeed > 0 ? (1 - b.t) * len : b.t * len;
    if (remaining < BRAKE_HARD_DIST) b.acceleration = go_ball::SC_BRAKE_MAX_ACCELERATION;
    const float limit = remaining * DELAY_SPEED_PER_UNIT;
    // The cap falls with the distance, so the ball eases to a stop at the rail's end: the default
    // 0.061 is first cut below 12.2 units, and at 4 units 0.02 is left. desiredSpeed stays
    // untouched, since the release restores from it.
    if (std::abs(b.targetSpeed) > limit) b.targetSpeed = b.desiredSpeed > 0 ? limit : -limit;
  }
}

const std::vector<gu_railRider>& ball_controller::ridersAtRails(ut_railSpline* const* rails, int n) {
  // The list is copied because the next query overwrites the scratch list, while holdRiderAtSwitch
  // still needs these indices.
  riderBalls = getBallsListAtRails(rails, n);
  riderScratch.clear();
  for (const go_ball* b : riderBalls) riderScratch.push_back({b->rail, b->t, b->desiredSpeed});
  return riderScratch;
}

void ball_controller::holdRiderAtSwitch(size_t i, go_railSwitch* s) {
  // The index refers to the latest ridersAtRails call, so no other such call may come in between.
  if (i < riderBalls.size()) delayBallBySwitch(riderBalls[i], s);
}

void ball_controller::graceRidersAtRails(ut_railSpline* const* rails, int n, int untilMs) {
  for (go_ball* b : getBallsListAtRails(rails, n)) b->graceEndMs = untilMs;
}

void ball_controller::switchStartedMoving(go_railSwitch*) {
  if (G_inGameGui) G_inGameGui->clearNoMovedSwBallBonus();
}

void ball_controller::undelaySwitchBalls(go_railSwitch* s) {
  std::vector<go_ball*> released;
  for (const switchAndBall& h : delayedBalls)
    if (h.railSwitch == s) released.push_back(h.ball);
  // Entries are dropped before the balls move, so a ball that meets a moving switch during its
  // step below can be held anew.
  std::erase_if(delayedBalls, [s](const switchAndBall& h) { return h.railSwitch == s; });
  for (go_ball* b : released) {
    b->targetSpeed = b->desiredSpeed;
    b->acceleration = go_ball::SC_DEFAULT_ACCELERATION;
    const float before = b->currentSpeed;
    // One step is made at a crawl in the wanted direction, whatever speed the brake left. The
    // earlier speed is then put back, and the ball accelerates from there.
    b->currentSpeed = b->desiredSpeed >= 0 ? RELEASE_SPEED : -RELEASE_SPEED;
    b->prePaint();
    b->currentSpeed = before;
  }
}

}  // namespace qvt
