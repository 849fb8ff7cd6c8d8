#pragma once
// The ball-colour chooser of the pre-level dialog: one round button per ball kind of the level,
// each with the ball's picture; exactly one is selected, and the selected ball turns. A tap
// posts event 9 with the chooser's index; the level scene then selects it.
#include <vector>

#include "framework/dy_base.h"
#include "framework/go_base.h"
#include "framework/goGui_button.h"
#include "framework/ut_types.h"

namespace qvt {

class dr_spriteInterp_t0anim_t1fixed;

class go_ballChooser : public go_base {
 public:
  static constexpr int EV_CHOOSE = 9;
  static constexpr int DRAW_LEVEL = 106;
  static constexpr float BALL_SIZE = 45, HALF_SIZE = 48;
  static constexpr float TURN_FRAMES_PER_MS = 0.005f;

  go_ballChooser(int ballKind, int index, const vecf2& pos);
  ~go_ballChooser() override;
  void prePaint() override;
  void preDelete() override;
  void preSceneEnd() override { deleteAtFrameEnd(); }

  void setSelected();
  void unsetSelected();
  void springShow();
  void springHide();
  void springFinish(bool animated);

  int ballKind;
  int index;
  dy_base place;
  bool shown = false;
  dr_spriteInterp_t0anim_t1fixed* ball = nullptr;  // owned
  goGui_button* button = nullptr;                  // a game object of its own
  int delayMs() const { return index * 50; }

 private:
  bool buttonAlive() const;
  void zoomBall(float from, float to);
};

class ut_ballChoosers {
 public:
  static constexpr int MAX_CHOOSERS = 12;
  static constexpr float STEP = 80;
  static constexpr int PER_ROW = 4;

  // One chooser per ball kind of the current level, four to a row; the first is selected.
  explicit ut_ballChoosers(const vecf2& pos);
  ut_ballChoosers(const ut_ballChoosers&) = delete;
  ut_ballChoosers& operator=(const ut_ballChoosers&) = delete;

  void setSelectedChooser(int ballKind);
  // By the index an event carries; nothing for an index outside the group.
  void setSelectedChooserAt(int index);
  go_ballChooser* getSelectedChooser() const { return selected; }
  void springShow();
  void springHide();
  void springFinish();
  void finishNow();

  ut_btnGroup group;
  std::vector<go_ballChooser*> choosers;
  go_ballChooser* selected = nullptr;

 private:
  void select(go_ballChooser* c);
};

}  // namespace qvt
