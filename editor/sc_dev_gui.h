#pragma once
// Debug scene of the GUI: a dialog with a centred, word-wrapped message and an inline diamond at
// its marker, buttons in several looks, a radio group that picks the language, and a
// right-aligned paragraph, and the economy HUD at the top-left corner. G opens the game dialog
// that offers energy (its buttons close it), E spends an energy point and D five diamonds, so the
// HUD counts down. L switches between English and Spanish too; back or space returns to the
// first menu.
#include <memory>
#include <string>

#include "framework/dy_base.h"
#include "framework/goGui_button.h"
#include "framework/la_controller.h"
#include "framework/sc_base.h"

namespace qvt {

class dr_bitmap;
class goGui_dialog;
class go_gameDialog;
class gui_stringList;
class ut_guiStringMultiLine;

class sc_dev_gui : public sc_base {
 public:
  // The name the scene is registered under.

  enum e_event : int {
    EV_OK = 1, EV_CANCEL, EV_REOPEN, EV_EXIT, EV_LANG_EN, EV_LANG_ES, EV_CLOSE,
    EV_GAMEDLG_REFILL, EV_GAMEDLG_WAIT, EV_GAMEDLG_CANCEL,
  };

  sc_dev_gui();
  ~sc_dev_gui() override;
  int getSceneType() override { return 2; }
  void sceneStart() override;
  void preSceneEnd() override;
  void sceneEnd() override;
  void prePaint() override;
  void doEvent(e_scEvent event, int value, void* sender) override;
  void keyReleased(int keyCode) override;

  goGui_dialog* dialog = nullptr;
  goGui_button* buttons[4] = {};
  goGui_button* langButtons[2] = {};
  ut_guiStringMultiLine* paragraph = nullptr;
  go_gameDialog* gameDialog = nullptr;

 private:
  void openDialog();
  void openGameDialog();
  void setLanguage(la_controller::e_language l);
  std::string message(int which) const;
  goGui_button* makeButton(e_scEvent ev, const vecf2& centre, float halfWidth, const std::string& caption,
                           int normal, int pressed, int delayMs);
  void release();

  std::unique_ptr<la_controller> ownLang_;  // only when the game has no language controller yet
  ut_btnGroup langGroup_;
  dy_base iconHolder_;
  dr_bitmap* icon_ = nullptr;
  int messageShown_ = 0;
};

}  // namespace qvt
