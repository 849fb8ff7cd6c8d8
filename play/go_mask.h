#pragma once
// The enemy of a level: a large picture hung in the menu strip, drifting, jolted by good hits and
// the source of the attacks that follow bad hits. A kinematic body follows a wandering point
// (ut_kineMover); the mask's own body, made of its convex outline pieces, hangs from it by a soft
// zero-length distance joint and a soft angular joint, so it lags, sways and swings back. The
// picture and the eyes sit on that body. The same class shows a still mask on the loading screen
// and the hi-score panels. One mask exists at a time: SC_currMask.
#include <array>
#include <cstdint>

#include "framework/dy_dynamic.h"
#include "framework/dy_dynamicDisplaced.h"
#include "framework/go_base.h"
#include "framework/ut_types.h"
#include "play/ut_kineMover.h"

class b2Body;
class b2DistanceJoint;

namespace qvt {

class b2AngularJoint;
class dr_bitmap;
class dr_material;
class sfx_simple;
class ut_mask_eyes;
class ut_springFx_speedLimited;
struct ball_specs;

class go_mask : public go_base_dynamic {
 public:
  // Masks 0 to 14; players see e_mask + 1.
  enum e_mask {
    MASK_01 = 0, MASK_02, MASK_03, MASK_04, MASK_05, MASK_06, MASK_07, MASK_08,
    MASK_09, MASK_10, MASK_11, MASK_12, MASK_13, MASK_14, MASK_15, MASK_COUNT,
  };
  enum e_mode {
    MODE_LEVEL = 0,     // springs in from the right edge to its home, then patrols
    MODE_TUTORIAL = 1,  // patrols a 40 x 40 area where the caller moves it
    MODE_LOADING = 2,   // still, centred, picture over the fade
    MODE_HISCORES = 3,  // still, at (120, 90)
  };

  // Per-mask tables (indexed by e_mask).
  static constexpr const char* BMP_PATH = "img/mask/";
  static const std::array<const char*, MASK_COUNT> E_MASKS_BMPNAME;
  static const std::array<const char*, MASK_COUNT> E_MASKS_EYEBMPNAME;
  static const std::array<uint16_t, MASK_COUNT> E_MASKS_BMPSIZE_X;
  static const std::array<uint16_t, MASK_COUNT> E_MASKS_BMPSIZE_Y;
  static const std::array<float, MASK_COUNT> E_MASKS_BMPZOOM;     // from the mask designs
  static const std::array<vecf2, MASK_COUNT> E_MASKS_CM;          // picture pixels, from the designs
  static const std::array<float, MASK_COUNT> E_MASKS_ROPEJOINTLEN;  // metres
  static const std::array<float, MASK_COUNT> E_MASKS_EYESYFACTOR;
  static const std::array<float, MASK_COUNT> E_MASKS_EYESMOVEFACTOR;
  static const std::array<float, MASK_COUNT> E_MASKS_EYESZOOM;    // from the designs
  static const std::array<const char*, MASK_COUNT> E_MASKS_ITX;   // background recipes

  // Joint tuning (Hz).
  static constexpr float DIST_JOINT_MINFREQ = 1.0f, DIST_JOINT_MAXFREQ = 4.8f;
  static constexpr float ANG_JOINT_MINFREQ = 1.5f, ANG_JOINT_MAXFREQ = 3.3f;
  static constexpr float ANG_JOINT_DAMPING = 0.18f;
  // Below this share of its energy the mask grows wobbly.
  static constexpr float SOFTEN_BELOW_ENERGY = 0.7f;
  static constexpr int HIT_CHAIN_MS = 4000;

  // Attack parameters, set per level (start-up defaults).
  static inline int32_t SC_attackAttackGraceTimeMs = 8000;
  static inline int32_t SC_attackNormal_levelAdd = 1;
  static inline int32_t SC_attackNormal_maxLevel = 4;
  static inline int32_t SC_attackRandom_level = 1;
  static inline int32_t SC_attackRandom_factor = 15;
  // The material the level's mask attacks with (go_mat_base::e_mat); -1: the mask's own.
  static inline int32_t SC_attackMaterial = -1;

  static inline go_mask* SC_currMask = nullptr;

