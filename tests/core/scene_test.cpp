// Scene base times, level file names and the scene factory.
#include <gtest/gtest.h>

#include "framework/ga_controller.h"
#include "framework/sc_controller.h"
#include "framework/sc_test1.h"
#include "levels/ga_controller_ii.h"
#include "support/game_fixture.h"

namespace {

class Scenes : public qvt::test::ControllerFixture {};

TEST_F(Scenes, PlayElapsedCountsOnlyBetweenStartAndEnd) {
  frame(0);
  settle();
  qvt::sc_test1 s;
  EXPECT_EQ(s.getPlayElapsedMs(), 0);
  s.playStartMs = gc->gameMs;
  for (int i = 0; i < 5; ++i) frame(20);
  EXPECT_EQ(s.getPlayElapsedMs(), 100);
  gc->pause();
  for (int i = 0; i < 5; ++i) frame(20);  // paused: the game clock stands still
  EXPECT_EQ(s.getPlayElapsedMs(), 100);  // pacing pauses the very frame that asked
  gc->resume();
  frame(20);
  s.playEndMs = gc->gameMs;
  frame(20);
  frame(20);
  EXPECT_EQ(s.getPlayElapsedMs(), s.playEndMs - s.playStartMs);
  EXPECT_EQ(s.getElapsedMs(), gc->gameMs - s.creationMs);
}

TEST_F(Scenes, FactoryMatchesNamesExactlyAndCountsEveryCreation) {
  frame(0);
  settle();
  qvt::sc_controller& c = *qvt::G_scC;
  const int before = c.scenesCreated;
  qvt::sc_controller probe;  // a second controller just to exercise creation without the stepper
  for (const char* name : {"test1", "InitMenu", "map", "nope"}) {
    probe.createScene(name);
    const bool known = std::string(name) == "test1" || std::string(name) == "map";
    EXPECT_EQ(probe.currentScene != nullptr, known) << name;
    probe.deleteScene();
    EXPECT_EQ(probe.currentName, "*void*");
  }
  EXPECT_EQ(probe.scenesCreated, 4);
  EXPECT_EQ(c.scenesCreated, before);
  qvt::G_scC = &c;  // the probe made itself global
  EXPECT_TRUE(qvt::sc_controller::SC_isKnownScene("st_tut_goodBomb"));
  EXPECT_FALSE(qvt::sc_controller::SC_isKnownScene("Test1"));
}

TEST(SceneFiles, FullFileName) {
  char buf[64];
  qvt::sc_base::SC_getFullFileName(buf, "abc");
  EXPECT_STREQ(buf, "scn/abc.scn");
  EXPECT_EQ(qvt::sc_base::SC_getFullFileName(std::string("01_4_simple_a_03")), "scn/01_4_simple_a_03.scn");
}

}  // namespace
