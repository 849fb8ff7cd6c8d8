#pragma once
// The base of the rail switches. A switch stands where path rails (its adjacent rails) end; its
// short internal rails join them in pairs. A tap re-shapes the internal rails with ramps and
// re-links them, so the balls that arrive next go elsewhere. The base takes the taps, refuses
// them (busy, locked, moving), chains switches that move together, carries the lock and link
// states of the mask's attacks, animates the move and draws the switch above the mask while the
// mask covers it. Each kind supplies its geometry, states and busy check.
#include <functional>

#include "framework/dy_base.h"
#include "framework/gen_mouse_dyBBox.h"
#include "framework/go_base.h"
#include "framework/sh_spline.h"
#include "framework/ut_types.h"

namespace qvt {

struct ut_railSpline;
class gu_railSpline;
class ut_ramp_spline;
class sh_poly;
class dr_poly;
class dr_sprite;
class dr_sprite_colored;
class sfx_simple;
class sfx_msPlayPlay;
struct gu_railRider;
class gu_switchLockAttack;
class gu_switchLinkAttack;

class go_railSwitch : public go_base, public gen_mouse_dyBBox {
 public:
  enum e_type { TYPE_N4 = 1, TYPE_N3 = 2, TYPE_N6A = 3, TYPE_N6B = 4, TYPE_N2 = 5 };
  // 0 level play with next-step marks; 1 play without marks; 2 editor preview (no internal rails,
  // taps ignored); 3 map thumbnail (no internal rails, no per-frame callback).
  enum e_mode { MODE_PLAY = 0, MODE_PLAY_NOMARKS = 1, MODE_EDITOR = 2, MODE_THUMBNAIL = 3 };
  enum e_attackState { ATTACK_NONE = 0, ATTACK_LOCKED = 1, ATTACK_LOCK_COMING = 2, ATTACK_LINK_COMING = 3,
                       ATTACK_LINKED = 4 };

  static constexpr int MAX_ADJACENT = 6;
  static constexpr int MAX_INTERNAL = 12;
  static constexpr int MAX_WATCHED = 18;
  static constexpr int MAX_RAMPS = 60;
  static constexpr int CHAIN_DEPTH = 3;

  static constexpr float MIN_DIST_TO_DELAY_BALL = 70.0f;
  static constexpr int SWITCHTIME_180_DEG = 325;
  static constexpr int SWITCHTIME_120_DEG = 250;
  static constexpr int SWITCHTIME_90_DEG = 220;
  static constexpr int SWITCHTIME_FASTMODE = 1;
  static constexpr int INTERNALSPLINES_CONPUTELENGTH_STEPS = 15;
  static constexpr float MOUSE_HALF_SIZE_POINTERMODE = 50.0f;
  // Bad hits of the balls on a switch that refused a tap have no effect for this long.
  static constexpr int BUSY_BADHIT_GRACE_MS = 4000;

  // The switch sheet "img/switch/switches.png": one row of four frames per kind.
  static constexpr vecf2 SC_BMP_TEXTURESZ{256, 512};
  static constexpr vecf2 SC_BMP_FRAMESZ_NORMAL{64.0f / 256, 64.0f / 512};
  static constexpr vecf2 SC_BMP_FRAMESEP_NORMAL{0, 0};
  static constexpr vecf2 SC_BMP_N4_FRAMESP0_NORMAL{0, 0};
  static constexpr vecf2 SC_BMP_N3_FRAMESP0_NORMAL{0, 64.0f / 512};
  static constexpr vecf2 SC_BMP_N6A_FRAMESP0_NORMAL{0, 128.0f / 512};
  static constexpr vecf2 SC_BMP_N6B_FRAMESP0_NORMAL{0, 192.0f / 512};
  static constexpr vecf2 SC_BMP_N2_FRAMESP0_NORMAL{0, 256.0f / 512};

  go_railSwitch(e_type type, int nInternal, int nAdjacent, int nRamps, const vecf2& pos, float angle, e_mode mode);
  ~go_railSwitch() override;

  // The kind's interface, in this order.
  virtual void reInit() = 0;
  void mouseClick(bool paused, int steps, const gen_mouse_controller::mouse_data& m, e_mo_button b) override;
  virtual void moved() = 0;
  virtual vecf2& getSidePosition(int side) = 0;
  virtual vecf2& getSidePosition_atOrig(int side) = 0;
  virtual bool getIsAtInitialPosOrCompatible() = 0;
  virtual void updateNextStepMarksBmp() = 0;
  virtual bool try_switchToNextState_pointer() = 0;
  virtual bool try_switchToNextState_touch() = 0;
  virtual void finishedSwitching() = 0;
  virtual void createUnderMaskBmp() = 0;

  void preDelete() override;
  void prePaint() override;

  void enablePaint();
  void enableBmpPaint();
  void activateMouse();
  void simulateMouseClick();
  void setMastersClicksTo(go_railSwitch* other);
  bool try_baseSwitchToNextState();
  void switchIsBusy();

  void prelockSwitchByAttack(gu_switchLockAttack* l);
  void lockSwitchByAttack();
  void unlockSwitchByAttack(bool flash);
  void prelinkSwitchByAttack(gu_switchLinkAttack* k);
  void linkSwitchByAttack();
  void unlinkSwitchByAttack(bool flash);
  void enableNexStepGuides();

