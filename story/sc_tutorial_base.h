#pragma once
// What every tutorial scene shares: its board, its chapter of the tutorial text, the flat step
// machine whose states the chapter's acts start, the guide finger on character 5, the removal of
// balls that leave the board, and the way back to the map.
#include <initializer_list>
#include <vector>

#include "story/sc_st_base.h"
#include "story/ut_tutorialBoard.h"

namespace qvt {

class go_ball;
class go_cast;
class go_railSwitch;
struct ut_railSpline;

class sc_tutorial_base : public sc_st_base {
 public:
  static constexpr const char* MAP_SCENE = "map";
  static constexpr int FINGER_TAP_MS = 2900, FINGER_SHOWN_MS = 1500, FINGER_FADE_MS_PER_STEP = 3;

  sc_tutorial_base(int chapterId, float baseY);
  ~sc_tutorial_base() override;

  int getSceneType() override { return 1; }
  void sceneStart() override;
  void prePaint() override;
  void doEvent(e_scEvent event, int value, void* sender) override;
  void preSceneEnd() override;
  void sceneEnd() override;

  void startTutorialChapter();
  // Back to the map (skipped: the skip button ended it).
  virtual void tutorialFinished(bool skipped);
  // Runs the running state's step once, then its clock grows by the frame.
  void processState();
  void checkDeleteTmpBalls();

  int getState() const { return state; }
  int getSubState() const { return subState; }
  int getStateMs() const { return stateMs; }

 protected:
  // The state an act event starts (0: not one of this scene's acts).
  virtual int stateOfAct(int event) const = 0;
  virtual void stepState() = 0;
  // The continue press: on the chapter's last line the lesson ends, before it the line moves on.
  virtual void continuePressed(bool lastLine);
  // Events other than continue, skip and the acts.
  virtual void otherEvent(e_scEvent event, int value) {}
  // Scene steps of the frame before the state's step.
  virtual void framePrePaint() {}
  // Whether the mask and its sounds belong to the lesson (the scene then makes the mask in
  // sceneStart in that mode; -1 none).
  virtual int maskMode() const { return -1; }

  // Continue button of the chapter, when one plays.
  void continueOff();
  void continueOn();
  void nextLine();
  // The finger at a switch (made the first time), fading in; the wait clock set for its taps.
  void pointFinger(go_railSwitch* s);
  void fingerFadeIn();
  void fingerFadeOut();
  bool fingerVisible() const;
  // A tap every 2900 ms while the finger waits.
  void fingerTaps();
  // Moves the finger along a spring curve to another switch.
  void moveFinger(go_railSwitch* s, float freq, float damp, float switchPos, float maxSpeed);
  go_cast* finger() const;
  // Clicks a switch (through its gates) whenever it is not moving until its state is one of two;
  // true once it is.
  static bool turnSwitchTo(go_railSwitch* s, int a, int b);
  static void clickAsScene(go_railSwitch* s);
  static void setClickable(std::initializer_list<go_railSwitch*> switches, bool on);
  go_ball* addBall(ut_railSpline* rail, int kind, float t, float speed);
  // The ball while it is on the board; a ball that went is forgotten (null).
  static go_ball* alive(go_ball*& b);
  // No balls, and no projectile or ray flying.
  static bool boardQuiet();
  static bool boardEmpty();
  // The balls leave backwards below t 0.1 on entry rails, forwards above t 0.9 on exit rails.
  void setExits(std::vector<ut_railSpline*> entries, std::vector<ut_railSpline*> exits);
  // The mask springs to its place of the lessons.
  static void maskToLessonPlace();

  ut_tutorialBoard board;
  int state = 0, subState = 0, stateMs = 0;

 private:
  std::vector<ut_railSpline*> entryRails, exitRails;
};

}  // namespace qvt
