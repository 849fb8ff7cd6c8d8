#pragma once
// The balls of a scene: the generator (a delay table, a weighted colour draw, spawn rails whose
// free ends are found by walking the rail links ahead of every ball, bursts and requests for
// special balls), the register of live balls with the operations other parts run on all of them,
// the brake that holds balls in front of a moving switch, and, in ball_controller_hits.cpp, the
// pair checks, collisions, hits, runs and scores. One per scene that plays balls; it is G_ballC.
#include <climits>
#include <vector>

#include "framework/ut_types.h"
#include "rails/gu_railRiders.h"

namespace qvt {

class go_ball;
class go_railSwitch;
class ball_materials;
struct ball_specs;
struct ut_railSpline;

// What one colliding pair does, by the kinds of its two balls (0 = the first ball of the pair in
// list order, 1 = the second).
struct ball_outcome {
  enum e_kind { K_NORMAL = 0, K_RAINBOW, K_FIRE, K_STONE, K_GOODBOMB, K_UNSTABLE, K_MULTIHIT, K_NONE };
  enum e_hit { HIT_NONE = 0, HIT_GOOD, HIT_BAD };
  // Operations of the special balls on themselves.
  enum e_op {
    OP_EXPLODE = 1,        // bomb or unstable ball; arg is the blast mode
    OP_ONE_HIT_LESS,       // multi-hit ball loses a hit to `other`
    OP_ONE_HIT_LESS_TWO,   // two multi-hit balls
    OP_CRUSHED_A_BALL,     // stone ball crushed `other`
    OP_STONE_FINISH,
    OP_STONE_FINISH_COLLISIONS,
    OP_MEGA_HIT,           // fire ball
    OP_RECHARGE_TIME,      // fire ball
  };
  static constexpr int FROM_RAINBOW = -1;
  struct flyBall {
    int from;     // ball it starts from
    int colorOf;  // ball whose kind it takes, or FROM_RAINBOW
    int delayMs;
  };
  struct specialOp {
    int ball, op, arg, other;
  };

  int hit = HIT_NONE;
  int hitFirst = 0, hitSecond = 1;  // the hit's two balls, in the order it takes them
  bool multiHitPair = false;        // remember the pair against repeated contacts
  bool onlyIfFireMetOtherRainbow = false;
  bool removed[2] = {};
  flyBall flyBalls[5] = {};
  int nFlyBalls = 0;
  specialOp ops[3] = {};
  int nOps = 0;
  int spawnType = -1;  // ball_specs::e_type spawned at t = 0.5 of spawnOnRailOf's rail, at its speed
  int spawnOnRailOf = 0;
  int bonusScoreAt = -1;  // ball at which the 5000 bonus pops up
  int achievement = -1;

  // The kind of a ball for collisions; K_NONE for ghosts and gasing balls, which never collide.
  static int SC_kindOf(const go_ball* b);
  // The outcome for two kinds and whether their colours (kind ids) are the same.
  static ball_outcome SC_get(int kindFirst, int kindSecond, bool sameColor);
};

class ball_controller : public gu_railRiders {
 public:
  static constexpr int BASE_SCORE = 1000;
  static constexpr int NUM_BALLS_INAROW_FORBONUS = 10;
  static constexpr int FIRST_SPAWN_MS = 1000;
  static constexpr float DEFAULT_BALL_SPEED = 0.061f;
  // Most balls a scene holds; a request past it is refused with a log line.
  static constexpr int MAX_BALLS = 200;
  // Most rails a free-end walk steps over (a network that never meets a switch stops there).
  static constexpr int MAX_WALK_STEPS = 400;
  static constexpr int MAX_PAIRS_PER_FRAME = 3;
  static constexpr int STRICT_RULE_OFF_AFTER_MS = 8000;
  // Pop-up colours, packed 0xAABBGGRR.
  static constexpr uint32_t COLOR_HIT = 0xffffffff, COLOR_SAMECOLOR = 0xffbbffbb, COLOR_NOMOVEDSWITCH = 0xffffccaa,
                            COLOR_FAST = 0xffbbbbff, COLOR_SPECIAL = 0xff8ad1ff;
  static constexpr int SPECIAL_BONUS = 5000;
  static constexpr int FIRE_RAINBOW_REPEAT_MS = 1500;
  // Lifetimes of the special balls placed directly (the generator's fire and bomb balls live
  // longer the slower the level's balls).
  static constexpr int FIRE_MS = 30000, UNSTABLE_MS = 20000, GAS_MS = 25000, STONE_MS = 50000;

  struct switchAndBall {
    go_ball* ball;
    go_railSwitch* railSwitch;
  };

  explicit ball_controller(bool spawnEnabled = true);
  ~ball_controller() override;
  ball_controller(const ball_controller&) = delete;
  ball_controller& operator=(const ball_controller&) = delete;

  // The ball atlas of the scene's kinds; the kind table is refilled from the colour-blind option.
  void makeBallMaterials();
  void clearBallMaterials();

