#pragma once
// The achievements scene "archiv": the 45 achievements as a scrolling column of wooden signs to
// read, open the progress panel of and claim the diamonds of those ready; a score board sums up
// the achievements claimed and the stars gained; a button opens the game services' own
// achievements screen. The menu character says what the player just tapped, or the score.
#include <string>

#include "framework/sc_base.h"
#include "framework/ut_types.h"

namespace qvt {

class dr_material;
class go_archivs;
class go_menuChapter;
class goGui_dialog;
class gofx_bmpGlow_noAlpha;
class goGui_button;
class gui_buttonList;
class gui_stringList;
class sfx_simple;
class ut_archievementsData;
class ut_flowButtons;
class ut_userPayState;

class sc_archiv : public sc_base {
 public:
  static constexpr e_scEvent EV_BACK = 81;
  static constexpr e_scEvent EV_SHARE = 82;
  static constexpr e_scEvent EV_UP = 83;
  static constexpr e_scEvent EV_DOWN = 84;
  static constexpr e_scEvent EV_GLOBAL = 85;
  static constexpr const char* SEPARATOR = " {{ ";
  // Where the list hangs, and the up and down buttons: left of it. The signs keep clear of the
  // economy display above the buttons and of the character's box on their right, which grows
  // downwards with long texts.
  static constexpr vecf2 LIST_POS{417, 110};
  static constexpr vecf2 UP_BTN_POS{95, 300};
  static constexpr vecf2 DOWN_BTN_POS{95, 410};
  // Where the menu character's picture stands in this screen (its chapter's place for the
  // achievements, above the base y, as far as it sways): the share button keeps clear of it, left
  // of it where the corner would put it on it.
  static constexpr vecf2 CHARACTER_MIN{805, 73}, CHARACTER_MAX{975, 240};

  // Made in makeMaterialsAndBack, deleted in sceneEnd.
  static inline dr_material* SC_mat_items_ii_a = nullptr;
  static inline dr_material* SC_mat_items_ii_b = nullptr;
  static constexpr vecf2 SC_mat_items_ii_a_SZ{1024, 1024};
  static constexpr vecf2 SC_mat_items_ii_b_SZ{1024, 512};
  static inline dr_material* SC_mat_archivs = nullptr;
  static inline dr_material* SC_mat_archivs_locked = nullptr;
  static constexpr vecf2 SC_mat_archivs_SZ{2048, 2048};
  static inline gui_buttonList* SC_btnList = nullptr;
  static inline gui_stringList* SC_stringList_bold_bottom = nullptr;
  static inline sfx_simple* SC_sfx_unlockArchiv = nullptr;

  int getSceneType() override { return 1; }
  void makeBackground() override;
  void prePaint() override;
  void doEvent(e_scEvent event, int value, void* sender) override;
  void keyReleased(int keyCode) override;
  void preSceneEnd() override;
  void sceneEnd() override;
  void screenResized() override;

  void archivClicked(int ea);
  // Claims a ready achievement for its diamonds; false when it is not ready.
  static bool SC_claimReward(ut_archievementsData& archs, ut_userPayState* pay, int ea);
  void plenix_showGlobalArchievements();
  void updateUpDownBtnsGlowState();
  void updateCurrScoreShow();
  void setScoreAchivStrings();
  // What the character's box says now (empty before its first line).
  std::string shownMessage() const;

  e_scEvent pendingEvent = 0;
  int pendingValue = 0;
  go_menuChapter* chapter = nullptr;
  ut_flowButtons* flowButtons = nullptr;
  goGui_button* upButton = nullptr;
  goGui_button* downButton = nullptr;
  goGui_button* globalButton = nullptr;
  gofx_bmpGlow_noAlpha* upGlow = nullptr;
  gofx_bmpGlow_noAlpha* downGlow = nullptr;
  int starsGained = 0;
  int starsTotal = 0;
  go_archivs* list = nullptr;

 private:
  void makeMaterialsAndBack();
  void makeGui();
  void fitGlobalButton();
  static vecf2 clearOfCharacter(vecf2 at, const vecf2& half);
  void makeArchivs();
  void makeStoryChapter();
  goGui_dialog* characterBox() const;
  void showMessage(const std::string& text);
  void glow(goGui_button* b, gofx_bmpGlow_noAlpha*& fx, bool on);
  goGui_button* makeArrowButton(e_scEvent event, const vecf2& at, bool up, int delayMs);
};

}  // namespace qvt
