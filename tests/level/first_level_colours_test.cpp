// The first level a process plays, for the first level of every chapter: the ball generator's
// colour draw and the balls play brings give only the level's own colours, with nothing left over
// from the start-up order of the ball tables. Each case runs in a child process of its own, so no
// earlier level of the test program has filled those tables.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "level_fixture.h"
#include "framework/ga_controller.h"
#include "framework/sc_controller.h"
#include "levels/ga_levels.h"
#include "levels/sc_level.h"
#include "levels/ut_levelSpecs.h"
#include "play/ball_controller.h"
#include "play/ball_specs.h"
#include "play/go_ball.h"
#include "screens/sc_map.h"
#include "support/game_fixture.h"

namespace qvt::test {
namespace {

constexpr int DRAWS = 400;
constexpr int PLAY_FRAMES = 400;

class FirstLevelOfAProcess : public HeadlessFixture, public ::testing::WithParamInterface<int> {
 protected:
  // The child's verdict: a message on stderr and exit code 1, or exit code 0.
  [[noreturn]] static void verdict(const std::string& fault) {
    if (!fault.empty()) std::fprintf(stderr, "%s\n", fault.c_str());
    std::fflush(stderr);
    _exit(fault.empty() ? 0 : 1);
  }

  bool runUntil(bool (*done)(), int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i) game->runFrame();
    return done();
  }

  std::string playFirstLevel(e_levelId id) {
    start();
    if (HasFatalFailure()) return "the game does not start";
    settle();
    ut_nextLevelParams nl;
    ut_levelSpecs::SC_setLevelSpecs(id, nl);
    const std::vector<int> colours(nl.ballSpecs, nl.ballSpecs + nl.numBallSpecs);
    auto named = [](int kind) { return std::to_string(kind); };
    const std::string level = "level " + std::to_string(id) + ": ";

    if (!sc_map::SC_loadLevel_game(id)) return level + "does not start";
    const auto inLevel = [] {
      return G_scC->currentName == "level" && G_gaC->state == ga_controller::ST_RUNNING && G_ballC;
    };
    if (!runUntil(inLevel, 1500)) return level + "its scene does not run";

    std::vector<int> drawn;
    for (const ball_specs* s : G_ballC->normalSpecs) drawn.push_back(s->id);
    if (drawn != colours) {
      std::string got;
      for (int k : drawn) got += named(k) + " ";
      return level + "the colour draw holds the kinds " + got;
    }
    std::vector<int> seen;
    for (int i = 0; i < DRAWS; ++i) {
      const ball_specs* s = G_ballC->getRandColorForNormalBall();
      if (!s || std::find(colours.begin(), colours.end(), s->id) == colours.end())
        return level + "draw " + std::to_string(i) + " gave kind " + (s ? named(s->id) : "none");
      seen.push_back(s->id);
    }
    for (int k : colours)
      if (std::find(seen.begin(), seen.end(), k) == seen.end()) return level + "colour " + named(k) + " never drawn";

    auto* s = dynamic_cast<sc_level*>(G_scC->currentScene);
    if (!s) return level + "no level scene";
    int spawned = 0;
    for (int i = 0; i < PLAY_FRAMES; ++i) {
      // Play waits for the sounds still queued.
      if (s->mode == sc_level::MODE_PRELEVEL) pressPlayOnce(s);
      // No hits: a run of good hits would rightly bring a bonus ball.
      else G_ballC->collisionsEnabled = false;
      game->runFrame();
      for (const go_ball* b : G_ballC->balls) {
        if (std::find(colours.begin(), colours.end(), b->specs->id) == colours.end())
          return level + "a ball of kind " + named(b->specs->id) + " came in play";
      }
      spawned = std::max(spawned, int(G_ballC->balls.size()));
    }
    if (spawned == 0) return level + "no ball came in play";
    return "";
  }
};

TEST_P(FirstLevelOfAProcess, GivesOnlyTheLevelsColours) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const e_levelId id = ga_levels::SC_getMaskFirstLevel(GetParam());
  EXPECT_EXIT(verdict(playFirstLevel(id)), ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(EveryChapter, FirstLevelOfAProcess, ::testing::Range(0, ga_levels::NUM_MASKS),
                         [](const ::testing::TestParamInfo<int>& i) { return "chapter" + std::to_string(i.param + 1); });

}  // namespace
}  // namespace qvt::test
