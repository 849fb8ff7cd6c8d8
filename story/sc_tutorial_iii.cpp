/*
 * Runs five acts in which the player taps a pair of switches and reads the turning order off three
 * show switches. makeBackground fills s[] first, since sceneStart presets those switches and
 * builds pictures on them. stepState then runs the act held in state, which walks its own subState
 * and sets state to 0 when done. While s[1] turns, framePrePaint moves the highlight, and
 * focusMoved passes its new place to updateGuidesVisibility.
 */
#include "story/sc_tutorial_iii.h"

#include "framework/gofx_alphaRamp.h"
#include "play/ball_controller.h"
#include "rails/go_railSwitch.h"
#include "rails/go_railSwitch_n4.h"
#include "render/dr_bitmap.h"

namespace qvt {

namespace {
constexpr float CHAPTER_BASE_Y = 460;
constexpr int CHAPTER = 4;
}  // namespace

sc_tutorial_iii::sc_tutorial_iii() : sc_tutorial_sw_base(CHAPTER, CHAPTER_BASE_Y, go_railSwitch_n4::INTERNAL_RAILS_USED) {}

void sc_tutorial_iii::makeBackground() {
  ut_tutorialBoard::SC_createBalls({}, ball_controller::DEFAULT_BALL_SPEED, false);
  board.load(LEVEL, go_railSwitch::MODE_PLAY_NOMARKS, 0, 5, 0);
  for (int i = 0; i < 5; ++i) s[i] = board.n4(size_t(i));
}

void sc_tutorial_iii::sceneStart() {
  if (board.ready) {
    init_a_switches();
    create_bmp_overSelSwitch(s[2]);
    create_bmp_switchOrderArrows();
    create_bmp_showSwitchesGlow("tut_switchglow.png", go_railSwitch_n4::SC_drawSize.x);
  }
  sc_tutorial_sw_base::sceneStart();
}

void sc_tutorial_iii::init_a_switches() {
  s[1]->setMastersClicksTo(s[0]);
  setClickable({s[0], s[1], s[2]}, false);
  // s[3] gets 3 - 2 = 1 click and s[4] gets two, so with s[2] untouched the three show successive
  // turns. The silent and fast flags come first so that they hold for these clicks.
  for (int i = 3; i <= 4; ++i) {
    s[i]->isSilent = true;
    s[i]->fastMode = true;
    for (int k = 0; k < i - 2; ++k) clickAsScene(s[i]);
  }
}

int sc_tutorial_iii::stateOfAct(int event) const {
  // Events 208 to 212 become states 1 to 5: 210 gives 210 - 208 + 1 = 3. Others give 0, no act.
  const int st = event - FIRST_ACT_EVENT + 1;
  return st >= TUT3_01TESTNOGUIDES && st <= TUT3_05TESTFULLGUIDES ? st : 0;
}

void sc_tutorial_iii::framePrePaint() {
  if (board.ready && s[1]->isSwitching) showSwitches_focusChange(false);
}

void sc_tutorial_iii::stepState() {
  switch (state) {
    case TUT3_01TESTNOGUIDES: processState_TUT3_01TESTNOGUIDES(); break;
    case TUT3_02SHOWFIRSTGUIDE: processState_TUT3_02SHOWFIRSTGUIDE(); break;
    case TUT3_03FIRSTGUIDEGLOW: processState_TUT3_03FIRSTGUIDEGLOW(); break;
    case TUT3_04TESTONEGUIDE: processState_TUT3_04TESTONEGUIDE(); break;
    case TUT3_05TESTFULLGUIDES: processState_TUT3_05TESTFULLGUIDES(); break;
    default: state = 0; break;
  }
}

void sc_tutorial_iii::updateGuidesVisibility(go_railSwitch* focused) {
  // In mode 1 the marks leave the show switches that are not in focus; mode 2 takes none away, and
  // mode 0 touches nothing.
  if (guideMode == 1)
    for (int i = 2; i <= 4; ++i)
      if (s[i] != focused && s[i]->mode == go_railSwitch::MODE_PLAY) {
        s[i]->mode = go_railSwitch::MODE_PLAY_NOMARKS;
        s[i]->updateNextStepMarksBmp();
      }
  if ((guideMode == 1 || guideMode == 2) && focused && focused->mode != go_railSwitch::MODE_PLAY)
    focused->enableNexStepGuides();
}

void sc_tutorial_iii::waitTestTap(go_railSwitch* at) {
  if (subState == 0) {
    continueOff();
    setClickable({s[1], s[0]}, true);
    pointFinger(at);
    subState = 1;
    return;
  }
  fingerTaps();
  // s[1] is the one watched even when the finger points at s[0].
  if (!s[1]->isSwitching) return;
  fingerFadeOut();
  continueOn();
  state = 0;
}

void sc_tutorial_iii::processState_TUT3_02SHOWFIRSTGUIDE() {
  switch (subState) {
    case 0:
      continueOff();
      s[1]->isSilent = s[0]->isSilent = true;
      subState = 1;
      break;
    case 1: {
      // 0 and 3 are the states that rowOfState puts in row 0, that of s[2], where the first guide
      // will appear. Until one is reached the scene clicks s[1] again each time the pair has come
      // to rest.
      const int st = SC_switchState(s[1]);
      if (st != 0 && st != 3) {
        if (!s[1]->isSwitching && !s[0]->isSwitching) s[1]->simulateMouseClick();
        break;
      }
      setClickable({s[1], s[0]}, false);
      stateMs = 0;
      subState = 2;
      break;
    }
    default:
      if (stateMs <= 800) break;
      s[2]->enableNexStepGuides();
      if (dr_bitmapColored* g = glowBmp(0)) new gofx_bmpAlphaRamp(s[2], g, 255, 0, 3);
      s[1]->enableNexStepGuides();
      s[0]->enableNexStepGuides();
      s[1]->isSilent = s[0]->isSilent = false;
      continueOn();
      state = 0;
      break;
  }
}

void sc_tutorial_iii::processState_TUT3_03FIRSTGUIDEGLOW() {
  if (subState == 0) {
    continueOff();
    guideMode = 1;
    showSwitches_focusChange(true);
    subState = 1;
    return;
  }
  if (stateMs <= 4000) return;
  continueOn();
  state = 0;
}

void sc_tutorial_iii::processState_TUT3_05TESTFULLGUIDES() {
  if (subState == 0) {
    guideMode = 2;
    for (int i = 2; i <= 4; ++i)
      if (s[i]->mode != go_railSwitch::MODE_PLAY) s[i]->enableNexStepGuides();
  }
  // Must follow the block above, as this call sets subState to 1.
  waitTestTap(s[1]);
}

}  // namespace qvt
