#pragma once
// The credits scene ("credits"): on a black screen the credits roll upwards over a stream of
// glowing particles, then the maker's logo stops in the middle and a closing sentence tells
// whether the last level has been reached. A touch shows the back and share buttons for a while.
#include <vector>

#include "framework/dy_base.h"
#include "framework/gui_layoutProbe.h"
#include "framework/sc_base.h"

namespace qvt {

class dr_bitmap;
class dr_material;
class goGui_button;
class gui_stringList;
class ut_guiString;

class sc_credits : public sc_base, public gui_layoutGroup {
 public:
  // Where the back button leads.
  enum e_calledFrom : int { FROM_OPTIONS = 0, FROM_MAP = 1, FROM_TITLE = 2 };
  enum : e_scEvent { EV_SHARE = 76, EV_BACK = 77 };
  static constexpr float START_Y = 900, LINE_STEP = 55, SCROLL_PER_MS = 0.08f, LOGO_BELOW_LAST = 350;
  static constexpr float FINAL_MSG_Y = 615;
  static constexpr int BUTTONS_SHOWN_MS = 5000, FINAL_MSG_DELAY_MS = 3000, PARTICLES_PER_FRAME = 8;
  static constexpr int LAST_LEVEL = 240;
  static constexpr int SONG = 3;
  static constexpr const char* LOGO = "img/system/draviklogo.png";

  struct line {
    ut_guiString* text;
    gui_stringList* list;
  };

  ~sc_credits() override;
  int getSceneType() override { return 1; }
  void sceneStart() override;
  void makeBackground() override;
  void prePaint() override;
  void doEvent(e_scEvent event, int value, void* sender) override;
  void keyReleased(int keyCode) override;
  void preSceneEnd() override;
  void sceneEnd() override;
  // The credit lines roll through the view.
  const char* layoutName() const override { return "creditsRoll"; }
  void layoutParts(gui_layoutParts& parts) const override;

  // Set before the scene is loaded; back from the options returns there once.
  static inline int SC_NL_calledFrom = FROM_TITLE;

  // The closing text's key for the state of the last level.
  static int SC_finalMsgKey(int lastLevelState);

  e_scEvent pendingEvent = 0;
  goGui_button* shareBtn = nullptr;
  goGui_button* backBtn = nullptr;
  dy_base logoHolder;
  dr_bitmap* logo = nullptr;
  dr_material* logoMaterial = nullptr;
  ut_guiString* finalMsg = nullptr;
  std::vector<line> lines;
  vecf2 cursor;
  float lastLineY = 9999;
  int buttonsShownAtMs = 0;
  int noiseOffset[2] = {};

 private:
  void makeText();
  void addStringBig(const char* text, float gap = 0);
  void addStringSmall(const char* text, float gap = 0);
  void addString(gui_stringList* list, const char* text, float scale, float gap);
  void stepText();
  void makeFinalMsg();
  void pfx_step();
  void jumpNoise();
  void showButtons();
  void hideButtons();
  void goBack();
};

}  // namespace qvt
