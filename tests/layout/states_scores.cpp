// Layout states of the hi-scores and achievements screens: every hi-scores block with records as
// long as a player can make them, the achievements with a sign selected at either end of the list,
// and the sign-in prompt both screens open.
#include <gtest/gtest.h>

#include "framework/ut_archievementsData.h"
#include "layout/layout_states.h"
#include "levels/go_gameDialog.h"
#include "levels/ut_levelStats.h"
#include "platform/services/services.h"
#include "play/go_mask.h"
#include "screens/go_archivs.h"
#include "screens/sc_archiv.h"
#include "screens/sc_hiScores.h"
#include "screens/sc_options.h"

namespace qvt::test {
namespace {

// Every level won with three stars, a six-digit total and hours of play.
void fillRecords() {
  ut_levelStats s;
  s.readAllLevelsDataFromFile();
  for (e_levelId id = 0; id < ga_levels::NUM_LEVELS; ++id) {
    ut_levelStats::da_levelData* r = s.getLevelDataFromCache(id);
    r->state = ut_levelStats::STATE_COMPLETED;
    r->stars = 1 + id % 3;
    r->bestScore = 988888;
    r->bestBonus = 11111;
    r->playMs = 10 * 3600 * 1000 - 1;
    r->longestRun = 188;
  }
  s.witeAllLevelsDataFromCache();
}

LayoutState block(int n) {
  return {"hiscores_block" + std::to_string(n), "initMenu", [n](LayoutDriver& d) {
            fillRecords();
            sc_hiScores::SC_NL_maskId = go_mask::SC_getMask_N(n);
            d.loadScene("hiScores");
            d.settle();
          }};
}

sc_archiv* openArchiv(LayoutDriver& d) {
  // Some signs ready to claim: their chests and the pulsing arrows show.
  for (int ea : {0, 5, 30}) G_archData->getArchivData(ea)->state = ut_archivData::STATE_READY;
  d.loadScene("archiv");
  return d.scene<sc_archiv>();
}

// Glides to the end of the list, then taps the sign there (its panel opens, its text shows).
void selectAt(LayoutDriver& d, bool bottom) {
  sc_archiv* sc = openArchiv(d);
  ASSERT_NE(sc, nullptr);
  const int ea = bottom ? ut_archivCatalog::SC_getOrderedId(ut_archivCatalog::NUM - 1) : ut_archivCatalog::SC_getOrderedId(0);
  // Down past the ready signs and the level lists' caption to the bottom.
  ut_archiv* sign = sc->list->getArchiv(ea);
  for (int i = 0; bottom && i < 8 && sign->pos.y > G_drC->viewMaxY - 150; ++i) {
    d.tap(sc->downButton);
    d.frames(400);
  }
  ASSERT_LT(sign->pos.y, G_drC->viewMaxY - 100);
  d.tap(sign->pos);
  d.settle(200);
}

// Signed out, the global button opens the sign-in prompt over the screen.
void openSignInPrompt(LayoutDriver& d, goGui_button* global) {
  eng::Services::instance().gameServices.signOut();
  d.frames(3);
  d.tap(global);
  d.settle();
  ASSERT_NE(sc_options::SC_plenix_connectToPlenixDlg, nullptr);
}

}  // namespace

QVT_LAYOUT_STATES(scores) {
  std::vector<LayoutState> states;
  for (int n = 1; n <= sc_hiScores::NUM_BLOCKS; ++n) states.push_back(block(n));
  states.push_back({"hiscores_signin", "hiScores",
                    [](LayoutDriver& d) { openSignInPrompt(d, d.scene<sc_hiScores>()->globalBtn); }});
  states.push_back({"archiv", "initMenu", [](LayoutDriver& d) { openArchiv(d); }});
  states.push_back({"archiv_selected_top", "initMenu", [](LayoutDriver& d) { selectAt(d, false); }});
  states.push_back({"archiv_selected_bottom", "initMenu", [](LayoutDriver& d) { selectAt(d, true); }});
  states.push_back({"archiv_signin", "initMenu",
                    [](LayoutDriver& d) {
                      sc_archiv* sc = openArchiv(d);
                      ASSERT_NE(sc, nullptr);
                      openSignInPrompt(d, sc->globalButton);
                    }});
  return states;
}

}  // namespace qvt::test
