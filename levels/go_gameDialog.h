#pragma once
// The generic game dialog: a modal message box with up to four buttons under its text, which
// may carry diamond, energy and clock icons. A button posts its event to the current scene; the
// owner decides what it does and closes the dialog with springFinish (or deleteASAP when its
// scene ends). The dialog has its own button and text lists, drawn over the rest of the GUI.
#include <array>
#include <cstdint>
#include <string>

#include "framework/go_base.h"
#include "framework/gui_layoutProbe.h"
#include "framework/sc_base.h"
#include "framework/ut_types.h"

namespace qvt {

class CSDFFont;
class goGui_button;
class goGui_dialog;
class go_itemDiamond;
class gui_buttonList;
class gui_stringList;

class go_gameDialog : public go_base, public gui_layoutGroup {
 public:
  // The look of a button: teal, gold or green.
  enum e_btnMode : int { BTN_TEAL = 0, BTN_GOLD = 1, BTN_GREEN = 2 };
  struct btn {
    e_scEvent event = 0;  // 0: no button in this slot
    int mode = BTN_TEAL;
    std::string caption;
  };
  static constexpr int NUM_BUTTONS = 4;
  static constexpr float TEXT_MARGIN_X = 45, TOP_MARGIN = 50, TEXT_TO_BUTTON = 70, BOTTOM_MARGIN = 90,
                         BUTTON_STEP = 98;
  static constexpr int LOOK_BACKGROUND = 64;
  static constexpr float BACKGROUND_BORDER = 50;
  static constexpr int TEXT_DELAY_MS = 600, BUTTON_DELAY_STEP_MS = 150;

  go_gameDialog(const vecf2& centre, float width, int delayMs, bool modal, const std::string& text, bool bold,
                bool anchoredTop, const std::array<btn, NUM_BUTTONS>& buttons);
  ~go_gameDialog() override;
  void prePaint() override;
  void evenPausedPrePaint() override;
  void preSceneEnd() override;

  void addEnergyAndDiamondToBtn(int i);
  void addEnergyToBtn(int i);
  // A countdown to the next free energy point on the button ("0:00" while energy is left).
  void addClockToBtn(int i);
  void springFinish();
  void deleteASAP();
  bool isPointInside(const vecf2& p) const;
  // The background, text, icons and clock are one owner; each button is its own.
  const char* layoutName() const override { return "gameDialog"; }
  void layoutParts(gui_layoutParts& parts) const override;
  // The springs of the buttons of the game's small GUI assemblies, appearing after the delay.
  static void SC_setAndStartBtnSpring(goGui_button* b, int delayMs);
  // A text list drawn over the rest of the GUI that its maker deletes (SC_deleteList), white with
  // a dark outline unless told otherwise.
  static gui_stringList* SC_newStringList(CSDFFont* font, uint32_t textColour = 0xffffffff);
  static void SC_deleteList(gui_buttonList*& l);
  static void SC_deleteList(gui_stringList*& l);
  float getHalfHeight() const { return halfHeight; }

  bool modal;
  bool deleting = false;
  vecf2 centre;
  float width;
  float halfHeight = 0;
  goGui_button* background = nullptr;
  goGui_dialog* textDlg = nullptr;
  goGui_button* buttons[NUM_BUTTONS] = {};
  go_itemDiamond* diamondIcon = nullptr;
  go_itemDiamond* energyIcon = nullptr;
  goGui_dialog* clock = nullptr;
  gui_buttonList* buttonList = nullptr;  // owned
  gui_stringList* boldList = nullptr;    // owned
  gui_stringList* normalList = nullptr;  // owned

 private:
  goGui_button* widenForIcons(int i, float room);
  void restoreTouches();
  void stepWhileDeleting();
  void stepClock();
  bool alive(const go_base* o) const;
};

}  // namespace qvt
