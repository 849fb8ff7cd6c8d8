// Layout states of the world map: the thumbnail strip open and closed, a selected marker, the
// time-locked level's dialog and its "open now" without enough diamonds.
#include <gtest/gtest.h>

#include "layout/layout_states.h"
#include "levels/go_gameDialog.h"
#include "levels/go_levelWait.h"
#include "levels/go_userPayItems.h"
#include "levels/ut_userPayState.h"
#include "screens/go_levelMarkers.h"
#include "screens/sc_map.h"
#include "support/progress.h"

namespace qvt::test {
namespace {

constexpr e_levelId FIRST = ga_levels::FIRST_GAME_LEVEL;

void openMap(LayoutDriver& d, e_levelId frontier) {
  ASSERT_TRUE(writeMapProgress(frontier, 2));
  d.loadScene("map");
}

void setStrip(LayoutDriver& d, bool shown) {
  sc_map* m = d.scene<sc_map>();
  ASSERT_NE(m, nullptr);
  if ((m->stripState == sc_map::STRIP_SHOWN) != shown) d.tap(m->toggleButton);
  d.settle();
}

// The frontier's time lock running, with nine diamonds: one short of opening it at once.
void openTimeLock(LayoutDriver& d) {
  const e_levelId waits = ga_levels::SC_getFirstLevelMakesUserWait();
  openMap(d, waits);
  ut_userPayState& u = *G_gaC->userPayState;
  u.blockCurrentLevel_userDelayed();
  u.currentLevelOpensAtUTC = u.nowUTC + (3600 + 120 + 3) * 1000LL;
  // Spent without the counter's flying diamonds, which would still be on their way.
  ASSERT_TRUE(u.consumeDiamonds(u.diamonds - 9, go_userPayItems::SHOW_NONE, ut_userPayState::SPENT_REFILL_ENERGY));
  d.settle();
  d.baseline();
  sc_map* m = d.scene<sc_map>();
  m->doEvent(sc_map::EV_MARKER, ga_levels::SC_getMapPosOfLevel(waits), nullptr);
  d.settle();
  ASSERT_NE(m->waitDialog, nullptr);
}

}  // namespace

QVT_LAYOUT_STATES(map) {
  return {
      {"map_strip_open", "initMenu",
       [](LayoutDriver& d) {
         openMap(d, FIRST + 3);
         setStrip(d, true);
       }},
      {"map_strip_closed", "initMenu",
       [](LayoutDriver& d) {
         openMap(d, FIRST + 3);
         setStrip(d, false);
       }},
      {"map_marker_selected", "initMenu",
       [](LayoutDriver& d) {
         openMap(d, FIRST + 3);
         setStrip(d, true);
         sc_map* m = d.scene<sc_map>();
         d.tap(m->mapAt.getPos() + m->markers->getLevelMarker(FIRST + 1));
         d.settle();
         ASSERT_EQ(m->selected, FIRST + 1);
       }},
      {"map_time_lock", "initMenu", openTimeLock,
       [](LayoutDriver& d) {
         d.tap(d.scene<sc_map>()->waitDialog->close);
         d.settle();
       }},
      {"map_open_now_too_few_diamonds", "initMenu",
       [](LayoutDriver& d) {
         openTimeLock(d);
         if (::testing::Test::HasFatalFailure()) return;
         sc_map* m = d.scene<sc_map>();
         d.baseline();
         d.tap(m->waitDialog->openNow);
         d.settle();
         ASSERT_NE(m->noGemsDialog, nullptr);
       },
       [](LayoutDriver& d) {
         sc_map* m = d.scene<sc_map>();
         ASSERT_NE(m->noGemsDialog, nullptr);
         d.tap(m->noGemsDialog->buttons[0]);
         d.settle();
         ASSERT_EQ(m->noGemsDialog, nullptr);
       }},
  };
}

}  // namespace qvt::test
