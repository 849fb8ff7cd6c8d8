#pragma once
// The title menu ("initMenu"), the first scene: the title picture, the play, achievements,
// hi-scores, options and share buttons, the version line and the menu music. A press is kept by doEvent
// (the last one wins) and acted on by the next prePaint while the game runs or fades in.
#include "framework/sc_base.h"

namespace qvt {

class goGui_button;
class gui_stringList;

class sc_initMenu : public sc_base {
 public:
  enum e_event { EV_PLAY = 35, EV_OPTIONS = 36, EV_ARCHIV = 37, EV_HISCORES = 38, EV_SHARE = 40 };

  sc_initMenu();
  int getSceneType() override { return 1; }
  void prePaint() override;
  void doEvent(e_scEvent event, int value, void* sender) override;
  void makeBackground() override;
  void preSceneEnd() override;
  void screenResized() override;

  int pending = 0;
  goGui_button* buttons[4] = {};  // play, achievements, hi-scores, options
  goGui_button* shareButton = nullptr;
  gui_stringList* versionLine = nullptr;
};

}  // namespace qvt