  void prePaint();
  void scLevel_prefinished();
  void finish();
  void removeAllBalls(bool flash);
  void scLevel_reset();
  void pauseStart();
  void pauseFinished();
  void pausedPrePaint();

  // Generator set-up.
  void addAvailableBall(int ballId);
  void initBallGenProb();
  // pairs: pairCount (upToCount, delayMs) pairs; entries past the last pair take its delay.
  void initNextBallTimers(int pairCount, int size, const int* pairs);
  void addSpawnRail(ut_railSpline* rail);
  void setEnabledBonusBalls(bool rainbow, bool fire, bool goodBomb);
  void enableSpawnBalls(int delayMs) { nextSpawnAtMs = clockMs + delayMs; }
  void setNextBallSpawnDelay(int delayMs) { nextSpawnAtMs = clockMs + delayMs; }
  void disableSpawnBalls() { nextSpawnAtMs = INT_MAX; }
  bool getSpawnBallsEnabled() const { return nextSpawnAtMs != INT_MAX; }
  void setFastCreateBalls(int count, int intervalMs, int extraBalls);
  bool getIsFastCreatingBallss() const { return burstCount > 0 || fastCreatingBalls; }
  void try_makeStoneBall(int arg, int mode, int delayMs);
  void try_makeGasingBall(int arg, int mode, int delayMs);
  void cancelNextStoneBall() { nextBallType = 0; }
  void cancelNextGasingBall() { nextBallType = 0; }
  void makeBonusBall(int n);

  // Direct placement: each makes the ball, lists it and returns it (null when the controller is
  // full).
  go_ball* addBall(ut_railSpline* rail, float t, float speed, ball_specs* specs, bool springIn);
  go_ball* addBombBall(ut_railSpline* rail, float t, float speed, ball_specs* specs);
  go_ball* addUnstableBall(ut_railSpline* rail, float t, float speed, ball_specs* specs);
  go_ball* addMultiHitBall(ut_railSpline* rail, float t, float speed, ball_specs* specs, int hits);
  go_ball* addGhostBall(ut_railSpline* rail, float t, float speed, ball_specs* specs, float frame);
  go_ball* addGasedBall(ut_railSpline* rail, float t, float speed, ball_specs* specs, float frame);

  // Queries (the scratch list is overwritten by the next query).
  bool ballExists(const go_ball* b) const;
  std::vector<go_ball*>& getBallsListBallType(int type);
  std::vector<go_ball*>& getBallsListAtRails(ut_railSpline* const* rails, int n);
  go_ball* try_getRandomAnyBall();
  go_ball* try_getRandomNormalBall();
  go_ball* try_getFireOrGoodBombBall();
  bool isBallCollisionFree(go_ball* ball, int n);
  bool isBallCollisionFree_twoSides(go_ball* ball, int n, int m);
  go_ball* try_getRandomNormalBall_collisionFree(int n);
  go_ball* try_getRandomNormalBall_collisionFree_twoSides(int n, int m);
  bool isBallDelayed(const go_ball* b) const;

  // Generator steps.
  int countBallsForGenerator() const;
  int getNextBallDelayMs() const;
  // The next-ball delay, longer while the slow-generator charm runs.
  static int SC_slowGeneratorDelay(int d);
  int fireLifetimeMs(float k) const;
  int bombLifetimeMs(float k) const;
  ball_specs* getRandColorForNormalBall() const;
  bool checkIfCompatibleBallsAvailable(const go_ball* ball) const;
  ball_specs* checkIfForcedSpecsDynamic(ball_specs* specs) const;
  bool try_spawnBall_getPos(ut_railSpline*& rail, float& speed);
  go_ball* spawnBall_final(ut_railSpline* rail, float speed);
  go_ball* spawnBall_final_ii(ut_railSpline* rail, float speed, int type);

  // Operations on all balls.
  void currentBalls_resetDesiredSpeedToInverse();
  void setBallsAcceleration(float a);
  void allBalls_setSpeedModule(float m);
  void currentBalls_convertToGhost();
  void currentBalls_revertFromGhost();
  void switchBallsDirectionAtRail(ut_railSpline* rail);
  void switchBallsAtRails(ut_railSpline* a, ut_railSpline* b);
  void moveBallsFromRailToRail(ut_railSpline* from, ut_railSpline* to);
  void finishAllIntersectionsWithBall(go_ball* ball);
  void removeBall(go_ball* ball);
  void removeBallIfExists(go_ball* ball);

  // Switch brake.
  void delayBallBySwitch(go_ball* ball, go_railSwitch* s);
  void switchDelayedBalls_adjustSpeed();
  void undelaySwitchBalls(go_railSwitch* s);

