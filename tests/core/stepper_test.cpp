// The stepper's states across scene changes, and the order of the scene and object hooks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ga_controller.h"
#include "framework/go_controller.h"
#include "framework/sc_controller.h"
#include "levels/ga_controller_ii.h"
#include "support/game_fixture.h"

using qvt::ga_controller;
using qvt::G_scC;

namespace {

// Shared by the scene and the object below, so that the order of calls between the two can be
// compared as one list.
std::vector<std::string> g_log;

// Logs each hook as it is called. The mode decides whether tryPause works: 3 counts as play, the
// default 0 does not.
class RecordingScene : public qvt::sc_base {
 public:
  explicit RecordingScene(int mode = 0) : mode_(mode) { g_log.push_back("scene ctor"); }
  ~RecordingScene() override { g_log.push_back("scene dtor"); }
  int getSceneType() override { return 1; }
  int getSceneMode() override { return mode_; }
  void makeBackground() override { g_log.push_back("scene makeBackground"); }
  void sceneStart() override { g_log.push_back("scene sceneStart"); }
  void preSceneEnd() override { g_log.push_back("scene preSceneEnd"); }
  void sceneEnd() override { g_log.push_back("scene sceneEnd"); }
  void keyPressed(int k) override { g_log.push_back("key " + std::to_string(k)); }

