// The level scene on a real headless game: its modes from the pre-level dialog to won or lost,
// the post-level events, the pause, the one-slot event queue, the final ball bonus and refused
// level files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "framework/ga_controller.h"
#include "framework/go_base.h"
#include "framework/go_controller.h"
#include "framework/goGui_button.h"
#include "framework/sc_controller.h"
#include "level_fixture.h"
#include "levels/go_pauseShare.h"
#include "levels/go_postGame.h"
#include "levels/go_postGameStars.h"
#include "levels/go_preGame.h"
#include "levels/ut_flowButtons.h"
#include "levels/sc_level.h"
#include "levels/ut_levelLoad.h"
#include "platform/engine/node.h"
#include "play/ball_controller.h"
#include "play/ball_specs.h"
#include "play/go_ball.h"
#include "play/go_flask.h"
#include "play/go_score.h"
#include "render/dr_backBmp.h"
#include "rails/gu_railSpline.h"
#include "render/dr_bitmap.h"
#include "render/dr_controller.h"
#include "screens/sc_map.h"

namespace qvt::test {
namespace {

// Counts the play broadcasts.
struct playWatcher : go_base {
  void gameLevel_playStarts() override { ++starts; }
  void gameLevel_playFinished() override { ++finishes; }
  int starts = 0, finishes = 0;
};


class LevelSceneTest : public LevelFixture {
 protected:
  bool reachesPostLevel(sc_level* s) {
    return runUntil([s] { return s->mode == sc_level::MODE_POSTLEVEL; });
  }
  ut_railSpline* firstRail() { return level()->loader->rails.front()->rail; }
  go_ball* addBall(int kind, float t) {
    return G_ballC->addBall(firstRail(), t, 0, ball_specs::SC_getBall(kind), false);
  }
};

TEST_F(LevelSceneTest, FromThePreLevelDialogThroughPlayToWon) {
  writeLevel(LEVEL, SC_ring());
  sc_level* s = startLevel(LEVEL);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->getSceneType(), 0);
  EXPECT_EQ(s->mode, sc_level::MODE_PRELEVEL);
  ASSERT_NE(s->preGameDlg, nullptr);
  EXPECT_EQ(s->heroFlask, nullptr);
  auto* watcher = new playWatcher();
  pressPlay();
  EXPECT_EQ(watcher->starts, 1);
  EXPECT_EQ(s->getSceneMode(), 3);
  EXPECT_EQ(s->preGameDlg, nullptr);
  ASSERT_NE(s->heroFlask, nullptr);
  ASSERT_NE(s->maskFlask, nullptr);
  EXPECT_EQ(s->heroFlask->remainingHits, sc_level::SC_NL.userEnergy);
  EXPECT_EQ(s->maskFlask->remainingHits, sc_level::SC_NL.maskEnergy);
  EXPECT_GE(s->playStartMs, 0);

