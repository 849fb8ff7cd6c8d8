#pragma once
// The mask's attacks are materials: one class per kind, made by SC_attack when the mask strikes
// back. A material is a fire-and-forget game object that runs a state machine in its per-frame
// step and queues itself for deletion when it is done, when its scene ends and, for most kinds,
// when play finishes. The kinds that move the mask (or must not overlap) hold it while they run
// (go_mask::beingMovedAround), so at most one of them runs at a time.
#include <cstdint>

#include "framework/go_base.h"
#include "framework/ut_types.h"

namespace qvt {

class go_ball;
class go_mask;
class ps_container;

class go_mat_base : public go_base_dynamic {
 public:
  enum e_mat {
    MAT_NONE = 0, MAT_COLORCHANGE = 1, MAT_STONEBALL = 2, MAT_SMOKE = 3, MAT_UNSTABLEBALL = 4, MAT_MOVEBALLS = 5,
    MAT_MULTIHITBALL = 6, MAT_FASTFILL = 7, MAT_BALLSSPEED = 8, MAT_GASBALL = 9, MAT_CHANGEDIR = 10,
    MAT_LOCKSWITCH = 11, MAT_LINKSWITCHES = 12, MAT_GHOSTBALLS = 13, MAT_MASKSHIELD = 14, MAT_COUNT = 15,
  };
  static constexpr int MIN_LEVEL = 1, MAX_LEVEL = 4;
  // Glow particles that stay with the mask carry one of these ids as their deadline, per kind.
  static constexpr int32_t MARKER_BASE = 0x7ffffc20;

  // Set while one of the two eye-laser materials runs its laser.
  static inline bool SC_anyLaserActive = false;

  // The kind's name as the debug tools take it ("colorChange" ... "maskShield"); null outside 1..14.
  static const char* SC_getName(int kind);
  // The kind of a name, MAT_NONE when no kind has it.
  static int SC_getKind(const char* name);
  // Makes the objects of an attack of a kind and level (1 to 4); anything else is logged and
  // makes nothing. Returns the objects made.
  static int SC_attack(go_mask* mask, int kind, int level);
  // The shared resources of one kind around a level.
  static void SC_initMat(int kind);
  static void SC_finishMat(int kind);

  // A flash over the whole view in a colour, fading out over ms.
  static void SC_pfx_screenFlash(ut_color c, int ms);

  explicit go_mat_base(go_mask* mask);
  ~go_mat_base() override;

  void preSceneEnd() override { deleteAtFrameEnd(); }

  go_mask* mask;  // not owned
  int kind = MAT_NONE;  // set by SC_attack, for the log

 protected:
  static int32_t nowMs();
  static int32_t frameMs();
  // The current scene's mode (3 while a level is played), -1 without a scene.
  static int sceneMode();
  static bool inPlay() { return sceneMode() == 3; }
  static int rnd(int n);
  static float r01();
  // A copy of c with each of r, g, b moved by a random (-255..256) x k, clamped.
  static ut_color turbulent(ut_color c, float k);
  // The shared particle containers (null without a particle controller).
  static ps_container* topAdd();
  static ps_container* topBlend();
  static ps_container* bottomAdd();
  static ps_container* bottomBlend();
  // Fills the next-particle settings every effect starts from; the anchor and callback are cleared.
  static void nextParticle(int optSet, int uv, float halfSize, const vecf2& pos, int32_t deadline, ut_color c);
  // Noise drift for the next particle from a function table (ut_fnTable::e_table), with phase
  // increments per ms, random phases and a scale per axis; the start moves back by the first
  // offset, so the particle starts where it was put.
  static void nextNoise(int table, uint32_t incr, const vecf2& scale);
  // The gaze of the mask's eyes on a point in metres, with a look of ut_mask_eyes::e_look.
  static void eyesOn(const vecf2& metres, int look);
  // One laser speck at a point: white, alpha 85, life + rnd life ms, speed up to `speed`, drifting
  // by noise of scale `noise`.
  static void pfx_laserSpeck(const vecf2& at, int life, float speed, float noise);
  // A ball an attack made takes the place of the one it replaces: no grace time, the hollow glow,
  // and the old one goes.
  static void takeOver(go_ball* old, go_ball* fresh);
  // The pan of a game x, for sounds.
  static float panAt(float x, float width);
  // The mask is still the current one (a mask stops being current when it is queued for deletion).
  bool maskIsAlive() const;
  // Whether the mask can be taken for a material that holds it, and taking it.
  bool maskIsFree() const;
  bool holdMask();
  void releaseMask();

  bool holdingMask = false;
};

}  // namespace qvt