  bool checkIfMastersSlavesFinishedSwitch();
  void finishMasterSlavesSwitch();
  bool chechMasterSlaveSwitchAgainWhenFinished();
  void unsetMasterSlaveSwitchAgainWhenFinished();

  void underMask_start();
  void underMask_setAlpha(unsigned char a);
  void underMask_finish();

  // How much of the mask covers a point (0 none, up to 255), for the switch's white copy drawn
  // over the mask; the mask sets it while it exists.
  static inline std::function<unsigned char(vecf2 pos)> SC_underMaskAlpha;
  // Per scene: the switch sounds and the border flashed by a tap that hit no switch.
  static void SC_init();
  static void SC_finish();
  static void SC_fx_failedClick();

  // World point of a point in the switch's own frame (turned by the orientation, then moved).
  vecf2 toWorld(const vecf2& local);
  bool hasUnderMaskCopies() const { return underMaskPolys[0] || underMaskSprite; }
  bool hasInternalRails() const { return mode == MODE_PLAY || mode == MODE_PLAY_NOMARKS; }
  ut_railSpline* internalRail(int i) const;

  dy_base place;
  dr_sprite* sprite = nullptr;
  e_type type;
  ut_railSpline* adjacent[MAX_ADJACENT] = {};
  int nAdjacent;
  gu_railSpline* internal[MAX_INTERNAL] = {};
  int nInternal;
  ut_railSpline* watched[MAX_WATCHED] = {};
  ut_ramp_spline* ramps[MAX_RAMPS] = {};
  int nRamps;
  bool isSwitching = false;
  bool clickedWhileSwitching = false;
  int clickTimeMs = 0;
  sh_poly* outlineShape = nullptr;
  dr_poly* outline = nullptr;
  e_mode mode;
  int attackState = ATTACK_NONE;
  bool isClickable = true;
  bool fastMode = false;
  gu_switchLockAttack* locker = nullptr;
  gu_switchLinkAttack* linker = nullptr;
  dr_sprite_colored* underMaskSprite = nullptr;
  bool isSilent = false;
  go_railSwitch* master = nullptr;
  go_railSwitch* slave = nullptr;
  dr_poly* underMaskPolys[MAX_INTERNAL] = {};

  static sfx_simple* sfx_noSwitchHere;
  static sfx_msPlayPlay* sfx_okStart;
  static sfx_msPlayPlay* sfx_okEnd;
  static sfx_msPlayPlay* sfx_busySwitch;
  static sh_poly* SC_sh_clickShowFailed_poly;
  static dr_poly* SC_dr_clickShowFailed_poly;
  static inline int SC_switchesClickedThisLevel = 0;
  static inline int SC_lastSwitchesMovementAtMs = 0;
  // Shared scratch result of getSidePosition: copy it before the next call.
  static inline vecf2 tmpReturnPoint;

 protected:
  // Creates the kind's internal rails (modes 0 and 1): quartic or cubic curves of drawSteps points.
  void createInternalRails(sh_spline_type splineType, int drawSteps);
  // The closed outline of the given radius, and its drawing; the last vertex repeats the first
  // (5 vertices make a square, 7 a hexagon).
  void createOutline(float radius, int nVertex = 5);
  void placeOutline(float radius);
  // Moves every control point of an internal rail along its row of a table of cubic paths in the
  // switch's own frame; the ramps go to ramps[firstRamp ...].
  void makeNewSplineRamps(int rail, int firstRamp, const vecf2 table[][4], int quarterTurns, int ms);
  // The same with the table turned by `turn` radians on top of the switch's orientation (the
  // hexagonal kinds turn theirs by multiples of 60 degrees).
  void makeNewSplineRamps_turned(int rail, int firstRamp, const vecf2 table[][4], float turn, int ms);
  // Gives every ramp of a move the fast-mode time when fastMode is set.
  void applyFastMode();
  // Re-measures and resamples an internal rail and refreshes its part of the rail strips.
  void recomputeInternalRail(int i);
  void flashOutline(int ms);
  // Plays a switch sound panned by the switch's place.
  void playPanned(sfx_msPlayPlay* s);

  // The busy check all kinds share. Each free flag stands for a part of the switch that a move may
  // carry away: partOfRail[i] is the part internal rail i occupies, entryPartOfSide[s] the part
  // the balls of side s enter. nWatched is how many watched rails count; holdApproaching says
  // whether approaching balls are marked or held back (the kind decides by its state).
  // Kinds whose parts are rail halves give partOfRailEndHalf: a ball at t >= 0.5 on internal rail i
  // occupies partOfRailEndHalf[i] instead. sideOrder, when given, is the order in which the sides'
  // approaching balls are decided.
  void busyCheckPattern(bool* freeFlags, int nFlags, int nWatched, const int* partOfRail,
                        const int* entryPartOfSide, bool holdApproaching, const int* partOfRailEndHalf = nullptr,
                        const int* sideOrder = nullptr);

 private:
  bool try_baseSwitchToNextState_ii();
  void setInternalRailsColor(const ut_color& c);
  void playOkEnd();
  // The side of an adjacent-rail ball that heads into the switch within MIN_DIST_TO_DELAY_BALL,
  // or -1.
  int approachingSide(const gu_railRider& b, int nWatched) const;
  // Ramps along the rows of a table turned by the sine and cosine s, c and moved to the position.
  void makeRampsAlongTable(int rail, int firstRamp, const vecf2 table[][4], float s, float c, int ms);
};

}  // namespace qvt
