// Layout states of the world map.
#include "layout/layout_states.h"

namespace qvt::test {

QVT_LAYOUT_STATES(map) {
  return {
      {"map", "map", {}},
  };
}

}  // namespace qvt::test