  // The rails' view of the balls.
  const std::vector<gu_railRider>& ridersAtRails(ut_railSpline* const* rails, int n) override;
  void holdRiderAtSwitch(size_t i, go_railSwitch* s) override;
  void releaseRidersAtSwitch(go_railSwitch* s) override { undelaySwitchBalls(s); }
  void graceRidersAtRails(ut_railSpline* const* rails, int n, int untilMs) override;
  void reverseRidersAtRail(ut_railSpline* rail) override { switchBallsDirectionAtRail(rail); }
  void swapRidersOfRails(ut_railSpline* a, ut_railSpline* b) override { switchBallsAtRails(a, b); }
  void moveRidersFromRailToRail(ut_railSpline* from, ut_railSpline* to) override { moveBallsFromRailToRail(from, to); }
  void switchStartedMoving(go_railSwitch* s) override;

  // Pairs, collisions and scores.
  void checkCollisions_intersections();
  // The same rail, or joined ends, whichever of the two names the other.
  static bool SC_railsTouch(const ut_railSpline* a, const ut_railSpline* b);
  void collideBalls(go_ball* first, go_ball* second);
  void goodHit(go_ball* first, go_ball* second);
  // What a collision asks of a special ball itself (ball_outcome::e_op).
  void specialBallOp(go_ball* ball, int op, int arg, go_ball* other);
  void onecolorMoreDamage_ballsMatched_score(go_ball* a);
  // The good-hit projectile of a ball kind from a point after a delay, and the bad-hit ray.
  void launchFlyBall(int kind, const vecf2& from, int delayMs);
  void launchRayBall(go_ball* first, go_ball* second);
  bool badHit(go_ball* first, go_ball* second);
  void update_lastHitBonus(const ball_specs* a, const ball_specs* b);
  int checkIfBonusBall_lastHitBonus();
  void reset_lastHitBonus();
  void computeAndShowLastHitScore(const vecf2& pos, bool newHit);
  void scoreAndShow(int amount, const vecf2& pos, ut_color color);

  int clockMs = 0;
  int nextSpawnAtMs = FIRST_SPAWN_MS;
  int lastSpawnAtMs = 0;
  bool spawnDue = false;
  int nextBallType = 0;
  bool fastCreatingBalls = false;
  bool relaxedSpawn = false;
  ball_specs* forcedNextSpecs = nullptr;
  int nextSpecialArg = -1, nextMultiHits = -1, nextStoneMode = 0, nextGasingMode = 0;
  ball_specs* lastSpawnedSpecs[2] = {};
  ball_specs* lastCollidedSpecs[4] = {};
  go_ball* lastSpawnedBall = nullptr;
  int otherColorCount = 0;
  bool collisionsEnabled = true;
  float ballSpeed = DEFAULT_BALL_SPEED;
  float pausedZoom = 1.0f;
  int burstCount = 0, burstIntervalMs = 0, burstExtraBalls = 0;
  int state = 0;  // 0 play, 1 pre-finished, 2 finished
  ball_materials* materials = nullptr;
  std::vector<ball_specs*> availableSpecs;
  std::vector<ball_specs*> normalSpecs;
  float weightSum = 0;
  std::vector<go_ball*> balls;
  std::vector<switchAndBall> delayedBalls;
  std::vector<go_ball*> listScratch;
  // The last rider list and its balls, index for index.
  std::vector<gu_railRider> riderScratch;
  std::vector<go_ball*> riderBalls;
  std::vector<ut_railSpline*> spawnRails;
  int bonusBallTypes[3] = {};
  int bonusBallTypesCount = 0;
  std::vector<int> nextBallTimers;
  bool strictSpawnRule = true;

  int lastHitColor = 999;
  int lastGoodHitAtMs = 0;
  go_ball* lastMultiHitBalls[2] = {};
  int lastMultiHitAtMs = 0;
  int sameColorInARow = 0, noMovedSwitchInARow = 0, fastInARow = 0, goodHitsInARow = 0;
  int maxGoodHitsInARow = 0;
  int badHitsInARow = 0;
  int antiAttackCounter = 1;
  // The more-special-balls charm earned a ball: the next spawn waits for its burst.
  bool moreSpBallsPreFx = false;
  int goodHitsCount = 0;
  int lastHitScore = -1;
  int scoreShowCount = 0;
  // The fire balls' last rainbow partners, so a long contact scores once per 1500 ms.
  struct fireRainbowContact {
    go_ball* fire;
    go_ball* rainbow;
    int atMs;
  };
  std::vector<fireRainbowContact> fireRainbowContacts;

 private:
  go_ball* listBall(go_ball* b);
  // The charm hears of every new ball of the generator.
  void charm_addedBall(go_ball* b);
  bool refuseWhenFull() const;
  // The free-end walk ahead of a ball over up to `maxType1` switch rails; clears what it passes.
  void walkAhead(const go_ball& b, int maxType1, int strictUpTo, int twoSidesUpTo);
  void applyOutcome(const ball_outcome& o, go_ball* pair[2]);
  int gameNow() const;
};

extern ball_controller* G_ballC;

}  // namespace qvt
