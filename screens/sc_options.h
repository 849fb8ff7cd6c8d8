#pragma once
// The options scene ("options"): language, sound and music with their volumes, colour-blind mode,
// the game-services sign-in, and small menus for the help pages, rating, the credits and the
// maker's site. The menu character comments every action. Every setting lives in the options record,
// written when the scene ends. Its sign-in prompt serves the other menu scenes too.
#include <functional>
#include <string>

#include "framework/sc_base.h"
#include "framework/ut_types.h"

namespace qvt {

class dr_material;
class goBtn_optLang;
class goBtn_optSq;
class goGui_button;
class goGui_check;
class goGui_checkWithSlider;
class go_menuChapter;
class go_gameDialog;
class gui_buttonList;
class gui_stringList;

class sc_options : public sc_base {
 public:
  enum e_selState : int {
    SEL_NONE = 0, SEL_LANGUAGE = 1, SEL_HELP = 3, SEL_RATE = 4, SEL_CREDITS = 5, SEL_SITE = 6,
    SEL_GAMESERVICES = 7, SEL_DATACON = 8,
  };
  // Scene events.
  enum : e_scEvent {
    EV_PLENIX_CONNECT = 94, EV_PLENIX_CANCEL = 95, EV_BACK = 97, EV_LANGUAGE = 98,
    EV_HELP = 121, EV_HELP_FAQ = 122, EV_HELP_PRIVACY = 123, EV_HELP_EULA = 124, EV_HELP_CANCEL = 125,
    EV_RATE = 126, EV_RATE_DO = 127, EV_RATE_CANCEL = 128,
    EV_CREDITS = 129, EV_CREDITS_DO = 130, EV_CREDITS_CANCEL = 131,
    EV_SITE = 132, EV_SITE_DO = 133, EV_SITE_CANCEL = 134,
    EV_GAMESERVICES = 135, EV_GAMESERVICES_DO = 136, EV_GAMESERVICES_CANCEL = 137,
    EV_SFX_CHECK = 138, EV_MUSIC_CHECK = 139, EV_COLOURBLIND_CHECK = 140, EV_SFX_SLIDER = 141, EV_MUSIC_SLIDER = 142,
    EV_LANG_EN = 143, EV_LANG_ES = 144,
  };
  static constexpr vecf2 ANCHOR{280, 70};
  static constexpr float MENU_WIDTH = 240, SLIDER_WIDTH = 200;
  // The web pages of the maker's site, under its address, with the query that tells the game.
  static constexpr const char* PAGE_SUPPORT = "pages/support.html";
  static constexpr const char* PAGE_PRIVACY = "pages/privacy.html";
  static constexpr const char* PAGE_LICENSE = "pages/license.html";
  static constexpr const char* PAGE_QUERY = "?f=pobrantu";
  static constexpr int MENU_SONG = 0;

  sc_options();
  ~sc_options() override;
  int getSceneType() override { return 1; }
  void makeBackground() override;
  void prePaint() override;
  void doEvent(e_scEvent event, int value, void* sender) override;
  void keyReleased(int keyCode) override;
  void preSceneEnd() override;
  void sceneEnd() override;

  // The lists and the flag atlas the scene and its widgets draw with (null outside the scene).
  static inline gui_buttonList* SC_btnList_top = nullptr;
  static inline gui_buttonList* SC_btnList_bottom = nullptr;
  static inline gui_stringList* SC_stringList_bottom_normal = nullptr;
  static inline gui_stringList* SC_stringList_bottom_bold = nullptr;
  static inline dr_material* SC_btnList_material = nullptr;
  static constexpr veci2 SC_BMP_LANGS_SZ{256, 128};
  static constexpr float SC_BTN_BORDERRADI = 40;
  // Cells of the GUI texture (64-pixel cells, top-left corners) of the widgets.
  static constexpr veci2 CELL_BOX{768, 256}, CELL_BOX_PRESSED{832, 256}, CELL_TICK{896, 256}, CELL_KNOB{960, 256};
  // A texel position (plus an offset) of the GUI texture as a texture coordinate.
  static vecf2 SC_guiUV(veci2 p, veci2 offset = {});

  // The sign-in prompt of the menu scenes.
  static inline go_gameDialog* SC_plenix_connectToPlenixDlg = nullptr;
  static void SC_plenix_connectToPlenixPlay_makeDlg(int delayMs);
  static void SC_plenix_connectToPlenixPlay_doEvent(e_scEvent event);
  static void SC_plenix_connectToPlenixPlay_preScenEnd();

  // The address of a page of the maker's site; empty when the game has no site set.
  static std::string SC_siteUrl(const char* page);

  goGui_button* backBtn = nullptr;
  goGui_button* langBtn = nullptr;
  goGui_button* gameServicesBtn = nullptr;
  goBtn_optSq* squareBtns[4] = {};
  goGui_button* menuBtns[4] = {};
  goGui_button* menuBack = nullptr;
  goBtn_optLang* langBtns[2] = {};
  goGui_checkWithSlider* sfxCheck = nullptr;
  goGui_checkWithSlider* musicCheck = nullptr;
  goGui_check* colourBlindCheck = nullptr;
  go_menuChapter* chapter = nullptr;
  go_gameDialog* noSiteDlg = nullptr;
  e_scEvent pendingEvent = 0;
  e_selState selState = SEL_NONE;
  int selOpenedAtMs = 0;

 private:
  static std::function<vecf2()> menuPlace(float dy);
  void makeLeftPane();
  void makeSelBackground(int delayMs, float height);
  void fewButtonsMenu_start(int delayMs, e_selState state, int textKey, const e_scEvent events[4], const int keys[4]);
  void fewButtonsMenu_finish(e_selState state);
  void languageMenu_start();
  void closeMenuAsCancelled();
  void handle(e_scEvent event);
  void chooseLanguage(int language);
  void questions_do(e_scEvent event);
  void dravikSite_do();
  bool openPage(const char* page);
  void gameData_do();
  void gameData_plenix_finished(bool error);
  void setGameServicesCaption(int textKey);
  void setMessage(int textKey);
  void setMessageText(const std::string& text);
  // A sound box or its slider changed: the record takes the new state, the music is told.
  void soundChecked(const goGui_checkWithSlider* box, bool& on, int msgOn, int msgOff);
  void volumeMoved(const goGui_checkWithSlider* box, float& volume);
  void optionsChanged();
  void keepSessionAlive();
};

}  // namespace qvt
