#pragma once
// The scene in which every game level is played ("level"). It builds the level (background, ball
// generator, rail network from the level file), shows the pre-level dialog, runs play with the
// mask, the two flasks and the score, ends it when a flask is empty, adds the final ball bonus,
// saves the result with its stars and shows the post-level dialog. A state machine of seven
// modes stepped every frame; its input arrives as scene events from buttons, flasks and keys.
#include <memory>
#include <string>

#include "framework/sc_base.h"
#include "framework/ut_types.h"
#include "levels/ga_levels.h"
#include "levels/ut_levelStats.h"
#include "levels/ut_levelSpecs.h"

namespace qvt {

class ut_loadingShow;

class go_chooseCharmByAd;
class go_flask;
class go_pauseShare;
class go_postGame;
class go_postGameBuyContinueGame;
class go_preGame;
class ut_flowButtons;
class goGui_button;
class sfx_simple;
class ut_guiStringMultiLine;
class ut_levelLoad;

class sc_level : public sc_base {
 public:
  enum e_mode {
    MODE_NONE = 0,
    MODE_PRELEVEL = 1,
    MODE_RESETSWITCHES = 2,
    MODE_INGAME = 3,
    MODE_WON = 4,
    MODE_LOST = 5,
    MODE_POSTLEVEL = 6,
  };
  enum e_event {
    EV_HERO_BAR_EMPTY = 2,
    EV_MASK_BAR_EMPTY = 3,
    EV_HERO_HIT = 4,
    EV_MASK_HIT = 5,
    EV_PLAY = 6,
    EV_SELECT_CHARM = 8,
    EV_CHOOSE_BALL = 9,
    EV_BACK_PRELEVEL = 10,
    EV_SHARE_PRELEVEL = 12,
    EV_TAKE_FREE_CHARM = 13,
    EV_RESTART = 14,
    EV_NEXT_LEVEL = 15,
    EV_SHARE_POSTLEVEL = 17,
    EV_BACK_POSTLEVEL = 18,
    EV_PAUSE = 19,
    EV_AD_FOR_CHARM = 20,
    EV_AD_FOR_CHARM_REWARD = 21,
    EV_REFILL_ENERGY = 22,
    EV_WAIT_FOR_ENERGY = 23,
    EV_AD_FOR_ENERGY = 25,
    EV_AD_FOR_ENERGY_REWARD = 26,
    EV_CANCEL_NOGEMS = 28,
    EV_CANCEL_NODIAMONDS_CHARM = 30,
    EV_CONTINUE = 31,
    EV_CANCEL_NODIAMONDS_CONTINUE = 33,
    EV_AD_CHARM_OFFER = 34,
    EV_CLOSE_SHARE = 53,
    EV_END_FROM_PAUSE = 54,
    EV_RESUME = 55,
  };
  static constexpr int REFILL_ENERGY_COST = 5, REFILL_ENERGY_POINTS = 5, CUSTOM_CHARM_COST = 1;
  static constexpr int CONTINUE_COST = 5, CONTINUE_HITS = 3;
  static constexpr int FINAL_BONUS_EVERY_MS = 500;
  static constexpr int RESUME_DELAY_MS = 1200;
  static constexpr int PREFINISH_WARNING_MS = 250;
  // Where the back buttons lead.
  static constexpr const char* SC_MAP_SCENE = "map";

  sc_level();
  ~sc_level() override;
  int getSceneType() override { return 0; }
  int getSceneMode() override { return mode; }
  void prePaint() override;
  void pausedPrePaint() override;
  void doEvent(e_scEvent event, int value, void* sender) override;
  void keyReleased(int keyCode) override;
  void makeBackground() override;
  void sceneStart() override;
  void preSceneEnd() override;
  void sceneEnd() override;
  void preBackgroundRecreation() override;
  void postBackgroundRecreation() override;
  void screenResized() override;

  // The next level's parameters, as the world map prepares them before it loads this scene.
  static inline ut_nextLevelParams SC_NL;
  // For the debug tools and tests: a charm (a go_charm id; 99 none) every play runs with in place
  // of the pre-level dialog's, and its ball colour (-1: the level's first colour).
  static inline int SC_debugCharm = 99;
  static inline int SC_debugCharmColour = -1;
  static inline std::string SC_NL_backItxFile;
  // A level file of the writable folder played instead of the catalogue's (the editor's play
  // button sets it; choosing a level of the catalogue clears it).
  static inline std::string SC_NL_editedLevel;
  static inline std::string SC_NL_loadingTip;
  static inline int SC_NNLL_maskId = 0;
  // The loading screen's view of the next level: its mask, the eyes and the tip.
  static ut_loadingShow* SC_loadingShow();
  // An attack (go_mat_base::e_mat and level) the next level starts with as soon as play starts,
  // whatever its own mask; 0: none. For the debug tools.
  static inline int SC_debugAttackKind = 0;
  static inline int SC_debugAttackLevel = 1;
  // Fills the next-level parameters of a game level slot; false (and nothing set) for a slot that
  // is not a game level with a level file.
  static bool SC_setNextLevel(e_levelId id);
  // The sounds kept for the whole run.
  static void SC_initPersistentSounds();
  static void SC_finishPersistentSounds();
  static inline sfx_simple* SC_sfx_spendDianmond = nullptr;
  static inline sfx_simple* SC_sfx_noEnergy = nullptr;
  static inline sfx_simple* SC_sfx_levelStart = nullptr;
  static inline sfx_simple* SC_sfx_levelEnd_good = nullptr;
  static inline sfx_simple* SC_sfx_levelEnd_bad = nullptr;

