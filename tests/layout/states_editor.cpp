// Layout states of the level editor: its panel as it opens, and with a difficulty chosen (the
// chosen button's caption red, the one before black).
#include "editor/sc_edit.h"
#include "editor/uiMa_controller.h"
#include "framework/goGui_button.h"
#include "framework/gui_stringList.h"
#include "layout/layout_states.h"

namespace qvt::test {

namespace {
goGui_button* difButton(const char* caption) {
  for (goGui_button* b : G_ma_uiC->getButtons())
    if (b->caption && b->caption->text == caption) return b;
  return nullptr;
}
}  // namespace

QVT_LAYOUT_STATES(editor) {
  return {
      {"editor_panel", "edit", {}},
      {"editor_dif_chosen", "edit",
       [](LayoutDriver& d) {
         d.tap(difButton("DIF 1"));
         d.frames(2);
         d.tap(difButton("DIF 4"));
         d.settle(10);
       }},
  };
}

}  // namespace qvt::test