  hitUntilEmpty(s->maskFlask);
  EXPECT_EQ(s->mode, sc_level::MODE_WON);
  EXPECT_EQ(watcher->finishes, 1);
  EXPECT_GE(s->playEndMs, s->playStartMs);
  ASSERT_TRUE(reachesPostLevel(s));
  EXPECT_TRUE(s->flaskBarEmptied);
  ASSERT_NE(s->postGameDlg, nullptr);
  EXPECT_EQ(s->postGameDlg->state, go_postGame::STATE_WON);
  EXPECT_EQ(storedRecord(LEVEL).wins, 1);
  EXPECT_EQ(storedRecord(LEVEL).losses, 0);
  watcher->deleteAtFrameEnd();
}

TEST_F(LevelSceneTest, HeroFlaskEmptyLosesAndCountsTheLoss) {
  sc_level* s = playing();
  ASSERT_NE(s, nullptr);
  hitUntilEmpty(s->heroFlask);
  EXPECT_EQ(s->mode, sc_level::MODE_LOST);
  ASSERT_TRUE(reachesPostLevel(s));
  EXPECT_EQ(s->postGameDlg->state, go_postGame::STATE_LOST);
  // No hits left in the hero's flask: no bonus, and nothing scored here.
  EXPECT_EQ(s->postGameDlg->score->targetBonus, 0);
  EXPECT_EQ(s->lastTotal, 0);
  EXPECT_EQ(s->lastStars, 0);
  const auto rec = storedRecord(LEVEL);
  EXPECT_EQ(rec.losses, 1);
  EXPECT_EQ(rec.lossesBeforeFirstWin, 1);
  EXPECT_EQ(rec.wins, 0);
}

TEST_F(LevelSceneTest, FlaskHitsOutsidePlayAndWithHitsLeftDoNotEndIt) {
  writeLevel(LEVEL, SC_ring());
  sc_level* s = startLevel(LEVEL);
  ASSERT_NE(s, nullptr);
  s->doEvent(sc_level::EV_MASK_HIT, 0, nullptr);  // before play: ignored
  EXPECT_EQ(s->mode, sc_level::MODE_PRELEVEL);
  pressPlay();
  for (int left : {5, 2, 1}) {
    s->doEvent(sc_level::EV_HERO_HIT, left, nullptr);
    s->doEvent(sc_level::EV_MASK_HIT, left, nullptr);
    EXPECT_EQ(s->mode, sc_level::MODE_INGAME) << left;
  }
}

TEST_F(LevelSceneTest, ReplayAndBackFromThePostLevelDialog) {
  sc_level* s = playing();
  ASSERT_NE(s, nullptr);
  hitUntilEmpty(s->heroFlask);
  ASSERT_TRUE(reachesPostLevel(s));

  s->doEvent(go_postGame::EV_REPEAT, 0, nullptr);
  ASSERT_TRUE(runUntil([s] { return s->mode == sc_level::MODE_PRELEVEL; }));
  EXPECT_EQ(s->postGameDlg, nullptr);
  EXPECT_NE(s->preGameDlg, nullptr);
  EXPECT_EQ(s->heroFlask, nullptr);
  EXPECT_EQ(G_gaC->levelScore->targetScore, 0);
  pressPlay();
  EXPECT_EQ(s->heroFlask->remainingHits, sc_level::SC_NL.userEnergy);
  hitUntilEmpty(s->maskFlask);
  ASSERT_TRUE(reachesPostLevel(s));
  const auto rec = storedRecord(LEVEL);
  EXPECT_EQ(rec.losses, 1);
  EXPECT_EQ(rec.wins, 1);

  s->doEvent(go_postGame::EV_BACK, 0, nullptr);
  EXPECT_TRUE(runUntil([this] { return currentSceneName() == sc_level::SC_MAP_SCENE; }));
}

// The flasks spring in when play starts; their liquid must stay at the bottom of the glass while
// they grow (both pictures hang from different holders, updated at different points of a frame).
TEST_F(LevelSceneTest, FlaskLiquidStaysInItsGlassWhileTheFlasksSpringIn) {
  writeLevel(LEVEL, SC_ring());
  sc_level* s = startLevel(LEVEL);
  ASSERT_NE(s, nullptr);
  ASSERT_TRUE(runUntil([s] {
    if (s->mode == sc_level::MODE_PRELEVEL) s->doEvent(sc_level::EV_PLAY, 0, nullptr);
    return s->heroFlask != nullptr;
  }));
  auto bottom = [](dr_bitmap* b) {
    dr_vertexPos q[4];
    b->fillScreenCoordsArray(q);
    return std::max({q[0].y, q[1].y, q[2].y, q[3].y});
  };
  int framesGrowing = 0;
  for (int frame = 0; frame < 90; ++frame) {
    game->runFrame();
    for (go_flask* f : {s->heroFlask, s->maskFlask}) {
      ASSERT_NE(f, nullptr);
      if (f->bmpFlask->zoom > 0.05f && f->bmpFlask->zoom < 0.95f) ++framesGrowing;
      EXPECT_NEAR(bottom(f->bmpBar), bottom(f->bmpFlask), 0.5f)
          << "frame " << frame << (f == s->heroFlask ? " hero" : " mask") << " zoom " << f->bmpFlask->zoom;
    }
  }
  EXPECT_GT(framesGrowing, 10);
}

// Every way out of an ended level leads to one scene, which then stays without input.
TEST_F(LevelSceneTest, EveryWayOutOfAnEndedLevelSettlesOnOneScene) {
  enum endT { WON, LOST, ENDED_FROM_PAUSE };
  struct caseT {
    endT end;
    bool backKey;  // else a tap on the dialog's back button
  } cases[] = {{WON, false}, {WON, true}, {LOST, false}, {LOST, true}, {ENDED_FROM_PAUSE, false}, {ENDED_FROM_PAUSE, true}};
  for (const caseT& c : cases) {
    SCOPED_TRACE(::testing::Message() << "end " << c.end << (c.backKey ? " back key" : " back button"));
    sc_level* s = playing();
    ASSERT_NE(s, nullptr);
    if (c.end == WON) hitUntilEmpty(s->maskFlask);
    if (c.end == LOST) hitUntilEmpty(s->heroFlask);
    if (c.end == ENDED_FROM_PAUSE) {
      s->doEvent(sc_level::EV_PAUSE, 0, nullptr);
      ASSERT_TRUE(runUntil([] { return G_gaC->pauseState == 1; }, 20));
      s->doEvent(sc_level::EV_END_FROM_PAUSE, 0, nullptr);
    }
    ASSERT_TRUE(reachesPostLevel(s));
    game->runFrames(60);  // the dialog's buttons have sprung in
    if (c.backKey) {
      game->key(eng::KEY_BACK, true);
      game->key(eng::KEY_BACK, false);
    } else {
      const vecf2 at = G_drC->getGameAreaCoordinatesToScreen(s->postGameDlg->flowButtons->back->holder.getPos());
      game->touchDown(at.x, at.y);
      game->runFrames(3);
      game->touchUp(at.x, at.y);
    }
    ASSERT_TRUE(runUntil([this] { return currentSceneName() == sc_level::SC_MAP_SCENE && G_gaC->state == 0; }));
    const int scenes = G_scC->scenesCreated;
    for (int i = 0; i < 900; ++i) {
      game->runFrame();
      ASSERT_EQ(currentSceneName(), sc_level::SC_MAP_SCENE) << "frame " << i;
    }
    EXPECT_EQ(G_scC->scenesCreated, scenes);
  }
}

TEST_F(LevelSceneTest, BackKeyLeavesFromThePreLevelDialog) {
  writeLevel(LEVEL, SC_ring());
  ASSERT_NE(startLevel(LEVEL), nullptr);
  game->key(eng::KEY_BACK, true);
  game->key(eng::KEY_BACK, false);
  EXPECT_TRUE(runUntil([this] { return currentSceneName() == sc_level::SC_MAP_SCENE; }));
}

TEST_F(LevelSceneTest, BackKeyPausesAndTheResumeButtonUnpausesLater) {
  sc_level* s = playing();
  ASSERT_NE(s, nullptr);
  game->key(eng::KEY_BACK, true);
  game->key(eng::KEY_BACK, false);
  ASSERT_TRUE(runUntil([] { return G_gaC->pauseState == 1; }, 20));
  game->runFrame();
  ASSERT_NE(s->pauseDlg, nullptr);
  EXPECT_EQ(G_pauseShare, s->pauseDlg);
  // Its buttons come a frame after the screenshot.
  ASSERT_TRUE(runUntil([s] { return s->pauseDlg->resumeButton != nullptr; }, 3));
  s->doEvent(sc_level::EV_RESUME, 0, nullptr);
  game->runFrames(5);
  EXPECT_EQ(G_gaC->pauseState, 1);  // the resume waits a moment
  EXPECT_NE(s->resumeAtRealMs, 0);
  EXPECT_TRUE(runUntil([] { return G_gaC->pauseState == 0; }, 200));
  EXPECT_EQ(s->mode, sc_level::MODE_INGAME);
}

TEST_F(LevelSceneTest, EndingFromThePauseMenuSavesNothing) {
  sc_level* s = playing();
  ASSERT_NE(s, nullptr);
  s->doEvent(sc_level::EV_PAUSE, 0, nullptr);
  ASSERT_TRUE(runUntil([] { return G_gaC->pauseState == 1; }, 20));
  s->doEvent(sc_level::EV_END_FROM_PAUSE, 0, nullptr);
  ASSERT_TRUE(reachesPostLevel(s));
  EXPECT_EQ(G_gaC->pauseState, 0);
  EXPECT_EQ(s->postGameDlg->state, go_postGame::STATE_LOST);
  EXPECT_EQ(s->heroFlask->remainingHits, 0);
  const auto rec = storedRecord(LEVEL);
  EXPECT_EQ(rec.losses + rec.wins, 0);
}

TEST_F(LevelSceneTest, TheEventSlotHoldsOneEventAndAFlaskHitEmptiesIt) {
  writeLevel(LEVEL, SC_ring());
  sc_level* s = startLevel(LEVEL);
  ASSERT_NE(s, nullptr);
  // Play waits in the slot; the back that follows is lost.
  s->doEvent(sc_level::EV_PLAY, 0, nullptr);
  s->doEvent(sc_level::EV_BACK_PRELEVEL, 0, nullptr);
  ASSERT_TRUE(runUntil([s] { return s->mode == sc_level::MODE_INGAME; }));
  EXPECT_EQ(currentSceneName(), "level");
  // A pause waiting in the slot is dropped by a flask hit.
  s->doEvent(sc_level::EV_PAUSE, 0, nullptr);
  s->doEvent(sc_level::EV_HERO_HIT, 5, nullptr);
  game->runFrames(3);
  EXPECT_EQ(G_gaC->pauseState, 0);
}

TEST_F(LevelSceneTest, FinalBallBonusScoresEveryBallLeft) {
  sc_level* s = playing();
  ASSERT_NE(s, nullptr);
  G_ballC->disableSpawnBalls();
  for (float t : {0.2f, 0.5f, 0.8f}) ASSERT_NE(addBall(ball_specs::BALL_RED, t), nullptr);
  const size_t before = G_ballC->balls.size();
  const int scoreBefore = G_gaC->levelScore->targetScore;
  hitUntilEmpty(s->maskFlask);
  ASSERT_TRUE(reachesPostLevel(s));
  const int removed = int(before - G_ballC->balls.size());
  EXPECT_EQ(removed, int(before));  // every ball on the board, one after another
  EXPECT_EQ(G_gaC->levelScore->targetScore - scoreBefore, removed * sc_level::SC_finalBallBonus(false));
}

TEST(FinalBallBonus, BaseScoreAndMoreScoreCharm) {
  EXPECT_EQ(sc_level::SC_finalBallBonus(false), 1000);
  EXPECT_EQ(sc_level::SC_finalBallBonus(true), 1100);
}

// Files that cannot be played send the player back to the first menu; files whose broken records
// are skipped still play. Files with absurd numbers or counts are refused by the reader or by the
// background generation without asking for gigabytes (this program caps single allocations) or
// minutes.
TEST_F(LevelSceneTest, BadLevelFilesAreRefusedWithoutACrash) {
  using bytes = std::vector<uint8_t>;
  auto bytesOf = [this](const ut_levelFile& f) {
    writeLevel(LEVEL, f);
    std::ifstream in(levelPath(LEVEL), std::ios::binary);
    return bytes(std::istreambuf_iterator<char>(in), {});
  };
  const bytes good = bytesOf(SC_ring());
  ASSERT_GT(good.size(), 200u);
  // The ring with n more rails that zig-zag between two points.
  auto withRails = [&](int n, vecf2 from, vecf2 to) {
    ut_levelFile f = SC_ring();
    for (int i = 0; i < n; ++i) {
      ut_levelFile::splineRecord r;
      r.uid = 5000 + 10 * i;
      r.groupId = 7;
      for (int k = 0; k < 4; ++k) {
        r.cp[k].uid = r.uid + 1 + k;
        r.cp[k].cpNumber = k;
        r.cp[k].pos = k % 2 ? to : from;
      }
      f.addSpline(r);
    }
    return bytesOf(f);
  };
  auto everyPointAt = [&](vecf2 p) {
    ut_levelFile f;
    const ut_levelFile ring = SC_ring();
    for (ut_levelFile::splineRecord r : ring.getSplines()) {
      for (auto& cp : r.cp) cp.pos = p;
      f.addSpline(r);
    }
    return bytesOf(f);
  };
  auto patched = [&](size_t at, int32_t v) {
    bytes b = good;
    std::memcpy(b.data() + at, &v, 4);
    return b;
  };
  struct badCase {
    const char* name;
    bytes data;
    bool refused;
    const char* log = "cannot be played";
  };
  const badCase cases[] = {
      {"empty", {}, true},
      {"half a header", bytes(good.begin(), good.begin() + 2), true},
      {"cut in the first record", bytes(good.begin(), good.begin() + 60), true},
      {"cut before the end tag", bytes(good.begin(), good.end() - 20), true},
      {"unknown version", patched(0, 99999), true},
      {"first record of an unknown kind", patched(4, 42), true},
      // The first rail record starts at byte 300 (after two switches and two portals).
      {"rail drawing steps far too many", patched(308, 0x7fffffff), false},
      {"rail joined to a switch side out of range", patched(341, 0x7fffffff), false},
      {"a rail point at 1e9", withRails(1, {0, 0}, {1e9f, 0}), true, "outside the level's bounds"},
      {"a rail point at 1e12", withRails(1, {0, 0}, {0, 1e12f}), true, "outside the level's bounds"},
      {"every point at 1e30", everyPointAt({1e30f, 1e30f}), true, "outside the level's bounds"},
      {"thousands of rails", withRails(3000, {100, 100}, {200, 100}), true, "more than 500 rails"},
      {"rails within bounds but too long to draw", withRails(12, {-4900, -4900}, {4900, 4900}), true,
       "too large to draw"},
  };
  for (const badCase& c : cases) {
    SCOPED_TRACE(c.name);
    writeBytes(LEVEL, c.data);
    // A background cached from an earlier case would spare the generation its checks.
    std::filesystem::remove_all(options.dataDir + "/" + dr_backBmp::CACHE_DIR);
    LogCapture log;
    ASSERT_TRUE(sc_map::SC_loadLevel_game(LEVEL));
    ASSERT_TRUE(runUntil([this] { return level() != nullptr; }));
    EXPECT_EQ(level()->isRefused(), c.refused);
    if (c.refused) {
      EXPECT_TRUE(log.contains(c.log));
    } else {
      EXPECT_TRUE(runUntil([this] { return level() && level()->mode == sc_level::MODE_PRELEVEL && G_gaC->state == 0; }));
      if (level()) level()->doEvent(sc_level::EV_BACK_PRELEVEL, 0, nullptr);
    }
    const std::string back = c.refused ? "initMenu" : sc_level::SC_MAP_SCENE;
    EXPECT_TRUE(runUntil([&] { return currentSceneName() == back && G_gaC->state == 0; }));
  }
}

}  // namespace
}  // namespace qvt::test

