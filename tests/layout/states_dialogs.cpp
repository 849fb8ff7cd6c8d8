// Layout states of the game dialogs a player meets before a level: no energy left (with its
// refill, video and wait buttons), refilling, and too few diamonds to refill.
#include <gtest/gtest.h>

#include "layout/layout_states.h"
#include "levels/go_gameDialog.h"
#include "levels/go_preGame.h"
#include "levels/sc_level.h"
#include "levels/ut_userPayState.h"
#include "screens/sc_map.h"

namespace qvt::test {
namespace {

goGui_button* dialogButton(LayoutDriver& d, e_scEvent event) {
  auto* s = d.scene<sc_level>();
  go_gameDialog* g = s && s->preGameDlg ? s->preGameDlg->smallDialog : nullptr;
  if (!g) return nullptr;
  for (goGui_button* b : g->buttons)
    if (b && b->event == event) return b;
  return nullptr;
}

// The first level's pre-level screen without energy and with the given diamonds, then play.
void openNoEnergy(LayoutDriver& d, int diamonds) {
  ut_userPayState& u = *G_gaC->userPayState;
  ASSERT_TRUE(u.consumeEnergy(u.energy, 0));
  u.diamonds = diamonds;
  ASSERT_TRUE(sc_map::SC_loadLevel_game(ga_levels::FIRST_GAME_LEVEL));
  d.waitForScene("level", 3000);
  auto* s = d.scene<sc_level>();
  ASSERT_NE(s, nullptr);
  for (int i = 0; i < 600 && !(s->getSceneMode() == sc_level::MODE_PRELEVEL && s->preGameDlg); ++i) d.frames(1);
  ASSERT_EQ(s->getSceneMode(), sc_level::MODE_PRELEVEL);
  d.settle();
  d.baseline();
  s->doEvent(sc_level::EV_PLAY, 0, nullptr);
  d.settle();
  ASSERT_NE(dialogButton(d, go_preGame::EV_REFILL), nullptr);
}

void tapAndSettle(LayoutDriver& d, e_scEvent event) {
  goGui_button* b = dialogButton(d, event);
  ASSERT_NE(b, nullptr);
  d.tap(b);
  d.settle();
}

}  // namespace

QVT_LAYOUT_STATES(dialogs) {
  return {
      {"dialog_no_energy", "initMenu", [](LayoutDriver& d) { openNoEnergy(d, 30); },
       [](LayoutDriver& d) { tapAndSettle(d, go_preGame::EV_WAIT); }},
      {"dialog_refill", "initMenu", [](LayoutDriver& d) { openNoEnergy(d, 30); },
       [](LayoutDriver& d) {
         tapAndSettle(d, go_preGame::EV_REFILL);
         EXPECT_GT(G_gaC->userPayState->energy, 0);
         d.settle(300);  // the spent diamonds and the new energy points have flown to their counters
       }},
      {"dialog_too_few_diamonds", "initMenu",
       [](LayoutDriver& d) {
         openNoEnergy(d, 2);
         if (::testing::Test::HasFatalFailure()) return;
         tapAndSettle(d, go_preGame::EV_REFILL);
         ASSERT_NE(dialogButton(d, go_preGame::EV_CANCEL_NOGEMS), nullptr);
       },
       [](LayoutDriver& d) { tapAndSettle(d, go_preGame::EV_CANCEL_NOGEMS); }},
  };
}

}  // namespace qvt::test
