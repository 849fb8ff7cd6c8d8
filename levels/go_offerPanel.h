#pragma once
// The two offer panels along the bottom of the level's dialogs: a background, a text and one
// button, the button posting its event to the scene. go_chooseCharmByAd offers a charm of the
// player's choice for watching a rewarded video (before play); go_postGameBuyContinueGame offers
// to continue a lost level for diamonds (after play).
#include "framework/go_base.h"
#include "framework/sc_base.h"
#include "framework/ut_types.h"

namespace qvt {

class goGui_button;
class goGui_dialog;
class go_itemDiamond;

class go_offerPanel : public go_base {
 public:
  void preSceneEnd() override;
  // Everything springs out and the panel goes at the end of the frame.
  void springFinish();

  goGui_button* background = nullptr;
  goGui_dialog* text = nullptr;
  goGui_button* button = nullptr;
  go_itemDiamond* icons[2] = {};

 protected:
  go_offerPanel() = default;
  static float SC_viewBottom();
  // The background centred in the view's width at height y, appearing after the delay.
  vecf2 makeBackground(float y, const vecf2& half, int delayMs);
  void makeButton(e_scEvent event, const vecf2& at, float border, float captionScale, float extraWidth, int delayMs,
                  int captionId);
};

class go_chooseCharmByAd : public go_offerPanel {
 public:
  static constexpr e_scEvent EV_WATCH = 20;
  static constexpr float HALF_WIDTH = 480;
  // Below `above` (the lowest edge of the dialog it goes with), at most maxHalfWidth wide on
  // either side of the view's centre (clear of the corner buttons).
  go_chooseCharmByAd(int delayMs, float above, float maxHalfWidth);
  // Lays the panel out again for the view as it is now.
  void place(float above, float maxHalfWidth);

 private:
  int textDelayMs;
};

class go_postGameBuyContinueGame : public go_offerPanel {
 public:
  static constexpr e_scEvent EV_CONTINUE = 31;
  static constexpr int COST_DIAMONDS = 5;
  go_postGameBuyContinueGame();
  // The panel keeps its distance from the view's bottom.
  void screenResized() override;
};

}  // namespace qvt
