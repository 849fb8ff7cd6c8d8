#pragma once
// The indicator effects of the charms in a level: glows and particles at the charm's icon. Each
// class shares a picture (and some their spring curves and a custom particle container) among its
// objects; the shared resources stay until the class is finished and its last object is gone.
#include "framework/dy_base.h"
#include "framework/go_base.h"
#include "framework/ut_types.h"

namespace qvt {

class dr_bitmap;
class dr_material;
class ps_container;
class ut_springFx_speedLimited;

// The shared resources of one effect class, counted by users: the class while initialised, and
// each of its live objects.
struct charmFxShared {
  const char* picture;  // null: the basic additive particle material
  bool vertexColour;
  int customCapacity;  // particles of the custom container; 0 for none
  float inHz, inDamp, outHz, outDamp, speedLimit;  // spring curves; inHz 0 for none

  dr_material* material = nullptr;
  bool ownsMaterial = false;
  ps_container* custom = nullptr;
  ut_springFx_speedLimited* in = nullptr;
  ut_springFx_speedLimited* out = nullptr;
  int users = 0;
  bool classHeld = false;

  void initClass();
  void finishClass();
  void acquire();
  void release();
  bool alive() const { return users > 0; }
};

class go_charmFx_base : public go_base {
 public:
  explicit go_charmFx_base(charmFxShared& shared);
  ~go_charmFx_base() override;
  // Effects end with their scene.
  void preSceneEnd() override { deleteAtFrameEnd(); }
  // The effects stay on the charm's icon, which keeps to its corner of the view.
  void screenResized() override;
  // The class's particle container while it is the one the particle system paints.
  ps_container* custom() const;
  charmFxShared& shared;
  int createdMs;
  vecf2 iconPos;
  dy_base* glowBodies = nullptr;  // the two places of an effect's glows over the icon, if it has them
};

// Two turning glows over the icon: the first bad-hit ray was taken there.
class go_charmFx_moreEnergy : public go_charmFx_base {
 public:
  static charmFxShared SC_res;
  go_charmFx_moreEnergy();
  ~go_charmFx_moreEnergy() override;
  void prePaint() override;
  void gameLevel_playFinished() override;
  void finish();
  int state = 0;
  dy_base body[2];
  dr_bitmap* glow[2] = {};
};

// Two slow glows shown while a fire or bomb ball is on the board.
class go_charmFx_spMoreTime : public go_charmFx_base {
 public:
  static charmFxShared SC_res;
  go_charmFx_spMoreTime();
  ~go_charmFx_spMoreTime() override;
  void prePaint() override;
  bool checkIfAnySpBall();
  int state = 0;  // 0 hidden, 1 shown, 2 showing, 3 hiding
  dy_base body[2];
  dr_bitmap* glow[2] = {};
};

// The burst before the charm's bonus ball comes; it ends itself.
class go_charmFx_moreSp : public go_charmFx_base {
 public:
  static constexpr int PREFXMS = 1500;
  static charmFxShared SC_res;
  go_charmFx_moreSp();
  void prePaint() override;
  int nextEmitMs;
};

class go_charmFx_noMaskAttack : public go_charmFx_base {
 public:
  static charmFxShared SC_res;
  go_charmFx_noMaskAttack();
  void prePaint() override;
  void ballsBadHit(int colourA, int colourB);
  int pulsesLeft = 0, nextPulseMs = 0;
  int colours[2] = {};
};

class go_charmFx_slowBalls : public go_charmFx_base {
 public:
  static charmFxShared SC_res;
  go_charmFx_slowBalls();
  void prePaint() override;
  void addedBall(int colour);
  int lastBallMs = -100000, lastColour = 0;
  float angle = 0;
};

class go_charmFx_slowGenerator : public go_charmFx_base {
 public:
  static charmFxShared SC_res;
  go_charmFx_slowGenerator();
  void prePaint() override;
  void addedBall(int colour);
  int lastBallMs = -100000, lastColour = 0;
};

class go_charmFx_moreOf1color : public go_charmFx_base {
 public:
  static charmFxShared SC_res;
  explicit go_charmFx_moreOf1color(int colour);
  void prePaint() override;
  void addedBall(int colour);
  int chosenColour, lastBallMs = -100000, lastColour = 0;
  float angle = 0;
};

class go_charmFx_1colorMorePower : public go_charmFx_base {
 public:
  static charmFxShared SC_res;
  explicit go_charmFx_1colorMorePower(int colour);
  void prePaint() override;
  // Whether the match sends an extra projectile (every other match of two chosen-colour balls).
  bool ballsMatched(int typeA, int colourA, int typeB, int colourB);
  int chosenColour, lastMatchMs = -100000, effectColour;
  bool super = false;
  int matches = 0;
};

class go_charmFx_moreScore : public go_charmFx_base {
 public:
  static charmFxShared SC_res;
  go_charmFx_moreScore();
  void prePaint() override;
  void scored(int score, int popUps);
  int nextPulseMs = 0, lastScore = 0, pulsesLeft = 0;
};

}  // namespace qvt
