// Layout states of the menu screens: the title menu, the options with each of their menus, the
// credits with their buttons, the pachinko board with a slot's charm named, the chapter book and
// the debug level picker.
#include <gtest/gtest.h>

#include "layout/layout_states.h"
#include "screens/go_pachinkoBoard.h"
#include "screens/goBtn_opt.h"
#include "screens/sc_credits.h"
#include "screens/sc_options.h"
#include "screens/sc_pachinko.h"
#include "render/dr_bitmap.h"

namespace qvt::test {
namespace {

// Opens one of the options' menus with its button, and closes it with its last (cancel) button.
LayoutState optionsMenu(const std::string& name, goGui_button* (*button)(sc_options&)) {
  return {"options_" + name, "options",
          [button](LayoutDriver& d) {
            sc_options* s = d.scene<sc_options>();
            ASSERT_NE(s, nullptr);
            d.tap(button(*s));
            d.settle();
            ASSERT_NE(s->selState, sc_options::SEL_NONE);
          },
          [](LayoutDriver& d) {
            sc_options* s = d.scene<sc_options>();
            // The language menu closes on the language in use (another one would start the scene
            // again in that language), which leaves a message.
            goGui_button* last = s->langBtns[d.spanish() ? 1 : 0];
            for (goGui_button* b : s->menuBtns)
              if (b) last = b;
            d.tap(last);
            d.settle();
            ASSERT_EQ(s->selState, sc_options::SEL_NONE);
          }};
}

}  // namespace

QVT_LAYOUT_STATES(menus) {
  return {
      {"title_menu", "initMenu", {}},
      {"options", "options", {}},
      optionsMenu("language", [](sc_options& s) { return s.langBtn; }),
      optionsMenu("help", [](sc_options& s) -> goGui_button* { return s.squareBtns[0]; }),
      optionsMenu("rate", [](sc_options& s) -> goGui_button* { return s.squareBtns[1]; }),
      optionsMenu("credits", [](sc_options& s) -> goGui_button* { return s.squareBtns[2]; }),
      optionsMenu("site", [](sc_options& s) -> goGui_button* { return s.squareBtns[3]; }),
      optionsMenu("game_services", [](sc_options& s) { return s.gameServicesBtn; }),
      {"credits_buttons", "credits",
       [](LayoutDriver& d) {
         sc_credits* s = d.scene<sc_credits>();
         ASSERT_NE(s, nullptr);
         d.tapPixels(20, 20);
         d.settle();
         ASSERT_NE(s->backBtn, nullptr);
         // A corner button's one-letter caption is read at a glance: as on the other screens' corner
         // buttons, its ink is well over a quarter of the button's height.
         for (goGui_button* b : {s->backBtn, s->shareBtn}) {
           const gui_layoutSnapshot l = gui_takeLayoutSnapshot();
           for (const gui_layoutItem& i : l.items) {
             if (i.kind == gui_layoutItem::KIND_TEXT && i.text == b->caption->text) {
               EXPECT_GE(i.rect.height(), 0.6f * b->quad->halfSize.y) << i.text;
             }
           }
         }
       }},
      {"pachinko_slot_info", "pachinko",
       [](LayoutDriver& d) {
         sc_pachinko* s = d.scene<sc_pachinko>();
         ASSERT_NE(s, nullptr);
         d.tap(vecf2{go_pachinkoBoard::SC_slotCharmPos(5).x, 600});
         d.settle();
         ASSERT_NE(s->board->infoDialog, nullptr);
         // The board's gold-framed panel stands whole in the view at every screen shape.
         ASSERT_NE(s->panel, nullptr);
         dr_vertexPos corners[4];
         s->panel->fillScreenCoordsArray(corners);
         const vecf2 lo{G_drC->viewMinX, G_drC->viewMinY}, hi{G_drC->viewMaxX, G_drC->viewMaxY};
         for (const dr_vertexPos& c : corners) {
           EXPECT_TRUE(c.x >= lo.x && c.x <= hi.x && c.y >= lo.y && c.y <= hi.y) << c.x << " " << c.y;
         }
       }},
      {"chapter_book", "st_book", {}},
      {"dev_levels", "dev_levels", {}},
  };
}

}  // namespace qvt::test
