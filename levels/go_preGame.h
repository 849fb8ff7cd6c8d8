#pragma once
// The panel before a level is played: the row of charms, the picture and description of the
// selected charm, the ball-colour chooser for charms that act on one colour, the play button, an
// information text, the back and share corner buttons, and the small dialogs that say energy or
// diamonds are missing. Its rule is the charm offer: from level 31 on one free charm is drawn
// at random; it can be swapped for another for 1 diamond; a joker (drawn, or from an ad) or a VIP
// card lets the player pick any charm for free. The offer is kept in the charm-state file until
// a level is played. Buttons post scene events; the level scene takes the costs.
#include <memory>

#include "framework/go_base.h"
#include "framework/gui_layoutProbe.h"
#include "framework/goGui_button.h"
#include "framework/sc_base.h"
#include "framework/ut_types.h"
#include "framework/la_gt.h"
#include "levels/ga_levels.h"
#include "levels/go_gameDialog.h"

namespace qvt {

class goGui_dialog;
class go_charmPreGame;
class go_charmPreGame_info;
class go_itemDiamond;
class sfx_simple;
class ut_ballChoosers;
class ut_flowButtons;

class go_preGame : public go_base, public gui_layoutGroup {
 public:
  enum e_state : int {
    STATE_CHARMS_DISABLED = 0,
    STATE_FREECHARM_OFFERED = 7,
    STATE_DRAWING = 8,
    STATE_FREECHARM = 9,
    STATE_FREEJOKER = 10,
    STATE_CUSTOM_DIAMOND = 11,
    STATE_VIPCARD = 12,
    STATE_AD_JOKER = 13,
    STATE_NONE_YET = 14,
  };
  enum e_busy : int { BUSY_IDLE = 0, BUSY_DRAWING = 3 };
  static constexpr e_scEvent EV_PLAY = 6, EV_SELECT_CHARM = 8, EV_CHOOSE_BALL = 9, EV_BACK = 10, EV_SHARE = 12,
                             EV_TAKE_FREE = 13, EV_REFILL = 22, EV_WAIT = 23, EV_AD_ENERGY = 25,
                             EV_CANCEL_NOGEMS = 28, EV_CANCEL_NODIAMONDS = 30;
  static constexpr int NUM_ICONS = 11;
  static constexpr int MAX_REDRAWS = 21;
  static constexpr float DRAW_FRONT_SPEED = 1.4f, DRAW_FRONT_MARGIN = 100;
  static constexpr float DRAW_FRONT_TOP = 300, DRAW_FRONT_BOTTOM = 420;
  static constexpr int DRAW_START_BURSTS = 300, HIGHLIGHT_SPARKLES = 150;
  static inline sfx_simple* SC_sfx_charmBtm = nullptr;
  static inline sfx_simple* SC_sfx_charmMagic = nullptr;
  // The charm played last while a VIP card was held, offered first the next time.
  static inline int SC_LASTLUCKVIPCARD_SELECTEDCHARM = 12;

  // Whether a level offers charms (it stands after the second tutorial on the map) and whether
  // its mask attacks at all (not before level 36), which a drawn no-attacks charm would waste.
  static bool SC_levelOffersCharms(e_levelId id);
  static bool SC_levelMaskAttacks(e_levelId id);
  // The free draw: uniform over the eleven charms; where the mask never attacks, the no-attacks
  // charm is drawn again, and the joker is given when the redraws run out.
  static int SC_drawFreeCharm(bool maskAttacks);

  go_preGame(int state, int charm, e_levelId level);
  ~go_preGame() override;
  void prePaint() override;
  void preSceneEnd() override;
  // The play button stands on the panel's top edge: one frame with it.
  const char* layoutName() const override { return "preGame"; }
  void layoutParts(gui_layoutParts& parts) const override;

  int getState() const { return state; }
  int getSelectedCharmId() const;
  int getFreeCharmId() const { return freeCharm; }
  bool isDrawing() const { return busy == BUSY_DRAWING; }
  // The lowest edge of its panels.
  float getBottomEdge() const;
  void setSelectedCharm(int charm);
  void getRandomCharmStart();
  void getRandomCharmFinish(int charm, bool postAdOffer);
  void getFreeVipCardCharmFinish(int charm);
  void setGetFreeCharmFromAdView();
  void resetCurrCharmState();
  // The ball kind chosen for a one-colour charm; -1 when the level has none.
  int getSelectedBallKind() const;
  void selectBallChooser(int index);

  void dlg_noMoreEnergyToContinue(bool adAvailable, int delayMs);
  void dlg_noGemsToFillEnergy(int delayMs);
  void dlg_noDiamondsForCustomCharm(int delayMs);
  // Closes the open small dialog (each of the three).
  void dlg_springFinish();
  bool hasOpenDialog() const;
  void dlg_closeIfMouseClickedOutside();
  void pfx_highlightChooseCharmMsg();
  void pfx_getCharm_start();
  void pfx_getCharm_step();
  void pfx_getCharm_stepXFx(int frameMs);
  void pfx_getCharm_finish();
  void pfx_charmSelect(const vecf2& at);
  void springFinish();

  int busy = BUSY_IDLE;
  int state;
  e_levelId level;
  go_charmPreGame* icons[NUM_ICONS] = {};
  go_charmPreGame_info* selected = nullptr;
  std::unique_ptr<ut_ballChoosers> ballChoosers;
  go_gameDialog* smallDialog = nullptr;
  int freeCharm = 99;
  std::unique_ptr<ut_flowButtons> flowButtons;
  goGui_button* panel = nullptr;
  goGui_button* playButton = nullptr;
  goGui_dialog* infoText = nullptr;
  goGui_button* bottomPanel = nullptr;
  goGui_dialog* bottomText = nullptr;
  go_itemDiamond* bottomDiamond = nullptr;
  goGui_button* takeBackButton = nullptr;
  goGui_dialog* oneDiamondText = nullptr;
  go_itemDiamond* oneDiamondIcon = nullptr;
  int animMs = 0;
  float frontX = 0, prevFrontX = 0;
  ut_btnGroup iconGroup;

 private:
  bool withCharms() const;
  std::string playCaption() const;
  void createGui();
  void createCharms();
  void prePaint_GETTINGCHARM();
  void bot_makeDialog();
  void bot_springFinish();
  // The take-back button of a charm chosen for a diamond; its left edge.
  float makeTakeBackButton();
  void makeOneDiamondPrice();
  void showBallChooserFor(int charm);
  void openSmallDialog(float width, e_gt text, const std::array<go_gameDialog::btn, go_gameDialog::NUM_BUTTONS>& buttons,
                       int delayMs);
};

}  // namespace qvt
