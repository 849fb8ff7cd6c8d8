#pragma once
// The charm a level runs with: its icon in the view's bottom-left corner, its indicator effect,
// its shots, and the hooks through which the generator, the collision rules, the projectiles and
// the blasts ask for and report its work. One at a time: SC_inGameCharm.
#include "play/go_charm.h"

namespace qvt {

class go_ball;
class go_charmFx_spMoreTime;
class go_charmFx_slowBalls;
class go_charmFx_slowGenerator;
class go_charmFx_moreOf1color;
class go_charmFx_1colorMorePower;
class go_charmFx_moreScore;
class go_charmFx_noMaskAttack;

class go_charmInGame : public go_charm {
 public:
  static constexpr int SC_MOREENERGY_NUMSHOTS = 1;
  static constexpr float SC_SPMORETIME_FACTOR = 2.0f;
  static constexpr int SC_MORESPBALLS_NUMBALLS = 1;
  static constexpr int SC_MORESPBALLS_NUMBALLSINAROW = 5;
  static constexpr float SC_SLOWBALLSFACTOR = 0.95f;
  static constexpr float SC_SLOWGENERATORFACTOR = 1.05f;
  static constexpr float SC_MOREOF1COLORFACTOR = 1.8f;
  static constexpr int SC_ONEBALLMOREPOWER_ONEINEVERY = 2;
  static constexpr float SC_MORESCORE_FACTOR = 1.1f;
  static constexpr vecf2 SC_POS_BL{45, 45};
  static constexpr int SC_POS_CORNER = 2;

  static inline go_charmInGame* SC_inGameCharm = nullptr;
  // The live charm when it is the given one, else null.
  static go_charmInGame* SC_active(int charm);
  // The factor of every score: 1.1 while the more-score charm runs.
  static float SC_scoreFactor();
  // The shared resources of a charm's effect class (charms 0 to 8).
  static void SC_initCharmFx(int charm);
  static void SC_finishCharmFx(int charm);
  // A charm id from outside (a command line, a file): ids outside the catalogue's in-game charms
  // mean none, with a log line.
  static int SC_validInGameCharm(int charm);

  go_charmInGame(int charm, int colour);
  ~go_charmInGame() override;

  void init() override;
  void finish() override {}
  void preDelete() override;
  // The icon keeps to its corner of the view.
  void screenResized() override;
  void startCharmFx();
  void endCharmFx();
  // Ends the charm visibly: the icon springs out and the object goes 600 ms later.
  void springFinish();

  int moreEnergy_getShotsLeft() const { return shotsLeft; }
  void moreEnergy_decShotsLeft() { --shotsLeft; }
  int moreSpBalls_getShotsLeft() const { return shotsLeft; }
  void moreSpBalls_decShotsLeft() { --shotsLeft; }
  bool spMoreTime_checkIfAnySpBall();
  void slowBalls_addedBall(int colour);
  void slowGenerator_addedBall(int colour);
  void moreOf1color_addedBall(int colour);
  void onecolorMoreDamage_ballsMatched(go_ball* a, go_ball* b);
  void moreScore_scored(int score, int popUps);
  void noMaskAttack_ballsBadHit(go_ball* a, go_ball* b);

  int chosenColour;
  bool finished = false;
  int shotsLeft = 0;
  int extraProjectiles = 0;  // sent by the one-colour-more-damage charm
  go_charmFx_spMoreTime* fxSpMoreTime = nullptr;
  go_charmFx_slowBalls* fxSlowBalls = nullptr;
  go_charmFx_slowGenerator* fxSlowGenerator = nullptr;
  go_charmFx_moreOf1color* fxMoreOf1color = nullptr;
  go_charmFx_1colorMorePower* fx1colorMorePower = nullptr;
  go_charmFx_moreScore* fxMoreScore = nullptr;
  go_charmFx_noMaskAttack* fxNoMaskAttack = nullptr;

  vecf2 iconPos() const { return place.pos; }

 private:
  void endOnce();
};

}  // namespace qvt
