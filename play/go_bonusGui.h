#pragma once
// The small panel near the bottom-right corner that shows the player's good-hit runs: the count
// of good hits in a row, three bonus icons that spring when a run pays (every 10th hit, same
// colour, no switch moved; all three for fast), a turning ball of the colour of a same-colour run
// and an icon lit while no switch has moved since the last good hit. One at a time: G_inGameGui.
#include <string>

#include "framework/dy_base.h"
#include "framework/go_base.h"
#include "framework/ut_types.h"

namespace qvt {

class dr_bitmap;
class dr_spriteInterp_t0anim_t1fixed;
class gofx_base;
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
  void goFxBeingDeleted(gofx_base* effect) override;
  // A corner-held panel follows the view's corner.
  void screenResized() override;
  void preSceneEnd() override { deleteAtFrameEnd(); }

  void updateBallBonus();
  void showRealBonus(int b);
  void simulateShowBonus_FAST_INAROW() { showRealBonus(BONUS_FAST); }
  void clearNoMovedSwBallBonus();
  void pfxx_sameColorBallStart(dy_base* d);
  void pfxx_sameColorBallEnd(dy_base* d);

  vecf2 pos;
  int mode;
  ut_guiButton* icons[3] = {};
  gofx_base* iconSpring[3] = {};  // each icon's running zoom effect, null when none
  ut_springFx* curves[4] = {};  // A bonus, B appear, C and D counter text
  ut_guiString* counter = nullptr;
  int shownCount = -1;
  dr_spriteInterp_t0anim_t1fixed* ballSprite = nullptr;
  dy_base ballPlace;
  int ballShown = NO_BALL;
  gofx_base* ballSpring = nullptr;
  dr_bitmap* noMovedIcon = nullptr;
  dy_base noMovedPlace;
  bool noMovedLit = false;
  gofx_base* noMovedSpring = nullptr;

 private:
  void init_ballBonusElems();
  // Where the panel stands: by the view's bottom-right corner, or at its fixed place.
  vecf2 homePos() const;
  // Moves the icons, the counter and the ball and icon places to the panel's position.
  void placeElems();
  // The counter shows t at its usual scale, smaller where t would outgrow its ring.
  void setCounterText(const std::string& t);
  vecf2 iconPos(int i) const { return pos + vecf2{106.0f - 53.0f * float(i), 0}; }
  void showBall(int kind);
  void hideBall();
};

extern go_bonusGui* G_inGameGui;

}  // namespace qvt