  // The final ball bonus of one ball: the base score, 1.1 times with the more-score charm, in
  // multiples of 25.
  static int SC_finalBallBonus(bool moreScoreCharm);
  // GUI helpers shared by the scene and its dialogs.
  static vecf2 SC_screenCentre();
  static std::string SC_chapterName(e_levelId id);
  static goGui_button* SC_newButton(e_scEvent event, const vecf2& centre, const std::string& caption, int look,
                                    int pressedLook, int delayMs);

  // A finished run into the level's record: a total above the stored best replaces score, bonus,
  // charm, time and longest run; the stars become the larger count; the win or loss is counted
  // (a loss before the level was ever completed also as a loss before the first win). True for
  // a new best.
  struct runResult {
    bool won = false;
    int score = 0;
    int bonus = 0;
    int charm = ut_levelStats::NO_CHARM;
    int playMs = 0;
    int longestRun = 0;
    int stars = 0;
  };
  static bool SC_storeRun(ut_levelStats::da_levelData& rec, const runResult& r);

  // Read by tests and the dialogs.
  bool isRefused() const { return refused; }
  int lastStars = 0;      // stars of the last finished run
  int lastTotal = 0;      // level score + hero-flask bonus of the last finished run
  bool lastNewBest = false;

  std::unique_ptr<ut_levelLoad> loader;
  std::string levelFileName;
  std::string backItxFileName;
  int charmState = 14;
  int playCharm = 99;  // the charm of the current play
  int pendingCharm = 99;  // selected in the pre-level dialog on the next frame
  // The dialog's charm (or the debug charm) becomes the play's charm object; when the run is
  // over it springs away.
  void startCharm();
  void finishCharm();
  int charmForAnalytics() const;
  bool flaskBarEmptied = false;
  int mode = MODE_NONE;
  int resumeAtRealMs = 0;
  int queuedEvent = 0;
  int queuedEventArg = 0;
  go_preGame* preGameDlg = nullptr;
  go_postGame* postGameDlg = nullptr;
  go_chooseCharmByAd* chooseCharmByAdDlg = nullptr;
  go_postGameBuyContinueGame* buyContinuePanel = nullptr;
  go_pauseShare* pauseDlg = nullptr;
  std::unique_ptr<ut_flowButtons> flowButtons;
  ut_guiStringMultiLine* tipText = nullptr;
  goGui_button* tipPanel = nullptr;
  int nextFinalBonusMs = 0;
  goGui_button* pauseButton = nullptr;
  go_flask* heroFlask = nullptr;
  go_flask* maskFlask = nullptr;
  std::unique_ptr<sfx_simple> sfxPrefinishGood, sfxPrefinishBad;
  bool leaving = false;
  // The switch clicks and good hits already counted towards the achievements in this play, and
  // when they are next counted.
  static constexpr int BASIC_ARCHIEVEMENTS_EVERY_MS = 60000;
  int archSwitchesCounted = 0;
  int archGoodHitsCounted = 0;
  int nextBasicArchievementsMs = 0;

 private:
  bool refused = false;  // the level file could not be built: back to the first menu
  void setLevelParams();
  static void setDefaultLevelParams();
  void createPreGameGui();
  void showLoadingTip();
  void placeTip();
  void deleteTip();
  void startGamePlay();
  void makePauseBtn();
  void makePauseDialog();
  void closePauseDialog();
  void prePaint_preLevel();
  void prePaint_postLevel();
  bool releasedThisFrame() const;
  void playRefusalSound();
  void playSpendSound();
  // The checks before play: energy, the diamond of a chosen charm; then play starts.
  void chechUpdateUPS_tryStartGamePlay();
  void refillEnergy();
  void offerCharmByAd();
  // The half width about the view's centre that the pre-level dialog's corner buttons leave free.
  float preGameFreeHalfWidth() const;
  void takeAdCharmReward();
  void try_buyContinuLevel();
  bool events_pauseShare();
  void prePaint_resetSwitches();
  void prePaint_inGame();
  void flaskPreHit(int event, int hitsLeft);
  void endPlay();
  // The switch clicks and good hits since the last call advance their achievements.
  void updateBasicArchievements();
  // The stars of the run advance the mask's star lists, and the achievements are saved.
  void updateStarsArchievements();
  void try_finalBallBonus();
  // Saves the result (unless the player ended the level from the pause menu) and opens the
  // post-level dialog with the economy HUD, and for a lost level the continue offer.
  void finishGamePlay(bool saveStats, bool offerContinue);
  bool energyCardHeld() const;
  void showEconomyHud();
  bool saveLevelStats();
  void finishGamePlayObjects();
  void deleteFlasks();
  void deleteBonusPanel();
  void restartLevel();
  void endFromPauseMenu();
  void leaveTo(const char* scene);
  int takeQueued();
  void events_preLevel();
  void events_inGame();
  void events_preFinish();
  void events_postLevel();
};

}  // namespace qvt