  // Hit sounds, shared by all masks.
  static constexpr int NUM_BONGOS = 7, NUM_CRUNCHES = 5, MAX_GRUNTS = 7;
  static inline sfx_simple* sfxBongos[NUM_BONGOS] = {};
  static inline sfx_simple* sfxCruchs[NUM_CRUNCHES] = {};
  static inline sfx_simple* sfxGrunts[MAX_GRUNTS] = {};
  static inline int SFX_CURRMASK_USEDGRUNTS = 0;
  // Loads the hit sounds with the grunts of the given mask (female or male).
  static void SC_initSfx(int mask);
  static void SC_finishSfx();
  static bool SC_getIsFemale(int m) { return m == 2 || m == 7 || m == 8 || m == 12; }

  // Masks 1 to 14 attack with the material of the same number; mask 0 with none (0).
  static int SC_getMaaskAttackId(int mask) { return mask >= 1 && mask < MASK_COUNT ? mask : 0; }
  // The background recipe of the mask's chapter (mask 0's for any other value).
  static const char* SC_getItxFileName(int mask);
  static const char* SC_plenix_getGlobalScoresName(int mask);
  static int getEGT_name(int m) { return m >= 0 && m < MASK_COUNT ? 244 + m : 0; }
  static int getEGT_name_UC(int m) { return m >= 0 && m < MASK_COUNT ? 259 + m : 0; }
  static int SC_getMask_N(int n) { return n >= 2 && n <= 15 ? n - 1 : 0; }
  static int SC_getN_mask(int m) { return m >= 1 && m < MASK_COUNT ? m + 1 : 1; }
  static ut_mask_eyes* SC_getCurrEyes();

  go_mask(int mask, int mode);
  ~go_mask() override;

  void preDelete() override;
  void prePaint() override;
  // Carries out an attack of a level (0 does nothing).
  virtual void attack_do(int level);

  // A good-hit projectile of this ball kind arrived.
  void hit(const ball_specs* kind);
  // A bad hit asks for an attack (a >= 0); ignored within the grace time of the last one.
  void attack(int a);
  // 0 to 255: how much of the white under-mask copy a ball or switch at p shows.
  unsigned char getBallUnderAlpha(const vecf2& p) const;
  vecf2 getMouthPos() { return dyMask.getPos() + vecf2{0, 40}; }
  void setAlpha(unsigned char a);
  void paintEyesAsPArticles();

  // Materials that move the mask around.
  void startsBeingMovedAround() { beingMovedAround = 1; }
  void movingAroundSetJointsFreq(float distHz, float angHz);
  void movingAroundSetReferenceAngle(float radians);
  void finishedBeingMovedAround_goBackHome();

  vecf2 getHome_patrolArea() const;
  vecf2 getHome_basePos() const;
  void resetMassData();
  void resetAngularJoint();

  vecf2 getPos() { return dyMask.getPos(); }
  vecf2 getPos_physics() { return dyMask.getPos_physics(); }
  b2Body* getBody() const { return dyMask.body; }
  b2Body* getKinematicBody() const { return dyKinematic.body; }
  ut_mask_eyes* getEyes() const { return eyes; }

  int mode;
  int mask;
  uint8_t beingMovedAround = 0;
  ut_springFx_speedLimited* homeCurve = nullptr;
  ut_springFx_speedLimited* areaCurve = nullptr;
  b2DistanceJoint* distJoint = nullptr;
  float distJointHz = 0;  // the distance joint's spring, as its stiffness was made from
  b2AngularJoint* angJoint = nullptr;
  ut_mask_eyes* eyes = nullptr;
  dr_bitmap* picture = nullptr;
  dr_material* material = nullptr;
  dy_dynamic dyMask;               // the mask body
  dy_dynamicDisplaced dyPicture;   // the picture on it
  dy_dynamic dyKinematic;          // the body the mover drives
  ut_kineMover kineMover;
  int consecutiveHits = 0;
  int32_t lastHitMs = 0;
  int32_t lastAttackMs = 0;

 private:
  void makePicture();
  // Eyes, bodies and joints go; the mask stops being the current one.
  void release();
  void createDynamicBody(const vecf2& posPhysics);
  void hit_sfx(const ball_specs* kind);
  void setJointFrequencies(float distHz, float angHz);
};

}  // namespace qvt
