#pragma once
// One ball rolling along the rail network. It never chooses its way: every frame it eases its
// speed towards a target and advances by distance through the rail's advance, which follows the
// links the switches set. It draws a rolling sprite from the ball atlas, a copy of it while it
// overlaps another ball (the two look merged along their chord), a copy while it passes a portal,
// a tint while the mask covers it, and a shadow and blink particle. The ball controller creates,
// pairs, collides and deletes balls and sets their speeds from outside.
#include "framework/dy_base.h"
#include "framework/go_base.h"
#include "framework/ut_types.h"
#include "platform/audio/audio_channel.h"
#include "play/ball_color.h"

namespace qvt {

struct ut_railSpline;
struct ball_specs;
class go_railPortal;
class dr_spriteInterp_t0anim_t1fixed_cropable;
class dr_bitmapColored;
class dr_line;
class sfx_simple;
class sfx_loop;

class go_ball : public go_base {
 public:
  // Behaviour kind. Fire, rainbow, stone and gasing balls are plain; ghosts never collide.
  enum e_normalType { NT_PLAIN = 0, NT_GOODBOMB = 1, NT_UNSTABLE = 2, NT_MULTIHIT = 3, NT_GHOST = 4, NT_GASED = 5 };
  enum e_ball_shadowType { SHADOW_NORMAL = 0, SHADOW_BIG_A = 1, SHADOW_BIG_B = 2, SHADOW_FORCEFIELD = 3, SHADOW_NONE = 4 };
  enum e_ball_blinkType { BLINK_NORMAL = 0, BLINK_FIRE_A = 1, BLINK_FIRE_B = 2 };

  static constexpr vecf2 SC_BMP_DRAW_SIZE{52, 52};
  static constexpr vecf2 SC_BMP_FRAME_SIZE{50, 50};
  static inline float SC_COLLISION_RADIUS = 3.0f;
  static inline float SC_COLLISION_DIAMETER_SQUARED = 36.0f;
  static constexpr float SC_INTERSECTION_DIAMETER = 52.0f;
  static constexpr float SC_INTERSECTION_RADIUS = 26.0f;
  static constexpr float SC_INTERSECTION_DIAMETER_SQUARED = 2704.0f;
  static constexpr float SC_SEPARATION_DIAMETER_SQUARED = 3515.2f;
  static constexpr float SC_DEFAULT_ACCELERATION = 0.0001f;
  static constexpr float SC_BRAKE_MAX_ACCELERATION = 1.0f;
  static constexpr const char* SC_FILEDIR = "img/ball/";
  static constexpr int GRACE_MS = 5000;
  static constexpr int DRAW_LEVEL = 50;
  static constexpr int OVERLAP_LINE_DRAW_LEVEL = 90;
  static constexpr int UNDER_MASK_DRAW_LEVEL = 111;
  static inline int sfxGaceLastPlayedAtMs = -100000;

  // The balls' sounds, loaded once per ball controller.
  static void SC_init();
  static void SC_finish();
  // High-speed mode makes balls collide from farther away.
  static void SC_setHiSpeed_COLLISION_RADIUS();
  static void SC_reset_COLLISION_RADIUS();

  go_ball(int normalType, ball_specs* specs, float speed, ut_railSpline* rail, float t, bool springIn);
  ~go_ball() override;

  void preDelete() override;
  void prePaint() override;
  // Starts the overlap look with another ball; false when either is queued for deletion.
  virtual bool intersecting_start(go_ball* other);
  // The spawn burst.
  virtual void pfx_start();

  void forceInstantSpeed(float v);
  void forceInstantRailChange(ut_railSpline* r, float newT, float v);
  void hideBmp();
  void showBmp();
  void setPaintSzRelative(float f);
  bool compatibleWithColor(int ballId) const;
  bool forcesBallGeneratorSpecs() const;
  static bool SC_getCountsAsBallInBallGenerator(const go_ball* b);
  static bool SC_getCountsAsBallInBallGenerator(int requestedType);
  bool isGhost() const { return normalType == NT_GHOST; }
  // The ball's colour index into the ball_color tables (a kind without a colour uses white).
  int colorIndex() const;
  vecf2& position() { return dy.getPos(); }

