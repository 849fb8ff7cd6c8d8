// Layout states of the menu screens: title menu, options, credits, pachinko, the debug level picker.
#include "layout/layout_states.h"

namespace qvt::test {

QVT_LAYOUT_STATES(menus) {
  return {
      {"title_menu", "initMenu", {}},
      {"options", "options", {}},
      {"credits", "credits", {}},
      {"pachinko", "pachinko", {}},
      {"dev_levels", "dev_levels", {}},
  };
}

}  // namespace qvt::test
