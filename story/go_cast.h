#pragma once
// One talking character of a chapter: a picture per expression hung on a small physics rig (a
// kinematic body led by a wandering point, a dynamic body on a soft zero-length distance joint and
// a soft angular joint), so it sways and wobbles; it zooms in and out on spring curves and moves
// across the screen along spline moves.
#include <array>
#include <cstdint>

#include "framework/dy_dynamic.h"
#include "framework/dy_dynamicDisplaced.h"
#include "framework/go_base.h"
#include "framework/ut_types.h"
#include "play/ut_kineMover.h"
#include "render/dr_base.h"

class b2DistanceJoint;

namespace qvt {

class b2AngularJoint;
class dr_ut_bmpColored_material;
class sh_spline;
class ut_springFx;
class ut_springFx_speedLimited;

class go_cast : public go_base_dynamic {
 public:
  enum e_personage : int32_t {
    HERO = 0, SALESMAN = 1, MASTER = 2, SHE = 3, MAGUE = 4, RIOT = 5, ENEMY = 6, ENEMY2 = 7,
    NUM_PERSONAGES = 8,
    NO_SPEAKER = 998,   // a line without a dialog box
    UNKNOWN = 999,
  };
  enum e_expr : int32_t {
    NORMAL = 0, ANGRY, ANGRY_B, BAFFLED, BROKEN, HAPPY, HAPPY_L, SURPRISED, SHAMEFUL, SURPRISE, WOKEN, WOKEN_B,
    UPSET, MAGIC_PREP,
    NUM_EXPR = 14,
    EXPR_UNKNOWN = 998,
    EXPR_NONE = 999,
  };
  enum e_mode { MODE_STILL = 0, MODE_ZOOMIN = 1, MODE_ZOOMOUT = 2, MODE_SPLINE = 3, MODE_DELETED = 4 };

  struct ut_exprInfo {
    char file[128] = {};
    uint16_t width = 0, height = 0;
    vecf2 centre;
    bool overlay = false;
  };
  struct ut_expr {
    dr_ut_bmpColored_material* bmp = nullptr;
    dr_ut_bmpColored_material* overlay = nullptr;
    vecf2 centre;
    uint16_t width = 0, height = 0;
  };

  static constexpr const char* EXPR_BMP_PATH = "img/story/cast/";
  static constexpr const char* ITEMS_BMP_PATH = "img/story/items/";
  static constexpr float EXPR_BMPZOOM[NUM_PERSONAGES] = {0.55f, 0.7f, 0.55f, 0.55f, 0.55f, 0.55f, 0.6f, 0.6f};
  static constexpr float DIST_JOINT_FREQ = 0.6f;
  static constexpr float ANG_JOINT_FREQ = 2.0f, ANG_JOINT_DAMPING = 0.5f;
  static constexpr float MASS = 5.0f, INERTIA = 2.3f, LINEAR_DAMPING = 3.0f;
  static ut_exprInfo SC_exprInfo;

  // "img/story/items/" + name, in a buffer shared by all calls.
  static const char* SC_getFullItemFileName(const char* name);
  // The two-letter code of a personage in chapter tokens ("HE" ... "E2"), or -1.
  static int SC_personageFromCode(const char* twoLetters);
  // The expression of a mood word, EXPR_UNKNOWN for an unknown one.
  static int SC_exprFromWord(const char* word, size_t length);
  // Fills SC_exprInfo for a personage's expression; false when it has no picture for it.
  static bool SC_fillExprInfo(int personage, int mask, int expr);
  static bool SC_hasPicture(int personage, int mask, int expr) { return SC_fillExprInfo(personage, mask, expr); }

  go_cast(int personage, int mask, const vecf2& pos);
  ~go_cast() override;

  void preDelete() override;
  void prePaint() override;

  // Creates the pictures of an expression (false when the character has none for it).
  bool enableExpression(int expr, e_dr_level level);
  bool hasExpression(int expr) const { return expr >= 0 && expr < NUM_EXPR && exprs[size_t(expr)].bmp; }
  void setExpression(int expr);
  int getExpression() const { return currExpr; }
  // Whether the figure can be seen: an expression shown, not faded out nor zooming away.
  bool isVisible() const;
  void setHorizontalFlip(bool flip);
  void recreateAtNewDrawLevel(int expr, e_dr_level level);
  // The picture of an expression (null when not created).
  dr_ut_bmpColored_material* getExprBmp(int expr) const;
  dr_ut_bmpColored_material* getExprOverlay(int expr) const;

  void forcePos_smallMove(const vecf2& p);
  void forcePos_bigMove(const vecf2& p);
  void springZoomIn(float freq, float damp);
  void springZoomOut(float freq, float damp);
  void springZoomOut(float freq, float damp, float posTol, float speedTol);
  void splineSpringMove(const vecf2& p0, const vecf2& p1, const vecf2& p2, const vecf2& p3, float freq, float damp,
                        float switchPos, float maxSpeed);
  void finishMoveSpline();
  void setDistanceJointFreq(float hz);
  void resetDistanceJointFreq() { setDistanceJointFreq(DIST_JOINT_FREQ); }
  float getExprZoom(int expr) const;

  // The body's place in game units and the picture's display binding.
  vecf2 getBodyPos() { return dyBody.getPos(); }
  vecf2 getDisplayPos() { return dyDisplay.getPos(); }

  ut_kineMover mover;
  int personage;
  int mask;
  int mode = MODE_STILL;
  int currExpr = EXPR_NONE;
  bool mirrored = false;
  std::array<ut_expr, NUM_EXPR> exprs{};
  dy_dynamic dyBody;
  dy_dynamicDisplaced dyDisplay;
  dy_dynamic dyKinematic;
  b2DistanceJoint* distJoint = nullptr;
  b2AngularJoint* angJoint = nullptr;
  ut_springFx* zoomSpring = nullptr;
  ut_springFx_speedLimited* moveSpring = nullptr;
  sh_spline* moveSpline = nullptr;
  int32_t fxClock = 0;

 private:
  static bool fillExprInfo_hero(int expr);
  static bool fillExprInfo_sales(int expr);
  static bool fillExprInfo_master(int expr);
  static bool fillExprInfo_she(int expr);
  static bool fillExprInfo_mague(int expr);
  static bool fillExprInfo_riot(int expr);
  static bool fillExprInfo_mask(int mask);
  void createExpression(int expr, e_dr_level level);
  void createDynamicBody();
  void setPicturesZoom(float z);
  void stopZoomIn();
  void dropZoomSpring();
  void dropMove();
  void releaseBodies();
};

}  // namespace qvt