  // The ball's velocity along its rail (units per ms).
  vecf2 velocity() const;
  // The level scene is in play (scene mode 3).
  static bool SC_levelInPlay();
  // Requests to the current mask's eyes (a look of ut_mask_eyes::e_look that follows the ball for
  // ms), and a shake of the background.
  void eyesFollow(int look, int ms);
  void eyesLookAtMe(int ms);
  void eyesStop();
  static void SC_backShock(float strength, int riseMs, int holdMs, int fallMs);
  // The ball's picture moves to another position holder (a shaking copy of its body).
  void moveSpriteTo(dy_base& d);

  void sfx_start();
  void sfx_good(int k);
  void sfx_bonus(int n);
  void sfx_bad();
  void sfx_graceTime_NoBadHit();

  // Overlap look.
  bool intersecting_computeBmpsCoords();
  void intersecting_computeIps(float d);
  void intersecting_showIntersectingLine();
  void intersecting_finish();

  // Portal crossing.
  void changedRail();
  void enteredRailWithPortal();
  void portalCrossing_step();
  void portalCrossing_cropBmps(float x);
  void portalCrossing_finish();

  void underMask_start();
  void underMask_finish();

  // Shadow and blink particles attached to a placement (special balls use them too).
  static void SC_pfx_blinkAndShadowStart(dy_base* d, ball_specs* specs, int shadowType, int blinkType, int fadeInMs);
  static void SC_pfx_blinkAndShadowEnd(dy_base* d);
  static void SC_pfx_blinkAndShadowSetAlphaRamp_to(dy_base* d, unsigned char alpha, int delayMs, int durationMs);
  static void SC_pfx_blinkAndShadowSetZoomOut(dy_base* d, int delayMs, int durationMs);
  static void SC_pfx_blinkAndShadowSetZoomIn(dy_base* d, int delayMs, int durationMs);
  void pfx_start_hollowGlow();
  void pfx_unpaused(bool anchored);
  void pfx_move(int oneIn);
  void pfx_intersecting();
  void pfx_intersectingCross(bool anchored);

  int normalType;
  bool multiHit = false;  // a multi-hit ball, even once down to its last hit
  int createdAtMs;
  int graceEndMs;
  dr_spriteInterp_t0anim_t1fixed_cropable* spritePortal = nullptr;
  dr_spriteInterp_t0anim_t1fixed_cropable* spriteOverlap = nullptr;
  dr_bitmapColored* underMaskBmp = nullptr;
  bool speedTreated = false;
  dr_line* overlapLine = nullptr;
  go_ball* overlapBall = nullptr;
  float overlapCrop[4] = {};
  eng::AudioChannel interfChannel;
  bool interfLoopStarted = false;  // this ball started its pair's interference loop
  bool overlapCrossed = false;
  go_railPortal* portal = nullptr;
  dy_base dyPortal;
  bool portalEntering = false;
  bool portalCopyShown = false;
  bool rollReversed = false;
  dr_spriteInterp_t0anim_t1fixed_cropable* sprite = nullptr;  // null without a ball atlas
  dy_base dy;
  ut_railSpline* rail;
  float t;
  ball_specs* specs;
  float desiredSpeed, currentSpeed, targetSpeed;
  float acceleration = SC_DEFAULT_ACCELERATION;
  float separationPush = 0;

  static inline sfx_simple* sfxGood = nullptr;
  static inline sfx_simple* sfxBad = nullptr;
  static inline sfx_simple* sfxPlop = nullptr;
  static inline sfx_simple* sfxGood10Hits = nullptr;
  static inline sfx_simple* sfxGraceNoHit = nullptr;
  static inline sfx_loop* sfxInterfLoop = nullptr;

 private:
  void makeSprites(bool springIn);
  void faceTravel();
  void setCrop(dr_spriteInterp_t0anim_t1fixed_cropable* s, const vecf2* corners);
  bool overlapUsesCrop() const { return overlapBall != nullptr; }
  float pan() const;
};

}  // namespace qvt
