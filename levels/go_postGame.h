#pragma once
// The dialog after a level: whether it was won or lost, the counted-up score with the hero-flask
// bonus, for a won level the stars and the best-score badge, the buttons to play again or go on,
// and the back and share corner buttons. The no-diamonds message of the continue offer is its.
// While it is open it keeps the particle layer over the top GUI on, for the stars' sparkles.
#include <memory>

#include "framework/go_base.h"
#include "framework/gui_layoutProbe.h"
#include "framework/sc_base.h"
#include "framework/ut_types.h"

namespace qvt {

class goGui_button;
class goGui_dialog;
class go_gameDialog;
class go_postGameScore;
class go_postGameStars;
class ut_flowButtons;

class go_postGame : public go_base, public gui_layoutGroup {
 public:
  enum e_state : int { STATE_WON = 0, STATE_LOST = 2 };
  static constexpr e_scEvent EV_REPEAT = 14, EV_NEXTLEVEL = 15, EV_SHARE = 17, EV_BACK = 18, EV_CANCEL_NODIAMONDS = 33;

  // The level's score and hero-flask bonus, its three-star score and display number.
  struct result {
    int score = 0;
    int bonus = 0;
    int threeStarsScore = 0;
    int displayNumber = 0;
  };
  go_postGame(int state, bool newBest, const result& r);
  ~go_postGame() override;
  // The buttons stand on the panel's bottom edge: one frame with it.
  const char* layoutName() const override { return "postGame"; }
  void layoutParts(gui_layoutParts& parts) const override;
  void preSceneEnd() override;

  void speedFinishShow();
  void dlg_noDiamondsForBuyContinue(int delayMs);
  void dlg_noDiamondsForBuyContinue_springFinish();
  void dlg_closeIfMouseClickedOutside();
  void springFinish();

  int state;
  bool newBest;
  go_postGameScore* score = nullptr;
  go_postGameStars* stars = nullptr;
  goGui_button* panel = nullptr;
  goGui_button* repeatButton = nullptr;
  goGui_button* nextButton = nullptr;
  std::unique_ptr<ut_flowButtons> flowButtons;
  goGui_dialog* caption = nullptr;
  go_gameDialog* smallDialog = nullptr;

 private:
  void createGui(const result& r);
  // Turns off the particle layer of the stars' sparkles, once.
  void finishParticleLayer();
  bool particleLayerOn = false;
};

}  // namespace qvt
