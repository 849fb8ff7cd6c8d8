// Layout states of a level: in play, with a run of ten good hits on the ball-bonus counter; its
// dialogs: the pre-level dialog in each charm state, with the offer of a charm for a video and
// after a restart; the post-level dialog won with 0 to 3 stars, lost, and with the offer to
// continue; the pause dialog and the share dialog.
#include <gtest/gtest.h>

#include "framework/ga_controller.h"
#include "layout/layout_states.h"
#include "levels/go_pauseShare.h"
#include "levels/go_preGame.h"
#include "levels/sc_level.h"
#include "levels/ut_userPayState.h"
#include "platform/engine/node.h"
#include "play/ball_controller.h"
#include "play/go_bonusGui.h"
#include "play/go_charm.h"
#include "play/go_flask.h"
#include "play/go_score.h"
#include "play/ut_currCharmState.h"
#include "screens/sc_map.h"

namespace qvt::test {

namespace {

constexpr e_levelId NO_CHARMS_LEVEL = 26, CHARMS_LEVEL = 31;

sc_level* level(LayoutDriver& d) { return d.scene<sc_level>(); }

// The level started as the map starts it, its pre-level dialog sprung in.
void startLevel(LayoutDriver& d, e_levelId id) {
  ASSERT_TRUE(sc_map::SC_loadLevel_game(id));
  d.waitForScene("level");
  ASSERT_NE(level(d), nullptr);
}

// An event as the scene's buttons post it, once the scene has taken the last one.
void post(LayoutDriver& d, int event, int arg = 0) {
  sc_level* s = level(d);
  ASSERT_NE(s, nullptr);
  for (int i = 0; i < 60 && s->queuedEvent != 0; ++i) d.frames(1);
  s->doEvent(event, arg, nullptr);
  d.frames(2);
}

void emptyFlask(go_flask* f) {
  while (f && f->remainingHits > 0) {
    f->preHit();
    f->hit();
  }
}

// Play pressed (a free charm drawn first where there is one; a joker played as "no charm") until
// play runs.
void play(LayoutDriver& d) {
  sc_level* s = level(d);
  ASSERT_NE(s, nullptr);
  for (int i = 0; i < 1500 && s->mode != sc_level::MODE_INGAME; ++i) {
    const go_preGame* p = s->preGameDlg;
    if (s->mode == sc_level::MODE_PRELEVEL && p && !p->isDrawing() && s->queuedEvent == 0) {
      const int c = p->getSelectedCharmId();
      if (c == go_charm::CHARM_JOKER || c == go_charm::CHARM_CHARMCATCHER)
        s->doEvent(sc_level::EV_SELECT_CHARM, go_charm::CHARM_NOCHARM, nullptr);
      else
        s->doEvent(sc_level::EV_PLAY, 0, nullptr);
    }
    d.frames(1);
  }
  ASSERT_EQ(s->mode, sc_level::MODE_INGAME);
  d.frames(60);
}

// Play ended: won with a total of `share` times the three-star score, or lost.
void finish(LayoutDriver& d, bool won, float share) {
  play(d);
  if (::testing::Test::HasFatalFailure()) return;
  sc_level* s = level(d);
  if (won) {
    // One hit left in the hero's flask: a small, known bonus.
    s->heroFlask->setRemainingHits(1);
    const int bonus = go_score::computePostScoreHeroFlaskHits(1);
    const int total = int(float(sc_level::SC_NL.threeStarsScore) * share);
    G_gaC->levelScore->setScoreRel(std::max(0, total - bonus));
    emptyFlask(s->maskFlask);
  } else {
    emptyFlask(s->heroFlask);
  }
  for (int i = 0; i < 3000 && s->mode != sc_level::MODE_POSTLEVEL; ++i) d.frames(1);
  ASSERT_EQ(s->mode, sc_level::MODE_POSTLEVEL);
  // The count-up and the stars run to their end.
  d.frames(600);
}

LayoutState won(const char* name, float share) {
  return {name, "initMenu", [share](LayoutDriver& d) {
            startLevel(d, CHARMS_LEVEL);
            finish(d, true, share);
          }};
}

void freeCharmKept(LayoutDriver& d) {
  ut_currCharmState::SC_setState(go_preGame::STATE_FREECHARM, go_charm::CHARM_MOREOFONECOLOR);
  startLevel(d, CHARMS_LEVEL);
}

}  // namespace

QVT_LAYOUT_STATES(level) {
  return {
      // The counters shown at the start have gone, the pause button has come in.
      {"play", "initMenu",
       [](LayoutDriver& d) {
         startLevel(d, NO_CHARMS_LEVEL);
         play(d);
         d.settle(300);
       }},
      // The counter's two digits stand on its ring.
      {"play_ball_bonus_10", "initMenu",
       [](LayoutDriver& d) {
         startLevel(d, NO_CHARMS_LEVEL);
         play(d);
         if (::testing::Test::HasFatalFailure()) return;
         ASSERT_NE(G_ballC, nullptr);
         ASSERT_NE(G_inGameGui, nullptr);
         G_ballC->goodHitsInARow = 10;
         G_inGameGui->updateBallBonus();
         d.settle();
         ASSERT_EQ(G_inGameGui->shownCount, 10);
       }},
      {"prelevel_0", "initMenu", [](LayoutDriver& d) { startLevel(d, NO_CHARMS_LEVEL); }},
      {"prelevel_7", "initMenu", [](LayoutDriver& d) { startLevel(d, CHARMS_LEVEL); }},
      // A kept free charm brings the offer of any charm for a video.
      {"prelevel_9_video", "initMenu",
       [](LayoutDriver& d) {
         freeCharmKept(d);
         d.settle();
       }},
      {"prelevel_11", "initMenu",
       [](LayoutDriver& d) {
         freeCharmKept(d);
         post(d, sc_level::EV_SELECT_CHARM, go_charm::CHARM_MORESCORE);
         d.settle();
       }},
      {"prelevel_12", "initMenu",
       [](LayoutDriver& d) {
         ut_userPayState& u = *G_gaC->userPayState;
         constexpr int TIMED_LUCK_CARD = 3;
         u.set_vip_luckCard(TIMED_LUCK_CARD, u.nowUTC - 1000, 3 * 3600 * 1000);
         startLevel(d, CHARMS_LEVEL);
       }},
      {"prelevel_after_retry", "initMenu",
       [](LayoutDriver& d) {
         startLevel(d, CHARMS_LEVEL);
         finish(d, false, 0);
         post(d, sc_level::EV_RESTART);
         d.settle();
       }},
      won("postlevel_won_0_stars", 0),
      won("postlevel_won_1_star", 0.4f),
      won("postlevel_won_2_stars", 0.7f),
      won("postlevel_won_3_stars", 1.2f),
      // Ended from the pause menu: lost, without the offer to continue.
      {"postlevel_lost", "initMenu",
       [](LayoutDriver& d) {
         startLevel(d, CHARMS_LEVEL);
         play(d);
         d.key(eng::KEY_BACK);
         d.frames(60);
         post(d, sc_level::EV_END_FROM_PAUSE);
         d.frames(600);
       }},
      {"postlevel_continue_offer", "initMenu",
       [](LayoutDriver& d) {
         startLevel(d, CHARMS_LEVEL);
         finish(d, false, 0);
       }},
      {"pause", "initMenu",
       [](LayoutDriver& d) {
         startLevel(d, NO_CHARMS_LEVEL);
         play(d);
         d.key(eng::KEY_BACK);
         d.settle();
       }},
      {"share_prelevel", "initMenu",
       [](LayoutDriver& d) {
         startLevel(d, NO_CHARMS_LEVEL);
         d.baseline();
         post(d, sc_level::EV_SHARE_PRELEVEL);
         d.settle();
       },
       [](LayoutDriver& d) {
         post(d, go_pauseShare::EV_CLOSE);
         d.frames(200);
       }},
      {"share_postlevel", "initMenu",
       [](LayoutDriver& d) {
         startLevel(d, CHARMS_LEVEL);
         finish(d, true, 1.2f);
         post(d, sc_level::EV_SHARE_POSTLEVEL);
         d.settle();
       }},
  };
}

}  // namespace qvt::test
