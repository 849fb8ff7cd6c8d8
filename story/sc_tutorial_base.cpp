/*
 * Drives the frame that the tutorial lessons share. In doEvent an act event sets the state and
 * zeroes its clock; prePaint then runs the ball controller, the scene's own frame work, one step
 * of the state and the removal of a ball that left, in that order. Through the helpers a step
 * steers the text, the finger, the switches and the balls without testing for a chapter or ball
 * controller itself. When the lesson ends the map is requested once, after which preSceneEnd drops
 * the finger and sceneEnd the board and the dialogs made in the constructor.
 */
#include "story/sc_tutorial_base.h"

#include "framework/ga_controller.h"
#include "framework/go_controller.h"
#include "framework/gofx_alphaRamp.h"
#include "framework/la_controller.h"
#include "play/ball_controller.h"
#include "play/ball_specs.h"
#include "play/go_ball.h"
#include "play/go_flyBall.h"
#include "play/go_mask.h"
#include "play/go_rayBall.h"
#include "rails/go_railSwitch.h"
#include "render/dr_bitmap.h"
#include "render/dr_ut_bmpColored_material.h"
#include "story/go_cast.h"
#include "story/go_storyChapter.h"

namespace qvt {

namespace {
constexpr vecf2 FINGER_FROM_SWITCH{36, 40};
constexpr vecf2 MASK_LESSON_PLACE{950, 100};
}  // namespace

sc_tutorial_base::sc_tutorial_base(int id, float y) {
  chapterId = id;
  baseY = y;
  go_storyChapter::SC_createHeroDialogsGui();
}

sc_tutorial_base::~sc_tutorial_base() = default;

void sc_tutorial_base::sceneStart() {
  // boardQuiet reads both counts, so one left over from an earlier scene would keep it false.
  go_rayBall::SC_objectsCount = 0;
  go_flyBall::SC_objectsCount = 0;
  if (maskMode() >= 0) {
    ut_tutorialBoard::SC_maskNeverAttacks();
    new go_mask(0, maskMode());
  }
  createSkipButton();
  startTutorialChapter();
}

void sc_tutorial_base::startTutorialChapter() {
  // The old pointer is simply replaced, so a caller starting a further chapter must have closed
  // the previous one.
  chapter = new go_storyChapter(la_controller::e_chapterType_tutorial, chapterId, baseY);
  chapter->showStart();
}

void sc_tutorial_base::prePaint() {
  if (G_gaC->state != ga_controller::ST_RUNNING) return;
  // A chapter the text file lacks can only end the lesson.
  if (chapter && chapter->isEmpty()) {
    tutorialFinished(true);
    return;
  }
  if (G_ballC) G_ballC->prePaint();
  framePrePaint();
  processState();
  checkDeleteTmpBalls();
}

void sc_tutorial_base::processState() {
  if (state == 0) return;
  if (board.ready) stepState();
  else state = 0;  // a board without its rails shows no lesson; the text goes on
  // Added after the step, so a step that zeroes the clock finds one frame's time on its next run,
  // for example 16 after a 16 ms frame.
  stateMs += G_gaC->frameMs;
}

void sc_tutorial_base::doEvent(e_scEvent event, int value, void*) {
  if (event == EV_CONTINUE) {
    if (chapter) continuePressed(chapter->getIsLastLine());
    return;
  }
  if (event == EV_SKIP) {
    tutorialFinished(true);
    return;
  }
  // An act takes over at once, even from a state still running.
  if (const int s = stateOfAct(event); s > 0) {
    state = s;
    subState = 0;
    stateMs = 0;
    return;
  }
  otherEvent(event, value);
}

void sc_tutorial_base::continuePressed(bool lastLine) {
  if (lastLine) tutorialFinished(false);
  else chapter->event_userContinueButton();
}

void sc_tutorial_base::tutorialFinished(bool) {
  // A scene change is only taken while the game runs; a second press during the fade is dropped.
  if (finished || G_gaC->state != ga_controller::ST_RUNNING) return;
  finished = true;
  G_gaC->loadScene(MAP_SCENE);
}

void sc_tutorial_base::preSceneEnd() {
  if (fingerPointer) {
    // The fade effects were given the pointer's bitmap, so they have to go before the pointer is
    // deleted.
    if (go_cast* c = finger()) gofx_base::SC_gofxC->deleteGofxFromGo(c);
    delete fingerPointer;
    fingerPointer = nullptr;
  }
  board.preSceneEnd();
}

void sc_tutorial_base::sceneEnd() {
  board.sceneEnd();
  go_storyChapter::SC_deleteHeroDialogsGui();
}

// ---- helpers of the states ---------------------------------------------------------------------

void sc_tutorial_base::continueOff() {
  if (chapter) chapter->disableContinueButton();
}

void sc_tutorial_base::continueOn() {
  if (chapter) chapter->enableContinueButton();
}

void sc_tutorial_base::nextLine() {
  if (chapter) chapter->forceNextLineShow();
}

go_cast* sc_tutorial_base::finger() const {
  return chapter && chapter->personages[go_cast::RIOT] ? chapter->getPersonage(go_cast::RIOT) : nullptr;
}

void sc_tutorial_base::pointFinger(go_railSwitch* s) {
  go_cast* c = finger();
  if (c && s) {
    c->forcePos_bigMove(s->place.getPos() + FINGER_FROM_SWITCH);
    if (!fingerPointer) createFingerPointer(c);
    fingerFadeIn();
  }
  // The clock starts 1400 ms short of FINGER_TAP_MS, so the first tap comes about 1400 ms after
  // pointing. Any time the state had counted is lost.
  stateMs = FINGER_SHOWN_MS;
}

void sc_tutorial_base::fingerFadeIn() {
  go_cast* c = finger();
  if (!c || !fingerPointer || !fingerPointer->bmp) return;
  // A fade still running would write the same alpha, so it is removed before the new one starts.
  gofx_base::SC_gofxC->deleteGofxFromGo(c);
  fingerPointer->bmp->color.a = 0;
  new gofx_bmpAlphaRamp(c, fingerPointer->bmp, 0, 255, FINGER_FADE_MS_PER_STEP);
}

void sc_tutorial_base::fingerFadeOut() {
  go_cast* c = finger();
  if (!c || !fingerPointer || !fingerPointer->bmp) return;
  gofx_base::SC_gofxC->deleteGofxFromGo(c);
  // Starts from the present alpha, so a fade-in broken off halfway does not jump to full first.
  new gofx_bmpAlphaRamp(c, fingerPointer->bmp, fingerPointer->bmp->color.a, 0, FINGER_FADE_MS_PER_STEP);
}

bool sc_tutorial_base::fingerVisible() const { return fingerPointer && fingerPointer->bmp && fingerPointer->bmp->color.a; }

void sc_tutorial_base::fingerTaps() {
  // Taps run on the state's own clock, so a state that uses them cannot time anything else with
  // stateMs.
  if (stateMs < FINGER_TAP_MS) return;
  fx_fingerTouchMove(finger());
  stateMs = 0;
}

void sc_tutorial_base::moveFinger(go_railSwitch* s, float freq, float damp, float switchPos, float maxSpeed) {
  go_cast* c = finger();
  if (!c || !s) return;
  const vecf2 p = c->getBodyPos(), q = s->place.getPos() + FINGER_FROM_SWITCH;
  c->splineSpringMove(p, p, q, q, freq, damp, switchPos, maxSpeed);
}

// Meant to be called once a frame until it returns true: a click starts a turn, and calls during
// the turn just wait. A null switch counts as done, so the lesson does not hang on it.
bool sc_tutorial_base::turnSwitchTo(go_railSwitch* s, int a, int b) {
  if (!s) return true;
  const int now = SC_switchState(s);
  if (now == a || now == b) return true;
  if (!s->isSwitching) s->simulateMouseClick();
  return false;
}

// Leaves the switch locked, even if the player could click it before.
void sc_tutorial_base::clickAsScene(go_railSwitch* s) {
  if (!s) return;
  s->isClickable = true;
  s->simulateMouseClick();
  s->isClickable = false;
}

void sc_tutorial_base::setClickable(std::initializer_list<go_railSwitch*> switches, bool on) {
  for (go_railSwitch* s : switches)
    if (s) s->isClickable = on;
}

go_ball* sc_tutorial_base::addBall(ut_railSpline* rail, int kind, float t, float speed) {
  return G_ballC ? G_ballC->addBall(rail, t, speed, ball_specs::SC_getBall(kind), true) : nullptr;
}

go_ball* sc_tutorial_base::alive(go_ball*& b) {
  // The controller is asked first because b may point to a ball already freed; its deleted flag is
  // read once the controller confirms it still has the ball.
  if (b && !(G_ballC && G_ballC->ballExists(b) && !b->deleted)) b = nullptr;
  return b;
}

bool sc_tutorial_base::boardEmpty() { return !G_ballC || G_ballC->balls.empty(); }

bool sc_tutorial_base::boardQuiet() {
  return boardEmpty() && go_flyBall::SC_objectsCount == 0 && go_rayBall::SC_objectsCount == 0;
}

void sc_tutorial_base::setExits(std::vector<ut_railSpline*> entries, std::vector<ut_railSpline*> exits) {
  entryRails = std::move(entries);
  exitRails = std::move(exits);
}

void sc_tutorial_base::checkDeleteTmpBalls() {
  if (!G_ballC) return;
  auto on = [](const std::vector<ut_railSpline*>& rails, const ut_railSpline* r) {
    for (const ut_railSpline* x : rails)
      if (x && x == r) return true;
    return false;
  };
  for (go_ball* b : G_ballC->balls) {
    if (b->deleted) continue;
    // The sign of the speed matters: a ball at t 0.08 with speed -0.05 is leaving an entry rail,
    // while one at the same place with 0.05 is coming in and stays.
    const bool out = (on(entryRails, b->rail) && b->t < 0.1f && b->currentSpeed < 0) ||
                     (on(exitRails, b->rail) && b->t > 0.9f && b->currentSpeed > 0);
    if (!out) continue;
    b->deleteAtFrameEnd();
    return;  // one a frame
  }
}

void sc_tutorial_base::maskToLessonPlace() {
  if (go_mask::SC_currMask) go_mask::SC_currMask->kineMover.springMoveToPos(MASK_LESSON_PLACE, 1, 0.95f, 0.0002f);
}

}  // namespace qvt