namespace qvt::test {
namespace {

// Plays as a simple bot would: two balls at a time are brought together until the level ends.
class LevelPlayTest : public LevelSceneTest {
 protected:
  void playPairs(sc_level* s, int secondKind) {
    G_ballC->disableSpawnBalls();
    G_ballC->removeAllBalls(false);
    for (int pairs = 0; pairs < 200 && s->mode == sc_level::MODE_INGAME; ++pairs) {
      go_ball* a = addBall(ball_specs::BALL_RED, 0.25f);
      go_ball* b = addBall(secondKind, 0.75f);
      ASSERT_TRUE(a && b);
      game->runFrames(40);  // balls collide only once they are no longer new
      if (s->mode != sc_level::MODE_INGAME) break;
      // A ball may have met another one on its own meanwhile.
      if (!G_ballC->ballExists(a) || !G_ballC->ballExists(b)) continue;
      a->graceEndMs = b->graceEndMs = 0;  // new balls forgive a bad hit for a few seconds
      G_ballC->collideBalls(a, b);
      // Balls a bad hit leaves on the board go, so that only the pairs played here meet.
      for (go_ball* x : {a, b})
        if (G_ballC->ballExists(x)) {
          G_ballC->removeBall(x);
          x->deleteAtFrameEnd();
        }
      game->runFrames(2);
    }
  }
};

TEST_F(LevelPlayTest, GoodHitsWinWithScoreAndStars) {
  sc_level* s = playing();
  ASSERT_NE(s, nullptr);
  playPairs(s, ball_specs::BALL_RED);
  EXPECT_EQ(s->mode, sc_level::MODE_WON);
  ASSERT_TRUE(reachesPostLevel(s));
  const int score = G_gaC->levelScore->targetScore;
  EXPECT_GT(score, 0);
  const int bonus = go_score::computePostScoreHeroFlaskHits(sc_level::SC_NL.userEnergy);
  EXPECT_EQ(s->postGameDlg->score->targetScore, score);
  EXPECT_EQ(s->postGameDlg->score->targetBonus, bonus);
  EXPECT_EQ(s->lastTotal, score + bonus);
  EXPECT_EQ(s->lastStars, go_postGameScore::SC_geFinalNumStars(sc_level::SC_NL.threeStarsScore, score + bonus));
  EXPECT_TRUE(s->lastNewBest);
  EXPECT_EQ(storedRecord(LEVEL).bestScore, score);
  EXPECT_EQ(storedRecord(LEVEL).stars, s->lastStars);
}

TEST_F(LevelPlayTest, BadHitsLose) {
  sc_level* s = playing();
  ASSERT_NE(s, nullptr);
  playPairs(s, ball_specs::BALL_BLUE);
  EXPECT_EQ(s->mode, sc_level::MODE_LOST);
  ASSERT_TRUE(reachesPostLevel(s));
  EXPECT_EQ(s->postGameDlg->state, go_postGame::STATE_LOST);
  EXPECT_EQ(storedRecord(LEVEL).losses, 1);
}

}  // namespace
}  // namespace qvt::test
