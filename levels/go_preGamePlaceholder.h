#pragma once
// PLACEHOLDER for the pre-level dialog until it is built: the level's number and chapter and one
// "Play level N" button that posts the play event (6). It offers no charms, no ball-colour
// choice and no economy, so its state is always 0 (charms disabled).
#include "framework/go_base.h"
#include "levels/ga_levels.h"

namespace qvt {

class goGui_button;
class ut_guiString;

class go_preGamePlaceholder : public go_base {
 public:
  static constexpr int EV_PLAY = 6;
  explicit go_preGamePlaceholder(e_levelId level);
  ~go_preGamePlaceholder() override;
  void preDelete() override;
  // The dialog's charm state as the level scene reads it; 0: charms disabled.
  int getState() const { return 0; }
  // Everything springs out and the dialog deletes itself at the end of the frame.
  void springFinish();

  goGui_button* playButton = nullptr;
  ut_guiString* caption = nullptr;

 private:
  void release();
};

}  // namespace qvt
