#pragma once
// The small panel near the bottom-right corner that shows the player's good-hit runs: the count
// of good hits in a row, three bonus icons that spring when a run pays (every 10th hit, same
// colour, no switch moved; all three for fast), a turning ball of the colour of a same-colour run
// and an icon lit while no switch has moved since the last good hit. One at a time: G_inGameGui.
#include "framework/dy_base.h"
#include "framework/go_base.h"
#include "framework/ut_types.h"

namespace qvt {

class dr_bitmap;
class dr_spriteInterp_t0anim_t1fixed;
class ut_guiButton;
class ut_guiString;
class ut_springFx;

class go_bonusGui : public go_base {
 public:
  enum e_mode { MODE_CORNER = 0, MODE_FIXED = 1 };
  enum e_balBonus { BONUS_INAROW = 0, BONUS_SAMECOLOR = 1, BONUS_NOMOVEDSWITCH = 2, BONUS_FAST = 3 };
  static constexpr int NO_BALL = 999;

  explicit go_bonusGui(int mode);
  ~go_bonusGui() override;

  void preDelete() override;
  void prePaint() override;
  void screenResized() override {}
  void preSceneEnd() override { deleteAtFrameEnd(); }

  void updateBallBonus();
  void showRealBonus(int b);
  void simulateShowBonus_FAST_INAROW() { showRealBonus(BONUS_FAST); }
  void clearNoMovedSwBallBonus();
  void pfxx_sameColorBallStart(dy_base* d);
  void pfxx_sameColorBallEnd(dy_base* d);

  // A zoom that follows a spring curve from a start time; done once the curve is played.
  struct zoomSpring {
    ut_springFx* curve = nullptr;
    int startMs = 0;
    float from = 0, to = 0;
    bool running = false;
    void start(ut_springFx* c, float f, float t);
    // The zoom now, or `current` when not running.
    float step(float current);
  };

  vecf2 pos;
  int mode;
  ut_guiButton* icons[3] = {};
  zoomSpring iconSpring[3];
  ut_springFx* curves[4] = {};  // A bonus, B appear, C and D counter text
  ut_guiString* counter = nullptr;
  int shownCount = -1;
  dr_spriteInterp_t0anim_t1fixed* ballSprite = nullptr;
  dy_base ballPlace;
  int ballShown = NO_BALL;
  zoomSpring ballSpring;
  dr_bitmap* noMovedIcon = nullptr;
  dy_base noMovedPlace;
  bool noMovedLit = false;
  zoomSpring noMovedSpring;

 private:
  void init_ballBonusElems();
  vecf2 iconPos(int i) const { return pos + vecf2{106.0f - 53.0f * float(i), 0}; }
  void showBall(int kind);
  void hideBall();
};

extern go_bonusGui* G_inGameGui;

}  // namespace qvt