 private:
  int mode_;
};

class RecordingObject : public qvt::go_base {
 public:
  void sceneStart() override { g_log.push_back("object sceneStart"); }
  void preSceneEnd() override { g_log.push_back("object preSceneEnd"); }
  void sceneEnd() override {
    g_log.push_back("object sceneEnd");
    // Only queues the deletion, so the destructor is logged after this hook has returned.
    deleteAtFrameEnd();  // scenes' objects go in the end hooks
  }
  ~RecordingObject() override { g_log.push_back("object dtor"); }
};

class Stepper : public qvt::test::ControllerFixture {
 protected:
  void SetUp() override {
    // Registered before any frame runs, so that loadScene can find the names. The object made
    // beside the scene is not kept here, as it deletes itself in its sceneEnd.
    qvt::sc_controller::SC_addScene("test_recording", [] {
      auto* s = new RecordingScene();
      new RecordingObject();
      return s;
    });
    qvt::sc_controller::SC_addScene("test_playing", [] { return new RecordingScene(3); });
    ControllerFixture::SetUp();
    // Drops whatever an earlier test's scene logged while it was being torn down.
    g_log.clear();
  }
};

TEST_F(Stepper, SceneChangeByNameRunsTheStatesAndHooksInOrder) {
  frame(0);
  EXPECT_EQ(gc->state, ga_controller::ST_FADINGIN);
  EXPECT_EQ(G_scC->currentName, "initMenu");
  settle();

  gc->loadScene("test_recording");
  EXPECT_EQ(gc->state, ga_controller::ST_SCENECHANGE);
  // loadScene changes the state at once, with no frame needed, and that is how the second request
  // finds a change already under way.
  gc->loadScene("map");  // a second request in the same frame is dropped
  EXPECT_EQ(gc->nextSceneName, "test_recording");

  // Fading out for 500 ms of game time, then the old scene ends and the new one loads.
  std::vector<int> states;
  for (int i = 0; i < 200 && gc->state != ga_controller::ST_RUNNING; ++i) {
    frame(16);
    // Stores a state only when it differs from the last, so a fade of many frames makes one entry.
    // The limit of 200 frames ends the loop if the scene never gets to run.
    if (states.empty() || states.back() != gc->state) states.push_back(gc->state);
  }
  EXPECT_EQ(states, (std::vector<int>{ga_controller::ST_SCENECHANGE, ga_controller::ST_FADINGIN, ga_controller::ST_RUNNING}));
  EXPECT_EQ(G_scC->currentName, "test_recording");
  // The old scene, initMenu, logs nothing, so the list holds the new scene's start alone. In each
  // hook the scene comes before its objects.
  EXPECT_EQ(g_log, (std::vector<std::string>{"scene ctor", "scene makeBackground", "scene sceneStart", "object sceneStart"}));

  g_log.clear();
  gc->loadScene("initMenu");
  settle();
  // The object goes before its scene, so its destructor may still rely on the scene being there.
  EXPECT_EQ(g_log, (std::vector<std::string>{"scene preSceneEnd", "object preSceneEnd", "scene sceneEnd", "object sceneEnd",
                                             "object dtor", "scene dtor"}));
  EXPECT_EQ(G_scC->currentName, "initMenu");
}

TEST_F(Stepper, FadeOutTakesHalfASecondOfGameTime) {
  frame(0);
  settle();
  gc->loadScene("map");
  const int start = gc->gameMs;
  while (gc->state == ga_controller::ST_SCENECHANGE) frame(16);
  EXPECT_GE(gc->gameMs - start, 500);
  // In steps of 16 ms the first time past 500 is 512. The limit also lets one more frame through,
  // 528, but not 544.
  EXPECT_LT(gc->gameMs - start, 500 + 2 * 16 + 1);
}

TEST_F(Stepper, LoadSceneWhilePausedResumesFirst) {
  frame(0);
  settle();
  gc->loadScene("test_playing");
  settle();
  gc->tryPause();  // mode 3: play is running, so this pauses
  frame(16);
  ASSERT_EQ(gc->pauseState, 1);
  gc->loadScene("map");
  // The request is withdrawn inside loadScene. The fade-out counts game time, which stands still
  // during a pause, so a change that stayed paused would never finish.
  EXPECT_EQ(gc->pauseRequest, 0);
  EXPECT_EQ(gc->state, ga_controller::ST_SCENECHANGE);
}

TEST_F(Stepper, TryPauseOnlyPausesDuringPlay) {
  frame(0);
  settle();
  gc->tryPause();  // the first menu is not a level in play
  EXPECT_EQ(gc->pauseRequest, 0);
  gc->loadScene("test_playing");
  settle();
  gc->tryPauseUnpause();
  EXPECT_EQ(gc->pauseRequest, 1);
  // Turns the request into a real pause, so that the second toggle resumes.
  frame(16);
  gc->tryPauseUnpause();
  EXPECT_EQ(gc->pauseRequest, 0);
}

TEST_F(Stepper, KeysReachTheSceneOnlyWhileRunning) {
  frame(0);
  settle();
  gc->loadScene("test_recording");
  settle();
  g_log.clear();
  gc->co_control__onKeyPressed(42);
  gc->loadScene("initMenu");  // now changing scene: keys are dropped
  gc->co_control__onKeyPressed(43);
  // No frame has run since loadScene, so the old scene's end hooks are not in the log yet either.
  EXPECT_EQ(g_log, (std::vector<std::string>{"key 42"}));
}

TEST_F(Stepper, UnknownSceneFallsBackToTheFirstMenuWithALogLine) {
  qvt::test::LogCapture log;
  frame(0);
  settle();
  gc->loadScene("no_such_scene");
  settle();
  // The game was on initMenu before as well, so the name alone proves little; the log line shows
  // that the request was handled.
  EXPECT_EQ(G_scC->currentName, "initMenu");
  EXPECT_TRUE(log.contains("unknown scene \"no_such_scene\""));
}

TEST_F(Stepper, ShutDownFinishesTheScene) {
  frame(0);
  settle();
  gc->loadScene("test_recording");
  settle();
  g_log.clear();
  // Ends the scene within this one call, with no fade and no further frame.
  gc->stepper_finishAll();
  EXPECT_EQ(gc->state, ga_controller::ST_FINISHED);
  EXPECT_EQ(G_scC->currentScene, nullptr);
  EXPECT_EQ(g_log.back(), "scene dtor");
}

}  // namespace
